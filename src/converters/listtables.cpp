// The one list window of the reference tables.
#include "converters/listtables.h"
#include "platform/screenfit.h"
#include "converters/converters.h"

#include "core/dialoghost.h"
#include "core/placement.h"
#include "core/varpub.h"
#include "platform/charset.h"
#include "platform/numtext.h"
#include "platform/platform.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vel {

namespace lists {

// Builds and runs the single dialog that shows any reference table. The constructor looks up the
// table's TableSpec, and build lays out only the widgets that table needs. Form_Load fills the
// visible list and the parallel lstValue and lstThird vectors from the rows, and the click
// handlers read those vectors through the list's current row. Form_Load must run before the dialog
// is shown, because build leaves the list empty. A choice goes through handBack into choice_ and,
// for most tables, into the shared XReg and XLabel; Cancel clears it. show::listTable performs
// these steps in order and returns choice().
QString prefixLine(const Row &row)
{
    const QString name = QString::fromUtf8(row.name);
    const QString factor = QString::fromUtf8(row.value);
    // leftJustified pads but never truncates. For "kilo", "1e3", "k" the result is "kilo" plus 11
    // spaces, "1e3" plus 11 spaces, then "k": a 30-character line whose columns line up in the
    // monospaced list font. A name longer than 15 characters would push the later columns right.
    return name.leftJustified(15, QLatin1Char(' ')) + factor.leftJustified(14, QLatin1Char(' ')) +
           QString::fromUtf8(row.third);
}

// Supplies the text for the constants row stored with an empty value; Form_Load puts it in
// lstValue in place of that empty string.
QString mu0Text()
{
    // Written in SCI with eight digits whatever the main window shows. Since
    // 2019 mu0 is measured, no longer 4 pi 1e-7; both write 1.25663706e-06.
    return formatSci(1.25663706212e-06, 8);
}

} // namespace lists

namespace {

using lists::Table;

// Bold 9.75-point font used for Label1, the VALUE and UNIT captions, the instruction text, and the
// list of the specific-gravity and resistivity tables.
QFont sansBold()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

// Font for the constants list and the read-out fields. The TypeWriter style hint lets Qt fall back
// to a monospaced family when the named one is not installed.
QFont terminal()
{
    QFont f(QStringLiteral("Terminal"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(9);
    return f;
}

// Sets the object name other code can look the control up by and the accessible name screen
// readers announce. It returns the same pointer, so creating and naming a widget fits in one
// expression.
template <class W>
W *named(W *w, const char *name, const QString &accessible)
{
    w->setObjectName(QLatin1String(name));
    w->setAccessibleName(accessible);
    return w;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    // The accessible name drops the '&' mnemonic marker, so "&Help" is announced as "Help".
    auto *b = named(new QPushButton(caption, parent), name, QString(caption).remove(QLatin1Char('&')));
    // Enter presses the button that has the focus; Cancel while none has it.
    b->setAutoDefault(true);
    // Keeps short captions such as "Select" from producing narrow buttons.
    b->setMinimumWidth(88);
    return b;
}

// Starts read-only, unfocusable and hidden; list_Click fills and shows it once a row is chosen.
// NoFocus keeps tabbing among the list and the buttons.
QLineEdit *readOut(QWidget *parent, const char *name, const QString &what)
{
    auto *e = named(new QLineEdit(parent), name, what);
    e->setReadOnly(true);
    e->setFont(terminal());
    e->setFocusPolicy(Qt::NoFocus);
    e->hide();
    return e;
}

} // namespace

// spec_ binds to the static table object that lists::spec returns, so the reference outlives the
// dialog. build creates every child widget, but the list stays empty until Form_Load.
frmListTable::frmListTable(DialogHost &h, lists::Table table, QWidget *parent)
    : QDialog(parent), h_(h), v_(h.vp()), spec_(lists::spec(table))
{
    setObjectName(QLatin1String(spec_.formName));
    setWindowTitle(QString::fromUtf8(spec_.caption));
    setAccessibleName(windowTitle());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    build();
}

// The widgets depend on the table. Only the constants table gets txtUnits and cmdSave, and only
// the resistivity and alpha tables get cmdHelp. The prefix table gets its own title instead of
// Label1 and has no value read-out. Members that are not created stay null, and list_Click,
// handBack and the tab-order code test them before use.
void frmListTable::build()
{
    const Table t = spec_.table;
    const bool constants = t == Table::Constants;
    const bool prefixes = t == Table::Prefixes;

    // outer stacks the body above the button row. body puts the list column beside the optional
    // instruction panel, and left holds the heading, the list and the read-outs.
    auto *outer = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;

    list = named(new QListWidget(this), spec_.listName, QString());
    if (prefixes) {
        auto *lblTitle = named(new QLabel(QStringLiteral("SI Prefixes"), this), "lblTitle", QStringLiteral("SI Prefixes"));
        QFont f(QStringLiteral("Lucida Console"));
        f.setPointSize(12);
        lblTitle->setFont(f);
        lblTitle->setAlignment(Qt::AlignCenter);
        left->addWidget(lblTitle);
        QFont lf(QStringLiteral("Lucida Console"));
        lf.setStyleHint(QFont::TypeWriter);
        lf.setPointSizeF(9.75);
        list->setFont(lf);
        list->setAccessibleName(QStringLiteral("SI Prefixes"));
    } else {
        const QString heading = QString::fromUtf8(spec_.heading);
        Label1 = named(new QLabel(heading, this), "Label1", heading);
        Label1->setFont(sansBold());
        left->addWidget(Label1);
        list->setFont(constants ? terminal() : sansBold());
        list->setAccessibleName(heading);
    }
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Stretch 1 gives the list any extra height the dialog gains.
    left->addWidget(list, 1);

    // Constants show value and unit side by side, with the value column given 3 parts of the spare
    // width to the unit's 2. The captions start hidden along with their read-outs.
    if (constants) {
        auto *grid = new QGridLayout;
        Label2 = named(new QLabel(QStringLiteral("VALUE"), this), "Label2", QStringLiteral("VALUE"));
        Label3 = named(new QLabel(QStringLiteral("UNIT"), this), "Label3", QStringLiteral("UNIT"));
        txtValue = readOut(this, "txtValue", QStringLiteral("VALUE"));
        txtUnits = readOut(this, "txtUnits", QStringLiteral("UNIT"));
        for (QLabel *l : {Label2, Label3}) {
            l->setFont(sansBold());
            l->hide();
        }
        grid->addWidget(Label2, 0, 0);
        grid->addWidget(Label3, 0, 1);
        grid->addWidget(txtValue, 1, 0);
        grid->addWidget(txtUnits, 1, 1);
        grid->setColumnStretch(0, 3);
        grid->setColumnStretch(1, 2);
        left->addLayout(grid);
    } else if (!prefixes) {
        Label2 = named(new QLabel(QStringLiteral("VALUE"), this), "Label2", QStringLiteral("VALUE"));
        Label2->setFont(sansBold());
        Label2->hide();
        txtValue = readOut(this, "txtValue", QStringLiteral("VALUE"));
        left->addWidget(Label2);
        left->addWidget(txtValue);
    }
    body->addLayout(left, 1);

    // The constants and prefix tables have an empty instruction, so they get no instruction panel,
    // and Label3 stays as the constants' UNIT caption. For the other tables Label3 becomes this
    // wrapped, 210-pixel text.
    if (*spec_.instruction) {
        const QString text = QString::fromUtf8(spec_.instruction);
        Label3 = named(new QLabel(text, this), "Label3", text);
        Label3->setFont(sansBold());
        Label3->setWordWrap(true);
        Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Label3->setFixedWidth(210);
        body->addSpacing(12);
        body->addWidget(Label3);
    }
    outer->addLayout(body, 1);

    auto *buttons = new QHBoxLayout;
    // Same caption in every table; only the object name changes for the prefix table.
    cmdOK = button(this, prefixes ? "cmdSelect" : "cmdOK", QStringLiteral("Select"));
    buttons->addWidget(cmdOK);
    if (constants) {
        cmdSave = button(this, "cmdSave", QStringLiteral("To Memory"));
        buttons->addWidget(cmdSave);
    }
    buttons->addStretch(1);
    if (t == Table::Rho || t == Table::Alpha) {
        cmdHelp = button(this, "cmdHelp", QStringLiteral("&Help"));
        buttons->addWidget(cmdHelp);
        connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    }
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"));
    // Cancel is the default button. Enter with no auto-default button focused therefore cancels,
    // and no row is taken by accident.
    cmdCancel->setDefault(true);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);
    // Never narrower than its title.
    outer->addStrut(titleWidth(*this));

    // Cancel first, then Select, then the list; To Memory last.
    setTabOrder(cmdCancel, cmdOK);
    // Help and To Memory both follow the list, and no table builds both, so each chain has one
    // end.
    setTabOrder(cmdOK, list);
    if (cmdHelp)
        setTabOrder(list, cmdHelp);
    if (cmdSave)
        setTabOrder(list, cmdSave); // the constants table has no Help

    // Long enough for about a dozen rows, wide enough for the longest name.
    const int rowsShown = prefixes ? 20 : 13;
    // The width is measured in the list's own font, using the text Form_Load will show: the padded
    // prefix line, or the name after code page 437 translation. The list is set 40 pixels wider
    // than the widest text.
    const QFontMetrics fm(list->font());
    int widest = 0;
    for (const lists::Row &r : spec_.rows) {
        const QString shown = prefixes ? lists::prefixLine(r) : cp437ToUnicode(QString::fromUtf8(r.name));
        widest = std::max(widest, fm.horizontalAdvance(shown));
    }
    list->setMinimumWidth(widest + 40);
    // Whole rows only: the height of a row as the list draws it.
    list->addItem(QStringLiteral("0"));
    // A placeholder item gives sizeHintForRow a row to measure. With 16-pixel rows and a 1-pixel
    // frame the constants list gets 16 × 13 + 2 = 210 pixels, and the prefix list shows all 20
    // rows. The item is cleared at once; Form_Load adds the real rows.
    list->setMinimumHeight(list->sizeHintForRow(0) * rowsShown + 2 * list->frameWidth());
    list->clear();

    // currentRowChanged fires with -1 when the list is cleared or its current row reset, and the
    // guard keeps list_Click from running then. Arrow keys reach list_Click this way as well as
    // clicks.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            list_Click();
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { list_DblClick(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    if (cmdSave)
        connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Places the dialog at its preferred size, never below the minimum build set, then rebuilds the
// list and both vectors from scratch, so it can run again. Item i, lstValue[i] and lstThird[i]
// always describe row i of the spec. UserRole keeps the name as stored, before code page 437
// translation, and handBack copies it into the tips.
void frmListTable::Form_Load()
{
    placeBesideMainWindow(h_, *this, sizeHint().expandedTo(minimumSize()));
    const Table t = spec_.table;
    choice_.reset();
    list->clear();
    lstValue.clear();
    lstThird.clear();
    for (const lists::Row &r : spec_.rows) {
        const QString name = QString::fromUtf8(r.name);
        QString shown = name;
        if (t == Table::Constants)
            shown = cp437ToUnicode(name);
        else if (t == Table::Prefixes)
            shown = lists::prefixLine(r);
        auto *item = new QListWidgetItem(shown, list);
        item->setData(Qt::UserRole, name);
        // The one row stored with an empty value, permeability of free space, gets mu0Text
        // instead, so its read-out and handed-back value are never empty.
        lstValue.push_back(*r.value ? QString::fromUtf8(r.value) : lists::mu0Text());
        lstThird.push_back(QString::fromUtf8(r.third));
    }
    // No row starts current or selected, so Select and To Memory stay disabled until list_Click
    // enables them. Focus starts on Cancel.
    list->setCurrentRow(-1);
    list->clearSelection();
    cmdOK->setEnabled(false);
    if (cmdSave)
        cmdSave->setEnabled(false);
    cmdCancel->setFocus();
}

// Enables the buttons for the current row and, where a read-out exists, shows its value text;
// constants also show the unit after code page 437 translation. The bounds check skips any row
// index with no lstValue entry.
void frmListTable::list_Click()
{
    const int i = list->currentRow();
    if (i < 0 || size_t(i) >= lstValue.size())
        return;
    cmdOK->setEnabled(true);
    if (cmdSave)
        cmdSave->setEnabled(true);
    // The prefix table has no read-out, so it stops once the buttons are enabled.
    if (!txtValue)
        return;
    txtValue->setText(lstValue[size_t(i)]);
    txtValue->show();
    Label2->show();
    if (txtUnits) {
        txtUnits->setText(cp437ToUnicode(lstThird[size_t(i)]));
        txtUnits->show();
        Label3->show();
    }
    // In the specific-gravity table focus moves to Select, so Enter then takes the highlighted
    // row.
    if (spec_.table == Table::SpecGrav)
        cmdOK->setFocus();
}

// Builds a TableChoice from the current row, with one fixed tape label per table, or the row's
// third column for constants and prefixes. A current row that is not also selected counts as no
// choice. It returns true only after storing choice_, and callers close the dialog only on true.
bool frmListTable::handBack(bool select)
{
    const int i = list->currentRow();
    if (i < 0 || size_t(i) >= lstValue.size() || list->selectedItems().isEmpty())
        return false;
    TableChoice c{Value(lstValue[size_t(i)]), {}};
    switch (spec_.table) {
    case Table::SpecGrav: c.label = QStringLiteral("SG"); break;
    case Table::Constants:
        c.label = lstThird[size_t(i)];
        // Only the Select button passes true. Double-click and To Memory leave ConvertTips[16] as
        // it was.
        if (select)
            v_.convert.ConvertTips[16] = list->item(i)->data(Qt::UserRole).toString();
        break;
    case Table::Prefixes:
        // The tape shows labels in code page 437, where the micro sign is "æ".
        c.label = lstThird[size_t(i)];
        c.label.replace(QChar(0xB5), QChar(0xE6));
        break;
    case Table::Rho: c.label = QStringLiteral("æê cm"); break;
    case Table::Alpha: c.label = QStringLiteral("à"); break;
    }
    // Resistivity and alpha values reach their caller only through choice_, returned by
    // frmRhoValues. The other three tables also overwrite the X register and its label.
    if (spec_.table != Table::Rho && spec_.table != Table::Alpha) {
        v_.XReg = c.value;
        v_.XLabel = c.label;
    }
    choice_ = std::move(c);
    return true;
}

// Runs list_Click first so the buttons and read-outs match the double-clicked row, then accepts if
// a row is chosen.
void frmListTable::list_DblClick()
{
    list_Click();
    if (handBack(false))
        done(QDialog::Accepted);
}

void frmListTable::cmdOK_Click()
{
    if (handBack(true))
        done(QDialog::Accepted);
}

// Only the constants table has this button. handBack has just put the chosen value in XReg, and
// that value goes into register 2. With no row chosen nothing is stored and the dialog stays open.
void frmListTable::cmdSave_Click()
{
    if (!handBack(false))
        return;
    h_.StoreInRegister(2, v_.XReg);
    done(QDialog::Accepted);
}

// Clears choice_, so the caller gets nullopt. Constants and prefixes also reset XReg to
// Value::noResult, and together with specific gravity they clear XLabel. Resistivity and alpha
// leave both untouched.
void frmListTable::cmdCancel_Click()
{
    choice_.reset();
    if (spec_.table == Table::Constants || spec_.table == Table::Prefixes)
        v_.XReg = Value::noResult();
    if (spec_.table != Table::Rho && spec_.table != Table::Alpha)
        v_.XLabel.clear();
    // Calls the base reject directly; calling this class's reject would loop back into
    // cmdCancel_Click.
    QDialog::reject();
}

void frmListTable::reject()
{
    // Every way of dismissing the dialog runs the same clearing steps.
    cmdCancel_Click();
}

void frmListTable::cmdHelp_Click()
{
    h_.platform().help().showContext(1294, "values");
}

namespace show {

namespace {
// The window lives on the stack for the modal run. Form_Load must come before showModal, and the
// choice is copied out before the window is destroyed.
std::optional<TableChoice> listTable(DialogHost &h, Table t)
{
    frmListTable window(h, t, h.dialogParent());
    window.Form_Load();
    h.platform().ui().showModal(&window);
    return window.choice();
}
} // namespace

// These three discard the returned choice; the caller reads the result from XReg and XLabel.
void frmSpecGrav(DialogHost &h) { listTable(h, Table::SpecGrav); }
void frmConstants(DialogHost &h) { listTable(h, Table::Constants); }
void frmPrefixes(DialogHost &h) { listTable(h, Table::Prefixes); }
std::optional<TableChoice> frmRhoValues(DialogHost &h, int16_t rhoTableMode)
{
    // Mode -1 opens the resistivity table and 0 the alpha table. Any other mode returns nullopt
    // without opening a window.
    if (rhoTableMode != -1 && rhoTableMode != 0)
        return std::nullopt;
    return listTable(h, rhoTableMode ? Table::Rho : Table::Alpha);
}

} // namespace show

} // namespace vel
