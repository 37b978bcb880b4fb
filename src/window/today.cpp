// Today's date for the date keys, from the platform clock.
#include "window/frm_ostrel.h"
#include "platform/platform.h"

namespace vel {

QDate frm_Ostrel::today() { return platform().clock().now().date(); }

} // namespace vel
