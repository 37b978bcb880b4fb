#pragma once
// The arithmetic quiz of the Standard keypad: ten questions of one operation,
// each answer written to the running tape.
#include <cstdint>

namespace vel {

class Host;
class Platform;
struct VarPub;

// What the quiz changes on the calculator's face while it runs.
class QuizWindow {
public:
    virtual ~QuizWindow() = default;
    virtual Host &host() = 0;
    virtual Platform &platform() = 0;
    virtual bool skinsShown() = 0;
    virtual void showSkins(bool on) = 0;
    virtual void selectDisplayMode(int mode) = 0;
    // The digits button pressed with n typed.
    virtual void pressDigits(int digits) = 0;
    // Every function button hidden but the quiz key, which asks for the
    // maximum; the keys that would disturb the quiz disabled or hidden.
    virtual void narrowToQuizKey(bool division) = 0;
    // The quiz key waits for answers.
    virtual void askOnQuizKey() = 0;
    virtual void enableArithmetic() = 0;
    // Everything the quiz hid or disabled is back, with the Standard keypad.
    virtual void restoreAfterQuiz() = 0;
};

// sel 2 to 5 starts a quiz of addition, subtraction, multiplication or
// division; 0 is the quiz key (the maximum, or an answer); 6 ends a running
// quiz.
void TeachMath(QuizWindow &w, uint8_t selector);
bool quizRunning(const VarPub &v);

} // namespace vel
