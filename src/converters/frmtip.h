#pragma once
// The tip of the day: one hint drawn at random from the tips file, a button
// for the next one, and the switch that shows the window at start-up.
#include <QDialog>
#include <QStringList>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vel {

class Platform;
struct VarPub;

// What the tip window remembers for the whole run: the tip on show and the
// tips already seen, so that a later opening does not repeat them.
struct TipMemory {
    int CurrentTipIndex = 0;
    std::vector<unsigned char> TipShown = std::vector<unsigned char>(127, 0);
};

class frmTip : public QDialog {
public:
    frmTip(Platform &platform, VarPub &vp, TipMemory &memory, QWidget *parent = nullptr);
    ~frmTip() override;

    // The file's name: an installed copy beside the program, else the one built in.
    static QString TipsFileName(Platform &platform);

    bool LoadTips(const QString &FileName);
    void DisplayCurrentTip();

    // The lines of the tips file, as stored (one byte per character).
    QStringList TipTexts;

    QLabel *Picture1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblTipText = nullptr;
    QCheckBox *chkLoadTipsAtStartup = nullptr;
    QPushButton *cmdNextTip = nullptr;
    QPushButton *cmdOK = nullptr;

private:
    void Form_Load();
    void Form_Unload();
    void ShowNextTip();
    void cmdNextTip_Click();
    void cmdOK_Click();
    void chkLoadTipsAtStartup_Click();

    Platform &platform_;
    VarPub &vp_;
    TipMemory &memory_;
};

} // namespace vel
