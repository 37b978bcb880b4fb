// The reference list tables through their one window: what each hands back
// on Select, double-click, To Memory and Cancel, the frame's look on opening,
// and the faults mended (close box, no row chosen, locale, the micro sign).
#include "converters/converters.h"
#include "converters/listtables.h"
#include "platform/numtext.h"
#include "support/fake_host.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <cmath>
#include <functional>
#include <iterator>
#include <gtest/gtest.h>

namespace vel::test {
namespace {

using lists::Table;

// EnterOnSelect: the Enter key with the focus on Select; EnterOnList: with
// the focus on the list, where it is Cancel's, the default button.
enum class Act { Select, DoubleClick, ToMemory, Cancel, CloseBox, EnterOnSelect, EnterOnList };

// Opens a table as its caller does, runs `inside` on the open window, and
// answers what the window handed back.
struct Opened {
    // What X holds once the window closes; for the Rho and Alpha tables it is then replaced by the
    // value in the choice that the window returned.
    Value x;
    QString label;
    bool stillOpen = false; // the window was not closed by the action
};

// The typical-values tables answer the row chosen and leave x and its label
// alone; the others hand the row over in them.
void showTable(FakeHost &h, Table t, Opened &out)
{
    // Only the Rho and Alpha tables fill c: both call the same frmRhoValues, with -1 and with 0.
    std::optional<TableChoice> c;
    // X and its label are kept from before the window opens, so the Rho and Alpha branch can check
    // that those tables left them untouched.
    const Value x = h.state.XReg;
    const QString label = h.state.XLabel;
    switch (t) {
    case Table::SpecGrav: show::frmSpecGrav(h); break;
    case Table::Constants: show::frmConstants(h); break;
    case Table::Prefixes: show::frmPrefixes(h); break;
    case Table::Rho: c = show::frmRhoValues(h, -1); break;
    case Table::Alpha: c = show::frmRhoValues(h, 0); break;
    }
    // This is read back from the host for every table; for Rho and Alpha it is overwritten just
    // below.
    out.x = h.state.XReg;
    out.label = h.state.XLabel;
    if (t == Table::Rho || t == Table::Alpha) {
        EXPECT_EQ(out.x, x);
        EXPECT_EQ(out.label, label);
        // Cleared so that a Rho or Alpha table closed without a choice reports an empty label,
        // even when the host's label was set. CancelAndCloseBoxHandBackNothing expects this.
        out.label.clear();
        if (c) {
            out.x = c->value;
            out.label = c->label;
        }
    }
}

// Matches the name stored under Qt::UserRole rather than the shown text, which for prefixes is
// padded into columns. An unknown name records a failure and answers -1, meaning no row.
int rowOf(frmListTable *w, const QString &name)
{
    for (int i = 0; i < w->list->count(); ++i)
        if (w->list->item(i)->data(Qt::UserRole).toString() == name)
            return i;
    ADD_FAILURE() << "no row " << name.toStdString();
    return -1;
}

// The onModal hook stands in for the table's modal loop. It chooses the row, runs check, performs
// act, then returns the dialog's result as exec would. The hook captures row, act, check and out
// by reference, so it must fire within showTable while run is still on the stack.
Opened run(FakeHost &h, Table t, const QString &row, Act act, std::function<void(frmListTable *)> check = {})
{
    Opened out;
    h.testPlatform().ui_.onModal = [&](QDialog *d) {
        auto *w = static_cast<frmListTable *>(d);
        // An empty row name leaves nothing chosen, the state that the caption, cancel and no-row
        // tests rely on.
        if (!row.isEmpty())
            w->list->setCurrentRow(rowOf(w, row));
        // check runs after the row is chosen and before the act, so it sees the value box and
        // focus that choosing the row brings.
        if (check)
            check(w);
        switch (act) {
        case Act::Select: w->cmdOK->click(); break;
        case Act::DoubleClick:
            // The signal is emitted directly with the current item, so no real mouse clicks or
            // shown window are needed.
            emit w->list->itemDoubleClicked(w->list->currentItem());
            break;
        case Act::ToMemory: w->cmdSave->click(); break;
        case Act::Cancel: w->cmdCancel->click(); break;
        // reject() stands for the title bar's close box: the window closes without any button
        // being pressed.
        case Act::CloseBox: w->reject(); break;
        case Act::EnterOnSelect:
        case Act::EnterOnList: {
            // Key presses need a shown, active window with real focus, so only the Enter acts show
            // the dialog. The wait fails the test if the window never becomes active.
            w->show();
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            // Return goes to the focused widget. On Select it presses Select; on the list it falls
            // to the default button, Cancel.
            QWidget *target = act == Act::EnterOnSelect ? static_cast<QWidget *>(w->cmdOK) : w->list;
            target->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            break;
        }
        }
        // result() stays 0 while the dialog is open, but a rejected close also gives 0. So Cancel,
        // the close box and Enter on the list are counted as closed whatever the result. For
        // example, Select with no row chosen leaves 0, which gives stillOpen true.
        out.stillOpen = d->result() == 0 && act != Act::Cancel && act != Act::CloseBox && act != Act::EnterOnList;
        return d->result();
    };
    showTable(h, t, out);
    return out;
}

// Each case starts with a fresh host whose X holds 5 and whose label is "Drop". Any value or label
// seen afterwards therefore came from the table.
TEST(ListTables, ChosenRowComesBackAsWritten)
{
    struct Case {
        Table table;
        const char *row;
        Act act;
        const char *value;
        const char *label;
    } cases[] = {
        {Table::SpecGrav, "Potassium (K)", Act::Select, "0.870", "SG"},
        {Table::SpecGrav, "Nickel (Ni)", Act::DoubleClick, "8.80", "SG"},
        {Table::SpecGrav, "Tungsten (W)", Act::Select, "19.3", "SG"},
        {Table::SpecGrav, "Tungsten (W)", Act::EnterOnSelect, "19.3", "SG"},
        {Table::Constants, "Boltzmann constant, k", Act::EnterOnSelect, "1.380649e-23", "J/øK"},
        {Table::Rho, "Copper (Cu)", Act::EnterOnSelect, "1.724", "æê cm"},
        {Table::Alpha, "Copper (Cu)", Act::EnterOnSelect, "0.00393", "à"},
        {Table::Prefixes, "kilo", Act::EnterOnSelect, "1e3", "k"},
        {Table::Constants, "Boltzmann constant, k", Act::Select, "1.380649e-23", "J/øK"},
        {Table::Constants, "Permeability of free space, æo", Act::DoubleClick, "1.25663706e-06", "H/m"},
        {Table::Constants, "Fine structure constant, à", Act::Select, "7.297353e-3", ""},
        {Table::Rho, "Copper (Cu)", Act::Select, "1.724", "æê cm"},
        {Table::Rho, "Magnesium (Mg)", Act::DoubleClick, "4.60", "æê cm"},
        // Zirconium at 20 °C: 42.1 µΩ·cm (0.421 µΩ·m), not 4.10.
        {Table::Rho, "Zirconium (Zr)", Act::Select, "42.1", "æê cm"},
        {Table::Alpha, "Copper (Cu)", Act::Select, "0.00393", "à"},
        {Table::Alpha, "Cadmium (Cd)", Act::Select, ".0038", "à"},
        {Table::Alpha, "Manganin", Act::DoubleClick, "0", "à"},
        {Table::Prefixes, "kilo", Act::Select, "1e3", "k"},
        {Table::Prefixes, "deka", Act::DoubleClick, "1e1", "da"},
        {Table::Prefixes, "yocyo", Act::Select, "1e-24", "y"},
        // The tape writes labels in code page 437, whose micro sign is "æ".
        {Table::Prefixes, "micro", Act::Select, "1e-6", "æ"},
    };
    for (const Case &c : cases) {
        FakeHost h;
        h.state.XReg = Value(5.0);
        h.state.XLabel = QStringLiteral("Drop");
        const Opened o = run(h, c.table, QString::fromUtf8(c.row), c.act);
        SCOPED_TRACE(c.row);
        // The value comes back as text exactly as the table writes it, which is why "0.870", "1e3"
        // and ".0038" keep their form.
        ASSERT_TRUE(o.x.isText());
        EXPECT_EQ(o.x.text(), QString::fromUtf8(c.value));
        EXPECT_EQ(o.label, QString::fromUtf8(c.label));
        EXPECT_FALSE(o.stillOpen);
    }
}

// The significant digits a value text shows ("1.2756274e7" shows 8,
// "149597870700" 12).
int digitsShown(const QString &text)
{
    // Takes the mantissa before 'e', drops the point and the sign, then strips leading zeros. So
    // "0.00393" counts 3 and "1.380649e-23" counts 7, while trailing zeros, being shown, still
    // count.
    QString m = text.section(QLatin1Char('e'), 0, 0);
    m.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    while (m.startsWith(QLatin1Char('0')))
        m.remove(0, 1);
    return int(m.size());
}

// Every constant as the window shows it, against CODATA 2018 written in full
// (the SI fixes h, e, k, N_A and c, so those are shown exactly). Molar values
// are per kilomole. The earth: twice the WGS 84 radii (a = 6378137 m,
// b = 6356752.314245 m), mass and mean density from NASA's Earth fact sheet.
TEST(ListTables, ConstantsAreCodata2018RoundedToTheDigitsShown)
{
    // value is the full reference figure; exact marks a constant that must be shown to the last
    // digit.
    struct Ref {
        const char *row;
        double value;
        bool exact = false; // shown in full
    };
    static const Ref refs[] = {
        {"Avogadro constant, N_A", 6.02214076e26, true},
        {"Bohr magneton, æ_B", 9.2740100783e-24},
        {"Bohr radius, ao", 5.29177210903e-11},
        {"Boltzmann constant, k", 1.380649e-23, true},
        {"classical electron radius, r_e", 2.8179403262e-15},
        {"Compton wavelength of electron, l_c", 2.42631023867e-12},
        {"Compton wavelength of proton, l_c,p", 1.32140985539e-15},
        {"Compton wavelength of neutron, l_c,n", 1.31959090581e-15},
        {"Distance earth to sun (mean), AU", 149597870700, true}, // IAU 2012
        {"Earth density (mean)", 5.513},
        {"Earth diameter (equatorial)", 2 * 6378137.0, true},
        {"Earth diameter (polar)", 2 * 6356752.314245},
        {"Earth mass", 5.9722e24},
        {"Electron charge, e", 1.602176634e-19, true},
        {"Electron charge to mass ratio, e/me", 1.75882001076e11},
        {"Electron magnetic moment, æ_e", 9.2847647043e-24}, // its magnitude
        {"Electron rest mass, m_e", 9.1093837015e-31},
        {"Faraday constant, F", 96485.33212e3},
        {"Fine structure constant, à", 7.2973525693e-3},
        {"First radiation constant, 2ãhcý", 3.741771852e-16},
        {"Free fall acceleration (std), ff(g)", 9.80665, true},
        {"Gas constant, R", 8.314462618e3},
        {"Gauss, g", 1e-4, true},
        {"Gyromagnetic ratio of protons, ç'_p", 2.675153151e8}, // shielded, in water
        {"Magnetic flux quantum, è_o", 2.067833848e-15},
        {"Maxwell, M", 1e-8, true},
        {"Neutron rest mass, m_n", 1.67492749804e-27},
        {"Nuclear magneton, æ_n", 5.0507837461e-27},
        {"Permeability of free space, æo", 1.25663706212e-6},
        {"Permittivity of free space, îo", 8.8541878128e-12},
        {"Planck constant, h", 6.62607015e-34, true},
        {"Proton magnetic moment, æ_p", 1.41060679736e-26},
        {"Proton rest mass, m_p", 1.67262192369e-27},
        {"Quantum of circulation, h/m_e", 2 * 3.6369475516e-4},
        {"Rydberg constant, R_ì", 10973731.568160},
        {"Second radiation constant, hc/k", 1.438776877e-2},
        {"Speed of light in vacuum, c", 299792458, true},
        {"Stefan-Boltzmann constant, å", 5.670374419e-8},
        {"tesla, T", 1, true},
        {"Unufied atomic mass unit, u", 1.66053906660e-27},
        {"Volume of ideal gas, std.cond., V_o", 22.41396954}, // 273.15 K, 101.325 kPa
    };
    // No reference fixes the mean distance to the moon to the metre; the
    // table's figure stays as it always was.
    const QString kept = QStringLiteral("Distance earth to moon (mean)");

    FakeHost h;
    run(h, Table::Constants, QString(), Act::Cancel, [&](frmListTable *w) {
        // The list has one row more than refs: the moon distance, which is skipped below by name.
        ASSERT_EQ(w->list->count(), int(std::size(refs)) + 1);
        for (int i = 0; i < w->list->count(); ++i) {
            const QString name = w->list->item(i)->data(Qt::UserRole).toString();
            if (name == kept)
                continue;
            // This is a linear search by name. A row with no reference fails the test, so renaming
            // a row in the table means renaming it here too.
            const Ref *ref = nullptr;
            for (const Ref &r : refs)
                if (name == QString::fromUtf8(r.row))
                    ref = &r;
            ASSERT_NE(ref, nullptr) << name.toStdString();
            // Choosing the row fills txtValue, and its text is what is parsed and compared.
            w->list->setCurrentRow(i);
            const QString text = w->txtValue->text();
            SCOPED_TRACE(name.toStdString() + " shows " + text.toStdString());
            bool ok = false;
            const double shown = text.toDouble(&ok);
            ASSERT_TRUE(ok);
            if (ref->exact) {
                EXPECT_EQ(shown, ref->value);
                continue;
            }
            // Within half a unit of the last digit shown.
            const double half =
                0.5 * std::pow(10.0, std::floor(std::log10(ref->value)) - digitsShown(text) + 1);
            // The 1e-9 slack absorbs rounding in pow and in parsing, so a figure rounded at
            // exactly half a unit still passes.
            EXPECT_LE(std::fabs(shown - ref->value), half * (1 + 1e-9));
        }
    });
}

// Each table's row count and caption, and the state every table opens in.
TEST(ListTables, TableSizesAndCaptions)
{
    struct Case {
        Table table;
        int rows;
        const char *caption;
    } cases[] = {{Table::SpecGrav, 43, "Specific Gravity (s)"},
                 {Table::Constants, 42, "Physical Constants and Definitions"},
                 {Table::Rho, 29, "Rho Values"},
                 {Table::Alpha, 24, "Alpha Values"},
                 {Table::Prefixes, 20, "SI Prefixes"}};
    for (const Case &c : cases) {
        FakeHost h;
        run(h, c.table, QString(), Act::Cancel, [&](frmListTable *w) {
            EXPECT_EQ(w->list->count(), c.rows);
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
            // Nothing chosen, the value hidden, Cancel the default with the focus.
            EXPECT_EQ(w->list->currentRow(), -1);
            // txtValue is checked before use, so a table without a value box skips the hidden
            // checks.
            if (w->txtValue) {
                EXPECT_TRUE(w->txtValue->isHidden());
                EXPECT_TRUE(w->Label2->isHidden());
            }
            EXPECT_TRUE(w->cmdCancel->isDefault());
            EXPECT_EQ(w->focusWidget(), w->cmdCancel);
            // Tab from Cancel moves to Select.
            EXPECT_EQ(w->cmdCancel->nextInFocusChain(), w->cmdOK);
        });
    }
}

TEST(ListTables, CancelAndCloseBoxHandBackNothing)
{
    // These are three ways of closing without a choice. X starts as empty text, so a table that
    // writes "ZZZ" is told apart from one that leaves X alone.
    for (Act act : {Act::Cancel, Act::CloseBox, Act::EnterOnList}) {
        struct Case {
            Table table;
            bool zzz; // XReg becomes "ZZZ"; otherwise it is left as it was
        } cases[] = {{Table::SpecGrav, false}, {Table::Constants, true}, {Table::Rho, false},
                     {Table::Alpha, false}, {Table::Prefixes, true}};
        for (const Case &c : cases) {
            FakeHost h;
            h.state.XReg = Value(QString());
            const Opened o = run(h, c.table, QStringLiteral(""), act);
            EXPECT_TRUE(o.label.isEmpty());
            EXPECT_EQ(o.x.is("ZZZ"), c.zzz);
            if (!c.zzz) {
                EXPECT_TRUE(o.x.isEmptyText());
            }
        }
    }
}

TEST(ListTables, NothingIsHandedBackWithoutAChosenRow)
{
    // With no row chosen, both buttons are disabled and their clicks do nothing. The window stays
    // open, and X (7) and memory register 2 (9) keep their values.
    for (Act act : {Act::Select, Act::ToMemory}) {
        FakeHost h;
        h.state.XReg = Value(7.0);
        h.state.MemReg[2] = Value(9.0);
        const Opened o = run(h, Table::Constants, QString(), act, [](frmListTable *w) {
            EXPECT_FALSE(w->cmdOK->isEnabled());
            EXPECT_FALSE(w->cmdSave->isEnabled());
        });
        EXPECT_TRUE(o.stillOpen);
        EXPECT_EQ(o.x.toDouble(), 7);
        EXPECT_EQ(h.state.MemReg[2].toDouble(), 9);
    }
}

// Choosing a specific gravity row shows the value and moves focus to Select, while a constants row
// leaves the focus on Cancel.
TEST(ListTables, ClickShowsTheValueAndSpecificGravityMovesToSelect)
{
    FakeHost h;
    run(h, Table::SpecGrav, QStringLiteral("Potassium (K)"), Act::Cancel, [](frmListTable *w) {
        EXPECT_FALSE(w->txtValue->isHidden());
        EXPECT_FALSE(w->Label2->isHidden());
        EXPECT_EQ(w->txtValue->text(), QStringLiteral("0.870"));
        EXPECT_EQ(w->focusWidget(), w->cmdOK);
    });
    run(h, Table::Constants, QStringLiteral("Boltzmann constant, k"), Act::Cancel, [](frmListTable *w) {
        EXPECT_EQ(w->txtValue->text(), QStringLiteral("1.380649e-23"));
        EXPECT_EQ(w->txtUnits->text(), QString::fromUtf8("J/°K")); // drawn from code page 437
        EXPECT_FALSE(w->Label3->isHidden());
        EXPECT_EQ(w->focusWidget(), w->cmdCancel);
    });
}

TEST(ListTables, ConstantsSelectNamesTheKeyButDoubleClickDoesNot)
{
    FakeHost h;
    // A sentinel in ConvertTips[16]: only Select writes the row's name there, so the double-click
    // must leave "before".
    h.state.convert.ConvertTips[16] = QStringLiteral("before");
    run(h, Table::Constants, QStringLiteral("Gauss, g"), Act::DoubleClick);
    EXPECT_EQ(h.state.convert.ConvertTips[16], QStringLiteral("before"));
    run(h, Table::Constants, QStringLiteral("Boltzmann constant, k"), Act::Select);
    EXPECT_EQ(h.state.convert.ConvertTips[16], QStringLiteral("Boltzmann constant, k"));
}

TEST(ListTables, ToMemoryStoresTheValueInRegisterTwo)
{
    FakeHost h;
    const Opened o = run(h, Table::Constants, QStringLiteral("Avogadro constant, N_A"), Act::ToMemory);
    EXPECT_EQ(o.x.text(), QStringLiteral("6.02214076e26"));
    EXPECT_EQ(o.label, QStringLiteral("1/kmol"));
    // The register holds the value as a number, while X gets it as text.
    EXPECT_EQ(h.state.MemReg[2].toDouble(), 6.02214076e26);
}

TEST(ListTables, PermeabilityIsWrittenInItsOwnFormat)
{
    FakeHost h;
    // A display mode of 0 with 3 digits must not shape the X text, and both settings must come
    // back as they were.
    h.state.DisplayMode = 0;
    h.state.DisplayDigits = 3;
    run(h, Table::Constants, QStringLiteral("Permeability of free space, æo"), Act::Select);
    EXPECT_EQ(h.state.XReg.text(), QStringLiteral("1.25663706e-06"));
    EXPECT_EQ(h.state.DisplayMode, 0);
    EXPECT_EQ(h.state.DisplayDigits, 3);
}

TEST(ListTables, PrefixLinesArePaddedToColumns)
{
    FakeHost h;
    run(h, Table::Prefixes, QString(), Act::Cancel, [](frmListTable *w) {
        // Row 13 is micro and row 15 is pico. Names are padded to width 15 ("micro" plus 10
        // spaces, "pico" plus 11) and values to width 14 ("1e-6" plus 10, "1e-12" plus 9). The
        // list shows U+00B5, whereas the label handed back is the tape's sign.
        EXPECT_EQ(w->list->item(13)->text(), QStringLiteral("micro") + QString(10, ' ') + "1e-6" + QString(10, ' ') +
                                                 QChar(0xB5));
        EXPECT_EQ(w->list->item(15)->text(), QStringLiteral("pico") + QString(11, ' ') + "1e-12" + QString(9, ' ') + "p");
    });
}

TEST(ListTables, ValuesStayAsWrittenInAnyLocale)
{
    // A comma decimal separator is in force while both tables open. It is restored right after the
    // two runs, before any check.
    setNumLocale({QLatin1Char(','), QLatin1Char('.')});
    FakeHost h;
    const Opened sg = run(h, Table::SpecGrav, QStringLiteral("Aluminum (Al)"), Act::Select);
    const Opened mu = run(h, Table::Constants, QStringLiteral("Permeability of free space, æo"), Act::Select);
    setNumLocale({});
    EXPECT_EQ(sg.x.text(), QStringLiteral("2.70"));
    EXPECT_EQ(mu.x.text(), QStringLiteral("1.25663706e-06"));
}

TEST(ListTables, HelpLeavesTheTableOpen)
{
    FakeHost h;
    run(h, Table::Rho, QString(), Act::Cancel, [&](frmListTable *w) {
        // Help is clicked while the window is open. Its result stays 0, and the fake platform
        // records topic 1294 and "values".
        w->cmdHelp->click();
        EXPECT_EQ(w->result(), 0);
    });
    EXPECT_EQ(h.testPlatform().help_.shown, std::vector<int>{1294});
    EXPECT_EQ(h.testPlatform().help_.topics, std::vector<std::string>{"values"});
}

TEST(ListTables, OpensCentredWhenItWouldNotFitBesideTheMainWindow)
{
    FakeHost h;
    // On a 200 by 300 screen the window is centred from its size hint. A 180 by 250 hint, for
    // example, gives (10, 25) by integer division.
    h.testPlatform().screen_.size = QSize(200, 300);
    run(h, Table::SpecGrav, QString(), Act::Cancel, [](frmListTable *w) {
        const QSize own = w->sizeHint();
        EXPECT_EQ(w->pos(), QPoint((200 - own.width()) / 2, (300 - own.height()) / 2));
    });
}

} // namespace
} // namespace vel::test
