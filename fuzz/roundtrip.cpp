#include "targets.h"

#include "sharedwindow.h"
#include "platform/numtext.h"

#include <QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace vel::fuzz {

namespace {

// A value as the files carry it: its number when it is or reads as one (an
// empty value reads as 0), its text otherwise.
std::variant<double, QString> carried(const Value &value)
{
    if (value.isNumber())
        return value.number();
    const QString text = value.toString();
    double d = 0;
    if (text.trimmed().isEmpty())
        return 0.0;
    if (tryTextToNum(text.trimmed(), &d))
        return d;
    return text;
}

// What a retrieve must give back.
struct Saved {
    QStringList tape;
    int depth = 0;
    std::vector<std::variant<double, QString>> stack; // x, y, last x, then the entries
    std::vector<std::variant<double, QString>> registers;
    QStringList names;

    static Saved of(frm_Ostrel &w, bool withStack)
    {
        const VarPub &v = w.vp();
        Saved s;
        if (withStack) {
            int first = 0;
            // The blank lines above the first entry are padding.
            while (first < w.vp().tape.count() && w.vp().tape.line(first).isEmpty())
                ++first;
            for (int i = first; i < w.vp().tape.count(); ++i)
                s.tape.push_back(w.vp().tape.line(i));
            const StackState &stack = w.calc().stack();
            s.depth = stack.depth;
            s.stack = {carried(v.XReg), carried(stack.y), carried(stack.lastX)};
            for (int i = 1; i < stack.depth; ++i)
                s.stack.push_back(carried(stack.values[size_t(i)]));
        }
        for (int r = 1; r <= 24; ++r)
            s.registers.push_back(carried(v.MemReg[size_t(r)]));
        for (int b = 0; b < 24; ++b)
            s.names.push_back(v.MemRegName[size_t(b)].leftJustified(4, QLatin1Char(' ')).left(4));
        return s;
    }
    bool operator==(const Saved &) const = default;
};

void fail(const char *what)
{
    std::fprintf(stderr, "%s did not read back as saved\n", what);
    std::abort();
}

} // namespace

void saveRoundTrip(const uint8_t *data, size_t size)
{
    frm_Ostrel &w = SharedWindow::fresh();
    VarPub &v = w.vp();
    auto &inputs = SharedWindow::platform().permissive_.inputs;
    size_t at = 0;
    auto next = [&]() -> int { return at < size ? data[at++] : 0; };
    while (at < size) {
        const int op = next() % 8;
        if (op <= 2) {
            // A number typed on the keypad: digits, point, sign, exponent.
            for (int n = next() % 12; n > 0; --n) {
                const int k = next() % 14;
                if (k < 11) w.calc().typeDigit(k);
                else if (k == 11) w.calc().changeSign();
                else if (k == 12) w.calc().exponent();
                else w.calc().backspace();
            }
            w.calc().enter();
        } else if (op == 3) {
            w.calc().arithmetic(next() % 4);
        } else if (op == 4) {
            const int k = next() % 3;
            if (k == 0) w.calc().drop();
            else if (k == 1) w.calc().swap();
            else w.calc().lastX();
        } else if (op == 5 || op == 6) {
            // x saved to a register (Shift+REG), or a register named (Ctrl+REG).
            w.calc().setEntry(QString::number(next() % 25));
            v.ShiftState = op == 5 ? Mod::Shift : Mod::Ctrl;
            QString name;
            for (int n = next() % 6; n > 0; --n)
                name += QLatin1Char(char(0x20 + next() % 0x5f));
            inputs = {name};
            w.cmdSTO_Click();
            v.ShiftState = 0;
        } else {
            w.optFix_Click(next() % 3);
        }
    }
    checkInvariants(w.calc());

    // The last byte picks the file: the running tape (which carries the
    // registers too) or the register file. It is saved over a file already
    // there, so that no default name is offered.
    const bool tapeFile = size > 0 && (data[size - 1] & 1) == 0;
    const QString name = tapeFile ? QStringLiteral("rt") : QStringLiteral("rr");
    SharedWindow::writeDataFile(name, {});
    inputs = {name};
    if (tapeFile)
        w.mnuSaveTape_Click();
    else
        w.mnuSaveMem_Click();
    const Saved saved = Saved::of(w, tapeFile);

    if (tapeFile) {
        // Retrieving the tape resets the calculator first; a last x no file
        // can hold shows a retrieve that did nothing.
        w.calc().setLastX(Value(QStringLiteral("not read")));
        inputs = {name};
        w.mnuTape_Click();
        checkInvariants(w.calc());
    } else {
        for (int b = 0; b < 24; ++b) {
            v.MemReg[size_t(RegisterOfButton(b))] = Value(0.0);
            v.MemRegName[size_t(b)] = QStringLiteral("    ");
        }
        inputs = {name};
        w.mnuRetMem_Click();
    }
    if (!(Saved::of(w, tapeFile) == saved))
        fail(tapeFile ? "the running tape" : "the register file");
}

} // namespace vel::fuzz
