// The converter window and its event procedures.
#include "converters/frmconverter.h"

#include "converters/conversion.h"
#include "core/dialoghost.h"
#include "core/placement.h"
#include "core/radiokeys.h"
#include "core/varpub.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vel {

namespace {

// The converter tables hold their captions as UTF-8 C strings.
QString utf8(const char *s)
{
    return QString::fromUtf8(s);
}

// Sets the object name and the accessible name, then returns the same pointer, so a widget can be
// created, named and stored in one expression.
template <class W> W *named(W *w, const QString &name, const QString &accessible)
{
    w->setObjectName(name);
    w->setAccessibleName(accessible);
    return w;
}

// Division by zero and overflow get converter-specific wording. Every other error number uses the
// general errorDescription.
QString errorText(int number)
{
    switch (number) {
    case ErrDivByZero: return QStringLiteral("Division by zero - be sure all variables are defined!");
    case ErrOverflow: return QStringLiteral("Number outside of range: \u00b1 1.8e308, & \u00b1 4.9e-324");
    default: return errorDescription(number);
    }
}

} // namespace

// build must run before Form_Load, because Form_Load uses cmdOK and the option buttons that build
// creates. spec_ is a reference to the table returned by conv::converter.
frmConverter::frmConverter(DialogHost &h, int which, QWidget *parent)
    : QDialog(parent), h_(h), v_(h.vp()), which_(which), spec_(conv::converter(which))
{
    setObjectName(utf8(spec_.name));
    setWindowTitle(utf8(spec_.caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    build();
    Form_Load();
}

// Places the From or the To options of one group into a frame, filling the columns from top to
// bottom. For example, with 7 units in 2 columns, rows = 4, so slot 5 lands in row 1 of column 1.
// When group.order is not empty, slot s shows unit order[s].
QGroupBox *frmConverter::buildSide(int g, bool to)
{
    const conv::UnitGroup &group = spec_.groups[size_t(g)];
    const QString caption = utf8(to ? spec_.toFrame : spec_.fromFrame);
    auto *frame = named(new QGroupBox(caption), QStringLiteral("%1_%2").arg(utf8(group.arrayName), to ? "To" : "From"),
                        caption);
    auto *grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(2);
    int top = 0;
    // When headings are shown, they take row 0 across all the columns, and top moves the options
    // down one row.
    if (spec_.headings) {
        const QString heading = to ? QStringLiteral("UNIT SYMBOL") : QStringLiteral("UNIT NAME");
        auto *label = named(new QLabel(heading), heading, heading);
        QFont f = label->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 0.85);
        label->setFont(f);
        grid->addWidget(label, 0, 0, 1, group.columns);
        top = 1;
    }
    const int n = group.n;
    const int shown = int(group.units.size());
    const int rows = (shown + group.columns - 1) / group.columns;
    Group &gr = groups[size_t(g)];
    for (int slot = 0; slot < shown; ++slot) {
        const int u = group.order.empty() ? slot : group.order[size_t(slot)];
        // To options are numbered from the end of the array: with n = 8, the To option of unit 2
        // is option 13.
        const int index = to ? 2 * n - 1 - u : u;
        QRadioButton *b = gr.options[size_t(index)];
        // The buttons were created with the dialog as their parent in build. Here only the units
        // that are shown are moved into the frame, while the placeholders stay hidden on the
        // dialog.
        b->setParent(frame);
        grid->addWidget(b, top + slot % rows, slot / rows);
    }
    // An empty stretching row below the last option keeps the options at the top when the other
    // side of the pair is taller.
    grid->setRowStretch(top + rows, 1);
    return frame;
}

// For each group, builds 2n radio buttons. Option i < n is the From option of unit i, and option i
// ≥ n is the To option of unit 2n-1-i. Then buildSide lays out the two sides, and the pair is
// placed in the grid at the group's place.
void frmConverter::build()
{
    groups.resize(spec_.groups.size());
    auto *outer = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    for (size_t g = 0; g < spec_.groups.size(); ++g) {
        const conv::UnitGroup &group = spec_.groups[g];
        Group &gr = groups[g];
        const int n = group.n;
        gr.options.resize(size_t(2 * n));
        for (int i = 0; i < 2 * n; ++i) {
            // The mirror of i: with n = 5, option 7 belongs to unit 2.
            const int u = i < n ? i : 2 * n - 1 - i;
            const bool exists = u < int(group.units.size());
            const QString caption = exists ? utf8(i < n ? group.units[size_t(u)].from : group.units[size_t(u)].to)
                                           : QStringLiteral("opt");
            auto *b = named(new QRadioButton(caption, this), QStringLiteral("%1_%2").arg(utf8(group.arrayName)).arg(i),
                            caption);
            b->setVisible(exists);
            if (!exists)
                b->setEnabled(false);
            // toggled fires both when a button is checked and when it is unchecked. Only the check
            // is passed on to Opt_Click.
            connect(b, &QRadioButton::toggled, this, [this, g, i](bool on) {
                if (on)
                    Opt_Click(int(g), i);
            });
            gr.options[size_t(i)] = b;
        }
        auto *pair = new QHBoxLayout;
        pair->addWidget(gr.fromFrame = buildSide(int(g), false));
        pair->addWidget(gr.toFrame = buildSide(int(g), true));
        const conv::Place &at = group.place;
        // quantity must not be null. A non-empty quantity name wraps the pair in an outer titled
        // frame, while an empty one places the pair directly in the grid.
        if (*group.quantity) {
            const QString q = utf8(group.quantity);
            gr.quantity = named(new QGroupBox(q), QStringLiteral("%1_Frame").arg(utf8(group.arrayName)), q);
            gr.quantity->setLayout(pair);
            grid->addWidget(gr.quantity, at.row, at.column, at.rowSpan, at.columnSpan);
        } else {
            grid->addLayout(pair, at.row, at.column, at.rowSpan, at.columnSpan);
        }
    }
    if (spec_.note) {
        const QString note = utf8(spec_.note);
        lblNote = named(new QLabel(note), QStringLiteral("lblNote"), note);
        lblNote->setWordWrap(true);
        lblNote->setAlignment(Qt::AlignCenter);
        outer->addWidget(lblNote);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = named(new QPushButton(utf8(spec_.ok)), utf8(spec_.okObject), utf8(spec_.ok));
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    // No push button is auto-default. Enter is handled in keyPressEvent instead.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    if (spec_.definitions) {
        cmdDef = named(new QPushButton(QStringLiteral("Definitions")), QStringLiteral("cmdDef"),
                       QStringLiteral("Definitions"));
        cmdDef->setAutoDefault(false);
        buttons->addWidget(cmdDef);
        connect(cmdDef, &QPushButton::clicked, this, [this] { cmdDef_Click(); });
    }
    outer->addLayout(buttons);
    // The dialog's size follows its layout and cannot be changed by the user.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    keyboardOptionGroups(this);
}

QRadioButton *frmConverter::fromOption(int g, int u) const
{
    // A From option's index is the unit number itself.
    return groups[size_t(g)].options[size_t(u)];
}

QRadioButton *frmConverter::toOption(int g, int u) const
{
    // A To option's index is the unit's mirror, 2n-1-u.
    const int n = spec_.groups[size_t(g)].n;
    return groups[size_t(g)].options[size_t(2 * n - 1 - u)];
}

// Resets this opening's state, and OK stays disabled until okReady holds. Only single-group
// converters restore the remembered From unit. Checking it fires toggled, so Opt_Click records it
// as the first click.
void frmConverter::Form_Load()
{
    placeDialog(h_, *this, sizeHint());
    LastUnitClicked = -1;
    SameUnitChosen = true;
    fromChosen_ = toChosen_ = false;
    cmdOK->setEnabled(false);
    if (spec_.groups.size() != 1)
        return;
    ConverterWindowMemory &m = v_.convert.Windows[size_t(which_)];
    if (m.ReselectFrom)
        fromOption(0, m.FromUnit[0])->setChecked(true);
    else
        m.ReselectFrom = true;
}

// A From and a To unit of this opening, and not the same one.
bool frmConverter::okReady() const
{
    // A negative Mode means that no group has been clicked yet, and group 0 is used. Both units
    // are stored as unit numbers. With n = 5, From option 1 and To option 8 both store unit 1, so
    // they do not count as ready.
    const ConverterWindowMemory &m = v_.convert.Windows[size_t(which_)];
    const int g = m.Mode < 0 ? 0 : m.Mode;
    return !SameUnitChosen && fromChosen_ && toChosen_ && m.FromUnit[size_t(g)] != m.ToUnit[size_t(g)];
}

// Enables or disables options first..last. The hidden placeholders (u ≥ shown) are never enabled.
void frmConverter::setAll(int g, int first, int last, bool enabled)
{
    const int shown = int(spec_.groups[size_t(g)].units.size());
    const int n = spec_.groups[size_t(g)].n;
    for (int i = first; i <= last; ++i) {
        const int u = i < n ? i : 2 * n - 1 - i;
        groups[size_t(g)].options[size_t(i)]->setEnabled(enabled && u < shown);
    }
}

// Auto-exclusivity is turned off for a moment because Qt will not uncheck the checked button of an
// auto-exclusive set. The other groups are then left unchecked and disabled.
void frmConverter::clearOtherGroups(int g)
{
    for (size_t k = 0; k < groups.size(); ++k) {
        if (int(k) == g)
            continue;
        for (QRadioButton *b : groups[k].options) {
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
            b->setEnabled(false);
        }
    }
}

// With n = 5, clicking To option 7 enables the whole From side again, then disables From option 2
// (the mirror), stores ToUnit = 2, and records unit 2. This keeps From and To off the same unit.
// On the first click of an opening, the other side is not enabled again.
void frmConverter::Opt_Click(int g, int i)
{
    const bool several = groups.size() > 1;
    ConverterWindowMemory &m = v_.convert.Windows[size_t(which_)];
    if (several)
        clearOtherGroups(g);
    m.Mode = int8_t(g);
    const int n = spec_.groups[size_t(g)].n;
    const int mirror = 2 * n - 1 - i;
    int u;
    if (i >= n) {
        if (LastUnitClicked != -1)
            setAll(g, 0, n - 1, true);
        groups[size_t(g)].options[size_t(mirror)]->setEnabled(false);
        m.ToUnit[size_t(g)] = int16_t(mirror);
        toChosen_ = true;
        u = mirror;
    } else {
        if (LastUnitClicked != -1)
            setAll(g, n, 2 * n - 1, true);
        groups[size_t(g)].options[size_t(mirror)]->setEnabled(false);
        m.FromUnit[size_t(g)] = int16_t(i);
        // The From unit's caption is kept for the tooltip that cmdOK_Click builds.
        v_.convert.FromUnitName = groups[size_t(g)].options[size_t(i)]->text();
        fromChosen_ = true;
        u = i;
    }
    // A unit chosen with an arrow keeps the focus in its group, so that the
    // keyboard walks the units and then tabs on.
    const bool toOK = !choosingWithArrowKey();
    bool armed = false;
    // The first click only records the unit. A click on a different unit marks the choice as valid
    // and moves the focus to OK. Clicking the same unit again sets SameUnitChosen, which keeps OK
    // disabled.
    if (LastUnitClicked == -1) {
        LastUnitClicked = int16_t(u);
    } else if (LastUnitClicked != u) {
        LastUnitClicked = int16_t(u);
        SameUnitChosen = false;
        armed = true;
    } else {
        SameUnitChosen = true;
    }
    // OK looks ready only when it converts.
    cmdOK->setEnabled(okReady());
    // Multi-group converters move the focus to OK after every click, unless the unit was chosen
    // with an arrow key.
    if ((armed || several) && toOK)
        cmdOK->setFocus();
}

// Uses the last clicked group, or group 0 before any click. If okReady fails, nothing converts.
// Depending on the spec, the focus moves to Cancel or stays where it is.
void frmConverter::cmdOK_Click()
{
    ConverterWindowMemory &m = v_.convert.Windows[size_t(which_)];
    const int g = m.Mode < 0 ? 0 : m.Mode;
    const int from = m.FromUnit[size_t(g)];
    const int to = m.ToUnit[size_t(g)];
    if (!okReady()) {
        if (!spec_.refusedOkIsSilent)
            cmdCancel->setFocus();
        return;
    }
    const conv::UnitGroup &group = spec_.groups[size_t(g)];
    try {
        if (group.arith == conv::Arith::Temperature) {
            // Temperature converts in place in the calculator state, and no factor is stored for
            // it.
            ConvertTemp(v_);
        } else {
            const conv::Conversion c = conv::convert(group, from, to, v_.XReg.toDouble());
            // A refusal is shown and the dialog stays open, with the register unchanged.
            if (!c.refusal.isEmpty()) {
                h_.msgBox(c.refusal, Mb::Critical, QStringLiteral("Convert Error!"));
                return;
            }
            v_.XReg = Value(c.x);
            v_.XLabel = conv::tapeLabel(group, to);
            // The value is entered, but ConvertFactor and the tooltip keep what they held from the
            // last repeatable conversion.
            if (!c.repeatable) {
                // Entered, but the key keeps the conversion it held.
                v_.convert.NoConvertMark = true;
                accept();
                return;
            }
            v_.convert.ConvertFactor = c.factor;
        }
    } catch (const VbError &e) {
        h_.msgBox(errorText(e.number()), Mb::Critical, QStringLiteral("Convert Error!"));
        return;
    }
    // The tooltip for this converter's key reads " <from> to <to> ", with a space at each end.
    v_.convert.ConvertTips[size_t(spec_.key)] = QStringLiteral(" ") + v_.convert.FromUnitName + QStringLiteral(" to ") +
                                        toOption(g, to)->text() + QStringLiteral(" ");
    accept();
}

void frmConverter::cmdCancel_Click()
{
    reject();
}

// The close box and Esc come through here as well. Clearing the label and setting XReg to noResult
// tells the caller that nothing was converted.
void frmConverter::reject()
{
    v_.XLabel.clear();
    v_.XReg = Value::noResult();
    // Only single-group converters remember a From unit, so only they skip reselecting it on the
    // next opening.
    if (groups.size() == 1)
        v_.convert.Windows[size_t(which_)].ReselectFrom = false;
    QDialog::reject();
}

void frmConverter::keyPressEvent(QKeyEvent *event)
{
    // Enter is always consumed here and never reaches QDialog. When a push button has the focus,
    // it is clicked; when a radio button has the focus, Enter does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto *b = qobject_cast<QPushButton *>(focusWidget()))
            b->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmConverter::cmdDef_Click()
{
    // Shows the converter's definitions text in a plain message box.
    h_.msgBox(utf8(spec_.definitions), Mb::OKOnly, QStringLiteral("Some Definitions"));
}

} // namespace vel
