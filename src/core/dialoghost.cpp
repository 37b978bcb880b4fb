// The helpers every DialogHost shares.
#include "core/dialoghost.h"
#include "core/formatter.h"
#include "core/varpub.h"

namespace vel {

// Register numbers outside 1 to 24 are ignored without error.
void DialogHost::StoreInRegister(int reg, const Value &value)
{
    if (reg >= 1 && reg <= 24)
        vp().MemReg[size_t(reg)] = value;
}

// Forwards to the free numDisplay with this host's VarPub; answerText differs only by passing 4.
QString DialogHost::numDisplay(const Value &value)
{
    return vel::numDisplay(vp(), value);
}

QString DialogHost::answerText(const Value &value)
{
    return vel::numDisplay(vp(), value, 4);
}

} // namespace vel
