// The guard where events are delivered.
#include "platform/eventguard.h"

#include "platform/vberror.h"

#include <QtGlobal>
#include <new>

namespace vel {

namespace {

FailureReporter *current = nullptr;
bool reporting = false;

QString failureWords(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const VbError &e) {
        return errorWords(e.number());
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Out of memory");
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("an error of unknown kind");
    }
}

} // namespace

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportUnforeseen(std::current_exception());
        return true; // handled: no parent gets it after a failure
    }
}

FailureReporter::FailureReporter(std::function<void(const QString &, const QString &)> tell)
    : tell_(std::move(tell)), previous_(current)
{
    current = this;
}

FailureReporter::~FailureReporter()
{
    // Reporters end in the reverse order they were made; one that ends out
    // of turn is taken out of the chain.
    for (FailureReporter **r = &current; *r; r = &(*r)->previous_) {
        if (*r == this) {
            *r = previous_;
            break;
        }
    }
}

void reportUnforeseen(std::exception_ptr failure)
{
    const QString text = QStringLiteral("The calculator could not finish what it was doing: %1.\r"
                                        "It goes on, with the stack, the tape and the registers kept.")
                             .arg(failureWords(failure));
    // A failure while the message shows (its own events) is only logged.
    if (!current || reporting) {
        qWarning("%s", qPrintable(text));
        return;
    }
    reporting = true;
    try {
        current->tell_(text, QStringLiteral("Unexpected Error!"));
    } catch (...) {
        qWarning("%s", qPrintable(text));
    }
    reporting = false;
}

} // namespace vel
