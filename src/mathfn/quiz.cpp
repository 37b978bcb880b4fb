// The arithmetic quiz.
#include "mathfn/quiz.h"

#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/keysupport.h"
#include "platform/numtext.h"
#include "platform/platform.h"

#include <cmath>
#include <utility>

namespace vel {

using namespace keys;

namespace {

// The values match TeachMath's selectors 2 to 5, and mode minus kAdd indexes the sign and name
// tables, so they must stay consecutive and in this order.
enum Operation : uint8_t { kAdd = 2, kSubtract = 3, kMultiply = 4, kDivide = 5 };

void makeQuestion(QuizWindow &w)
{
    VarPub &v = w.host().vp();
    QuizState &q = v.quiz;
    Random &random = w.platform().random();
    // If next() gives a value in [0, 1), the + 1 before the floor makes the draw run from 1 to
    // maximum: maximum 12 with 0.5 gives floor(7) = 7.
    int a = int(std::floor(q.maximum * random.next() + 1));
    int b = int(std::floor(q.maximum * random.next() + 1));
    // Keeping a at least b keeps a subtraction's answer at 0 or more.
    if (a < b)
        std::swap(a, b);
    static const char16_t *const signs[] = {u"+ ", u"- ", u"x ", u"\u00F6 "};
    // By now mode is 2 to 5, quizKey having taken the 10 off, so mode - kAdd picks the operator
    // shown before b.
    q.questionLabel = QString::fromUtf16(signs[q.mode - kAdd]) + QString::number(b);
    switch (q.mode) {
    case kAdd: q.answer = float(a + b); break;
    case kSubtract: q.answer = float(a - b); break;
    case kMultiply: q.answer = float(a * b); break;
    default:
        // The product is shown, so that every quotient is whole.
        q.answer = float(a);
        // Example: a 7 and b 3 show 21 with the sign and 3, and 7 is the answer.
        a *= b;
        break;
    }
    // Kept so that a wrong answer can show the same question again; 99 × 99 = 9801 fits in
    // int16_t.
    q.a = int16_t(a);
    q.b = float(b);
    setResult(v, a, q.questionLabel);
}

void enter(Host &h, double value, const QString &label)
{
    enterExtra(h, value, label);
}

void start(QuizWindow &w, uint8_t operation)
{
    Host &h = w.host();
    VarPub &v = h.vp();
    QuizState &q = v.quiz;
    if (w.skinsShown()) {
        w.showSkins(false);
        q.switchedSkinsOff = true;
    }
    // Saved here and put back by finish.
    q.savedMode = v.DisplayMode;
    q.savedDigits = v.DisplayDigits;
    w.selectDisplayMode(0);
    v.XReg = Value(0.0);
    w.pressDigits(0);
    v.NoAutoFormat = true;
    // A mode above 10 marks the wait for the maximum; quizKey takes the 10 off when the maximum is
    // accepted.
    q.mode = uint8_t(operation + 10);
    w.narrowToQuizKey(operation == kDivide);
    static const char16_t *const names[] = {u"Addition (+)", u"Subtraction (-)", u"Mutiplication (x)",
                                            u"Division (\u00F6)"};
    setResult(v, 0, QString::fromUtf16(names[operation - kAdd]));
    v.KeyStepActive = true;
}

// Ends the quiz; what x shows: the count after ten answers (no label), the
// count so far when a question was waiting ("Correct!"), else 0.
void finish(QuizWindow &w, bool tenAnswers)
{
    Host &h = w.host();
    VarPub &v = h.vp();
    QuizState &q = v.quiz;
    // Read before anything is cleared; after ten answers quizKey has already emptied the label,
    // and tenAnswers decides instead.
    const bool questionPending = !q.questionLabel.isEmpty();
    q.mode = 0;
    q.counter = 0;
    v.ShiftState = 0;
    w.restoreAfterQuiz();
    v.KeyStepActive = false;
    v.NoAutoFormat = false;
    w.selectDisplayMode(q.savedMode);
    w.pressDigits(q.savedDigits);
    w.platform().clock().pause(300);
    if (tenAnswers)
        setResult(v, q.correct, QString());
    else if (questionPending)
        setResult(v, q.correct, QStringLiteral("Correct!"));
    else
        setResult(v, 0, QString());
    q.correct = 0;
    q.wrong = 0;
    q.questionLabel.clear();
    h.calc().saveDisplay(0);
    // Skins come back only when start turned them off.
    if (q.switchedSkinsOff) {
        w.showSkins(true);
        q.switchedSkinsOff = false;
    }
}

void quizKey(QuizWindow &w)
{
    Host &h = w.host();
    VarPub &v = h.vp();
    QuizState &q = v.quiz;
    const double x = xValue(v);
    if (q.mode == 0)
        return;
    if (q.mode > 10) {
        // The maximum must lie in 1 to 99; 12.5 is accepted and rounds half to even to 12.
        if (x > 99 || x < 1) {
            h.msgBox(QStringLiteral("Number must be between 1 and 99!"), Mb::OKOnly, QStringLiteral("Error!"));
            return;
        }
        q.mode = uint8_t(q.mode - 10);
        q.maximum = uint8_t(roundHalfEven(x));
        enter(h, x, QStringLiteral("Maximum number used"));
        w.askOnQuizKey();
        makeQuestion(w);
        return;
    }
    // Every answer counts, right or wrong, so a wrong answer uses up one of the ten.
    ++q.counter;
    h.calc().pop(); // the answer's own entry
    // Exact comparison; whole answers up to 9801 are exact both in float and in double.
    const bool right = x == double(q.answer);
    if (right)
        ++q.correct;
    else
        ++q.wrong;
    enter(h, x, right ? QStringLiteral("You are right!") : QStringLiteral("Try again"));
    // The tenth answer ends the quiz.
    if (q.counter > 9) {
        w.enableArithmetic();
        enter(h, q.correct, QStringLiteral("Correct Answers!"));
        if (q.wrong > 0) {
            enter(h, q.wrong, QStringLiteral("Number(s) wrong :("));
            q.wrong = 0;
        }
        q.questionLabel.clear();
        finish(w, true);
    } else if (right) {
        makeQuestion(w);
    } else {
        // A wrong answer leaves the stored answer as it was and shows the same question again.
        setResult(v, q.a, q.questionLabel);
    }
}

} // namespace

bool quizRunning(const VarPub &v)
{
    return v.quiz.mode != 0;
}

void TeachMath(QuizWindow &w, uint8_t selector)
{
    VarPub &v = w.host().vp();
    QuizState &q = v.quiz;
    // The reset zeroes only mode and counter; the correct and wrong counts stay as they were.
    if (keys::takeReset(v, ResetBit::Quiz)) {
        q.mode = 0;
        q.counter = 0;
    }
    // Other selectors do nothing, and 6 does nothing while no quiz runs.
    if (selector >= kAdd && selector <= kDivide)
        start(w, selector);
    else if (selector == 0)
        quizKey(w);
    else if (selector == 6 && quizRunning(v))
        finish(w, false);
}

} // namespace vel
