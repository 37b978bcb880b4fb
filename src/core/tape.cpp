// The running tape, the stack list and its markers, and the read-outs.
#include "core/formatter.h"
#include "core/frm_ostrel.h"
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

void frm_Ostrel::SetUpDisplay(const QString &text)
{
    VarPub &v = vp_;
    v.CurrentProc = QStringLiteral("SetUpDisplay");
    if (!v.dialog.AddingFromDialog)
        focusEntry();
    const QStringList lines = tapeEntryLines(*this, text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            DisplayChg();
        Add2Display(lines[i]);
    }
}

void frm_Ostrel::Add2Display(const QString &line)
{
    VarPub &v = vp_;
    runSteps({
        [&] { v.CurrentProc = QStringLiteral("Add2Display"); },
        [&] {
            // Once the tape holds an entry, the padding line that holds
            // entry 0 recalls an empty value.
            if (v.TapePadding > 0 && !v.tape.hasValue(v.TapePadding - 1))
                v.tape.setValue(v.TapePadding - 1, Value());
            v.tape.append(line, v.XReg);
            v.tape.select(v.tape.count() - 1);
        },
        [&] { redrawStackList(); },
        [&] { v.XLabel.clear(); },
    }, [&](int err) {
        msgBox(QStringLiteral("Error number %1!").arg(err), Mb::Exclamation, v.CurrentProc + QStringLiteral(" Error!"));
    });
}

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
    VarPub &v = vp_;
    const int rows = v.LargeLayout ? 5 : 7;
    const int first = v.StackDepth > rows + 1 ? v.StackDepth - (rows + 1) : 1;
    const int listed = std::max(0, int(v.StackDepth) - first);
    // The rows are rewritten in place: at most eight, whatever the depth.
    while (lstStack->count() > listed)
        delete lstStack->takeItem(lstStack->count() - 1);
    while (lstStack->count() < listed)
        lstStack->addItem(new QListWidgetItem);
    for (int r = 0; r < listed; ++r) {
        const int i = first + r;
        Value &entry = v.Stack[size_t(i)];
        if (entry.isEmptyText())
            entry = Value(0.0);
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
    if (listed == 0)
        return;
    // Each row is selected as it is written: the last one stays selected.
    lstStack->setCurrentRow(listed - 1);
    for (QLabel *l : lblStkReg)
        l->hide();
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

void frm_Ostrel::DisplayChg()
{
    VarPub &v = vp_;
    v.CurrentProc = QStringLiteral("DisplayChg");
    v.TapeLinesMax = v.LargeLayout ? 5 : 7;
    if (!v.TapeLinesMaxSet) {
        v.TapeLinesMaxSet = true;
        v.TapePadding = uint8_t(v.TapeLinesMax);
    }
    if (v.TapePadding > 0) {
        v.tape.removeFirst();
        --v.TapePadding;
    }
}

void frm_Ostrel::ShowLastXY()
{
    if (displayHold_) {
        readoutsStale_ = true;
        return;
    }
    VarPub &v = vp_;
    txtXreg->setCursorPosition(int(txtXreg->text().size()));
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
        txtLastx->setText(readout(v.LastX));
        if (v.YReg.isEmpty())
            v.YReg = Value(0.0);
        txty_Reg->setText(readout(v.YReg));
    } catch (const VbError &) {
        // The read-outs are a courtesy; a value they cannot show is left out.
    }
}

void frm_Ostrel::PlaceStackLabels()
{
    // The large layout lists six rows; the markers follow the rows.
    layoutStackMarkers();
}

QString frm_Ostrel::StripTrailing(const QString &text)
{
    return text.left(text.size() - 1);
}

void frm_Ostrel::lstDisplayReg_DblClick()
{
    VarPub &v = vp_;
    // The line, its value and a dialog's value are taken before a typed
    // number is entered: that Enter writes and selects a line of its own.
    const int row = v.tape.current();
    const Value handedX = v.XReg;
    const QString handedLabel = v.XLabel;
    QString line;
    qsizetype p = 0;
    std::optional<Value> recalled;
    runSteps({
        [&] { v.CurrentProc = QStringLiteral("lstDisplayReg"); },
        [&] { line = v.tape.line(row); },
        [&] {
            if (v.BinaryMode)
                while (line.startsWith(QLatin1Char('#')) && line.endsWith(QLatin1Char(' ')))
                    line = StripTrailing(line);
        },
        [&] { p = line.lastIndexOf(QStringLiteral("  ")) + 1; },
        [&] {
            if (v.dialog.AddingFromDialog)
                return;
            recalled = v.tape.recall(row, v.TapePadding);
        },
        [&] {
            if (entryText().isEmpty())
                return;
            v.XLabel.clear();
            cmdEnter_Click();
        },
        [&] {
            if (v.dialog.AddingFromDialog) {
                v.XReg = handedX;
                v.XLabel = handedLabel;
                pushRecalled();
                return;
            }
            runSteps({
                [&] {
                    if (recalled)
                        v.XReg = *recalled;
                },
                [&] { v.XLabel = p == 0 ? QStringLiteral("Rtrv") : line.mid(p - 1); },
                [&] { cmdEnter->setFocus(); },
                [&] { pushRecalled(); },
            }, [&](int err) {
                if (err == ErrTypeMismatch)
                    v.XReg = Value(0.0);
            });
        },
    }, [&](int err) {
        if (err == ErrTypeMismatch)
            v.XReg = Value(0.0);
    });
}

// Pushes XReg as a new entry the way a recall does: one slot down, and Enter's
// empty-box rule raises the depth again. A value Enter refuses leaves the
// stack as it was, not one entry short.
void frm_Ostrel::pushRecalled()
{
    VarPub &v = vp_;
    const int16_t before = v.StackDepth;
    if (v.StackDepth != 0)
        v.StackDepth = int16_t(v.StackDepth - 1);
    v.PushPending = true;
    cmdEnter_Click();
    if (v.StackDepth < before) {
        v.StackDepth = before;
        v.YReg = before >= 2 ? v.Stack[size_t(before - 2)] : Value(0.0);
        redrawStackList();
    }
}

void frm_Ostrel::lstStack_DblClick()
{
    VarPub &v = vp_;
    if (!lstStack->currentItem())
        return;
    // The entry clicked is read before a typed number is entered, which
    // redraws the list and selects its last row.
    std::optional<Value> recalled;
    runSteps({
        [&] {
            const QString line = lstStack->currentItem()->data(Qt::UserRole).toString();
            qsizetype k = line.left(5).indexOf(QLatin1Char(' ')) + 1;
            if (k == 0)
                k = 6;
            const int entry = cInt(valOf(line.left(k - 1)));
            if (entry < 0 || entry >= v.StackDepth)
                vel::raise(ErrSubscript);
            recalled = v.Stack[size_t(entry)];
        },
        [&] {
            if (!entryText().isEmpty())
                cmdEnter_Click();
        },
        [&] {
            if (!recalled)
                vel::raise(ErrSubscript);
            v.XReg = *recalled;
            v.XLabel = QStringLiteral("Rtrv");
            cmdEnter->setFocus();
            pushRecalled();
        },
    }, [&](int err) {
        if (err == ErrTypeMismatch)
            v.XReg = Value(0.0);
    });
}

} // namespace vel
