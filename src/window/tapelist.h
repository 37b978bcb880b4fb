#pragma once
// The running tape's list: it draws a TapeModel as fixed-height lines of
// stored (code page 437) text, shown as Unicode; a click or, reached by Tab,
// the arrows, Page Up/Down, Home and End select a line, and a double click
// hands it to the window to enter; a line wider than the list shows whole in its tooltip. It shows
// assistive technology a list of the lines drawn, telling a line typed alone
// and a batch once, by its last line. Drawing, scrolling and following the
// model cost the same however long the tape is, which a list view over an
// item model does not give.
#include "core/tapemodel.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QString>

#include <unordered_map>

namespace vel {

class TapeList : public QAbstractScrollArea, private TapeModel::Observer {
    Q_OBJECT
public:
    explicit TapeList(QWidget *parent = nullptr);
    ~TapeList() override;

    // The model drawn; it outlives the list or tells it when it goes.
    void setModel(TapeModel *model);
    TapeModel *model() const { return model_; }
    int count() const { return model_ ? model_->count() : 0; }
    int currentRow() const { return model_ ? model_->current() : -1; }
    // The text line i shows.
    QString drawn(int i) const;
    // The blank lines at the top of a young tape (its padding) are no lines
    // to assistive technology: it reads the tape's lines from the first one
    // below them, so that a reader finds an empty tape after Reset and a
    // line keeps its place as the padding above it goes.
    int firstLine() const { return blank_; }
    int lineCount() const { return count() - blank_; }
    // The lines assistive technology counts: all but one being told new.
    int toldLineCount() const { return toldLines_ >= 0 ? toldLines_ : lineCount(); }
    // The accessible item of line `index`, counted from the first line.
    QAccessibleInterface *lineItem(int index) const;

    int rowHeight() const;
    // The line at a point of the viewport; -1 where there is none.
    int rowAt(int y) const;
    // Where line i lies in the viewport (it may lie outside it).
    QRect rowRect(int i) const;
    // The height that shows exactly `rows` lines.
    int heightForRows(int rows) const;

signals:
    void rowDoubleClicked(int row);

public:
    // The frame a list reached by Tab draws inside its viewport while it has
    // the focus (the stack list draws it too).
    static void paintFocusFrame(QWidget *viewport);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void tapeChanged(TapeModel::Change change, int row) override;
    void tapeGone() override { model_ = nullptr; }
    void select(int row);
    void updateScrollBar();
    void rangeChanged();
    int visibleRows() const;
    // The first line shown: the scroll bar's value within the model's
    // length, whether or not the bar has caught up with it.
    int firstShown() const;
    int topOffset() const;
    // `index` counts from the first line; -1 is the list itself.
    void announce(int index, int what, bool inBatchToo = false);
    void announceNewLine(int index);
    void announceGoneLine(int index);
    void announceReset();
    void announceBatch(int selected);
    void countBlankTop();
    void forgetLineItems();

    TapeModel *model_ = nullptr;
    int blank_ = 0;
    bool clearingTold_ = false; // in the batch under way
    mutable std::unordered_map<int, QAccessible::Id> items_;
    int toldLines_ = -1;           // while a new line is told
    QAccessible::Id goneLine_ = 0; // the last line a clear was told of
    bool rangeStale_ = false; // lines came or went since the bar's range was set
    bool rangeUpdatePosted_ = false;
};

} // namespace vel
