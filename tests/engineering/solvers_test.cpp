// The public solvers of the engineering dialogs, fed as their dialogs feed them.
#include "support/unit_bits.h"
#include "engineering/engineeringkeys.h"
#include "engineering/solvers.h"
#include "support/fake_host.h"
#include "platform/vberror.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vel::test {
namespace {

// A bare calculator under the names the tests use.
struct Calc : FakeHost {
    VarPub &v = state;
    Host &w = *this;
};
using Part = int32_t UnitsState::*;

enum class Feed { TwoAnswers, OneAnswer };

struct Row {
    uint8_t code;
    double x;
};

// One pass as a dialog makes it: a clear, then one call per row; the
// four-row dialogs hand their given mask over from the second row on, the
// others with the last row. The last call's answer.
SolverAnswer pass(Calc &f, Solver solver, Feed feed, const std::vector<Row> &rows)
{
    solver(f.w, {}); // x = 0: start over
    SolverAnswer answer;
    int mask = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        mask += rows[i].code;
        SolverCall call{.code = rows[i].code, .x = rows[i].x};
        if ((feed == Feed::TwoAnswers && i >= 1) || (feed == Feed::OneAnswer && i + 1 == rows.size())) {
            call.allGiven = true;
            call.mask = mask;
        }
        answer = solver(f.w, call);
    }
    return answer;
}

struct Case {
    const char *what;
    Solver solver;
    Feed feed;
    Part part;
    int32_t units;
    std::vector<Row> rows;
    double first, second; // NaN: no second answer
    double tolerance;
};

const double kNone = std::nan("");

const std::vector<Case> &cases()
{
    static const std::vector<Case> c = {
        {"P, I in W, A", calcOhms, Feed::TwoAnswers, &UnitsState::OhmsUnits, bits({17, 22, 25, 28}), {{1, 10}, {2, 2}}, 5, 2.5, 1e-12},
        {"P, I in W, mA", calcOhms, Feed::TwoAnswers, &UnitsState::OhmsUnits, bits({17, 21, 25, 28}), {{1, 10}, {2, 2000}}, 5, 2.5, 1e-12},
        {"I in mA, E in V: P in mW", calcOhms, Feed::TwoAnswers, &UnitsState::OhmsUnits, bits({16, 21, 25, 28}), {{2, 2}, {4, 10}}, 20, 5000, 1e-9},
        {"E in kV, R in kOhms", calcOhms, Feed::TwoAnswers, &UnitsState::OhmsUnits, bits({17, 22, 26, 29}), {{4, 1}, {8, 2}}, 0.5, 500, 1e-12},
        {"P, R", calcOhms, Feed::TwoAnswers, &UnitsState::OhmsUnits, bits({17, 22, 25, 28}), {{1, 8}, {8, 2}}, 4, 2, 1e-12},
        {"no unit bits: base units", calcOhms, Feed::TwoAnswers, &UnitsState::OhmsUnits, 0, {{1, 10}, {2, 2}}, 5, 2.5, 1e-12},
        {"C = 1 uF, L = 1 mH", calcResf, Feed::TwoAnswers, &UnitsState::ResonanceUnits, bits({1, 6, 10, 12}), {{2, 1}, {4, 1}}, 31.6228, 5032.92, 1e-2},
        {"X, f: L and C", calcResf, Feed::TwoAnswers, &UnitsState::ResonanceUnits, bits({1, 4, 9, 12}), {{1, 100}, {8, 1000}}, 0.0159155, 1.59155e-6, 1e-6},
        {"C, f in kHz, nF, uH", calcResf, Feed::TwoAnswers, &UnitsState::ResonanceUnits, bits({1, 7, 11, 13}), {{2, 1}, {8, 1}}, 25330295.9, 159154.94, 0.1},
        {"Fo, BW", calcGeoMean, Feed::TwoAnswers, &UnitsState::FoUnits, 0, {{1, 1000}, {2, 100}}, 951.249, 1051.249, 1e-3},
        {"FL, FU", calcGeoMean, Feed::TwoAnswers, &UnitsState::FoUnits, 0, {{4, 900}, {8, 1100}}, 200, 994.987, 1e-3},
        {"Bm, sine, gausses", calcBm, Feed::OneAnswer, &UnitsState::BmUnits, bits({11, 15, 19, 21}), {{2, 100}, {4, 50}, {8, 10}, {16, 100}}, 45045.05, kNone, 0.01},
        {"Bm in teslas", calcBm, Feed::OneAnswer, &UnitsState::BmUnits, bits({12, 15, 19, 21}), {{2, 100}, {4, 50}, {8, 10}, {16, 100}}, 4.5045, kNone, 1e-4},
        {"Bm, square wave", calcBm, Feed::OneAnswer, &UnitsState::BmUnits, bits({11, 15, 19, 22}), {{2, 100}, {4, 50}, {8, 10}, {16, 100}}, 50000, kNone, 0.01},
        {"H in oersteds", calcH, Feed::OneAnswer, &UnitsState::HdcUnits, bits({0, 5, 9}), {{2, 100}, {4, 1}, {8, 10}}, 12.56637, kNone, 1e-4},
        {"H with mA", calcH, Feed::OneAnswer, &UnitsState::HdcUnits, bits({0, 5, 10}), {{2, 100}, {4, 1}, {8, 10}}, 0.01256637, kNone, 1e-7},
        {"H in ampere-turns", calcH, Feed::OneAnswer, &UnitsState::HdcUnits, bits({1, 5, 9}), {{2, 100}, {4, 1}, {8, 10}}, 10, kNone, 1e-5},
        {"n from H (double)", calcH, Feed::OneAnswer, &UnitsState::HdcUnits, bits({0, 5, 9}), {{1, 12.566370614359161}, {4, 1}, {8, 10}}, 100, kNone, 1e-5},
        {"L from AL, n", calcInd, Feed::OneAnswer, &UnitsState::LvsLoUnits, bits({20, 22}), {{4, 250}, {2, 20}}, 100, kNone, 1e-4},
        {"n from L, AL", calcInd, Feed::OneAnswer, &UnitsState::LvsLoUnits, bits({20, 22}), {{1, 100}, {4, 250}}, 20, kNone, 1e-5},
        {"n, both in nH", calcInd, Feed::OneAnswer, &UnitsState::LvsLoUnits, bits({21, 22}), {{1, 100}, {4, 1}}, 10, kNone, 1e-5},
        {"n, AL per 100 turns", calcInd, Feed::OneAnswer, &UnitsState::LvsLoUnits, bits({19, 23}), {{4, 4}, {1, 1}}, 1581.139, kNone, 1e-2},
        {"mu from L in mH", calcLmu, Feed::OneAnswer, &UnitsState::LvsMuUnits, bits({0, 4, 9}), {{4, 1}, {16, 10}, {8, 1}, {2, 10}}, 7957.747, kNone, 1e-3},
        {"L in H", calcLmu, Feed::OneAnswer, &UnitsState::LvsMuUnits, bits({0, 4, 8}), {{1, 2000}, {16, 10}, {8, 1}, {2, 10}}, 0.000251327, kNone, 1e-9},
        {"L in uH", calcLmu, Feed::OneAnswer, &UnitsState::LvsMuUnits, bits({0, 4, 10}), {{1, 2000}, {16, 10}, {8, 1}, {2, 10}}, 251.327, kNone, 1e-3},
    };
    return c;
}

TEST(DialogSolvers, ExamplesOfTheirUnits)
{
    Calc f;
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.what);
        f.v.units.*c.part = c.units;
        f.v.units.WaveformFactor = 4.44f;
        const SolverAnswer a = pass(f, c.solver, c.feed, c.rows);
        ASSERT_TRUE(a.first.isNumber());
        EXPECT_NEAR(a.first.number(), c.first, c.tolerance);
        if (!std::isnan(c.second)) {
            ASSERT_TRUE(a.second.isNumber());
            EXPECT_NEAR(a.second.number(), c.second, c.tolerance);
        }
    }
}

TEST(DialogSolvers, SumsKeptOrClearedAfterASolve)
{
    struct Kept {
        const char *what;
        Solver solver;
        Feed feed;
        std::vector<Row> rows;
        uint8_t SolverState::*sum;
        uint8_t after;
    };
    const Kept cases[] = {
        {"Ohm's law keeps its pair", calcOhms, Feed::TwoAnswers, {{1, 10}, {2, 2}}, &SolverState::OhmsSum, 3},
        {"resonance keeps its pair", calcResf, Feed::TwoAnswers, {{2, 1}, {4, 1}}, &SolverState::ResfSum, 6},
        {"geometric mean clears", calcGeoMean, Feed::TwoAnswers, {{1, 1000}, {2, 100}}, &SolverState::GeoSum, 0},
        {"flux density clears", calcBm, Feed::OneAnswer, {{2, 100}, {4, 50}, {8, 10}, {16, 100}}, &SolverState::BmSum, 0},
        {"magnetizing force clears", calcH, Feed::OneAnswer, {{2, 100}, {4, 1}, {8, 10}}, &SolverState::HSum, 0},
        {"inductance clears", calcInd, Feed::OneAnswer, {{4, 250}, {2, 20}}, &SolverState::IndSum, 0},
    };
    Calc f;
    f.v.units.LvsLoUnits = bits({20, 22});
    f.v.units.HdcUnits = bits({0, 5, 9});
    f.v.units.WaveformFactor = 4.44f;
    for (const Kept &c : cases) {
        SCOPED_TRACE(c.what);
        pass(f, c.solver, c.feed, c.rows);
        EXPECT_EQ(f.v.Solvers.*c.sum, c.after);
    }
    // Without the hand-over the inductance solver answers nothing, yet starts over.
    calcInd(f.w, {.code = 4, .x = 250});
    EXPECT_TRUE(calcInd(f.w, {.code = 2, .x = 20}).first.isEmpty());
    EXPECT_EQ(f.v.Solvers.IndSum, 0);
}

// A pass that failed leaves the rows it failed on with the solver; the
// dialog's Clear (x = 0, nothing handed over) starts over without solving
// them again, so it never raises.
TEST(DialogSolvers, StartingOverAfterAFailedPassNeverRaises)
{
    struct Failing {
        const char *what;
        Solver solver;
        std::vector<Row> rows;
        uint8_t SolverState::*sum;
    };
    const Failing cases[] = {
        {"temperature coefficient, T2 equal to T1", TempCoRes, {{1, 100}, {2, 120}, {4, 20}, {8, 20}}, &SolverState::TcSum},
        {"temperature coefficient, alpha 0 for T2", TempCoRes, {{16, 0}, {1, 100}, {2, 120}, {4, 20}}, &SolverState::TcSum},
        {"inductance, Lo 0 in single precision", calcInd, {{1, 1}, {4, 1e-300}}, &SolverState::IndSum},
    };
    for (const Failing &c : cases) {
        SCOPED_TRACE(c.what);
        Calc f;
        f.v.units.LvsLoUnits = bits({19, 24});
        EXPECT_THROW(pass(f, c.solver, Feed::OneAnswer, c.rows), VbError);
        EXPECT_NO_THROW(c.solver(f.w, {}));
        EXPECT_EQ(f.v.Solvers.*c.sum, 0);
        EXPECT_NO_THROW(c.solver(f.w, {})); // and again
    }
}

TEST(DialogSolvers, SinglePrecisionAnswersAreSingles)
{
    Calc f;
    f.v.units.LvsMuUnits = bits({0, 4, 9});
    const double mu = pass(f, calcLmu, Feed::OneAnswer, {{4, 1}, {16, 10}, {8, 1}, {2, 10}}).first.number();
    EXPECT_EQ(mu, double(float(mu)));
    EXPECT_EQ(f.v.Solvers.LmuSum, 0); // cleared after a solve
}

TEST(DialogSolvers, OneRowGivesNoAnswerAndZeroStartsOver)
{
    Calc f;
    f.v.units.OhmsUnits = bits({17, 22, 25, 28});
    EXPECT_TRUE(pass(f, calcOhms, Feed::TwoAnswers, {{1, 10}}).first.isEmpty());
    EXPECT_EQ(f.v.Solvers.OhmsSum, 1);
    calcOhms(f.w, {.code = 2, .x = 0});
    EXPECT_EQ(f.v.Solvers.OhmsSum, 0);

    EXPECT_EQ(calcGeoMean(f.w, {}).label, QStringLiteral("Reset Fo"));
}

TEST(DialogSolvers, ResetsPendingBitOnce)
{
    Calc f;
    calcOhms(f.w, {.code = 1, .x = 10});
    f.v.PendingReset = 0x7FFFFFFF;
    calcOhms(f.w, {.code = 2, .x = 10});
    EXPECT_EQ(f.v.Solvers.OhmsSum, 2); // the earlier row was forgotten
    EXPECT_EQ(f.v.PendingReset & 128u, 0u);
    EXPECT_NE(f.v.PendingReset & 256u, 0u);
}

TEST(DialogSolvers, MagnetizingForceForgetsOnRestart)
{
    Calc f;
    f.v.units.HdcUnits = bits({0, 5, 9});
    calcH(f.w, {.code = 2, .x = 100});
    EXPECT_TRUE(calcH(f.w, {.code = 4, .x = 1, .restart = true}).first.isEmpty());
    EXPECT_EQ(f.v.Solvers.HSum, 0);
}

// Each call answers for itself: after a solve, a call that completes
// nothing gives no answer, and the next complete pass gives its own.
TEST(DialogSolvers, AnAnswerIsNotCarriedIntoTheNextCall)
{
    Calc f;
    f.v.units.OhmsUnits = bits({17, 22, 25, 28});
    ASSERT_TRUE(pass(f, calcOhms, Feed::TwoAnswers, {{1, 10}, {2, 2}}).first.isNumber());
    EXPECT_TRUE(calcOhms(f.w, {.code = 4, .x = 3}).first.isEmpty());
    const SolverAnswer again = pass(f, calcOhms, Feed::TwoAnswers, {{4, 10}, {8, 2}});
    EXPECT_EQ(again.first, Value(5.0));
    EXPECT_EQ(again.second, Value(50.0));
}

TEST(DialogSolvers, FailuresRaiseTheProgramsErrorNumbers)
{
    struct Failure {
        const char *what;
        Solver solver;
        Feed feed;
        std::vector<Row> rows;
        int err;
    };
    const Failure failures[] = {
        {"overflow", calcOhms, Feed::TwoAnswers, {{1, 1e300}, {2, 1e-300}}, ErrOverflow},
        {"root of a negative product", calcResf, Feed::TwoAnswers, {{2, -1}, {4, 1}}, ErrIllegalCall},
        {"root of a negative band", calcGeoMean, Feed::TwoAnswers, {{4, -900}, {8, 1100}}, ErrIllegalCall},
        {"beyond single precision", calcLmu, Feed::OneAnswer, {{4, 1e300}}, ErrOverflow},
        {"negative root of turns", calcLmu, Feed::OneAnswer, {{4, -1}, {2, 10}, {8, 1}, {1, 2000}}, ErrIllegalCall},
    };
    Calc f;
    f.v.units.OhmsUnits = bits({17, 22, 25, 28});
    f.v.units.ResonanceUnits = bits({1, 4, 9, 12});
    for (const Failure &c : failures) {
        SCOPED_TRACE(c.what);
        try {
            pass(f, c.solver, c.feed, c.rows);
            ADD_FAILURE() << "no error";
        } catch (const VbError &e) {
            EXPECT_EQ(e.number(), c.err);
        }
    }
}


// Rows as the circuit, ladder, C-core and temperature dialogs send them:
// no hand-over, every call answers when its sum is complete. The last
// call's answer.
SolverAnswer rows(Calc &f, Solver solver, const std::vector<Row> &list, bool checked = false)
{
    SolverAnswer answer;
    for (const Row &r : list)
        answer = solver(f.w, {.code = r.code, .x = r.x, .checked = checked});
    return answer;
}

double dv(const SolverAnswer &a, int i) { return a.values[size_t(i)].toDouble(); }

// Resonance in ohms, uF, mH, Hz.
void resonanceUnits(Calc &f)
{
    f.v.settings.UnitsPW_1 = bits({1, 6, 10, 12});
    resolvePW_1Units(f.w);
}

TEST(CircuitSolvers, SeriesResonanceThenAGivenFrequency)
{
    Calc f;
    resonanceUnits(f);
    SolverAnswer a = rows(f, CalcSRC, {{0, 0}, {6, 10}, {2, 1}, {4, 1}});
    EXPECT_NEAR(dv(a, 2), 5032.92, 0.01);
    EXPECT_NEAR(dv(a, 0), 3.1623, 1e-4);
    EXPECT_NEAR(dv(a, 1), 10, 1e-6); // no Rp: an open circuit
    // Below resonance the angle is negative, above it positive; code 0 is
    // taken as 8.
    a = CalcSRC(f.w, {.code = 0, .x = 4000});
    EXPECT_LT(dv(a, 0), 0);
    EXPECT_EQ(dv(a, 2), 0);
    const SolverAnswer as8 = CalcSRC(f.w, {.code = 8, .x = 4000});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(as8.values[size_t(i)], a.values[size_t(i)]) << i;
    EXPECT_GT(dv(rows(f, CalcSRC, {{8, 6000}}), 0), 0);
    // A re-entry code before any solve stores nothing and answers nothing.
    EXPECT_TRUE(rows(f, CalcSRC, {{0, 0}, {3, 2}, {6, 10}, {2, 1}}).values[2].isEmpty());
    a = rows(f, CalcSRC, {{4, 1}});
    EXPECT_NEAR(dv(a, 2), 5032.92, 0.01); // C is the 1 uF given with code 2
}

TEST(CircuitSolvers, ParallelResonanceAndQBelowOne)
{
    Calc f;
    resonanceUnits(f);
    SolverAnswer a = rows(f, CalcPRC, {{0, 0}, {6, 10}, {4, 1}, {2, 1}});
    EXPECT_NEAR(dv(a, 3), 5032.92, 0.01);
    EXPECT_NEAR(dv(a, 4), 4774.65, 0.01);
    EXPECT_NEAR(dv(a, 0), 3.1623, 1e-4);
    // Re-entering L solves again at once.
    EXPECT_NEAR(dv(rows(f, CalcPRC, {{5, 4}}), 3), 2516.46, 0.01);
    // Q below 1: no parallel frequency, the impedance at the series one.
    EXPECT_EQ(dv(rows(f, CalcPRC, {{0, 0}, {6, 1000}, {4, 1}, {2, 1}}), 4), 0);
    // Given a frequency: its angle and impedance.
    a = rows(f, CalcPRC, {{0, 4000}});
    EXPECT_EQ(dv(a, 0), 0);
    EXPECT_EQ(dv(a, 1), 4000);
    EXPECT_TRUE(a.values[4].isNumber());
}

TEST(CircuitSolvers, LadderElementByElement)
{
    Calc f;
    resonanceUnits(f);
    f.v.DegMode = true;
    SolverAnswer a = rows(f, CalcLNW, {{0, 0}, {6, 1000}, {0, 100}});
    EXPECT_NEAR(a.second.toDouble(), 100, 1e-9);
    EXPECT_NEAR(a.first.toDouble(), 0, 1e-9);
    a = rows(f, CalcLNW, {{5, 10}}); // 10 mH in series
    EXPECT_NEAR(a.second.toDouble(), 118.1, 0.05);
    EXPECT_NEAR(a.first.toDouble(), 32.14, 0.01);
    a = rows(f, CalcLNW, {{6, 1000}, {0, 100}, {3, 1}}); // 1 uF in series
    EXPECT_NEAR(a.second.toDouble(), 187.96, 0.01);
    EXPECT_NEAR(a.first.toDouble(), -57.858, 1e-3);

    // A new frequency empties the ladder: a series element is refused.
    f.messages.clear();
    EXPECT_EQ(CalcLNW(f.w, {.code = 6, .x = 1000}).label, QStringLiteral("F(Hz)"));
    a = rows(f, CalcLNW, {{1, 5}});
    ASSERT_EQ(f.messages.size(), 1u);
    EXPECT_EQ(f.messages[0].text, QStringLiteral("First element must be parallel!"));
    EXPECT_EQ(f.messages[0].title, QStringLiteral("Redo!"));
    EXPECT_TRUE(a.second.isEmpty());

    // Parallel L then C: the susceptances add; at resonance they cancel and
    // the step fails, leaving the ladder as it was.
    const double w = 6.28318530717958 * 1000;
    rows(f, CalcLNW, {{6, 1000}, {4, 1}});
    const double B = f.v.Solvers.LnwB;
    EXPECT_NEAR(B, -1 / (w * 0.001), 1e-9);
    try {
        rows(f, CalcLNW, {{2, 1 / (w * w * 0.001) * 1e6}});
        ADD_FAILURE() << "no error";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), ErrDivByZero);
    }
    EXPECT_EQ(f.v.Solvers.LnwB, B);
}

TEST(CircuitSolvers, CcoreFiveFigures)
{
    Calc f;
    struct Core {
        int32_t units;
        double dims[4];
        double answers[5];
        double tolerance[5];
    };
    // Inches, in², pounds, circular mils, feet; then mm dimensions, cm², kg, mm², cm.
    const Core cores[] = {
        {bits({2, 6, 9, 11, 16}), {1, 1, 2, 3}, {1, 13.14159, 3.627, 4572000, 0.85838}, {1e-6, 1e-4, 1e-3, 1, 1e-4}},
        {bits({0, 4, 8, 12, 17}), {25.4, 25.4, 50.8, 76.2}, {6.4516, 33.38, 1.6452, 2316.6, 26.163}, {1e-4, 1e-2, 1e-3, 0.1, 1e-3}},
    };
    QString aeLabel;
    for (const Core &c : cores) {
        f.v.settings.UnitsF3_3 = c.units;
        ResolveF3_3Units(f.w);
        // three dimensions: no answer
        EXPECT_TRUE(rows(f, calcC_Core, {{0, 0}, {1, c.dims[0]}, {2, c.dims[1]}, {4, c.dims[2]}}).values[0].isEmpty());
        const SolverAnswer a = rows(f, calcC_Core, {{8, c.dims[3]}});
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(dv(a, i), c.answers[i], c.tolerance[i]) << i;
        aeLabel = a.label;
    }
    EXPECT_EQ(aeLabel, QStringLiteral("Ae(cm\xfd)"));
}

TEST(CircuitSolvers, TemperatureCoefficientBothForms)
{
    Calc f;
    struct Tc {
        const char *what;
        bool twenty; // alpha referred to 20 degrees C
        std::vector<Row> given;
        double answer, tolerance;
    };
    const Tc cases[] = {
        {"R2, alpha at T1", false, {{16, 0.00393}, {1, 100}, {4, 20}, {8, 70}}, 119.65, 1e-4},
        {"R2, alpha at 20 with T1 = 20", true, {{16, 0.00393}, {1, 100}, {4, 20}, {8, 70}}, 119.65, 1e-4},
        {"alpha at 20, T1 = 0 is a temperature", true, {{1, 100}, {4, 0}, {2, 110}, {8, 25}}, 0.0037037, 1e-7},
        {"T2", false, {{16, 0.004}, {1, 100}, {2, 120}, {4, 20}}, 70, 1e-3},
    };
    for (const Tc &c : cases) {
        SCOPED_TRACE(c.what);
        TempCoRes(f.w, {.code = 1, .x = 0});
        const SolverAnswer a = rows(f, TempCoRes, c.given, c.twenty);
        ASSERT_TRUE(a.first.isNumber());
        EXPECT_NEAR(a.first.number(), c.answer, c.tolerance);
        EXPECT_EQ(f.v.Solvers.TcSum, 0);
    }
    // T2 = T1 cannot give alpha.
    try {
        rows(f, TempCoRes, {{1, 100}, {2, 110}, {4, 20}, {8, 20}});
        ADD_FAILURE() << "no error";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), ErrDivByZero);
    }
}

// Where the law's factor 1 + alpha * (a change of temperature) is 0 at the
// precision alpha is held in (a single), a resistance that divides by it has
// no answer and one that is multiplied by it is 0; a temperature found from a
// resistance at a temperature where every resistance is 0 has no answer.
TEST(CircuitSolvers, TemperatureCoefficientFactorZeroInSinglePrecision)
{
    struct Tc {
        const char *what;
        bool twenty; // alpha referred to 20 degrees C
        std::vector<Row> given;
        bool refused; // else an answer of exactly 0
    };
    const Tc cases[] = {
        {"R1, alpha at T1", false, {{16, 0.004}, {2, 50}, {4, 20}, {8, -230}}, true},
        {"R1, a negative alpha at T1", false, {{16, -0.01}, {2, 50}, {4, 20}, {8, 120}}, true},
        {"R1, alpha below the singles' normal range", false, {{16, 1e-40}, {2, 50}, {4, 0}, {8, -1e40}}, true},
        {"R2, alpha at T1", false, {{16, 0.004}, {1, 100}, {4, 20}, {8, -230}}, false},
        {"R2, alpha at 20, 0 at T1", true, {{16, 0.004}, {1, 100}, {4, -230}, {8, 70}}, true},
        {"R2, alpha at 20, 0 at T2", true, {{16, 0.004}, {1, 100}, {4, 70}, {8, -230}}, false},
        {"R1, alpha at 20, 0 at T2", true, {{16, 0.004}, {2, 50}, {4, 70}, {8, -230}}, true},
        {"R1, alpha at 20, 0 at T1", true, {{16, 0.004}, {2, 50}, {4, -230}, {8, 70}}, false},
        {"T2, alpha at 20, 0 at T1", true, {{16, 0.004}, {1, 100}, {2, 50}, {4, -230}}, true},
        {"T1, alpha at 20, 0 at T2", true, {{16, 0.004}, {1, 100}, {2, 50}, {8, -230}}, true},
    };
    for (const Tc &c : cases) {
        SCOPED_TRACE(c.what);
        Calc f;
        if (c.refused) {
            try {
                const SolverAnswer a = rows(f, TempCoRes, c.given, c.twenty);
                ADD_FAILURE() << "answered " << a.first.toDouble();
            } catch (const VbError &e) {
                EXPECT_EQ(e.number(), ErrDivByZero);
            }
        } else {
            const SolverAnswer a = rows(f, TempCoRes, c.given, c.twenty);
            ASSERT_TRUE(a.first.isNumber());
            EXPECT_EQ(a.first.number(), 0);
        }
    }
}

} // namespace
} // namespace vel::test
