#pragma once
// Every operating-system effect of the program goes through one Platform
// object: message and input boxes, modal windows, files and the data folder,
// the settings store, clipboard, printer, help, sound, screen metrics, opening
// a page or a folder, the clock and random numbers. QtPlatform is the real
// one; tests use a scripted implementation.
#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace vel {

struct PrintDocument;

// Message-box button sets, icons and answers, as the program numbers them.
namespace Mb {
enum Buttons : int { OKOnly = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum Icon : int { NoIcon = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum Default : int { DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512 };
enum Answer : int { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
} // namespace Mb

// The application's title, used where a box has no title of its own.
inline constexpr const char *kAppTitle = "Veltrane";

class Ui {
public:
    virtual ~Ui() = default;
    // style = buttons + icon + default button, as the program combines them.
    virtual int msgBox(const QString &text, int style, const QString &title) = 0;
    // The text typed, or nullopt when the user cancelled.
    virtual std::optional<QString> inputBox(const QString &prompt, const QString &title,
                                            const QString &defaultText) = 0;
    // Shows a window modally and returns its result code.
    virtual int showModal(QDialog *dialog) = 0;
    // While on, message and input boxes leave the other windows free, so that
    // a window can still be closed while one is up (whoever turns it on
    // refuses the windows' input itself); endBoxes() closes the boxes that
    // are up, answered as closing a box answers.
    virtual void leaveWindowsFree(bool on) { (void)on; }
    virtual void endBoxes() {}
};

// The data folder, under the application-data folder.
inline constexpr const char *kDataFolderPath = "Draxholm/Veltrane/";
// The folder of the program's own inside the data folder that holds the work
// files of writes to files in the data folder (a write's temporary file): on
// the same disk, so that the last step of a write stays one rename, and with
// names every file system takes (FAT and exFAT refuse ':', '*', '?', '"', '<',
// '>', '|' and the backslash).
inline constexpr const char *kWorkFolderName = ".work";
// What earlier versions named their work files in the data folder with: to
// every file-name prompt the program ever had, a second character ':' is a
// drive, so no file a user saved bears it.
inline constexpr const char *kWorkFileMark = ".:";

// Whether a name is one a write gives its temporary file (the file's name,
// ".part-" and six letters or digits, in that case; beside the file a "."
// before it), which start-up removes once it is old.
bool isWriteLeftoverName(QStringView name, bool besideFile);

class Files {
public:
    virtual ~Files() = default;
    // The per-user application-data folder, with a trailing separator.
    virtual QString appDataFolder() = 0;
    // The folder of the program's own files (tips file), with a trailing separator.
    virtual QString programFolder() = 0;
    virtual bool exists(const QString &path) = 0;
    virtual bool makeFolder(const QString &path) = 0;
    // The whole content of a plain file. Anything else (a named pipe, a
    // device, a folder) is refused before a byte is read, so that nothing can
    // hold the program waiting. On failure answers nothing and the reason, in
    // words that follow "could not be read: ", in *error.
    virtual std::optional<QByteArray> read(const QString &path, QString *error = nullptr) = 0;
    // What tells this version of a file from one that replaces it (its disk,
    // size and time of last change); empty when there is no such file.
    virtual QByteArray stamp(const QString &path) = 0;
    // Writes the whole file through a temporary file (in the work folder for
    // a file in the data folder, or beside the file where the work folder
    // takes none) and a rename, so that a failed write never leaves a
    // truncated file in its place. On failure answers false and the reason,
    // in words that follow "could not be saved: ", in *error.
    virtual bool writeAtomic(const QString &path, const QByteArray &data, QString *error) = 0;
    // writeAtomic in two steps, for a file that must be known to be saved
    // before anything else goes ahead: prepareWrite writes the content whole
    // to the temporary file, where the file's folder takes its rename, and
    // answers that file's name (nothing, and the reason as writeAtomic words
    // it, where it cannot); finishWrite puts it in place of the file, or
    // removes it and answers false and why; dropWrite removes it.
    virtual std::optional<QString> prepareWrite(const QString &path, const QByteArray &data, QString *error) = 0;
    virtual bool finishWrite(const QString &prepared, const QString &path, QString *error) = 0;
    virtual void dropWrite(const QString &prepared) = 0;
    // Adds data at the end of a plain file, making it when missing; never
    // through a symbolic link. A failed write takes back what it added. On
    // failure answers false and a reason in *error.
    virtual bool append(const QString &path, const QByteArray &data, QString *error) = 0;
    // Gives a file another name in the same folder; false when the new name is taken.
    virtual bool rename(const QString &from, const QString &to) = 0;
    virtual bool remove(const QString &path) = 0;
    virtual QStringList list(const QString &folder, const QString &pattern) = 0;
    // A symbolic link, whether or not it leads anywhere.
    virtual bool isLink(const QString &path) = 0;
    virtual bool isFolder(const QString &path) = 0;
    // The path with every link resolved; empty when it leads to nothing.
    virtual QString resolvedPath(const QString &path) = 0;
    // Where a symbolic link leads, whether or not anything is there; empty
    // for anything that is no link.
    virtual QString linkTarget(const QString &path) = 0;
    // Reads the file, lets change edit the content and writes it back while
    // every other update of a file in the same folder, by this program or
    // another running copy of it, waits: no change made between the read and
    // the write is lost. A symbolic link stays: the file it leads to is
    // updated, in its own folder. On failure answers false and a reason in
    // *error, which names the file.
    virtual bool update(const QString &path, const std::function<void(QByteArray &)> &change, QString *error) = 0;
    // Removes the temporary files that writes killed midway left in the
    // work folder of the data folder given and beside its files (and those
    // of earlier versions there): plain files named as isWriteLeftoverName
    // says; no other file.
    virtual void removeLeftovers(const QString &folder) = 0;
};

// The per-user settings store (the registry's place on this system).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString value(const QString &section, const QString &key, const QString &fallback) = 0;
    virtual void setValue(const QString &section, const QString &key, const QString &value) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
    // Waits without handling events (a key's short pause before it goes on).
    virtual void pause(int milliseconds) = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // A number in [0, 1).
    virtual double next() = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual QString text() = 0;
    virtual void setText(const QString &text) = 0;
    // The text selected last (the X selection, pasted by the middle button);
    // empty where the system keeps none.
    virtual QString selectionText() { return {}; }
};

class Help {
public:
    virtual ~Help() = default;
    // Opens the page of a context id; a topic (one of the page's section
    // anchors) opens it at the section of whoever asked, where several
    // topics share the id.
    virtual void showContext(int contextId, const char *topic = nullptr) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    virtual void playRegisterSave() = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual int logicalDpi() = 0;
    // Heights in pixels of the title-bar buttons and of the menu bar.
    virtual int captionButtonHeight() = 0;
    virtual int menuHeight() = 0;
    // The screen's size in logical pixels.
    virtual QSize pixelSize() { return {1024, 768}; }
};

class Shell {
public:
    virtual ~Shell() = default;
    virtual bool openUrl(const QString &url) = 0;
    virtual bool openFolder(const QString &path) = 0;
    // A read-only value of the machine-wide settings (the system registry
    // under HKEY_LOCAL_MACHINE), or nothing where the system has none.
    virtual std::optional<QString> machineValue(const QString &key, const QString &name) = 0;
    // Starts another program in its own normal window; false when it did not start.
    virtual bool startProgram(const QString &program) = 0;
};

// Prints a document (platform/printing.h) on the default printer as one
// job. Answers false, with a reason the user can read in *error, when nothing
// could be printed (no printer on the system, the printer refused the job).
class Printer {
public:
    virtual ~Printer() = default;
    virtual bool print(const PrintDocument &document, QString *error) = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual Ui &ui() = 0;
    virtual Files &files() = 0;
    virtual SettingsStore &settings() = 0;
    virtual Clock &clock() = 0;
    virtual Random &random() = 0;
    virtual Clipboard &clipboard() = 0;
    virtual Help &help() = 0;
    virtual Sound &sound() = 0;
    virtual Screen &screen() = 0;
    virtual Shell &shell() = 0;
    virtual Printer &printer() = 0;
};

} // namespace vel
