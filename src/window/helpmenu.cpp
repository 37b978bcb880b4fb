// The about box and the maker's web pages.
#include "converters/frmabout.h"
#include "window/frm_ostrel.h"

#include "core/dialogservices.h"
#include "core/version.h"
#include "platform/platform.h"

#include <QPushButton>

namespace vel {

namespace {

const QString kMakerTitle = QStringLiteral("Draxholm");
const QString kHomePage = QStringLiteral("https://www.draxholm.example/");
const QString kWhatsNewPage = QStringLiteral("https://www.draxholm.example/whatsnew");
const QString kConnect = QStringLiteral("Establish an internet connection and click OK to continue.");

} // namespace

// The about box runs first; then the keypad whose id is in force is built again.
void frm_Ostrel::mnuAbout_Click()
{
    show::frmAbout(*this);
    BuildMenuKeypad(vp_.KeypadId);
}

void frm_Ostrel::mnuVersion_Click()
{
    // Focus, keypad and modifier indicators are reset before the box opens, so no shifted face or
    // lit modifier stays on show behind it.
    cmdEnter->setFocus();
    RestoreKeypad();
    SetModifierIndicators(0);
    // The three version numbers are joined by dots, with a trailing dot: 2, 5 and 13 give
    // "2.5.13.".
    const QString version =
        QStringLiteral("%1.%2.%3.").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
    const QString text = QStringLiteral("This will open the Draxholm What's New page, ") + kWhatsNewPage +
                         QStringLiteral(",\rso you can check for the latest version.") +
                         QStringLiteral(" Your current version is ") + version + QLatin1Char('\r') + kConnect;
    // Only an OK answer opens the page. Either way, focusEntry then returns the focus to the entry
    // box.
    if (msgBox(text, Mb::OKCancel, kMakerTitle) == Mb::OK)
        OpenUrl(platform_, kWhatsNewPage);
    focusEntry();
}

void frm_Ostrel::mnuWeb_Click()
{
    RestoreKeypad();
    SetModifierIndicators(0);
    cmdEnter->setFocus();
    // Same reset-then-ask flow as the version item, pointing at the home page instead.
    const QString text =
        QStringLiteral("This will open the Draxholm web site, ") + kHomePage + QLatin1Char('\r') + kConnect;
    if (msgBox(text, Mb::OKCancel, kMakerTitle) == Mb::OK)
        OpenUrl(platform_, kHomePage);
    focusEntry();
}

} // namespace vel
