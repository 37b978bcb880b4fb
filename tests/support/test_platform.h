#pragma once
// A scripted platform for tests: message and input boxes answer from a
// script and are recorded; a box nobody expected fails the test. Files live
// in a temporary data folder; the clock, random numbers, clipboard, help and
// sound are recorded or fixed.
#include "platform/eventguard.h"
#include "platform/platform.h"
#include "platform/qt_platform.h"

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <deque>
#include <functional>
#include <vector>
#include <string>

namespace vel::test {

struct Message {
    QString text;
    int style = 0;
    QString title;
    int buttons() const { return style & 0x7; }
    int icon() const { return style & 0x70; }
};

// The answer of a box's first button (OK, Yes, Abort, Retry), as a box
// nobody scripted is answered.
int firstButton(int style);

class TestUi : public Ui {
public:
    int msgBox(const QString &text, int style, const QString &title) override;
    std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &defaultText) override;
    int showModal(QDialog *dialog) override;

    // Answers for the next message boxes, in order.
    std::deque<int> answers;
    // Boxes that may appear without a scripted answer (answered with the first button).
    bool allowUnexpected = false;
    std::vector<Message> messages;
    // Expects exactly one message box since the last call; returns it.
    Message takeMessage();

    std::deque<std::optional<QString>> inputs;
    std::vector<QString> prompts;
    std::vector<QString> defaults; // the answer each input box offered
    // An answer for inputs: OK on the answer the box offers.
    static QString okOnTheDefault() { return QStringLiteral("\x01OK on the default"); }

    // Runs when a message box shows, before it is answered.
    std::function<void(const Message &)> onMessage;
    // Runs while a window is shown modally; its result is the window's result.
    std::function<int(QDialog *)> onModal;

    // Boxes it answers yes for are shown on the screen, through the real
    // boxes, and answered there by real events.
    std::function<bool(const Message &)> onScreen;
    void leaveWindowsFree(bool on) override;
    void endBoxes() override;
    bool windowsFree = false;

private:
    std::unique_ptr<Ui> screen_;
};

class TestFiles : public DiskFiles {
public:
    explicit TestFiles(const QString &root) : DiskFiles(root) {}
    bool writeAtomic(const QString &path, const QByteArray &data, QString *error) override;
    std::optional<QString> prepareWrite(const QString &path, const QByteArray &data, QString *error) override;
    bool append(const QString &path, const QByteArray &data, QString *error) override;
    bool update(const QString &path, const std::function<void(QByteArray &)> &change, QString *error) override;
    // Makes every write fail in the device, as a full disk does.
    bool diskFull = false;
};

class TestSettings : public SettingsStore {
public:
    QString value(const QString &section, const QString &key, const QString &fallback) override;
    void setValue(const QString &section, const QString &key, const QString &value) override;
    std::map<QString, QString> values;
};

class TestClock : public Clock {
public:
    QDateTime now() override { return fixed; }
    // Records the pause instead of waiting.
    void pause(int milliseconds) override { pauses.push_back(milliseconds); }
    QDateTime fixed = QDateTime(QDate(2026, 12, 14), QTime(9, 30, 0));
    std::vector<int> pauses;
};

class TestRandom : public Random {
public:
    double next() override;
    std::deque<double> values;
};

class TestClipboard : public Clipboard {
public:
    QString text() override { return content; }
    void setText(const QString &t) override { content = t; }
    QString selectionText() override { return selection; }
    QString content;
    QString selection;
};

class TestHelp : public Help {
public:
    // A topic must name a section of the id's page.
    void showContext(int id, const char *topic = nullptr) override;
    std::vector<int> shown;
    std::vector<std::string> topics; // "" where no topic was given
};

class TestSound : public Sound {
public:
    void playRegisterSave() override { ++played; }
    int played = 0;
};

class TestScreen : public Screen {
public:
    int logicalDpi() override { return dpi; }
    int captionButtonHeight() override { return captionButton; }
    int menuHeight() override { return menu; }
    QSize pixelSize() override { return size; }
    int dpi = 96;
    QSize size = QSize(1024, 768);
    int captionButton = 18;
    int menu = 19;
};

class TestShell : public Shell {
public:
    bool openUrl(const QString &url) override { opened.push_back(url); return true; }
    bool openFolder(const QString &path) override { opened.push_back(path); return openWorks; }
    std::optional<QString> machineValue(const QString &key, const QString &name) override
    {
        const auto it = machine.find(key + QLatin1Char('|') + name);
        return it == machine.end() ? std::nullopt : std::optional<QString>(it->second);
    }
    bool startProgram(const QString &program) override { started.push_back(program); return startWorks; }
    std::vector<QString> opened;
    // Machine-wide values by "key|name"; programs asked to start; whether they start.
    std::map<QString, QString> machine;
    std::vector<QString> started;
    bool startWorks = true;
    // Whether a folder opens (false: no file manager on the system).
    bool openWorks = true;
};

// Prints through the real page layout into a PDF file.
class TestPrinter : public Printer {
public:
    bool print(const PrintDocument &document, QString *error) override;
    QString pdfPath;        // set by the test platform to a file of its folder
    bool noPrinter = false; // a system without a printer
    int jobs = 0;
};

class TestPlatform : public Platform {
    // Declared first: the files below are rooted in this folder.
    std::unique_ptr<QTemporaryDir> dir_;
    QString root_;

public:
    TestPlatform();
    // Shares the data folder of another test platform (a restart of the program).
    explicit TestPlatform(const QString &dataRoot);

    Ui &ui() override { return ui_; }
    Files &files() override { return files_; }
    SettingsStore &settings() override { return settings_; }
    Clock &clock() override { return clock_; }
    Random &random() override { return random_; }
    Clipboard &clipboard() override { return clipboard_; }
    Help &help() override { return help_; }
    Sound &sound() override { return sound_; }
    Screen &screen() override { return screen_; }
    Shell &shell() override { return shell_; }
    Printer &printer() override { return printer_; }

    QString dataRoot() const { return root_; }

    TestUi ui_;
    TestFiles files_;
    TestSettings settings_;
    TestClock clock_;
    TestRandom random_;
    TestClipboard clipboard_;
    TestHelp help_;
    TestSound sound_;
    TestScreen screen_;
    TestShell shell_;
    TestPrinter printer_;
    // An error that reached the guard on the events is a box of this
    // platform, which fails the test unless it was expected.
    FailureReporter guard_{[this](const QString &text, const QString &title) { ui().msgBox(text, Mb::Critical, title); }};
};

} // namespace vel::test

// Readable failure messages for texts.
#include <ostream>
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
