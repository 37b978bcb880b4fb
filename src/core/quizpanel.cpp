// The quiz reduces the keypad to its one key and keeps the user from
// changing formats, keypads or the stack while it runs.
#include "core/quizpanel.h"

#include "core/frm_ostrel.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

namespace vel {

namespace {

// The one function button of the 24 that stays visible while the quiz runs.
constexpr int kQuizKey = 7;

void setKeyFont(QPushButton *b, const QString &family, int points, bool bold)
{
    QFont f = b->font();
    f.setFamily(family);
    f.setPointSize(points);
    f.setBold(bold);
    b->setFont(f);
}

} // namespace

Host &QuizPanel::host() { return w_; }
Platform &QuizPanel::platform() { return w_.platform(); }
bool QuizPanel::skinsShown() { return w_.mnuSkins->isChecked(); }

void QuizPanel::showSkins(bool on)
{
    w_.vp().SkinsOff = !on;
    w_.mnuSkins->setChecked(on);
}

void QuizPanel::selectDisplayMode(int mode)
{
    w_.optFix_Click(mode);
    // optFix_Click has already run once. Blocking signals keeps setChecked from running it a
    // second time.
    const QSignalBlocker block(w_.optFix[size_t(mode)]);
    w_.optFix[size_t(mode)]->setChecked(true);
}

void QuizPanel::pressDigits(int digits)
{
    // A plain press: a held modifier would make the digits button ignore it.
    w_.vp().ShiftState = 0;
    // The digit count reaches cmdDigits_Click through the entry text, which is where that
    // procedure reads it.
    w_.setEntryText(QString::number(digits));
    w_.cmdDigits_Click();
}

std::vector<QWidget *> QuizPanel::disabled() const
{
    // narrowToQuizKey and restoreAfterQuiz share this list, so the widgets disabled are exactly
    // those re-enabled. cmdNumPad[10] is the decimal separator key.
    std::vector<QWidget *> c = {w_.cmdChs, w_.cmdDigits, w_.cmdDown, w_.cmdEex, w_.cmdLastx,
                                w_.cmdXchgY, w_.cmdView, w_.cmdEnter, w_.cmdNumPad[10]};
    for (QPushButton *b : w_.cmdMath)
        c.push_back(b);
    return c;
}

std::vector<QWidget *> QuizPanel::hidden() const
{
    std::vector<QWidget *> c = {w_.optDeg, w_.optRad, w_.optGrad};
    for (QRadioButton *r : w_.optFix)
        c.push_back(r);
    return c;
}

void QuizPanel::narrowToQuizKey(bool division)
{
    VarPub &v = w_.vp();
    // All 24 buttons are walked, so the loop both shows the quiz key and hides every other key.
    for (int i = 0; i < 24; ++i)
        w_.cmdFunctions[size_t(i)]->setVisible(i == kQuizKey);
    QPushButton *key = w_.cmdFunctions[kQuizKey];
    key->setText(QStringLiteral("max"));
    key->setAccessibleName(QStringLiteral("max"));
    setKeyFont(key, QStringLiteral("Small Fonts"), 7, false);
    key->setToolTip(division ? QStringLiteral("Enter Max. answer [Click]") : QStringLiteral("Enter Max. number used [Click]"));
    for (QWidget *c : disabled())
        c->setEnabled(false);
    // This records that STO was enabled, so restoreAfterQuiz enables it again only in that case.
    if (w_.cmdSTO->isEnabled())
        v.RegistersUsed = true;
    w_.cmdSTO->setEnabled(false);
    for (QAction *m : {w_.mnuEngNormal, w_.mnuEngBinary, w_.mnuMag, w_.mnuTrig, w_.mnuConvert, w_.mnuStd})
        m->setEnabled(false);
    for (QWidget *c : hidden())
        c->hide();
}

void QuizPanel::askOnQuizKey()
{
    QPushButton *key = w_.cmdFunctions[kQuizKey];
    key->setText(QStringLiteral("?"));
    key->setAccessibleName(QStringLiteral("?"));
    key->setToolTip(QStringLiteral(" Input Answer! "));
    key->setEnabled(true);
    // The family set by narrowToQuizKey is kept; only the size grows to 12 points and the text
    // turns bold.
    setKeyFont(key, key->font().family(), 12, true);
    key->setFocus();
}

void QuizPanel::enableArithmetic()
{
    for (QPushButton *b : w_.cmdMath)
        b->setEnabled(true);
}

void QuizPanel::restoreAfterQuiz()
{
    enableArithmetic();
    for (QPushButton *b : w_.cmdFunctions)
        b->setVisible(true);
    for (QWidget *c : disabled())
        c->setEnabled(true);
    if (w_.vp().RegistersUsed)
        w_.cmdSTO->setEnabled(true);
    for (QAction *m : {w_.mnuEngNormal, w_.mnuEngBinary, w_.mnuMag, w_.mnuTrig, w_.mnuConvert, w_.mnuStd})
        m->setEnabled(true);
    for (QWidget *c : hidden())
        c->show();
    w_.mnuStd_Click();
    QPushButton *key = w_.cmdFunctions[kQuizKey];
    // Only the bold set by askOnQuizKey is undone here.
    QFont f = key->font();
    f.setBold(false);
    key->setFont(f);
}

} // namespace vel
