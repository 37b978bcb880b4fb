// The workshop charts: rows of each chart against the published standards,
// tap drills sized by the drill tables, the chart file reader, and the
// windows' Exit.
#include "converters/charts.h"
#include "converters/converters.h"
#include "support/fake_host.h"
#include "tables/drillsizes.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <tuple>
#include <gtest/gtest.h>

namespace vel::test {
namespace {

// The row whose first cell is `key`.
QStringList rowOf(const ChartData &c, const char *key)
{
    // A linear scan on the first cell. When the key is missing, a non-fatal failure is recorded
    // and an empty list is returned, so the caller's size assertion ends that case.
    for (const QStringList &r : c.rows)
        if (r.value(0) == QLatin1String(key))
            return r;
    ADD_FAILURE() << "no row " << key;
    return {};
}

struct Expected {
    const char *chart;
    int rows;
    const char *key;
    std::vector<const char *> cells; // the row's cells after the key
};

// What a screen reader finds in a chart window: one table with its column
// headers, `rows` rows, and the given cells (row, column, text).
void expectAccessibleTable(QWidget *window, int rows, int columns,
                           std::vector<std::tuple<int, int, const char *>> cells, const char *firstHeader)
{
    // The last child whose accessible interface offers a table is used. With none, table stays
    // null and the assertion below stops the check.
    QAccessibleTableInterface *table = nullptr;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w); a && a->tableInterface())
            table = a->tableInterface();
    ASSERT_NE(table, nullptr) << window->objectName().toStdString();
    EXPECT_EQ(table->rowCount(), rows);
    EXPECT_EQ(table->columnCount(), columns);
    for (const auto &[row, column, text] : cells) {
        QAccessibleInterface *cell = table->cellAt(row, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromUtf8(text)) << row << "," << column;
        // The cell must also report its own row, so each cell's index agrees with where the table
        // places it.
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
    }
    // Headers are checked through the first cell. There must be exactly one column header, and its
    // name must equal the table's description of column 0.
    QAccessibleInterface *first = table->cellAt(0, 0);
    ASSERT_NE(first, nullptr);
    const QList<QAccessibleInterface *> heads = first->tableCellInterface()->columnHeaderCells();
    ASSERT_EQ(heads.size(), 1);
    EXPECT_EQ(heads[0]->text(QAccessible::Name), QString::fromUtf8(firstHeader));
    EXPECT_EQ(table->columnDescription(0), QString::fromUtf8(firstHeader));
    // The cell one past the last row must be absent, so the table reports exactly `rows` rows.
    EXPECT_EQ(table->cellAt(rows, 0), nullptr);
}

TEST(Charts, RowsFollowTheStandards)
{
    const Expected cases[] = {
        // Unified inch screw threads: size, threads per inch, major diameter, tap drill.
        {"unc", 19, "1/4", {"20", ".2500", "#7"}},
        {"unc", 19, "#10", {"24", ".1900", "#25"}},
        {"unc", 19, "1/2", {"13", ".5000", "27/64"}},
        {"unf", 20, "#10", {"32", ".1900", "#21"}},
        {"unf", 20, "3/8", {"24", ".3750", "Q"}},
        {"unf", 20, "1", {"12", "1.0000", "59/64"}},
        // Taper pipe threads: threads per inch, pipe outside diameter, tap drill.
        {"asp", 14, "1/8", {"27", "0.405", "11/32"}},
        {"asp", 14, "1/2", {"14", "0.840", "23/32"}},
        {"asp", 14, "2", {"11-1/2", "2.375", "2-7/32"}},
        // Steel wire gauge.
        {"steelwire", 37, "7/0", {".4900", "12.45"}},
        {"steelwire", 37, "10", {".1350", "3.43"}},
        {"steelwire", 37, "30", {".0140", "0.36"}},
        // Common nails: length, gauge, diameter, count per pound.
        {"nails", 16, "8d", {"2-1/2", "10-1/4", ".131", "101"}},
        {"nails", 16, "16d", {"3-1/2", "8", ".162", "47"}},
        // Wood screws: body diameter, shank clearance and pilot drills.
        {"woodscrews", 18, "8", {".164", "#18", "#40", "#48"}},
        {"woodscrews", 18, "10", {".190", "#10", "#33", "#43"}},
    };
    for (const Expected &e : cases) {
        SCOPED_TRACE(std::string(e.chart) + " " + e.key);
        // A chart that cannot be loaded gives an empty optional, and the ASSERT stops the case
        // before it is dereferenced.
        const std::optional<ChartData> c = loadChart(QLatin1String(e.chart));
        ASSERT_TRUE(c);
        EXPECT_EQ(int(c->rows.size()), e.rows);
        const QStringList row = rowOf(*c, e.key);
        // The row holds the key plus exactly the listed cells. For example, unc 1/4 has five
        // cells: the key and four values.
        ASSERT_EQ(size_t(row.size()), e.cells.size() + 1);
        for (size_t i = 0; i < e.cells.size(); ++i)
            EXPECT_EQ(row[int(i + 1)], QLatin1String(e.cells[i]));
    }
}

// Screw body diameters are 0.060" + 0.013" per number; inch threads have
// their nominal size as major diameter; the steel gauge falls steadily.
TEST(Charts, SizesAgreeWithTheirRules)
{
    // In each wood screw row, cell 0 is the number and cell 1 the body diameter. For example,
    // number 8 gives 0.060 + 0.013·8 = 0.164, which matches the ".164" above.
    const ChartData ws = *loadChart(QStringLiteral("woodscrews"));
    for (const QStringList &r : ws.rows)
        EXPECT_NEAR(r[1].toDouble(), 0.060 + 0.013 * r[0].toDouble(), 1e-9) << r[0].toStdString();
    for (const char *name : {"unc", "unf"}) {
        const ChartData c = *loadChart(QLatin1String(name));
        for (const QStringList &r : c.rows) {
            // The major diameter is worked out from the form of the size. #10 gives 0.060 + 0.130
            // = 0.190. A fraction such as 3/8 goes through drillSize, which reads plain fractions
            // too. A whole size such as 1 is read directly as 1.0.
            const double major = r[0].startsWith('#')  ? 0.060 + 0.013 * r[0].mid(1).toDouble()
                                 : r[0].contains('/') ? drillSize(r[0]) // the nominal fraction
                                                      : r[0].toDouble();
            EXPECT_NEAR(r[2].toDouble(), major, 1e-9) << name << " " << r[0].toStdString();
            // A tap drill is smaller than the screw.
            EXPECT_GT(drillSize(r[3]), 0) << r[3].toStdString();
            EXPECT_LT(drillSize(r[3]), major);
        }
    }
    const ChartData wire = *loadChart(QStringLiteral("steelwire"));
    // Starting at the second row, each diameter must be strictly below the one before it.
    for (size_t i = 1; i < wire.rows.size(); ++i)
        EXPECT_LT(wire.rows[i][1].toDouble(), wire.rows[i - 1][1].toDouble());
}

TEST(Charts, DrillsAreSizedAsTheDrillTables)
{
    struct Case {
        const char *name;
        double inches;
    } cases[] = {{"#7", 0.201}, {"#29", 0.136}, {"#53", 0.0595}, {"F", 0.257}, {"Q", 0.332}, {"U", 0.368},
                 {"27/64", 27.0 / 64}, {"1-5/32", 1 + 5.0 / 32}, {"#79", 0}, {"AA", 0}, {"3/0", 0}};
    for (const Case &c : cases)
        EXPECT_NEAR(drillSize(QLatin1String(c.name)), c.inches, 1e-7) << c.name;

    const ChartData unc = *loadChart(QStringLiteral("unc"));
    // The printed form adds a Decimal column after the tap drill, which printedCells fills with
    // the drill's size to four places: #7 gives .2010 and 7/8 gives .8750.
    EXPECT_EQ(printedHeaders(unc), (QStringList{"Size", "Threads|per inch", "Major dia.|(in)", "Tap|drill", "Decimal|(in)"}));
    EXPECT_EQ(printedCells(unc, rowOf(unc, "1/4")), (QStringList{"1/4", "20", ".2500", "#7", ".2010"}));
    EXPECT_EQ(printedCells(unc, rowOf(unc, "1")), (QStringList{"1", "8", "1.0000", "7/8", ".8750"}));
}

TEST(Charts, ReaderRefusesADamagedFile)
{
    // An empty text is refused, and so is a row with fewer cells than there are columns.
    EXPECT_FALSE(parseChart(QString()));
    EXPECT_FALSE(parseChart(QStringLiteral("columns\tA\tB\nrow\t1\n")));
    // The "# c" line is skipped, `split` sets the split value to 2, and the trailing * on heading
    // B* marks it as a drill column, giving drill flags {false, true} for A and B*.
    const std::optional<ChartData> c = parseChart(QStringLiteral("# c\ncolumns\tA\tB*\nsplit\t2\nrow\t1\t#7\n"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->split, 2);
    EXPECT_EQ(c->drill, (std::vector<bool>{false, true}));
}

TEST(Charts, EachWindowShowsItsChartAndExitCloses)
{
    struct Case {
        void (*show)(DialogHost &);
        const char *form;
        const char *caption;
        const char *chart;
    } cases[] = {
        {show::frmNails, "frmNails", "Common Smooth Shank Nails", "nails"},
        {show::frmWS, "frmWS", "Wood Screw Dimensions and Pilot Drills", "woodscrews"},
        {show::frmASP, "frmASP", "American Standard Pipe Threads", "asp"},
        {show::frmWireNails, "frmWireNails", "Steel Wire Gauges' Diameters", "steelwire"},
        {show::frmUNF, "frmUNF", "UNF Threads and Tap Drills", "unf"},
        {show::frmUNC, "frmUNC", "UNC Threads and Tap Drills", "unc"},
    };
    for (const Case &c : cases) {
        FakeHost h;
        h.load(4, 3);
        int shown = 0;
        h.testPlatform().ui_.onModal = [&](QDialog *d) {
            ++shown;
            EXPECT_EQ(d->objectName(), QLatin1String(c.form));
            EXPECT_EQ(d->windowTitle(), QLatin1String(c.caption));
            auto *exit = d->findChild<QPushButton *>(QStringLiteral("cmdCancel"));
            EXPECT_EQ(exit->text(), QStringLiteral("&Exit"));
            auto *card = d->findChild<ChartCard *>();
            // The chart card must ask for more than 250 pixels of height.
            EXPECT_GT(card->sizeHint().height(), 250);
            std::optional<ChartData> data = loadChart(QLatin1String(c.chart));
            const QStringList first = printedCells(*data, data->rows.front());
            expectAccessibleTable(d, int(data->rows.size()), int(first.size()),
                                  {{0, 0, qPrintable(first[0])}, {0, int(first.size()) - 1, qPrintable(first.back())}},
                                  qPrintable(data->headers[0].replace(QLatin1Char('|'), QLatin1Char(' '))));
            exit->click();
            // Returning the dialog's result after Exit makes it the result of the modal run.
            return d->result();
        };
        c.show(h);
        EXPECT_EQ(shown, 1);
        // x still holds the 4 loaded above, and nothing was entered: showing a chart leaves the
        // calculator as it was.
        EXPECT_EQ(h.state.XReg.toDouble(), 4);
        EXPECT_TRUE(h.entered.empty());
    }
}

TEST(Charts, ColourCodeListsEachBandOnce)
{
    // Two openings, each on a fresh host, must build the same lists, and each must record exactly
    // one help call.
    for (int opening = 0; opening < 2; ++opening) {
        FakeHost h;
        h.testPlatform().ui_.onModal = [](QDialog *d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Resistor and Inductor Color Codes"));
            const QStringList colours = d->findChild<QLabel *>(QStringLiteral("lblColors"))->text().split('\n');
            const QStringList numbers = d->findChild<QLabel *>(QStringLiteral("lblNumbers"))->text().split('\n');
            const QStringList remind = d->findChild<QLabel *>(QStringLiteral("lblRemind"))->text().split('\n');
            // There are 12 label lines: a heading line and 11 bands. Band lines therefore start at
            // index 1, while the accessible table below has 11 rows starting at row 0.
            EXPECT_EQ(colours.size(), 12);
            EXPECT_EQ(colours.value(1), QStringLiteral("Black"));
            EXPECT_EQ(colours.value(11), QStringLiteral("Gold"));
            EXPECT_EQ(numbers.value(0), QStringLiteral("Number"));
            EXPECT_EQ(numbers.value(10), QStringLiteral("9"));
            EXPECT_EQ(numbers.value(11), QStringLiteral("0.1"));
            EXPECT_EQ(remind.value(11), QStringLiteral("- Gosh!"));
            expectAccessibleTable(d, 11, 3, {{0, 0, "Black"}, {10, 1, "0.1"}, {10, 2, "- Gosh!"}}, "Color");
            d->findChild<QPushButton *>(QStringLiteral("cmdHelp"))->click();
            d->findChild<QPushButton *>(QStringLiteral("cmdCancel"))->click();
            return d->result();
        };
        show::frmColors(h);
        // The Help click inside the window records exactly one help id, 2010, for each opening.
        EXPECT_EQ(h.testPlatform().help_.shown, std::vector<int>{2010});
    }
}

} // namespace
} // namespace vel::test
