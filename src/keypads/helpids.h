#pragma once
// Help context ids: the function buttons per keypad, the main-window
// controls, the Help menu, and the topic each id names.
#include <QString>

namespace vel {

// The id of a function button on a keypad (Standard, Engineering,
// Trigonometry, Magnetics, Convert, Binary, Tables); 0 when it has none.
// For an option button this is the topic it opens with no modifier.
int functionButtonHelpId(int keypad, int button);
// The section of that id's page that tells the button's key (nullptr: the
// page's top).
const char *functionButtonHelpTopic(int keypad, int button);
// True for the light-blue buttons whose Ctrl+right-click opens an option
// dialog (Convert 19: the colour-code chart).
bool isOptionButton(int keypad, int button);
// The option dialog behind an option button, or nullptr.
const char *optionDialogName(int keypad, int button);

// The id of a main-window control, by object name (an array member's index
// suffix ignored); 0 when it has none.
int controlHelpId(const QString &objectName);
// The section of that id's page that tells the control (nullptr: the top).
const char *controlHelpTopic(const QString &objectName);

} // namespace vel
