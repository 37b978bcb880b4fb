#pragma once
// The polynomial dialog on the calculator dialog frame: the roots of a
// polynomial of degree 1 to 3, or its value at x.
#include "dialogs/calcframe.h"
#include "mathfn/poly.h"

#include <array>

namespace vel {

const CalcDialogSpec &polySpec();

class PolyFrame : public CalcFrame {
public:
    explicit PolyFrame(DialogHost &host);

    void prepare() override {}
    void rowFocused(int i) override;
    void Clear() override;

    void OptX_Click(int k);
    void optSolve_Click(int k);
    // 0 degree choice, 1 coefficients, 2 results: what the window shows.
    int stage() const { return stage_; }
    uint8_t degree() const { return polyDegree_; }

protected:
    // Its option groups are the degree and the mode, not units.
    void onUnitOption(int group, int k) override;
    void addToTape() override;
    void enterKey(int i) override;

private:
    bool coefficient(int i, double &number, bool leading);
    bool coefficients(Polynomial &p);
    void evaluate();
    void solve();
    void buildCoefText(int i, const QString &text, double number);
    QString digitsRule(double value);
    void setStage(int stage);
    void fixDegree();
    void refreshRows();

    uint8_t polyDegree_ = 0;
    int16_t degreeChoice_ = 0;
    int stage_ = 0;
    bool evaluating_ = false;
    std::array<QString, 4> coefText_;
    PolyRoots roots_;
    double x_ = 0, fx_ = 0;
};

} // namespace vel
