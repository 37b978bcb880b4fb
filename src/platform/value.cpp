/*
 * Converts a Value: empty becomes 0 or an empty string, and otherwise numToText and textToNum
 * bridge number and text.
 */
#include "platform/value.h"

#include "platform/numtext.h"

namespace vel {

double Value::toDouble() const
{
    if (isEmpty())
        return 0.0;
    if (isNumber())
        return number();
    return textToNum(text());
}

QString Value::toString() const
{
    if (isEmpty())
        return QString();
    if (isNumber())
        return numToText(number());
    return text();
}

} // namespace vel
