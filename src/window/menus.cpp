// The menu bar: the File menu with its switches, file commands and help
// topics, and the keypad menus.
#include "window/frm_ostrel.h"
#include "platform/platform.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <type_traits>

namespace vel {

void frm_Ostrel::buildMenus()
{
    // The File menu and the keypad items all hang off the window's own menu bar; File is added
    // first, so the keypad items follow it.
    QMenuBar *bar = menuBar();
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));

    // A checked item runs its procedure with the state it had when clicked:
    // the procedure itself sets the check mark.
    // proc: a procedure of the window, or what to do.
    auto item = [&](QMenu *menu, const char *name, const QString &caption, auto proc,
                    QKeySequence key = {}, bool checkable = false, bool checked = false) {
        // The menu creates the action and becomes its owner; the object name is what a search by
        // name finds, and an empty key sequence leaves the action with no shortcut.
        auto *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        a->setChecked(checked);
        if (!key.isEmpty())
            a->setShortcut(key);
        // The slot outlives buildMenus, so it copies window, the action, checkable and proc by
        // value; the builder's [&] captures would dangle once this function returns.
        frm_Ostrel *window = this;
        connect(a, &QAction::triggered, this, [window, a, checkable, proc] {
            // Qt has already flipped the mark when triggered fires; it is flipped back before the
            // running check, so a refused click also leaves the mark as it was.
            if (checkable)
                a->setChecked(!a->isChecked());
            // Refused while a program runs, as its shortcut and a click are.
            if (window->programRunning())
                return;
            // proc is either a pointer to a member procedure, called on the window, or a ready
            // callable such as the ones help() makes; the branch is chosen at compile time for
            // each item.
            if constexpr (std::is_member_function_pointer_v<decltype(proc)>)
                (window->*proc)();
            else
                proc();
        });
        // Returned so the File items can be kept in the window's members; the Help topics discard
        // it.
        return a;
    };
    // help(id) makes a callable that opens context help topic id; the id is captured by value, so
    // each topic keeps its own.
    const auto help = [this](int id) { return [this, id] { platform_.help().showContext(id); }; };
    // Builds Ctrl plus the given key: ctrl(Qt::Key_S) gives Ctrl+S, used for Save Settings.
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };

    // The first five items are switches: the last two arguments make them checkable and give their
    // initial mark.
    mnuTip = item(mnuFile, "mnuTip", QStringLiteral("&Show Tip of the Day"), &frm_Ostrel::mnuTip_Click, {}, true, true);
    mnuAOT = item(mnuFile, "mnuAOT", QStringLiteral("Always on &Top"), &frm_Ostrel::mnuAOT_Click, {}, true, false);
    mnuLoad = item(mnuFile, "mnuLoad", QStringLiteral("Always Load &Default Program"), &frm_Ostrel::mnuLoad_Click, {},
                   true, true);
    mnuPosition = item(mnuFile, "mnuPosition", QStringLiteral("Save &Window Position"), &frm_Ostrel::mnuPosition_Click,
                       {}, true, false);
    mnuSkins = item(mnuFile, "mnuSkins", QStringLiteral("View Skins"), &frm_Ostrel::mnuSkins_Click, {}, true, true);
    mnuFile->addSeparator();
    mnuCopy = item(mnuFile, "mnuCopy", QStringLiteral("&Copy x-reg to Clipboard"), &frm_Ostrel::mnuCopy_Click,
                   ctrl(Qt::Key_C));
    mnuPaste = item(mnuFile, "mnuPaste", QStringLiteral("&Paste to x-reg from Clipboard"), &frm_Ostrel::mnuPaste_Click,
                    ctrl(Qt::Key_V));
    mnuPrint = item(mnuFile, "mnuPrint", QStringLiteral("&Print the RTD and Stack"), &frm_Ostrel::mnuPrint_Click,
                    ctrl(Qt::Key_N));
    mnuFile->addSeparator();
    mnuWeb = item(mnuFile, "mnuWeb", QStringLiteral("www.&draxholm.example"), &frm_Ostrel::mnuWeb_Click, ctrl(Qt::Key_J));
    mnuVersion = item(mnuFile, "mnuVersion", QStringLiteral("Check for &latest version"), &frm_Ostrel::mnuVersion_Click,
                      ctrl(Qt::Key_L));
    mnuFile->addSeparator();
    // The submenu's own action gets the same object name as the submenu, so a search by that name
    // finds it whether it looks among menus or among actions.
    mnuHelp = mnuFile->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    // Only this first topic has a key, F1; the other topics are reached through the menu alone.
    item(mnuHelp, "mnuHelpIntro", QStringLiteral("The &Veltrane"), help(500), QKeySequence(Qt::Key_F1));
    item(mnuHelp, "mnuHlepStd", QStringLiteral("&Standard Kepad"), help(1000));
    item(mnuHelp, "mnuEngKp", QStringLiteral("&Engineering Keypad"), help(1200));
    item(mnuHelp, "mnuBKP", QStringLiteral("&Binary Keypad"), help(1500));
    item(mnuHelp, "mnuMagKp", QStringLiteral("&Magnetics Keypad"), help(1600));
    item(mnuHelp, "mnuTrigKp", QStringLiteral("&Trig Keypad"), help(1900));
    item(mnuHelp, "mnuCvrtKp", QStringLiteral("&Convert Keypad"), help(2000));
    item(mnuHelp, "mnuHelpSupport", QStringLiteral("Su&pport"), help(2100));
    // About goes into File itself, after the Help submenu, not into the submenu.
    mnuAbout = item(mnuFile, "mnuAbout", QStringLiteral("&About"), &frm_Ostrel::mnuAbout_Click);
    mnuFile->addSeparator();
    mnuSave = item(mnuFile, "mnuSave", QStringLiteral("&Save Settings"), &frm_Ostrel::mnuSave_Click, ctrl(Qt::Key_S));
    mnuSaveTape = item(mnuFile, "mnuSaveTape", QStringLiteral("Save &Running Tape"), &frm_Ostrel::mnuSaveTape_Click,
                       ctrl(Qt::Key_W));
    mnuSaveMem = item(mnuFile, "mnuSaveMem", QStringLiteral("Save &Memory Registers"), &frm_Ostrel::mnuSaveMem_Click,
                      ctrl(Qt::Key_M));
    mnuFile->addSeparator();
    mnuTape = item(mnuFile, "mnuTape", QStringLiteral("Retrieve Running &Tape"), &frm_Ostrel::mnuTape_Click,
                   ctrl(Qt::Key_T));
    mnuRetMem = item(mnuFile, "mnuRetMem", QStringLiteral("Retrieve Memory Re&gisters"), &frm_Ostrel::mnuRetMem_Click,
                     ctrl(Qt::Key_R));
    mnuProgramItem = item(mnuFile, "mnuProgram", QStringLiteral("R&etrieve Program"), &frm_Ostrel::mnuProgram_Click,
                          ctrl(Qt::Key_G));
    mnuFile->addSeparator();
    mnuFileExit = item(mnuFile, "mnuFileExit", QStringLiteral("E&xit"), &frm_Ostrel::mnuFileExit_Click);
    // Runs each time File is about to open, before any of its items can be chosen; this connection
    // has no running check of its own.
    connect(mnuFile, &QMenu::aboutToShow, this, [this] { mnuFile_Click(); });

    // The keypads: menu-bar items of their own.
    auto keypad = [&](const char *name, const QString &caption, void (frm_Ostrel::*proc)()) {
        // Keypad items are plain actions on the bar itself, not submenus, with no shortcut and no
        // check mark.
        auto *a = bar->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        // Unlike the File items, these leave the running check to unlessRunning, which wraps the
        // call of the member procedure.
        connect(a, &QAction::triggered, this, unlessRunning([this, proc] { (this->*proc)(); }));
        return a;
    };
    mnuStd = keypad("mnuStd", QStringLiteral("&Std"), &frm_Ostrel::mnuStd_Click);
    mnuEngNormal = keypad("mnuEngNormal", QStringLiteral("&Engr'g"), &frm_Ostrel::mnuEngNormal_Click);
    mnuEngBinary = keypad("mnuEngBinary", QStringLiteral("&Binary"), &frm_Ostrel::mnuEngBinary_Click);
    mnuMag = keypad("mnuMag", QStringLiteral("&Magnetics"), &frm_Ostrel::mnuMag_Click);
    mnuTrig = keypad("mnuTrig", QStringLiteral("&Trig"), &frm_Ostrel::mnuTrig_Click);
    mnuConvert = keypad("mnuConvert", QStringLiteral("Co&nvert"), &frm_Ostrel::mnuConvert_Click);
}

} // namespace vel
