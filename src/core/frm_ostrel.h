#pragma once
// The main window: the entry box, the running tape and stack list, the
// read-outs, the stack and number keys, the display-format selectors, the
// modifier buttons and the 24 function buttons. Its procedures carry the
// program's names; they are spread over the files of this folder by concern.
#include "core/entrybox.h"
#include "core/captions.h"
#include "core/keyhost.h"
#include "core/quizpanel.h"
#include "core/tapelist.h"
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

class Platform;
struct ButtonFace;
struct TapeFile;

// The register (1 to 24) that memory-array button 0 to 23 shows; 0 otherwise.
int RegisterOfButton(int button);

class frm_Ostrel : public QMainWindow, public KeyHost, public EntryKeys {
    Q_OBJECT
public:
    explicit frm_Ostrel(Platform &platform, QWidget *parent = nullptr);
    ~frm_Ostrel() override;

    // DialogHost
    Platform &platform() override { return platform_; }
    QWidget *dialogParent() override { return this; }
    void push(const Value &value, const QString &label) override;
    // Recalls the selected tape line onto the stack (a double-click).
    void lstDisplayReg_DblClick();
    void PositionDialog(float width, float height) override;
    void StoreInRegister(int reg, const Value &value) override;
    Value SaveUnitsDefault(int32_t oldBits, int32_t newBits, int record, int which) override;
    void ResolveUnitsWord(UnitsWordId word) override;

    // Host
    VarPub &vp() override { return vp_; }
    int msgBox(const QString &text, int style, const QString &title) override;
    void SetModifierIndicators(int state) override;
    void cmdEnter_Click() override;
    void EnterResult() override;
    void LoadX() override;
    void BeginEntry() override;
    void SaveDisplay(int digits) override;
    void ResetDisplay() override;
    void AutoEngDisplay() override;
    QString entryText() const override;
    void setEntryText(const QString &text) override;
    void focusEntry() override;
    void SaveTaxRate(const QString &rateText) override;
    QDate today() override;
    void LetterDrillKeypad() override;

    // Stack keys.
    void cmdDown_Click();
    void cmdXchgY_Click();
    void cmdLastx_Click();
    void cmdEsc_Click();

    // Display formatter.
    void DspFmat(const Value &value);
    void optFix_Click(int index);
    void cmdDigits_Click();
    void cmdDigits_KeyDown(int keyCode, int shift);

    // Running tape and stack list.
    void SetUpDisplay(const QString &text);
    void Add2Display(const QString &line);
    void DisplayChg();
    void ShowLastXY();
    void PlaceStackLabels();
    static QString StripTrailing(const QString &text);
    void lstStack_DblClick();

    // Number entry keys.
    void cmdNumPad_Click(int index);
    void cmdBackSpace_Click();
    void cmdChs_Click();
    void cmdEex_Click();

    // Arithmetic keys.
    void cmdMath_Click(int index);
    void cmdMath_KeyDown(int index, int keyCode, int shift);

    // Keyboard and modifiers.
    void optKey_Click(int index);
    void txtXreg_KeyDown(int keyCode, int shift) override;
    int txtXreg_KeyPress(int keyAscii) override;
    void txtXreg_KeyUp(int keyCode, int shift) override;
    void defaultButton() override { cmdEnter_Click(); }
    void pasteSelection() override;
    void pasteText(const QString &text) override;

    // Seams to the keypads, memory registers, programs and files (built by
    // their own features; until then they do nothing).
    virtual void cmdFunctions_Click(int index);
    void ClearModifier() override;
    void RestoreKeypad();
    void ShowSkin(int code);
    void KeypadHistoryBack();
    void KeypadHistoryForward();
    void KeypadCycleUp();
    void KeypadCycleDown();
    void RepeatConvert();
    void TablesKeypad();
    void ToggleMemoryArray();
    void ProgramMode();
    void mnuCopy_Click();
    void mnuPaste_Click();
    int ButtonOfRegister(int reg) const;
    // Sets or clears one bit of the settings file's option word at once.
    void writeOptionBit(int bit, bool on);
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
    // The read-modify-write halves of every settings writer; a failure is
    // reported to the user and answers false.
    bool GetSettingsRecord(int n, SettingsRecord &record);
    bool PutSettingsRecord(int n, const SettingsRecord &record);
    // The program ended during start-up (or by Exit): the caller must not show it.
    bool programEnded() const { return programEnded_; }
    static QString ErrorReport(int number, const QString &description, const QString &procedure);
    // Entry points of later features that start-up calls.
    void ResolveUnits();
    void resolveF3_1Units();
    void resolvePW_1Units();
    void ResolveF0_3Units();
    void ResolveF3_3Units();
    void cmdView_Click();
    void optDeg_Click();
    void optGrad_Click();
    void optRad_Click();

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
    void mnuHelpIntro_Click();
    void mnuHlepStd_Click();
    void mnuEngKp_Click();
    void mnuBKP_Click();
    void mnuMagKp_Click();
    void mnuTrigKp_Click();
    void mnuCvrtKp_Click();
    void mnuHelpSupport_Click();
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
    void setTopMost(bool on);
    bool readSettingsImage(QByteArray &image, QString *error);
    // Each settings record as GetSettingsRecord last read it, until it is put back.
    std::array<QByteArray, 3> settingsRead_;
    // Moves a settings file that cannot be used to a free name beside it and
    // writes the first-run file in its place; the new name, or empty on failure.
    QString setDamagedSettingsAside();
    // What start-up tells when the data folder cannot be made, or the
    // settings file read: the path at fault and what to do.
    QString dataFolderFault(const QString &folder);
    QString unreadableSettingsFault();
    // Removes the temporary files of writes killed midway.
    void removeLeftovers();
    // Moves the window to a position in twips, kept wholly on the screen.
    void placeOnScreen(double left, double top);
    float StartTop = 0;
    float StartLeft = 0;
    bool TopMostDropped = false;
    bool programEnded_ = false;
    // ---- end of start-up and settings ----

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    // Runs the steps of a procedure whose error handler continues with the
    // next step after the one that failed.
    void runSteps(std::initializer_list<std::function<void()>> steps,
                  const std::function<void(int err)> &handler);
    void redrawStackList();
    // While a program runs, the stack list and the read-outs are drawn once
    // when it stops or shows something, not on every key it presses.
    void holdDisplay();
    void releaseDisplay();
    void drawHeldDisplay();
    int displayHold_ = 0;
    bool stackListStale_ = false;
    bool readoutsStale_ = false;
    void layoutStackMarkers();
    void fitListHeights();
    int stackRowHeight() const;
    void takeBackEntry(bool typedEntry, const Value &previousLastX);
    void pressOnKeypad(int keypad, int button, int shift);
    int exponentRule(int ch, const QString &t);
    void abandonEmptyEntry();
    void pushRecalled();
    void pressPi(int shift);
    void halveOrDouble(bool doubling);
    void showRegister(int reg);

    QWidget *markerColumn_ = nullptr;
    Platform &platform_;
    VarPub vp_;
    bool enterRejectedByError_ = false;

    // Function keys: the dispatcher, the keypad frame, navigation and builders.
public:
    void cmdFunctions_KeyDown(int index, int keyCode, int shift);
    void DialogHandover(int flag) override;
    void PushKeypadHistory();
    void ShowKeypad();
    // Runs the menu handler of a menu keypad (Standard, Engineering, Trig,
    // Convert, Magnetics, Binary); false for any other code.
    bool BuildMenuKeypad(int keypad);
    void EnableF11F12();
    void ResetCnvrtLabel();
    void MarkConvertButton(int index) override;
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
    void ProgramTips();
    void UnmarkProgButtons(int from, int to);
    // Presses function button index of a keypad as a program's key step.
    void RunProgramKey(int keypad, int index);
    ProgramState &programState() { return programs_; }
    bool programRunning() const { return programRuns_ > 0; }
    void MemRegKey(int index);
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
    // An option dialog's follow-up: runs the units resolver, then lays the
    // active keypad's own tooltips back where the resolver wrote another
    // keypad's text.
    void UnitsFollowUp(void (frm_Ostrel::*resolver)());

private:
    // The tooltips of the active keypad as its builder lays them.
    void layKeypadTips();
    void runKeypadResolvers(int keypad);
    void showKeypadInfo(bool &shown, uint8_t &count, int charPos, const QString &title, const QString &firstLine);
    void setUpConvertKeys();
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
    void setUpResetKey();
    // Takes x off the stack (its value already used) and redraws.
    void takeXOff();
    // The register line of button i as the files hold it.
    QByteArray registerLine(int button);
    // Applies one register line read from a file to button i.
    void readRegisterLine(int button, const QByteArray &line, bool tapeFile);
    QByteArray runningTapeFile(int kind);
    // Reports a failed write, with what it means for the command as a second line.
    bool writeDataFile(const QString &path, const QByteArray &data, const char *procedure,
                       const QString &consequence = {});
    // Writes "undo.rec" of the kind in TapeSaveKind, which returns to 0.
    bool writeSnapshot(const QString &consequence);
    // Asks for a file name inside the data folder; empty when cancelled.
    QString askDataFileName(const QString &prompt, const QString &title, const QString &defaultName);
    // Asks for the name to save under; newDefault is the name the user chose
    // to remember, which the caller keeps once the file is written.
    bool askSaveName(const QString &prompt, const QString &title, const QString &defaultName, bool trimBoth,
                     QString &path, QString &newDefault);
    void rememberDefaultName(QString &defaultName, int settingsFirst, const QString &name);
    // The names of the files and folders the program keeps in the data folder.
    static bool isProgramFileName(const QString &name);
    bool applyTapeFile(const TapeFile &file, bool snapshotRead);
    void redrawMemoryArray();
    void clearRegisters();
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
    std::unique_ptr<QObject> programRunInput_;

private:
    // The steps every keypad builder begins with.
    void beginKeypad(int code, const char *name);
    // Base-number mode ends: the display formats work again.
    void leaveBinaryMode();
    void setUpKeypads();
    bool dialogHandedOver_ = false;

    // ---- Skins and right-click help ----
public:
    void SkinShift();
    void SkinCtrl();
    void SkinShiftCtrl();
    void SkinAlt();
    void SkinShiftAlt();
    void SkinCtrlAlt();
    void SkinShiftCtrlAlt();
    // Modifier to none (the on-screen latch released too), plain keypad,
    // indicators off.
    void EndModifier();
    void SuspendSkins();
    // A keypad with skins shown outside program mode and the memory array
    // ends a suspension left over by an odd number of mode switches.
    void EndSkinSuspension();
    bool skinsSuspended() const { return SkinsSuspended; }
    void ShowHelpContext(int id, const char *topic = nullptr);
    void HelpIdsStd(int index);
    void HelpIdsEng(int index);
    void HelpIdsMag(int index);
    void HelpIdsTrig(int index);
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
    // A long tooltip broken into lines of at most `columns` characters.
    static QString wrapTip(const QString &tip, int columns);
    // What each function key does under the combination `state`, for
    // assistive technology (from the key's tooltip).
    void describeFunctionKeys(int state);
    void toggleTallWindow();

private:
    void setUpFocus();

private:
    // The face the arithmetic quiz gives the window while it runs.
    QuizPanel quizPanel_{*this};
};

} // namespace vel
