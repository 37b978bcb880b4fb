#pragma once
// Windows and the screen. Every window fits the screen it opens on: it is
// placed inside the screen's available area, and where its natural size is
// larger, its body scrolls while the buttons under it stay in view. A window
// opened beside another (the help window) leaves the controls marked to stay
// in view uncovered where it can, allowing for the window manager's frames;
// and a title's width is measured for the window that shows it.
#include <QRect>

#include <vector>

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
// never below least's width, for which it overlaps the owner no more than it
// must, the roomier side first. Its height is at most the area's. Where it
// would cover one of `keep` (what must stay in view), it is shortened to the
// tallest run of the area's rows beside them in its columns, when that run
// holds least's height; else it goes to the next of these places, and
// covers them only when none is left. Where it then covers one of `spare`
// (what is better left in view), it is narrowed to the widest run of its
// columns beside them, when that run holds least's width. Returns its frame
// rectangle.
QRect besideWindow(const QRect &area, const QRect &owner, QSize wanted, QSize least,
                   const std::vector<QRect> &keep = {}, const std::vector<QRect> &spare = {});

// The window manager's frame around a window: its own once the window
// manager has framed it (null before, and on platforms that draw none), and
// the rectangle it makes with the window.
QMargins ownFrameMargins(const QWidget &window);
QRect frameRect(const QWidget &window);
// The frame to allow for: the window's own, else the usual one (a title bar
// above, a thin border elsewhere).
QMargins frameMargins(const QWidget &window);

// Marks a control that a window opened beside its window leaves in view:
// always where it can (the main window's entry box and Enter), or where
// that costs it only width (the arithmetic keys).
enum class InView { Keep, Spare };
void markInView(QWidget &control, InView how);
// The screen rectangles of the parts now in view of the controls so marked.
std::vector<QRect> markedInView(InView how);
// Whether window holds a control marked to keep in view.
bool holdsKeptControl(const QWidget &window);

// The width a window needs for its whole title to show in its title bar.
int titleWidth(const QWidget &window);

} // namespace vel
