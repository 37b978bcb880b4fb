/*
 * Builds the main window and holds the services the rest of its procedures share: failure
 * recovery, message boxes, focus on the entry box, the modifier indicators and where a dialog
 * opens. The constructor's member order matters: the engine and the data files are built on views
 * made first, and the build steps run in a fixed sequence before the focus is wired last.
 */
#include "window/frm_ostrel.h"
#include "programs/programhost.h"
#include "core/runrefusal.h"

#include "platform/endsignals.h"
#include "platform/eventguard.h"
#include "platform/numtext.h"
#include "platform/platform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace vel {

std::unique_ptr<CalcView> makeWindowCalcView(frm_Ostrel &w);
std::unique_ptr<DataFilesView> makeWindowDataFilesView(frm_Ostrel &w);

frm_Ostrel::frm_Ostrel(Platform &platform, QWidget *parent)
    : QMainWindow(parent), platform_(platform), calcView_(makeWindowCalcView(*this)), calc_(*this, *calcView_),
      dataFilesView_(makeWindowDataFilesView(*this)), dataFiles_(*this, platform_, *dataFilesView_)
{
    // The state is mended before the box is shown, so the message appears over a recovered window.
    failureReporter_ = std::make_unique<FailureReporter>(
        [this](const QString &text, const QString &title) {
            recoverFromFailure();
            msgBox(text, Mb::Critical, title);
        });
    buildUi();
    buildMenus();
    setUpKeypads();
    setUpHelp();
    setUpRegisters();
    Form_Load();
    fitListHeights();
    setUpView();
    setUpFocus();
}

frm_Ostrel::~frm_Ostrel() = default;

void frm_Ostrel::recoverFromFailure()
{
    // The message is told whatever the mending meets.
    try {
        // A program's key step cut short leaves no run behind it.
        if (programRuns_ == 0)
            vp_.ProgramRunning = false;
        // Modifier cleanup runs only when the engine reports that it mended something.
        if (calc_.recoverFromFailure()) {
            // The key's own ending did not run: its modifier ends here.
            ClearModifier();
            SetModifierIndicators(0);
            if (!QApplication::activeModalWidget())
                focusEntry();
        }
    } catch (...) {
    }
}

int frm_Ostrel::msgBox(const QString &text, int style, const QString &title)
{
    // A suppressed box answers OK as though the user had accepted it.
    if (boxesGone_ || keptForRun(vp_, text, style))
        return Mb::OK;
    // The display held back during a program run is drawn first, so the box covers current
    // figures.
    drawHeldDisplay();
    return platform_.ui().msgBox(text, style, title);
}

void frm_Ostrel::focusEntry()
{
    txtXreg->setFocus();
    txtXreg->end(false);
}

void frm_Ostrel::SetModifierIndicators(int state)
{
    // The bits match modifierBits: 1 is Shift, 2 is Ctrl, 4 is Alt, so state 3 shows Shift and
    // Ctrl.
    shaShift->setVisible(state & 1);
    shaCtrl->setVisible(state & 2);
    shaAlt->setVisible(state & 4);
    vp_.CtrlDown = false;
    describeFunctionKeys(state);
}

void frm_Ostrel::PositionDialog(float width, float height)
{
    VarPub &v = vp_;
    // Fifteen twips per pixel: a window at y=100 with a 400-pixel frame gives top 1500 and half
    // 3000, so a 2000-twip dialog on a 1080-pixel screen opens at 4500.
    constexpr float twips = 15;
    const QSize screen = platform_.screen().pixelSize();
    const float screenW = float(screen.width()) * twips;
    const float screenH = float(screen.height()) * twips;
    const float top = float(pos().y()) * twips;
    const float left = float(pos().x()) * twips;
    const float half = float(frameGeometry().height()) * twips / 2;
    if (top + half + height > screenH - 800)
        v.dialog.DialogTop = half < height ? screenH - 800 - height : top;
    else
        v.dialog.DialogTop = top + half;
    v.dialog.DialogLeft = left + width > screenW ? screenW - width : left;
}

} // namespace vel
