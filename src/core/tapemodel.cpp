/*
 * Keeps the tape's lines as packed byte records in blocks of at least 64 KiB; each row holds only
 * a Ref, the number of its block and an offset. A record is a text field, a kind byte and then the
 * value: eight raw bytes for a number, or a second text field. Blocks are numbered from the first
 * ever made, and firstBlock_ turns a number into an index into blocks_. A record is written at the
 * end of the last block and never changed in place, and a block is freed once it is at the front
 * and no record in it is live. The observer hears of each change, and of the end of the outermost
 * Batch that changed anything.
 */
#include "core/tapemodel.h"

#include "platform/vberror.h"

#include <cstring>

namespace vel {

namespace {

// A line's record: its text's length (twice, plus 1 for a text kept in
// UTF-16), the text, the value's kind and the value.
enum Kind : char { None, Empty, Number, Latin1, Utf16 };

// A record larger than this gets a block of exactly its own size.
constexpr uint32_t kBlockSize = 64 * 1024;

bool fitsLatin1(const QString &s)
{
    for (QChar c : s)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// Counts groups of seven bits: 300 is at least 0x80, and 300 >> 7 = 2 is not, so 300 takes 2
// bytes.
size_t varintSize(size_t n)
{
    size_t bytes = 1;
    while (n >= 0x80) {
        n >>= 7;
        ++bytes;
    }
    return bytes;
}

// Writes the lowest seven bits first and sets the high bit on each byte that has more after it:
// 300 becomes 0xAC then 0x02.
char *putVarint(char *p, size_t n)
{
    while (n >= 0x80) {
        *p++ = char(0x80 | (n & 0x7F));
        n >>= 7;
    }
    *p++ = char(n);
    return p;
}

// Reads bytes until one has its high bit clear, undoing putVarint.
const char *getVarint(const char *p, size_t &n)
{
    n = 0;
    for (int shift = 0;; shift += 7) {
        const auto byte = uchar(*p++);
        n |= size_t(byte & 0x7F) << shift;
        if (byte < 0x80)
            return p;
    }
}

// A text's length field and bytes.
size_t textSize(const QString &s, bool latin1)
{
    // The field is 2n or 2n + 1, and the two always take the same number of varint bytes, so this
    // size fits both forms: 70 characters take 2 bytes of field plus 70 bytes as Latin-1, or 140
    // as UTF-16.
    const size_t n = size_t(s.size());
    return varintSize(n * 2 + 1) + (latin1 ? n : 2 * n);
}

char *putText(char *p, const QString &s, bool latin1)
{
    const size_t n = size_t(s.size());
    // The field's low bit tells the form (1 for UTF-16) and the rest is the length.
    p = putVarint(p, n * 2 + (latin1 ? 0 : 1));
    if (latin1) {
        for (QChar c : s)
            *p++ = char(c.unicode());
    } else {
        std::memcpy(p, s.utf16(), 2 * n);
        p += 2 * n;
    }
    return p;
}

// With out null it only steps over the text; hasValue and value use that to reach the kind byte.
const char *getText(const char *p, QString *out)
{
    size_t field = 0;
    p = getVarint(p, field);
    const size_t n = field / 2;
    if (field & 1) {
        if (out) {
            out->resize(qsizetype(n));
            std::memcpy(out->data(), p, 2 * n);
        }
        return p + 2 * n;
    }
    if (out)
        *out = QString::fromLatin1(p, qsizetype(n));
    return p + n;
}

} // namespace

TapeModel::TapeModel(const TapeModel &other)
{
    *this = other;
}

TapeModel &TapeModel::operator=(const TapeModel &other)
{
    // Without this, clear would empty the source before it is copied.
    if (this == &other)
        return *this;
    // The observer is set aside while the lines are rebuilt, so it hears none of the clear or the
    // appends, only one Cleared at the end; the source's observer is never taken over.
    Observer *observer = observer_;
    observer_ = nullptr;
    clear();
    for (int i = 0; i < other.count(); ++i) {
        if (other.hasValue(i))
            append(other.line(i), other.value(i));
        else
            append(other.line(i));
    }
    current_ = other.current_;
    ++selections_;
    observer_ = observer;
    notify(Change::Cleared, -1);
    return *this;
}

TapeModel::~TapeModel()
{
    if (observer_)
        observer_->tapeGone();
}

const char *TapeModel::record(int row) const
{
    const Ref &ref = rows_[size_t(row)];
    // Refs count blocks from the first ever made, so firstBlock_ is subtracted to index the blocks
    // still held.
    return blocks_[ref.block - firstBlock_].data.get() + ref.offset;
}

QString TapeModel::line(int row) const
{
    QString text;
    if (row >= 0 && row < count())
        getText(record(row), &text);
    return text;
}

bool TapeModel::hasValue(int row) const
{
    // A line added without a value has the kind None right after its text.
    return row >= 0 && row < count() && *getText(record(row), nullptr) != None;
}

Value TapeModel::value(int row) const
{
    if (row < 0 || row >= count())
        return {};
    const char *p = getText(record(row), nullptr);
    switch (*p++) {
    case Number: {
        double d = 0;
        // Copied byte by byte, since a record's offset gives the double no alignment.
        std::memcpy(&d, p, sizeof d);
        return Value(d);
    }
    case Latin1:
    case Utf16: {
        QString text;
        getText(p, &text);
        return Value(text);
    }
    default: return {};
    }
}

Value TapeModel::recall(int row, int padding) const
{
    if (!holdsEntry(row, padding))
        vel::raise(ErrSubscript);
    return value(row);
}

TapeModel::Ref TapeModel::store(const QString &stored, const Value *value)
{
    const bool latin1 = fitsLatin1(stored);
    // One byte more for the kind: a Latin-1 text "12" with a number takes 1 + 2 + 1 + 8 = 12
    // bytes.
    size_t size = textSize(stored, latin1) + 1;
    bool valueLatin1 = true;
    if (value && value->isNumber()) {
        size += sizeof(double);
    } else if (value && value->isText()) {
        valueLatin1 = fitsLatin1(value->text());
        size += textSize(value->text(), valueLatin1);
    }
    // A record that does not fit in the rest of the last block starts a new one; the bytes left
    // over stay unused.
    if (blocks_.empty() || used_ + size > blocks_.back().size) {
        Block block;
        block.size = uint32_t(std::max<size_t>(kBlockSize, size));
        block.data = std::make_unique<char[]>(block.size);
        blocks_.push_back(std::move(block));
        used_ = 0;
    }
    Block &block = blocks_.back();
    // Numbered from firstBlock_ so the Ref stays right after blocks at the front are popped.
    const Ref ref{firstBlock_ + uint32_t(blocks_.size() - 1), used_};
    char *p = putText(block.data.get() + used_, stored, latin1);
    if (!value) {
        *p++ = None;
    } else if (value->isNumber()) {
        *p++ = Number;
        const double d = value->number();
        std::memcpy(p, &d, sizeof d);
        p += sizeof d;
    } else if (value->isText()) {
        *p++ = valueLatin1 ? Latin1 : Utf16;
        p = putText(p, value->text(), valueLatin1);
    } else {
        *p++ = Empty;
    }
    used_ += uint32_t(size);
    // live counts the records in the block; release frees the block when it falls to zero.
    ++block.live;
    if (value)
        ++valued_;
    return ref;
}

// A line gone from its block: blocks at the front that hold no line any
// more are freed (the last one stays to be filled).
void TapeModel::release(const Ref &ref)
{
    --blocks_[ref.block - firstBlock_].live;
    // Only blocks at the front are freed: an emptied block further in waits until every block
    // before it goes, and the last is kept for writing.
    while (blocks_.size() > 1 && blocks_.front().live == 0) {
        blocks_.pop_front();
        ++firstBlock_;
    }
}

void TapeModel::append(const QString &stored)
{
    rows_.push_back(store(stored, nullptr));
    notify(Change::Appended, count() - 1);
}

void TapeModel::append(const QString &stored, const Value &value)
{
    rows_.push_back(store(stored, &value));
    notify(Change::Appended, count() - 1);
}

void TapeModel::setValue(int row, const Value &value)
{
    if (row < 0 || row >= count())
        return;
    // The line is written again at the end of the blocks; its old place is
    // freed with its block.
    const bool had = hasValue(row);
    const Ref old = rows_[size_t(row)];
    // The text is read from the old record before the new one is written at the end; the old one
    // is released only after.
    rows_[size_t(row)] = store(line(row), &value);
    if (had)
        --valued_;
    release(old);
}

void TapeModel::removeFirst()
{
    if (rows_.empty())
        return;
    // valued_ is lowered while the record can still be read.
    if (hasValue(0))
        --valued_;
    const Ref first = rows_.front();
    rows_.pop_front();
    release(first);
    if (current_ >= 0)
        --current_;
    notify(Change::RemovedFirst, -1);
}

void TapeModel::clear()
{
    // Clearing comes while the lines can still be read.
    if (!rows_.empty())
        notify(Change::Clearing, count() - 1);
    rows_.clear();
    // Block numbers keep counting across a clear, so a Ref is never reused for a different place.
    firstBlock_ += uint32_t(blocks_.size());
    blocks_.clear();
    used_ = 0;
    valued_ = 0;
    current_ = -1;
    ++selections_;
    notify(Change::Cleared, -1);
}

void TapeModel::select(int row)
{
    current_ = row >= 0 && row < count() ? row : -1;
    ++selections_;
    notify(Change::Selected, current_);
}

size_t TapeModel::bytesHeld() const
{
    size_t bytes = rows_.size() * sizeof(Ref);
    for (const Block &b : blocks_)
        bytes += b.size;
    return bytes;
}

void TapeModel::notify(Change change, int row)
{
    // Inside a batch a change is noted for endBatch, yet the observer still hears of it at once.
    if (batches_ > 0)
        batchChanged_ = true;
    if (observer_)
        observer_->tapeChanged(change, row);
}

void TapeModel::endBatch()
{
    // Only the end of the outermost batch, and only when something changed within it, sends
    // BatchEnded with the selected row.
    if (--batches_ > 0 || !batchChanged_)
        return;
    batchChanged_ = false;
    if (observer_)
        observer_->tapeChanged(Change::BatchEnded, current_);
}

} // namespace vel
