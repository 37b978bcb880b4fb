/*
 * Shows the tape as fixed-height lines in a scroll area, painting only the rows that the vertical
 * scroll bar's value brings into view, with one line selected. Each line is kept twice: its stored
 * text and the Unicode text that drawnText makes of it for the Terminal font, worked out once when
 * the line is added. The scroll bar's value is the index of the top visible row, so painting,
 * hit-testing and scrolling to the selection all start there. Its range is recomputed after each
 * append, removal, clear, resize and font change. A press selects a row; a double click selects it
 * and emits rowDoubleClicked.
 */
#include "core/tapelist.h"

#include "platform/charset.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace vel {

TapeList::TapeList(QWidget *parent) : QAbstractScrollArea(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    // Any scroll must repaint, because paintEvent takes its first row from the bar's value.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

QString TapeList::line(int i) const
{
    return i >= 0 && i < count() ? lines_[size_t(i)].stored : QString();
}

QString TapeList::drawn(int i) const
{
    return i >= 0 && i < count() ? lines_[size_t(i)].drawn : QString();
}

void TapeList::addLine(const QString &stored)
{
    // The drawn text is made here once, so painting never converts a line again.
    lines_.push_back({stored, drawnText(stored, StoredFont::Terminal)});
    updateScrollBar();
    viewport()->update();
}

void TapeList::removeFirst()
{
    if (lines_.empty())
        return;
    lines_.pop_front();
    if (current_ >= 0)
        --current_;
    updateScrollBar();
    viewport()->update();
}

void TapeList::clear()
{
    lines_.clear();
    current_ = -1;
    updateScrollBar();
    viewport()->update();
}

void TapeList::setCurrentRow(int row)
{
    // Scrolls only as far as needed: with 4 rows visible and the bar at 10, selecting 15 sets the
    // bar to 12, making 15 the bottom row, and selecting 8 sets it to 8.
    current_ = row >= 0 && row < count() ? row : -1;
    if (current_ >= 0) {
        QScrollBar *bar = verticalScrollBar();
        const int visible = std::max(1, viewport()->height() / rowHeight());
        if (current_ < bar->value())
            bar->setValue(current_);
        else if (current_ >= bar->value() + visible)
            bar->setValue(current_ - visible + 1);
    }
    viewport()->update();
}

int TapeList::rowHeight() const
{
    // Two pixels beyond the font's height separate the rows.
    return QFontMetrics(font()).height() + 2;
}

int TapeList::heightForRows(int rows) const
{
    return rows * rowHeight() + 2 * frameWidth();
}

int TapeList::rowAt(int y) const
{
    // With a row height of 16 and the bar at 3, y = 40 gives row 3 + 2 = 5.
    const int row = verticalScrollBar()->value() + y / rowHeight();
    return row < count() ? row : -1;
}

void TapeList::updateScrollBar()
{
    // At least one row counts as visible, so a viewport lower than a row still scrolls line by
    // line; 10 lines with 4 visible give a range of 0 to 6, and 3 lines give 0 to 0.
    const int visible = std::max(1, viewport()->height() / rowHeight());
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setRange(0, std::max(0, count() - visible));
}

void TapeList::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const int h = rowHeight();
    const int first = verticalScrollBar()->value();
    // One row more than fits whole, so a partly shown row at the bottom is painted too.
    const int rows = viewport()->height() / h + 1;
    const QPalette &pal = palette();
    for (int r = 0; r < rows && first + r < count(); ++r) {
        const int i = first + r;
        const QRect rect(0, r * h, viewport()->width(), h);
        if (i == current_) {
            p.fillRect(rect, pal.brush(QPalette::Highlight));
            p.setPen(pal.color(QPalette::HighlightedText));
        } else {
            p.setPen(pal.color(QPalette::Text));
        }
        p.drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, lines_[size_t(i)].drawn);
    }
}

void TapeList::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void TapeList::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int row = rowAt(event->position().toPoint().y());
        if (row >= 0)
            setCurrentRow(row);
    }
    // The base class still gets the press after the selection is made.
    QAbstractScrollArea::mousePressEvent(event);
}

void TapeList::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const int row = rowAt(event->position().toPoint().y());
        if (row >= 0) {
            setCurrentRow(row);
            emit rowDoubleClicked(row);
        }
    }
}

void TapeList::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateScrollBar();
    QAbstractScrollArea::changeEvent(event);
}

} // namespace vel
