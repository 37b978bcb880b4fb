#pragma once
// The one guard where events are delivered: an error that no procedure of
// the program caught is told in words, and the program and its work go on.
#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

namespace vel {

// The application object, with the guard in its event delivery.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// While it lives, tell shows the guard's message (the newest one made
// speaks); without any, the message goes to the log.
class FailureReporter {
public:
    explicit FailureReporter(std::function<void(const QString &text, const QString &title)> tell);
    ~FailureReporter();
    FailureReporter(const FailureReporter &) = delete;
    FailureReporter &operator=(const FailureReporter &) = delete;

private:
    std::function<void(const QString &, const QString &)> tell_;
    FailureReporter *previous_;
    friend void reportUnforeseen(std::exception_ptr failure);
};

// What the guard does with an error it caught: the message, once at a time.
void reportUnforeseen(std::exception_ptr failure);

} // namespace vel
