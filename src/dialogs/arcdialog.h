#pragma once
// The arc dialog on the calculator dialog frame: any two of chord, radius,
// angle and arc length give the other two and the areas.
#include "dialogs/calcframe.h"

namespace vel {

const CalcDialogSpec &arcSpec();

class ArcFrame : public CalcFrame {
public:
    explicit ArcFrame(DialogHost &host);

    void prepare() override;
    void rowFocused(int i) override;
    void selectCalc(int i) override;
    void Clear() override;

    uint8_t rowMask() const { return rowMask_; }

protected:
    void addToTape() override;
    void enterKey(int i) override;

private:
    void take(int i);
    void showArc(uint8_t pair);
    void nextField(int i);
    bool rowNumber(int i, double &number);
    void setHint(const QString &text) { notes_[0].text = text; }

    uint8_t rowMask_ = 0;
    int solvedRows_[2] = {0, 0};
};

} // namespace vel
