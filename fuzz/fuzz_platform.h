#pragma once
// A platform for fuzzing: the scripted test platform with message and input
// boxes that never wait and never fail a test.
#include "support/test_platform.h"

#include "calc/calculator.h"
#include "platform/eventguard.h"

#include <QApplication>
#include <deque>
#include <functional>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vel::fuzz {

// Answers every box with its first button and cancels every input box.
class PermissiveUi : public Ui {
public:
    int msgBox(const QString &text, int style, const QString &title) override
    {
        // An error no procedure caught, which the guard on the events told.
        if (title == QLatin1String("Unexpected Error!")) {
            std::fprintf(stderr, "%s\n", qPrintable(text));
            std::abort();
        }
        if (onBox)
            onBox(title, text);
        return (style & 7) == Mb::YesNo || (style & 7) == Mb::YesNoCancel ? Mb::Yes : Mb::OK;
    }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override
    {
        if (inputs.empty())
            return std::nullopt;
        QString t = inputs.front();
        inputs.pop_front();
        return t;
    }
    // Told of each box shown (its title and text), as the user sees it.
    std::function<void(const QString &title, const QString &text)> onBox;
    // Answers for the next input boxes; the rest are cancelled.
    std::deque<QString> inputs;
    // Runs a window shown modally; none: the window is cancelled unseen.
    std::function<int(QDialog *)> onModal;
    int showModal(QDialog *d) override { return onModal ? onModal(d) : 0; }
};

class FuzzPlatform : public test::TestPlatform {
public:
    FuzzPlatform() = default;
    explicit FuzzPlatform(const QString &root) : test::TestPlatform(root) {}
    Ui &ui() override { return permissive_; }
    PermissiveUi permissive_;
};


// The fuzzer brings no application object; the replay test has its own.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return QApplication::instance() ? nullptr : new GuardedApplication(argc, argv);
    }();
    (void)app;
}

// What must hold after any input: a sane stack and no infinity or NaN on it.
inline void checkInvariants(const Calculator &c)
{
    const StackState &s = c.stack();
    if (s.depth < 1 || size_t(s.depth) > s.values.size() + 1) {
        std::fprintf(stderr, "stack depth %d with %zu slots\n", int(s.depth), s.values.size());
        std::abort();
    }
    for (int16_t i = 1; i < s.depth; ++i) {
        const Value &e = s.values[size_t(i)];
        if (e.isNumber() && !std::isfinite(e.number())) {
            std::fprintf(stderr, "stack entry %d is not finite\n", int(i));
            std::abort();
        }
    }
}

} // namespace vel::fuzz
