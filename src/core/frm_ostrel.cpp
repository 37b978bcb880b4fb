/*
 * Sets up the main window once its controls are built: it reads the locale's number marks, names
 * the 24 memory registers, pads the running tape with blank rows and starts with one stack entry,
 * a zero y and a FIX display of 2 digits. Tooltips go on the arithmetic keys and STO, and the
 * three stack keys start disabled. It then fits the lists and lays the keypads before putting the
 * focus in the entry box. The other methods are small services: entry-box text and caret, message
 * boxes through the platform's UI, the modifier indicators and the window height.
 */
#include "core/frm_ostrel.h"

#include "platform/numtext.h"
#include "platform/platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace vel {

frm_Ostrel::frm_Ostrel(Platform &platform, QWidget *parent) : QMainWindow(parent), platform_(platform)
{
    buildUi();
    VarPub &v = vp_;
    v.CurrentProc = QStringLiteral("Form_Load");

    // The locale's decimal separator; a comma also selects blank digit groups.
    const QLocale loc;
    // DecimalSep holds a character code: 44 for a comma, 46 for a period.
    v.DecimalSep = loc.decimalPoint() == QStringLiteral(",") ? 44 : 46;
    NumLocale nl;
    nl.decimal = QChar(ushort(v.DecimalSep));
    const QString group = loc.groupSeparator();
    // The group mark is the locale's when it is one character that differs from the decimal mark.
    // Otherwise it is a period beside a decimal comma and a comma beside a decimal period.
    nl.thousands = group.size() == 1 && group[0] != nl.decimal ? group[0]
                   : (v.DecimalSep == 44 ? QLatin1Char('.') : QLatin1Char(','));
    setNumLocale(nl);
    // The number pad's separator key (index 10) shows the comma the entry will take.
    if (v.DecimalSep == 44)
        cmdNumPad[10]->setText(QStringLiteral(","));

    // Each name is the register number padded to four characters, so register 12 is "12" followed
    // by two blanks.
    for (int i = 0; i < 24; ++i)
        v.MemRegName[size_t(i)] = QString::number(i + 1).leftJustified(4, QLatin1Char(' '));

    // Blank rows fill the tape list before any entry: 5 in the large layout, 7 otherwise, each
    // with empty UserRole data.
    const int padding = v.LargeLayout ? 5 : 7;
    for (int i = 0; i < padding; ++i) {
        auto *item = new QListWidgetItem(QString());
        item->setData(Qt::UserRole, QString());
        lstDisplayReg->addItem(item);
    }
    v.StackDepth = 1;
    v.YReg = Value(0.0);
    for (int i = 0; i < 4; ++i)
        cmdMath[size_t(i)]->setToolTip(
            QStringLiteral(" Use Ctrl+Click to perform register arithmetic with the contents of Register 1,"
                           " and Alt+Click to use the contents of Register 2 as a constant! "));
    cmdSTO->setToolTip(QStringLiteral(" Input a (Register) number: Click - retrieves; Shift+Click - saves; Ctrl+Click - names "));
    // The Delete, End and Insert keys check isEnabled before pressing these buttons, so they do
    // nothing from the keyboard at start.
    cmdDown->setEnabled(false);
    cmdXchgY->setEnabled(false);
    cmdLastx->setEnabled(false);

    // FIX with 2 digits, matching the checked optFix[0] and the Display(2) caption.
    v.DisplayMode = 0;
    v.DisplayDigits = 2;
    v.UserDigits = 2;
    optFix[0]->setChecked(true);
    cmdDigits->setText(QStringLiteral("Display(%1)").arg(v.DisplayDigits));
    cmdDigits->setToolTip(QStringLiteral(" Click: Change Display Digits | Rt. Click: Toggle Ht "));
    fitListHeights();
    setUpKeypads();
    txtXreg->setFocus();
}

frm_Ostrel::~frm_Ostrel() = default;

int frm_Ostrel::msgBox(const QString &text, int style, const QString &title)
{
    return platform_.ui().msgBox(text, style, title);
}

QString frm_Ostrel::entryText() const
{
    return txtXreg->text();
}

void frm_Ostrel::setEntryText(const QString &text)
{
    txtXreg->setText(text);
    txtXreg->setCursorPosition(int(text.size()));
}

void frm_Ostrel::focusEntry()
{
    txtXreg->setFocus();
    txtXreg->setCursorPosition(int(txtXreg->text().size()));
}

void frm_Ostrel::SetModifierIndicators(int state)
{
    shaShift->setVisible(state & 1);
    shaCtrl->setVisible(state & 2);
    shaAlt->setVisible(state & 4);
    // state is a bit set: 1 shows Shift, 2 Ctrl, 4 Alt; any call also drops CtrlDown.
    vp_.CtrlDown = false;
}

void frm_Ostrel::applyWindowHeight()
{
    // The tall form adds 300 twips (20 pixels at 96 dots per inch).
    if (compactHeight_ == 0)
        compactHeight_ = height();
    resize(width(), compactHeight_ + (vp_.TallWindow ? 20 : 0));
}

} // namespace vel
