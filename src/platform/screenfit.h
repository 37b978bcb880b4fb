#pragma once
// Every window fits the screen it opens on: it is placed inside the screen's
// available area, and where its natural size is larger, its body scrolls
// while the buttons under it stay in view.
#include <QRect>

class QWidget;

namespace vel {

// `area` is the available area of the screen the window opens on. A window
// that does not fit gets its body (all of its layout before the last row
// holding a button; a main window's central widget) put in a scroll area,
// once; then it is sized and, unless `place` is false (a window that keeps
// its own place, as the main window does), moved to lie wholly inside the area.
void fitOnScreen(QWidget &window, const QRect &area, bool place = true);

// The available area of the screen a window opens on (its parent's screen
// when it has not been placed yet).
QRect availableArea(const QWidget &window);

// Where a window opens beside another, owner (frame rectangles, inside the
// available area `area`): at the owner's right, else at its left, tops
// level; narrowed to the roomier side when neither side holds it whole, but
// never below minimumWidth, for which it overlaps the owner no more than it
// must. Its height is at most the area's. Returns its frame rectangle.
QRect besideWindow(const QRect &area, const QRect &owner, QSize wanted, int minimumWidth);

// The window manager's frame around a window: its own once it is shown,
// else the usual one (a title bar above, a thin border elsewhere).
QMargins frameMargins(const QWidget &window);

// The width a window needs for its whole title to show in its title bar.
int titleWidth(const QWidget &window);

} // namespace vel
