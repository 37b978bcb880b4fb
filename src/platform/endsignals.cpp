/*
 * SIGTERM and SIGHUP are turned into a byte written to a non-blocking socket pair, which a
 * QSocketNotifier on the event loop drains before it calls the end callback, so the handler itself
 * does nothing but write. catchEndSignals must run before onEndSignal, which does nothing while
 * the pair is unmade. ExitWatch separately places a callback in a shared pointer that an atexit
 * handler takes and runs at most once; destroying the watch deletes it first.
 */
#include "platform/endsignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace vel {

namespace {

// The handler writes into [1], the event loop reads from [0].
int endSocket[2] = {-1, -1};

extern "C" void endRequested(int)
{
    // write may change errno, and the interrupted code would see the change.
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: with the socket full a request is already waiting.
    [[maybe_unused]] const ssize_t written = ::write(endSocket[1], &byte, 1);
    errno = saved;
}

std::function<void()> *exitCall = nullptr;

void onExit()
{
    // The pointer is taken and cleared before the call, so a later onExit or ~ExitWatch finds
    // nothing to run or delete.
    const std::unique_ptr<std::function<void()>> last(std::exchange(exitCall, nullptr));
    if (last)
        (*last)();
}

} // namespace

void catchEndSignals()
{
    // A second call, or a failed socketpair, returns with no handlers installed.
    if (endSocket[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, endSocket) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = endRequested;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND restores the default after the first catch, which is what lets a second signal
    // end the program.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

void onEndSignal(QObject *context, std::function<void()> end)
{
    if (endSocket[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(qintptr(endSocket[0]), QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [end = std::move(end)] {
        char bytes[16];
        // Reads until the socket is empty, so several requests waiting together lead to one call
        // of end.
        while (::read(endSocket[0], bytes, sizeof bytes) > 0) {
        }
        end();
    });
}

ExitWatch::ExitWatch(std::function<void()> last)
{
    // atexit is registered once per process; if that fails, last is dropped and never called.
    static const bool registered = std::atexit(onExit) == 0;
    if (registered)
        exitCall = new std::function<void()>(std::move(last));
}

ExitWatch::~ExitWatch()
{
    // Deleting it here means a later exit() finds no callback to run.
    delete std::exchange(exitCall, nullptr);
}

} // namespace vel
