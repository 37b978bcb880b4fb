// Random key sequences on the main window, each on a window of its own, and
// what they leave printed: the stack, last x, y, the tape, the messages, the
// entry, the display format and the registers. Two builds given the same
// sequences must print the same text.
//
//   key_sequences FIRST COUNT [KEYS]   sequences FIRST .. FIRST + COUNT - 1
#include "window/frm_ostrel.h"
#include "calc/calculator.h"
#include "core/varpub.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

using namespace vel;

QString shown(const Value &v)
{
    if (v.isEmpty())
        return QStringLiteral("<empty>");
    if (v.isNumber())
        return QStringLiteral("n:") + QString::number(v.number(), 'g', 17);
    return QStringLiteral("t:\"") + v.text() + QLatin1Char('"');
}

QString stackText(frm_Ostrel &w)
{
    const StackState &s = w.calc().stack();
    QString out = QStringLiteral("depth %1 y %2 lastx %3\n").arg(s.depth).arg(shown(s.y), shown(s.lastX));
    for (int i = 1; i < s.depth && size_t(i) < s.values.size(); ++i)
        out += QStringLiteral("  [%1] %2\n").arg(i).arg(shown(s.values[size_t(i)]));
    return out;
}

void key(frm_Ostrel &w, int k, Qt::KeyboardModifiers mods, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, k, mods, text);
    QApplication::sendEvent(w.txtXreg, &press);
    QKeyEvent release(QEvent::KeyRelease, k, mods, text);
    QApplication::sendEvent(w.txtXreg, &release);
}

// One action of the sequence; its name for the step line.
QString act(frm_Ostrel &w, test::TestPlatform &p, std::mt19937 &rng)
{
    VarPub &v = w.vp();
    Calculator &c = w.calc();
    auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
    static const int modifiers[] = {Mod::None, Mod::None, Mod::None, Mod::Shift, Mod::Ctrl, Mod::Alt,
                                    Mod::ShiftCtrl, Mod::CtrlAlt, Mod::ShiftAlt};
    const int r = pick(100);
    if (r < 30) {
        const int d = pick(12);
        if (d < 10) {
            c.typeDigit(d);
            return QStringLiteral("digit %1").arg(d);
        }
        c.typeDigit(10);
        return QStringLiteral("point");
    }
    if (r < 33) {
        c.exponent();
        return QStringLiteral("e");
    }
    if (r < 36) {
        c.changeSign();
        return QStringLiteral("chs");
    }
    if (r < 44) {
        c.enter();
        return QStringLiteral("enter");
    }
    if (r < 47) {
        c.drop();
        return QStringLiteral("drop");
    }
    if (r < 50) {
        c.swap();
        return QStringLiteral("x<>y");
    }
    if (r < 52) {
        c.lastX();
        return QStringLiteral("lastx");
    }
    if (r < 58) {
        const int op = pick(4);
        const int mod = pick(10) == 0 ? (pick(2) ? Mod::Alt : Mod::Ctrl) : Mod::None;
        v.ShiftState = uint8_t(mod);
        c.arithmetic(op);
        v.ShiftState = 0;
        return QStringLiteral("math %1 mod %2").arg(op).arg(mod);
    }
    if (r < 80) {
        const int b = pick(24);
        const int mod = modifiers[pick(9)];
        v.ShiftState = uint8_t(mod);
        w.cmdFunctions_Click(b);
        v.ShiftState = 0;
        return QStringLiteral("key %1 pad %2 mod %3").arg(b).arg(v.KeypadId).arg(mod);
    }
    if (r < 86) {
        switch (pick(7)) {
        case 0: w.mnuStd_Click(); return QStringLiteral("standard");
        case 1: w.mnuEngNormal_Click(); return QStringLiteral("engineering");
        case 2: w.mnuTrig_Click(); return QStringLiteral("trig");
        case 3: w.mnuMag_Click(); return QStringLiteral("magnetics");
        case 4: w.mnuEngBinary_Click(); return QStringLiteral("binary");
        case 5: w.mnuConvert_Click(); return QStringLiteral("convert");
        default: w.TablesKeypad(); return QStringLiteral("tables");
        }
    }
    if (r < 91) {
        // A register: its number typed, then STO (Shift saves).
        const int reg = 1 + pick(24);
        for (const QChar ch : QString::number(reg))
            c.typeDigit(ch.digitValue());
        const bool save = pick(2);
        v.ShiftState = save ? uint8_t(Mod::Shift) : uint8_t(Mod::None);
        w.cmdSTO_Click();
        v.ShiftState = 0;
        return QStringLiteral("%1 %2").arg(save ? QStringLiteral("sto") : QStringLiteral("rcl")).arg(reg);
    }
    if (r < 93) {
        w.cmdReset_Click();
        return QStringLiteral("reset");
    }
    if (r < 94) {
        w.cmdDigits_Click();
        return QStringLiteral("digits");
    }
    if (r < 95) {
        w.optFix_Click(pick(3));
        return QStringLiteral("format");
    }
    if (r < 96) {
        p.clipboard_.content = pick(2) ? QStringLiteral("12.5") : QStringLiteral("#1Fh");
        w.mnuPaste_Click();
        return QStringLiteral("paste");
    }
    static const struct {
        int key;
        const char *text;
    } typed[] = {{Qt::Key_Plus, "+"}, {Qt::Key_Minus, "-"}, {Qt::Key_Asterisk, "*"}, {Qt::Key_Slash, "/"},
                 {Qt::Key_Return, "\r"}, {Qt::Key_Backspace, "\b"}, {Qt::Key_Escape, "\x1b"}, {Qt::Key_3, "3"},
                 {Qt::Key_Period, "."}, {Qt::Key_E, "e"}};
    const auto &t = typed[pick(int(sizeof typed / sizeof typed[0]))];
    key(w, t.key, Qt::NoModifier, QString::fromLatin1(t.text));
    return QStringLiteral("typed %1").arg(t.key);
}

void dump(QTextStream &out, frm_Ostrel &w, test::TestPlatform &p)
{
    VarPub &v = w.vp();
    out << stackText(w);
    out << "x " << shown(v.XReg) << " label \"" << v.XLabel << "\" aux " << QString::number(v.AuxDouble, 'g', 17)
        << '\n';
    out << "entry \"" << w.calc().entry() << "\" box \"" << w.txtXreg->text() << "\"\n";
    out << "format " << v.DisplayMode << ' ' << int(v.DisplayDigits) << " user " << v.UserDigits << " saved "
        << v.DisplaySaved << ' ' << v.SavedDisplayMode << " keypad " << v.KeypadId << " binary " << v.BinaryMode
        << " word " << v.WordSize << '\n';
    out << "readouts lastx \"" << w.txtLastx->text() << "\" y \"" << w.txty_Reg->text() << "\"\n";
    for (int i = 0; i < w.lstStack->count(); ++i)
        out << "  list " << w.lstStack->item(i)->text() << '\n';
    for (int r = 1; r <= 24; ++r)
        if (!v.MemReg[size_t(r)].isEmpty())
            out << "  reg " << r << ' ' << shown(v.MemReg[size_t(r)]) << '\n';
    out << "tape " << v.tape.count() << " current " << v.tape.current() << '\n';
    for (int i = 0; i < v.tape.count(); ++i)
        out << "  " << v.tape.line(i) << " | " << (v.tape.hasValue(i) ? shown(v.tape.value(i)) : QStringLiteral("-"))
            << '\n';
    for (const auto &m : p.ui_.messages)
        out << "  message " << m.style << " \"" << m.title << "\" " << QString(m.text).replace(QLatin1Char('\r'), '|')
            << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: key_sequences FIRST COUNT [KEYS]\n");
        return 2;
    }
    const int first = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    const int keys = argc > 3 ? std::atoi(argv[3]) : 60;
    QTextStream out(stdout);
    for (int s = first; s < first + count; ++s) {
        test::TestPlatform p;
        p.ui_.allowUnexpected = true;
        p.ui_.onModal = [](QDialog *) { return 0; };
        for (int i = 0; i < 1000; ++i)
            p.ui_.inputs.push_back(std::nullopt);
        frm_Ostrel w(p);
        std::mt19937 rng(uint32_t(s) * 2654435761u + 1);
        out << "== sequence " << s << '\n';
        for (int k = 0; k < keys; ++k) {
            const QString name = act(w, p, rng);
            QCoreApplication::sendPostedEvents();
            out << k << ' ' << name << ": depth " << w.calc().depth() << " x " << shown(w.vp().XReg) << " entry \""
                << w.calc().entry() << "\" tape " << w.vp().tape.count() << " messages " << p.ui_.messages.size()
                << '\n';
        }
        dump(out, w, p);
        out.flush();
    }
    return 0;
}
