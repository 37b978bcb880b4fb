// Keyboard focus around the main window: the Tab chain, modifier releases
// that happen away from the entry box, menus that end a modifier, the focus
// that comes back after a message box or dialog, clicks that carry their
// modifiers, and long tooltips wrapped to a readable width.
#include "window/frm_ostrel.h"
#include "core/radiokeys.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolTip>

namespace vel {

namespace {

// Alt is a calculator modifier here: tapping it alone must not park the
// focus in the menu bar. Alt+letter still opens the menus.
class NoAltMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

constexpr int kTipColumns = 56;

// Watches the whole application on behalf of the main window.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(frm_Ostrel &w) : QObject(&w), w_(w) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyRelease: modifierReleased(watched, static_cast<QKeyEvent *>(event)); break;
        case QEvent::Hide: modalClosed(watched); break;
        case QEvent::ToolTip: return longTip(watched, static_cast<QHelpEvent *>(event));
        default: break;
        }
        return false;
    }

private:
    // The entry box sees its own releases; a release that went elsewhere in
    // the window (a focused button, the menu bar, an open menu) ends the
    // modifier all the same. Inside a modal dialog the modifier is the
    // dialog's business until it closes.
    void modifierReleased(QObject *watched, const QKeyEvent *e)
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || widget == w_.txtXreg || e->isAutoRepeat() || !EntryBox::modifierOfKey(e->key()))
            return;
        if (widget->window() != &w_ && !qobject_cast<QMenu *>(widget))
            return;
        if (QApplication::activeModalWidget())
            return;
        w_.txtXreg_KeyUp(e->key(), EntryBox::heldAfterRelease(e));
    }

    void modalClosed(QObject *watched)
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->isWindow() || widget == &w_ || widget->windowModality() == Qt::NonModal)
            return;
        // After the procedure that showed it has finished with it.
        QTimer::singleShot(0, &w_, [w = QPointer<frm_Ostrel>(&w_)] {
            if (w)
                w->returnFocusAfterModal();
        });
    }

    bool longTip(QObject *watched, const QHelpEvent *e)
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget)
            return false;
        const QString tip = widget->toolTip().simplified();
        if (tip.size() <= kTipColumns || Qt::mightBeRichText(tip))
            return false;
        QToolTip::showText(e->globalPos(), frm_Ostrel::wrapTip(tip, kTipColumns), widget, QRect(),
                           widget->toolTipDuration());
        return true;
    }

    frm_Ostrel &w_;
};

// A click on one of these keys carries the modifiers held at the click,
// unless an on-screen modifier is latched.
class ClickModifiers : public QObject {
public:
    explicit ClickModifiers(frm_Ostrel &w) : QObject(&w), w_(w) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::LeftButton && !w_.vp().ModifierLatched)
            w_.vp().ShiftState = uint8_t(EntryBox::modifierBits(me->modifiers()));
        return false;
    }

private:
    frm_Ostrel &w_;
};

// The modifier combination a part of a tooltip speaks of.
int modifiersNamed(const QString &part)
{
    static const QRegularExpression shift(QStringLiteral("\\bShift\\b")), ctrl(QStringLiteral("\\bCtrl\\b")),
        alt(QStringLiteral("\\bAlt\\b"));
    return (part.contains(shift) ? Mod::Shift : 0) | (part.contains(ctrl) ? Mod::Ctrl : 0) |
           (part.contains(alt) ? Mod::Alt : 0);
}

// The part of a key's tooltip for one combination; the whole tooltip with no
// modifier, or when no part names exactly that combination.
QString tipForModifier(const QString &tip, int state)
{
    // Compiled once: every modifier key going down or up describes all 24 keys.
    static const QRegularExpression parts(QStringLiteral("\\||//"));
    if (state > Mod::None && state <= Mod::ShiftCtrlAlt)
        for (const QString &part : tip.split(parts))
            if (modifiersNamed(part) == state)
                return part.simplified();
    return tip.simplified();
}

} // namespace

void frm_Ostrel::describeFunctionKeys(int state)
{
    for (QPushButton *b : cmdFunctions)
        changeAccessibleDescription(b, tipForModifier(b->toolTip(), state));
}

QString frm_Ostrel::wrapTip(const QString &tip, int columns)
{
    QStringList lines;
    QString line;
    for (const QString &word : tip.simplified().split(QLatin1Char(' '))) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > columns) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

void frm_Ostrel::setUpFocus()
{
    // The chain is laid while every option still takes the focus from Tab;
    // then each option group keeps one stop.
    setUpTabStops();
    // Tab enters an option group on its chosen option and the arrows move
    // the choice.
    keyboardOptionGroups(this);

    auto *style = new NoAltMenuStyle;
    style->setParent(this); // outlives the menu bar, which is created first
    menuBar()->setStyle(style);
    // A modifier used to open a menu ends with it: the skin does not stay
    // behind the open menu. Once the menu has gone, with or without a
    // command, the keys still held show again: after the item's procedure
    // and its box, which lay the face they want.
    for (QMenu *menu : {mnuFile, mnuHelp}) {
        connect(menu, &QMenu::aboutToShow, this, unlessRunning([this] { endHeldModifier(true); }));
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] { showHeldModifiers(); });
        });
    }
    QList<QAction *> items = menuBar()->actions() + mnuFile->actions() + mnuHelp->actions();
    for (QAction *a : items)
        if (!a->menu() && !a->isSeparator())
            connect(a, &QAction::triggered, this, unlessRunning([this] { showHeldModifiers(); }));

    auto *clicks = new ClickModifiers(*this);
    for (QPushButton *b : {cmdDigits, cmdReset, cmdView, cmdSTO})
        b->installEventFilter(clicks);
    for (QPushButton *b : cmdMath)
        b->installEventFilter(clicks);

    qApp->installEventFilter(new WindowWatch(*this));
}

void frm_Ostrel::endHeldModifier(bool restoreFace)
{
    VarPub &v = vp_;
    if (v.ModifierLatched)
        return;
    v.CtrlDown = false;
    v.CtrlShiftDown = false;
    if (v.ShiftState != 0) {
        v.ShiftState = 0;
        if (restoreFace && !v.MemoryArrayMode && !v.ProgramModeOn && !v.TablesActive)
            RestoreKeypad();
    }
    SetModifierIndicators(0);
}

void frm_Ostrel::returnFocusAfterModal()
{
    if (!isVisible() || QApplication::activeModalWidget())
        return;
    // Where no window manager hands the activation back, take it; asked
    // also when the window still looks active, since the platform may not
    // have told yet that the closed box took the activation with it.
    activateWindow();
    focusEntry();
}

void frm_Ostrel::keyOnStop(QWidget *stop, const std::function<void()> &handlers)
{
    handlers();
    // A window the key opened keeps the focus; a stop the key disabled or
    // hid has handed it on already.
    const QWidget *focus = QApplication::focusWidget();
    if ((!focus || focus->window() == this) && stop->isEnabled() && stop->isVisible())
        stop->setFocus(Qt::OtherFocusReason);
}

} // namespace vel
