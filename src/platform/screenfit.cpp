#include "platform/screenfit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace vel {

namespace {

constexpr const char *kFitArea = "screenFit";

// The window manager's frame around a window not shown yet: a title bar
// above, a thin border elsewhere.
QSize frameAllowance()
{
    const int title = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {8, std::max(title, QFontMetrics(QApplication::font()).height() + 10) + 8};
}

bool holdsButton(QLayoutItem *item)
{
    if (QWidget *w = item->widget())
        return qobject_cast<QAbstractButton *>(w) || !w->findChildren<QAbstractButton *>().isEmpty();
    if (QLayout *l = item->layout()) {
        for (int i = 0; i < l->count(); ++i)
            if (holdsButton(l->itemAt(i)))
                return true;
    }
    return false;
}

// A scroll area that asks for its content's size, up to the room it has;
// past that room, for its scroll bar too.
class FitArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize room{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};

    QSize sizeHint() const override { return bounded(widget() ? widget()->sizeHint() : QSize()); }
    QSize minimumSizeHint() const override { return bounded(widget() ? widget()->minimumSizeHint() : QSize()); }

private:
    QSize bounded(QSize s) const
    {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const bool tall = s.height() > room.height(), wide = s.width() > room.width();
        if (tall)
            s.rwidth() += bar;
        if (wide)
            s.rheight() += bar;
        return s.boundedTo(room).expandedTo(QSize(4 * bar, 4 * bar));
    }
};

FitArea *newFitArea(QWidget &window)
{
    auto *area = new FitArea(&window);
    area->setObjectName(QLatin1String(kFitArea));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    // The frame only scrolls: a Tab stop on it would show no focus. It still
    // scrolls each control Tab reaches into view.
    area->setFocusPolicy(Qt::NoFocus);
    return area;
}

// Moves the window's body into a scroll area; false when its layout is of
// a kind this does not take apart.
// The window's scroll area of ours, once made.
FitArea *fitAreaOf(QWidget &window)
{
    return static_cast<FitArea *>(
        window.findChild<QScrollArea *>(QLatin1String(kFitArea), Qt::FindDirectChildrenOnly));
}

FitArea *scrollBody(QWidget &window)
{
    if (FitArea *area = fitAreaOf(window))
        return area;
    if (auto *main = qobject_cast<QMainWindow *>(&window)) {
        QWidget *central = main->takeCentralWidget();
        if (!central)
            return nullptr;
        FitArea *area = newFitArea(window);
        area->setWidget(central);
        main->setCentralWidget(area);
        return area;
    }
    auto *box = qobject_cast<QBoxLayout *>(window.layout());
    if (!box)
        return nullptr;
    int buttons = box->count();
    for (int i = box->count() - 1; i >= 0; --i)
        if (holdsButton(box->itemAt(i))) {
            buttons = i;
            break;
        }
    if (buttons == 0)
        buttons = box->count();
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(box->spacing());
    for (int i = 0; i < buttons; ++i) {
        QLayoutItem *item = box->takeAt(0);
        if (QWidget *w = item->widget()) {
            column->addWidget(w, 0, item->alignment());
            delete item;
        } else if (QLayout *l = item->layout()) {
            l->setParent(nullptr);
            column->addLayout(l);
        } else {
            column->addItem(item);
        }
    }
    FitArea *area = newFitArea(window);
    area->setWidget(body);
    box->insertWidget(0, area, 1);
    box->setSizeConstraint(QLayout::SetDefaultConstraint);
    return area;
}

QSize naturalSize(QWidget &window)
{
    if (QLayout *l = window.layout())
        l->activate();
    if (window.minimumSize() == window.maximumSize() && !window.minimumSize().isEmpty())
        return window.minimumSize();
    QSize s = window.sizeHint().expandedTo(window.minimumSize());
    if (window.testAttribute(Qt::WA_Resized))
        s = s.expandedTo(window.size());
    return s;
}

} // namespace

void fitOnScreen(QWidget &window, const QRect &area, bool place)
{
    if (area.isEmpty())
        return;
    const QSize frame = frameAllowance();
    const QSize room(area.width() - frame.width(), area.height() - frame.height());
    QSize size = naturalSize(window);
    FitArea *fit = fitAreaOf(window);
    if (fit || size.width() > room.width() || size.height() > room.height()) {
        if (!fit) {
            fit = scrollBody(window);
            if (fit) {
                // What the window holds besides the body keeps its size.
                const QSize body = fit->widget()->sizeHint();
                fit->room = QSize(std::max(0, room.width() - std::max(0, size.width() - body.width())),
                                  std::max(0, room.height() - std::max(0, size.height() - body.height())));
                window.setMinimumSize(0, 0);
                window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            }
        }
        if (fit) {
            fit->updateGeometry();
            if (QLayout *l = window.layout()) {
                l->invalidate();
                l->activate();
            }
            size = window.sizeHint().expandedTo(window.minimumSizeHint());
            if (window.testAttribute(Qt::WA_Resized))
                size = size.expandedTo(window.size());
            size = size.boundedTo(room);
            if (size != window.size())
                window.resize(size);
            size = window.size();
        }
    }
    if (!place)
        return;
    // Wholly inside the area, title bar included.
    const QPoint at = window.testAttribute(Qt::WA_Moved) ? window.pos() : area.topLeft();
    const int x = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width() - size.width()));
    const int y =
        std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height() - size.height()));
    if (window.testAttribute(Qt::WA_Moved) || QPoint(x, y) != at)
        window.move(x, y);
}

namespace {

// The longest run of [from, to) that none of the given runs reaches: its
// start and length; of two as long, the later (the rows below the main
// window's entry box, where its keypads are; the columns at its keypad side).
std::pair<int, int> longestFreeRun(int from, int to, std::vector<std::pair<int, int>> taken)
{
    std::sort(taken.begin(), taken.end());
    int at = from, bestAt = from, best = 0;
    const auto consider = [&](int end) {
        end = std::min(end, to);
        if (end - at > 0 && end - at >= best) {
            bestAt = at;
            best = end - at;
        }
    };
    for (const auto &[start, end] : taken) {
        consider(start);
        at = std::max(at, end);
    }
    consider(to);
    return {bestAt, best};
}

// The tallest run of the rows [top, top + height) that none of rects reaches
// within the columns [left, left + width).
std::pair<int, int> freeRows(int top, int height, int left, int width, const std::vector<QRect> &rects)
{
    std::vector<std::pair<int, int>> taken;
    for (const QRect &k : rects)
        if (!k.isEmpty() && k.left() < left + width && left < k.left() + k.width())
            taken.emplace_back(k.top(), k.top() + k.height());
    return longestFreeRun(top, top + height, std::move(taken));
}

// The widest run of r's columns that none of rects reaches within its rows.
std::pair<int, int> freeColumns(const QRect &r, const std::vector<QRect> &rects)
{
    std::vector<std::pair<int, int>> taken;
    for (const QRect &k : rects)
        if (!k.isEmpty() && k.top() < r.top() + r.height() && r.top() < k.top() + k.height())
            taken.emplace_back(k.left(), k.left() + k.width());
    return longestFreeRun(r.left(), r.left() + r.width(), std::move(taken));
}

// r narrowed to leave spare in view, where its least width allows.
QRect spared(const QRect &r, int leastWidth, const std::vector<QRect> &spare)
{
    if (std::none_of(spare.begin(), spare.end(), [&](const QRect &s) { return s.intersects(r); }))
        return r;
    const auto [left, width] = freeColumns(r, spare);
    return width >= leastWidth ? QRect(left, r.top(), width, r.height()) : r;
}

} // namespace

QRect besideWindow(const QRect &area, const QRect &owner, QSize wanted, QSize least, const std::vector<QRect> &keep,
                   const std::vector<QRect> &spare)
{
    const int areaRight = area.left() + area.width(); // one past the last column
    const int areaBottom = area.top() + area.height();
    const int ownerRight = owner.left() + owner.width();
    const int w = std::min(wanted.width(), area.width()), h = std::min(wanted.height(), area.height());
    const int leastW = std::min(least.width(), area.width()), leastH = std::min(least.height(), area.height());
    const int rightRoom = std::max(0, areaRight - ownerRight);
    const int leftRoom = std::max(0, owner.left() - area.left());
    const bool rightFirst = rightRoom >= leftRoom;
    // The columns it may take (left edge, width), in the order tried.
    std::vector<std::pair<int, int>> spans;
    if (rightRoom >= w)
        spans.emplace_back(ownerRight, w);
    if (leftRoom >= w)
        spans.emplace_back(owner.left() - w, w);
    for (const bool right : {rightFirst, !rightFirst}) {
        const int room = right ? rightRoom : leftRoom;
        if (room < w && room >= leastW)
            spans.emplace_back(right ? ownerRight : owner.left() - room, room);
    }
    for (const bool right : {rightFirst, !rightFirst}) {
        if ((right ? rightRoom : leftRoom) < leastW)
            spans.emplace_back(right ? areaRight - leastW : area.left(), leastW);
    }
    QRect first;
    for (const auto &[left, width] : spans) {
        const int x = std::clamp(left, area.left(), areaRight - width);
        const QRect whole(x, std::clamp(owner.top(), area.top(), areaBottom - h), width, h);
        if (first.isNull())
            first = whole;
        if (std::none_of(keep.begin(), keep.end(), [&](const QRect &k) { return k.intersects(whole); }))
            return spared(whole, leastW, spare);
        const auto [top, rows] = freeRows(area.top(), area.height(), x, width, keep);
        if (rows >= leastH) {
            const int shorter = std::min(h, rows);
            return spared({x, std::clamp(owner.top(), top, top + rows - shorter), width, shorter}, leastW, spare);
        }
    }
    return first;
}

QMargins ownFrameMargins(const QWidget &window)
{
    // The native window's, asked afresh: the widget's own copy is brought up
    // to date only by its next move or resize, not when the window manager
    // frames it.
    if (const QWindow *handle = window.windowHandle())
        return handle->frameMargins();
    const QRect frame = window.frameGeometry(), inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

QRect frameRect(const QWidget &window)
{
    return window.geometry().marginsAdded(ownFrameMargins(window));
}

QMargins frameMargins(const QWidget &window)
{
    const QMargins m = ownFrameMargins(window);
    if (!m.isNull())
        return m;
    // Not framed yet, or on a platform that draws no frames.
    const QSize a = frameAllowance();
    return {a.width() / 2, a.height() - a.width() / 2, a.width() / 2, a.width() / 2};
}

namespace {
struct Marked {
    QPointer<QWidget> control;
    InView how;
};
std::vector<Marked> &markedControls()
{
    static std::vector<Marked> controls;
    return controls;
}
} // namespace

void markInView(QWidget &control, InView how)
{
    markedControls().push_back({&control, how});
}

std::vector<QRect> markedInView(InView how)
{
    std::vector<QRect> rects;
    auto &controls = markedControls();
    controls.erase(std::remove_if(controls.begin(), controls.end(), [](const Marked &m) { return !m.control; }),
                   controls.end());
    for (const Marked &m : controls) {
        if (m.how != how || !m.control->isVisible())
            continue;
        // Only its part in view: the main window's body may scroll.
        const QRect seen = m.control->visibleRegion().boundingRect();
        if (!seen.isEmpty())
            rects.push_back(seen.translated(m.control->mapToGlobal(QPoint(0, 0))));
    }
    return rects;
}

bool holdsKeptControl(const QWidget &window)
{
    const auto &controls = markedControls();
    return std::any_of(controls.begin(), controls.end(), [&](const Marked &m) {
        return m.how == InView::Keep && m.control && window.isAncestorOf(m.control);
    });
}

QRect availableArea(const QWidget &window)
{
    QScreen *screen = nullptr;
    if (window.testAttribute(Qt::WA_Moved))
        screen = QGuiApplication::screenAt(window.pos() + QPoint(window.width() / 2, 10));
    if (!screen && window.parentWidget())
        screen = window.parentWidget()->screen();
    if (!screen)
        screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

int titleWidth(const QWidget &window)
{
    QFont f = QApplication::font();
    f.setBold(true);
    const QFontMetrics fm(f);
    // Room for the icon and three title-bar buttons.
    return fm.horizontalAdvance(window.windowTitle()) + 6 * fm.height();
}

} // namespace vel
