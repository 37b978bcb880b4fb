#include "core/radiokeys.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QRadioButton>

#include <algorithm>

namespace vel {

namespace {

bool arrowChoosing = false;

// The options that check and uncheck each other: those of its button group,
// else its auto-exclusive siblings.
QList<QAbstractButton *> groupOf(QAbstractButton *b)
{
    if (b->group())
        return b->group()->buttons();
    QList<QAbstractButton *> all;
    if (!b->autoExclusive() || !b->parentWidget())
        return {b};
    for (QRadioButton *r : b->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        if (r->autoExclusive() && !r->group())
            all.push_back(r);
    return all;
}

// One tab stop per group: its checked option where that can take the focus.
void setTabStop(QAbstractButton *member)
{
    const QList<QAbstractButton *> group = groupOf(member);
    QAbstractButton *stop = nullptr;
    for (QAbstractButton *b : group) {
        if (b->isHidden() || !b->isEnabled())
            continue;
        if (b->isChecked()) {
            stop = b;
            break;
        }
        if (!stop)
            stop = b;
    }
    // Only Tab's part of each policy changes: the main window's options take
    // no focus from a click, a dialog's do.
    for (QAbstractButton *b : group) {
        const int policy = b->focusPolicy();
        b->setFocusPolicy(Qt::FocusPolicy(b == stop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
    }
}

// The option before (-1) or after (+1) `b` in its group that can be chosen.
QAbstractButton *neighbour(QAbstractButton *b, int step)
{
    const QList<QAbstractButton *> group = groupOf(b);
    for (qsizetype i = group.indexOf(b) + step; i >= 0 && i < group.size(); i += step)
        if (!group[i]->isHidden() && group[i]->isEnabled())
            return group[i];
    return nullptr;
}

// Whether the group's options stand one above the other.
bool inColumn(const QList<QAbstractButton *> &group)
{
    int x = -1;
    for (QAbstractButton *b : group) {
        if (b->isHidden())
            continue;
        if (x >= 0 && b->x() != x)
            return false;
        x = b->x();
    }
    return true;
}

bool isArrow(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

class OptionGroupKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A button being destroyed still gets its hide events, as a bare widget.
        auto *b = qobject_cast<QAbstractButton *>(watched);
        if (!b)
            return false;
        switch (event->type()) {
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        // The toolkit makes an option that takes the focus its group's tab
        // stop, checked or not (a screen reader may focus any option).
        case QEvent::FocusOut: setTabStop(b); break;
        case QEvent::KeyPress: {
            // The toolkit moves the choice only from a checked option: from an
            // unchecked one it moves the ring alone, and the user would take
            // the ring for the choice.
            auto *e = static_cast<QKeyEvent *>(event);
            if (!isArrow(e->key()) || (e->modifiers() & ~Qt::KeypadModifier))
                break;
            const bool outer = arrowChoosing;
            arrowChoosing = true;
            static_cast<QObject *>(b)->event(event); // the toolkit moves the focus
            auto *now = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
            // The toolkit moves only to an option that way: in a row Up and
            // Down, in a column Left and Right, choose the option before or
            // after.
            const QList<QAbstractButton *> group = groupOf(b);
            const bool upDown = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down;
            const bool back = e->key() == Qt::Key_Up || e->key() == Qt::Key_Left;
            if (now == b && (upDown || inColumn(group))) {
                if (QAbstractButton *next = neighbour(b, back ? -1 : 1)) {
                    next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
                    now = next;
                }
            }
            // In a group with nothing chosen, an arrow with no option further
            // that way chooses the focused one.
            const bool noneChosen =
                std::none_of(group.begin(), group.end(), [](QAbstractButton *o) { return o->isChecked(); });
            if (now && !now->isChecked() && group.contains(now) && (now != b || noneChosen))
                now->click();
            arrowChoosing = outer;
            return true;
        }
        default: break;
        }
        return false;
    }
};

// An option button as the toolkit shows it to assistive technology, except
// that Toggle clicks it: the toolkit's toggle only checks the button, which
// tells nothing to a procedure that runs on a click.
class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(QRadioButton *b) : QAccessibleWidget(b, QAccessible::RadioButton)
    {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }
    QString text(QAccessible::Text t) const override
    {
        QString s;
        if (t == QAccessible::Name) {
            s = widget()->accessibleName();
            if (s.isEmpty())
                s = withoutMnemonic(button()->text());
        } else if (t == QAccessible::Accelerator) {
            s = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        }
        return s.isEmpty() ? QAccessibleWidget::text(t) : s;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        s.pressed = button()->isDown();
        return s;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (!widget()->isEnabled())
            return;
        if (action == toggleAction() || action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QRadioButton *button() const { return static_cast<QRadioButton *>(widget()); }
    static QString withoutMnemonic(QString text)
    {
        for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i < text.size();
             i = text.indexOf(QLatin1Char('&'), i + 1))
            text.remove(i, 1); // "&&" keeps one
        return text;
    }
};

QAccessibleInterface *optionFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QRadioButton") && object && object->isWidgetType())
        return new OptionAccessible(static_cast<QRadioButton *>(object));
    return nullptr;
}

} // namespace

void toggleOptionsByClick(QWidget *window)
{
    static const bool installed = (QAccessible::installFactory(optionFactory), true);
    Q_UNUSED(installed);
    // Naming a button makes its interface: one made before gives way.
    for (QRadioButton *r : window->findChildren<QRadioButton *>()) {
        QAccessibleInterface *made = QAccessible::queryAccessibleInterface(r);
        if (made && !dynamic_cast<OptionAccessible *>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

bool choosingWithArrowKey() { return arrowChoosing; }

void keyboardOptionGroups(QWidget *window)
{
    toggleOptionsByClick(window);
    auto *keys = new OptionGroupKeys(window);
    const QList<QRadioButton *> options = window->findChildren<QRadioButton *>();
    for (QRadioButton *r : options) {
        r->installEventFilter(keys);
        QObject::connect(r, &QAbstractButton::toggled, keys, [r] { setTabStop(r); });
    }
    for (QRadioButton *r : options)
        setTabStop(r);
}

} // namespace vel
