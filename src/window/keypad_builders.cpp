// The keypad builders and what they share: each lays its keypad's face
// (keypads/) on the function buttons, with the captions, menus and
// resolvers that go with it; the Convert keypad's marks and repeat key; the
// face the arithmetic quiz gives the Standard keypad while it runs.
#include "window/awgcaption.h"
#include "window/entrybox.h"
#include "window/frm_ostrel.h"
#include "window/quizpanel.h"
#include "keypads/keypad_face.h"
#include "platform/platform.h"

#include <QAction>
#include <algorithm>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <QRadioButton>
#include <algorithm>

namespace vel {

namespace {

StoredFont storedFontOf(const char *font)
{
    const QLatin1String name(font);
    if (name == QLatin1String("Symbol"))
        return StoredFont::Symbol;
    if (name == QLatin1String("Terminal"))
        return StoredFont::Terminal;
    return StoredFont::Plain;
}

void setColour(QPushButton *b, KeyColour c)
{
    if (c == KeyColour::Face) {
        b->setPalette(QPalette());
        return;
    }
    QPalette p = b->palette();
    const QColor face = QPalette().color(QPalette::Button);
    QColor tint = keyColour(c);
    if (face.lightness() < 128) {
        // On a dark palette the pale tints would glare: the same hue, a
        // little lighter than the dark face, under the palette's own text.
        tint = QColor::fromHsl(tint.hslHue(), 110, std::min(255, face.lightness() + 32));
        p.setColor(QPalette::ButtonText, QPalette().color(QPalette::ButtonText));
    } else {
        p.setColor(QPalette::ButtonText, Qt::black);
    }
    p.setColor(QPalette::Button, tint);
    b->setPalette(p);
}

} // namespace

// The magnet-wire key names the insulation build in force; the keypad's face
// is laid again after every modifier, so it is named again each time.
void showInsulationBuild(frm_Ostrel &w)
{
    static const char *const build[5] = {nullptr, " S ", " H ", " T ", " Q "};
    const VarPub &v = w.vp();
    if (v.KeypadId != Keypad::Magnetics || v.settings.InsulationBuild < 1 || v.settings.InsulationBuild > 4)
        return;
    QPushButton *b = w.cmdFunctions[15];
    const QString family = b->font().family();
    setStoredCaption(b, QStringLiteral("AWG\n") + QLatin1String(build[v.settings.InsulationBuild]),
                     family == QLatin1String("Symbol")     ? StoredFont::Symbol
                     : family == QLatin1String("Terminal") ? StoredFont::Terminal
                                                           : StoredFont::Plain);
}

void frm_Ostrel::applyKeypadFace(const ButtonFace *face)
{
    // Every button starts from plain Arial 10 on the button face; then the
    // keypad's own font, size, weight and colour.
    for (int i = 0; i < 24; ++i) {
        QPushButton *b = cmdFunctions[size_t(i)];
        const ButtonFace &f = face[i];
        b->setVisible(f.visible);
        if (f.enabled != KeyEnabled::Keep)
            b->setEnabled(f.enabled == KeyEnabled::Enable);
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        font.setBold(false);
        font.setUnderline(false);
        b->setFont(font);
        setColour(b, KeyColour::Face);
        font.setFamily(QString::fromLatin1(f.font));
        font.setPointSize(f.size);
        font.setBold(f.bold);
        b->setFont(font);
        setColour(b, f.colour);
    }
    for (int i = 0; i < 24; ++i) {
        QPushButton *b = cmdFunctions[size_t(i)];
        const ButtonFace &f = face[i];
        if (f.caption)
            setStoredCaption(b, QString::fromUtf8(f.caption), storedFontOf(f.font));
        if (f.tip) {
            const QString tip = QString::fromUtf8(f.tip);
            b->setToolTip(tip);
            changeAccessibleDescription(b, tip.simplified());
        }
    }
}

void frm_Ostrel::mnuEngBinary_Click()
{
    VarPub &v = vp_;
    v.TablesActive = false;
    KeypadFrame::EnableF11F12(*this);
    if (v.WordSize == 0)
        v.WordSize = 64;
    if (!v.BinaryMode) {
        // Entering, not rebuilding: the user's display format is kept for
        // the way out.
        calc_.saveDisplay(v.DisplayDigits);
        for (QRadioButton *o : optFix)
            o->setEnabled(false);
        v.DisplayDigits = 0;
    }
    v.BinaryMode = true;
    KeypadFrame::ResetCnvrtLabel(*this);
    cmdDigits->setText(QStringLiteral("wrdsze(%1)").arg(double(v.WordSize)));
    cmdDigits->setToolTip(QStringLiteral(" Change Word Size (4 - 64) "));
    cmdChs->setText(QStringLiteral("Mod"));
    cmdChs->setToolTip(QStringLiteral(" Recall last Remainder "));
    if (v.base.BinaryRemainder.isEmpty())
        cmdChs->setEnabled(false);
    v.KeypadId = Keypad::Binary;
    KeypadFrame::PushKeypadHistory(*this);
    lblName->setText(QStringLiteral("Binary"));
    applyKeypadFace(binaryFace().data());
    // The byte rotates and shifts need more than one byte.
    if (v.WordSize < 9)
        for (int i : {3, 20, 8, 9})
            cmdFunctions[size_t(i)]->setEnabled(false);
}

void frm_Ostrel::mnuConvert_Click()
{
    VarPub &v = vp_;
    KeypadFrame::beginKeypad(*this, Keypad::Convert, "Convert");
    MarkConvertButton(v.KeyUsedSinceReset ? 0 : -1);
    lblCnvrt->show();
    // The marks are this keypad's own: the face is laid under them.
    std::array<std::pair<bool, bool>, 24> marks;
    for (int i = 0; i < 24; ++i) {
        const QFont f = cmdFunctions[size_t(i)]->font();
        marks[size_t(i)] = {f.bold(), f.underline() || (v.convert.ConvertKeyMask & (1 << i))};
    }
    applyKeypadFace(convertFace().data());
    for (int i = 0; i < 24; ++i) {
        QPushButton *b = cmdFunctions[size_t(i)];
        QFont f = b->font();
        f.setBold(marks[size_t(i)].first);
        f.setUnderline(marks[size_t(i)].second);
        b->setFont(f);
        if (!v.convert.ConvertPlainTips[size_t(i)].isEmpty())
            b->setToolTip(v.convert.ConvertTips[size_t(i)]);
    }
}

void frm_Ostrel::MarkConvertButton(int k)
{
    VarPub &v = vp_;
    auto setMark = [this](int i, bool bold, bool on) {
        QPushButton *b = cmdFunctions[size_t(i)];
        QFont f = b->font();
        if (bold)
            f.setBold(on);
        else
            f.setUnderline(on);
        b->setFont(f);
    };
    if (k > 2) {
        if (v.convert.NoConvertMark)
            return;
        RememberedConvertKey = k;
        setMark(k, false, true);
        v.convert.ConvertKeyMask |= int32_t(1) << k;
    } else if (k == 0) {
        k = RememberedConvertKey;
    }
    for (int i = 3; i < 24; ++i)
        setMark(i, true, false);
    if (k <= 0)
        return;
    setMark(k, true, true);
}

void frm_Ostrel::RepeatConvert()
{
    VarPub &v = vp_;
    if (v.ProgramModeOn)
        return;
    const int back = v.KeypadId;
    if (back == Keypad::Program || back == Keypad::MemoryArray) {
        focusEntry();
        return;
    }
    mnuConvert_Click();
    for (int i = 3; i < 24; ++i) {
        if (cmdFunctions[size_t(i)]->font().bold()) {
            cmdFunctions_Click(i);
            break;
        }
    }
    v.KeypadId = back;
    // The letter drills were reached from the Tables keypad; returning to a
    // code without its face would leave buttons that do nothing.
    if (!BuildMenuKeypad(back) && (back == Keypad::Tables || back == Keypad::LetterDrills)) {
        v.TablesActive = false;
        TablesKeypad();
        v.TablesActive = true;
    }
}

namespace {
// Shift with a click on F12 repeats the marked conversion. The press is
// taken here, so the click that would also switch the memory array never
// happens.
class F12ShiftClick : public QObject {
public:
    explicit F12ShiftClick(frm_Ostrel &w) : QObject(&w), w_(w) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() != Qt::LeftButton || EntryBox::modifierBits(me->modifiers()) != Mod::Shift)
            return false;
        w_.vp().ShiftState = 0;
        w_.RepeatConvert();
        return true;
    }

private:
    frm_Ostrel &w_;
};
} // namespace

void KeypadFrame::setUpConvertKeys(frm_Ostrel &w)
{
    w.cmdF12->installEventFilter(new F12ShiftClick(w));
}

void frm_Ostrel::mnuEngNormal_Click()
{
    KeypadFrame::beginKeypad(*this, Keypad::Engineering, "Engineering");
    KeypadFrame::runKeypadResolvers(*this, Keypad::Engineering);
    applyKeypadFace(engineeringFace().data());
    KeypadFrame::showKeypadInfo(*this, EngInfoShown, vp_.settings.EngInfoCount, SettingsText::EngInfoCount,
                                QStringLiteral("Engineering Keypad"),
                                QStringLiteral(" Ctrl+Right click any of the light colored Buttons to"));
}

void KeypadFrame::runKeypadResolvers(frm_Ostrel &w, int keypad)
{
    // A resolver not built yet writes nothing; no button keeps the tooltip
    // or the caption of the keypad shown before. A caption a resolver writes
    // again is not blanked first, or a screen reader would hear it change
    // twice after every key.
    const KeypadFace &face = keypad == Keypad::Engineering ? engineeringFace() : magneticsFace();
    for (int i = 0; i < 24; ++i) {
        if (!face[size_t(i)].tip)
            w.cmdFunctions[size_t(i)]->setToolTip(QString());
        if (!face[size_t(i)].caption)
            w.cmdFunctions[size_t(i)]->setProperty("storedCaption", QString());
    }
    // The order decides which resolver's tooltip a shared button keeps.
    if (keypad == Keypad::Engineering) {
        w.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
        w.ResolveUnitsWord(UnitsWordId::UnitsF0_3);
        w.ResolveUnitsWord(UnitsWordId::UnitsPW_1);
    } else {
        w.ResolveUnitsWord(UnitsWordId::UnitsF3_1);
        w.ResolveUnitsWord(UnitsWordId::UnitsWord);
        w.ResolveUnitsWord(UnitsWordId::UnitsF3_3);
    }
    for (int i = 0; i < 24; ++i)
        if (!face[size_t(i)].caption && storedCaption(w.cmdFunctions[size_t(i)]).isEmpty())
            setStoredCaption(w.cmdFunctions[size_t(i)], QString(), StoredFont::Plain);
}

void KeypadFrame::showKeypadInfo(frm_Ostrel &w, bool &shown, uint8_t &count, SettingsText field, const QString &title,
                                 const QString &firstLine)
{
    if (shown || count >= 7)
        return;
    w.msgBox(firstLine + QStringLiteral("\r\nchange the units used for that function, and the\r\n"
                                      "yellow buttons perform multiple calculations!"),
           Mb::OKOnly, title);
    count = uint8_t(count + 1);
    // Shown once per run even when the count cannot be stored.
    shown = true;
    w.settingsFile().write(field, QString::number(count));
}

void frm_Ostrel::mnuMag_Click()
{
    KeypadFrame::beginKeypad(*this, Keypad::Magnetics, "Magnetics");
    KeypadFrame::runKeypadResolvers(*this, Keypad::Magnetics);
    applyKeypadFace(magneticsFace().data());
    // The face names Heavy, the build at start; another build in force is named on it.
    if (vp_.settings.InsulationBuild != 2)
        showInsulationBuild(*this);
    KeypadFrame::showKeypadInfo(*this, MagInfoShown, vp_.settings.MagInfoCount, SettingsText::MagInfoCount,
                                QStringLiteral("Magnetics Keypad"),
                                QStringLiteral("Ctrl+Right click any of the light colored Buttons to"));
}

void frm_Ostrel::mnuStd_Click()
{
    KeypadFrame::beginKeypad(*this, Keypad::Standard, "Standard");
    applyKeypadFace(standardFace().data());
}

void frm_Ostrel::TablesKeypad()
{
    VarPub &v = vp_;
    v.ShiftState = 0;
    if (v.ProgramModeOn)
        return;
    v.LoadProgramDirect = false;
    // Reached from the Binary keypad, base-number mode ends here as on every
    // other keypad: these tables take real numbers and the display formats
    // must work again. Reached from the letter drills, F11 and F12 work again.
    KeypadFrame::leaveBinaryMode(*this);
    KeypadFrame::EnableF11F12(*this);
    v.KeypadId = Keypad::Tables;
    lblName->setText(QStringLiteral("Tables"));
    v.TablesActive = true;
    KeypadFrame::ResetCnvrtLabel(*this);
    applyKeypadFace(tablesFace().data());
}

void frm_Ostrel::LetterDrillKeypad()
{
    VarPub &v = vp_;
    v.KeypadId = Keypad::LetterDrills;
    v.TablesActive = false;
    cmdF11->setEnabled(false);
    cmdF12->setEnabled(false);
    for (QAction *m : {mnuStd, mnuEngNormal, mnuEngBinary, mnuMag, mnuTrig, mnuConvert})
        if (m)
            m->setEnabled(true);
    lblName->setText(QStringLiteral("Letter Drills"));
    QFont f = lblCnvrt->font();
    f.setPointSize(8);
    f.setBold(true);
    lblCnvrt->setFont(f);
    lblCnvrt->setText(QStringLiteral("F9 or KP\nto Exit!"));
    lblCnvrt->setToolTip(QString());
    lblCnvrt->show();
    applyKeypadFace(letterDrillsFace().data());
    v.XReg = Value::noResult();
}

void frm_Ostrel::mnuTrig_Click()
{
    KeypadFrame::beginKeypad(*this, Keypad::Trigonometry, "Trigonometry");
    applyKeypadFace(trigonometryFace().data());
    // The right-triangle key holding an angle takes no second angle.
    cmdFunctions[13]->setEnabled(!vp_.tri.RtAngleKeyDisabled);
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
    w_.calc().setEntry(QString::number(digits));
    w_.cmdDigits_Click();
}

std::vector<QWidget *> QuizPanel::disabled() const
{
    // Drop, x<>y, Last x and REG are the engine's stack keys.
    std::vector<QWidget *> c = {w_.cmdChs, w_.cmdDigits, w_.cmdEex, w_.cmdView, w_.cmdEnter, w_.cmdNumPad[10]};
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
    if (w_.calc().stackKeys().store)
        v.RegistersUsed = true;
    w_.calc().setStackKeys({false, false, false});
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
    w_.calc().setStackKeys({true, true, w_.vp().RegistersUsed || w_.calc().stackKeys().store});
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
