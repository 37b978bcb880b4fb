// Where a calculator window moves the focus into a row that holds text, the
// text is selected and a figure typed there replaces it, after every box it
// shows as much as after a click in its Calc column; a click of the mouse
// places the caret instead. Real keys and clicks on the shown window.
#include "dialogs/dialog_keys.h"

namespace vel::test {
namespace {

// The standard keypad's loan: 10 000 over 5 years, 12 a year, at 6 %.
void loanAt6(CalcDialogView &d)
{
    for (const char *text : {"10000", "5", "12", "6"}) {
        QTest::keyClicks(focused(), QString::fromLatin1(text));
        key(Qt::Key_Return);
    }
    ASSERT_EQ(d.txtVal[6]->text(), QStringLiteral("$193.33"));
}

// Types into the row with the focus as a user does, then Return.
void typeFigure(const char *figure)
{
    QTest::keyClicks(focused(), QString::fromLatin1(figure));
    key(Qt::Key_Return);
}

// The row a click of the mouse puts the caret in, at the left of its text.
void clickLeftOf(QLineEdit *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
}

TEST(RowFocus, AFigureTypedWhereTheWindowPutsTheFocusReplacesTheRow)
{
    struct Case {
        const char *how;
        int keypad, button;
        // Real events that end with the window moving the focus into a row.
        std::function<void(CalcDialogView &, DialogKeys &)> reach;
        int row;             // the row that then has the focus
        const char *held;    // its text, all selected (empty: a click left the caret, nothing selected)
        const char *figure;  // typed there, then Return; null where no figure can mend the row
        std::vector<std::pair<int, const char *>> shown; // rows and what they show afterwards
    };
    using Keys = std::function<void(CalcDialogView &)>;
    const auto clickCalc = [](int row) {
        return [row](CalcDialogView &d, DialogKeys &) {
            loanAt6(d);
            QTest::mouseClick(d.optCalc[size_t(row)], Qt::LeftButton);
        };
    };
    // Keys whose last one brings up a box, answered OK; the window then
    // hands the focus back to a row.
    const auto boxed = [](const char *title, Keys keys) {
        return [title, keys](CalcDialogView &d, DialogKeys &f) {
            f.p.ui_.answers.push_back(Mb::OK);
            keys(d);
            EXPECT_EQ(f.p.ui_.takeMessage().title, QString::fromUtf8(title));
        };
    };
    const auto then = [](Keys first, std::function<void(CalcDialogView &, DialogKeys &)> rest) {
        return [first, rest](CalcDialogView &d, DialogKeys &f) {
            first(d);
            rest(d, f);
        };
    };
    // A row refused for a figure that is no number: the box says why and the
    // focus goes back to the row.
    const auto refused = [boxed](std::vector<const char *> before, const char *bad) {
        return boxed("Invalid Entry!", [before, bad](CalcDialogView &) {
            for (const char *text : before)
                typeFigure(text);
            typeFigure(bad);
        });
    };
    const auto figures = [](std::initializer_list<const char *> list) {
        const std::vector<const char *> all(list);
        return Keys([all](CalcDialogView &) {
            for (const char *figure : all)
                typeFigure(figure);
        });
    };
    const auto returnKey = [](CalcDialogView &) { key(Qt::Key_Return); };
    // Typed into a row reached with the mouse.
    const auto intoRow = [](int row, const char *figure) {
        return Keys([row, figure](CalcDialogView &d) {
            QTest::mouseClick(d.txtVal[size_t(row)], Qt::LeftButton);
            typeFigure(figure);
        });
    };
    const auto degree = [](int k) { return Keys([k](CalcDialogView &d) { d.options[0][size_t(k)]->click(); }); };
    // $10 000 at 12 % paid monthly, the payment not yet typed.
    const Keys monthlyAt12 = figures({"10000", "", "12", "", "12"});
    const char *const askPayment = "Missing Parameter -- Solving for payments remaining";
    const Case cases[] = {
        {"loan: Calc APR, the payment typed anew", Keypad::Standard, 18, clickCalc(4), 6, "$193.33", "250",
         {{4, "%17.274"}, {6, "$250.00"}, {7, "$15,000.00"}}},
        // A key the row refuses leaves the row whole, still to be typed over.
        {"loan: Calc APR, a letter then Return", Keypad::Standard, 18, clickCalc(4), 6, "$193.33", "x",
         {{4, "%6.000"}, {6, "$193.33"}}},
        {"loan: Calc Payment, the APR typed anew", Keypad::Standard, 18, clickCalc(6), 4, "%6.000", "7.5",
         {{4, "%7.500"}, {6, "$200.38"}}},
        // A first key that the old text would refuse (a second point) goes in.
        {"loan: Calc Payment, an APR from its point", Keypad::Standard, 18, clickCalc(6), 4, "%6.000", ".5",
         {{4, "%0.500"}, {6, "$168.79"}}},
        {"loan: Calc Amount of loan, the payment typed anew", Keypad::Standard, 18, clickCalc(0), 6, "$193.33", "250",
         {{0, "$12,931.39"}, {6, "$250.00"}}},
        // The rate given up: the payment waits for the next try.
        {"loan: Calc APR, a payment of 0", Keypad::Standard, 18,
         [clickCalc, boxed, figures](CalcDialogView &d, DialogKeys &f) {
             clickCalc(4)(d, f);
             boxed("Oops!", figures({"0"}))(d, f);
         },
         6, "$.00", "250", {{4, "%17.274"}, {5, "%1.4395"}, {6, "$250.00"}, {7, "$15,000.00"}}},
        {"loan: the payment asked for", Keypad::Standard, 18, then(monthlyAt12, boxed(askPayment, returnKey)), 6, "",
         "150", {{3, "110.41"}, {6, "$150.00"}}},
        {"loan: a payment below the interest", Keypad::Standard, 18,
         [monthlyAt12, boxed, askPayment, returnKey, figures](CalcDialogView &d, DialogKeys &f) {
             monthlyAt12(d);
             boxed(askPayment, returnKey)(d, f);
             boxed("Oops!", figures({"50"}))(d, f);
         },
         6, "50", "150",
         {{3, "110.41"}, {6, "$150.00"}}},
        {"loan: 0 payments per year, typed last", Keypad::Standard, 18,
         then(figures({"10000", "5"}), then(intoRow(4, "6"), boxed("Oops!", intoRow(2, "0")))), 2, "0", "12",
         {{2, "12"}, {5, "%0.5000"}}},
        {"loan: a payment past the range", Keypad::Standard, 18,
         then(figures({"1e308", "30", "12"}), boxed("frmCmpdInt Error!", figures({"50"}))), 4, "50", "1",
         {{4, "%1.000"}}},
        {"loan: a refused APR", Keypad::Standard, 18, refused({"10000", "5", "12"}, "6e"), 4, "6e", "6",
         {{4, "%6.000"}, {6, "$193.33"}}},
        {"Ohms law: a refused P", Keypad::Engineering, 7, refused({}, "e"), 0, "1e", "10", {{0, "10"}}},
        {"Ohms law: a P of 0", Keypad::Engineering, 7, boxed("Invalid Entry!", figures({"0"})), 0, "0", "10",
         {{0, "10"}}},
        {"Ohms law: answers past the range", Keypad::Engineering, 7,
         boxed("frmOhmsLaw Error!", figures({"1e300", "1e-300"})), 1, "1e-300", "2", {{1, "2"}}},
        {"polynomial: Enter moves on to a1, typed before",
         Keypad::Engineering, 10,
         [](CalcDialogView &d, DialogKeys &) {
             d.options[0][1]->click(); // degree 2
             QTest::mouseClick(d.txtVal[1], Qt::LeftButton);
             QTest::keyClicks(focused(), QStringLiteral("7"));
             QTest::mouseClick(d.txtVal[0], Qt::LeftButton);
             typeFigure("5");
         },
         1, "7", "2", {{1, "2"}}},
        {"polynomial: a0 asked for", Keypad::Engineering, 10, then(degree(0), boxed("Missing Parameter!", returnKey)), 0,
         "", "4", {{0, "4"}}},
        {"polynomial: a leading 0", Keypad::Engineering, 10,
         then(degree(0), boxed("Invalid Entry!", figures({"4", "0"}))), 1, "0", "2", {{1, "2"}, {4, "-2.000 0"}}},
        {"polynomial: a root past the range", Keypad::Engineering, 10,
         then(degree(0), boxed("frmpoly Error!", figures({"1e300", "1e-300"}))), 1, "1e-300", "2", {{1, "2"}}},
        {"polynomial: f(x) past the range", Keypad::Engineering, 10,
         then(degree(0), then(figures({"1", "10"}), boxed("frmpoly Error!", [](CalcDialogView &d) {
                                  d.options[1][1]->click(); // Evaluate
                                  typeFigure("1e308");
                              }))),
         4, "1e308", "2", {{4, "2"}, {5, "21.000 0"}}},
        {"arc: a chord past the diameter", Keypad::Trigonometry, 8, boxed("Entry Error!", figures({"10", "4"})), 1, "4",
         "5", {{1, "5"}}},
        {"arc: an angle past 180 degrees", Keypad::Trigonometry, 8,
         then(figures({"0.6"}), boxed("Not supported!", intoRow(3, "1"))), 3, "1", "0.7", {{3, "0.7"}}},
        {"series resonance: Clear leaves the no-Rp mark in Rp", Keypad::Engineering, 18,
         [](CalcDialogView &d, DialogKeys &) {
             typeFigure("10");
             d.cmdDefault->click(); // "&Clear"
         },
         3, "1.24E+100", "5", {{3, "5"}}},
        {"series resonance: an Rs of 0", Keypad::Engineering, 18, boxed("Missing Parameter!", intoRow(0, "0")), 0, "0",
         "10", {{0, "10"}}},
        {"parallel resonance: a C of 0", Keypad::Engineering, 17,
         boxed("Missing Parameter!", figures({"10", "1", "0"})), 2, "0", "1", {{2, "1"}}},
        {"C-core: a dimension asked for", Keypad::Magnetics, 16, boxed("Missing Parameter!", returnKey), 0, "", "40",
         {{0, "40"}}},
        {"ladder: an element that cancels the ladder", Keypad::Engineering, 16,
         then(intoRow(0, "50"), then(intoRow(5, "22"), boxed("frmZn Error!", intoRow(3, "460.5508347379")))), 3,
         "460.5508347379", "400", {{3, "400"}}},
        // A series element may not come first: no figure mends the row.
        {"ladder: a series element first", Keypad::Engineering, 16,
         then(intoRow(0, "50"), boxed("Redo!", intoRow(2, "10"))), 2, "10", nullptr, {}},
        // A click in a row keeps what it holds: the caret goes where it falls.
        {"Ohms law: a click in a row holding text", Keypad::Engineering, 7,
         [](CalcDialogView &d, DialogKeys &) {
             QTest::keyClicks(focused(), QStringLiteral("10"));
             QTest::mouseClick(d.txtVal[1], Qt::LeftButton);
             clickLeftOf(d.txtVal[0]);
         },
         0, "", "2", {{0, "210"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        DialogKeys f;
        f.script = [&](CalcDialogView &d) {
            activate(d);
            c.reach(d, f);
            auto *box = d.txtVal[size_t(c.row)];
            ASSERT_EQ(focused(), box);
            if (*c.held) {
                EXPECT_EQ(box->text(), QString::fromLatin1(c.held));
                EXPECT_EQ(box->selectedText(), box->text());
            } else {
                EXPECT_FALSE(box->hasSelectedText());
            }
            if (!c.figure)
                return;
            typeFigure(c.figure);
            EXPECT_TRUE(f.p.ui_.messages.empty()) << f.p.ui_.messages.front().text.toStdString();
            for (const auto &[row, text] : c.shown)
                EXPECT_EQ(d.txtVal[size_t(row)]->text(), QString::fromUtf8(text)) << "row " << row;
        };
        f.open(c.keypad, c.button, Mod::None, 0);
        EXPECT_FALSE(f.shown.isEmpty());
    }
}

} // namespace
} // namespace vel::test
