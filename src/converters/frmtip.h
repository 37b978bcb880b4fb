#pragma once
// The tip of the day: one hint drawn at random from the tips file, a button
// for the next one, and the switch that shows the window at start-up.
#include "core/state/tipmemory.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

namespace vel {

class DialogHost;
class Platform;

class frmTip : public QDialog {
public:
    frmTip(Platform &platform, TipMemory &memory, QWidget *parent = nullptr);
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
    TipMemory &memory_;
};

namespace show {
// Shows the tip window modally; what it remembers stays in the state.
void frmTip(DialogHost &h);
} // namespace show

} // namespace vel
