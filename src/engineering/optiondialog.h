#pragma once
// The frame of the engineering keys' option dialogs: groups of option
// buttons, each bound to a group of bits of a units word or to a key option,
// and the buttons OK, Cancel, Default ("SAVE!") and Help, or a single "&Ok".
// A dialog is a description (OptionDialogSpec); the frame runs its life
// cycle: placement, the current choice selected on loading (with its click
// handler), the bits applied on OK, the default saved, help.
#include "core/unitswords.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace vel {

class DialogHost;
struct VarPub;
struct SettingsState;
struct UnitsState;
class OptionDialog;

struct OptionGroupSpec {
    const char *frame;      // object name of the group's frame
    QString caption = {};
    const char *array;      // option array name; the buttons are array_0, array_1, ...
    QStringList options;    // captions, in option order
    QStringList names = {}; // object names of single option buttons (instead of the array)
    // A group of the units word (core/unitswords.h): option k stands for its
    // bit first + k, or, in a group of one bit, option 0 for the bit set and
    // option 1 for it clear; the chosen bit value is kept in `chosen` between
    // openings, where the dialog keeps it (else for one opening).
    std::optional<UnitsGroup> units = {};
    int32_t &(*chosen)(VarPub &) = nullptr;
    // A key option: the option now in force (-1: none).
    int (*current)(const VarPub &) = nullptr;
    // What a click does besides keeping the bit.
    void (*clicked)(OptionDialog &, int index) = nullptr;
    // A caption inside the frame, above option labelBefore (its object name labelName).
    QString label = {};
    int labelBefore = -1;
    const char *labelName = nullptr;
};

enum class Placement {
    BesideMainWindow, // PositionDialog
    RightOrCentred,   // right of the main window, or centred when it does not fit
};

enum class DialogButtons {
    OkCancelDefaultHelp, // OK applies, Cancel (Enter and Esc) closes, Default saves
    ExitAppliesHelp,     // "&Ok" applies the groups and closes
    ExitHelp,            // "&Ok" closes (choices take effect at once); also Esc
    OkCancelHelp,        // as the first, without Default
};

// A text box below the groups, with its label: what it shows on loading,
// and what an edit does at once.
struct OptionTextSpec {
    const char *name = nullptr;
    QString label;
    QString (*shown)(const VarPub &) = nullptr;
    void (*changed)(OptionDialog &, const QString &) = nullptr;
};

struct OptionDialogSpec {
    const char *name;
    QString caption;
    QString prompt = {};     // a label above the groups, when the dialog has one
    std::vector<OptionGroupSpec> groups;
    bool groupsInColumn = false;
    bool defaultClosesOnNo = false;
    DialogButtons buttons = DialogButtons::OkCancelDefaultHelp;
    int helpId = 0;
    const char *helpTopic = nullptr; // the section of a shared help page
    Placement placement = Placement::BesideMainWindow;
    // One more button (its object name, caption and action), or none.
    const char *extraName = nullptr;
    QString extraCaption = {};
    void (*extra)(OptionDialog &) = nullptr;
    QString defaultCaption = QStringLiteral("Default");
    OptionTextSpec text{};
    // OK closes only when this agrees (none: always).
    bool (*okAllowed)(OptionDialog &) = nullptr;
};

class OptionDialog : public QDialog {
public:
    OptionDialog(DialogHost &h, const OptionDialogSpec &spec, QWidget *parent = nullptr);

    DialogHost &host() { return h_; }
    const OptionDialogSpec &spec() const { return spec_; }
    QRadioButton *option(int group, int index) const { return options_[size_t(group)][size_t(index)]; }
    // Selects an option as a user's click would: its click handler runs.
    void select(int group, int index);
    // True once Form_Load has selected the choices in force.
    bool loaded() const { return loaded_; }
    // The owner of the units groups (one per dialog), as the layout has it;
    // none in a dialog without them.
    std::optional<UnitsOwner> unitsOwner() const;

    // Event procedures.
    void Form_Load();
    void option_Click(int group, int index);
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdDefault_Click();
    void cmdExit_Click();
    void cmdHelp_Click();
    void cmdExtra_Click();

    QLabel *Label1 = nullptr;
    std::vector<QGroupBox *> frames;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdDefault = nullptr;
    QPushButton *cmdExit = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdExtra = nullptr;
    QLineEdit *textBox = nullptr;

    void reject() override;

private:
    int32_t chosenBits() const;
    void place();
    void applyToWord();

    DialogHost &h_;
    const OptionDialogSpec &spec_;
    std::vector<std::vector<QRadioButton *>> options_;
    std::vector<int32_t> bits_; // each group's chosen bit
    bool loaded_ = false;
};

// Shows the dialog of a description modally.
void showOptionDialog(DialogHost &h, const OptionDialogSpec &spec);

} // namespace vel
