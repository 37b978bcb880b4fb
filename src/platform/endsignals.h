#pragma once
// The system's requests that the program end without its window being closed:
// SIGTERM (a shutdown, a logout, kill) and SIGHUP (the terminal or the session
// it ran in gone), and an exit() that returns nowhere (the toolkit ends the
// program so when the connection to its display breaks, as at a logout). The
// program ends then as closing its window ends it.
#include <QObject>
#include <functional>

namespace vel {

// Catches SIGTERM and SIGHUP from now on: a request waits for onEndSignal.
// Each is caught once; a second ends the program at once, as the system's
// default does, so that a program that no longer answers can still be ended.
void catchEndSignals();

// Calls end on context's event loop for each request caught, from the
// signal's handler through a socket pair (the handler itself only writes a
// byte there), until context is destroyed.
void onEndSignal(QObject *context, std::function<void()> end);

// While it lives, calls last when the program ends by exit(), whose
// destructors of main's objects never run; once, on the thread that exits.
class ExitWatch {
public:
    explicit ExitWatch(std::function<void()> last);
    ~ExitWatch();
    ExitWatch(const ExitWatch &) = delete;
    ExitWatch &operator=(const ExitWatch &) = delete;
};

} // namespace vel
