// The about box.
#include "converters/frmabout.h"
#include "core/captions.h"

#include "core/dialoghost.h"
#include "core/version.h"
#include "platform/platform.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace vel {

namespace {

const QString kTitle = QString::fromLatin1(kAppTitle);
// The first key's value is taken as the tool's full path. The second gives a folder that must
// contain MSINFO32.EXE.
const QString kSysInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kSysInfoValue = QStringLiteral("PATH");
const QString kSysInfoLocKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kSysInfoLocValue = QStringLiteral("MSINFO");

// The program's icon, or a drawn calculator where the application has none.
QPixmap programIcon()
{
    const QIcon icon = QApplication::windowIcon();
    // The window icon is used only when it reports at least one available size. Otherwise a
    // calculator is drawn instead.
    if (!icon.isNull() && !icon.availableSizes().isEmpty())
        return icon.pixmap(48, 48);
    // A 48×48 transparent pixmap with a body, a display and a 4×3 keypad drawn on it. The
    // bottom-right key is orange.
    QPixmap pm(48, 48);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 60), 1.5));
    p.setBrush(QColor(70, 80, 110));
    p.drawRoundedRect(QRectF(8, 2, 32, 44), 4, 4);
    p.setBrush(QColor(200, 225, 190));
    p.drawRect(QRectF(12, 6, 24, 10));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(r == 3 && c == 2 ? QColor(230, 120, 40) : QColor(225, 225, 230));
            p.drawRoundedRect(QRectF(12 + c * 8.5, 20 + r * 6.3, 6, 4.5), 1, 1);
        }
    return pm;
}

} // namespace

frmAbout::frmAbout(Platform &platform, QWidget *parent) : QDialog(parent), platform_(platform)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Removes the title bar's context-help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    picIcon = named(new QLabel(this), QStringLiteral("picIcon"), QStringLiteral("program icon"));
    picIcon->setPixmap(programIcon());
    picIcon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitle = named(new QLabel(this), QStringLiteral("lblTitle"), QString());
    QFont titleFont = lblTitle->font();
    // The title is 8 points larger than the label's default font, and bold.
    titleFont.setPointSize(titleFont.pointSize() + 8);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = named(new QLabel(this), QStringLiteral("lblVersion"), QString());
    const QString description = QStringLiteral("Another Quality Application from Draxholm");
    lblDescription = named(new QLabel(description, this), QStringLiteral("lblDescription"), description);
    lblDescription->setWordWrap(true);
    cmdOK = named(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOK"), QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdSysInfo = named(new QPushButton(QStringLiteral("&System Info..."), this), QStringLiteral("cmdSysInfo"),
                       QStringLiteral("System Info..."));
    // Two sunken horizontal frames, named Line1_0 and Line1_1.
    for (size_t i = 0; i < Line1.size(); ++i) {
        Line1[i] = named(new QFrame(this), QStringLiteral("Line1_%1").arg(i), QStringLiteral("separator"));
        Line1[i]->setFrameShape(QFrame::HLine);
        Line1[i]->setFrameShadow(QFrame::Sunken);
    }

    auto *text = new QVBoxLayout;
    text->setSpacing(6);
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addSpacing(8);
    text->addWidget(lblDescription);
    text->addStretch();
    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    // The System Info button gets 16 pixels beyond its hint, and OK copies that minimum width so
    // both buttons match.
    cmdSysInfo->setMinimumWidth(cmdSysInfo->sizeHint().width() + 16);
    cmdOK->setMinimumWidth(cmdSysInfo->minimumWidth());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addLayout(top, 1);
    layout->addSpacing(6);
    layout->addWidget(Line1[0]);
    // With layout spacing at zero, only the explicit addSpacing gaps separate items, and the two
    // separators touch.
    layout->setSpacing(0);
    layout->addWidget(Line1[1]);
    layout->addSpacing(10);
    layout->addLayout(buttons);
    // The dialog keeps a fixed 400×190 size, so the layout must fit within it.
    setFixedSize(400, 190);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    // Runs at construction, so the title and texts are set before the dialog is shown.
    Form_Load();
}

void frmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + kTitle);
    lblVersion->setText(QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision) +
                        QStringLiteral("\nCopyright \u00a9 2026 Draxholm. All rights reserved."));
    lblTitle->setText(kTitle + QStringLiteral("\u2122"));
    lblTitle->setAccessibleName(lblTitle->text());
    lblVersion->setAccessibleName(lblVersion->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::StartSysInfo()
{
    try {
        QString program;
        QString value;
        // A tool path from the first key is used without checking that the file exists. A folder
        // from the second is used only when it holds the executable.
        if (GetKeyValue(kSysInfoKey, kSysInfoValue, value)) {
            program = value;
        } else if (GetKeyValue(kSysInfoLocKey, kSysInfoLocValue, value) &&
                   platform_.files().exists(value + QStringLiteral("\\MSINFO32.EXE"))) {
            program = value + QStringLiteral("\\MSINFO32.EXE");
        }
        // Returns only when a program was found and started. Every other path, a thrown
        // std::exception included, ends in the message box.
        if (!program.isEmpty() && platform_.shell().startProgram(program))
            return;
    } catch (const std::exception &) {
        // Reported below like a missing tool.
    }
    platform_.ui().msgBox(QStringLiteral("System Information Is Unavailable At This Time"), Mb::OKOnly, kTitle);
}

bool frmAbout::GetKeyValue(const QString &KeyName, const QString &SubKeyRef, QString &KeyVal)
{
    // A missing key or value comes back empty, and KeyVal is then cleared so callers never see
    // stale text.
    const std::optional<QString> v = platform_.shell().machineValue(KeyName, SubKeyRef);
    if (!v) {
        KeyVal.clear();
        return false;
    }
    KeyVal = *v;
    return true;
}

void show::frmAbout(DialogHost &h)
{
    // The dialog lives on the stack and is destroyed when the modal run ends.
    vel::frmAbout about(h.platform(), h.dialogParent());
    h.platform().ui().showModal(&about);
}

} // namespace vel
