// Entry points of features that live elsewhere: the dispatcher and keypads,
// the memory array, program mode, the clipboard and the settings file. Until
// a feature is present its entry point does nothing.
#include "window/frm_ostrel.h"

#include <QRadioButton>

namespace vel {

// Keypad menu handlers.

// Retrieve Program.

} // namespace vel

namespace vel {

// Menu items and keys of features still to come.

} // namespace vel
