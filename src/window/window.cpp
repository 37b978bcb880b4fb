// The main window's construction: controls, layout, fonts and connections.
#include "window/frm_ostrel.h"
#include "core/captions.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/screenfit.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

namespace vel {

namespace {

// The tape and stack fonts: the OEM terminal face, mapped to a monospace
// font at start-up.
QFont terminalFont(int points)
{
    QFont f(QStringLiteral("Terminal"));
    // The style hint lets font matching pick a fixed-pitch face where no font of the named family
    // is installed, so the digits of each tape and stack line still line up in columns.
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSize(points);
    return f;
}

// Arial at the given point size, bold on request; the buttons, labels, group options and modifier
// indicators take their fonts from here.
QFont uiFont(int points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// Gives every button the same set-up: the name, the tip, a 9-point font and a 24-pixel least
// height; callers change the font or the height afterwards where a key needs more.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QString &tip = {})
{
    auto *b = new QPushButton(caption, parent);
    // A captioned button is named by its caption, whatever it becomes.
    named(b, name, caption.isEmpty() ? tip.trimmed() : QString());
    b->setToolTip(tip);
    // With Tab focus only, a click on a button does not take the keyboard focus, so typing keeps
    // going wherever the focus already was.
    b->setFocusPolicy(Qt::TabFocus);
    // With auto-default off, Return pressed while the button has focus does not click it.
    b->setAutoDefault(false);
    b->setFont(uiFont(9));
    b->setMinimumHeight(24);
    return b;
}

// A read-out is named by its trimmed tip, never takes the focus by click or Tab, and shows its
// value right-aligned in the terminal font.
QLineEdit *makeReadout(QWidget *parent, const QString &name, const QString &tip)
{
    auto *e = new QLineEdit(parent);
    named(e, name, tip.trimmed());
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setToolTip(tip);
    e->setFont(terminalFont(9));
    e->setAlignment(Qt::AlignRight);
    return e;
}

// The stack list shows that Tab reached it, as the tape does.
class StackList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The list draws itself first, so the focus frame is painted on top of the rows, not
        // hidden under them.
        QListWidget::paintEvent(event);
        if (hasFocus())
            TapeList::paintFocusFrame(viewport());
    }
    void focusInEvent(QFocusEvent *event) override
    {
        QListWidget::focusInEvent(event);
        // The frame is drawn in the viewport's paint, so the viewport is repainted here; otherwise
        // the frame would appear or vanish only at the list's next unrelated repaint.
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QListWidget::focusOutEvent(event);
        viewport()->update();
    }
};

} // namespace

// Builds the whole window under one central widget. An outer vertical layout holds the top band
// (tape, stack, y and last-x read-outs, display and angle groups), the entry row, and a bottom
// row: stack keys, number pad and registers on the left, the keypad on the right. The connections
// come last. Every later method that reaches these members needs this to have run first.
void frm_Ostrel::buildUi()
{
    setObjectName(QStringLiteral("frm_Ostrel"));
    setWindowTitle(QString::fromLatin1(kAppTitle));
    auto *central = new QWidget(this);
    setCentralWidget(central);
    auto *outer = new QVBoxLayout(central);
    outer->setContentsMargins(8, 6, 8, 8);
    outer->setSpacing(6);

    // Top band: the running tape, the stack list and the read-outs.
    auto *topBand = new QHBoxLayout;
    topBand->setSpacing(8);
    // Room the window gains in height goes to the running tape.
    outer->addLayout(topBand, 1);
    // Below: the entry and its keys at the left, the keypad at the right.
    auto *entryRow = new QHBoxLayout;
    outer->addLayout(entryRow);
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    outer->addLayout(bottom);
    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    bottom->addLayout(left);

    // The tape view is given a name and a spoken description; its lines come from the model in vp_
    // set just below, and this window keeps no list of them itself.
    lstDisplayReg = named(new TapeList(central), QStringLiteral("lstDisplayReg"), QStringLiteral("Running Tape Display"));
    lstDisplayReg->setToolTip(QStringLiteral(" Running Tape Display "));
    lstDisplayReg->setFont(terminalFont(9));
    // Tab reaches it; a click leaves the focus in the entry box.
    lstDisplayReg->setFocusPolicy(Qt::TabFocus);
    lstDisplayReg->setModel(&vp_.tape);
    {
        const QFontMetrics fm(lstDisplayReg->font());
        // The fixed width holds 24 digit widths in the list's font plus 26 pixels, so a wider
        // window never widens the tape. Spare width in the band goes to the info column, which is
        // added with stretch 1.
        lstDisplayReg->setFixedWidth(fm.horizontalAdvance(QString(24, QLatin1Char('0'))) + 26);
    }
    topBand->addWidget(lstDisplayReg);

    txtXreg = named(new EntryBox(*this, central), QStringLiteral("txtXreg"), QStringLiteral("x register entry"));
    txtXreg->setFont(terminalFont(11));
    txtXreg->setMinimumHeight(28);
    // Stretch 1 gives the entry box all the row's width except what the Enter button takes.
    entryRow->addWidget(txtXreg, 1);
    // The modifier indicators light up inside the entry box, where the
    // modifiers are held; the typed number never reaches their corner.
    auto *indicators = new QHBoxLayout(txtXreg);
    indicators->setContentsMargins(0, 0, 5, 0);
    indicators->setSpacing(3);
    // The stretch pushes the indicators added by the indicator lambda below to the entry box's
    // right edge.
    indicators->addStretch(1);

    cmdEnter = makeButton(central, QStringLiteral("cmdEnter"), QStringLiteral("Enter <----"));
    cmdEnter->setFont(uiFont(9, true));
    cmdEnter->setMinimumHeight(28);
    // The Enter button has no tip, so it is named by its caption.
    cmdEnter->setMinimumWidth(150);
    entryRow->addWidget(cmdEnter);
    // Help opened over this window leaves the number being typed in view.
    markInView(*txtXreg, InView::Keep);
    markInView(*cmdEnter, InView::Keep);

    auto *stackKeys = new QGridLayout;
    stackKeys->setSpacing(3);
    cmdDown = makeButton(central, QStringLiteral("cmdDown"), QStringLiteral("&Drop"), QStringLiteral(" Drop x - use Del key "));
    cmdXchgY = makeButton(central, QStringLiteral("cmdXchgY"), QStringLiteral("&x<>y"), QStringLiteral(" Exchange x & y - use End key "));
    cmdLastx = makeButton(central, QStringLiteral("cmdLastx"), QStringLiteral("&Last x"), QStringLiteral("Retrieve Last x value - use Ins key "));
    cmdEsc = makeButton(central, QStringLiteral("cmdEsc"), QStringLiteral("Esc"), QStringLiteral(" Clear the entry "));
    // Columns 0 to 3 of this row hold the stack keys; Reset and View are added at columns 4 and 5
    // further down, once they exist.
    stackKeys->addWidget(cmdDown, 0, 0);
    stackKeys->addWidget(cmdXchgY, 0, 1);
    stackKeys->addWidget(cmdLastx, 0, 2);
    stackKeys->addWidget(cmdEsc, 0, 3);
    left->addLayout(stackKeys);

    auto *pad = new QGridLayout;
    pad->setSpacing(3);
    // cmdNumPad[i] is the key for digit i for i from 0 to 9; index 10 is the decimal separator.
    // Each click hands its index to typeDigit.
    for (int i = 0; i <= 9; ++i) {
        cmdNumPad[size_t(i)] = makeButton(central, QStringLiteral("cmdNumPad_%1").arg(i), QString::number(i));
        cmdNumPad[size_t(i)]->setFont(uiFont(10, true));
        cmdNumPad[size_t(i)]->setMinimumHeight(28);
    }
    cmdNumPad[10] = makeButton(central, QStringLiteral("cmdNumPad_10"), QStringLiteral("."));
    cmdNumPad[10]->setAccessibleName(QStringLiteral("decimal separator"));
    cmdNumPad[10]->setFont(uiFont(10, true));
    // The order of both arrays (divide, multiply, subtract, add) is the index that the click
    // handler below passes to calc_.arithmetic.
    const char *mathCaption[4] = {"\xf6", "X", "-", "+"};
    const char *mathName[4] = {"divide", "multiply", "subtract", "add"};
    for (int i = 0; i < 4; ++i) {
        // The key is made with no caption and no tip, and its text is set afterwards. Its spoken
        // name comes from setAccessibleName, not from the caption.
        cmdMath[size_t(i)] = makeButton(central, QStringLiteral("cmdMath_%1").arg(i), QString());
        cmdMath[size_t(i)]->setAccessibleName(QString::fromLatin1(mathName[i]));
        cmdMath[size_t(i)]->setFont(uiFont(11, true));
        cmdMath[size_t(i)]->setMinimumHeight(28);
        cmdMath[size_t(i)]->setText(QString::fromLatin1(mathCaption[i]));
    }
    // The divide key alone is drawn in the terminal font.
    cmdMath[0]->setFont(terminalFont(12));
    setStoredCaption(cmdMath[0], QStringLiteral("\xf6"), StoredFont::Terminal);
    // The name is set once more after setStoredCaption, so the divide key ends up with this name
    // whatever that call set.
    cmdMath[0]->setAccessibleName(QString::fromLatin1(mathName[0]));
    // Rows run 7-8-9, 4-5-6, 1-2-3 from the top, as on a calculator; for example rowsOfPad[2][0]
    // puts digit 1 at row 2, column 0.
    const int rowsOfPad[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            pad->addWidget(cmdNumPad[size_t(rowsOfPad[r][c])], r, c);
    for (int r = 0; r < 4; ++r) {
        // The four arithmetic keys fill column 3 from row 0 (divide) down to row 3 (add).
        pad->addWidget(cmdMath[size_t(r)], r, 3);
        markInView(*cmdMath[size_t(r)], InView::Spare);
    }
    cmdChs = makeButton(central, QStringLiteral("cmdChs"), QStringLiteral("C&HS"), QStringLiteral(" Chg Sign - use \\ key"));
    // Row 3 holds 0, the separator and CHS. Row 4 holds EEX, a Backspace spanning columns 1 and 2,
    // and REG under the add key.
    pad->addWidget(cmdNumPad[0], 3, 0);
    pad->addWidget(cmdNumPad[10], 3, 1);
    pad->addWidget(cmdChs, 3, 2);
    cmdEex = makeButton(central, QStringLiteral("cmdEex"), QStringLiteral("EEX"), QStringLiteral("Enter Sci. Notation - use E key"));
    cmdBackSpace = makeButton(central, QStringLiteral("cmdBackSpace"), QStringLiteral("Backspace"));
    cmdSTO = makeButton(central, QStringLiteral("cmdSTO"), QStringLiteral("REG"));
    pad->addWidget(cmdEex, 4, 0);
    pad->addWidget(cmdBackSpace, 4, 1, 1, 2);
    pad->addWidget(cmdSTO, 4, 3);
    left->addLayout(pad);

    // The register read-outs: the first twelve are shown in the extended view.
    auto *regBox = new QGroupBox(QStringLiteral("Registers"), central);
    fraRegisters = regBox;
    named(regBox, QStringLiteral("fraRegisters"), QStringLiteral("Registers"));
    auto *regLayout = new QGridLayout(regBox);
    regLayout->setSpacing(2);
    regLayout->setContentsMargins(6, 4, 6, 4);
    // Twenty-four read-outs are made. Their tips come from MemRegTip[k + 1], so register k + 1 is
    // the one numbered on its label. Only the first twelve are placed, in two pairs of columns: k
    // = 0 at row 0, columns 0 and 1; k = 1 at row 0, columns 2 and 3; k = 11 at row 5, columns 2
    // and 3. The other twelve are hidden and in no layout.
    for (int k = 0; k < 24; ++k) {
        const QString &tip = vp_.MemRegTip[size_t(k + 1)];
        txtReg_m[size_t(k)] = makeReadout(regBox, QStringLiteral("txtReg_m_%1").arg(k), tip);
        txtReg_m[size_t(k)]->setFont(terminalFont(8));
        if (k < 12) {
            lblErg_m[size_t(k)] = named(new QLabel(QString::number(k + 1), regBox), QStringLiteral("lblErg_m_%1").arg(k),
                                        QString());
            lblErg_m[size_t(k)]->setFont(terminalFont(8));
            regLayout->addWidget(lblErg_m[size_t(k)], k / 2, (k % 2) * 2);
            regLayout->addWidget(txtReg_m[size_t(k)], k / 2, (k % 2) * 2 + 1);
        } else {
            txtReg_m[size_t(k)]->hide();
        }
    }
    left->addWidget(regBox);

    // setUpView later finds this spacer at the end of the pad's column and sets its stretch to 0,
    // so the pad, not the spacer, gets the column's spare height.
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    // Stretch 1 gives the keypad side all the width the left column does not need.
    bottom->addLayout(right, 1);
    auto *top = topBand;
    auto *stackBox = new QWidget(central);
    stackBox->setObjectName(QStringLiteral("stackBox"));
    auto *stackLayout = new QHBoxLayout(stackBox);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    stackLayout->setSpacing(2);
    // The markers are children of this column but in no layout. layoutStackMarkers sets their
    // geometry by hand so that each one sits beside a stack row.
    markerColumn_ = new QWidget(stackBox);
    markerColumn_->setFixedWidth(14);
    for (int i = 0; i < 8; ++i) {
        lblStkReg[size_t(i)] = named(new QLabel(markerColumn_), QStringLiteral("lblStkReg_%1").arg(i), QString());
        lblStkReg[size_t(i)]->setFont(uiFont(8, true));
        lblStkReg[size_t(i)]->hide();
    }
    stackLayout->addWidget(markerColumn_, 0, Qt::AlignTop);
    lstStack = named(new StackList(stackBox), QStringLiteral("lstStack"), QStringLiteral("Stack"));
    lstStack->setFont(terminalFont(9));
    lstStack->setFocusPolicy(Qt::TabFocus);
    // With uniform item sizes, one row's height stands for every row, which stackRowHeight relies
    // on.
    lstStack->setUniformItemSizes(true);
    lstStack->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstStack->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        const QFontMetrics fm(lstStack->font());
        // The stack list is 14 digit widths plus 8 pixels wide, with no scroll bars, so its height
        // alone decides how many rows show; fitListHeights sets that height.
        lstStack->setFixedWidth(fm.horizontalAdvance(QString(14, QLatin1Char('0'))) + 8);
    }
    stackLayout->addWidget(lstStack, 0, Qt::AlignTop);
    // The stack list never lists more than its rows: in a taller band it
    // stays level with the newest tape lines at the bottom.
    top->addWidget(stackBox, 0, Qt::AlignBottom);

    // The y read-out goes in row 0 and last x in row 1. Their visibility is switched by the View
    // button and refreshReadouts.
    auto *readouts = new QGridLayout;
    readouts->setSpacing(3);
    Label7 = named(new QLabel(QStringLiteral("y:"), central), QStringLiteral("Label7"), QString());
    txty_Reg = makeReadout(central, QStringLiteral("txty_Reg"), QStringLiteral(" y register "));
    Label9 = named(new QLabel(QStringLiteral("Last x:"), central), QStringLiteral("Label9"), QString());
    txtLastx = makeReadout(central, QStringLiteral("txtLastx"), QStringLiteral("Last value of x"));
    readouts->addWidget(Label7, 0, 0);
    readouts->addWidget(txty_Reg, 0, 1);
    readouts->addWidget(Label9, 1, 0);
    readouts->addWidget(txtLastx, 1, 1);

    auto *formats = new QGroupBox(QStringLiteral("Display"), central);
    formats->setObjectName(QStringLiteral("fraDisplay"));
    auto *fmtLayout = new QGridLayout(formats);
    fmtLayout->setSpacing(2);
    fmtLayout->setContentsMargins(6, 2, 6, 2);
    // optFix[i] stands for display mode i (0 to 2), the index showOptions uses to check the
    // matching option.
    const char *fixCaption[3] = {"F&IX", "S&CI", "EN&G"};
    const char *fixTip[3] = {"Fixed point display", "Scientific display", "Engineering display"};
    for (int i = 0; i < 3; ++i) {
        optFix[size_t(i)] = named(new QRadioButton(QString::fromLatin1(fixCaption[i]), formats),
                                  QStringLiteral("optFix_%1").arg(i), QString());
        optFix[size_t(i)]->setToolTip(QString::fromLatin1(fixTip[i]));
        optFix[size_t(i)]->setFocusPolicy(Qt::TabFocus);
        fmtLayout->addWidget(optFix[size_t(i)], 0, i);
    }
    cmdDigits = makeButton(formats, QStringLiteral("cmdDigits"), QStringLiteral("Display(2)"),
                           QStringLiteral(" Click: Change Display Digits | Ctrl+Click: Toggle Ht "));
    fmtLayout->addWidget(cmdDigits, 0, 3);

    fraAngle = new QGroupBox(QStringLiteral("Angle"), central);
    named(fraAngle, QStringLiteral("fraAngle"), QString());
    auto *angleLayout = new QGridLayout(fraAngle);
    angleLayout->setSpacing(2);
    angleLayout->setContentsMargins(6, 2, 6, 2);
    // The three angle options share fraAngle as parent. Radio buttons under one parent exclude
    // each other, so only one of Deg, Rad and Grad is checked at a time.
    auto angle = [&](const QString &name, const QString &caption, const QString &tip, int column) {
        auto *o = named(new QRadioButton(caption, fraAngle), name, QString());
        o->setToolTip(tip);
        o->setFocusPolicy(Qt::TabFocus);
        angleLayout->addWidget(o, 0, column);
        return o;
    };
    optDeg = angle(QStringLiteral("optDeg"), QStringLiteral("Deg"), QStringLiteral("Set angle mode to Degrees"), 0);
    optRad = angle(QStringLiteral("optRad"), QStringLiteral("&Rad"), QStringLiteral("Set angle mode to Radians"), 1);
    optGrad = angle(QStringLiteral("optGrad"), QStringLiteral("Grad"), QStringLiteral("Set angle mode to Grads"), 2);
    // View gets no tip here; setUpView gives it the tip listing its clicks.
    cmdView = makeButton(central, QStringLiteral("cmdView"), QStringLiteral("&View"));
    cmdReset = makeButton(central, QStringLiteral("cmdReset"), QStringLiteral("Reset"),
                          QStringLiteral(" Click: Initialize calculator | Ctrl+: Clear memory regs | Alt+: Both | "
                                         "Shift+Ctrl+Alt+: Undo last Reset"));

    auto *info = new QVBoxLayout;
    info->addLayout(readouts);
    info->addWidget(formats);
    info->addWidget(fraAngle);
    stackKeys->addWidget(cmdReset, 0, 4);
    stackKeys->addWidget(cmdView, 0, 5);
    // The stretch keeps the read-outs and groups at the top of the info column. The column itself
    // takes the band's spare width through stretch 1.
    info->addStretch(1);
    top->addLayout(info, 1);

    // Keypad: name, conversion label, F11/F12 and the 24 function buttons;
    // the modifier indicators go into the entry box.
    auto *keypadHead = new QHBoxLayout;
    lblName = named(new QLabel(QStringLiteral("Standard"), central), QStringLiteral("lblName"), QString());
    lblName->setFont(uiFont(10, true));
    keypadHead->addWidget(lblName);
    lblCnvrt = named(new QLabel(QStringLiteral("Use Alt Click to save Cnv. Fctr."), central), QStringLiteral("lblCnvrt"),
                     QString());
    lblCnvrt->setFont(uiFont(8));
    // Wraps within the room the keypad leaves rather than widening the window.
    lblCnvrt->setWordWrap(true);
    {
        // Room for its two lines on every keypad, so that nothing moves
        // when it appears.
        QSizePolicy sp(QSizePolicy::Ignored, QSizePolicy::Preferred);
        sp.setRetainSizeWhenHidden(true);
        lblCnvrt->setSizePolicy(sp);
        lblCnvrt->setMinimumHeight(2 * QFontMetrics(lblCnvrt->font()).lineSpacing() + 2);
    }
    lblCnvrt->setToolTip(QStringLiteral(" Conversion Factor saved to Reg 2 "));
    // It starts hidden. Its retained size keeps the keypad head the same height whether it shows
    // or not.
    lblCnvrt->hide();
    // Stretch 10 against the following stretch of 1 gives the label most of the head's spare
    // width.
    keypadHead->addWidget(lblCnvrt, 10);
    keypadHead->addStretch(1);
    // Each indicator widens the entry box's right text margin by its own width plus 3. Starting
    // from a zero margin, the three 34-pixel indicators leave it at 37, 74 and then 111 pixels, so
    // typed text stops short of them even while they are hidden.
    auto indicator = [&](const QString &name, const QString &text, const char *color) {
        auto *l = named(new QLabel(text, central), name, QString());
        l->setAlignment(Qt::AlignCenter);
        l->setFixedSize(34, 16);
        // Its own style hint, not the entry box's typewriter one: each hint
        // costs start-up two font fallback lookups of the system's.
        QFont f = uiFont(7, true);
        f.setStyleHint(QFont::AnyStyle);
        l->setFont(f);
        // A palette, not a style sheet: a style sheet brings the style-sheet
        // engine and the image plugins into start-up.
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(QLatin1String(color)));
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
        l->setAutoFillBackground(true);
        QSizePolicy sp = l->sizePolicy();
        // Hidden indicators keep their place, so one lighting up never moves the others.
        sp.setRetainSizeWhenHidden(true);
        l->setSizePolicy(sp);
        l->hide();
        indicators->addWidget(l);
        txtXreg->setTextMargins(0, 0, txtXreg->textMargins().right() + l->width() + 3, 0);
        return l;
    };
    shaShift = indicator(QStringLiteral("shaShift"), QStringLiteral("Shift"), "#2f6fb3");
    shaCtrl = indicator(QStringLiteral("shaCtrl"), QStringLiteral("Ctrl"), "#b33a2f");
    shaAlt = indicator(QStringLiteral("shaAlt"), QStringLiteral("Alt"), "#3a8f3a");
    cmdF11 = makeButton(central, QStringLiteral("cmdF11"), QStringLiteral("F11"), QStringLiteral(" Program mode "));
    cmdF12 = makeButton(central, QStringLiteral("cmdF12"), QStringLiteral("F12"), QStringLiteral(" Memory array "));
    // Fixed widths keep F11 and F12 small beside the name and conversion label.
    cmdF11->setFixedWidth(44);
    cmdF12->setFixedWidth(44);
    keypadHead->addWidget(cmdF11);
    keypadHead->addWidget(cmdF12);
    right->addLayout(keypadHead);

    auto *keys = new QGridLayout;
    keys->setSpacing(3);
    // The 24 keys fill six rows of four; for example i = 5 lands at row 1, column 1. An Ignored
    // horizontal policy lets the grid set their width, however long a caption is, down to the 62
    // by 34 minimum.
    for (int i = 0; i < 24; ++i) {
        auto *b = makeButton(central, QStringLiteral("cmdFunctions_%1").arg(i), QString());
        b->setAccessibleName(QStringLiteral("function key %1").arg(i));
        b->setMinimumSize(62, 34);
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        // Hidden buttons keep their place in the grid.
        QSizePolicy sp = b->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        b->setSizePolicy(sp);
        cmdFunctions[size_t(i)] = b;
        keys->addWidget(b, i / 4, i % 4);
    }
    // Stretch 1 gives the function keys the keypad side's spare height.
    right->addLayout(keys, 1);

    fraKeyboard = new QGroupBox(QStringLiteral("Keyboard Key(s)"), central);
    named(fraKeyboard, QStringLiteral("fraKeyboard"), QStringLiteral("Keyboard Key(s)"));
    auto *kb = new QGridLayout(fraKeyboard);
    kb->setSpacing(2);
    kb->setContentsMargins(6, 4, 6, 4);
    // The captions run through the seven modifier combinations. optKey[i] stands for shift state i
    // + 1, the index showOptions uses.
    const char *keyCaption[7] = {"Shift", "Ctrl", "Shift+Ctrl", "Alt", "Shift+Alt", "Ctrl+Alt", "Shift+Ctrl+Alt"};
    for (int i = 0; i < 8; ++i) {
        const QString cap = i < 7 ? QString::fromLatin1(keyCaption[i]) : QStringLiteral("none");
        optKey[size_t(i)] = named(new QRadioButton(cap, fraKeyboard), QStringLiteral("optKey_%1").arg(i), cap);
        optKey[size_t(i)]->setFont(uiFont(8));
        optKey[size_t(i)]->setFocusPolicy(Qt::TabFocus);
        if (i < 7)
            kb->addWidget(optKey[size_t(i)], i / 4, i % 4);
    }
    // The eighth option, "none", is never placed or shown. Checking it clears the seven visible
    // ones, which share its parent, when no modifier is chosen.
    optKey[7]->hide();
    optKey[7]->setChecked(true);
    right->addWidget(fraKeyboard);

    // Connections.
    connect(cmdEnter, &QPushButton::clicked, this, unlessRunning([this] { calc_.enter(); }));
    connect(cmdDown, &QPushButton::clicked, this, unlessRunning([this] { calc_.drop(); }));
    connect(cmdXchgY, &QPushButton::clicked, this, unlessRunning([this] { calc_.swap(); }));
    connect(cmdLastx, &QPushButton::clicked, this, unlessRunning([this] { calc_.lastX(); }));
    connect(cmdEsc, &QPushButton::clicked, this, unlessRunning([this] { cmdEsc_Click(); }));
    connect(cmdDigits, &QPushButton::clicked, this, unlessRunning([this] { cmdDigits_Click(); }));
    connect(cmdReset, &QPushButton::clicked, this, unlessRunning([this] { cmdReset_Click(); }));
    connect(cmdView, &QPushButton::clicked, this, unlessRunning([this] { cmdView_Click(); }));
    connect(cmdSTO, &QPushButton::clicked, this, unlessRunning([this] { cmdSTO_Click(); }));
    connect(optDeg, &QRadioButton::clicked, this, unlessRunning([this] { setAngleMode(frm_Ostrel::AngleMode::Deg); }));
    connect(optRad, &QRadioButton::clicked, this, unlessRunning([this] { setAngleMode(frm_Ostrel::AngleMode::Rad); }));
    connect(optGrad, &QRadioButton::clicked, this,
            unlessRunning([this] { setAngleMode(frm_Ostrel::AngleMode::Grad); }));
    connect(cmdBackSpace, &QPushButton::clicked, this, unlessRunning([this] {
                calc_.backspace();
                focusEntry();
            }));
    connect(cmdChs, &QPushButton::clicked, this, unlessRunning([this] { calc_.changeSign(); }));
    connect(cmdEex, &QPushButton::clicked, this, unlessRunning([this] { calc_.exponent(); }));
    // Eleven keys are connected, so the separator sends index 10 to typeDigit.
    for (int i = 0; i < 11; ++i)
        connect(cmdNumPad[size_t(i)], &QPushButton::clicked, this, unlessRunning([this, i] { calc_.typeDigit(i); }));
    for (int i = 0; i < 4; ++i)
        connect(cmdMath[size_t(i)], &QPushButton::clicked, this, unlessRunning([this, i] { calc_.arithmetic(i); }));
    for (int i = 0; i < 3; ++i)
        connect(optFix[size_t(i)], &QRadioButton::clicked, this, unlessRunning([this, i] { optFix_Click(i); }));
    // Only the seven visible modifier options are connected; the hidden "none" option has no click
    // handler.
    for (int i = 0; i < 7; ++i)
        connect(optKey[size_t(i)], &QRadioButton::clicked, this, unlessRunning([this, i] { optKey_Click(i); }));
    for (int i = 0; i < 24; ++i)
        connect(cmdFunctions[size_t(i)], &QPushButton::clicked, this,
                unlessRunning([this, i] { cmdFunctions_Click(i); }));
    connect(lstDisplayReg, &TapeList::rowDoubleClicked, this, unlessRunning([this] { calc_.recallTapeLine(); }));
    // This handler needs the clicked item, so it checks programRunning itself instead of going
    // through unlessRunning.
    connect(lstStack, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (!programRunning())
            lstStack_DblClick(lstStack->row(item));
    });
    // A screen reader toggles an option without a click: during a run the
    // options are drawn from the state again at the run's next breath.
    std::vector<QRadioButton *> options{optDeg, optRad, optGrad};
    options.insert(options.end(), optFix.begin(), optFix.end());
    options.insert(options.end(), optKey.begin(), optKey.end());
    // toggled also fires for setChecked. showOptions blocks each option's signals while it
    // redraws, so its own redraw never sets optionRefused_.
    for (QRadioButton *o : options)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on && programRunning())
                optionRefused_ = true;
        });
}

// The row height comes from the list's first row. Because the sizes are uniform, that one row
// stands for every row.
int frm_Ostrel::stackRowHeight() const
{
    if (lstStack->count() > 0)
        return lstStack->sizeHintForRow(0);
    // An empty list has no row to measure: measure one.
    lstStack->addItem(QStringLiteral("0"));
    const int h = lstStack->sizeHintForRow(0);
    delete lstStack->takeItem(0);
    return h;
}

void frm_Ostrel::fitListHeights()
{
    // The tape shows at least as many rows as a young tape has padding lines,
    // so that a new tape fills from the bottom; the stack list shows one row
    // more.
    const int rows = vp_.LargeLayout ? 5 : 7;
    lstDisplayReg->setMinimumHeight(lstDisplayReg->heightForRows(rows));
    const int stackHeight = (rows + 1) * stackRowHeight() + 2 * lstStack->frameWidth();
    lstStack->setFixedHeight(stackHeight);
    // The marker column matches the stack list's height, so the markers placed next line up with
    // its rows.
    markerColumn_->setFixedHeight(stackHeight);
    layoutStackMarkers();
}

void frm_Ostrel::layoutStackMarkers()
{
    // These row counts equal the stack list's row counts in fitListHeights.
    const int rows = vp_.LargeLayout ? 6 : 8;
    const QFontMetrics fm(lstStack->font());
    const int rowHeight = stackRowHeight();
    const int offset = lstStack->frameWidth();
    // Marker k stands beside row (rows - k), counted from the top.
    for (int k = 0; k < 8; ++k) {
        QLabel *l = lblStkReg[size_t(k)];
        const int row = rows - k - 1;
        // With 8 rows, a 16-pixel row and a 1-pixel frame, marker 0 gets y = 1 + 7 × 16 = 113,
        // beside the bottom row, and marker 7 gets y = 1, beside the top row.
        l->setGeometry(0, offset + row * rowHeight, markerColumn_->width(), rowHeight);
    }
}

} // namespace vel
