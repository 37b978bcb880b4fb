#pragma once
// Option buttons as a keyboard user and a screen reader expect them: Tab
// enters a group on its checked option (the first available one while none
// is checked), an arrow key moves the choice, not only the focus ring (to the
// option that way; in a row Up and Down, in a column Left and Right, to the
// option before and after; in a group with nothing chosen, at its end, to
// the focused option), and a screen reader's Toggle clicks the option.
class QWidget;

namespace vel {

// Applies to the option buttons the window holds when it is called, as they
// are checked, enabled, shown, hidden or focused later; calls
// toggleOptionsByClick.
void keyboardOptionGroups(QWidget *window);

// A screen reader's Toggle action on an option button clicks it, so that the
// procedure a click runs (they listen to clicks) runs once, as for a click.
// Applies to the window's option buttons made before the call and, from the
// first call on, to every option button made after it, in any window.
void toggleOptionsByClick(QWidget *window);

// True while an arrow key moves the choice of an option group: a window that
// sends the focus on after a chosen option leaves it on the option then, so
// the next arrow still walks the same group.
bool choosingWithArrowKey();

} // namespace vel
