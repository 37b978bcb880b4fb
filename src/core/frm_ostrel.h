#pragma once
// The main window: the entry box, the running tape and stack list, the
// read-outs, the stack and number keys, the display-format selectors, the
// modifier buttons and the 24 function buttons. Its procedures carry the
// program's names; they are spread over the files of this folder by concern.
#include "core/entrybox.h"
#include "core/captions.h"
#include "core/host.h"
#include "core/varpub.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace vel {

class Platform;

// The register (1 to 24) that memory-array button 0 to 23 shows; 0 otherwise.
int RegisterOfButton(int button);

class frm_Ostrel : public QMainWindow, public Host, public EntryKeys {
    Q_OBJECT
public:
    explicit frm_Ostrel(Platform &platform, QWidget *parent = nullptr);
    ~frm_Ostrel() override;

    Platform &platform() { return platform_; }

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
    QString numDisplay(const Value &value) override;
    void SaveTaxRate(const QString &rateText) override;

    // Stack keys.
    void cmdDown_Click();
    void cmdXchgY_Click();
    void cmdLastx_Click();
    void cmdEsc_Click();

    // Display formatter.
    void DspFmat(const Value &value);
    QString GroupDigits(const QString &fraction);
    QString EngNotation(double value, const QString &zeros);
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
    void lstDisplayReg_DblClick();
    void lstStack_DblClick();
    // The stored (code page 437) text of tape line i.
    QString tapeLine(int i) const;
    int tapeLineCount() const;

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

    // Seams to the keypads, memory registers, programs and files (built by
    // their own features; until then they do nothing).
    virtual void cmdFunctions_Click(int index);
    void ClearModifier();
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
    QListWidget *lstDisplayReg = nullptr;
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildUi();
    void setEntryText(const QString &text);
    QString entryText() const;
    void focusEntry();
    // Runs the steps of a procedure whose error handler continues with the
    // next step after the one that failed.
    void runSteps(std::initializer_list<std::function<void()>> steps,
                  const std::function<void(int err)> &handler);
    void redrawStackList();
    void layoutStackMarkers();
    void takeBackEntry(bool typedEntry, const Value &previousLastX);
    void pressOnKeypad(int keypad, int button, int shift);
    int exponentRule(int ch, const QString &t);
    void pressPi(int shift);
    void halveOrDouble(bool doubling);
    void showRegister(int reg);

    QWidget *markerColumn_ = nullptr;
    int compactHeight_ = 0;
    Platform &platform_;
    VarPub vp_;
    bool enterRejectedByError_ = false;
};

} // namespace vel
