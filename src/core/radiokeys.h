#pragma once
// Option groups as a keyboard user expects them: Tab enters a group on its
// checked option (the first available one while none is checked), and an
// arrow key moves the choice, not only the focus ring.
class QWidget;

namespace vel {

// Applies to every option button of the window, now and as options are
// checked, enabled, shown or hidden later.
void keyboardOptionGroups(QWidget *window);

} // namespace vel
