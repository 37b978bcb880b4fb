// The date keys: today, the weekday of a date, days between two dates and
// dates plus days or weeks. Dates are written mm.ddyyyy.
#include "core/host.h"
#include "core/varpub.h"
#include "mathfn/generalkeys.h"
#include "mathfn/keysupport.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QLocale>
#include <cmath>

namespace vel {

using namespace keys;

namespace {

// Further than this many days from any date leaves the calendar (years 100 to 9999).
constexpr double kMaxDays = 3660000;

// Private error numbers that are raised like library errors and caught by number in Calander's
// handler. Each one selects its own message there: Date1 empty, days not whole, or weeks not
// whole.
enum : int { ErrDate1Empty = 2, ErrDaysNotWhole = 4, ErrWeeksNotWhole = 8 };

// Reads a run of digits as an int. Text that is not a whole number, such as an empty piece or
// "1.", fails to convert and raises ErrTypeMismatch, which Calander reports as a badly formatted
// date.
int part(const QString &digits)
{
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok)
        raise(ErrTypeMismatch);
    return n;
}

// The calendar's DateSerial: months and days beyond their range roll over;
// two-digit years are read as 2000 to 2029 and 1930 to 1999.
QDate dateSerial(int year, int month, int day)
{
    // The year always comes from four characters, so a date typed as "0025" reaches here as 25 and
    // becomes 2025, while "0030" becomes 1930.
    if (year >= 0 && year < 30)
        year += 2000;
    else if (year >= 30 && year < 100)
        year += 1900;
    // The date starts on the 1st so that addMonths never clamps a day. Months and days are then
    // added separately so that out-of-range values roll over. For example, month 13 of 2023 gives
    // January 2024, and day 0 gives the last day of the month before.
    const QDate d = QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
    // An ErrOverflow raised here falls to the generic branch of Calander's handler.
    if (!d.isValid() || d.year() < 100 || d.year() > 9999)
        raise(ErrOverflow);
    return d;
}

QDate parseDate(Host &h, const Value &value)
{
    QString s = value.toString();
    // Under a comma locale a number's text carries the locale's separator.
    s.replace(numLocale().decimal, QLatin1Char('.'));
    // Three to five characters is a date with no year, such as "3.15". The point must come before
    // the last character: "12." is refused. The current year is then appended, so in 2024 "3.15"
    // becomes "3.152024".
    if (s.size() >= 3 && s.size() <= 5) {
        if (!s.left(s.size() - 1).contains(QLatin1Char('.')))
            raise(ErrTypeMismatch);
        s += QStringLiteral("%1").arg(h.today().year(), 4, 10, QLatin1Char('0'));
    }
    int month = 0, day = 0;
    // The length decides the layout. Seven characters is m.dyyyy and nine is mm.ddyyyy. Eight is
    // either m.ddyyyy or mm.dyyyy, told apart by where the point falls: "3.152024" gives month 3
    // and day 15. Any other length is a format error.
    switch (s.size()) {
    case 7: month = part(s.mid(0, 1)), day = part(s.mid(2, 1)); break;
    case 8:
        if (s.at(1) == QLatin1Char('.'))
            month = part(s.mid(0, 1)), day = part(s.mid(2, 2));
        else
            month = part(s.mid(0, 2)), day = part(s.mid(3, 1));
        break;
    case 9: month = part(s.mid(0, 2)), day = part(s.mid(3, 2)); break;
    default: raise(ErrTypeMismatch);
    }
    return dateSerial(part(s.right(4)), month, day);
}

// The bound keeps the conversion to qint64 in range. About 3.66 million days already spans the
// whole 100 to 9999 calendar, so no larger count can land inside it.
QDate addDays(const QDate &d, double days)
{
    if (std::fabs(days) > kMaxDays)
        raise(ErrOverflow);
    const QDate r = d.addDays(qint64(days));
    // A count within the bound can still leave the calendar when it is added to an early or late
    // date.
    if (!r.isValid() || r.year() < 100 || r.year() > 9999)
        raise(ErrOverflow);
    return r;
}

// x := the date as mm.ddyyyy text, with its month/day/year label.
void writeDate(VarPub &v, const QDate &d)
{
    // Writes the month unpadded, the day as two digits and the year as four, so the text reads
    // back through parseDate. For example, March 5, 2024 becomes "3.052024", which is eight
    // characters with the point at position 1, giving month 3 and day 5.
    const QString month = QString::number(d.month());
    const QString day = QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
    const QString year = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
    v.XReg = Value(month + QLatin1Char('.') + day + year);
    v.XLabel = DateS(month, day, year);
}

// Raises the given error code when x has a fraction, so that Calander can say whether days or
// weeks were expected. A value such as 2.5 is refused.
double wholeDays(const VarPub &v, int error)
{
    const double x = xValue(v);
    if (x != std::trunc(x))
        raise(error);
    return x;
}

} // namespace

// Adds no padding of its own; writeDate passes a two-digit day and a four-digit year.
QString DateS(const QString &m, const QString &d, const QString &y)
{
    return m + QLatin1Char('/') + d + QLatin1Char('/') + y;
}

DisplayHint Calander(Host &h, uint8_t selector)
{
    VarPub &v = h.vp();
    // After a dates reset, Date1 is forgotten, so selectors 4 and 7 report "Date1 is empty" until
    // selector 3, 5 or 6 sets it again.
    if (keys::takeReset(v, ResetBit::Dates))
        v.dates.Date1 = QDate();
    // Set only while x is parsed as Date2, so that a format error while parsing y is reported as
    // Date1.
    bool readingDate2 = false;
    try {
        // The value -1 skips saveDisplay. Selectors 0, 1, 5, 6 and 7 pass 6, selector 2 passes 1,
        // selector 3 passes 0, and selector 4 leaves -1.
        int digits = -1;
        switch (selector) {
        case 0:
            writeDate(v, h.today());
            digits = 6;
            break;
        case 1: {
            const QDate d = parseDate(h, v.XReg);
            // Only the label changes; x keeps the typed date. QDate and QLocale both count
            // weekdays from Monday as 1.
            v.XLabel = QLocale().dayName(d.dayOfWeek(), QLocale::LongFormat);
            digits = 6;
            break;
        }
        case 2: {
            // Days become weeks plus a remainder shown in the first decimal place. For example, 17
            // days gives 2 weeks and 3 days, shown as 2.3 "weeks.days", while 14 days gives
            // exactly 2 "weeks".
            const double x = wholeDays(v, ErrDaysNotWhole);
            const double weeks = std::trunc(x / 7);
            if (weeks * 7 == x)
                setResult(v, weeks, QStringLiteral("weeks"));
            else
                setResult(v, weeks + (x - weeks * 7) / 10, QStringLiteral("weeks.days"));
            digits = 1;
            break;
        }
        case 3:
        case 4: {
            // Selector 3 reads Date1 from y. Selector 4 counts from the kept Date1. In both cases
            // x is Date2.
            QDate date1 = v.dates.Date1;
            if (selector == 3)
                date1 = parseDate(h, h.calc().stack().y);
            else if (!date1.isValid())
                raise(ErrDate1Empty); // no kept date to count from
            readingDate2 = true;
            const QDate date2 = parseDate(h, v.XReg);
            readingDate2 = false;
            // Date1 is kept only once both dates have parsed, so a bad Date2 leaves the previous
            // Date1 as it was. The result is negative when Date2 is earlier; from 1.012024 to
            // 3.012024 it is 60.
            v.dates.Date1 = date1;
            setResult(v, double(date1.daysTo(date2)), QStringLiteral("days"));
            if (selector == 3)
                digits = 0;
            break;
        }
        case 5:
        case 6: {
            const bool weeks = selector == 6;
            // The count is checked before y is parsed, so a fractional count is reported even when
            // the date in y is also malformed.
            const double n = wholeDays(v, weeks ? ErrWeeksNotWhole : ErrDaysNotWhole);
            // Weeks are added as seven days each. The sum becomes the new Date1, so that selector
            // 4 or 7 can use it next.
            const QDate d = addDays(parseDate(h, h.calc().stack().y), weeks ? n * 7 : n);
            v.dates.Date1 = d;
            writeDate(v, d);
            v.XLabel += weeks ? QStringLiteral(" w+") : QStringLiteral(" d+");
            digits = 6;
            break;
        }
        case 7:
            if (!v.dates.Date1.isValid())
                raise(ErrDate1Empty);
            writeDate(v, v.dates.Date1);
            digits = 6;
            break;
        default: noFunction(v); return DisplayHint::Raw;
        }
        // Any raise inside the switch skips both saveDisplay and pushResult.
        if (digits >= 0)
            h.calc().saveDisplay(digits);
        pushResult(h);
    } catch (const VbError &e) {
        // Every VbError ends here, and none is thrown on. Overflow from dateSerial or addDays
        // falls to the default branch, which shows the error number together with its description,
        // or the standard description when the error carries none.
        const QString title = QStringLiteral("Date Arithmetic");
        switch (e.number()) {
        case ErrDate1Empty: h.msgBox(QStringLiteral("Date1 is empty"), Mb::Information, title); break;
        case ErrDaysNotWhole: h.msgBox(QStringLiteral("Days must be an integer"), Mb::Critical, title); break;
        case ErrWeeksNotWhole: h.msgBox(QStringLiteral("Weeks must be an intger"), Mb::Critical, title); break;
        case ErrTypeMismatch:
            h.msgBox((readingDate2 ? QStringLiteral("Date2") : QStringLiteral("Date1"))
                         + QStringLiteral(" is not formatted correctly (mm.ddyyyy)"),
                     Mb::Critical, title);
            break;
        default:
            h.msgBox(QStringLiteral("Error %1 (%2) in procedure Calander of Form frm_Ostrel")
                         .arg(e.number())
                         .arg(e.description().isEmpty() ? errorDescription(e.number()) : e.description()),
                     Mb::Critical, title);
            break;
        }
    }
    return DisplayHint::Raw;
}

} // namespace vel
