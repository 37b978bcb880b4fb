// The running tape, the stack list and its markers, and the read-outs.
#include "core/formatter.h"
#include "window/frm_ostrel.h"
#include "core/basenum.h"
#include "platform/charset.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

namespace vel {

namespace {

// "0.000e+00" and its relatives with the locale's separator.
QString sciText(const Value &value, int decimals, int16_t decimalSep)
{
    QString t = formatSci(value.toDouble(), decimals);
    if (decimalSep != 46)
        t.replace(QLatin1Char('.'), QChar(ushort(decimalSep)));
    return t;
}

} // namespace

void frm_Ostrel::holdDisplay()
{
    ++displayHold_;
}

void frm_Ostrel::releaseDisplay()
{
    if (displayHold_ > 0 && --displayHold_ == 0)
        drawHeldDisplay();
}

void frm_Ostrel::drawHeldDisplay()
{
    const int hold = displayHold_;
    displayHold_ = 0;
    if (stackListStale_)
        redrawStackList();
    if (readoutsStale_)
        ShowLastXY();
    stackListStale_ = readoutsStale_ = false;
    displayHold_ = hold;
}

void frm_Ostrel::redrawStackList()
{
    if (displayHold_) {
        stackListStale_ = true;
        return;
    }
    const VarPub &v = vp_;
    const StackState &stack = calc_.stack();
    const int first = calc_.firstListedEntry();
    const int listed = std::max(0, int(stack.depth) - first);
    stackListFirst_ = first;
    // The rows are rewritten in place: at most eight, whatever the depth.
    while (lstStack->count() > listed)
        delete lstStack->takeItem(lstStack->count() - 1);
    while (lstStack->count() < listed)
        lstStack->addItem(new QListWidgetItem);
    for (int r = 0; r < listed; ++r) {
        const int i = first + r;
        const Value &entry = stack.values[size_t(i)];
        QString line = QString::number(i);
        double number = 0;
        // A text that is no number (a base number, or whatever a file held)
        // is listed as it stands.
        if (entry.isBaseNumber() || (entry.isText() && !tryTextToNum(entry.text(), &number))) {
            const int w = i <= 9 ? 11 : (i <= 99 ? 10 : 9);
            const QString t = entry.text();
            line += (t.size() > w ? QStringLiteral(" ") : QString(w - t.size(), QLatin1Char(' '))) + t;
        } else if (i <= 9) {
            line += QStringLiteral("   ") + sciText(entry, 2, v.DecimalSep);
        } else if (i <= 99) {
            line += QStringLiteral("  ") + sciText(entry, 2, v.DecimalSep);
        } else if (i <= 999) {
            line += QStringLiteral(" ") + sciText(entry, 2, v.DecimalSep);
        } else {
            line += QStringLiteral(" ") + sciText(entry, 1, v.DecimalSep);
        }
        QListWidgetItem *item = lstStack->item(r);
        item->setText(drawnText(line, StoredFont::Terminal));
        item->setData(Qt::UserRole, line);
    }
    for (QLabel *l : lblStkReg)
        l->hide();
    if (listed == 0)
        return;
    // Each row is selected as it is written: the last one stays selected.
    lstStack->setCurrentRow(listed - 1);
    const int top = v.LargeLayout ? 6 : 8;
    QLabel *x = lblStkReg[size_t(top - listed)];
    x->setText(QStringLiteral("X"));
    x->show();
    if (listed >= 2) {
        QLabel *y = lblStkReg[size_t(top - listed + 1)];
        y->setText(QStringLiteral("Y"));
        y->show();
    }
}

void frm_Ostrel::ShowLastXY()
{
    if (displayHold_) {
        readoutsStale_ = true;
        return;
    }
    const VarPub &v = vp_;
    txtXreg->end(false);
    auto readout = [&](const Value &value) {
        if (value.isEmpty())
            return QString();
        if (value.isText()) {
            double d = 0;
            if (!tryTextToNum(value.text(), &d))
                return value.text();
        }
        return sciText(value, 3, v.DecimalSep);
    };
    try {
        txtLastx->setText(readout(calc_.stack().lastX));
        txty_Reg->setText(readout(calc_.stack().y));
    } catch (const VbError &) {
        // The read-outs are a courtesy; a value they cannot show is left out.
    }
}

void frm_Ostrel::PlaceStackLabels()
{
    // The large layout lists six rows; the markers follow the rows.
    layoutStackMarkers();
}

void frm_Ostrel::lstStack_DblClick(int row)
{
    if (row < 0)
        return;
    // The entry of the row as it was drawn, taken before a typed number is
    // entered, which redraws the list.
    calc_.recallStackEntry(stackListFirst_ + row);
}

} // namespace vel
