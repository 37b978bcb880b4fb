/*
 * Solves a loan for its one unknown. Payment and amount come from closed annuity formulas rounded
 * to cents, and periods come straight from the annuity function. The rate is found by searching
 * again from each of three guesses.
 */
#include "engineering/loansolver.h"

#include "platform/finance.h"
#include "platform/numtext.h"
#include "platform/vberror.h"

namespace vel {

std::optional<double> solveLoan(LoanUnknown unknown, const LoanTerms &t)
{
    switch (unknown) {
    case LoanUnknown::Payment: return roundHalfEven(annuityPayment(t.rate, t.periods, -t.amount), 2);
    case LoanUnknown::Amount: return roundHalfEven(annuityPresentValue(t.rate, t.periods, -t.payment), 2);
    case LoanUnknown::Periods: return annuityPeriods(t.rate, -t.payment, t.amount);
    case LoanUnknown::Rate: break;
    }
    double guess = 0.1;
    for (;;) {
        try {
            return annuityRate(t.periods, -t.payment, t.amount, guess);
        } catch (const VbError &e) {
            // Only an illegal-call error leads to the next guess: 0.1, then 0.01, then 1, after
            // which the rate is given up.
            if (e.number() != ErrIllegalCall || guess == 1)
                return std::nullopt;
            guess = guess == 0.1 ? 0.01 : 1;
        }
    }
}

} // namespace vel
