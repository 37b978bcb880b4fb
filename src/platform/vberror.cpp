#include "platform/vberror.h"

#include <cmath>

namespace vel {

namespace {
QString messageFor(int number, const QString &description)
{
    return description.isEmpty() ? QStringLiteral("Error number %1").arg(number) : description;
}
} // namespace

VbError::VbError(int number, const QString &description)
    : std::runtime_error(messageFor(number, description).toStdString()),
      number_(number),
      description_(description)
{
}

QString errorDescription(int number)
{
    switch (number) {
    case ErrIllegalCall: return QStringLiteral("Invalid procedure call or argument");
    case ErrOverflow: return QStringLiteral("Overflow");
    case ErrSubscript: return QStringLiteral("Subscript out of range");
    case ErrDivByZero: return QStringLiteral("Division by zero");
    case ErrTypeMismatch: return QStringLiteral("Type mismatch");
    case ErrInvalidModifier: return QStringLiteral("That Extended key (or keys) not valid for that function");
    case ErrNotBaseNumber: return QStringLiteral("Invalid pattern string");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

void raise(int number)
{
    throw VbError(number, errorDescription(number));
}

double finiteOrOverflow(double x)
{
    if (!std::isfinite(x))
        raise(ErrOverflow);
    return x;
}

} // namespace vel
