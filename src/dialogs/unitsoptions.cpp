// The units option dialogs of the air-core coil and filter-capacitor keys.
#include "dialogs/unitsoptions.h"

#include "core/varpub.h"
#include "dialogs/calcview.h"
#include "dialogs/optiondialogs.h"
#include "platform/platform.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vel {

namespace {

int32_t bit(int n) { return int32_t(uint32_t(1) << n); }

QPushButton *button(QWidget *parent, const char *name, const char *caption, const char *tip)
{
    auto *b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(QString::fromLatin1(caption).remove(QLatin1Char('&')));
    if (tip)
        b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    return b;
}

} // namespace

const UnitsOptionsSpec &coilUnitsSpec()
{
    static const UnitsOptionsSpec spec{
        "frmLs",
        "Select Units for len and r",
        {{"Units", "OptLe", 23, {"inches", "mm", "cm", "meters"}, {}}},
        {UnitsWordId::UnitsWord, &VarPub::UnitsWord, &VarPub::LsUnits, &VarPub::LsUnitsSaved, 1, 2},
        1630,
    };
    return spec;
}

const UnitsOptionsSpec &filterCapUnitsSpec()
{
    static const UnitsOptionsSpec spec{
        "frmPwrSupCap",
        "Select Units for Power Supply Capacitor",
        {{"Capacitance (C)", "OptCap", 6,
          {"farads (F)", "millifarads (mF)", "microfarads (µF)", "nanofarads (nF)", "picofarads (pF)"}, {}},
         {"frequency (F)", "OptFreq", 11, {"hertz (Hz)", "kilohertz (kHz)", "megahertz (MHz)", "gigahertz (GHz)"}, {}}},
        {UnitsWordId::UnitsF0_3, &VarPub::UnitsF0_3, &VarPub::PwrSupCapUnits, &VarPub::PwrSupCapUnitsSaved, 3, 2},
        1325,
        "default",
    };
    return spec;
}

UnitsOptionsDialog::UnitsOptionsDialog(const UnitsOptionsSpec &spec, DialogHost &host)
    : QDialog(host.dialogParent()), spec_(spec), host_(host), groupBits_(spec.groups.size(), 0)
{
    setObjectName(QString::fromLatin1(spec.objectName));
    setWindowTitle(QString::fromUtf8(spec.caption));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *groups = new QHBoxLayout;
    for (size_t g = 0; g < spec.groups.size(); ++g) {
        const GroupSpec &gs = spec.groups[g];
        const QString caption = QString::fromUtf8(gs.frameCaption);
        auto *box = new QGroupBox(caption, this);
        box->setObjectName(QStringLiteral("Fra%1").arg(QLatin1String(gs.optionName).mid(3)));
        box->setAccessibleName(caption);
        auto *col = new QVBoxLayout(box);
        auto *exclusive = new QButtonGroup(this);
        std::vector<QRadioButton *> opts;
        for (size_t k = 0; k < gs.options.size(); ++k) {
            const QString text = QString::fromUtf8(gs.options[k]);
            auto *opt = new QRadioButton(text, box);
            opt->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(gs.optionName)).arg(k));
            opt->setAccessibleName(text);
            exclusive->addButton(opt);
            col->addWidget(opt);
            opts.push_back(opt);
            connect(opt, &QRadioButton::toggled, this, [this, g, k](bool on) {
                if (on)
                    Opt_Click(int(g), int(k));
            });
        }
        col->addStretch(1);
        options.push_back(opts);
        groups->addWidget(box);
    }
    cmdOK = button(this, "cmdOK", "OK", "Use Selected Units");
    cmdCancel = button(this, "cmdCancel", "Cancel", "Return with no Change");
    cmdDefault = button(this, "cmdDefault", spec.defaultCaption, "Set Selected Units as Default");
    cmdHelp = button(this, "cmdHelp", "&Help", nullptr);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {cmdOK, cmdCancel, cmdDefault, cmdHelp}) {
        b->setMinimumWidth(96);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { cmdDefault_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(14, 12, 14, 12);
    outer->setSpacing(12);
    outer->addLayout(groups);
    outer->addLayout(buttons);
    placeDialog(*this, host);
}

void UnitsOptionsDialog::Form_Load()
{
    const int32_t word = host_.vp().*spec_.units.word;
    for (size_t g = 0; g < spec_.groups.size(); ++g) {
        const GroupSpec &gs = spec_.groups[g];
        for (size_t k = 0; k < gs.options.size(); ++k)
            if (word & bit(gs.firstBit + int(k))) {
                options[g][k]->setChecked(true);
                break;
            }
    }
}

void UnitsOptionsDialog::Opt_Click(int group, int k)
{
    groupBits_[size_t(group)] = bit(spec_.groups[size_t(group)].firstBit + k);
}

// The groups are replaced in the word: a group with a choice takes it, the
// other groups of the word stay as they are.
void UnitsOptionsDialog::cmdOK_Click()
{
    int32_t &word = host_.vp().*spec_.units.word;
    for (size_t g = 0; g < spec_.groups.size(); ++g) {
        if (groupBits_[g])
            word = (word & ~groupMask(spec_.groups[g])) | groupBits_[g];
    }
    accept();
}

void UnitsOptionsDialog::cmdCancel_Click() { reject(); }

void UnitsOptionsDialog::cmdDefault_Click()
{
    int32_t bits = 0;
    for (int32_t b : groupBits_)
        bits |= b;
    if (saveUnitsAsDefault(host_, spec_.units, bits))
        accept();
}

void UnitsOptionsDialog::cmdHelp_Click() { host_.platform().help().showContext(spec_.helpId); }

namespace {

void runUnitsOptions(const UnitsOptionsSpec &spec, DialogHost &host)
{
    UnitsOptionsDialog dialog(spec, host);
    dialog.Form_Load();
    host.platform().ui().showModal(&dialog);
}

} // namespace

namespace show {

void frmLs(DialogHost &h) { runUnitsOptions(coilUnitsSpec(), h); }
void frmPwrSupCap(DialogHost &h) { runUnitsOptions(filterCapUnitsSpec(), h); }

} // namespace show

} // namespace vel
