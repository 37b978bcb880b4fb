#pragma once
// Option groups as a keyboard user expects them: Tab enters a group on its
// checked option (the first available one while none is checked), and an
// arrow key moves the choice, not only the focus ring: to the option that
// way, and Up and Down in a row to the option before and after.
class QWidget;

namespace vel {

// Applies to every option button of the window, now and as options are
// checked, enabled, shown or hidden later.
void keyboardOptionGroups(QWidget *window);

// A screen reader's Toggle action on an option button clicks it, so that the
// procedure a click runs (they listen to clicks) runs once, as for a click.
// Applies to the window's option buttons made before the call and to every one
// made after it; keyboardOptionGroups calls it.
void toggleOptionsByClick(QWidget *window);

// True while an arrow key moves the choice of an option group: a window that
// sends the focus on after a chosen option leaves it on the option then, so
// the next arrow still walks the same group.
bool choosingWithArrowKey();

} // namespace vel
