#pragma once
// The running-tape and register files in the data folder, and Reset's
// snapshot "undo.rec", which is a running-tape file: their text, the names
// asked for inside the data folder, the writes, and a retrieve checked whole
// before anything changes. They work on the calculator's state and engine
// and reach the system through the platform; whoever draws the calculator
// follows through DataFilesView.
#include "core/settingsfile.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace vel {

class Host;
class Platform;
struct TapeFile;

// What the files ask of whoever draws the calculator. A bare calculator (the
// tests) draws nothing.
class DataFilesView {
public:
    virtual ~DataFilesView() = default;
    // A command from the menu begins: no modifier shown, the keypad back.
    virtual void commandBegins() {}
    // Reset as a retrieve asks for it: the kind being read is in
    // RetrieveKind, the modifier in ShiftState.
    virtual void reset() = 0;
    // Register reg as a file left it: its read-out's text; its note is in MemRegTip.
    virtual void registerRead(int /*reg*/, const QString & /*shown*/) {}
    // The registers were read (the memory array shows their names).
    virtual void registersRead() {}
    // The stack and the tape were read: the read-outs' texts.
    virtual void stackRead(const QString & /*lastX*/, const QString & /*y*/) {}
};

class DataFiles {
public:
    DataFiles(Host &host, Platform &platform, DataFilesView &view);
    // Notes its closing (noteClosing) where it has not been noted.
    ~DataFiles();
    DataFiles(const DataFiles &) = delete;
    DataFiles &operator=(const DataFiles &) = delete;

    // The menu's commands. With TapeSaveKind set, saveTape writes Reset's
    // snapshot of that kind and retrieveTape (kind 4) reads it back.
    void saveTape();
    void saveRegisters();
    void retrieveTape();
    void retrieveRegisters();
    // Writes "undo.rec" of the kind in TapeSaveKind, which returns to 0;
    // consequence: what a failed write means, as the report's last line.
    bool writeSnapshot(const QString &consequence);
    // Notes "undo.rec" as this calculator finds it when it starts. Calculators
    // running on one data folder share the file, and a note beside it tells
    // whose snapshot it holds: the undo reads back only the snapshot this
    // calculator wrote last, or, before it has written one, the file it found
    // when the calculator that closed last on the folder left it there (the
    // undo after a restart), or an earlier version's file that no calculator
    // of this version has noted. Otherwise it says so and changes nothing.
    void noteUndoFile();
    // Notes beside "undo.rec" that this calculator closed last on the folder,
    // passing on a snapshot it may call its own; once, when it ends.
    void noteClosing();

private:
    // A running-tape file of the kind given (1 registers, 2 stack and tape,
    // 3 and 255 both) as it is written.
    QByteArray runningTapeFile(int kind) const;
    // The register line of button i as the files hold it.
    QByteArray registerLine(int button) const;
    // Applies one register line read from a file to button i.
    void readRegisterLine(int button, const QByteArray &line, bool tapeFile);
    // Reports a failed write, naming the file and why, with what it means
    // for the command as a last line.
    bool writeDataFile(const QString &path, const QByteArray &data, const char *procedure,
                       const QString &consequence = {});
    void reportWriteFailure(const QString &path, const QString &error, const char *procedure,
                            const QString &consequence);
    // Puts a retrieve's snapshot, prepared on the disk, in place as
    // "undo.rec"; reports a failure.
    bool placeSnapshot(const QString &prepared, const QByteArray &data);
    // Notes the snapshot just written as this calculator's own.
    void snapshotWritten(const QByteArray &data);
    // Asks for a file name inside the data folder; empty when cancelled or
    // answered with nothing (emptyAnswer then says which). A name to save
    // under is never one of the program's own.
    QString askDataFileName(const QString &prompt, const QString &title, const QString &defaultName,
                            bool saving = false, bool *emptyAnswer = nullptr);
    // Asks for the name to save under; newDefault is the name the user chose
    // to remember, which the caller keeps once the file is written.
    bool askSaveName(const QString &prompt, const QString &title, const QString &defaultName, bool trimBoth,
                     QString &path, QString &newDefault);
    void rememberDefaultName(QString &defaultName, SettingsText field, const QString &name);
    void applyTapeFile(const TapeFile &file);
    // Whether the undo file's content, read between the two stamps, is this
    // calculator's own snapshot; tells the user when it is not.
    bool ownSnapshot(const QString &path, const QByteArray &data, const QByteArray &stampBefore,
                     const QByteArray &stampAfter);

    // The note beside "undo.rec" of whose snapshot it holds: the run of a
    // calculator that wrote it or took it over, the digest of its content,
    // and the run that closed last on the folder. Empty where there is none.
    struct SnapshotNote {
        QByteArray writer;
        QByteArray digest;
        QByteArray closed;
        bool isEmpty() const { return writer.isEmpty() && digest.isEmpty() && closed.isEmpty(); }
        // The calculator that closed last on the folder left its own snapshot.
        bool leftByLastClosed() const { return !writer.isEmpty() && writer == closed; }
    };
    SnapshotNote readSnapshotNote(const QString &folder);
    void writeSnapshotNote(const QString &folder, const SnapshotNote &note);

    Host &host_;
    Platform &platform_;
    DataFilesView &view_;
    SettingsRecords settingsFile_;
    // The undo file and its note as this calculator found them at start-up
    // (empty: none there; nothing: not looked at), in the data folder of
    // then, until it writes a snapshot of its own or takes over the one it
    // found, whose content's digest it then keeps.
    std::optional<QByteArray> foundUndoStamp_;
    SnapshotNote foundNote_;
    QString undoFolder_;
    QByteArray writtenUndoDigest_;
    bool closingNoted_ = false;
    // This run of the calculator, as the note names it.
    QByteArray runId_;
};

} // namespace vel
