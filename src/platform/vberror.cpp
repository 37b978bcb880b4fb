/*
 * Builds the VbError exception, which carries a run-time error number with its description, and
 * maps numbers to the toolkit's message texts. raise looks up the description and throws, and
 * finiteOrOverflow turns an infinite or NaN result into error 6, so arithmetic can pass its result
 * through one call.
 */
#include "platform/vberror.h"

#include <cmath>

namespace vel {

namespace {
// An empty description still gives what() a text ("Error number n"), while description() stays
// empty.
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

// Any number without a case here, 0 and negative numbers included, gets the generic
// application-defined text.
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
    case 3: return QStringLiteral("Return without GoSub");
    case 7: return QStringLiteral("Out of memory");
    case 10: return QStringLiteral("This array is fixed or temporarily locked");
    case 28: return QStringLiteral("Out of stack space");
    case 52: return QStringLiteral("Bad file name or number");
    case 53: return QStringLiteral("File not found");
    case 54: return QStringLiteral("Bad file mode");
    case 55: return QStringLiteral("File already open");
    case 57: return QStringLiteral("Device I/O error");
    case 58: return QStringLiteral("File already exists");
    case 61: return QStringLiteral("Disk full");
    case 62: return QStringLiteral("Input past end of file");
    case 67: return QStringLiteral("Too many files");
    case 68: return QStringLiteral("Device unavailable");
    case 70: return QStringLiteral("Permission denied");
    case 71: return QStringLiteral("Disk not ready");
    case 75: return QStringLiteral("Path/File access error");
    case 76: return QStringLiteral("Path not found");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

// For example, 11 gives "Division by zero (error 11)".
QString errorWords(int number)
{
    return QStringLiteral("%1 (error %2)").arg(errorDescription(number)).arg(number);
}

void raise(int number)
{
    throw VbError(number, errorDescription(number));
}

// Returns x unchanged when it is finite; for example, 1e308 * 10 is infinite and raises Overflow.
double finiteOrOverflow(double x)
{
    if (!std::isfinite(x))
        raise(ErrOverflow);
    return x;
}

} // namespace vel
