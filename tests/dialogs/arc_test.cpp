// The arc solver's values and the arc dialog's pairs, Use column, messages
// and hand-back.
#include "dialogs/arcdialog.h"
#include "dialogs/dialog_keys.h"
#include "dialogs/frame_fixture.h"
#include "engineering/arcsolver.h"
#include "platform/numtext.h"

#include <cmath>
#include <numbers>

namespace vel::test {
namespace {

// Mode names the calculator's angle unit. setMode turns it into the two flags that the host state
// holds.
enum Mode { Deg, Grad, Rad };

// Deg sets DegMode only. Grad sets DegMode and GradMode together. Rad clears both, so a grad
// setting is read only from the two flags together.
void setMode(VarPub &v, Mode m)
{
    v.DegMode = m != Rad;
    v.GradMode = m == Grad;
}

// Agreement to 12 significant digits.
void expect12(double got, double want, const char *what)
{
    // The tolerance is 5e-12 times the larger of 1 and |want|. For want 0.5 that is an absolute
    // 5e-12; for 9.42477796077 it becomes 4.7e-11.
    EXPECT_NEAR(got, want, 5e-12 * std::max(1.0, std::fabs(want))) << what;
}

TEST(ArcSolver, ValuesOfEveryPair)
{
    // a and b are the two known quantities that pair names. The expected fields follow the
    // ArcValues index order. For r 1 at 90 degrees: AB = 2 sin 45° = 1.41421356237, s = pi/2,
    // sector = pi/4 = 0.785398163397, triangle = sin 90°/2 = 0.5 and segment = sector minus
    // triangle = 0.285398163397.
    struct Case {
        Mode mode;
        uint8_t pair;
        double a, b;
        double ab, r, angle, s, sector, triangle, segment; // NAN: not checked
    } cases[] = {
        {Deg, RAngle, 1, 90, 1.41421356237, 1, 90, 1.57079632679, 0.785398163397, 0.5, 0.285398163397},
        {Deg, ABr, 1, 1, 1, 1, 60, 1.04719755120, 0.523598775598, 0.433012701892, NAN},
        {Deg, RAngle, 2, 270, 2.82842712475, 2, 270, 9.42477796077, NAN, 2, 11.4247779608},
        {Grad, RAngle, 1, 100, 1.41421356237, 1, 100, 1.57079632679, NAN, 0.5, NAN},
        {Grad, ABr, 1.41421356237, 1, NAN, 1, 100, NAN, NAN, NAN, NAN},
        {Deg, ABs, 0.9, 1, 0.9, 0.635579965764, 90.1472396856, 1, NAN, NAN, NAN},
        {Rad, ABAngle, 1.41421356237, 1.57079632679, NAN, 1, NAN, 1.57079632679, NAN, NAN, NAN},
        {Deg, Rs, 1, 1.57079632679, 1.41421356237, NAN, 90, NAN, NAN, NAN, NAN},
        {Deg, AngleS, 90, 1.57079632679, 1.41421356237, 1, NAN, NAN, NAN, NAN, NAN},
    };
    // Each case gets a fresh host, so one case's messages and mode never reach the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.pair));
        DialogTestHost h;
        setMode(h.state, c.mode);
        // SolveArc gives no value when it refuses the inputs, as the refusal test shows, so the
        // ASSERT stops the case before any dereference.
        const std::optional<ArcValues> arc = SolveArc(h, c.pair, c.a, c.b);
        ASSERT_TRUE(arc);
        // The indices 0 to 6 of ArcValues hold AB, r, angle, s, sector, triangle and segment, in
        // the order of the names array.
        const double want[] = {c.ab, c.r, c.angle, c.s, c.sector, c.triangle, c.segment};
        const char *names[] = {"AB", "r", "angle", "s", "sector", "triangle", "segment"};
        for (size_t k = 0; k < 7; ++k)
            if (!std::isnan(want[k]))
                expect12((*arc)[k], want[k], names[k]);
        // A solved arc leaves the message list empty.
        EXPECT_TRUE(h.messages.empty());
    }
}

// Semicircles, flat arcs and arcs just short of a whole turn, against values
// worked out to 40 digits from the inputs' exact binary values with the full
// pi (the calculator's 15-digit pi moves the arc length and the sector by
// 1e-15 at most).
TEST(ArcSolver, EdgesOfTheCircleKeepTheirDigits)
{
    // The angle and the sector are not in this Case. The want array below fills their indices with
    // NAN.
    struct Case {
        const char *name;
        Mode mode;
        uint8_t pair;
        double a, b;
        double ab, r, s, triangle, segment; // NAN: not checked
    } cases[] = {
        // The triangle of a semicircle was 1.62e-15.
        {"r 1, 180 deg", Deg, RAngle, 1, 180, 2, NAN, NAN, 0, 1.5707963267948966192},
        {"AB 2, r 1", Deg, ABr, 2, 1, NAN, NAN, NAN, 0, 1.5707963267948966192},
        {"r 1, 200 grad", Grad, RAngle, 1, 200, 2, NAN, NAN, 0, NAN},
        // The segment lost its digits for flat arcs (0 at 1e-6 degrees).
        {"r 1, 1e-4 deg", Deg, RAngle, 1, 1e-4, 1.7453292519941081365e-6, NAN, NAN, 8.726646259967217822e-7,
         4.4304807785058159161e-19},
        {"r 1, 1e-6 deg", Deg, RAngle, 1, 1e-6, 1.7453292519943294758e-8, NAN, NAN, 8.7266462599716470467e-9,
         4.430480778506489411e-25},
        {"r 1, 0.5 deg", Deg, RAngle, 1, 0.5, 0.0087266185694931416138, NAN, NAN, 0.0043632677491869674824,
         5.538079885645986512e-8},
        {"r 1, 1e-3 rad", Rad, RAngle, 1, 1e-3, NAN, NAN, NAN, NAN, 8.3333329166666771077e-11},
        {"r 1, 0.9 rad", Rad, RAngle, 1, 0.9, NAN, NAN, NAN, NAN, 0.05833654518625830997},
        {"r 2, s 1e-5", Rad, Rs, 2, 1e-5, 9.9999999999895841514e-6, NAN, NAN, NAN, 4.1666666666614593559e-17},
        // Near a whole turn the chord, radius and areas drifted by 3.8e-5.
        {"r 1, 359.99999999 deg", Deg, RAngle, 1, 359.99999999, 1.7453306365345409167e-10, NAN, 6.2831853070050534133,
         8.7266531826727045834e-11, 3.1415926535897932385},
        {"r 1, 399.9999999 grad", Grad, RAngle, 1, 399.9999999, 1.5707966799867513346e-9, NAN, NAN,
         7.8539833999337566708e-10, 3.1415926535897932385},
        {"AB 1e-9, 359.99999999 deg", Deg, ABAngle, 1e-9, 359.99999999, NAN, 5.7295734061344404214, NAN, NAN, NAN},
        {"359.99999999 deg, s 1", Deg, AngleS, 359.99999999, 1, 2.7777799814191238362e-11, 0.15915494309631630992, NAN,
         2.2104870743842361542e-12, 0.079577471550368642033},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DialogTestHost h;
        setMode(h.state, c.mode);
        const std::optional<ArcValues> arc = SolveArc(h, c.pair, c.a, c.b);
        ASSERT_TRUE(arc);
        // Indices 2 and 4 (angle and sector) are skipped here. The semicircle's angle is checked
        // on its own after the loop.
        const double want[] = {c.ab, c.r, NAN, c.s, NAN, c.triangle, c.segment};
        const char *names[] = {"AB", "r", "angle", "s", "sector", "triangle", "segment"};
        for (size_t k = 0; k < 7; ++k)
            if (!std::isnan(want[k])) {
                // The tolerance is purely relative. A segment of 4.43e-25 must therefore match to
                // 13 digits, and a result that was merely near zero fails.
                EXPECT_NEAR((*arc)[k], want[k], 1e-13 * std::fabs(want[k])) << names[k];
            }
    }
    // A chord of 2 on a radius of 1 is a diameter, so the angle must come out at 180 degrees.
    DialogTestHost h;
    setMode(h.state, Deg);
    const std::optional<ArcValues> semicircle = SolveArc(h, ABr, 2, 1);
    ASSERT_TRUE(semicircle);
    EXPECT_NEAR((*semicircle)[2], 180, 1e-12);
}

// Where the stepping search stops short, bisection still reaches the angle.
TEST(ArcSolver, ChordAndLengthReachTheAngleForEveryRatio)
{
    DialogTestHost h;
    setMode(h.state, Deg);
    // With AB 0.7 and s 1 the ratio 0.7 lies between 2/pi and 1, so the angle lies between 0 and
    // 180 degrees.
    const std::optional<ArcValues> arc = SolveArc(h, ABs, 0.7, 1);
    ASSERT_TRUE(arc);
    EXPECT_NEAR((*arc)[2], 161.595, 5e-4);
    // k runs from 0.63662, which is sin(x)/x at x = pi/2, that is a semicircle, up to just below
    // 1, in nearly a thousand steps. Each angle returned must give k back through
    // sin(theta/2)/(theta/2) with theta in radians.
    for (double k = 0.63662; k < 0.9999; k += 0.00037) {
        const double theta = arcAngleFromRatio(h, k);
        EXPECT_NEAR(std::sin(theta / 2) / (theta / 2), k, 1e-11) << k;
    }
}

// Each refused input must give no value and exactly one critical message with the given title.
TEST(ArcSolver, InputsWithoutAnArcAreRefused)
{
    struct Case {
        Mode mode;
        uint8_t pair;
        double a, b;
        const char *title;
    } cases[] = {
        {Deg, ABs, 1, 1, "Entry Error!"},
        {Deg, ABs, 0.6, 1, "Not supported!"},
        {Deg, ABr, 3, 1, "Entry Error!"},
        // No arc turns more than once, nor backwards: the chord was -1.41.
        {Deg, RAngle, 1, 450, "Entry Error!"},
        {Deg, RAngle, 1, 1e20, "Entry Error!"},
        {Deg, RAngle, 1, -90, "Entry Error!"},
        {Grad, AngleS, 400, 1, "Entry Error!"},
        {Rad, RAngle, 1, 7, "Entry Error!"},
        {Deg, Rs, 1, 7, "Entry Error!"},
        {Deg, RAngle, -1, 90, "Entry Error!"},
        {Deg, ABAngle, -1, 90, "Entry Error!"},
        {Deg, ABr, 1, 0, "Entry Error!"},
        {Deg, Rs, 0, 1, "Entry Error!"},
        {Deg, Rs, 1, 0, "Entry Error!"},
        {Deg, ABAngle, 1, 0, "Entry Error!"},
        {Deg, ABAngle, 1, 360, "Entry Error!"},
        {Grad, ABAngle, 1, 800, "Entry Error!"},
        {Rad, AngleS, 0, 1, "Entry Error!"},
        {Deg, ABs, 1, 0, "Entry Error!"},
    };
    // The 0.6 case is below the semicircle ratio 2/pi, so it is refused as "Not supported!" and
    // not as an entry error.
    for (const Case &c : cases) {
        DialogTestHost h;
        setMode(h.state, c.mode);
        EXPECT_FALSE(SolveArc(h, c.pair, c.a, c.b)) << c.title << ' ' << c.a << ' ' << c.b;
        // The ASSERT stops the case before messages[0] is read when the count is wrong.
        ASSERT_EQ(h.messages.size(), 1u);
        EXPECT_EQ(h.messages[0].title, QString::fromLatin1(c.title));
        EXPECT_EQ(h.messages[0].icon(), int(Mb::Critical));
    }
    // The host is shared by the two calls, so messages pile up and the second refusal's text sits
    // at index 1.
    DialogTestHost h;
    SolveArc(h, ABs, 1, 1);
    EXPECT_EQ(h.messages[0].text, QStringLiteral("'s' must be greater than 'AB'!"));
    SolveArc(h, ABs, 0.6, 1);
    EXPECT_EQ(h.messages[1].text, QString::fromUtf8("Angle greater than 180\u00b0"));
}

// Members are built in declaration order, so the host exists before v refers to its state and
// before the frame is built on it.
struct Arc {
    DialogTestHost host;
    VarPub &v = host.state;
    ArcFrame frame{host};

    Arc()
    {
        // This is the same empty-argument call the table-window test uses to restore its
        // separators.
        setNumLocale({});
        // Four display digits set the shown text that row 2 is compared against through
        // host.numDisplay.
        v.DisplayDigits = 4;
        v.dialog.DialogState = 2; // a modifier pre-fills nothing here
        frame.prepare();
        frame.Form_Activate();
        // This takes the opening focus request, so the request read after entry is the one that
        // entry produced.
        frame.takeFocus();
    }
    // Rows are entered through enterRow with Latin-1 text.
    void enter(int row, const char *text) { enterRow(frame, row, QString::fromLatin1(text)); }
};

TEST(ArcDialog, TwoRowsGiveTheArcAndAKeptRowStartsTheNext)
{
    Arc a;
    // Row 2 is the angle, and it shows degrees in the default mode.
    EXPECT_EQ(a.frame.row(2).unit, QStringLiteral("deg"));
    EXPECT_FALSE(a.frame.cmdDefault().visible);
    // Rows 4 to 6 hold the sector, triangle and segment areas, and they stay hidden until an arc
    // is solved.
    for (int r = 4; r < 7; ++r)
        EXPECT_FALSE(a.frame.row(r).visible);
    a.enter(0, "1");
    EXPECT_TRUE(a.frame.cmdDefault().visible); // typing shows Clear
    a.enter(0, "");                            // the same row again counts once
    // Bit 0 alone is set: entering row 0 twice still counts one known row.
    EXPECT_EQ(a.frame.rowMask(), 1);
    // AB 1 on r 1 makes an equilateral triangle with the centre, so the angle is 60 degrees.
    a.enter(1, "1");
    EXPECT_EQ(a.frame.row(2).text, a.host.numDisplay(Value(60.0)));
    EXPECT_EQ(a.v.XReg, a.v.dialog.DialogValues[6]); // the segment area
    // After the solve, focus goes to the button that hands the values back.
    EXPECT_EQ(a.frame.takeFocus().kind, FocusRequest::XregButton);
    // Once solved, every row is shown and closed to typing.
    for (int r = 0; r < 7; ++r) {
        EXPECT_TRUE(a.frame.row(r).visible);
        EXPECT_FALSE(a.frame.row(r).enabled);
    }
    EXPECT_TRUE(a.frame.notes()[0].text.endsWith(QStringLiteral("Segment Area is above line AB.")));

    a.frame.cmdXreg_Click();
    // The hand-back order is sector, triangle, segment, AB, r, angle, s.
    const char *labels[] = {"A(sect)", "A(tri)", "A(seg)", "AB", "r", "\xED", "s"};
    ASSERT_EQ(a.host.entered.size(), 7u);
    for (size_t k = 0; k < 7; ++k)
        EXPECT_EQ(a.host.entered[k].label, QString::fromLatin1(labels[k]));
    EXPECT_NEAR(a.host.entered[6].x.toDouble(), 1.04719755120, 1e-11); // x ends as the second computed

    // Keep the radius: the others empty, an angle makes a new arc from it.
    a.frame.rowFocused(1);
    // The kept radius shows its text as typed, not as reformatted.
    EXPECT_EQ(a.frame.row(1).text, QStringLiteral("1")); // as typed
    EXPECT_TRUE(a.frame.row(0).text.isEmpty());
    EXPECT_TRUE(a.frame.row(3).text.isEmpty());
    EXPECT_TRUE(a.frame.row(4).visible); // the old areas stay
    a.enter(2, "90");
    // The kept r 1 with a new angle of 90 degrees gives the chord 2 sin 45° = sqrt(2).
    EXPECT_NEAR(a.v.dialog.DialogValues[0].toDouble(), 1.41421356237, 1e-11);
}

TEST(ArcDialog, HelpAndBadText)
{
    Arc a;
    a.frame.F1();
    // F1 before any answer shows one help topic.
    EXPECT_EQ(a.host.helpShown(), std::vector<int>{1940});

    // A lone "." is refused, and no row counts as known.
    a.enter(0, ".");
    EXPECT_EQ(a.host.messages.back().title, QStringLiteral("Invalid Entry!"));
    EXPECT_EQ(a.frame.rowMask(), 0);

    // setRowText puts text in the row directly. Entering an empty string then submits the text
    // already there.
    a.frame.setRowText(0, QStringLiteral("1"));
    a.enter(0, "");
    a.enter(1, "1");
    a.frame.F1(); // a result is shown: nothing
    // The count stays at one, because help is shown only while no answer is.
    EXPECT_EQ(a.host.helpShown().size(), 1u);
}

// Typed in the window: a refusal names what is wrong, every row keeps its
// value and the focus waits on the row to correct, which then gives the arc,
// its chord 2 r sin(angle / 2).
TEST(ArcDialog, RefusalKeepsTheRowsForOneCorrection)
{
    // The message is kept as UTF-8 and compared after QString::fromUtf8.
    const char *const turn = "'\u00d8' must be greater than 0 and less than a whole turn, 360 deg!";
    struct Case {
        const char *name;
        // The rows are typed in the listed order, each confirmed with Return.
        std::vector<std::pair<int, const char *>> typed;
        const char *message;
        int row;           // the row to correct
        const char *fixed; // typed there in place of the refused value
        double r, degrees; // the arc then shown
    } cases[] = {
        {"450 degrees", {{1, "1"}, {2, "450"}}, turn, 2, "90", 1, 90},
        {"1e20 degrees", {{1, "1"}, {2, "1e20"}}, turn, 2, "300", 1, 300},
        {"the angle typed first", {{2, "720"}, {1, "2"}}, turn, 2, "270", 2, 270},
        // Past what a conversion to radians can hold.
        {"1e308 degrees", {{1, "1"}, {2, "1e308"}}, turn, 2, "90", 1, 90},
        {"1.7e308 degrees typed first", {{2, "1.7e308"}, {1, "2"}}, turn, 2, "270", 2, 270},
        {"a chord past the diameter", {{0, "10"}, {1, "4"}}, "'AB' must not be longer than the diameter, 2 x 'r'!", 1,
         "5", 5, 180},
        {"an arc past the circle", {{1, "1"}, {3, "7"}}, "'s' must be shorter than the circle, 2 pi x 'r'!", 3, "3", 1,
         3 * 180 / std::numbers::pi},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // DialogKeys opens the real window, and the script runs while it is open.
        DialogKeys f;
        setMode(f.v, Deg);
        f.script = [&](CalcDialogView &d) {
            activate(d);
            // The queued OK answers the refusal's message box so that typing can go on.
            f.p.ui_.answers.push_back(Mb::OK);
            for (const auto &[row, text] : c.typed)
                typeRow(d, row, text);
            const Message m = f.p.ui_.takeMessage();
            EXPECT_EQ(m.text, QString::fromUtf8(c.message));
            EXPECT_EQ(m.title, QStringLiteral("Entry Error!"));
            // Each typed row keeps its text, the refused one included.
            for (const auto &[row, text] : c.typed)
                EXPECT_EQ(d.txtVal[size_t(row)]->text(), QString::fromLatin1(text));
            EXPECT_EQ(focused(), d.txtVal[size_t(c.row)]);
            // Row 6 stays hidden because no arc has been solved.
            EXPECT_FALSE(d.txtVal[6]->isVisible());

            QLineEdit *box = d.txtVal[size_t(c.row)];
            // At most eight backspaces are pressed. The longest refused text, "1.7e308", has seven
            // characters.
            for (int k = 0; k < 8 && !box->text().isEmpty(); ++k)
                key(Qt::Key_Backspace);
            QTest::keyClicks(focused(), QString::fromLatin1(c.fixed));
            key(Qt::Key_Return);
            EXPECT_TRUE(d.txtVal[6]->isVisible());
            const auto &arc = f.v.dialog.DialogValues;
            const double theta = c.degrees * std::numbers::pi / 180;
            // The chord, radius, angle and arc length s = r theta are checked, with tolerances
            // scaled by r.
            EXPECT_NEAR(arc[0].toDouble(), 2 * c.r * std::sin(theta / 2), 1e-12 * c.r);
            EXPECT_NEAR(arc[1].toDouble(), c.r, 1e-12 * c.r);
            EXPECT_NEAR(arc[2].toDouble(), c.degrees, 1e-9);
            EXPECT_NEAR(arc[3].toDouble(), c.r * theta, 1e-12 * c.r);
            d.cmdCalc->click(); // "&Exit"
        };
        // The dialog is opened from the Trigonometry keypad's key 8 with no modifier. The script
        // closes it through cmdCalc before open returns.
        f.open(Keypad::Trigonometry, 8, Mod::None, 0);
        EXPECT_EQ(f.shown, QStringLiteral("frmArc"));
    }
}

} // namespace
} // namespace vel::test
