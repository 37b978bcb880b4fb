#pragma once
// The running tape's list: fixed-height lines of stored (code page 437) text,
// drawn as Unicode, one of them selected. Appending, selecting and removing
// the top line cost the same however long the tape is, which a list view
// over an item model does not give.
#include <QAbstractScrollArea>
#include <QString>
#include <deque>

namespace vel {

class TapeList : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TapeList(QWidget *parent = nullptr);

    int count() const { return int(lines_.size()); }
    // The stored text of line i; empty outside the tape.
    QString line(int i) const;
    // The text line i shows.
    QString drawn(int i) const;
    void addLine(const QString &stored);
    void removeFirst();
    void clear();

    int currentRow() const { return current_; }
    // Selects a line (-1: none) and scrolls it into view.
    void setCurrentRow(int row);
    int rowHeight() const;
    // The line at a point of the viewport; -1 where there is none.
    int rowAt(int y) const;
    // Where line i lies in the viewport (it may lie outside it).
    QRect rowRect(int i) const;
    // The height that shows exactly `rows` lines.
    int heightForRows(int rows) const;

signals:
    void rowDoubleClicked(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    struct Line {
        QString stored;
        QString drawn;
    };
    void updateScrollBar();
    int topOffset() const;
    void announce(int row, int what);

    std::deque<Line> lines_;
    int current_ = -1;
};

} // namespace vel
