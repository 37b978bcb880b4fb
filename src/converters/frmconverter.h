#pragma once
// The one converter window: built from a converter's unit tables, with a
// From and a To option per unit (the To option of unit u is option 2N-1-u of
// the group's array), OK, Cancel and, where the converter explains its
// abbreviations, Definitions.
#include "converters/unit_tables.h"

#include <QDialog>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vel {

class DialogHost;
struct VarPub;

class frmConverter : public QDialog {
public:
    frmConverter(DialogHost &h, int which, QWidget *parent = nullptr);

    struct Group {
        QGroupBox *quantity = nullptr; // the outer frame of a converter with several groups
        QGroupBox *fromFrame = nullptr;
        QGroupBox *toFrame = nullptr;
        std::vector<QRadioButton *> options; // 2N, the array's numbering
    };
    std::vector<Group> groups;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdDef = nullptr; // only where the converter has Definitions
    QLabel *lblNote = nullptr;

    // The From option and the To option of unit u in group g.
    QRadioButton *fromOption(int g, int u) const;
    QRadioButton *toOption(int g, int u) const;

    void Form_Load();
    void Opt_Click(int group, int index);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdDef_Click();

    // Closing by the close box or Esc is Cancel.
    void reject() override;

protected:
    // Enter presses the button that has the focus; there is no default one.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    QGroupBox *buildSide(int g, bool to);
    void setAll(int g, int first, int last, bool enabled);
    void clearOtherGroups(int g);
    bool okReady() const;

    DialogHost &h_;
    VarPub &v_;
    int which_;
    const conv::ConverterSpec &spec_;
    int16_t LastUnitClicked = -1;
    bool SameUnitChosen = true;
    // This opening's choices: OK needs one of each.
    bool fromChosen_ = false;
    bool toChosen_ = false;
};

} // namespace vel
