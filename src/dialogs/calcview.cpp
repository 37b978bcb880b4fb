// The window of a calculator dialog, drawn from its frame.
#include "dialogs/calcview.h"
#include "calc/clipboard.h"
#include "core/captions.h"
#include "core/radiokeys.h"

#include "core/dialoghost.h"
#include "core/placement.h"
#include "core/varpub.h"
#include "platform/platform.h"
#include "dialogs/calcframe.h"
#include "platform/screenfit.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QListWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace vel {

namespace {

// Strips every '&' mnemonic marker, so "&Calc" becomes "Calc"; this gives the text a screen reader
// should speak.
QString plainCaption(QString caption) { return caption.remove(QLatin1Char('&')); }

// One unit of a label ("mH", "cm²", "°C") in words, plural or singular;
// a word ("turns", "Oersteds") stays as it is.
QString unitWord(QString symbol, bool plural)
{
    QString power;
    // A trailing ² or ³ becomes a leading word and is removed from the symbol: "cm²" gives power
    // "square " and symbol "cm".
    if (symbol.endsWith(QChar(0x00B2)))
        power = QStringLiteral("square ");
    else if (symbol.endsWith(QChar(0x00B3)))
        power = QStringLiteral("cubic ");
    if (!power.isEmpty())
        symbol.chop(1);
    struct Name {
        const char *symbol, *plural, *singular;
    };
    // Whole symbols are tried before prefix splitting, so that "m" reads as meters rather than
    // milli, "T" as teslas and "in" as inches. The plural argument picks the column.
    static const Name named[] = {
        {"Ω", "ohms", "ohm"}, {"Ohms", "Ohms", "Ohm"}, {"mOhms", "milliohms", "milliohm"},
        {"kOhms", "kilohms", "kilohm"}, {"MOhms", "megohms", "megohm"}, {"°C", "degrees Celsius", "degree Celsius"},
        {"A·T", "ampere-turns", "ampere-turn"}, {"T", "teslas", "tesla"}, {"in", "inches", "inch"},
        {"Hy", "henries", "henry"}, {"Deg", "degrees", "degree"}, {"deg", "degrees", "degree"},
        {"rad", "radians", "radian"}, {"Grad", "grads", "grad"}, {"grad", "grads", "grad"},
        {"lbs", "pounds", "pound"}, {"CM", "circular mils", "circular mil"}, {"Cir Mils", "circular mils", "circular mil"},
        {"m", "meters", "meter"}};
    for (const Name &n : named)
        if (symbol == QString::fromUtf8(n.symbol))
            return power + QString::fromUtf8(plural ? n.plural : n.singular);
    // Only the plural column is used for a prefix: it supplies the prefix word, and the singular
    // field is left empty.
    static const Name prefixes[] = {{"G", "giga", ""}, {"M", "mega", ""}, {"k", "kilo", ""}, {"c", "centi", ""},
                                    {"m", "milli", ""}, {"µ", "micro", ""}, {"n", "nano", ""}, {"p", "pico", ""}};
    static const Name units[] = {{"Hz", "hertz", "hertz"}, {"H", "henries", "henry"}, {"F", "farads", "farad"},
                                 {"W", "watts", "watt"},   {"A", "amperes", "ampere"}, {"V", "volts", "volt"},
                                 {"T", "teslas", "tesla"}, {"m", "meters", "meter"}, {"g", "grams", "gram"}};
    // A unit matches by suffix, and what is left must be empty or exactly one prefix. For "mH",
    // "Hz" fails and "H" leaves "m", which gives "milli" + "henries". For "cm²", "m" leaves "c",
    // which gives "square centimeters". A leftover that is not a prefix moves on to the next unit.
    for (const Name &unit : units) {
        const QString u = QString::fromUtf8(unit.symbol);
        if (!symbol.endsWith(u))
            continue;
        const QString prefix = symbol.left(symbol.size() - u.size());
        for (const Name &p : prefixes)
            if (prefix.isEmpty() || prefix == QString::fromUtf8(p.symbol))
                return power + (prefix.isEmpty() ? QString() : QString::fromUtf8(p.plural)) +
                       QString::fromUtf8(plural ? unit.plural : unit.singular);
    }
    // A symbol nothing matches ("turns", "Oersteds") is returned as it is, behind any power word.
    return power + symbol;
}

// A unit label as words: "mH" millihenries, "A·T/cm" ampere-turns per
// centimeter, "Ω/Ω/°C" ohms per ohm per degree Celsius.
QString unitInWords(const QString &label)
{
    // Exact per-turn labels are checked first because splitting "nH/T" on '/' would read T as
    // teslas. Otherwise the first part is plural and each later part is singular after " per ".
    // split always yields at least one part, so parts[0] exists even for an empty label.
    struct Ratio {
        const char *label, *words;
    };
    // Inductance per turns: the count of turns stands below the unit.
    static const Ratio perTurns[] = {{"nH/T", "nanohenries per turn"},
                                     {"µH/100", "microhenries per 100 turns"},
                                     {"mH/1000", "millihenries per 1000 turns"}};
    for (const Ratio &r : perTurns)
        if (label == QString::fromUtf8(r.label))
            return QString::fromUtf8(r.words);
    const QStringList parts = label.split(QLatin1Char('/'));
    QString words = unitWord(parts[0], true);
    for (qsizetype k = 1; k < parts.size(); ++k)
        words += QStringLiteral(" per ") + unitWord(parts[k], false);
    return words;
}

// The key code a row's key procedure sees; 0 for keys the box handles itself
// (caret moves, Delete, shortcuts).
int rowKeyCode(const QKeyEvent *e)
{
    // Maps keys to the control codes the row procedures expect: Tab 9, Enter 13, Escape 27,
    // Backspace 8.
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    default: break;
    }
    // Chords with Ctrl, Alt or Meta give 0, so they stay with the box or the dialog as shortcuts.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    const QString t = e->text();
    // Only a single printable character (code 32 or above) passes; empty text, several characters
    // or control text give 0.
    return t.size() == 1 && t[0].unicode() >= 32 ? t[0].unicode() : 0;
}

} // namespace

// Builds the heading grid, the row grids, the unit groups and the buttons, then calls refresh to
// copy the frame's state. It sizes and places the window only afterwards, so the first size
// reflects the initial visibility.
CalcDialogView::CalcDialogView(CalcFrame &frame, DialogHost &host)
    : QDialog(host.dialogParent()), frame_(frame), host_(host)
{
    const CalcDialogSpec &spec = frame.spec();
    const int n = frame.rowCount();
    setObjectName(QString::fromLatin1(spec.objectName));
    setWindowTitle(QString::fromUtf8(spec.caption));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *rowsGrid = rowsGrid_ = new QGridLayout;
    rowsGrid->setHorizontalSpacing(8);
    rowsGrid->setVerticalSpacing(6);
    Label5 = named(new QLabel(QStringLiteral("Values"), this), QStringLiteral("Label5"), QStringLiteral("Values"));
    Label2 = named(new QLabel(QStringLiteral("Units"), this), QStringLiteral("Label2"), QStringLiteral("Units"));
    Label4 = named(new QLabel(frame.columnHeading(), this), QStringLiteral("Label4"), frame.columnHeading());
    for (QLabel *l : {Label5, Label2, Label4}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    Label5->setAlignment(Qt::AlignCenter);
    Label4->setAlignment(Qt::AlignCenter);
    rowsGrid->addWidget(Label5, 0, 1);
    rowsGrid->addWidget(Label2, 0, 2);
    rowsGrid->addWidget(Label4, 0, 3);
    Label2->setVisible(spec.unitsHeading);
    if (!spec.unitsHeading)
        Label2->setObjectName(QStringLiteral("UnitsHeading")); // the dialog may have a Label2 of its own
    // The result column, for the dialogs that have one.
    auto *sideGrid = sideGrid_ = new QGridLayout;
    sideGrid->setHorizontalSpacing(8);
    sideGrid->setVerticalSpacing(6);
    sideHeading = named(new QLabel(frame.sideHeading(), this), QStringLiteral("Label1"), frame.sideHeading());
    {
        QFont f = sideHeading->font();
        f.setBold(true);
        sideHeading->setFont(f);
    }
    sideHeading->setAlignment(Qt::AlignCenter);
    sideGrid->addWidget(sideHeading, 0, 1);
    // Set when any row sits in the side grid; if none does, the side heading is hidden.
    bool hasSide = false;

    calcGroup_ = new QButtonGroup(this);
    // The loop runs n + 1 times. Button n is hidden and has id n; refresh checks it when
    // selectedCalc() is n, so that no visible row appears chosen. The break after hiding it skips
    // the row widgets, since there is no row n.
    for (int i = 0; i <= n; ++i) {
        auto *opt = named(new QRadioButton(this), QStringLiteral("optCalc_%1").arg(i),
                          i < n ? frame.columnHeading() + QLatin1Char(' ') + QString::fromUtf8(spec.rows[size_t(i)].name)
                                : QStringLiteral("No row chosen"));
        calcGroup_->addButton(opt, i);
        optCalc.push_back(opt);
        // refreshing_ matters because refresh checks these buttons itself; without the guard,
        // redrawing would call selectCalc and after() again from inside refresh.
        connect(opt, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !refreshing_) {
                frame_.selectCalc(i);
                after();
            }
        });
        if (i == n) {
            opt->hide();
            break;
        }
        const QString name = QString::fromUtf8(spec.rows[size_t(i)].name);
        auto *sym = named(new QLabel(name, this), QStringLiteral("%1_%2").arg(QLatin1String(spec.nameLabelName)).arg(i), name);
        QFont f = sym->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 1);
        sym->setFont(f);
        sym->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (spec.rows[size_t(i)].tip)
            sym->setToolTip(QString::fromUtf8(spec.rows[size_t(i)].tip));
        auto *box = named(new QLineEdit(this), QStringLiteral("txtVal_%1").arg(i), name);
        box->setMinimumWidth(150);
        box->setAlignment(Qt::AlignRight);
        // Accepted rows and answers are read-only, not faint, and keep the
        // focus so that Tab and a screen reader reach them.
        editablePalette_ = box->palette();
        // Both palettes are reassigned for each row, but every box starts from the same default
        // palette, so the last values serve all rows. The answer background is the window colour
        // made 4% lighter.
        answerPalette_ = editablePalette_;
        answerPalette_.setColor(QPalette::Base, editablePalette_.color(QPalette::Active, QPalette::Window).lighter(104));
        box->installEventFilter(this);
        // textEdited fires only for the user's own edits, not for setText or insert, so the text
        // refresh writes back never loops into setRowText.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString &t) { frame_.setRowText(i, t); });
        const bool namesAreUnits = QLatin1String(spec.nameLabelName) == QLatin1String("lblUnits");
        // When row names already use the lblUnits prefix, unit labels take lblUnit_ so the object
        // names do not clash.
        auto *unit = named(new QLabel(this), QString::fromLatin1(namesAreUnits ? "lblUnit_%1" : "lblUnits_%1").arg(i), QString());
        // Keeps room for the unit column when there is a heading for it or when this row has a
        // unit.
        if (spec.unitsHeading || *spec.rows[size_t(i)].unit)
            unit->setMinimumWidth(64);

        Label1.push_back(sym);
        txtVal.push_back(box);
        lblUnits.push_back(unit);
        // Paired rows are laid out by placePairedRow. Their calc option gets no grid cell here; it
        // is gathered into unplaced_ below.
        if (spec.pairedRows) {
            placePairedRow(*rowsGrid, i);
            continue;
        }
        // Rows with column 1 go to the side grid. Grid row i + 1 is used because grid row 0 holds
        // the headings.
        QGridLayout *grid = spec.rows[size_t(i)].column == 1 ? sideGrid : rowsGrid;
        hasSide = hasSide || grid == sideGrid;
        grid->addWidget(sym, i + 1, 0);
        grid->addWidget(box, i + 1, 1);
        grid->addWidget(unit, i + 1, 2);
        grid->addWidget(opt, i + 1, 3, Qt::AlignCenter);
    }
    if (spec.pairedRows) {
        // The headings and calc options come out of the grid and into unplaced_, which refresh
        // hides on every pass.
        unplaced_.insert(unplaced_.end(), {Label5, Label2, Label4});
        unplaced_.insert(unplaced_.end(), optCalc.begin(), optCalc.end());
        for (QWidget *w : unplaced_)
            rowsGrid->removeWidget(w);
        // The answers stand apart, between two lines.
        const int answers = n / 2 + 1; // the grid row of the answers
        // k = -1 gives Line2 above the answers and k = 1 gives Line1 below them; each line spans
        // all five columns.
        for (int k = -1; k <= 1; k += 2) {
            auto *line = named(new QFrame(this), QLatin1String(k < 0 ? "Line2" : "Line1"), QStringLiteral("separator"));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            rowsGrid->addWidget(line, answers + k, 0, 1, 5);
            lines.push_back(line);
        }
    } else {
        // The Use/Calc column keeps its width while hidden, so the dialog
        // does not widen when it appears.
        QSizePolicy keep = Label4->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        Label4->setSizePolicy(keep);
    }
    // The stretch row lies below the last row, so the rows stay packed at the top when the window
    // is taller than they need.
    rowsGrid->setRowStretch(n + 2, 1);
    sideGrid->setRowStretch(n + 1, 1);
    if (!hasSide)
        sideHeading->hide();
    // Captions apart from the rows: under their column, or under the groups.
    std::vector<QVBoxLayout *> noteBoxes{new QVBoxLayout, new QVBoxLayout, new QVBoxLayout};
    for (const CalcFrame::Note &note : frame.notes()) {
        auto *l = named(new QLabel(note.text, this), QString::fromLatin1(note.objectName), note.text);
        notes.push_back(l);
        noteBoxes[size_t(note.column + 1)]->addWidget(l);
    }

    auto *unitsGrid = new QGridLayout;
    unitsGrid->setSpacing(6);
    // With more than two groups they are laid out two to a grid row: for three groups, g / 2 and g
    // % 2 give (0,0), (0,1) and (1,0). With one or two groups they are stacked in one column.
    const int perColumn = spec.groups.size() > 2 ? 2 : 1;
    for (size_t g = 0; g < spec.groups.size(); ++g) {
        const GroupSpec &gs = spec.groups[g];
        const QString caption = QString::fromUtf8(gs.frameCaption);
        auto *box = named(new QGroupBox(caption, this), QStringLiteral("Frame%1").arg(g + 1), caption);
        auto *col = new QVBoxLayout(box);
        col->setSpacing(2);
        if (gs.frameCaption[0] == '\0')
            box->setFlat(true);
        auto *group = new QButtonGroup(this);
        std::vector<QRadioButton *> opts;
        for (size_t k = 0; k < gs.options.size(); ++k) {
            const QString text = QString::fromUtf8(gs.options[k]);
            auto *opt = named(new QRadioButton(text, box), QStringLiteral("%1_%2").arg(QLatin1String(gs.optionName)).arg(k), text);
            group->addButton(opt, int(k));
            col->addWidget(opt);
            opts.push_back(opt);
            // Reports whether the arrow keys made this choice, so the frame can treat moving
            // through options differently from a click; refreshing_ again keeps refresh's own
            // setChecked calls out.
            connect(opt, &QRadioButton::toggled, this, [this, g, k](bool on) {
                if (on && !refreshing_) {
                    frame_.unitOption_Click(int(g), int(k), choosingWithArrowKey());
                    after();
                }
            });
        }
        col->addStretch(1);
        frames.push_back(box);
        options.push_back(opts);
        unitGroups_.push_back(group);
        unitsGrid->addWidget(box, int(g) / perColumn, int(g) % perColumn);
    }

    cmdCalc = named(new QPushButton(this), QStringLiteral("cmdCalc"), QString());
    cmdXreg = named(new QPushButton(this), QStringLiteral("cmdXreg"), QString());
    cmdDefault = named(new QPushButton(this), QLatin1String(spec.clearButton ? "cmdClear" : "cmdDefault"), QString());
    auto *buttons = new QHBoxLayout;
    std::vector<QPushButton *> all{cmdCalc, cmdXreg, cmdDefault};
    if (spec.extraName) {
        const QString caption = QString::fromUtf8(spec.extraCaption);
        extra = named(new QPushButton(caption, this), QLatin1String(spec.extraName), plainCaption(caption));
        extra->setToolTip(QString::fromUtf8(spec.extraTip));
        connect(extra, &QPushButton::clicked, this, [this] { frame_.pressExtra(); after(); });
        // The extra button goes first, both on screen and in the Tab list built below.
        all.insert(all.begin(), extra);
    }
    // No button is the default, so Enter reaches keyPressEvent, which clicks only the focused
    // button.
    for (QPushButton *b : all) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setMinimumWidth(100);
        buttons->addWidget(b);
    }
    connect(cmdCalc, &QPushButton::clicked, this, [this] { frame_.cmdCalc_Click(); after(); });
    connect(cmdXreg, &QPushButton::clicked, this, [this] { frame_.cmdXreg_Click(); after(); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { frame_.cmdDefault_Click(); after(); });

    auto *top = new QHBoxLayout;
    auto *rowsColumn = new QVBoxLayout;
    rowsColumn->addLayout(rowsGrid, 1);
    rowsColumn->addLayout(noteBoxes[1]);
    auto *sideColumn = new QVBoxLayout;
    sideColumn->addLayout(sideGrid, 1);
    sideColumn->addLayout(noteBoxes[2]);
    auto *groupsColumn = new QVBoxLayout;
    groupsColumn->addLayout(unitsGrid);
    groupsColumn->addLayout(noteBoxes[0]);
    groupsColumn->addStretch(1);
    // Beside a list of entries the units stand at the left.
    const bool groupsLeft = spec.listName || spec.groupsLeft;
    if (!spec.groups.empty() && groupsLeft)
        top->addLayout(groupsColumn);
    top->addLayout(rowsColumn, 1);
    top->addLayout(sideColumn);
    if (!spec.groups.empty() && !groupsLeft)
        top->addLayout(groupsColumn);
    // Without option groups their column joins no layout, which would own it.
    if (spec.groups.empty())
        delete groupsColumn;
    // Tab goes as the eye does: from groups standing left of the rows to
    // the rows, then to the buttons.
    if (spec.groupsLeft) {
        std::vector<QWidget *> order;
        for (const std::vector<QRadioButton *> &opts : options)
            order.insert(order.end(), opts.begin(), opts.end());
        order.insert(order.end(), txtVal.begin(), txtVal.end());
        order.insert(order.end(), all.begin(), all.end());
        for (size_t k = 1; k < order.size(); ++k)
            QWidget::setTabOrder(order[k - 1], order[k]);
    }
    if (spec.listName) {
        // The list never takes the focus and has a fixed width; it is refilled from the frame on
        // every refresh.
        list = named(new QListWidget(this), QLatin1String(spec.listName), QStringLiteral("Entries"));
        list->setFont(QFont(QStringLiteral("Courier New"), 10));
        list->setFixedWidth(150);
        list->setFocusPolicy(Qt::NoFocus);
        top->addWidget(list);
    }
    auto *outer = new QVBoxLayout(this);
    // A fixed-size layout follows its contents, which is also why reserveColumns does nothing for
    // such dialogs.
    if (spec.fitsContents)
        outer->setSizeConstraint(QLayout::SetFixedSize);
    outer->setContentsMargins(14, 12, 14, 12);
    outer->setSpacing(12);
    if (spec.intro) {
        const QString text = QString::fromUtf8(spec.intro);
        auto *intro = named(new QLabel(text, this), QStringLiteral("Label1_intro"), text);
        intro->setWordWrap(true);
        outer->addWidget(intro);
    }
    outer->addLayout(top);
    if (spec.checkName) {
        const QString caption = QString::fromUtf8(spec.checkCaption);
        check = named(new QCheckBox(caption, this), QLatin1String(spec.checkName), caption);
        connect(check, &QCheckBox::toggled, this, [this](bool on) {
            if (!refreshing_) {
                frame_.check_Click(on);
                after();
            }
        });
        auto *line = new QHBoxLayout;
        line->addWidget(check);
        if (spec.checkNote) {
            const QString text = QString::fromUtf8(spec.checkNote);
            auto *note = named(new QLabel(text, this), QStringLiteral("Label1_note"), text);
            note->setWordWrap(true);
            line->addWidget(note, 1);
        }
        outer->addLayout(line);
    }
    outer->addLayout(buttons);
    // Never narrower than its title.
    outer->addStrut(titleWidth(*this));
    setLayout(outer);
    keyboardOptionGroups(this);
    refresh();
    adjustSize();
    placeDialog(host, *this, size());
}

// refreshing_ stays true for the whole pass, so the toggled and FocusIn handlers ignore the
// changes refresh itself makes; it is cleared only at the end.
void CalcDialogView::refresh()
{
    refreshing_ = true;
    const int n = frame_.rowCount();
    for (int i = 0; i < n; ++i) {
        const CalcFrame::Row &r = frame_.row(i);
        QLineEdit *box = txtVal[size_t(i)];
        // Text is written only when it differs, so an unchanged box keeps its caret and selection.
        if (box->text() != r.text)
            box->setText(r.text);
        // readOnly equal to enabled means the box is stale; only then are the read-only state and
        // the palette switched together.
        if (box->isReadOnly() == r.enabled) {
            box->setReadOnly(!r.enabled);
            box->setPalette(r.enabled ? editablePalette_ : answerPalette_);
        }
        lblUnits[size_t(i)]->setText(r.unit);
        lblUnits[size_t(i)]->setAccessibleName(r.unit);
        Label1[size_t(i)]->setText(r.name);
        Label1[size_t(i)]->setAccessibleName(r.name);
        const QString unit = spokenUnit(i);
        box->setAccessibleName(unit.isEmpty() ? r.name : r.name + QStringLiteral(", ") + unit);
        for (QWidget *w : {static_cast<QWidget *>(Label1[size_t(i)]), static_cast<QWidget *>(box)})
            w->setVisible(r.visible);
        // An empty unit label keeps its place but is not shown, so a screen
        // reader finds no nameless label there.
        QLabel *unitLabel = lblUnits[size_t(i)];
        // Only a visible row keeps space for a hidden unit label or calc option; a hidden row
        // gives that space up, while reserveColumns keeps the column widths.
        QSizePolicy keep = unitLabel->sizePolicy();
        keep.setRetainSizeWhenHidden(r.visible);
        unitLabel->setSizePolicy(keep);
        unitLabel->setVisible(r.visible && !r.unit.isEmpty());
        QSizePolicy keepCalc = optCalc[size_t(i)]->sizePolicy();
        keepCalc.setRetainSizeWhenHidden(r.visible);
        optCalc[size_t(i)]->setSizePolicy(keepCalc);
        optCalc[size_t(i)]->setVisible(r.visible && r.calcVisible);
    }
    // Runs after the visibility updates but measures the size hints of every widget, hidden rows
    // included.
    reserveColumns();
    Label4->setVisible(frame_.headingVisible());
    Label5->setText(frame_.valuesHeading());
    Label5->setAccessibleName(frame_.valuesHeading());
    bool mainShown = false, sideShown = false;
    // Each column heading is shown only while at least one row in that column is visible.
    for (int i = 0; i < n; ++i) {
        const bool shown = frame_.row(i).visible;
        (frame_.spec().rows[size_t(i)].column == 1 ? sideShown : mainShown) |= shown;
    }
    Label5->setVisible(mainShown);
    sideHeading->setText(frame_.sideHeading());
    sideHeading->setAccessibleName(frame_.sideHeading());
    sideHeading->setVisible(sideShown);
    for (size_t k = 0; k < notes.size(); ++k) {
        const CalcFrame::Note &note = frame_.notes()[k];
        QString drawn = note.text;
        // CRLF and lone CR become LF, the line break QLabel draws.
        drawn.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        notes[k]->setText(drawn);
        notes[k]->setAccessibleName(drawn);
        notes[k]->setVisible(note.visible);
    }
    // Exclusivity is turned off so the checked button can be cleared; an exclusive group refuses
    // to uncheck it. Then only the button equal to selectedCalc() is checked, which may be the
    // hidden button n.
    calcGroup_->setExclusive(false);
    for (int i = 0; i <= n; ++i)
        optCalc[size_t(i)]->setChecked(i == frame_.selectedCalc());
    calcGroup_->setExclusive(true);
    // The same exclusivity handling applies to each unit group; a selection matching no option
    // leaves the group unchecked. A group frame is hidden when none of its options is visible.
    for (size_t g = 0; g < options.size(); ++g) {
        unitGroups_[g]->setExclusive(false);
        for (size_t k = 0; k < options[g].size(); ++k) {
            options[g][k]->setChecked(int(k) == frame_.groupSelection(int(g)));
            options[g][k]->setEnabled(frame_.optionEnabled(int(g), int(k)));
            options[g][k]->setVisible(frame_.optionVisible(int(g), int(k)));
        }
        bool anyShown = false;
        for (size_t k = 0; k < options[g].size(); ++k)
            anyShown = anyShown || frame_.optionVisible(int(g), int(k));
        frames[g]->setVisible(anyShown);
        unitGroups_[g]->setExclusive(true);
    }
    auto setButton = [](QPushButton *b, const CalcFrame::Button &s) {
        b->setText(s.caption);
        b->setToolTip(s.tip);
        b->setAccessibleName(plainCaption(s.caption));
        b->setVisible(s.visible);
    };
    setButton(cmdCalc, frame_.cmdCalc());
    setButton(cmdXreg, frame_.cmdXreg());
    setButton(cmdDefault, frame_.cmdDefault());
    if (extra)
        extra->setEnabled(frame_.extraEnabled());
    if (check)
        check->setChecked(frame_.checked());
    if (list) {
        list->clear();
        for (const QString &line : frame_.list())
            list->addItem(line);
        // Past 16 entries the list scrolls: it widens by its scroll bar, for
        // good (Clear keeps the width).
        if (list->count() > 16 && !listWidened_) {
            listWidened_ = true;
            list->setFixedWidth(list->minimumWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
        }
    }
    // These widgets stay children of the dialog outside any layout, so they must be hidden on
    // every pass or they would show.
    for (QWidget *w : unplaced_)
        w->setVisible(false);
    // Both separator lines follow the visibility of the last row, the answers.
    for (QFrame *line : lines)
        line->setVisible(frame_.row(n - 1).visible);

    const FocusRequest f = frame_.takeFocus();
    switch (f.kind) {
    case FocusRequest::Row:
        // A Row request is applied only to an index in range whose row is enabled.
        if (f.index >= 0 && f.index < n && frame_.row(f.index).enabled) {
            // A row the dialog moves the focus into has its whole text
            // selected, so a figure typed there replaces it (a click places
            // the caret instead).
            QLineEdit *box = txtVal[size_t(f.index)];
            box->setFocus();
            if (!box->text().isEmpty())
                box->selectAll();
        }
        break;
    case FocusRequest::CalcOption: optCalc[size_t(f.index)]->setFocus(); break;
    case FocusRequest::CalcButton: cmdCalc->setFocus(); break;
    case FocusRequest::XregButton: cmdXreg->setFocus(); break;
    case FocusRequest::DefaultButton: cmdDefault->setFocus(); break;
    case FocusRequest::None: break;
    }
    refreshing_ = false;
}

// Row 0 alone on top; then each odd row on the left with its name before
// it and the unit label after it, the next row on the right with its name
// after it; the last pair (the answers) sits between the two lines, and its
// right row has its own unit label in place of a name.
void CalcDialogView::placePairedRow(QGridLayout &grid, int i)
{
    // For n = 5: i = 0 is pair 0, on the left at grid row 0. i = 1 and i = 2 form pair 1 at grid
    // row 1. i = 3 and i = 4 are pair 2 = n / 2, the answers, at grid row 3. Right-hand boxes go
    // in column 3 and their name or unit in column 4.
    const int n = frame_.rowCount();
    const int pair = (i + 1) / 2;
    const bool answers = pair == n / 2;
    const int at = answers ? pair + 1 : pair;
    QLabel *sym = Label1[size_t(i)];
    QLabel *unit = lblUnits[size_t(i)];
    // Row 0 needs its own test because (0 + 1) / 2 gives pair 0 and 0 is even.
    if (i == 0 || i % 2 == 1) {
        grid.addWidget(sym, at, 0);
        grid.addWidget(txtVal[size_t(i)], at, 1);
        grid.addWidget(unit, at, 2);
        return;
    }
    // A right-hand row's name stands after its box, so it aligns left toward the box.
    sym->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid.addWidget(txtVal[size_t(i)], at, 3);
    if (answers) {
        grid.addWidget(unit, at, 4);
        // In the answer pair the right row shows its unit in column 4 and drops its name; the
        // other pairs drop the unit and show the name there.
        unplaced_.push_back(sym);
    } else {
        grid.addWidget(sym, at, 4);
        unplaced_.push_back(unit);
    }
}

// Each column of the rows keeps the width of its widest name, box and unit,
// the hidden rows' (the answers to come) too, and never narrows: the window
// does not widen when the answers appear. A window that follows what it
// shows is left to do so.
void CalcDialogView::reserveColumns()
{
    if (frame_.spec().fitsContents)
        return;
    for (QGridLayout *grid : {rowsGrid_, sideGrid_}) {
        // Only single-column items are measured, so the five-column separator lines do not widen
        // any one column. A minimum is only ever raised.
        std::vector<int> widest(size_t(grid->columnCount()), 0);
        for (int k = 0; k < grid->count(); ++k) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(k, &row, &column, &rows, &columns);
            if (QWidget *w = grid->itemAt(k)->widget(); w && columns == 1)
                widest[size_t(column)] = std::max(widest[size_t(column)], w->sizeHint().width());
        }
        for (int c = 0; c < grid->columnCount(); ++c)
            if (widest[size_t(c)] > grid->columnMinimumWidth(c))
                grid->setColumnMinimumWidth(c, widest[size_t(c)]);
    }
}

// A row's unit as a screen reader says it: the words of the chosen option
// that wrote it ("watts" for "watts (W)"), else the label in words.
QString CalcDialogView::spokenUnit(int row) const
{
    // Takes the first group whose selection is valid and that lists this row. If that option's
    // caption ends with " (unit)", the text before it is returned: "watts (W)" with unit "W" gives
    // "watts". Otherwise the search goes on, and then falls back to unitInWords.
    const CalcFrame::Row &r = frame_.row(row);
    if (r.unit.isEmpty())
        return {};
    const CalcDialogSpec &spec = frame_.spec();
    for (size_t g = 0; g < spec.groups.size(); ++g) {
        const GroupSpec &gs = spec.groups[g];
        const int k = frame_.groupSelection(int(g));
        if (k < 0 || size_t(k) >= gs.options.size() || std::find(gs.rows.begin(), gs.rows.end(), row) == gs.rows.end())
            continue;
        const QString caption = plainCaption(QString::fromUtf8(gs.options[size_t(k)]));
        const QString paren = QStringLiteral(" (") + r.unit + QLatin1Char(')');
        if (caption.endsWith(paren))
            return caption.left(caption.size() - paren.size());
    }
    return unitInWords(r.unit);
}

// Every handler ends here: the view redraws from the frame, and if the frame asked to close,
// done(Accepted) also unloads the dialog.
void CalcDialogView::after()
{
    refresh();
    if (frame_.closeRequested())
        done(QDialog::Accepted);
}

// Returns the row index of a value box, or -1 for any other object.
int CalcDialogView::rowOf(QObject *watched) const
{
    for (size_t i = 0; i < txtVal.size(); ++i)
        if (txtVal[i] == watched)
            return int(i);
    return -1;
}

bool CalcDialogView::eventFilter(QObject *watched, QEvent *event)
{
    // Only the value boxes are handled here; every other object gets the default filtering.
    const int row = rowOf(watched);
    if (row < 0)
        return QDialog::eventFilter(watched, event);
    // A row the dialog holds (given, chosen or answered) only shows its
    // value: it takes the focus but neither keys nor the row's handlers.
    const bool editable = frame_.row(row).enabled;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *e = static_cast<QKeyEvent *>(event);
        // F1 is handled before any other key, even on a held row.
        if (e->key() == Qt::Key_F1) {
            frame_.F1();
            after();
            return true;
        }
        if (moveBetweenParts(e))
            return true;
        // Alt with a letter that is no mnemonic would reach the box as text.
        if ((e->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) && !e->text().isEmpty())
            return true;
        QLineEdit *box = txtVal[size_t(row)];
        // Escape exits from a held row or an empty one; in an editable row with text it falls
        // through and reaches the frame as code 27.
        if (e->key() == Qt::Key_Escape && (!editable || box->text().isEmpty())) {
            exitAsExitDoes();
            return true;
        }
        // Shift+Tab goes back a row; Tab leaves a held row for the next.
        const bool tab = e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
        const bool back = e->key() == Qt::Key_Backtab || (tab && (e->modifiers() & Qt::ShiftModifier));
        // When tabAccepts is set, Shift+Tab always steps back a row, while Tab steps forward only
        // from a held row; in an editable row Tab goes to the frame as code 9. Without tabAccepts,
        // Tab falls to the return false below and Qt's usual focus chain handles it.
        if (tab && frame_.spec().tabAccepts && (back || !editable)) {
            stepRow(row, back ? -1 : 1);
            return true;
        }
        // A held row passes other keys to its read-only box, which only lets them move the caret
        // or select.
        if (!editable)
            return false;
        const int key = rowKeyCode(e);
        if (key == 0 || (key == 9 && !frame_.spec().tabAccepts))
            return false;
        // A key typed over selected text replaces it.
        QString kept = box->text();
        int take = 0;
        if (box->hasSelectedText()) {
            kept.remove(box->selectionStart(), box->selectionLength());
            // typeOver and typeInRow return what to apply: 0 refuses the key, 8 means backspace,
            // and any other value is the character to insert. With a selection, insert and
            // backspace also replace or delete the selected text.
            take = frame_.typeOver(row, key, box->selectionStart(), box->selectionLength());
        } else {
            take = frame_.typeInRow(row, key);
        }
        // The key may have changed the row's text first (a marker typed over).
        if (take > 0 && kept != frame_.row(row).text)
            box->setText(frame_.row(row).text);
        if (take == 8)
            box->backspace();
        else if (take > 0)
            box->insert(QString(QChar(take)));
        // The box's new text is sent back explicitly, because insert and backspace called from
        // code do not emit textEdited.
        if (take > 0)
            frame_.setRowText(row, box->text());
        // The event is consumed even when take is 0, so the box never acts on the raw key itself.
        after();
        return true;
    }
    case QEvent::FocusIn:
        // Focus that refresh moves is ignored, and only editable rows report focus to the frame.
        if (!refreshing_ && editable) {
            frame_.rowFocused(row);
            after();
        }
        break;
    // Losing the focus is reported for every row, held ones included, and even while refreshing.
    case QEvent::FocusOut: frame_.txtVal_LostFocus(row); break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void CalcDialogView::stepRow(int row, int step)
{
    const int n = int(txtVal.size());
    for (int k = 1; k < n; ++k) {
        // The double modulo keeps the index non-negative: from row 0 with step -1 and n = 5, (-1 %
        // 5 + 5) % 5 = 4. Hidden boxes are skipped, and if no other box is visible the focus stays
        // where it is.
        QLineEdit *box = txtVal[size_t(((row + step * k) % n + n) % n)];
        if (box->isVisibleTo(this)) {
            box->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return;
        }
    }
}

// F6 and Ctrl+Tab go from the rows to each units group and to the buttons,
// and round again; with Shift, the other way.
bool CalcDialogView::moveBetweenParts(const QKeyEvent *e)
{
    // The parts are: the rows, then one entry for each unit group, then the buttons. An entry left
    // null is skipped while cycling.
    const bool f6 = e->key() == Qt::Key_F6;
    const bool ctrlTab = (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
                         (e->modifiers() & Qt::ControlModifier);
    if (!f6 && !ctrlTab)
        return false;
    const bool back = (e->modifiers() & Qt::ShiftModifier) || e->key() == Qt::Key_Backtab;

    // Each part's control that takes the focus, or none where nothing can.
    std::vector<QWidget *> parts;
    {
        QWidget *rowTarget = nullptr;
        // The row part aims at the current row if it is enabled and visible, otherwise at the
        // first enabled visible row, otherwise at the first visible row.
        const int current = frame_.currentRow();
        if (current >= 0 && current < int(txtVal.size()) && frame_.row(current).enabled &&
            txtVal[size_t(current)]->isVisibleTo(this))
            rowTarget = txtVal[size_t(current)];
        for (size_t i = 0; i < txtVal.size() && !rowTarget; ++i)
            if (frame_.row(int(i)).enabled && txtVal[i]->isVisibleTo(this))
                rowTarget = txtVal[i];
        for (size_t i = 0; i < txtVal.size() && !rowTarget; ++i)
            if (txtVal[i]->isVisibleTo(this))
                rowTarget = txtVal[i];
        parts.push_back(rowTarget);
    }
    for (size_t g = 0; g < options.size(); ++g) {
        QWidget *target = nullptr;
        // A group aims at its checked option if that one is visible and enabled, otherwise at its
        // first visible enabled option.
        for (QRadioButton *o : options[g]) {
            if (!o->isVisibleTo(this) || !o->isEnabled())
                continue;
            if (!target || o->isChecked())
                target = o;
            if (o->isChecked())
                break;
        }
        parts.push_back(target);
    }
    {
        QWidget *target = nullptr;
        // The button part aims at the first visible enabled control in the order extra, Calc,
        // Xreg, Default, check box.
        for (QWidget *b : std::initializer_list<QWidget *>{extra, cmdCalc, cmdXreg, cmdDefault, check})
            if (b && b->isVisibleTo(this) && b->isEnabled()) {
                target = b;
                break;
            }
        parts.push_back(target);
    }

    // The part that holds the focus now.
    const QWidget *focus = focusWidget();
    // Focus anywhere else counts as the buttons part. A value box or calc option counts as part 0,
    // and focus inside group frame g counts as part g + 1. With two groups (four parts), Shift+F6
    // from the rows wraps back to part 3, the buttons.
    size_t at = parts.size() - 1;
    if (rowOf(const_cast<QWidget *>(focus)) >= 0 ||
        std::find(optCalc.begin(), optCalc.end(), focus) != optCalc.end())
        at = 0;
    for (size_t g = 0; g < frames.size(); ++g)
        if (focus && frames[g]->isAncestorOf(focus))
            at = g + 1;
    for (size_t k = 1; k <= parts.size(); ++k) {
        const size_t next = back ? (at + parts.size() - k) % parts.size() : (at + k) % parts.size();
        if (parts[next]) {
            parts[next]->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            break;
        }
    }
    // The key is consumed even when no part can take the focus.
    return true;
}

// Closes the dialog as its Exit button does, whichever button is Exit now.
void CalcDialogView::exitAsExitDoes()
{
    // Xreg is checked before Calc. Clicking the button sends the exit through that button's own
    // handler to the frame; only when no visible button is captioned Exit does the dialog simply
    // reject.
    for (QPushButton *b : {cmdXreg, cmdCalc})
        if (b->isVisibleTo(this) && b->text() == frametext::kExitCaption) {
            b->click();
            return;
        }
    done(QDialog::Rejected);
}

// This handles keys the row filter did not consume, such as keys pressed while a button or option
// has the focus.
void CalcDialogView::keyPressEvent(QKeyEvent *event)
{
    if (moveBetweenParts(event))
        return;
    switch (event->key()) {
    case Qt::Key_F1:
        frame_.F1();
        after();
        return;
    case Qt::Key_Escape: exitAsExitDoes(); return;
    case Qt::Key_C:
        // Copy copies x here too, as in the main window (a value box with
        // the focus copies its own text).
        if (event->matches(QKeySequence::Copy) && !qobject_cast<QLineEdit *>(focusWidget())) {
            copyX(host_.vp(), host_.calc(), host_.platform().clipboard());
            return;
        }
        QDialog::keyPressEvent(event);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the button that has the focus, never a default one.
        if (auto *b = qobject_cast<QPushButton *>(focusWidget()))
            b->click();
        return;
    default: QDialog::keyPressEvent(event);
    }
}

void CalcDialogView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Activation runs once the window is shown; the following after() may close it at once if the
    // frame asks to.
    frame_.Form_Activate();
    after();
}

void CalcDialogView::unload()
{
    // unload is reached both from done() and again from runFrame after the modal loop, so this
    // flag makes Form_Unload run exactly once.
    if (!unloaded_) {
        unloaded_ = true;
        frame_.Form_Unload();
    }
}

void CalcDialogView::done(int result)
{
    // Accept, reject, Escape and a frame-requested close all pass through done, so the frame is
    // unloaded before the dialog closes.
    unload();
    QDialog::done(result);
}

} // namespace vel
