#pragma once
// The main window's face as the arithmetic quiz changes it.
#include "mathfn/quiz.h"

#include <vector>

class QWidget;

namespace vel {

class frm_Ostrel;

class QuizPanel : public QuizWindow {
public:
    explicit QuizPanel(frm_Ostrel &w) : w_(w) {}
    Host &host() override;
    Platform &platform() override;
    bool skinsShown() override;
    void showSkins(bool on) override;
    void selectDisplayMode(int mode) override;
    void pressDigits(int digits) override;
    void narrowToQuizKey(bool division) override;
    void askOnQuizKey() override;
    void enableArithmetic() override;
    void restoreAfterQuiz() override;

private:
    // The controls the quiz disables, and those it hides.
    std::vector<QWidget *> disabled() const;
    std::vector<QWidget *> hidden() const;
    frm_Ostrel &w_;
};

} // namespace vel
