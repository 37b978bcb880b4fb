#include "core/radiokeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QRadioButton>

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
    for (QAbstractButton *b : group)
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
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
        case QEvent::HideToParent: setTabStop(b); break;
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
            if (now && now != b && !now->isChecked() && groupOf(b).contains(now))
                now->click();
            arrowChoosing = outer;
            return true;
        }
        default: break;
        }
        return false;
    }
};

} // namespace

bool choosingWithArrowKey() { return arrowChoosing; }

void keyboardOptionGroups(QWidget *window)
{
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
