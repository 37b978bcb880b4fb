#include "window/tapelist.h"

#include "platform/charset.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QToolTip>

#include <unordered_map>

namespace vel {

namespace {

// The tape as assistive technology sees it: a list whose items are its lines
// as shown, like the stack list beside it; the padding above them is none.
class TapeLineAccessible : public QAccessibleInterface {
public:
    TapeLineAccessible(TapeList *list, int index) : list_(list), index_(index) {}
    int index() const { return gone_ ? -1 : index_; }
    // The line leaves the tape: a reader told of it afterwards still reads
    // the text it had.
    void leave(const QString &text)
    {
        gone_ = true;
        goneText_ = text;
    }
    bool isValid() const override { return list_ && (gone_ || index_ < list_->lineCount()); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return list_ ? QAccessible::queryAccessibleInterface(list_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        return gone_ ? goneText_ : list_->drawn(row());
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid() || gone_)
            return {};
        const QRect r = list_->rowRect(row());
        return QRect(list_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        if (!isValid() || gone_) {
            s.invisible = s.offscreen = gone_;
            return s;
        }
        s.selected = list_->currentRow() == row();
        s.invisible = !list_->viewport()->rect().intersects(list_->rowRect(row()));
        s.offscreen = s.invisible;
        return s;
    }

private:
    int row() const { return index_ + list_->firstLine(); }

    QPointer<TapeList> list_;
    int index_;
    bool gone_ = false;
    QString goneText_;
};

class TapeAccessible : public QAccessibleWidget {
public:
    explicit TapeAccessible(TapeList *list) : QAccessibleWidget(list, QAccessible::List) {}
    int childCount() const override { return tape()->toldLineCount(); }
    QAccessibleInterface *child(int index) const override { return tape()->lineItem(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || child->role() != QAccessible::ListItem || child->parent() != this)
            return -1;
        return static_cast<const TapeLineAccessible *>(child)->index();
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint p = tape()->viewport()->mapFromGlobal(QPoint(x, y));
        const int row = tape()->viewport()->rect().contains(p) ? tape()->rowAt(p.y()) : -1;
        return row >= tape()->firstLine() ? child(row - tape()->firstLine()) : QAccessibleWidget::childAt(x, y);
    }

private:
    TapeList *tape() const { return static_cast<TapeList *>(widget()); }
};

QAccessibleInterface *tapeAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TapeList::staticMetaObject.className()) && object && object->isWidgetType())
        return new TapeAccessible(static_cast<TapeList *>(object));
    return nullptr;
}

} // namespace

TapeList::TapeList(QWidget *parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    static const bool accessible = (QAccessible::installFactory(tapeAccessibleFactory), true);
    Q_UNUSED(accessible);
}

TapeList::~TapeList()
{
    if (model_)
        model_->setObserver(nullptr);
    forgetLineItems();
    if (goneLine_)
        QAccessible::deleteAccessibleInterface(goneLine_);
}

QAccessibleInterface *TapeList::lineItem(int index) const
{
    if (index < 0 || index >= lineCount())
        return nullptr;
    const auto found = items_.find(index);
    if (found != items_.end())
        return QAccessible::accessibleInterface(found->second);
    auto *item = new TapeLineAccessible(const_cast<TapeList *>(this), index);
    items_[index] = QAccessible::registerAccessibleInterface(item);
    return item;
}

// The lines' items name other lines once lines went from above them: new
// items are made as they are asked for.
void TapeList::forgetLineItems()
{
    for (const auto &item : items_)
        QAccessible::deleteAccessibleInterface(item.second);
    items_.clear();
}

void TapeList::countBlankTop()
{
    blank_ = 0;
    while (blank_ < count() && model_->line(blank_).isEmpty())
        ++blank_;
}

void TapeList::setModel(TapeModel *model)
{
    if (model_)
        model_->setObserver(nullptr);
    model_ = model;
    if (model_)
        model_->setObserver(this);
    tapeChanged(TapeModel::Change::Cleared, -1);
}

void TapeList::announce(int index, int what, bool inBatchToo)
{
    // Inside a batch a line at a time would cost a retrieve of a million
    // lines four times its time and five times its memory (an interface per
    // line): the batch's end tells it once.
    if (!QAccessible::isActive() || (model_ && model_->inBatch() && !inBatchToo))
        return;
    QAccessibleEvent event(this, QAccessible::Event(what));
    if (index >= 0)
        event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void TapeList::announceNewLine(int index)
{
    // The AT-SPI bridge names a new child by its parent's count of children
    // as it is told, one past the last: the line is counted once told.
    const QScopedValueRollback counted(toldLines_, index);
    announce(index, QAccessible::ObjectCreated);
}

void TapeList::announceGoneLine(int index)
{
    announce(index, QAccessible::ObjectDestroyed, true);
    // The item a reader was told of keeps the line's text once the line has
    // gone (the bridge names the item, which the reader asks later).
    const auto told = items_.find(index);
    if (told == items_.end())
        return;
    if (goneLine_)
        QAccessible::deleteAccessibleInterface(goneLine_);
    goneLine_ = told->second;
    items_.erase(told);
    if (auto *item = static_cast<TapeLineAccessible *>(QAccessible::accessibleInterface(goneLine_)))
        item->leave(drawn(index + blank_));
}

void TapeList::announceReset()
{
    // Lines went: the list is told that its lines are new, as a list view
    // is at a reset of its model (the AT-SPI bridge passes this on to no
    // one; the line entered with it is told as a new line).
    if (!QAccessible::isActive() || (model_ && model_->inBatch()))
        return;
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

void TapeList::announceBatch(int selected)
{
    // A batch is told as its last line would be, typed alone: that line
    // came, and the selected one. The bridge passes a new line on as one
    // message, where it passes on nothing for a model reset and a reorder
    // as one message per line, which freezes the window for a long tape.
    // A batch that leaves no line (Reset) told that the lines went as they
    // went.
    if (lineCount() > 0)
        announceNewLine(lineCount() - 1);
    if (selected >= blank_)
        announce(selected - blank_, QAccessible::Selection);
}

QString TapeList::drawn(int i) const
{
    return model_ ? drawnText(model_->line(i), StoredFont::Terminal) : QString();
}

void TapeList::tapeChanged(TapeModel::Change change, int row)
{
    switch (change) {
    case TapeModel::Change::Selected:
        if (row >= 0) {
            if (rangeStale_)
                updateScrollBar();
            QScrollBar *bar = verticalScrollBar();
            const int visible = visibleRows();
            if (row < bar->value())
                bar->setValue(row);
            else if (row >= bar->value() + visible)
                bar->setValue(row - visible + 1);
            if (row >= blank_)
                announce(row - blank_, QAccessible::Selection);
        }
        viewport()->update();
        return;
    case TapeModel::Change::Appended:
        rangeChanged();
        if (row == blank_ && model_->line(row).isEmpty()) {
            ++blank_; // padding
            return;
        }
        announceNewLine(row - blank_);
        return;
    case TapeModel::Change::RemovedFirst:
        rangeChanged();
        // Padding going leaves every line where it was.
        if (blank_ > 0) {
            --blank_;
            return;
        }
        countBlankTop();
        forgetLineItems();
        announceReset();
        return;
    case TapeModel::Change::Clearing:
        // The last line goes, told while a reader can still find it (once
        // in a batch): with the tape's items then gone, a tape left with
        // padding alone reads as empty.
        if (row >= blank_ && !(model_->inBatch() && clearingTold_)) {
            clearingTold_ = model_->inBatch();
            announceGoneLine(row - blank_);
        }
        return;
    case TapeModel::Change::Cleared:
        rangeChanged();
        countBlankTop();
        forgetLineItems();
        announceReset();
        return;
    case TapeModel::Change::BatchEnded:
        clearingTold_ = false;
        announceBatch(row);
        return;
    }
}

// Each new range of the scroll bar posts an event, so a retrieve of many
// lines would queue one per line: the bar catches up once, after the batch
// (or at the next selection), and drawing reads its value within the tape.
// One catch-up waits at a time, however many selections come between.
void TapeList::rangeChanged()
{
    viewport()->update();
    rangeStale_ = true;
    if (rangeUpdatePosted_)
        return;
    rangeUpdatePosted_ = true;
    QMetaObject::invokeMethod(
        this, [this] {
            rangeUpdatePosted_ = false;
            if (rangeStale_)
                updateScrollBar();
        },
        Qt::QueuedConnection);
}

void TapeList::select(int row)
{
    if (model_)
        model_->select(row);
}

int TapeList::rowHeight() const
{
    return QFontMetrics(font()).height() + 2;
}

QRect TapeList::rowRect(int i) const
{
    const int h = rowHeight();
    return QRect(0, topOffset() + (i - firstShown()) * h, viewport()->width(), h);
}

int TapeList::heightForRows(int rows) const
{
    return rows * rowHeight() + 2 * frameWidth();
}

int TapeList::visibleRows() const
{
    return std::max(1, viewport()->height() / rowHeight());
}

int TapeList::firstShown() const
{
    return std::clamp(verticalScrollBar()->value(), 0, std::max(0, count() - visibleRows()));
}

int TapeList::topOffset() const
{
    // A tape shorter than the list sits at its bottom and grows upward, as a
    // young tape does.
    return std::max(0, viewport()->height() - count() * rowHeight());
}

int TapeList::rowAt(int y) const
{
    y -= topOffset();
    if (y < 0)
        return -1;
    const int row = firstShown() + y / rowHeight();
    return row < count() ? row : -1;
}

void TapeList::updateScrollBar()
{
    rangeStale_ = false;
    const int visible = visibleRows();
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setRange(0, std::max(0, count() - visible));
}

void TapeList::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const int h = rowHeight();
    const int first = firstShown();
    const int rows = viewport()->height() / h + 1;
    const QPalette &pal = palette();
    for (int r = 0; r < rows && first + r < count(); ++r) {
        const int i = first + r;
        const QRect rect = rowRect(i);
        if (i == currentRow()) {
            p.fillRect(rect, pal.brush(QPalette::Highlight));
            p.setPen(pal.color(QPalette::HighlightedText));
        } else {
            p.setPen(pal.color(QPalette::Text));
        }
        p.drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, drawn(i));
    }
    p.end();
    if (hasFocus())
        paintFocusFrame(viewport());
}

void TapeList::paintFocusFrame(QWidget *viewport)
{
    QPainter p(viewport);
    QPen pen(viewport->palette().color(QPalette::Highlight), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(viewport->rect()).adjusted(1, 1, -1, -1));
}

void TapeList::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void TapeList::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void TapeList::keyPressEvent(QKeyEvent *event)
{
    // Reached by Tab, the arrows walk the lines as a list's do, and a screen
    // reader reads each line selected.
    const int last = count() - 1;
    const int first = blank_;
    const int row = currentRow() >= 0 ? currentRow() : last;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    int to = -1;
    switch (plain ? event->key() : 0) {
    case Qt::Key_Up: to = row - 1; break;
    case Qt::Key_Down: to = row + 1; break;
    case Qt::Key_PageUp: to = row - visibleRows(); break;
    case Qt::Key_PageDown: to = row + visibleRows(); break;
    case Qt::Key_Home: to = first; break;
    case Qt::Key_End: to = last; break;
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
    // The padding above the first line is no line to choose.
    if (lineCount() > 0)
        select(std::clamp(to, first, last));
    event->accept();
}

void TapeList::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void TapeList::mousePressEvent(QMouseEvent *event)
{
    // A click off the lines, as on the blank padding above a young tape's
    // first, chooses none: the padding holds no value.
    if (event->button() == Qt::LeftButton) {
        const int row = rowAt(event->position().toPoint().y());
        select(row >= firstLine() ? row : -1);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void TapeList::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int row = rowAt(event->position().toPoint().y());
        if (row >= firstLine()) {
            select(row);
            emit rowDoubleClicked(row);
        }
    }
}

bool TapeList::viewportEvent(QEvent *event)
{
    // A line wider than the list shows whole in its tooltip.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int row = rowAt(help->pos().y());
        if (row >= 0) {
            const QString text = drawn(row);
            if (QFontMetrics(font()).horizontalAdvance(text) > viewport()->width() - 5) {
                QToolTip::showText(help->globalPos(), text, viewport(), rowRect(row));
                return true;
            }
        }
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TapeList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateScrollBar();
    QAbstractScrollArea::changeEvent(event);
}

} // namespace vel
