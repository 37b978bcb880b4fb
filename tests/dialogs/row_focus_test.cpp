// Where a calculator window moves the focus into a row that holds text, the
// text is selected and a figure typed there replaces it; a click of the
// mouse places the caret instead. Real keys and clicks on the shown window.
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
        const char *figure;  // typed there, then Return
        std::vector<std::pair<int, const char *>> shown; // rows and what they show afterwards
    };
    const auto clickCalc = [](int row) {
        return [row](CalcDialogView &d, DialogKeys &) {
            loanAt6(d);
            QTest::mouseClick(d.optCalc[size_t(row)], Qt::LeftButton);
        };
    };
    // A row refused for a figure that is no number: the box says why and the
    // focus goes back to the row.
    const auto refused = [](std::vector<const char *> before, const char *bad) {
        return [before, bad](CalcDialogView &, DialogKeys &f) {
            for (const char *text : before)
                typeFigure(text);
            f.p.ui_.answers.push_back(Mb::OK);
            typeFigure(bad);
            EXPECT_EQ(f.p.ui_.takeMessage().title, QStringLiteral("Invalid Entry!"));
        };
    };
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
        {"loan: a refused APR", Keypad::Standard, 18, refused({"10000", "5", "12"}, "6e"), 4, "6e", "6",
         {{4, "%6.000"}, {6, "$193.33"}}},
        {"Ohms law: a refused P", Keypad::Engineering, 7, refused({}, "e"), 0, "1e", "10", {{0, "10"}}},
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
        {"series resonance: Clear leaves the no-Rp mark in Rp", Keypad::Engineering, 18,
         [](CalcDialogView &d, DialogKeys &) {
             typeFigure("10");
             d.cmdDefault->click(); // "&Clear"
         },
         3, "1.24E+100", "5", {{3, "5"}}},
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
