#pragma once
// Annuity arithmetic and the money and percent forms of the loan calculator.
// The annuity functions keep
//   pv (1 + r)^n + pmt ((1 + r)^n - 1) / r + fv = 0   (r = 0: pv + n pmt + fv = 0)
// for payments at the end of each period; money paid is negative. A value that
// does not exist raises ErrIllegalCall, one that no double holds ErrOverflow.
#include <QString>

namespace vel {

double annuityPayment(double rate, double periods, double presentValue);
double annuityPresentValue(double rate, double periods, double payment);
// The one rate for which the relation holds, found from any guess (the guess
// only saves steps); ErrIllegalCall when there is none: no periods, or an
// amount and payment that are not of opposite signs.
double annuityRate(double periods, double payment, double presentValue, double guess = 0.1);
double annuityPeriods(double rate, double payment, double presentValue);

// "$#,###.00" (grouped) or "$###.00": a dollar sign, two decimals rounded half
// to even, no leading zero ("$.50"); a minus goes before the dollar sign.
QString formatDollars(double d, bool grouped = true);
// "%" and the number with `decimals` decimals rounded half to even ("%6.000").
QString formatPercent(double d, int decimals);
// Reads a number as typed or in one of the forms above ("$10,000.00", "%6.000",
// "$.50"): false for anything else.
bool readLoanNumber(const QString &text, double *out);

} // namespace vel
