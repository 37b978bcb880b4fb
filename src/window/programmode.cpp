// Program mode: the program keypad on the function buttons, the F11 button,
// the loader's and the interpreter's way into the main window.
#include "window/frm_ostrel.h"
#include "platform/platform.h"
#include "programs/interpreter.h"
#include "programs/keywords.h"
#include "programs/programhost.h"

#include "keypads/dispatch.h"
#include "keypads/keypad_face.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace vel {

// While a program runs, the user's keys and clicks in the main window are
// refused; Esc asks the run to stop, also when pressed in one of the run's
// boxes (which it closes as well). Painting, timers and the windows the run
// opens go on as usual; what the accessibility bus asks of the window's
// controls is refused by the controls' procedures (programRunning()).
class ProgramRunInput : public QObject {
public:
    explicit ProgramRunInput(frm_Ostrel &w) : w_(w) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool esc = key->key() == Qt::Key_Escape && !key->isAutoRepeat();
            if (!inWindow(watched)) {
                // A box of the run's lines, not the report at its end nor the loader's questions.
                if (esc && w_.vp_.RunDepth > 0)
                    w_.programStopAsked_ = true;
                return false;
            }
            if (esc) {
                w_.programStopAsked_ = true;
                w_.platform_.ui().endBoxes();
            }
            return true;
        }
        case QEvent::ShortcutOverride:
            // Taken by the window, so no menu shortcut fires.
            if (!inWindow(watched))
                return false;
            event->accept();
            return true;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::Drop:
            return inWindow(watched);
        default:
            return false;
        }
    }

private:
    bool inWindow(QObject *o) const
    {
        if (o->isWidgetType())
            return static_cast<QWidget *>(o)->window() == &w_;
        if (o->isWindowType())
            return o == w_.windowHandle();
        return false;
    }
    frm_Ostrel &w_;
};

// The span of a run: the display held, the window's input refused, the
// tape's changes one batch, and what the run deferred (a close, the format
// the window remembers) done when the outermost run ends.
class ProgramRunScope {
public:
    explicit ProgramRunScope(frm_Ostrel &w) : w_(w), tapeBatch_(w.vp_.tape)
    {
        w_.holdDisplay();
        if (w_.programRuns_++ == 0) {
            w_.programStopAsked_ = false;
            if (!w_.programRunInput_)
                w_.programRunInput_ = std::make_unique<ProgramRunInput>(w_);
            qApp->installEventFilter(w_.programRunInput_.get());
            // The window can be closed while a box of the run is up.
            w_.platform_.ui().leaveWindowsFree(true);
        }
    }
    ~ProgramRunScope()
    {
        if (--w_.programRuns_ == 0) {
            w_.platform_.ui().leaveWindowsFree(false);
            qApp->removeEventFilter(w_.programRunInput_.get());
            w_.programStopAsked_ = false;
            if (std::exchange(w_.optionRefused_, false))
                w_.showOptions();
            // Whatever activations came and went during the run, the format
            // the run restored is the one the window selects again.
            VarPub &v = w_.vp_;
            if (v.DisplayMode >= 0 && v.DisplayMode <= 2)
                v.settings.FormatOption = uint8_t(v.DisplayMode);
            if (w_.closeAfterProgram_) {
                w_.closeAfterProgram_ = false;
                QTimer::singleShot(0, &w_, [w = &w_] { w->close(); });
            }
        }
        w_.releaseDisplay();
    }
    ProgramRunScope(const ProgramRunScope &) = delete;
    ProgramRunScope &operator=(const ProgramRunScope &) = delete;

private:
    frm_Ostrel &w_;
    TapeModel::Batch tapeBatch_;
};

class MainProgramHost : public ProgramHost {
public:
    explicit MainProgramHost(frm_Ostrel &w) : w_(w) {}

    KeyHost &keys() override { return w_; }
    void pressF11() override { w_.cmdF11_Click(); }
    void pressReset() override { w_.cmdReset_Click(); }
    void pressSto() override { w_.cmdSTO_Click(); }
    void pressDigits() override { w_.cmdDigits_Click(); }
    void selectAngleMode(KeyStep mode) override
    {
        w_.setAngleMode(mode == KeyStep::Deg    ? frm_Ostrel::AngleMode::Deg
                        : mode == KeyStep::Grad ? frm_Ostrel::AngleMode::Grad
                                                : frm_Ostrel::AngleMode::Rad);
    }
    void selectFormat(int index) override
    {
        if (QRadioButton *o = w_.optFix[size_t(index)])
            o->setChecked(true);
        w_.optFix_Click(index);
    }
    QString caption(int button) override { return storedCaption(w_.cmdFunctions[size_t(button)]); }
    void setCaption(int button, const QString &caption) override
    {
        setStoredCaption(w_.cmdFunctions[size_t(button)], caption, StoredFont::Plain);
    }
    void setBold(int button, bool bold) override
    {
        QPushButton *b = w_.cmdFunctions[size_t(button)];
        QFont f = b->font();
        f.setBold(bold);
        b->setFont(f);
    }
    void setTraceColour(uint32_t bgr) override
    {
        QPushButton *b = w_.cmdFunctions[0];
        if (bgr == 0) {
            b->setPalette(QPalette());
            return;
        }
        QPalette p = b->palette();
        p.setColor(QPalette::Button, QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)));
        p.setColor(QPalette::ButtonText, Qt::black);
        b->setPalette(p);
    }
    void programTips() override { w_.ProgramTips(); }
    void programMode() override { w_.ProgramMode(); }
    bool saveDefaultProgram(const QString &name) override
    {
        return w_.settingsFile().write(SettingsText::ProgramFile, name);
    }
    bool pause(double seconds) override
    {
        w_.drawHeldDisplay();
        // A steady clock: the wait ends after its seconds, midnight or not.
        QElapsedTimer t;
        t.start();
        const qint64 ms = qint64(seconds * 1000);
        while (t.elapsed() < ms) {
            if (breathe())
                return false;
            QThread::msleep(ulong(std::min<qint64>(10, ms - t.elapsed())));
        }
        return true;
    }
    bool breathe() override
    {
        QCoreApplication::processEvents();
        if (std::exchange(w_.optionRefused_, false))
            w_.showOptions();
        return std::exchange(w_.programStopAsked_, false) || w_.closeAfterProgram_;
    }
    bool closing() override { return w_.closeAfterProgram_; }

private:
    frm_Ostrel &w_;
};

namespace {

const QString kProgramTip = QStringLiteral("Program Button ");

QString quoted(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

static ProgramHost &hostOf(frm_Ostrel &w, std::unique_ptr<ProgramHost> &host)
{
    if (!host)
        host = std::make_unique<MainProgramHost>(w);
    return *host;
}

void frm_Ostrel::RunProgram(int16_t &index)
{
    // Only the initialisation a program's own reset starts runs inside a run.
    if (programRuns_ > 0 && !programs_.ResetFromProgram)
        return;
    const ProgramRunScope scope(*this);
    runProgramButton(hostOf(*this, programHost_), programs_, index);
}

void frm_Ostrel::mnuProgram_Click()
{
    if (programRuns_ > 0 || !keyOperation("mnuProgram_Click"))
        return;
    const ProgramRunScope scope(*this);
    loadProgram(hostOf(*this, programHost_), programs_);
}

void frm_Ostrel::cmdF11_Click()
{
    if (vp_.ShiftState != 0) {
        focusEntry();
        return;
    }
    SuspendSkins();
    ProgramTips();
    ProgramMode();
    focusEntry();
}

void frm_Ostrel::cmdF11_KeyDown(int /*keyCode*/, int shift)
{
    vp_.ShiftState = uint8_t(shift);
    cmdF11_Click();
}

void frm_Ostrel::ProgramTips()
{
    if (!vp_.ProgramModeOn)
        return;
    const ProgramState &s = programs_;
    for (int i = 3; i < 24; ++i) {
        if (i == 19)
            continue;
        const QString &name = s.ButtonNames[size_t(i)];
        cmdFunctions[size_t(i)]->setToolTip(name.isEmpty() ? QStringLiteral("Not renamed")
                                                            : kProgramTip + quoted(name));
    }
    cmdFunctions[1]->setToolTip(kProgramTip + quoted(QStringLiteral("V")) + QStringLiteral(" - Traces explore "));
    cmdFunctions[2]->setToolTip(kProgramTip + quoted(QStringLiteral("U")) + QStringLiteral(" - Program explore "));
    cmdFunctions[19]->setToolTip(kProgramTip + quoted(QStringLiteral("X")) + QStringLiteral(" - initialize "));
    cmdFunctions[0]->setToolTip(QStringLiteral(" Toggle trace (W) | Shift+: list variables | Ctrl+: rename file "));
    hostOf(*this, programHost_).setTraceColour(s.TraceOn ? 0xA7FFFF : 0);
}

void frm_Ostrel::ProgramMode()
{
    VarPub &v = vp_;
    ProgramState &s = programs_;
    const auto setMenus = [this](bool on) {
        for (QAction *m : {mnuStd, mnuEngNormal, mnuEngBinary, mnuMag, mnuTrig, mnuConvert})
            if (m)
                m->setEnabled(on);
    };
    if (!v.ProgramModeOn) {
        switchProgramMode(v, s, true);
        setMenus(false);
        cmdF12->setEnabled(false);
        lblName->setText(s.Loaded ? s.LoadedName : QStringLiteral("Program Mode"));
        KeypadFrame::ResetCnvrtLabel(*this);
        cmdF11->setToolTip(QStringLiteral("Leave Program Mode"));
        cmdF12->setToolTip(QStringLiteral("Enter Memory Array"));
        std::array<QByteArray, 24> captions;
        KeypadFace face{};
        for (int i = 0; i < 24; ++i) {
            captions[size_t(i)] = programButtonCaption(s, i).toUtf8();
            face[size_t(i)] = ButtonFace{captions[size_t(i)].constData(), "Small Fonts", 7,
                                         s.ButtonFlag[size_t(i)], KeyColour::Face, nullptr, true,
                                         KeyEnabled::Enable};
        }
        applyKeypadFace(face.data());
        ProgramTips();
        return;
    }
    switchProgramMode(v, s, false);
    setMenus(true);
    cmdF12->setEnabled(true);
    const int k = v.KeypadId;
    if (!BuildMenuKeypad(k)) {
        if (k == Keypad::MemoryArray)
            ToggleMemoryArray();
        else if (k == Keypad::Tables)
            TablesKeypad();
        else if (k == Keypad::LetterDrills)
            LetterDrillKeypad();
    }
    hostOf(*this, programHost_).setTraceColour(0);
    cmdF11->setToolTip(QStringLiteral("Enter Program Mode"));
}

} // namespace vel
