// The test seam: tests see, and may replace, the operations of other
// features that the window's keys and menus reach.
#include "window/frm_ostrel.h"

namespace vel {

bool frm_Ostrel::keyOperation(const char *op, double arg)
{
    return !keyOperationHook || keyOperationHook(QString::fromLatin1(op), arg);
}

} // namespace vel
