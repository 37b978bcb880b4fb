#pragma once
// The running tape as data: its lines of stored text (one code-page-437
// character per byte), the value each line recalls, and the selected line.
// Lines sit packed in blocks of bytes, so a line costs little more than its
// text; appending, removing the first line and selecting cost the same
// however long the tape is. The list on the screen only draws it.
#include "platform/value.h"

#include <QString>
#include <cstdint>
#include <deque>
#include <memory>

namespace vel {

class TapeModel {
public:
    // BatchEnded: the outermost batch that changed the tape is over (row:
    // the selected line). Clearing: the lines are about to go (row: the
    // last), told only when there are any.
    enum class Change { Appended, RemovedFirst, Clearing, Cleared, Selected, BatchEnded };
    // The one view that follows the model.
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void tapeChanged(Change change, int row) = 0;
        virtual void tapeGone() = 0;
    };

    TapeModel() = default;
    // A copy holds the same lines and selection; the observer stays with its model.
    TapeModel(const TapeModel &other);
    TapeModel &operator=(const TapeModel &other);
    ~TapeModel();

    int count() const { return int(rows_.size()); }
    // The stored text of a line; empty outside the tape.
    QString line(int row) const;
    // Whether a line holds a value: padding lines hold none, but for the
    // last, which holds the empty entry 0 once the tape holds an entry.
    bool hasValue(int row) const;
    // The value of a line; empty when it has none or lies outside the tape.
    Value value(int row) const;
    // Lines with a value.
    int valued() const { return valued_; }
    // Whether a line recalls an entry when `padding` blank lines lie above
    // the first: the padding holds none, nor does a line that never held a value.
    bool holdsEntry(int row, int padding) const { return row >= padding && hasValue(row); }
    // The value a line recalls: error 9 (subscript) for one that holds no entry.
    Value recall(int row, int padding) const;

    void append(const QString &stored);
    void append(const QString &stored, const Value &value);
    void setValue(int row, const Value &value);
    void removeFirst();
    void clear();

    int current() const { return current_; }
    // Selects a line, or none (-1, or any row outside the tape).
    void select(int row);
    // Counts the selections made (a line written and selected, one the user
    // chose, even the same line again, a tape laid anew): whoever notes it can
    // tell later whether the selection was made since.
    uint64_t selections() const { return selections_; }

    void setObserver(Observer *observer) { observer_ = observer; }

    // The span of many changes at once (a retrieve, Reset, a program's run):
    // the observer still hears of each, and also of the end of the outermost
    // batch, so that it can tell assistive technology once.
    class Batch {
    public:
        explicit Batch(TapeModel &model) : model_(model) { ++model_.batches_; }
        ~Batch() { model_.endBatch(); }
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        TapeModel &model_;
    };
    bool inBatch() const { return batches_ > 0; }

    // Bytes held by the lines' blocks and index, for the benchmarks.
    size_t bytesHeld() const;

private:
    struct Block {
        std::unique_ptr<char[]> data;
        uint32_t size = 0;
        uint32_t live = 0; // lines stored in it
    };
    struct Ref {
        uint32_t block; // counted from the first block ever made
        uint32_t offset;
    };
    const char *record(int row) const;
    Ref store(const QString &stored, const Value *value);
    void release(const Ref &ref);
    void notify(Change change, int row);
    void endBatch();

    std::deque<Ref> rows_;
    std::deque<Block> blocks_;
    uint32_t firstBlock_ = 0; // the number of blocks_.front()
    uint32_t used_ = 0;       // bytes used in blocks_.back()
    int valued_ = 0;
    int current_ = -1;
    uint64_t selections_ = 0;
    Observer *observer_ = nullptr;
    int batches_ = 0;          // open batches; it stays with the model, as the observer does
    bool batchChanged_ = false;
};

} // namespace vel
