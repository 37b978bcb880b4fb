#pragma once
// The about box: the program's name, version and maker, and a button that
// starts the system's System Information tool where there is one.
#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace vel {

class DialogHost;
class Platform;

class frmAbout : public QDialog {
public:
    explicit frmAbout(Platform &platform, QWidget *parent = nullptr);

    void StartSysInfo();
    // Reads a value of the machine-wide settings; false (and an empty text)
    // when the key or the value is missing.
    bool GetKeyValue(const QString &KeyName, const QString &SubKeyRef, QString &KeyVal);

    QLabel *picIcon = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;
    std::array<QFrame *, 2> Line1{};

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    Platform &platform_;
};

namespace show {
void frmAbout(DialogHost &h);
} // namespace show

} // namespace vel
