#pragma once
// The Engineering and Convert keys pressed on the engine (or, for what only
// the window shows, on a real main window): operands typed and given with
// their modifiers, then the tape, the stack and the display format read back.
#include "support/engine_keys.h"

#include <functional>
#include <initializer_list>

namespace vel::test {

template <class Base>
struct EngKeysOn : Base {
    int keypad = Keypad::Engineering;

    // Types x and presses button `button` of the keypad with `shift`.
    void give(int button, const QString &x, int shift = 0)
    {
        this->type(x);
        this->press(keypad, button, shift);
    }
    // The stack from the bottom.
    std::vector<double> stack()
    {
        std::vector<double> s;
        const StackState &stack = this->calc().stack();
        for (int i = 1; i < stack.depth; ++i)
            s.push_back(stack.values[size_t(i)].toDouble());
        return s;
    }
    // The last n tape lines, oldest first.
    std::vector<QString> lastLines(int n) const
    {
        std::vector<QString> lines;
        for (int i = this->v.tape.count() - n; i < this->v.tape.count(); ++i)
            lines.push_back(this->v.tape.line(i));
        return lines;
    }
    void expectBox(int answer = Mb::OK) { this->p.ui_.answers.push_back(answer); }
    // Gives x with a press that must show exactly this message box.
    void giveRefused(int button, const QString &x, int shift, const QString &text, const QString &title, int style)
    {
        expectBox();
        give(button, x, shift);
        const Message m = takeMessage();
        EXPECT_EQ(m.text, text);
        EXPECT_EQ(m.title, title);
        EXPECT_EQ(m.style, style);
    }
    Message takeMessage()
    {
        auto &messages = this->p.ui_.messages;
        EXPECT_EQ(messages.size(), 1u);
        Message m = messages.empty() ? Message{} : messages.back();
        messages.clear();
        return m;
    }
};

// Every operation runs, on the Engineering keypad.
struct EngKeys : EngKeysOn<EngineKeys> {
    EngKeys()
    {
        h.keyOperationHook = nullptr;
        v.KeypadId = Keypad::Engineering;
    }
};

// A press of a table of examples, and the tape and stack it must leave.
struct Give {
    int button;
    const char *x;
    int shift;
};

struct Example {
    const char *name;
    std::vector<Give> presses;
    std::vector<std::pair<QString, QString>> tapeEnd; // the last tape lines
    std::vector<double> stack;                        // from the bottom
};

// Tape lines from (label, value) pairs.
inline std::vector<QString> lines(const std::vector<std::pair<QString, QString>> &l)
{
    std::vector<QString> out;
    for (const auto &p : l)
        out.push_back(p.first.isEmpty() ? p.second : EngineKeys::line(p.first, p.second));
    return out;
}

} // namespace vel::test
