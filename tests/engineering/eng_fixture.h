#pragma once
// The Engineering and Convert keys pressed on a real main window: operands
// typed and given with their modifiers, then the tape, the stack and the
// display format read back.
#include "keypads/keypad_fixture.h"

#include <QPushButton>
#include <initializer_list>

namespace vel::test {

struct EngKeys : KeypadFixture {
    EngKeys()
    {
        keyOperationHook = nullptr;
        w.keyOperationHook = nullptr;
        w.mnuEngNormal_Click();
    }
    std::function<bool(const QString &, double)> keyOperationHook;
    int keypad = Keypad::Engineering;

    // Types x and presses button `button` of the keypad with `shift`.
    void give(int button, const QString &x, int shift = 0)
    {
        type(x);
        press(keypad, button, shift);
    }
    // The stack from the bottom.
    std::vector<double> stack() const
    {
        std::vector<double> s;
        for (int i = 1; i < v.StackDepth; ++i)
            s.push_back(v.Stack[size_t(i)].toDouble());
        return s;
    }
    // The last n tape lines, oldest first.
    std::vector<QString> lastLines(int n) const
    {
        std::vector<QString> lines;
        for (int i = v.tape.count() - n; i < v.tape.count(); ++i)
            lines.push_back(v.tape.line(i));
        return lines;
    }
    void expectBox(int answer = Mb::OK) { p.ui_.answers.push_back(answer); }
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
        EXPECT_EQ(p.ui_.messages.size(), 1u);
        Message m = p.ui_.messages.empty() ? Message{} : p.ui_.messages.back();
        p.ui_.messages.clear();
        return m;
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
        out.push_back(p.first.isEmpty() ? p.second : KeypadFixture::line(p.first, p.second));
    return out;
}

} // namespace vel::test
