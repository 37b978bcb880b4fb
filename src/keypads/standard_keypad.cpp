// The Standard keypad: general scientific functions, and the face the
// arithmetic quiz gives it while it runs.
#include "core/frm_ostrel.h"
#include "keypads/quizpanel.h"
#include "keypads/keypad_face.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

namespace vel {

namespace {
using namespace face;

const KeypadFace kStandard = {{
    {"1/x", "Arial", 10, false, F, " X key ", true, On},
    {"x²", "Arial", 10, false, F, " Shift+Ctrl+X ", true, On},
    {"Ö´", "Symbol", 10, false, F, " Ctrl+X ", true, On},
    {"p", "Symbol", 14, false, F,
     " Click: pi (P key) | Ctrl-Click: pi² (Ctrl+P key) | Alt-Click: pi^(1/3) | Ctrl+Alt-Click: 2pi (Sh+Ctrl+P key) | Shift+key-Click = reciprocal ",
     true, On},
    {"%", "Arial", 10, false, F, " Click: x % of y | Shift-Click: % diff y to x | Ctrl-Click: ± x% of y ", true, On},
    {"y^x", "Arial", 8, false, F,
     " Click: y^x | Shift-Click: y^n = x (find n) | Ctrl-Click: 2^x | Alt-Click: 2^n = x (find n) ", true, On},
    {"WC", "Arial", 7, false, F,
     " Wind Chill: wind velocity(mph) [^], temperature (°F) [click] | Heat Index: Rel. Humidity (%) [^], temperature (°F) [Shift-click] ",
     true, On},
    {"p±", "Arial", 10, false, F, " Teach math: Add (+) [Click] | Subtract (-) Shift-Click ", true, On},
    {"dD8", "Arial", 7, false, F,
     " days between 2 dates: Date1 (mm.ddyyy) [^], Date2 [Click] | Shift-Click: change date2 | Ctrl+: add days | Alt+: add weeks | Shift+Ctrl+: display Date1 ",
     true, On},
    {"Now", "Arial", 7, false, F, " Click: today's date | Shift-Click: day of week | Ctrl-Click: convert days to weeks ",
     true, On},
    {"px÷", "Arial", 10, false, F, " Teach math: Multiply (x) [Click] | Divide (÷) Shift-Click ", true, On},
    {"Rnd", "Arial", 7, false, F,
     " Click: Round y, x places | Shift+: Integer portion of x | Ctrl+: Fractional portion of x Alt+: Floor x | Shift+Alt: Ceiling x ",
     true, On},
    {"P:R", "Arial", 8, false, F, " Polar to Rect.; Ø [^], r [Click] | Rect. to Polar; jy [^], x [Shift+Click] ", true,
     On},
    {"ln+", "Arial", 10, false, F, " Click: ln(x + 1) | Shift+: (e^x) - 1 ", true, On},
    {"ln", "Arial", 10, false, F, " Click: natural log | Shift+: e^x ", true, On},
    {"Log", "Arial", 7, false, F, " Click: Base 10 Log | Shift+: 10^x ", true, On},
    {"tax", "Arial", 10, false, F, "  Compute sales tax: Subtotal [Click] | Change Rate(%) [Ctrl+] | View Rate [Shift+] ",
     true, On},
    {"S", "Symbol", 10, false, F,
     " Statistics: sum [Click] | sum- [Ctrl+] | mean [Alt] | Std Dev. [Ctrl+Alt+] // Show: sum [Shift+] | sum x², y² [Shift+Ctrl+] | sum x*y [Shift+Alt] // Reset [Shift+Ctrl+Alt+] ",
     true, On},
    {"Intr", "Arial", 10, false, KeyColour::Yellow, " Coumpound Interest Calculator: Loan Amount [Shift+Click] ", true,
     On},
    {"f:d", "Arial", 10, false, F,
     "  fraction to decimal: num.denom [Click]  // Board Feet: thickness (in) Shift+ | width (in) Ctrl+ | length (ft) Alt+ OR length (in) Shift+Alt+ ",
     true, On},
    {"e", "Arial", 10, false, F, " Click: e | Ctrl+: e² | Alt+: e^½ | Shift+key+ = reciprocal ", true, On},
    {"Ö", "Symbol", 10, false, F, " Click: 2^½ | Ctrl+: 3^½ | Alt+: 10^½ | Shift+key+ = reciprocal ", true, On},
    {"Öp", "Symbol", 10, false, F, " Click: pi^½ | Ctrl+: (2pi)^½ | Alt+: (pi/2)^½ | Shift+key+ = reciprocal ", true,
     On},
    {"N!", "Arial", 8, false, F, " Click: N!(x) Factorial | Shift+: N!(Int(x)) | Ctrl+: Gamma(x)", true, On},
}};
} // namespace

const KeypadFace &standardFace()
{
    return kStandard;
}

void frm_Ostrel::mnuStd_Click()
{
    beginKeypad(Keypad::Standard, "Standard");
    applyKeypadFace(kStandard.data());
}

// ---- The quiz ----

namespace {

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
    const QSignalBlocker block(w_.optFix[size_t(mode)]);
    w_.optFix[size_t(mode)]->setChecked(true);
}

void QuizPanel::pressDigits(int digits)
{
    // A plain press: a held modifier would make the digits button ignore it.
    w_.vp().ShiftState = 0;
    w_.setEntryText(QString::number(digits));
    w_.cmdDigits_Click();
}

std::vector<QWidget *> QuizPanel::disabled() const
{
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
    for (int i = 0; i < 24; ++i)
        w_.cmdFunctions[size_t(i)]->setVisible(i == kQuizKey);
    QPushButton *key = w_.cmdFunctions[kQuizKey];
    key->setText(QStringLiteral("max"));
    key->setAccessibleName(QStringLiteral("max"));
    setKeyFont(key, QStringLiteral("Small Fonts"), 7, false);
    key->setToolTip(division ? QStringLiteral("Enter Max. answer [Click]") : QStringLiteral("Enter Max. number used [Click]"));
    for (QWidget *c : disabled())
        c->setEnabled(false);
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
    QFont f = key->font();
    f.setBold(false);
    key->setFont(f);
}

} // namespace vel
