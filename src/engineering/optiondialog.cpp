// The option-dialog frame.
#include "engineering/optiondialog.h"

#include "core/dialoghost.h"
#include "core/placement.h"
#include "core/radiokeys.h"
#include "core/varpub.h"
#include "engineering/units.h"
#include "platform/platform.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vel {

namespace {

// Removes every '&' mnemonic marker, so "&Help" is read out as "Help".
QString drawnCaption(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, const QString &tip = {})
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(drawnCaption(caption));
    b->setToolTip(tip);
    // Enter presses the button that has the focus; the dialog's default
    // (Cancel) only while no button has it.
    b->setAutoDefault(true);
    // Each button is at least 76 pixels wide, or 12 wider than its size hint if that is more.
    b->setMinimumWidth(std::max(76, b->sizeHint().width() + 12));
    return b;
}

} // namespace

OptionDialog::OptionDialog(DialogHost &h, const OptionDialogSpec &spec, QWidget *parent)
    : QDialog(parent), h_(h), spec_(spec), bits_(spec.groups.size(), 0)
{
    // Groups without a chosen accessor keep 0 here until one of their options is clicked.
    for (size_t g = 0; g < spec.groups.size(); ++g)
        if (spec.groups[g].chosen)
            bits_[g] = spec.groups[g].chosen(h.vp());
    setObjectName(QLatin1String(spec.name));
    setWindowTitle(spec.caption);
    setAccessibleName(spec.caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 12, 12, 12);
    outer->setSpacing(10);
    if (!spec.prompt.isEmpty()) {
        Label1 = new QLabel(spec.prompt, this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->setAccessibleName(spec.prompt.trimmed());
        // Only prompts longer than 40 characters wrap.
        Label1->setWordWrap(spec.prompt.size() > 40);
        outer->addWidget(Label1);
    }

    QBoxLayout *groupsRow = spec.groupsInColumn ? static_cast<QBoxLayout *>(new QVBoxLayout)
                                                : static_cast<QBoxLayout *>(new QHBoxLayout);
    groupsRow->setSpacing(10);
    for (size_t g = 0; g < spec.groups.size(); ++g) {
        const OptionGroupSpec &gs = spec.groups[g];
        QWidget *holder = this;
        QVBoxLayout *column = nullptr;
        // A group with no frame goes into a plain column, with no box and no caption.
        if (gs.frame) {
            auto *box = new QGroupBox(gs.caption, this);
            box->setObjectName(QLatin1String(gs.frame));
            box->setAccessibleName(gs.caption);
            frames.push_back(box);
            column = new QVBoxLayout(box);
            holder = box;
            groupsRow->addWidget(box, 0, Qt::AlignTop);
        } else {
            column = new QVBoxLayout;
            groupsRow->addLayout(column);
        }
        // The button group makes the options of one group exclusive, and its ids are the option
        // indexes.
        auto *exclusive = new QButtonGroup(holder);
        std::vector<QRadioButton *> buttons;
        for (int k = 0; k < int(gs.options.size()); ++k) {
            // The group's label is inserted just above the option whose index equals labelBefore.
            if (k == gs.labelBefore) {
                auto *caption = new QLabel(gs.label, holder);
                caption->setObjectName(QLatin1String(gs.labelName));
                caption->setAccessibleName(gs.label);
                column->addWidget(caption);
            }
            auto *r = new QRadioButton(gs.options[k], holder);
            // Options without a given name are named from the array, for example "OptLen_1".
            r->setObjectName(k < gs.names.size() ? gs.names[k]
                                                 : QLatin1String(gs.array) + QLatin1Char('_') + QString::number(k));
            r->setAccessibleName(drawnCaption(gs.options[k]).trimmed());
            exclusive->addButton(r, k);
            column->addWidget(r);
            // The lambda captures g and k, so each click reports its own group and option index.
            connect(r, &QRadioButton::clicked, this, [this, g, k] { option_Click(int(g), k); });
            buttons.push_back(r);
        }
        column->addStretch(1);
        options_.push_back(buttons);
    }
    outer->addLayout(groupsRow);
    if (spec.text.name) {
        auto *row = new QHBoxLayout;
        Label1 = new QLabel(spec.text.label, this);
        Label1->setObjectName(QStringLiteral("Label1"));
        Label1->setAccessibleName(spec.text.label);
        textBox = new QLineEdit(this);
        textBox->setObjectName(QLatin1String(spec.text.name));
        textBox->setAccessibleName(spec.text.label);
        textBox->setMaximumWidth(80);
        if (spec.text.shown)
            textBox->setText(spec.text.shown(h.vp()));
        // textEdited fires only on user edits, not on the setText above, so the value shown first
        // is not written back.
        connect(textBox, &QLineEdit::textEdited, this, [this](const QString &t) {
            if (spec_.text.changed)
                spec_.text.changed(*this, t);
        });
        row->addWidget(Label1);
        row->addWidget(textBox);
        row->addStretch(1);
        outer->addLayout(row);
    }

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(8);
    buttonRow->addStretch(1);
    if (spec.buttons == DialogButtons::OkCancelDefaultHelp || spec.buttons == DialogButtons::OkCancelHelp) {
        cmdOK = button(this, "cmdOK", QStringLiteral("OK"), QStringLiteral("Use Selected Units"));
        cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), QStringLiteral("Return with no Change"));
        // Cancel is the default button, so Enter cancels while no button has the focus.
        cmdCancel->setDefault(true);
        connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
        connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
        buttonRow->addWidget(cmdOK);
        buttonRow->addWidget(cmdCancel);
        if (spec.buttons == DialogButtons::OkCancelDefaultHelp) {
            cmdDefault =
                button(this, "cmdDefault", spec.defaultCaption, QStringLiteral("Set Selected Units as Default"));
            connect(cmdDefault, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
            buttonRow->addWidget(cmdDefault);
        }
    } else {
        if (spec.extraName) {
            cmdExtra = button(this, spec.extraName, spec.extraCaption);
            connect(cmdExtra, &QPushButton::clicked, this, [this] { cmdExtra_Click(); });
            buttonRow->addWidget(cmdExtra);
        }
        cmdExit = button(this, "cmdExit", QStringLiteral("&Ok"));
        cmdExit->setDefault(true);
        connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
        buttonRow->addWidget(cmdExit);
    }
    cmdHelp = button(this, "cmdHelp", QStringLiteral("&Help"));
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    buttonRow->addWidget(cmdHelp);
    outer->addLayout(buttonRow);
    // The size is fixed at the layout's size hint, so the dialog cannot be resized.
    setFixedSize(sizeHint());
    keyboardOptionGroups(this);

    // Form_Load runs last because the selections and click handlers reach option buttons by group
    // and index.
    Form_Load();
}

void OptionDialog::place()
{
    if (spec_.placement == Placement::BesideMainWindow)
        placeDialog(h_, *this, size());
    else
        placeBesideMainWindow(h_, *this, size());
}

void OptionDialog::Form_Load()
{
    place();
    VarPub &v = h_.vp();
    for (size_t g = 0; g < spec_.groups.size(); ++g) {
        const OptionGroupSpec &gs = spec_.groups[g];
        int index = -1;
        if (gs.units) {
            // A one-bit group shows option 0 when its mask bit is set and option 1 otherwise; for
            // temperature rise, a set shape bit means Cylinder. A wider group lets unitsChoice
            // decode the index.
            const int32_t word = v.settings.*unitsWordField(wordOf(*gs.units));
            if (bitsOf(*gs.units).count == 1)
                index = (word & unitsGroupMask(*gs.units)) ? 0 : 1;
            else
                index = unitsChoice(word, *gs.units);
        } else if (gs.current)
            index = gs.current(v);
        // An index of -1 or one out of range leaves the group unchecked.
        if (index >= 0 && index < int(gs.options.size()))
            select(int(g), index);
    }
    // Set only after the initial selections, so handlers such as buildClicked can tell a user's
    // click from the dialog's own.
    loaded_ = true;
}

void OptionDialog::select(int group, int index)
{
    // Checking a button from code raises no click: run the handler here.
    option(group, index)->setChecked(true);
    option_Click(group, index);
}

void OptionDialog::option_Click(int group, int index)
{
    const OptionGroupSpec &gs = spec_.groups[size_t(group)];
    if (gs.units) {
        const UnitsGroupBits b = bitsOf(*gs.units);
        // In a one-bit group, option 0 gives the mask and option 1 gives 0. In a wider group, the
        // bit is first plus index; with first 3 and index 2, that is bit 5, value 32.
        bits_[size_t(group)] = b.count == 1 ? (index == 0 ? unitsGroupMask(*gs.units) : 0)
                                            : int32_t(1) << (b.first + index);
        if (gs.chosen)
            gs.chosen(h_.vp()) = bits_[size_t(group)];
    }
    if (gs.clicked)
        gs.clicked(*this, index);
}

int32_t OptionDialog::chosenBits() const
{
    int32_t bits = 0;
    // The bits of all groups are added into one value.
    for (int32_t b : bits_)
        bits += b;
    return bits;
}

std::optional<UnitsOwner> OptionDialog::unitsOwner() const
{
    // Only the first units group decides the owner. A dialog with no units group has none, and OK,
    // Default and Exit then change no units word.
    for (const OptionGroupSpec &g : spec_.groups)
        if (g.units)
            return bitsOf(*g.units).owner;
    return std::nullopt;
}

void OptionDialog::applyToWord()
{
    const std::optional<UnitsOwner> owner = unitsOwner();
    if (!owner)
        return;
    VarPub &v = h_.vp();
    int32_t &word = v.settings.*unitsWordField(wordOf(*owner));
    int32_t &part = v.units.*unitsPartOf(*owner).part;
    // The old part is taken out before the new one is added, so bits held by other owners survive.
    // For example, word 0x23 with part 0x03 and new bits 0x04 becomes 0x24.
    word -= part;
    part = chosenBits();
    word += part;
}

void OptionDialog::cmdOK_Click()
{
    // A refusal keeps the dialog open and applies nothing.
    if (spec_.okAllowed && !spec_.okAllowed(*this))
        return;
    applyToWord();
    accept();
}

void OptionDialog::cmdCancel_Click()
{
    QDialog::reject();
}

void OptionDialog::cmdDefault_Click()
{
    const std::optional<UnitsOwner> owner = unitsOwner();
    if (!owner)
        return;
    VarPub &v = h_.vp();
    const UnitsWordId word = wordOf(*owner);
    const UnitsWordSlot slot = unitsWordSlot(word);
    // The dialog closes when the default is saved, or when the user declines but the spec has
    // defaultClosesOnNo.
    if (askSaveUnitsDefault(h_, v.settings.*unitsWordField(word), v.units.*unitsPartOf(*owner).saved, chosenBits(),
                            slot.record, slot.which) ||
        spec_.defaultClosesOnNo)
        accept();
}

void OptionDialog::cmdExit_Click()
{
    // Only ExitAppliesHelp applies the units; in the other Exit layout the choices are already
    // stored by the click handlers.
    if (spec_.buttons == DialogButtons::ExitAppliesHelp)
        applyToWord();
    loaded_ = false;
    accept();
}

void OptionDialog::cmdHelp_Click()
{
    h_.platform().help().showContext(spec_.helpId, spec_.helpTopic);
}

void OptionDialog::cmdExtra_Click()
{
    if (spec_.extra)
        spec_.extra(*this);
}

// The override also runs for Esc and for the title-bar close.
void OptionDialog::reject()
{
    // Esc: Cancel where there is one; "&Ok" where it is the cancel button.
    if (spec_.buttons == DialogButtons::ExitHelp)
        cmdExit_Click();
    else
        QDialog::reject();
}

void showOptionDialog(DialogHost &h, const OptionDialogSpec &spec)
{
    // The dialog is a local, so it is destroyed when this function returns.
    OptionDialog dlg(h, spec, h.dialogParent());
    h.platform().ui().showModal(&dlg);
}

} // namespace vel
