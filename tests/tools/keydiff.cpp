// Random key sequences typed into the main window's entry box as real key
// events, with what they leave written out after every key: the entry as the
// engine holds it and as the box shows it, the stack, last x, the tape, the
// messages and the display format. Two builds that write the same for the
// same seeds type alike.
//
//   keydiff <sequences> <first seed> [keys per sequence]
#include "support/comma_locale.h"
#include "support/test_platform.h"
#include "window/frm_ostrel.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <random>

using namespace vel;

namespace {

// Every box answered with its first button, every input box cancelled, every
// window closed at once; the message boxes written out.
class RecordingUi : public Ui {
public:
    QString log;
    int msgBox(const QString &text, int style, const QString &title) override
    {
        log += QStringLiteral("  message %1 | %2 | %3\n").arg(title, QString(text).replace(QLatin1Char('\r'), QLatin1Char('/')).replace(QLatin1Char('\n'), QLatin1Char('/'))).arg(style);
        switch (style & 0x7) {
        case Mb::YesNo:
        case Mb::YesNoCancel: return Mb::Yes;
        default: return Mb::OK;
        }
    }
    std::optional<QString> inputBox(const QString &prompt, const QString &, const QString &) override
    {
        log += QStringLiteral("  input %1\n").arg(prompt);
        return std::nullopt;
    }
    int showModal(QDialog *dialog) override
    {
        log += QStringLiteral("  window %1\n").arg(dialog->objectName());
        return 0;
    }
};

class DiffPlatform : public test::TestPlatform {
public:
    Ui &ui() override { return recording; }
    RecordingUi recording;
};

struct Key {
    int key;
    Qt::KeyboardModifiers mods;
    char ch; // the character typed, or 0 for a key without one
};

Key randomKey(std::mt19937 &rng, bool binary)
{
    static const char kChars[] = "0123456789012345678901234567890123456789..,,eeEE\\\\--++**//<>!^%`xXpPhHqzaAdDmM";
    static const char kBase[] = "##ABCDEFbdho0101";
    static const int kEditing[] = {Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Delete, Qt::Key_End,
                                   Qt::Key_Insert};
    const int r = int(rng() % 100);
    if (r < 14)
        return {kEditing[rng() % 6], Qt::NoModifier, 0};
    if (r < 17) {
        // Ctrl shortcuts: copy, paste, 1/x's neighbour, pi, 5 and 6.
        static const int kCtrl[] = {Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_P, Qt::Key_5, Qt::Key_6};
        return {kCtrl[rng() % 6], Qt::ControlModifier, 0};
    }
    if (binary && r < 35)
        return {0, Qt::NoModifier, kBase[rng() % (sizeof kBase - 1)]};
    const char c = kChars[rng() % (sizeof kChars - 1)];
    const bool shifted = (c >= 'A' && c <= 'Z') || QByteArray("+*<>!^%").contains(c);
    return {0, shifted ? Qt::ShiftModifier : Qt::NoModifier, c};
}

QString describe(const Key &k)
{
    if (k.ch)
        return QStringLiteral("'%1'%2").arg(QLatin1Char(k.ch)).arg(k.mods ? QStringLiteral(" shift") : QString());
    return QStringLiteral("key %1%2").arg(k.key, 0, 16).arg(k.mods & Qt::ControlModifier ? QStringLiteral(" ctrl") : QString());
}

QString state(frm_Ostrel &w)
{
    const VarPub &v = w.vp();
    const StackState &stack = w.calc().stack();
    QString s = QStringLiteral("  entry [%1] box [%2] depth %3 x %4 lastx %5 fmt %6/%7\n")
                    .arg(w.calc().entry(), w.txtXreg->text())
                    .arg(stack.depth)
                    .arg(v.XReg.toString(), stack.lastX.toString())
                    .arg(v.DisplayMode)
                    .arg(v.DisplayDigits);
    s += QStringLiteral("  stack");
    for (int i = 1; i < stack.depth && size_t(i) < stack.values.size(); ++i)
        s += QLatin1Char(' ') + stack.values[size_t(i)].toString();
    s += QStringLiteral("\n  list");
    for (int i = 0; i < w.lstStack->count(); ++i)
        s += QStringLiteral(" [") + w.lstStack->item(i)->text() + QLatin1Char(']');
    s += QStringLiteral("\n  readouts [%1] [%2] tape %3 keys %4%5%6%7\n")
             .arg(w.txtLastx->text(), w.txty_Reg->text())
             .arg(v.tape.count())
             .arg(w.cmdDown->isEnabled())
             .arg(w.cmdXchgY->isEnabled())
             .arg(w.cmdLastx->isEnabled())
             .arg(w.cmdSTO->isEnabled());
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "keydiff <sequences> <first seed> [keys per sequence]\n");
        return 2;
    }
    const int sequences = std::atoi(argv[1]);
    const unsigned first = unsigned(std::atoi(argv[2]));
    const int length = argc > 3 ? std::atoi(argv[3]) : 40;
    for (int n = 0; n < sequences; ++n) {
        const unsigned seed = first + unsigned(n);
        std::mt19937 rng(seed);
        DiffPlatform platform;
        frm_Ostrel w(platform);
        const int start = int(rng() % 4); // Standard, Binary, comma locale, Binary after typing
        std::optional<test::CommaLocale> comma;
        if (start == 1 || start == 3)
            w.mnuEngBinary_Click();
        if (start == 2)
            comma.emplace(w);
        QString out = QStringLiteral("sequence %1 start %2\n").arg(seed).arg(start);
        for (int i = 0; i < length; ++i) {
            const Key k = randomKey(rng, w.vp().BinaryMode);
            out += describe(k) + QLatin1Char('\n');
            platform.recording.log.clear();
            if (k.ch)
                QTest::keyClick(w.txtXreg, k.ch, k.mods);
            else
                QTest::keyClick(w.txtXreg, Qt::Key(k.key), k.mods);
            out += platform.recording.log + state(w);
        }
        out += QStringLiteral("  tape\n");
        for (int i = 0; i < w.vp().tape.count(); ++i)
            out += QStringLiteral("    ") + w.vp().tape.line(i) + QLatin1Char('\n');
        std::fputs(out.toUtf8().constData(), stdout);
    }
    return 0;
}
