/*
 * Places dialogs on screen from the main window's position. placeDialog converts the pixel size to
 * twips at 15 per pixel for PositionDialog, then reads back the position it stored in the VarPub
 * dialog fields. placeBesideMainWindow sets the position directly in pixels.
 */
#include "core/placement.h"
#include "core/dialoghost.h"
#include "core/varpub.h"
#include "platform/platform.h"

#include <QWidget>

namespace vel {

void placeDialog(DialogHost &h, QWidget &window, QSize size)
{
    constexpr float twips = 15; // per pixel
    h.PositionDialog(float(size.width()) * twips, float(size.height()) * twips);
    const VarPub &v = h.vp();
    window.move(int(v.dialog.DialogLeft / twips), int(v.dialog.DialogTop / twips));
}

void placeBesideMainWindow(DialogHost &h, QWidget &window, QSize size)
{
    const QSize screen = h.platform().screen().pixelSize();
    QRect main;
    if (QWidget *parent = h.dialogParent())
        main = parent->window()->frameGeometry();
    // With no dialog parent, main stays an empty rectangle at the origin, so a window that fits
    // goes to the screen's top left corner.
    if (main.x() + main.width() + size.width() > screen.width())
        window.move((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
    else
        window.move(main.x() + main.width(), main.y());
}

} // namespace vel
