#pragma once
// The units option dialogs of the air-core coil and filter-capacitor keys:
// unit groups bound to a units word, OK, Cancel, Default and Help. The word
// changes only on OK or a saved default; the opener runs the resolver.
#include "dialogs/calcframe.h"

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace vel {

struct UnitsOptionsSpec {
    const char *objectName;
    const char *caption;
    std::vector<GroupSpec> groups;
    UnitsBinding units;
    int helpId;
    const char *defaultCaption = "Default";
};

const UnitsOptionsSpec &coilUnitsSpec();       // frmLs
const UnitsOptionsSpec &filterCapUnitsSpec();  // frmPwrSupCap

class UnitsOptionsDialog : public QDialog {
public:
    UnitsOptionsDialog(const UnitsOptionsSpec &spec, DialogHost &host);

    void Form_Load();
    void Opt_Click(int group, int k);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdDefault_Click();
    void cmdHelp_Click();

    std::vector<std::vector<QRadioButton *>> options;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdDefault = nullptr;
    QPushButton *cmdHelp = nullptr;

private:
    const UnitsOptionsSpec &spec_;
    DialogHost &host_;
    std::vector<int32_t> groupBits_;
};


} // namespace vel
