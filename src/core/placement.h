#pragma once
// Where the calculator and option dialogs, converters, charts and list
// tables open, reckoned from the main window. A window is moved here before
// it is shown; showModal's fitOnScreen then keeps it wholly on its screen.
// The help window is placed by besideWindow (platform/screenfit.h), the main
// window by start-up; the other windows open where the toolkit puts them.
#include <QSize>

class QWidget;

namespace vel {

class DialogHost;

// The calculator dialogs, option dialogs, converters and charts: below the
// main window's middle where there is room, as PositionDialog reckons it
// (size in pixels).
void placeDialog(DialogHost &h, QWidget &window, QSize size);

// The list tables, the colour chart and some option dialogs: against the
// main window's right edge, top edges level, or centred on the screen when
// they would not fit beside it.
void placeBesideMainWindow(DialogHost &h, QWidget &window, QSize size);

} // namespace vel
