#pragma once
// The loan dialog's unknown: from three of the number of payments, the rate
// per period, the amount and the payment, the fourth.
#include <optional>

namespace vel {

struct LoanTerms {
    double periods = 0;
    double rate = 0; // per period, a fraction
    double amount = 0;
    double payment = 0;
};

enum class LoanUnknown { Payment, Amount, Rate, Periods };

// The payment and the amount come rounded to cents. The rate is sought from
// the guesses 0.1, 0.01 and 1 in turn: none when it is not found. Otherwise
// raises what the annuity functions raise.
std::optional<double> solveLoan(LoanUnknown unknown, const LoanTerms &t);

} // namespace vel
