#include "support/test_platform.h"

#include "platform/helptopics.h"
#include "platform/printing.h"

#include <QPdfWriter>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace vel::test {


Message TestUi::takeMessage()
{
    // Fails unless exactly one box came since the last clear; returns the latest, or an empty
    // Message when there was none, and clears the record either way.
    EXPECT_EQ(messages.size(), 1u);
    Message m = messages.empty() ? Message{} : messages.back();
    messages.clear();
    return m;
}

void TestUi::leaveWindowsFree(bool on)
{
    windowsFree = on;
    // screen_ exists only once a box has gone on screen, so the flag is also kept in windowsFree
    // for a screen made later.
    if (screen_)
        screen_->leaveWindowsFree(on);
}

void TestUi::endBoxes()
{
    if (screen_)
        screen_->endBoxes();
}

int firstButton(int style)
{
    // The low three bits pick the button set: YesNoCancel answers Yes, and any set not listed, OK
    // alone included, answers OK.
    switch (style & 0x7) {
    case Mb::YesNo:
    case Mb::YesNoCancel: return Mb::Yes;
    case Mb::AbortRetryIgnore: return Mb::Abort;
    case Mb::RetryCancel: return Mb::Retry;
    default: return Mb::OK;
    }
}

int TestUi::msgBox(const QString &text, int style, const QString &title)
{
    // Order: record, notify, then screen, then scripted answer, then fallback; a box sent to the
    // screen uses up no scripted answer.
    messages.push_back({text, style, title});
    if (onMessage)
        onMessage(messages.back());
    if (onScreen && onScreen(messages.back())) {
        if (!screen_) {
            screen_ = makeQtUi();
            screen_->leaveWindowsFree(windowsFree);
        }
        return screen_->msgBox(text, style, title);
    }
    if (!answers.empty()) {
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
    if (!allowUnexpected)
        ADD_FAILURE() << "unexpected message box \"" << title.toStdString() << "\": " << text.toStdString();
    return firstButton(style);
}

std::optional<QString> TestUi::inputBox(const QString &prompt, const QString &, const QString &defaultText)
{
    prompts.push_back(prompt);
    defaults.push_back(defaultText);
    if (inputs.empty()) {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        // An unscripted input box fails the test but still answers with the box's default.
        return defaultText;
    }
    // A nullopt in inputs stands for Cancel; the okOnTheDefault text stands for OK on the offered
    // default.
    const bool cancelled = !inputs.front().has_value();
    const QString text = cancelled ? QString() : *inputs.front();
    inputs.pop_front();
    if (cancelled)
        return std::nullopt;
    return text == okOnTheDefault() ? defaultText : text;
}

int TestUi::showModal(QDialog *dialog)
{
    if (!onModal) {
        ADD_FAILURE() << "unexpected modal window";
        return 0;
    }
    return onModal(dialog);
}

namespace {

// The real writer on a device that takes no byte: a file-size limit of 0
// fails every write as a full disk does, files can still be created.
bool onFullDisk(const std::function<bool()> &write)
{
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    struct rlimit none = before;
    none.rlim_cur = 0;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process; the limit and the handler are restored whatever write returns.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    const bool ok = write();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    return ok;
}

} // namespace

bool TestFiles::writeAtomic(const QString &path, const QByteArray &data, QString *error)
{
    if (!diskFull)
        return DiskFiles::writeAtomic(path, data, error);
    return onFullDisk([&] { return DiskFiles::writeAtomic(path, data, error); });
}

std::optional<QString> TestFiles::prepareWrite(const QString &path, const QByteArray &data, QString *error)
{
    if (!diskFull)
        return DiskFiles::prepareWrite(path, data, error);
    std::optional<QString> prepared;
    onFullDisk([&] {
        // The result is kept here, since onFullDisk passes back only a bool.
        prepared = DiskFiles::prepareWrite(path, data, error);
        return prepared.has_value();
    });
    return prepared;
}

bool TestFiles::append(const QString &path, const QByteArray &data, QString *error)
{
    if (!diskFull)
        return DiskFiles::append(path, data, error);
    return onFullDisk([&] { return DiskFiles::append(path, data, error); });
}

bool TestFiles::update(const QString &path, const std::function<void(QByteArray &)> &change, QString *error)
{
    if (!diskFull)
        return DiskFiles::update(path, change, error);
    return onFullDisk([&] { return DiskFiles::update(path, change, error); });
}

QString TestSettings::value(const QString &section, const QString &key, const QString &fallback)
{
    // Keys join section and key with a slash: section "Main", key "Mode" is "Main/Mode".
    const auto it = values.find(section + QLatin1Char('/') + key);
    return it == values.end() ? fallback : it->second;
}

void TestSettings::setValue(const QString &section, const QString &key, const QString &value)
{
    values[section + QLatin1Char('/') + key] = value;
}

double TestRandom::next()
{
    // An empty queue answers 0.5 on every call.
    if (values.empty())
        return 0.5;
    const double v = values.front();
    values.pop_front();
    return v;
}

bool TestPrinter::print(const PrintDocument &document, QString *error)
{
    if (noPrinter) {
        *error = noPrinterText();
        return false;
    }
    QPdfWriter writer(pdfPath);
    writer.setPageSize(QPageSize(QPageSize::A4));
    preparePage(writer);
    if (!paintDocument(document, writer, error))
        return false;
    // Counts only jobs whose pages painted without error.
    ++jobs;
    return true;
}

TestPlatform::TestPlatform()
    : dir_(std::make_unique<QTemporaryDir>()), root_(dir_->path() + QLatin1Char('/')), files_(root_)
{
    // The temporary folder and its files go when the platform is destroyed.
    printer_.pdfPath = root_ + QStringLiteral("printed.pdf");
}

TestPlatform::TestPlatform(const QString &dataRoot) : root_(dataRoot), files_(dataRoot)
{
    // Makes no temporary folder: dir_ stays null and the shared data root is never removed here.
    printer_.pdfPath = root_ + QStringLiteral("printed.pdf");
}

void TestHelp::showContext(int id, const char *topic)
{
    shown.push_back(id);
    // A null topic is recorded as "" and not checked.
    topics.emplace_back(topic ? topic : "");
    if (!topic)
        return;
    const HelpEntry *e = helpEntry(id);
    // An id without a help entry counts as unknown too, so it also fails.
    const bool known = e && std::any_of(e->sections.begin(), e->sections.end(),
                                        [&](const HelpSection &s) { return std::string(s.anchor) == topic; });
    if (!known)
        ADD_FAILURE() << "help " << id << " has no section " << topic;
}

} // namespace vel::test
