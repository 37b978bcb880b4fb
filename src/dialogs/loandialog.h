#pragma once
// The loan calculator (compound interest) on the calculator dialog frame.
#include "dialogs/calcframe.h"
#include "engineering/loansolver.h"

#include <array>

namespace vel {

const CalcDialogSpec &loanSpec();

class LoanFrame : public CalcFrame {
public:
    explicit LoanFrame(DialogHost &host);

    void prepare() override;
    void rowFocused(int i) override;
    void selectCalc(int i) override;
    void Clear() override;
    // Refuses an empty row that the coming solve needs; true when refused.
    bool CheckUsed(int i);

protected:
    void addToTape() override;
    void enterKey(int i) override;

private:
    bool has(int k) const;
    double value(int k) const;
    LoanTerms terms() const;
    void takeRow(int i, double number);
    bool RateAndTerm(int i);
    bool solveRate(int i);
    void setRate();
    double dividedBy(double numerator, int divisor, int zero = -1);
    QString zeroWords(int i) const;
    void showLoanResults();
    QString failureWords(int i, int err) const;
    void nextField(int i);
    void show(int k, const QString &text, bool disable = false);
    void resetValues();
    static QString twoDecimals(double d);

    std::array<Value, 7> values_;  // amount, years, ppy, n, APR %, rate per period, payment
    std::array<QString, 8> shown_; // what each accepted row showed when taken
    std::array<bool, 8> calcChosen_{};
    int16_t solveMask_ = 0;
    uint8_t calcMode_ = 0;
    int16_t rowCode_ = 0;
    int figure_ = -1; // the row whose figure is being worked out, for the failure messages
    int zeroRow_ = -1; // the row holding the 0 that figure_ would divide by
    LoanTerms solving_;  // what the solve of figure_ started from
};

} // namespace vel
