/*
 * Drives the two triangle keys, RtTriangle and TriangleSolver, through the Presses harness. Each
 * Press loads a value into X with a modifier and calls the key with a button code, which the key
 * may rewrite through its int16_t reference. A set of parts builds up across presses in the shared
 * state.tri fields (code sums, saved depth, angle-key lock, label prefix). When the set is
 * complete, the key enters the computed parts with labels and leaves the area in X. The tests
 * check what was entered, the final X and its label, the stack depth, messages and raised errors,
 * and that the set state returns to zero so the next set starts afresh.
 */
#include "key_presses.h"
#include "mathfn/generalkeys.h"
#include "platform/vberror.h"

#include <gtest/gtest.h>
#include <algorithm>

using namespace vel;
using vel::test::Presses;

namespace {

// Angle unit of a case; setMode below maps it onto the two flags, so Grad sets both DegMode and
// GradMode and Rad clears both.
enum Mode { Rad, Deg, Grad };

void setMode(VarPub &v, Mode m)
{
    v.DegMode = m != Rad;
    v.GradMode = m == Grad;
}

// One key press: the button code handed to the key, the modifier, and the value loaded as X before
// the call.
struct Press {
    int button;
    int shift;
    double x;
};

struct Part {
    const char16_t *label;
    double value;
};

// One full set of presses in one angle mode, the parts the key should enter in order, and the
// final X with its label.
struct TriangleCase {
    const char *name;
    Mode mode;
    std::vector<Press> presses;
    std::vector<Part> entered;
    Part last;
};

// Each press gets a fresh int16_t copy of its button code, because the key takes it by reference
// and may overwrite it.
void pressAll(Presses &p, const std::vector<Press> &presses, void (*key)(Host &, int16_t &))
{
    for (const Press &k : presses)
        p.press([&](Host &h) { int16_t b = int16_t(k.button); key(h, b); }, Value(k.x), k.shift);
}

// Labels must match exactly, and values within 1e-13 times max(1, value): a 53.13-degree angle may
// differ by 5.3e-12 and a 0.64-radian one by 1e-13, while the final X is held only to 1e-6.
void expectParts(const Presses &p, const TriangleCase &c)
{
    ASSERT_EQ(p.entered.size(), c.entered.size());
    for (size_t i = 0; i < c.entered.size(); ++i) {
        EXPECT_EQ(p.entered[i].label, QString::fromUtf16(c.entered[i].label)) << i;
        // The program's 15-digit pi leaves differences in the last digits.
        EXPECT_NEAR(p.entered[i].x.toDouble(), c.entered[i].value, 1e-13 * std::max(1.0, c.entered[i].value)) << i;
    }
    EXPECT_EQ(p.state.XLabel, QString::fromUtf16(c.last.label));
    EXPECT_NEAR(p.x(), c.last.value, 1e-6);
}

} // namespace

TEST(RtTriangle, SolvesFromAnyTwoPartsInEachAngleMode)
{
    const double r2 = 1.4142135623730951;
    // As the case names show, the first press names its part by button and modifier. Legs 3 and 4
    // under hypotenuse 5 give area 6 = 3 × 4 / 2 in every mode, and a 45-degree angle (50 grads)
    // with leg 1 gives hypotenuse r2 = √2 and area 0.5.
    const TriangleCase cases[] = {
        {"H then X, degrees", Deg, {{15, 0, 5}, {14, 0, 3}},
         {{u"X", 3}, {u"\u00E9", 53.130102354155945}, {u"Y", 4}, {u"\u00ED", 36.869897645844055}}, {u"Area", 6}},
        {"H then X, radians", Rad, {{15, 0, 5}, {14, 0, 3}},
         {{u"X", 3}, {u"\u00E9", 0.9272952180016106}, {u"Y", 4}, {u"\u00ED", 0.6435011087932844}}, {u"Area", 6}},
        {"X and 50 grads", Grad, {{14, 0, 1}, {13, 0, 50}},
         {{u"\u00ED", 50}, {u"H", r2}, {u"\u00E9", 50}, {u"Y", 1}}, {u"Area", 0.5}},
        {"Y then the angle opposite Y", Deg, {{14, 1, 1}, {13, 1, 45}},
         {{u"\u00E9", 45}, {u"H", r2}, {u"X", 1}, {u"\u00ED", 45}}, {u"Area", 0.5}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Presses p;
        setMode(p.state, c.mode);
        pressAll(p, c.presses, RtTriangle);
        expectParts(p, c);
        // A solved set frees the angle key, and exactly one format request, of 3, is recorded.
        EXPECT_FALSE(p.state.tri.RtAngleKeyDisabled);
        EXPECT_EQ(p.formats, std::vector<int>{3});
        // The set's two operands make way for the parts computed and the area.
        EXPECT_EQ(p.engine.depth(), 1 + 3 + 1);
    }
}

// Entering an angle locks the angle key until the set ends. A press of button 15 with X = 0 resets
// the set instead of storing a part: it shows the label Reset and clears the code sum.
TEST(RtTriangle, AngleKeyHeldUntilSolvedOrReset)
{
    Presses p;
    int16_t b = 13;
    p.press([&](Host &h) { RtTriangle(h, b); }, Value(30));
    EXPECT_TRUE(p.state.tri.RtAngleKeyDisabled);
    b = 15;
    p.press([&](Host &h) { RtTriangle(h, b); }, Value(0));
    EXPECT_FALSE(p.state.tri.RtAngleKeyDisabled);
    EXPECT_EQ(p.state.XLabel, "Reset");
    EXPECT_EQ(p.state.tri.RtCodeSum, 0);

    b = 13;
    // Ctrl on button 13 and Shift on button 15 are not served: each leaves XXX in X and stores
    // nothing, so the sum stays 0.
    p.press([&](Host &h) { RtTriangle(h, b); }, Value(30), Mod::Ctrl);
    EXPECT_TRUE(p.state.XReg.is("XXX"));
    b = 15;
    p.press([&](Host &h) { RtTriangle(h, b); }, Value(5), Mod::Shift);
    EXPECT_TRUE(p.state.XReg.is("XXX"));
    EXPECT_EQ(p.state.tri.RtCodeSum, 0);
}

// A PendingReset with the 512 bit set makes the next press drop the set in progress, so nothing is
// solved and the sum reflects only the later press; that press clears just this bit, leaving
// 0x7FFFFFFF − 512.
TEST(RtTriangle, PendingResetStartsANewSet)
{
    Presses p;
    pressAll(p, {{15, 0, 5}}, RtTriangle);
    p.state.PendingReset = 0x7FFFFFFF;
    pressAll(p, {{14, 0, 3}}, RtTriangle);
    EXPECT_TRUE(p.entered.empty());
    EXPECT_EQ(p.state.tri.RtCodeSum, 2);
    EXPECT_EQ(p.state.PendingReset, 0x7FFFFFFFu - 512);
}

TEST(TriangleSolver, SolvesAndEntersTheMissingParts)
{
    // As the labels show, buttons 11 and 23 enter sides unshifted and angles shifted, and 5 enters
    // the third side. The grads case expects A2 = 36.87° × 400 / 360 ≈ 40.97 grads, and the
    // radians case is equilateral with side 2, so its area is √3 ≈ 1.7320508.
    const TriangleCase cases[] = {
        {"three sides", Deg, {{11, 0, 3}, {23, 0, 4}, {5, 0, 5}},
         {{u"S3", 5}, {u"A1", 90.00000000000007}, {u"A2", 36.86989764584407}, {u"A3", 53.13010235415604}},
         {u"Area", 6}},
        {"two sides and the angle between, grads", Grad, {{11, 0, 3}, {23, 0, 4}, {11, 1, 100}},
         {{u"A1", 100}, {u"S3", 5}, {u"A2", 40.96655294}, {u"A3", 59.03344706}}, {u"Area", 6}},
        {"a side and two angles, radians", Rad, {{23, 0, 2}, {11, 1, 1.0471975511965976}, {23, 1, 1.0471975511965976}},
         {{u"A2", 1.0471975511965976}, {u"S1", 2}, {u"S3", 2}, {u"A3", 1.0471975511965976}}, {u"Area", 1.7320508}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Presses p;
        setMode(p.state, c.mode);
        pressAll(p, c.presses, TriangleSolver);
        ASSERT_EQ(p.entered.size(), c.entered.size());
        for (size_t i = 0; i < c.entered.size(); ++i) {
            EXPECT_EQ(p.entered[i].label, QString::fromUtf16(c.entered[i].label)) << i;
            EXPECT_NEAR(p.entered[i].x.toDouble(), c.entered[i].value, 1e-7) << i;
        }
        EXPECT_EQ(p.state.XLabel, QString::fromUtf16(c.last.label));
        EXPECT_NEAR(p.x(), c.last.value, 1e-6);
        // Every solved set leaves TriCodeSum at 0, ready for the next set.
        EXPECT_EQ(p.state.tri.TriCodeSum, 0);
    }
}

// Without setMode, the expected 90 and 36.87 mean the default state measures angles in degrees;
// the tolerance tightens to 1e-12, so the angles must match to their last digits.
TEST(TriangleSolver, ThreeSidesGiveTheExactAngles)
{
    Presses p;
    pressAll(p, {{11, 0, 3}, {23, 0, 4}, {5, 0, 5}}, TriangleSolver);
    ASSERT_EQ(p.entered.size(), 4u);
    EXPECT_NEAR(p.entered[1].x.toDouble(), 90.00000000000007, 1e-12);
    EXPECT_NEAR(p.entered[2].x.toDouble(), 36.86989764584407, 1e-12);
    EXPECT_NEAR(p.entered[3].x.toDouble(), 53.13010235415604, 1e-12);
    EXPECT_EQ(p.x(), 6);
    EXPECT_EQ(p.formats, std::vector<int>{3});
}

TEST(TriangleSolver, TwoSolutionsEnterTheSecondWithAsterisks)
{
    Presses p;
    pressAll(p, {{11, 1, 30}, {5, 0, 5}, {11, 0, 8}}, TriangleSolver);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "--- IMPORTANT MESSAGE ---");
    EXPECT_EQ(p.messages[0].style, 16);
    const std::vector<Part> want = {{u"S1", 8},
                                    {u"S2", 9.928203230275514},
                                    {u"A2", 53.13010235415597},
                                    {u"A3", 96.8698976458442},
                                    {u"Area", 19.856406},
                                    {u"", 19.856406},
                                    {u"*S2", 3.9282032302755074},
                                    {u"*A2", 126.86989764584422},
                                    {u"*A3", 23.130102354155976}};
    ASSERT_EQ(p.entered.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(p.entered[i].label, QString::fromUtf16(want[i].label)) << i;
        EXPECT_NEAR(p.entered[i].x.toDouble(), want[i].value, 1e-5) << i;
    }
    EXPECT_EQ(p.state.XLabel, "*Area");
    EXPECT_NEAR(p.x(), 7.856406, 1e-5);
    EXPECT_TRUE(p.state.tri.TriLabelPrefix.isEmpty());
    EXPECT_EQ(p.state.tri.TriCodeSum, 0);
}

// With side 1 instead of 5, 8 × sin 30° = 4 exceeds it, so no triangle exists: one ArcSin Error
// message, nothing entered, and X keeps the last side with its label S1.
TEST(TriangleSolver, SidesAndAngleThatMakeNoTriangleSolveNothing)
{
    Presses p;
    pressAll(p, {{11, 1, 30}, {5, 0, 1}, {11, 0, 8}}, TriangleSolver);
    ASSERT_EQ(p.messages.size(), 1u) << p.messages.back().title.toStdString() << p.messages.back().text.toStdString();
    EXPECT_EQ(p.messages[0].title, "ArcSin Error!");
    EXPECT_TRUE(p.entered.empty());
    EXPECT_EQ(p.x(), 8);
    EXPECT_EQ(p.state.XLabel, "S1");
    EXPECT_EQ(p.state.tri.TriCodeSum, 0);
}

TEST(TriangleSolver, CtrlIsNoFunctionAndZeroStartsOver)
{
    Presses p;
    pressAll(p, {{11, 0, 3}}, TriangleSolver);
    int16_t b = 11;
    p.press([&](Host &h) { TriangleSolver(h, b); }, Value(3), Mod::Ctrl);
    EXPECT_TRUE(p.state.XReg.is("XXX"));
    EXPECT_EQ(p.state.tri.TriCodeSum, 1);
    b = 23;
    p.press([&](Host &h) { TriangleSolver(h, b); }, Value(0));
    EXPECT_EQ(b, 2); // the code of the part stored
    EXPECT_EQ(p.state.tri.TriCodeSum, 2);
    EXPECT_EQ(p.state.XLabel, "S2");
}

// Each case fails on its second press with error 5.
TEST(RtTriangle, PartsThatMakeNoRightTriangleAreRefused)
{
    const struct {
        const char *name;
        std::vector<Press> presses;
    } cases[] = {
        {"negative hypotenuse", {{15, 0, -5}, {14, 0, 3}}},
        {"negative leg", {{14, 1, -4}, {14, 0, 3}}},
        {"angle of 90 degrees", {{15, 0, 5}, {13, 0, 90}}},
        {"obtuse angle", {{14, 0, 1}, {13, 1, 100}}},
        {"leg longer than the hypotenuse", {{15, 0, 3}, {14, 0, 5}}},
        {"negative angle", {{14, 0, 1}, {13, 0, -30}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Presses p;
        try {
            pressAll(p, c.presses, RtTriangle);
            ADD_FAILURE() << "no error";
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), 5);
        }
        EXPECT_TRUE(p.entered.empty());
        // The next set starts afresh, with the angle key free.
        EXPECT_EQ(p.state.tri.RtCodeSum, 0);
        EXPECT_EQ(p.state.tri.RtSavedDepth, 0);
        EXPECT_FALSE(p.state.tri.RtAngleKeyDisabled);
    }
}

// The lengths 1, 5, 2 and 1, 2, 5 both break the triangle inequality, yet they fail differently by
// the order of entry: the first raises error 5, while the second shows an Error! message without
// raising. Either way a 3-4-5 set afterwards solves normally.
TEST(TriangleSolver, SidesThatMakeNoTriangleSolveNothingAndTheSetStartsOver)
{
    const struct {
        double s1, s2, s3;
        int error;            // raised, or 0
        const char *message;  // shown, or null
    } cases[] = {{1, 5, 2, 5, nullptr}, {1, 2, 5, 0, "Error!"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.s2);
        Presses p;
        try {
            pressAll(p, {{11, 0, c.s1}, {23, 0, c.s2}, {5, 0, c.s3}}, TriangleSolver);
            EXPECT_EQ(c.error, 0);
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), c.error);
        }
        ASSERT_EQ(p.messages.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(p.messages[0].title, c.message);
        }
        EXPECT_TRUE(p.entered.empty());
        EXPECT_EQ(p.state.tri.TriCodeSum, 0);
        pressAll(p, {{11, 0, 3}, {23, 0, 4}, {5, 0, 5}}, TriangleSolver);
        EXPECT_EQ(p.state.XLabel, "Area");
    }
}
