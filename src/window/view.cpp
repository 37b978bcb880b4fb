// The angle-mode buttons and the View button: the compact and the extended
// view, the y-register and last-x read-outs, and the window's size.
#include "window/frm_ostrel.h"
#include "core/radiokeys.h"
#include "platform/screenfit.h"

#include "platform/platform.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace vel {

namespace {

// The window's sizes in twips: the extended view adds a band of read-outs,
// the tall window (Ctrl on the digits key) a strip at the bottom. Both the
// digits key and the View button size the window through applyWindowHeight,
// so the tall strip is the same whichever of them sets it.
constexpr int kTallTwips = 300;
constexpr int kExtendedTwips = 2000;
constexpr int kCompactWidthTwips = 5310;
constexpr int kExtendedWidthTwips = 7200;

// The layout of the tree under `top` that holds `w` directly.
QLayout *layoutHolding(QLayout *top, QWidget *w)
{
    if (!top)
        return nullptr;
    if (top->indexOf(w) >= 0)
        return top;
    for (int i = 0; i < top->count(); ++i)
        if (QLayout *found = layoutHolding(top->itemAt(i)->layout(), w))
            return found;
    return nullptr;
}

void invalidateTree(QLayout *top)
{
    if (!top)
        return;
    for (int i = 0; i < top->count(); ++i) {
        QLayoutItem *item = top->itemAt(i);
        if (item->layout())
            invalidateTree(item->layout());
        else if (item->widget() && item->widget()->layout())
            invalidateTree(item->widget()->layout());
    }
    top->invalidate();
}

} // namespace

void frm_Ostrel::setUpView()
{
    // The number pad's keys share the height of their column, which the
    // keypad beside it sets, instead of leaving a gap below them in the
    // compact view.
    if (QLayout *pad = layoutHolding(centralWidget()->layout(), cmdNumPad[7])) {
        if (auto *column = qobject_cast<QBoxLayout *>(pad->parent())) {
            column->setStretchFactor(pad, 1);
            const int last = column->count() - 1;
            if (last >= 0 && column->itemAt(last)->spacerItem())
                column->setStretch(last, 0);
            for (int i = 0; i < pad->count(); ++i)
                if (QWidget *key = pad->itemAt(i)->widget())
                    key->setSizePolicy(key->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        }
    }
    cmdView->setToolTip(QStringLiteral(" Click: Toggle the Extended View | Alt+Click: Toggle Y-Reg | Ctrl+ Toggle Lastx "));
    // Start-up chose the view before the lists had their final heights.
    applyWindowHeight();
}

void frm_Ostrel::applyWindowHeight()
{
    const VarPub &v = vp_;
    const int dpi = platform_.screen().logicalDpi();
    const double twips = dpi > 0 ? double(1440 / dpi) : 15.0;
    auto pixels = [&](double tw) { return int(std::lround(tw / twips)); };
    // Boxes shown or hidden a moment ago: every level recomputes its size.
    invalidateTree(layout());
    centralWidget()->updateGeometry();
    if (QLayout *l = layout())
        l->activate();
    const QSize hint = minimumSizeHint();
    // The layout's least size is what the window needs; the program's sizes
    // hold where the layout leaves room for them.
    int h = std::max(hint.height(), pixels(v.FittedHeight + (v.ExtendedView ? kExtendedTwips : 0)));
    if (v.TallWindow)
        h += pixels(kTallTwips);
    const int w = std::max(hint.width(), pixels(v.ExtendedView ? kExtendedWidthTwips : kCompactWidthTwips));
    resize(w, h);
    // On a small screen (or at a large scale) the keys scroll rather than
    // fall off the bottom. Where the window stands is the stored position's
    // business (placeOnScreen).
    fitOnScreen(*this, QRect(QPoint(), platform_.screen().pixelSize()), false);
}

void frm_Ostrel::refreshReadouts()
{
    const VarPub &v = vp_;
    for (size_t k = 0; k < 12; ++k) {
        txtReg_m[k]->setVisible(v.ExtendedView);
        lblErg_m[k]->setVisible(v.ExtendedView);
    }
    fraRegisters->setVisible(v.ExtendedView);
    const bool lastx = v.ExtendedView || v.LastXBox;
    txtLastx->setVisible(lastx);
    Label9->setVisible(lastx);
}

void frm_Ostrel::cmdView_Click()
{
    VarPub &v = vp_;
    switch (v.ShiftState) {
    case Mod::None: {
        v.ExtendedView = !v.ExtendedView;
        if (!v.ExtendedView)
            ClearModifier();
        const bool y = v.ExtendedView || v.YRegBox;
        txty_Reg->setVisible(y);
        Label7->setVisible(y);
        refreshReadouts();
        applyWindowHeight();
        if (ViewFocusReady)
            focusEntry();
        ViewFocusReady = true;
        break;
    }
    case Mod::Ctrl:
    case Mod::Alt:
        // The read-out switches belong to the compact view.
        if (!v.ExtendedView) {
            const OptionGroup group = v.ShiftState == Mod::Ctrl ? OptionGroup::LastXBox : OptionGroup::YRegBox;
            bool &on = v.ShiftState == Mod::Ctrl ? v.LastXBox : v.YRegBox;
            on = !on;
            if (group == OptionGroup::YRegBox) {
                txty_Reg->setVisible(v.YRegBox);
                Label7->setVisible(v.YRegBox);
            }
            refreshReadouts();
            settingsFile_.setOption(group, on);
            applyWindowHeight();
        }
        ClearModifier();
        break;
    default:
        ClearModifier();
        break;
    }
}

void frm_Ostrel::cmdView_KeyDown(int /*keyCode*/, int shift)
{
    vp_.ShiftState = uint8_t(shift);
}

void frm_Ostrel::setAngleMode(AngleMode mode)
{
    // Grads are counted as degrees with the grad flag.
    vp_.DegMode = mode != AngleMode::Rad;
    vp_.GradMode = mode == AngleMode::Grad;
    QRadioButton *option = mode == AngleMode::Deg ? optDeg : mode == AngleMode::Grad ? optGrad : optRad;
    option->setChecked(true);
    // An arrow key choosing in the group leaves the focus there.
    if (!choosingWithArrowKey())
        focusEntry();
}

void frm_Ostrel::showOptions()
{
    const VarPub &v = vp_;
    const auto check = [](QRadioButton *o) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    };
    if (v.DisplayMode >= 0 && v.DisplayMode <= 2)
        check(optFix[size_t(v.DisplayMode)]);
    check(!v.DegMode ? optRad : v.GradMode ? optGrad : optDeg);
    check(v.ModifierLatched && v.ShiftState >= 1 && v.ShiftState <= 7 ? optKey[size_t(v.ShiftState - 1)] : optKey[7]);
}

} // namespace vel
