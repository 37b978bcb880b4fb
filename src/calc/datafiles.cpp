// The running-tape and register files in the data folder, and Reset's
// snapshot "undo.rec", which is a running-tape file.
#include "calc/datafiles.h"
#include "calc/calculator.h"
#include "core/basenum.h"
#include "core/host.h"
#include "core/varpub.h"
#include "platform/numtext.h"
#include "platform/platform.h"
#include "platform/vberror.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vel {

namespace {

const QString kSnapshotName = QStringLiteral("undo.rec");
// Beside the snapshot, so that every calculator that can write the one can
// write the other (in the work folder a calculator that can write the folder,
// one run as root, and one that cannot would keep notes apart). Earlier
// versions never look at it and go on reading and writing "undo.rec" as they
// did; a snapshot one of them writes no longer matches the note's digest.
const QString kSnapshotNoteName = QStringLiteral(".undo.rec.owner");
const QByteArray kTapeMarker = QByteArrayLiteral("OSTREL");
const QString kNothingUndoneTitle = QStringLiteral("Nothing undone!");
const QString kNoNumbersTitle = QStringLiteral("Not a Number!");

const QString kSavePrompt =
    QStringLiteral("Please enter a file name (only 25 characters are used), or Click OK to accept the default.\r\n\r\n"
                   "The file is saved in the Draxholm Application Data Folder. ");
const QString kRetrievePrompt =
    QStringLiteral("Please enter a file name, or Click OK to accept the default. (Do not enter the Folder name).");

QString rtrim(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

// A number as text that reads back to the same value in the same locale.
QString exactText(double d)
{
    QString t = numToText(d);
    double back = 0;
    if (tryTextToNum(t, &back) && back == d)
        return t;
    t = QString::number(d, 'g', 17);
    if (numLocale().decimal != QLatin1Char('.'))
        t.replace(QLatin1Char('.'), numLocale().decimal);
    return t;
}

// One value in written form: a number with a blank before (when not
// negative) and after it, a text unchanged, nothing for an empty value.
QByteArray valueItem(const Value &value)
{
    if (value.isNumber()) {
        const double d = value.number();
        return ((d >= 0 ? QStringLiteral(" ") : QString()) + exactText(d) + QLatin1Char(' ')).toLatin1();
    }
    if (value.isText())
        return value.text().toLatin1();
    return {};
}

bool isControl(char c)
{
    return uchar(c) < 0x20 || uchar(c) == 0x7F;
}

// An item's text without its control characters: earlier versions kept tabs,
// zero bytes and the like in register names and wrote them to the files,
// where they stand inside the record and show as nothing.
QString readableText(QByteArrayView item)
{
    if (std::none_of(item.begin(), item.end(), isControl))
        return QString::fromLatin1(item);
    QString text;
    text.reserve(item.size());
    for (const char c : item)
        if (!isControl(c))
            text += QLatin1Char(c);
    return text;
}

bool readsAsZero(const Value &value)
{
    if (value.isNumber())
        return value.number() == 0;
    double d = 0;
    return value.isText() && tryTextToNum(value.text().trimmed(), &d) && d == 0;
}

void addLine(QByteArray &out, QByteArrayView line)
{
    out += line;
    out += "\r\n";
}

// The value field of a register line: from character 5 to the last comma
// that stands there or later (the rest of the line without one).
QByteArrayView registerField(QByteArrayView line)
{
    const qsizetype comma = line.lastIndexOf(',');
    return line.size() > 4 ? line.sliced(4, comma >= 4 ? comma - 4 : line.size() - 4) : QByteArrayView();
}

// Why a retrieve refuses a file, in words that follow "cannot be retrieved: ".
struct FileFault {
    QString why;
};

[[noreturn]] void refuse(const QString &why)
{
    throw FileFault{why};
}

// A line's text as a message quotes it, cut where it runs long.
QString quoted(const QString &text)
{
    constexpr int kMost = 40;
    return QLatin1Char('"') + (text.size() > kMost ? text.left(kMost) + QStringLiteral("...") : text) +
           QLatin1Char('"');
}

// The first line of a running-tape file, its kind.
bool isKindLine(QByteArrayView line)
{
    return line == "1" || line == "2" || line == "3" || line == "255";
}

} // namespace

// A value that is no number where a file holds a value: its line, its text,
// what it is, where it stands and what it is read as. Earlier versions left
// such values in their files in ordinary use and read them as empty.
struct NoNumber {
    qsizetype line;
    QString text;
    QString is;
    QString place;
    QString readAs;
};
using NoNumbers = std::vector<NoNumber>;

namespace {

// Where a value stands in a file, and what it is read as when it is no number.
struct Place {
    QString what;
    QString readAs;
};

// A number as the files hold it, in the locale's writing. Every version wrote
// numbers with the decimal separator of the locale it ran in and never
// grouped digits, so the one "." or "," of a number's text is its decimal
// separator, whichever locale wrote it; a text holding more is no number.
std::optional<QString> fileNumberText(QString text)
{
    const qsizetype separators = text.count(QLatin1Char('.')) + text.count(QLatin1Char(','));
    if (separators > 1)
        return std::nullopt;
    if (separators == 1) {
        text.replace(QLatin1Char('.'), numLocale().decimal);
        text.replace(QLatin1Char(','), numLocale().decimal);
    }
    return text;
}

// A value item read as the entry reads a typed number: the blanks around it
// dropped, an exponent mark without digits meaning an exponent of 0, a base
// number ("#", digits of its base and its letter) by the base numbers' rule,
// and nothing (an empty value) for an empty item. A value that is no number,
// past the range or no base number is read as an empty item, as earlier
// versions read it, and noted in found with its place; without found (a
// line the file's structure rests on) it refuses the file, naming line n. A
// control character (no version wrote one into a value, and dropping it
// would read another number than the one saved) refuses the file.
Value readValueItem(QByteArrayView item, qsizetype n, NoNumbers *found = nullptr, const Place &place = {})
{
    if (std::any_of(item.begin(), item.end(), isControl))
        refuse(QStringLiteral("line %1 holds a control character where a value belongs").arg(n));
    const QString text = QString::fromLatin1(item).trimmed();
    if (text.isEmpty())
        return Value();
    QString is = QStringLiteral("not a number");
    if (text.startsWith(QLatin1Char('#'))) {
        if (isBaseNumberText(text) && readBaseNumber(text))
            return Value(text);
        is = QStringLiteral("no base number (\"#\", digits of its base and its letter b, d, h or o)");
    } else if (const std::optional<QString> number = fileNumberText(withExponentDigits(text))) {
        try {
            (void)textToNum(*number);
            return Value(*number);
        } catch (const VbError &e) {
            if (e.number() == ErrOverflow)
                is = QStringLiteral("past the calculator's range of \u00b1 1.8e308");
        }
    }
    if (!found)
        refuse(QStringLiteral("line %1 holds %2, which is %3").arg(n).arg(quoted(text), is));
    found->push_back({n, text, is, place.what, place.readAs});
    return Value();
}

// A value item of a file already checked: one that is no number is empty.
Value checkedValueItem(QByteArrayView item)
{
    NoNumbers ignored;
    return readValueItem(item, 0, &ignored);
}

// Every register record begins with its four-character name. A line too short
// to hold one is the first half of a record broken by a line break (a name an
// earlier version kept with one): its halves would shift every register
// after it, so the file is refused. A record without its comma is read as a
// value without a tooltip. firstLine: the number of the first record's line.
void checkRegisterLines(const std::vector<QByteArrayView> &lines, qsizetype firstLine, NoNumbers &found)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        const qsizetype n = firstLine + qsizetype(i);
        if (lines[i].size() < 4)
            refuse(QStringLiteral("line %1 is too short to hold a register's name: a line break splits a "
                                  "register's record there")
                       .arg(n));
        (void)readValueItem(registerField(lines[i]), n, &found,
                            {QStringLiteral("register %1").arg(RegisterOfButton(int(i))),
                             QStringLiteral("an empty register")});
    }
}

// The names of the files and folders the program keeps in the data folder,
// its work files (temporary files of writes, earlier versions' locks) and the
// undo file's note included.
bool isProgramFileName(const QString &name)
{
    static const char *const own[] = {kSettingsFileName, "undo.rec", ".undo.rec.owner", "Board feet.rec",
                                      "programs",        "Traces",   kWorkFolderName};
    // A write's temporary file beside its file, which start-up removes once
    // it is old.
    if (name.startsWith(QLatin1String(kWorkFileMark)) || isWriteLeftoverName(name, true))
        return true;
    return std::any_of(std::begin(own), std::end(own), [&](const char *o) {
        return name.compare(QLatin1String(o), Qt::CaseInsensitive) == 0;
    });
}

// The padding count of a running-tape file's padding line.
int paddingOf(QByteArrayView line)
{
    double padding = 0;
    tryTextToNum(QString::fromLatin1(line).trimmed(), &padding);
    return int(std::clamp(padding, 0.0, 255.0));
}

// A file's lines one after another, each a view into the file's bytes
// without its line break ("\r\n" or "\n"). A file that does not end with a
// line break ends with the line that stands there, an empty file is one
// empty line.
class LineReader {
public:
    LineReader() = default;
    explicit LineReader(QByteArrayView data) : data_(data), done_(false) {}
    bool atEnd() const { return done_; }
    // The number of the line next() answered last, 1 for the first.
    qsizetype number() const { return number_; }
    // The next line. After the last the file is refused as cut short, saying
    // what should have followed.
    QByteArrayView next(const char *missing = "the rest of its content")
    {
        if (done_)
            refuse(QStringLiteral("it ends after line %1, before %2").arg(number_).arg(QLatin1String(missing)));
        ++number_;
        const qsizetype end = data_.indexOf('\n', at_);
        QByteArrayView line = data_.sliced(at_, (end < 0 ? data_.size() : end) - at_);
        at_ = end < 0 ? data_.size() : end + 1;
        done_ = end < 0 || at_ == data_.size();
        return line.endsWith('\r') ? line.chopped(1) : line;
    }

private:
    QByteArrayView data_;
    qsizetype at_ = 0;
    qsizetype number_ = 0;
    bool done_ = true;
};

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A file a retrieve could not read: "File not found!" when there is none,
// else the file error with the file's name and why (a named pipe, a folder,
// no right to read it).
QString readFailure(Files &files, const QString &path, const QString &why)
{
    if (!files.exists(path))
        return QStringLiteral("File not found!");
    return QStringLiteral("The file %1 could not be read: %2.").arg(nativePath(path), why);
}

QByteArray digestOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

} // namespace

// A running-tape file taken apart and checked before anything changes: views
// into the file's bytes, the tape and its values read again line by line as
// they are applied, so that a long tape makes nothing per line.
struct TapeFile {
    QString kind;            // the first line, or the line read as kind
    bool hasKindLine = true; // false: the first line is a register line
    std::vector<QByteArrayView> registers;
    std::vector<QByteArrayView> values; // last x, y, depth, x
    int depth = 1;
    std::vector<QByteArrayView> stack;
    LineReader tape; // at the tape's first line
    qsizetype tapeLines = 0;
    QByteArrayView padding;
    LineReader tapeValues; // at the first value
    qsizetype valueCount = 0;
    NoNumbers noNumbers; // values that are no number, read as empty
};

namespace {

// Refuses (FileFault) a file that is cut short or does not hold what its
// kind says, naming the line. lastLineEnded: the file ends with a line break,
// as the writer ends every line.
TapeFile parseTapeFile(QByteArrayView data, bool lastLineEnded)
{
    TapeFile f;
    LineReader lines(data);
    const LineReader start = lines;
    const QByteArrayView first = lines.next();
    f.kind = QString::fromLatin1(first);
    if (!isKindLine(first)) {
        f.hasKindLine = false;
        lines = start;
    }
    if (f.kind != QLatin1String("2")) {
        for (int i = 0; i < 24; ++i)
            f.registers.push_back(lines.next("its 24 register records"));
        checkRegisterLines(f.registers, lines.number() - 23, f.noNumbers);
    }
    if (f.kind == QLatin1String("1"))
        return f;
    const QString zero = QStringLiteral("0");
    const Place places[] = {{QStringLiteral("last x"), zero}, {QStringLiteral("y"), zero}, {}, {QStringLiteral("x"), zero}};
    for (int i = 0; i < 4; ++i) {
        f.values.push_back(lines.next("the values of last x, y, the stack's depth and x"));
        // The depth is read below, as the stack's structure.
        if (i != 2)
            (void)readValueItem(f.values.back(), lines.number(), &f.noNumbers, places[i]);
    }
    const qsizetype depthLine = lines.number() - 1;
    const Value depthValue = readValueItem(f.values[2], depthLine);
    const double depth = depthValue.isEmpty() || depthValue.isBaseNumber() ? -1 : textToNum(depthValue.text());
    if (!(depthValue.isEmpty() || (depth >= 0 && depth <= 32766)))
        refuse(QStringLiteral("line %1 holds %2 where the stack's depth belongs, a whole number from 0 to 32766")
                   .arg(depthLine)
                   .arg(quoted(depthValue.text())));
    f.depth = depthValue.isEmpty() ? 0 : cInt(depth);
    for (int i = 0; i < f.depth; ++i) {
        f.stack.push_back(lines.next("all its stack entries"));
        (void)readValueItem(f.stack.back(), lines.number(), &f.noNumbers,
                            {QStringLiteral("stack entry %1 from the bottom").arg(i + 1),
                             QStringLiteral("an empty entry (0)")});
    }
    f.tape = lines;
    while (lines.next("the marker line OSTREL that ends the tape's lines") != kTapeMarker)
        ++f.tapeLines;
    f.padding = lines.next("the tape's padding count");
    if (readValueItem(f.padding, lines.number()).isBaseNumber())
        refuse(QStringLiteral("line %1 holds %2 where the tape's padding count belongs")
                   .arg(lines.number())
                   .arg(quoted(QString::fromLatin1(f.padding))));
    f.tapeValues = lines;
    // A file cut after the marker would leave lines recalling a value cut in
    // its digits, or none: the padding and a value for every line that has
    // one must be whole. Line i holds entry i + 1 - padding; files of the
    // older form hold one value for each line, however many it needs.
    LineReader counted = lines;
    for (; !counted.atEnd(); counted.next())
        ++f.valueCount;
    if (!lastLineEnded)
        refuse(QStringLiteral("its last line, line %1, has no line break: the file was cut short").arg(counted.number()));
    if (f.valueCount > 0) {
        const qsizetype needed = std::min(f.tapeLines, f.tapeLines + 1 - paddingOf(f.padding));
        if (f.valueCount < needed)
            refuse(QStringLiteral("it ends after line %1, before a value for each of its tape lines")
                       .arg(counted.number()));
    }
    while (!lines.atEnd()) {
        const QByteArrayView item = lines.next();
        (void)readValueItem(item, lines.number(), &f.noNumbers,
                            {QStringLiteral("a tape line's value"), QStringLiteral("an empty value")});
    }
    return f;
}

// The message that tells, before a retrieve asks to overwrite anything or as
// the undo restores, which values of the file are no number and what each is
// read as.
QString noNumbersNotice(const QString &path, const NoNumbers &found)
{
    constexpr size_t kListed = 20;
    QString text = QStringLiteral("The file %1 holds values that are no number, as an earlier version of the "
                                  "calculator could leave them. Each is read as that version read it, as an empty "
                                  "value:")
                       .arg(nativePath(path));
    for (size_t i = 0; i < found.size() && i < kListed; ++i) {
        const NoNumber &f = found[i];
        text += QStringLiteral("\rline %1, %2: %3 is %4, read as %5")
                    .arg(f.line)
                    .arg(f.place, quoted(f.text), f.is, f.readAs);
    }
    // The rest by line number alone, in runs, so that a long list still fits
    // on the screen and names every line.
    std::vector<QString> readAs;
    for (size_t i = kListed; i < found.size(); ++i)
        if (std::find(readAs.begin(), readAs.end(), found[i].readAs) == readAs.end())
            readAs.push_back(found[i].readAs);
    for (const QString &as : readAs) {
        QStringList runs;
        for (size_t i = kListed; i < found.size(); ++i) {
            if (found[i].readAs != as)
                continue;
            size_t last = i;
            while (last + 1 < found.size() && found[last + 1].readAs == as &&
                   found[last + 1].line == found[last].line + 1)
                ++last;
            runs << (last == i ? QString::number(found[i].line)
                               : QStringLiteral("%1-%2").arg(found[i].line).arg(found[last].line));
            i = last;
        }
        text += QStringLiteral("\rlines %1: read as %2").arg(runs.join(QStringLiteral(", ")), as);
    }
    return text;
}

// The message of a file a retrieve refuses.
QString refusal(const QString &path, const FileFault &fault)
{
    return QStringLiteral("The file %1 cannot be retrieved: %2.\rNothing was changed.").arg(nativePath(path), fault.why);
}

} // namespace

DataFiles::DataFiles(Host &host, Platform &platform, DataFilesView &view)
    : host_(host), platform_(platform), view_(view), settingsFile_(host, platform),
      runId_(QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0'))
{
}

DataFiles::~DataFiles()
{
    noteClosing();
}

void DataFiles::noteClosing()
{
    if (!foundUndoStamp_ || std::exchange(closingNoted_, true))
        return;
    // This calculator closes last on the folder for now. A snapshot it may
    // call its own (it wrote it, took it over, or found it left by the one
    // that closed last, unchanged) passes to the next calculator to start.
    SnapshotNote note = readSnapshotNote(undoFolder_);
    if (note.isEmpty())
        return;
    const bool found = writtenUndoDigest_.isEmpty() && foundNote_.leftByLastClosed() &&
                       note.writer == foundNote_.writer && note.digest == foundNote_.digest &&
                       platform_.files().stamp(undoFolder_ + kSnapshotName) == *foundUndoStamp_;
    if (found)
        note.writer = runId_;
    note.closed = runId_;
    writeSnapshotNote(undoFolder_, note);
}

QString DataFiles::askDataFileName(const QString &prompt, const QString &title, const QString &defaultName,
                                   bool saving, bool *emptyAnswer)
{
    if (emptyAnswer)
        *emptyAnswer = false;
    for (;;) {
        const auto answer = platform_.ui().inputBox(prompt, title, defaultName);
        if (answer && answer->isEmpty() && emptyAnswer)
            *emptyAnswer = true;
        if (!answer || answer->isEmpty())
            return {};
        const QString &name = *answer;
        // A save under one of these would lock the user out, lose the undo or
        // be taken for a leftover of the program's.
        if (saving && isProgramFileName(name)) {
            host_.msgBox(name + QStringLiteral(" is one of the calculator's own files. Please choose another name."),
                         Mb::Exclamation, QStringLiteral("File Name!"));
            continue;
        }
        // Files stay in the data folder: no folders, drives or parents; a
        // name is one line of text.
        const bool control =
            std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
        const bool unsafe = control || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
                            name.trimmed() == QLatin1String("..") || name.trimmed() == QLatin1String(".") ||
                            (name.size() >= 2 && name[1] == QLatin1Char(':'));
        if (!unsafe)
            return name;
        host_.msgBox(QStringLiteral("Please enter a file name only: the file is kept in the data folder, so a name may "
                                    "not hold a folder, a drive, \"/\", \"\\\" or a line break, nor be \"..\"."),
                     Mb::Exclamation, QStringLiteral("File Name!"));
    }
}

bool DataFiles::askSaveName(const QString &prompt, const QString &title, const QString &defaultName, bool trimBoth,
                            QString &path, QString &newDefault)
{
    VarPub &v = host_.vp();
    newDefault.clear();
    for (;;) {
        bool empty = false;
        const QString name = askDataFileName(prompt, title, defaultName, true, &empty);
        // OK on a cleared box looks like a save: say that it was none.
        if (empty)
            host_.msgBox(QStringLiteral("No file name was entered, so nothing was saved."), Mb::Information, title);
        if (name.isEmpty())
            return false;
        path = v.DataFolder + name;
        const QString candidate = name.left(25).leftJustified(25, QLatin1Char(' '));
        if (platform_.files().exists(path)) {
            if (host_.msgBox(path + QStringLiteral(" exists, do you want to overwrite it?"), Mb::YesNo,
                             QStringLiteral("File Exists!")) == Mb::No)
                continue;
            return true;
        }
        const QString shown = trimBoth ? candidate.trimmed() : rtrim(candidate);
        if (host_.msgBox(QStringLiteral("Do you want to save ") + shown + QStringLiteral(" as the default file name?"),
                         Mb::YesNo, QStringLiteral("Save File Name?")) == Mb::Yes)
            newDefault = rtrim(candidate);
        return true;
    }
}

void DataFiles::rememberDefaultName(QString &defaultName, SettingsText field, const QString &name)
{
    if (name.isEmpty())
        return;
    defaultName = name;
    settingsFile_.write(field, defaultName);
}

bool DataFiles::writeDataFile(const QString &path, const QByteArray &data, const char *procedure,
                              const QString &consequence)
{
    QString error;
    if (platform_.files().writeAtomic(path, data, &error))
        return true;
    reportWriteFailure(path, error, procedure, consequence);
    return false;
}

void DataFiles::reportWriteFailure(const QString &path, const QString &error, const char *procedure,
                                   const QString &consequence)
{
    // One report for the whole file; the old file, if any, is left whole.
    QString report = QStringLiteral("Error %1 (%2) in procedure %3 of Form frm_Ostrel\r%4 could not be saved: %5.")
                         .arg(75)
                         .arg(errorDescription(75), QString::fromLatin1(procedure), nativePath(path),
                              error.isEmpty() ? errorDescription(75) : error);
    if (!consequence.isEmpty())
        report += QLatin1Char('\r') + consequence;
    host_.msgBox(report, Mb::OKOnly, QString::fromLatin1(kAppTitle));
}

bool DataFiles::writeSnapshot(const QString &consequence)
{
    VarPub &v = host_.vp();
    const int kind = v.TapeSaveKind;
    const QByteArray data = runningTapeFile(kind);
    const bool written = writeDataFile(v.DataFolder + kSnapshotName, data, "mnuSaveTape_Click", consequence);
    if (written)
        snapshotWritten(data);
    v.TapeSaveKind = 0;
    return written;
}

bool DataFiles::placeSnapshot(const QString &prepared, const QByteArray &data)
{
    const QString path = host_.vp().DataFolder + kSnapshotName;
    QString error;
    if (!platform_.files().finishWrite(prepared, path, &error)) {
        reportWriteFailure(path, error, "mnuSaveTape_Click",
                           QStringLiteral("The retrieve could not keep what it replaces for the undo, so nothing was "
                                          "retrieved."));
        return false;
    }
    snapshotWritten(data);
    return true;
}

void DataFiles::snapshotWritten(const QByteArray &data)
{
    const VarPub &v = host_.vp();
    writtenUndoDigest_ = digestOf(data);
    SnapshotNote note = readSnapshotNote(v.DataFolder);
    note.writer = runId_;
    note.digest = writtenUndoDigest_.toHex();
    writeSnapshotNote(v.DataFolder, note);
}

void DataFiles::noteUndoFile()
{
    undoFolder_ = host_.vp().DataFolder;
    foundUndoStamp_ = platform_.files().stamp(undoFolder_ + kSnapshotName);
    foundNote_ = readSnapshotNote(undoFolder_);
    writtenUndoDigest_.clear();
}

DataFiles::SnapshotNote DataFiles::readSnapshotNote(const QString &folder)
{
    SnapshotNote note;
    const auto text = platform_.files().read(folder + kSnapshotNoteName);
    if (!text)
        return note;
    for (const QByteArray &line : text->split('\n')) {
        const QByteArray item = line.trimmed();
        const qsizetype blank = item.indexOf(' ');
        const QByteArray key = item.left(blank);
        const QByteArray value = blank < 0 ? QByteArray() : item.mid(blank + 1);
        if (key == "writer")
            note.writer = value;
        else if (key == "digest")
            note.digest = value;
        else if (key == "closed")
            note.closed = value;
    }
    return note;
}

void DataFiles::writeSnapshotNote(const QString &folder, const SnapshotNote &note)
{
    // A note that cannot be written leaves the one before, whose digest no
    // longer matches: the next undo that depends on it changes nothing.
    QString ignored;
    platform_.files().writeAtomic(folder + kSnapshotNoteName,
                                  "writer " + note.writer + "\ndigest " + note.digest + "\nclosed " + note.closed + "\n",
                                  &ignored);
}

bool DataFiles::ownSnapshot(const QString &path, const QByteArray &data, const QByteArray &stampBefore,
                            const QByteArray &stampAfter)
{
    enum class Whose { Own, ReplacedSinceReset, ReplacedSinceStart, TakenOver, NotLeftByLastClosed, NotNoted };
    const QByteArray digest = digestOf(data);
    Whose whose = Whose::Own;
    if (!writtenUndoDigest_.isEmpty()) {
        // The content decides for a snapshot of this calculator's.
        if (digest != writtenUndoDigest_)
            whose = Whose::ReplacedSinceReset;
    } else if (foundUndoStamp_) {
        // The file found, unchanged while it was read, is this calculator's
        // when the calculator that closed last left it there and no other has
        // taken it over since; or when it is an earlier version's, that no
        // calculator of this version has noted.
        SnapshotNote note = readSnapshotNote(undoFolder_);
        if (stampBefore != *foundUndoStamp_ || stampAfter != *foundUndoStamp_)
            whose = Whose::ReplacedSinceStart;
        else if (note.writer != foundNote_.writer || note.digest != foundNote_.digest)
            whose = Whose::TakenOver;
        else if (!foundNote_.isEmpty() && !foundNote_.leftByLastClosed())
            whose = Whose::NotLeftByLastClosed;
        else if (!foundNote_.isEmpty() && foundNote_.digest != digest.toHex())
            whose = Whose::NotNoted;
        if (whose == Whose::Own) {
            writtenUndoDigest_ = digest;
            note.writer = runId_;
            note.digest = digest.toHex();
            writeSnapshotNote(undoFolder_, note);
        }
    }
    if (whose == Whose::Own)
        return true;
    const QString cannotUndo =
        QStringLiteral("\rThis calculator's last Reset cannot be undone, so nothing was changed.");
    // What is known of the file, without naming a calculator that may never have run.
    const char *const unknown[] = {
        "The undo file %1 may hold the work of another calculator using the same folder, and this calculator cannot "
        "tell whose work it holds.",
        "The undo file %1 was not left there by the calculator that closed last on this folder: the calculator that "
        "wrote it may still be running, may have closed before another one, or may have ended without noting its "
        "closing (killed, or with no room on the disk for its note), so this calculator cannot tell whose work it "
        "holds.",
        "The undo file %1 was written without its note: an earlier version of the calculator may have written it, or "
        "there was no room on the disk for the note, so this calculator cannot tell whose work it holds."};
    if (whose >= Whose::TakenOver)
        host_.msgBox(QString::fromLatin1(unknown[int(whose) - int(Whose::TakenOver)]).arg(nativePath(path)) + cannotUndo,
                     Mb::Exclamation, QStringLiteral("Nothing undone!"));
    else
        host_.msgBox(QStringLiteral("The undo file %1 has been replaced since %2: another calculator using the same "
                                    "folder has reset or retrieved a running tape, and the file now holds that "
                                    "calculator's work.")
                             .arg(nativePath(path), whose == Whose::ReplacedSinceReset
                                                        ? QStringLiteral("this calculator's last Reset")
                                                        : QStringLiteral("this calculator started")) +
                         cannotUndo,
                     Mb::Exclamation, QStringLiteral("Nothing undone!"));
    return false;
}

QByteArray DataFiles::registerLine(int button) const
{
    const VarPub &v = host_.vp();
    const int r = RegisterOfButton(button);
    const Value &value = v.MemReg[size_t(r)];
    QByteArray line = v.MemRegName[size_t(button)].left(4).leftJustified(4, QLatin1Char(' ')).toLatin1();
    // A register at 0 has an empty field; the register itself keeps its 0.
    if (value.isBaseNumber() || !(value.isEmptyText() || readsAsZero(value)))
        line += valueItem(value);
    line += ',';
    line += v.MemRegTip[size_t(r)].toLatin1();
    return line;
}

void DataFiles::readRegisterLine(int button, const QByteArray &line, bool tapeFile)
{
    VarPub &v = host_.vp();
    const int r = RegisterOfButton(button);
    v.MemRegName[size_t(button)] = readableText(line.left(4)).leftJustified(4, QLatin1Char(' '));
    const qsizetype comma = line.lastIndexOf(',');
    const bool hasComma = comma >= 4;
    const Value value = checkedValueItem(registerField(line));
    // An empty field is a register that held 0.
    v.MemReg[size_t(r)] = value.isEmptyText() ? Value(0) : value;
    double d = 0;
    const QString text = value.isText() ? value.text() : QString();
    QString shown;
    if (!text.isEmpty() && tryTextToNum(text, &d)) {
        if (d != 0) {
            shown = formatSci(d, 1);
            if (v.DecimalSep != 46)
                shown.replace(QLatin1Char('.'), QChar(ushort(v.DecimalSep)));
        }
    } else if (tapeFile || text.startsWith(QLatin1Char('#'))) {
        shown = text;
    }
    v.MemRegTip[size_t(r)] = hasComma ? QString::fromLatin1(line.mid(comma + 1)) : QString();
    view_.registerRead(r, shown);
}

QByteArray DataFiles::runningTapeFile(int kind) const
{
    const VarPub &v = host_.vp();
    const StackState &stack = host_.calc().stack();
    // Written straight into the file's bytes: a long tape makes nothing
    // that lives per line. Twice what the tape holds is room for every line
    // and value as text (a number takes 8 bytes there), so the bytes are
    // seldom moved as they grow.
    QByteArray out;
    out.reserve(qsizetype(2 * v.tape.bytesHeld()) + 32 * qsizetype(stack.depth) + 4096);
    addLine(out, QByteArray::number(kind));
    if (kind == 1 || kind == 3 || kind == 255)
        for (int i = 0; i < 24; ++i)
            addLine(out, registerLine(i));
    if (kind == 2 || kind == 3 || kind == 255) {
        addLine(out, valueItem(stack.lastX));
        addLine(out, valueItem(stack.y));
        addLine(out, valueItem(Value(int(stack.depth))));
        addLine(out, valueItem(v.XReg));
        for (int i = 1; i < stack.depth; ++i)
            addLine(out, size_t(i) < stack.values.size() ? valueItem(stack.values[size_t(i)]) : QByteArray());
        addLine(out, {});
        const int count = v.tape.count();
        for (int i = 0; i < count; ++i)
            addLine(out, v.tape.line(i).toLatin1());
        addLine(out, kTapeMarker);
        addLine(out, valueItem(Value(int(v.TapePadding))));
        // Entries 0 to the line count, the newest line's value included:
        // entry e is line e + TapePadding - 1's value.
        if (v.tape.valued() > 0)
            for (int e = 0; e <= count; ++e)
                addLine(out, valueItem(v.tape.value(e + v.TapePadding - 1)));
    }
    return out;
}

void DataFiles::saveTape()
{
    VarPub &v = host_.vp();
    if (v.TapeSaveKind != 0) {
        writeSnapshot({});
        return;
    }
    view_.commandBegins();
    v.TapeSaveKind = 255;
    QString path;
    QString newDefault;
    // Only a name that could be saved becomes the default.
    if (askSaveName(kSavePrompt, QStringLiteral("Save Running Tape"), v.settings.DefaultTapeName, true, path,
                    newDefault) &&
        writeDataFile(path, runningTapeFile(255), "mnuSaveTape_Click"))
        rememberDefaultName(v.settings.DefaultTapeName, SettingsText::DefaultTapeName, newDefault);
    v.TapeSaveKind = 0;
    host_.focusEntry();
}

void DataFiles::saveRegisters()
{
    VarPub &v = host_.vp();
    view_.commandBegins();
    QString path;
    QString newDefault;
    if (askSaveName(kSavePrompt, QStringLiteral("Save Memory Registers"), v.settings.DefaultRegisterName, false, path,
                    newDefault)) {
        QByteArray file;
        for (int i = 0; i < 24; ++i)
            addLine(file, registerLine(i));
        if (writeDataFile(path, file, "mnuSaveMem_Click"))
            rememberDefaultName(v.settings.DefaultRegisterName, SettingsText::DefaultRegisterName, newDefault);
    }
    host_.focusEntry();
}

void DataFiles::retrieveRegisters()
{
    VarPub &v = host_.vp();
    view_.commandBegins();
    for (;;) {
        const QString name =
            askDataFileName(kRetrievePrompt, QStringLiteral("Retrieve Memory Registers"), v.settings.DefaultRegisterName);
        if (name.isEmpty())
            break;
        // The file is read and checked before the user is asked anything.
        QString why;
        const auto data = platform_.files().read(v.DataFolder + name, &why);
        const QString title = QStringLiteral("Retrieve Registers Error!");
        if (!data) {
            host_.msgBox(readFailure(platform_.files(), v.DataFolder + name, why), Mb::Critical, title);
            continue;
        }
        // A short or damaged file changes no register.
        std::vector<QByteArrayView> lines;
        NoNumbers noNumbers;
        try {
            LineReader reader(*data);
            for (int i = 0; i < 24; ++i)
                lines.push_back(reader.next("its 24 register records"));
            if (isKindLine(lines.front()))
                refuse(QStringLiteral("it is a running-tape file, which Retrieve Running Tape reads"));
            checkRegisterLines(lines, 1, noNumbers);
            // More records than registers: the lines no longer match their registers.
            while (!reader.atEnd())
                if (!reader.next().isEmpty())
                    refuse(QStringLiteral("line %1 is a record more than the 24 registers hold").arg(reader.number()));
        } catch (const FileFault &fault) {
            host_.msgBox(refusal(v.DataFolder + name, fault), Mb::Critical, title);
            continue;
        }
        if (!noNumbers.empty())
            host_.msgBox(noNumbersNotice(v.DataFolder + name, noNumbers), Mb::Exclamation, kNoNumbersTitle);
        if (host_.msgBox(QStringLiteral("This will overwrite your current memory registers, continue?"), Mb::YesNo,
                         QStringLiteral("Overwrite?")) == Mb::No)
            break;
        for (int i = 0; i < 24; ++i)
            readRegisterLine(i, lines[size_t(i)].toByteArray(), false);
        view_.registersRead();
        break;
    }
    host_.focusEntry();
}

void DataFiles::retrieveTape()
{
    VarPub &v = host_.vp();
    const bool snapshotRead = v.TapeSaveKind == 4;
    const QString proc = QStringLiteral("mnuTape");
    v.CurrentProc = proc;
    if (!snapshotRead) {
        view_.commandBegins();
        // A held or latched modifier has no say in what the file restores.
        v.ShiftState = 0;
        v.ModifierLatched = false;
    }
    const auto nothingUndone = [&](const QString &path, const QString &why) {
        host_.msgBox(QStringLiteral("Nothing was undone: the undo file %1 %2.").arg(nativePath(path), why),
                     Mb::Exclamation, kNothingUndoneTitle);
    };
    for (;;) {
        QString path;
        if (snapshotRead) {
            path = v.DataFolder + kSnapshotName;
        } else {
            const QString name =
                askDataFileName(kRetrievePrompt, QStringLiteral("Retrieve Running Tape"), v.settings.DefaultTapeName);
            if (name.isEmpty())
                break;
            path = v.DataFolder + name;
        }
        QString why;
        const QByteArray stampBefore = snapshotRead ? platform_.files().stamp(path) : QByteArray();
        const auto data = platform_.files().read(path, &why);
        const QByteArray stampAfter = snapshotRead ? platform_.files().stamp(path) : QByteArray();
        const QString title = proc + QStringLiteral(" Error!");
        if (!data) {
            // No Reset has written one yet: nothing to undo, nothing to say.
            if (snapshotRead && platform_.files().exists(path))
                nothingUndone(path, QStringLiteral("could not be read: ") + why);
            if (snapshotRead)
                break;
            host_.msgBox(readFailure(platform_.files(), path, why), Mb::Critical, title);
            continue;
        }
        // The whole file is checked before the user is asked anything and
        // before anything is reset; an undo file that cannot be read says
        // so, whoever wrote it (a file edited by hand is no other
        // calculator's work).
        TapeFile file;
        try {
            file = parseTapeFile(*data, data->isEmpty() || data->endsWith('\n'));
        } catch (const FileFault &fault) {
            if (snapshotRead) {
                nothingUndone(path, QStringLiteral("cannot be read: ") + fault.why);
                break;
            }
            host_.msgBox(refusal(path, fault), Mb::Critical, title);
            continue;
        }
        if (snapshotRead && !ownSnapshot(path, *data, stampBefore, stampAfter))
            break;
        // What the retrieve replaces is kept for the undo: the snapshot goes
        // whole to the disk before the user is asked anything, and replaces
        // "undo.rec" only once the retrieve goes ahead. Where it cannot be
        // saved, nothing is retrieved.
        const QString undoPath = v.DataFolder + kSnapshotName;
        const QByteArray undo = snapshotRead ? QByteArray() : runningTapeFile(3);
        QString undoFault;
        const std::optional<QString> preparedUndo =
            snapshotRead ? std::nullopt : platform_.files().prepareWrite(undoPath, undo, &undoFault);
        if (!snapshotRead && !preparedUndo) {
            // A folder in its place stays whatever room the disk has.
            Files &files = platform_.files();
            const QString advice = files.isFolder(undoPath) && !files.isLink(undoPath)
                                       ? QStringLiteral("Remove or rename the folder %1").arg(nativePath(undoPath))
                                       : QStringLiteral("Make room on the disk and make sure you may write the file in "
                                                        "the folder %1")
                                             .arg(nativePath(v.DataFolder));
            host_.msgBox(QStringLiteral("Nothing was retrieved: the undo file %1 cannot be saved (%2), and a retrieve "
                                        "keeps there what it replaces, for Reset's undo to bring back. %3, then "
                                        "retrieve again.\rNothing was changed.")
                             .arg(nativePath(undoPath), undoFault, advice),
                         Mb::Critical, title);
            break;
        }
        if (!file.noNumbers.empty())
            host_.msgBox(noNumbersNotice(path, file.noNumbers), Mb::Exclamation, kNoNumbersTitle);
        if (!snapshotRead && host_.msgBox(QStringLiteral("This will overwrite all your current information, continue?"),
                                          Mb::YesNo, QStringLiteral("Overwrite?")) == Mb::No) {
            platform_.files().dropWrite(*preparedUndo);
            break;
        }
        if (!snapshotRead && !placeSnapshot(*preparedUndo, undo))
            break;
        v.TapeSaveKind = 0;
        v.CurrentProc = proc;
        applyTapeFile(file);
        break;
    }
    v.RetrieveKind.clear();
    v.TapeSaveKind = 0;
    host_.focusEntry();
    v.CurrentProc.clear();
}

void DataFiles::applyTapeFile(const TapeFile &f)
{
    VarPub &v = host_.vp();
    const TapeModel::Batch tapeBatch(v.tape);
    v.RetrieveKind = f.kind;
    if (f.kind == QLatin1String("1")) {
        v.ShiftState = Mod::Ctrl;
        view_.reset();
    } else if (f.kind != QLatin1String("2")) {
        v.ShiftState = 0;
        view_.reset();
    }
    v.CurrentProc = QStringLiteral("mnuTape");
    v.ShiftState = 0;

    for (int i = 0; i < int(f.registers.size()); ++i)
        readRegisterLine(i, f.registers[size_t(i)].toByteArray(), true);
    if (!f.registers.empty())
        view_.registersRead();

    if (f.kind != QLatin1String("1")) {
        auto item = [](QByteArrayView line) {
            const Value value = checkedValueItem(line);
            return value.isEmpty() ? Value(QStringLiteral("0")) : value;
        };
        auto readout = [&](const Value &value) {
            double d = 0;
            if (!tryTextToNum(value.toString().trimmed(), &d))
                return value.toString();
            QString t = formatSci(d, 3);
            if (v.DecimalSep != 46)
                t.replace(QLatin1Char('.'), QChar(ushort(v.DecimalSep)));
            return t;
        };
        StackState stack;
        stack.lastX = item(f.values[0]);
        const QString lastXShown = readout(stack.lastX);
        stack.y = item(f.values[1]);
        const QString yShown = readout(stack.y);
        // A depth of 0 exists only inside Enter: a file holding it has an empty stack.
        stack.depth = int16_t(std::max(1, f.depth));
        v.XReg = item(f.values[3]);
        stack.values.assign(size_t(stack.depth) + 1, Value());
        for (int i = 0; i < f.depth; ++i)
            stack.values[size_t(i + 1)] = checkedValueItem(f.stack[size_t(i)]);
        host_.calc().restoreStack(std::move(stack));

        const int padding = paddingOf(f.padding);
        auto tapeValue = [](QByteArrayView item) { return checkedValueItem(item); };
        // The file's line j holds its entry j + 1 - padding, as a live tape
        // does (none before entry 0 or past the file's last); each line takes
        // the padding line at the top of the tape.
        LineReader lines = f.tape;
        LineReader entries = f.tapeValues;
        if (padding == 0 && !entries.atEnd())
            entries.next();
        for (qsizetype j = 0; j < f.tapeLines; ++j) {
            const bool hasEntry = j + 1 - padding >= 0 && !entries.atEnd();
            v.tape.append(QString::fromLatin1(lines.next()), hasEntry ? tapeValue(entries.next()) : Value());
            host_.calc().trimPadding();
        }
        if (f.tapeLines > 0) {
            v.tape.select(v.tape.count() - 1);
            v.XLabel.clear();
        }
        host_.calc().fillListedEntries();
        view_.stackRead(lastXShown, yShown);
        v.CurrentProc = QStringLiteral("mnuTape");
        // Lines already on the tape keep their values; with no padding the
        // file's entry 0 belongs to the line above its first, and every line
        // from the one holding entry 0 on recalls a value.
        const int first = std::max(0, v.tape.count() - int(f.tapeLines));
        // Below lines the tape already holds (an undo that keeps the tape),
        // the file's padding lies inside the tape: the blank lines at its top
        // are what the tape kept of its own, and later entries trim those
        // alone, never a line that holds a value.
        if (first == 0)
            v.TapePadding = uint8_t(padding);
        else if (v.TapePadding == first)
            v.TapePadding = uint8_t(std::min(first + padding, 255));
        if (padding == 0 && first > 0 && f.valueCount > 0)
            v.tape.setValue(first - 1, tapeValue(LineReader(f.tapeValues).next()));
        for (int i = std::max(0, padding - 1); i < first; ++i)
            if (!v.tape.hasValue(i))
                v.tape.setValue(i, Value());
    }

    v.RetrieveKind.clear();
    v.TapeSaveKind = 0;
    // The stack keys usable: Drop and x<>y when there are entries.
    host_.calc().setStackKeys({host_.calc().depth() > 1, true, true});
    v.RegistersUsed = true;
    v.TapeRestored = true;
    host_.focusEntry();
    v.CurrentProc.clear();
}

} // namespace vel
