#pragma once
// Where the list tables and the colour chart open: against the main window's
// right edge, top edges level, or centred on the screen when they would not
// fit beside it.
class QWidget;

namespace vel {

class DialogHost;

void placeBesideMainWindow(DialogHost &h, QWidget &window);

} // namespace vel
