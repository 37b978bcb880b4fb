#pragma once
// The main window: the entry box, the running tape and stack list, the
// read-outs, the stack and number keys, the display-format selectors, the
// modifier buttons and the 24 function buttons. Its procedures carry the
// program's names; they are spread over the files of this folder by concern.
#include "window/entrybox.h"
#include "calc/calculator.h"
#include "calc/datafiles.h"
#include "calc/registers.h"
#include "core/captions.h"
#include "core/keyhost.h"
#include "window/quizpanel.h"
#include "window/tapelist.h"
#include "core/settingsfile.h"
#include "core/varpub.h"
#include "programs/programstate.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;
class QAction;
class QMenu;

namespace vel {

class ExitWatch;
class FailureReporter;
class Platform;
struct ButtonFace;

class frm_Ostrel : public QMainWindow, public KeyHost, public EntryKeys {
    Q_OBJECT
public:
    explicit frm_Ostrel(Platform &platform, QWidget *parent = nullptr);
    ~frm_Ostrel() override;

    // DialogHost
    Platform &platform() override { return platform_; }
    QWidget *dialogParent() override { return this; }
    void PositionDialog(float width, float height) override;
    void StoreInRegister(int reg, const Value &value) override;
    Value SaveUnitsDefault(int32_t oldBits, int32_t newBits, int record, int which) override;
    void ResolveUnitsWord(UnitsWordId word) override;

    // Host
    VarPub &vp() override { return vp_; }
    Calculator &calc() override { return calc_; }
    int msgBox(const QString &text, int style, const QString &title) override;
    void SetModifierIndicators(int state) override;
    void focusEntry() override;
    void SaveTaxRate(const QString &rateText) override;
    QDate today() override;
    void LetterDrillKeypad() override;

    // Esc: the entry and a latched modifier abandoned.
    void cmdEsc_Click();

    void optFix_Click(int index);
    void cmdDigits_Click();
    void cmdDigits_KeyDown(int keyCode, int shift);

    // Stack list and read-outs.
    void ShowLastXY();
    void PlaceStackLabels();
    // A double-click on row `row` of the stack list.
    void lstStack_DblClick(int row);

    // Arithmetic keys.
    void cmdMath_KeyDown(int index, int keyCode, int shift);

    // Keyboard and modifiers.
    void optKey_Click(int index);
    void txtXreg_KeyDown(int keyCode, int shift) override;
    void txtXreg_KeyPress(int keyAscii) override;
    void txtXreg_KeyUp(int keyCode, int shift) override;
    // The window has the focus again: a held modifier whose key went up
    // elsewhere is let go.
    void modifiersOnReturn();
    // A menu command has ended, its box closed, or its menu: the modifiers
    // still held, read from the keyboard, are in force and on show.
    void showHeldModifiers();
    void defaultButton() override { calc_.enter(); }
    void pasteSelection() override;
    void pasteText(const QString &text) override;

    // Seams to the keypads, memory registers, programs and files.
    virtual void cmdFunctions_Click(int index);
    void ClearModifier() override;
    void RestoreKeypad();
    void ShowSkin(int code);
    // Left (back) and Right along the keypads shown; Down (+1) and Up (-1) along the fixed cycle.
    void KeypadHistoryStep(bool back);
    void KeypadCycle(int step);
    void RepeatConvert();
    void TablesKeypad();
    void ToggleMemoryArray();
    void ProgramMode();
    void mnuCopy_Click();
    void mnuPaste_Click();
    // The window height of the current view (compact, tall).
    void applyWindowHeight();

    // Controls, named as the program names them.
    EntryBox *txtXreg = nullptr;
    TapeList *lstDisplayReg = nullptr;
    QListWidget *lstStack = nullptr;
    std::array<QLabel *, 8> lblStkReg{};
    QLineEdit *txtLastx = nullptr;
    QLineEdit *txty_Reg = nullptr;
    QLabel *Label7 = nullptr; // caption of the y read-out
    QLabel *Label9 = nullptr; // caption of the last-x read-out
    QPushButton *cmdEnter = nullptr;
    QPushButton *cmdDown = nullptr;
    QPushButton *cmdXchgY = nullptr;
    QPushButton *cmdLastx = nullptr;
    QPushButton *cmdEsc = nullptr;
    std::array<QRadioButton *, 3> optFix{};
    QPushButton *cmdDigits = nullptr;
    std::array<QPushButton *, 11> cmdNumPad{};
    QPushButton *cmdBackSpace = nullptr;
    QPushButton *cmdChs = nullptr;
    QPushButton *cmdEex = nullptr;
    std::array<QPushButton *, 4> cmdMath{};
    QPushButton *cmdSTO = nullptr;
    std::array<QPushButton *, 24> cmdFunctions{};
    QPushButton *cmdF11 = nullptr;
    QPushButton *cmdF12 = nullptr;
    QLabel *lblName = nullptr;
    QLabel *lblCnvrt = nullptr;
    QGroupBox *fraKeyboard = nullptr;
    std::array<QRadioButton *, 8> optKey{};
    QLabel *shaShift = nullptr;
    QLabel *shaCtrl = nullptr;
    QLabel *shaAlt = nullptr;

    // ---- Start-up, life cycle, settings file and dialog services ----
    void Form_Load();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Unload(int &cancel);
    void FixMenu();
    void IsNormalDpi(bool &normal);
    void mnuFile_Click();
    void mnuFileExit_Click();
    void mnuAOT_Click();
    void mnuLoad_Click();
    void mnuPosition_Click();
    void mnuSkins_Click();
    void mnuTip_Click();
    void mnuSave_Click();
    void ToggleTopMost() override;
    // The read-modify-write halves of every settings writer.
    SettingsRecords &settingsFile() { return settingsFile_; }
    // The program ended during start-up (or by Exit): the caller must not show it.
    bool programEnded() const { return programEnded_; }
    // From now on the system's requests that the program end (SIGTERM,
    // SIGHUP) close the window, and an exit that comes with no close (the
    // display gone, as at a logout) keeps what a close keeps.
    void endAsAClose();
    void cmdView_Click();
    enum class AngleMode { Deg, Rad, Grad };
    void setAngleMode(AngleMode mode);

    QMenu *mnuFile = nullptr;
    QAction *mnuTip = nullptr;
    QAction *mnuAOT = nullptr;
    QAction *mnuLoad = nullptr;
    QAction *mnuPosition = nullptr;
    QAction *mnuSkins = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuFileExit = nullptr;
    // ---- the rest of the menu bar ----
    QAction *mnuCopy = nullptr;
    QAction *mnuPaste = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuWeb = nullptr;
    QAction *mnuVersion = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuSaveTape = nullptr;
    QAction *mnuSaveMem = nullptr;
    QAction *mnuTape = nullptr;
    QAction *mnuRetMem = nullptr;
    QAction *mnuProgramItem = nullptr;
    QAction *mnuEngNormal = nullptr;
    QAction *mnuEngBinary = nullptr;
    QAction *mnuMag = nullptr;
    QAction *mnuTrig = nullptr;
    QAction *mnuConvert = nullptr;
    void buildMenus();
    // Menu items, buttons and views whose features live in their own files.
    void mnuPrint_Click();
    void mnuWeb_Click();
    void mnuVersion_Click();
    void mnuAbout_Click();
    void mnuSaveTape_Click();
    void mnuSaveMem_Click();
    void mnuTape_Click();
    void mnuRetMem_Click();
    void cmdReset_Click();
    void cmdSTO_Click();
    // Registers, angle mode and view controls.
    QPushButton *cmdReset = nullptr;
    QPushButton *cmdView = nullptr;
    QGroupBox *fraAngle = nullptr;
    QRadioButton *optDeg = nullptr;
    QRadioButton *optGrad = nullptr;
    QRadioButton *optRad = nullptr;
    std::array<QLineEdit *, 24> txtReg_m{};
    std::array<QLabel *, 12> lblErg_m{};
    QWidget *fraRegisters = nullptr;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void endProgram();
    // The program ends by exit() with the window still open: the display
    // under it is gone, so no box can be shown.
    void endUnclosed();
    bool boxesGone_ = false;
    void setTopMost(bool on);
    float StartTop = 0;
    float StartLeft = 0;
    bool TopMostDropped = false;
    bool programEnded_ = false;
    // ---- end of start-up and settings ----

private:
    void buildUi();
    void redrawStackList();
    // While a program runs, the stack list and the read-outs are drawn once
    // when it stops or shows something, not on every key it presses.
    void holdDisplay();
    void releaseDisplay();
    void drawHeldDisplay();
    int displayHold_ = 0;
    // The entry the stack list's first row shows, as last drawn.
    int stackListFirst_ = 1;
    bool stackListStale_ = false;
    bool readoutsStale_ = false;
    void layoutStackMarkers();
    void fitListHeights();
    int stackRowHeight() const;
    void pressOnKeypad(int keypad, int button, int shift);
    // The keypad on show while a key of the Binary keypad is pressed for a
    // character typed on it (-1: the keypad pressed is the one on show).
    int faceKeypad_ = -1;
    void pressPi(int shift);
    // What a key typed into the entry box presses beyond the engine.
    void runKeyCommand(const KeyCommand &command);
    void showRegister(int reg);

    QWidget *markerColumn_ = nullptr;
    Platform &platform_;
    SettingsRecords settingsFile_{*this, platform_};
    VarPub vp_;
    // The engine drawn on the window's widgets.
    friend class WindowCalcView;
    friend class KeypadFrame;
    friend class StartUp;
    std::unique_ptr<CalcView> calcView_;
    Calculator calc_;
    // The tape and register files on the engine, drawn on the window.
    friend class WindowDataFilesView;
    std::unique_ptr<DataFilesView> dataFilesView_;
    DataFiles dataFiles_;
    std::unique_ptr<ExitWatch> exitWatch_;
    // Tells in a box of the window what the guard on the events caught.
    std::unique_ptr<FailureReporter> failureReporter_;
    // Undoes what the work an error cut short left behind (the guard's message).
    void recoverFromFailure();

    // Function keys: the dispatcher, the keypad frame, navigation and builders.
public:
    void cmdFunctions_KeyDown(int index, int keyCode, int shift);
    void DialogHandover(int flag) override;
    void ShowKeypad();
    // Runs the menu handler of a menu keypad (Standard, Engineering, Trig,
    // Convert, Magnetics, Binary); false for any other code.
    bool BuildMenuKeypad(int keypad);
    void MarkConvertButton(int index) override;
    void convertKeyStored(int index) override;
    void functionKeyDone() override;
    void mnuStd_Click();
    void mnuEngNormal_Click();
    void mnuTrig_Click();
    void mnuConvert_Click();
    void mnuMag_Click();
    void mnuEngBinary_Click();
    void ShiftF11Tables();
    void RunProgram(int16_t &index);
    // ---- Keystroke programs (programs/) ----
    void cmdF11_Click();
    // Every key but Tab presses the focused F11 button with its modifiers.
    void cmdF11_KeyDown(int keyCode, int shift);
    void ProgramTips();
    ProgramState &programState() { return programs_; }
    bool programRunning() const { return programRuns_ > 0; }
    // A control's procedure for its signal, refused while a program runs as
    // the run refuses clicks and keys: a screen reader's press reaches the
    // signal without either.
    template <class Proc> auto unlessRunning(Proc proc)
    {
        return [this, proc] {
            if (!programRunning())
                proc();
        };
    }
    // The option buttons checked as the state says (after a screen reader
    // toggled one while a program ran).
    void showOptions();
    void mnuProgram_Click() override;
    // Lays a keypad's face (24 entries) on the function buttons.
    void applyKeypadFace(const ButtonFace *face);
    // Test seam: sees each operation of another feature that a function key
    // reaches (name and argument); answering false skips it, leaving XReg as
    // the seam left it.
    std::function<bool(const QString &op, double arg)> keyOperationHook;
    bool keyOperation(const char *op, double arg = -1) override;
    QuizWindow &quizWindow() override { return quizPanel_; }
    QAction *mnuStd = nullptr;

    // ---- Keypads: Engineering to Tables builders and the Convert memory ----
private:
    bool EngInfoShown = false;
    bool MagInfoShown = false;
    int RememberedConvertKey = 0;
    // ---- end of the keypads ----

    // ---- Memory registers, memory array, Reset and the tape and register files ----
public:
    void cmdF12_Click();
    void cmdReset_KeyDown(int keyCode, int shift);

private:
    void setUpRegisters();
    void redrawMemoryArray();
    void initializeCalculator(int mode);
    int keypadBeforeArray_ = Keypad::Standard;
    ProgramState programs_;
    std::unique_ptr<class ProgramHost> programHost_;
    friend class MainProgramHost;
    friend class ProgramRunScope;
    friend class ProgramRunInput;
    // Runs under way (the loader's initialisation and nested runs count too);
    // while one is, the window paints and takes Esc, and nothing else.
    int programRuns_ = 0;
    bool programStopAsked_ = false;
    bool closeAfterProgram_ = false;
    bool optionRefused_ = false;
    std::unique_ptr<QObject> programRunInput_;

private:
    void setUpKeypads();
    bool dialogHandedOver_ = false;

    // ---- Skins and right-click help ----
public:
    // Modifier to none (the on-screen latch released too), plain keypad,
    // indicators off.
    void EndModifier();
    void SuspendSkins();
    // The modifier combination whose skin the keys show; 0 for their plain face.
    int skinShown() const;
    // A keypad with skins shown outside program mode and the memory array
    // ends a suspension left over by an odd number of mode switches.
    void EndSkinSuspension();
    bool skinsSuspended() const { return SkinsSuspended; }
    void ShowHelpContext(int id, const char *topic = nullptr);
    void cmdFunctions_MouseDown(int index, int button, int shift);
    void cmdF11_MouseDown(int button, int shift);
    // The right-button handler of a control other than a function button.
    void controlHelp(QWidget *control);

private:
    struct SkinState;
    void applySkin(int code);
    void setUpHelp();
    void openOptionDialog(int keypad, int index);
    bool SkinsSuspended = false;
    std::shared_ptr<SkinState> skinState_;

    // ---- Print, clipboard, help menu, angle mode and view ----
public:
    void cmdView_KeyDown(int keyCode, int shift);

private:
    // The view's own wiring, once the window is laid out.
    void setUpView();
    void refreshReadouts();
    bool ViewFocusReady = false;

    // ---- Keyboard focus ----
public:
    // A keyboard modifier (not an on-screen latch) ends: state, indicators
    // and, when asked, the skin.
    void endHeldModifier(bool restoreFace);
    // After a message box or dialog: the window active again, the focus in
    // the entry box.
    void returnFocusAfterModal();
    // A key typed on a stop of the Tab chain for the entry box's handlers:
    // whatever they do with the focus, the stop keeps it.
    void keyOnStop(QWidget *stop, const std::function<void()> &handlers);
    // A long tooltip broken into lines of at most `columns` characters.
    static QString wrapTip(const QString &tip, int columns);
    // What each function key does under the combination `state`, for
    // assistive technology (from the key's tooltip).
    void describeFunctionKeys(int state);
    void toggleTallWindow();

    // The Tab chain, in screen order; its stops but the entry box hand
    // their keys to one filter (tabstops.cpp).
    QList<QWidget *> tabChain() const;

private:
    void setUpFocus();
    void setUpTabStops();

private:
    // The face the arithmetic quiz gives the window while it runs.
    QuizPanel quizPanel_{*this};
};

// Start-up's steps around the settings file, the data folder and the window's place.
class StartUp {
public:
    // Moves a settings file that cannot be used to a free name beside it and
    // writes the first-run file in its place; the new name, or empty on failure.
    static QString setDamagedSettingsAside(frm_Ostrel &w);
    // What start-up tells when the data folder cannot be made, or the
    // settings file read: the path at fault and what to do.
    static QString dataFolderFault(frm_Ostrel &w, const QString &folder);
    static QString unreadableSettingsFault(frm_Ostrel &w, const QString &why);
    // Removes the temporary files of writes killed midway.
    static void removeLeftovers(frm_Ostrel &w);
    // Moves the window to a position in twips, kept wholly on the screen.
    static void placeOnScreen(frm_Ostrel &w, double left, double top);
};

// What the keypad builders share: the steps every builder begins with, the
// labels and buttons around the keypad, its history, the units resolvers'
// tooltips and the keypads' information boxes.
class KeypadFrame {
public:
    static void beginKeypad(frm_Ostrel &w, int code, const char *name);
    // Base-number mode ends: the display formats work again.
    static void leaveBinaryMode(frm_Ostrel &w);
    static void EnableF11F12(frm_Ostrel &w);
    static void ResetCnvrtLabel(frm_Ostrel &w);
    static void PushKeypadHistory(frm_Ostrel &w);
    static void runKeypadResolvers(frm_Ostrel &w, int keypad);
    static void showKeypadInfo(frm_Ostrel &w, bool &shown, uint8_t &count, SettingsText field, const QString &title,
                               const QString &firstLine);
    static void setUpConvertKeys(frm_Ostrel &w);
};

// The display format's controls as the format in force (after a key's
// temporary format, or restored).
void showDisplayFormat(frm_Ostrel &w, bool restored);

} // namespace vel
