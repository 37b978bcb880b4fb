// Random key sequences on the main window, each on a window of its own, and
// what they leave printed: the stack, last x, y, the tape, the messages, the
// entry, the display format and the registers. Two builds given the same
// sequences must print the same text.
//
//   key_sequences FIRST COUNT [KEYS]   sequences FIRST .. FIRST + COUNT - 1
//
// The settings mode runs two calculators on one data folder, as two running
// programs, through random settings changes, saves and restarts, and prints
// the settings file's bytes after each step and what each start read.
//
//   key_sequences settings FIRST COUNT [STEPS]
//
// The units mode starts a calculator on a settings file of random units
// words, then opens the dialogs that own their groups (options chosen at
// random, rows typed, any of their buttons clicked, the default saved or
// not), presses keys on the Engineering and Magnetics keypads and restarts;
// after each step it prints what the resolvers made of the words (parts,
// saved copies, labels, factors, the keys' tooltips and captions) where it
// changed, the stack and tape, and the settings file.
//
//   key_sequences units FIRST COUNT [STEPS]
#include "window/frm_ostrel.h"
#include "calc/calculator.h"
#include "core/varpub.h"
#include "core/settingsfile.h"
#include "keypads/keypad_face.h"
#include "platform/vberror.h"
#include "programs/interpreter.h"
#include "support/test_platform.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

using namespace vel;

// Each value is printed with its kind, so an empty value, a number and a text of the same digits
// never print alike. Numbers get 17 significant digits, so two results that differ only in the
// last bit still print differently.
QString shown(const Value &v)
{
    if (v.isEmpty())
        return QStringLiteral("<empty>");
    if (v.isNumber())
        return QStringLiteral("n:") + QString::number(v.number(), 'g', 17);
    return QStringLiteral("t:\"") + v.text() + QLatin1Char('"');
}

// Entries are printed from index 1 up to depth - 1. The loop is also bounded by values.size(), so
// a depth larger than the vector never reads past its end.
QString stackText(frm_Ostrel &w)
{
    const StackState &s = w.calc().stack();
    QString out = QStringLiteral("depth %1 y %2 lastx %3\n").arg(s.depth).arg(shown(s.y), shown(s.lastX));
    for (int i = 1; i < s.depth && size_t(i) < s.values.size(); ++i)
        out += QStringLiteral("  [%1] %2\n").arg(i).arg(shown(s.values[size_t(i)]));
    return out;
}

// The press and release go to txtXreg, the x box, so the key passes through the window's own key
// handling the way a typed key does.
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
    // The same seed always yields the same picks, so two builds given the same sequence number run
    // the same actions; pick(n) is in 0 .. n - 1.
    auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
    // None is listed three times, so a function key runs unmodified in 3 of 9 picks and with each
    // other modifier in 1 of 9.
    static const int modifiers[] = {Mod::None, Mod::None, Mod::None, Mod::Shift, Mod::Ctrl, Mod::Alt,
                                    Mod::ShiftCtrl, Mod::CtrlAlt, Mod::ShiftAlt};
    // The 100 values split into bands: 30 typing, 3 exponent, 3 chs, 8 enter, 3 drop, 3 swap, 2
    // last x, 6 arithmetic, 22 function keys, 6 keypad changes, 5 registers, 2 reset, 1 digits, 1
    // format, 1 paste, and the last 4 typed keys.
    const int r = pick(100);
    if (r < 30) {
        // Values 10 and 11 both type the point (digit code 10), so the point comes up twice as
        // often as any single digit.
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
        // One arithmetic step in ten runs with Alt or Ctrl held, each half of that time.
        const int mod = pick(10) == 0 ? (pick(2) ? Mod::Alt : Mod::Ctrl) : Mod::None;
        // ShiftState is set just for the call and zeroed after it, so a modifier never carries
        // over into the next action.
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
        // KeypadId is read after the click, so the step line names the keypad the click left
        // showing, which can differ from the one clicked.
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
        // The clipboard holds a plain decimal or the text "#1Fh", each half the time.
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
    // The sizeof ratio counts the table's 10 entries, so any of them can be picked.
    const auto &t = typed[pick(int(sizeof typed / sizeof typed[0]))];
    key(w, t.key, Qt::NoModifier, QString::fromLatin1(t.text));
    return QStringLiteral("typed %1").arg(t.key);
}

// Prints the whole state after a sequence. Numbers go through shown or 'g' with 17 digits so texts
// compare exactly, and each message's carriage returns become '|' so every message stays on one
// line.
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
    // Only registers 1 to 24 that hold something are printed, so a stored value stands out and
    // empty ones add nothing.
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

// One running calculator of the settings mode: its own platform on the shared folder.
struct Running {
    // w is declared after p, so it is destroyed first and the window goes before the platform it
    // was built on.
    std::unique_ptr<test::TestPlatform> p;
    std::unique_ptr<frm_Ostrel> w;
};

void start(Running &r, const QString &root)
{
    // The old window is released before its platform is replaced, keeping the same order as the
    // member declarations.
    r.w.reset();
    // Every start gets a new platform on the same root, so the two calculators and each restart
    // read and write the same settings file.
    r.p = std::make_unique<test::TestPlatform>(root);
    r.p->ui_.allowUnexpected = true;
    // Each modal dialog returns 0 at once, and 1000 empty answers are queued for input prompts so
    // no prompt waits.
    r.p->ui_.onModal = [](QDialog *) { return 0; };
    for (int i = 0; i < 1000; ++i)
        r.p->ui_.inputs.push_back(std::nullopt);
    r.w = std::make_unique<frm_Ostrel>(*r.p);
}

QString settingsPath(const QString &root) { return root + QStringLiteral("Draxholm/Veltrane/Settings.dat"); }

// What a start read from the file.
void dumpStart(QTextStream &out, frm_Ostrel &w)
{
    const VarPub &v = w.vp();
    // The format printed is SavedDisplayMode in binary mode and DisplayMode otherwise, so it shows
    // the format the start would return to.
    out << "  read: ended " << w.programEnded() << " version " << v.settings.SettingsVersion << " format "
        << (v.BinaryMode ? v.SavedDisplayMode : v.DisplayMode) << " digits " << v.UserDigits << " deg " << v.DegMode
        << " grad " << v.GradMode << " extended " << v.ExtendedView << " keypad " << v.KeypadId << " tall "
        << v.TallWindow << " y " << v.YRegBox << " lastx " << v.LastXBox << " skinsoff " << v.SkinsOff << " word "
        << v.WordSize << " tax " << QString::number(v.settings.TaxRate, 'g', 17) << " counts "
        << v.settings.EngInfoCount << ' ' << v.settings.MagInfoCount << " tape \"" << v.settings.DefaultTapeName
        << "\" regs \"" << v.settings.DefaultRegisterName << "\" program \"" << v.settings.ProgramFile
        << "\" autoload " << v.settings.AutoLoadProgram << " top " << v.settings.WindowTop << " left "
        << v.settings.WindowLeft << " units " << v.settings.UnitsWord << ' ' << v.settings.UnitsF3_1 << ' '
        << v.settings.UnitsPW_1 << ' ' << v.settings.UnitsF0_3 << ' ' << v.settings.UnitsF3_3 << " menus "
        << w.mnuAOT->isChecked() << w.mnuLoad->isChecked() << w.mnuPosition->isChecked() << w.mnuSkins->isChecked()
        << '\n';
}

// With no file it prints "no file". Otherwise it prints the size and an MD5 of all bytes, then the
// first kSettingsDataLen bytes of each of three records, kSettingsRecordLen apart, in hex.
void dumpFile(QTextStream &out, const QString &root)
{
    QFile f(settingsPath(root));
    if (!f.open(QIODevice::ReadOnly)) {
        out << "  no file\n";
        return;
    }
    const QByteArray data = f.readAll();
    out << "  file " << data.size() << " bytes, md5 "
        << QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex() << '\n';
    for (int n = 0; n < 3; ++n)
        out << "  record " << n + 1 << ' ' << data.mid(n * kSettingsRecordLen, kSettingsDataLen).toHex() << '\n';
}

// One settings change of a running calculator; its name for the step line.
QString settingsAct(Running &r, std::mt19937 &rng)
{
    frm_Ostrel &w = *r.w;
    test::TestPlatform &p = *r.p;
    VarPub &v = w.vp();
    auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
    // There are 17 cases, and cases 4 and 5 both save, so a save is twice as likely as any other
    // action.
    switch (pick(17)) {
    case 0: w.mnuAOT_Click(); return QStringLiteral("always on top");
    case 1: w.mnuLoad_Click(); return QStringLiteral("always load");
    case 2: w.mnuPosition_Click(); return QStringLiteral("save position");
    case 3: w.mnuSkins_Click(); return QStringLiteral("skins");
    case 4:
    case 5: {
        // The confirmation is answered Yes four times in five.
        const bool yes = pick(5) != 0;
        p.ui_.answers.push_back(yes ? Mb::Yes : Mb::No);
        w.mnuSave_Click();
        return yes ? QStringLiteral("save settings") : QStringLiteral("save settings: no");
    }
    case 6: {
        const int f = pick(3);
        w.optFix_Click(f);
        return QStringLiteral("format %1").arg(f);
    }
    case 7: {
        // A digit count of 0 to 12 is typed before the digits button reads it.
        const int d = pick(13);
        for (const QChar ch : QString::number(d))
            w.calc().typeDigit(ch.digitValue());
        w.cmdDigits_Click();
        return QStringLiteral("digits %1").arg(d);
    }
    case 8: {
        // a = 0 gives degrees, a = 1 gives neither flag, and a = 2 sets both DegMode and GradMode.
        const int a = pick(3);
        v.DegMode = a != 1;
        v.GradMode = a == 2;
        return QStringLiteral("angle %1").arg(a);
    }
    case 9: {
        static const int shifts[] = {Mod::None, Mod::Ctrl, Mod::Alt};
        const int shift = shifts[pick(3)];
        v.ShiftState = uint8_t(shift);
        w.cmdView_Click();
        v.ShiftState = 0;
        return QStringLiteral("view %1").arg(shift);
    }
    case 10: w.cmdDigits_KeyDown(Qt::Key_Control, Mod::Ctrl); return QStringLiteral("tall window");
    case 11:
        switch (pick(7)) {
        case 0: w.mnuStd_Click(); return QStringLiteral("standard");
        case 1: w.mnuEngNormal_Click(); return QStringLiteral("engineering");
        case 2: w.mnuTrig_Click(); return QStringLiteral("trig");
        case 3: w.mnuMag_Click(); return QStringLiteral("magnetics");
        case 4: w.mnuEngBinary_Click(); return QStringLiteral("binary");
        case 5: w.mnuConvert_Click(); return QStringLiteral("convert");
        default: w.TablesKeypad(); return QStringLiteral("tables");
        }
    case 12: {
        // Besides the powers of two from 4 to 64, the list holds 12.5, 0 and 65.
        static const float sizes[] = {4, 8, 12, 16, 32, 64, 12.5f, 0, 65};
        v.WordSize = sizes[pick(9)];
        return QStringLiteral("word size %1").arg(double(v.WordSize));
    }
    case 13: {
        // The rates include a comma decimal, an empty string and zero.
        static const char *const rates[] = {"6.5", "12.3456", "7,25", "", "99.99", "0"};
        const QString rate = QString::fromLatin1(rates[pick(6)]);
        w.SaveTaxRate(rate);
        return QStringLiteral("tax rate \"%1\"").arg(rate);
    }
    case 14: {
        static const int records[] = {1, 3};
        const int record = records[pick(2)];
        const int which = 1 + pick(3);
        // A single bit from 0 to 30 is chosen, so each mask is one set bit and always a positive
        // int32.
        const int32_t oldBits = int32_t(1u << pick(31));
        const int32_t newBits = int32_t(1u << pick(31));
        try {
            w.SaveUnitsDefault(oldBits, newBits, record, which);
        } catch (const VbError &e) {
            return QStringLiteral("units default: error %1").arg(e.number());
        }
        return QStringLiteral("units default %1 %2 %3 %4").arg(record).arg(which).arg(oldBits).arg(newBits);
    }
    case 15: {
        static const char *const names[] = {"tape one", "a name longer than twenty-five letters", "regs", "t2"};
        const QString name = QString::fromLatin1(names[pick(4)]);
        // push_front puts the name ahead of the queued empty answers, so the next input prompt
        // receives it.
        p.ui_.inputs.push_front(name);
        const bool tape = pick(2);
        if (tape)
            w.mnuSaveTape_Click();
        else
            w.mnuSaveMem_Click();
        return QStringLiteral("%1 \"%2\"").arg(tape ? QStringLiteral("save tape") : QStringLiteral("save registers"), name);
    }
    default: {
        static const char *const names[] = {"one.rec", "two.rec"};
        const QString name = QString::fromLatin1(names[pick(2)]);
        p.ui_.inputs.push_front(name);
        w.mnuProgram_Click();
        return QStringLiteral("program \"%1\"").arg(name);
    }
    }
}

int settingsSequences(int first, int count, int steps)
{
    QTextStream out(stdout);
    for (int s = first; s < first + count; ++s) {
        // The seed offsets 1, 7 and 11 in the three modes keep their random streams apart for the
        // same sequence number.
        std::mt19937 rng(uint32_t(s) * 2654435761u + 7);
        auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
        // This platform lives for the whole sequence and only supplies the data root the two
        // calculators share.
        test::TestPlatform folder; // holds the shared data folder
        const QString root = folder.dataRoot();
        const QString data = root + QStringLiteral("Draxholm/Veltrane/");
        QDir().mkpath(data + QStringLiteral("programs"));
        // Both program files hold the same board-feet program, so the program action can open
        // either name.
        for (const char *name : {"one.rec", "two.rec"}) {
            QFile f(data + QStringLiteral("programs/") + QLatin1String(name));
            if (f.open(QIODevice::WriteOnly))
                f.write(boardFeetProgram());
        }
        out << "== settings sequence " << s << '\n';
        // Two sequences in three start from a first-run file with random bytes changed; the rest
        // start with no file.
        if (pick(3) != 0) {
            // An earlier file, with odd bytes anywhere but the version.
            QByteArray file = firstRunSettings(QLatin1Char('.'));
            for (int i = pick(12); i > 0; --i) {
                const int n = pick(3);
                const int at = pick(kSettingsDataLen);
                if (n == 0 && at >= 4 + 28 && at < 4 + 30)
                    continue;
                // Each replaced byte is a capital letter half the time and any byte otherwise,
                // e.g. n = 1 and at = 33 may change, while n = 0 and at = 33 is skipped.
                file[n * kSettingsRecordLen + at] = char(pick(2) ? 'A' + pick(26) : pick(256));
            }
            QFile f(settingsPath(root));
            if (f.open(QIODevice::WriteOnly))
                f.write(file);
        }
        Running calculators[2];
        for (Running &r : calculators) {
            start(r, root);
            dumpStart(out, *r.w);
        }
        dumpFile(out, root);
        for (int k = 0; k < steps; ++k) {
            const int which = pick(2);
            Running &r = calculators[which];
            QString name;
            // One step in twelve restarts a calculator; half of those unload the form first, the
            // rest just replace the window.
            if (pick(12) == 0) {
                if (pick(2)) {
                    int cancel = 0;
                    r.w->Form_Unload(cancel);
                }
                start(r, root);
                name = QStringLiteral("restart");
            } else {
                // The message count before the action means only boxes raised by this step are
                // appended to its line.
                const size_t shown = r.p->ui_.messages.size();
                name = settingsAct(r, rng);
                for (size_t m = shown; m < r.p->ui_.messages.size(); ++m) {
                    const test::Message &box = r.p->ui_.messages[m];
                    name += QStringLiteral("\n  message %1 \"%2\" %3")
                                .arg(box.style)
                                .arg(box.title, QString(box.text)
                                                    .replace(QDir::toNativeSeparators(root), QStringLiteral("<root>"))
                                                    .replace(root, QStringLiteral("<root>"))
                                                    .replace(QLatin1Char('\r'), QLatin1Char('|')));
                }
            }
            // Posted events are delivered before printing, so what queued work changes is already
            // in the file dump.
            QCoreApplication::sendPostedEvents();
            out << k << " calculator " << which << ' ' << name << '\n';
            if (name == QLatin1String("restart"))
                dumpStart(out, *r.w);
            dumpFile(out, root);
        }
        out.flush();
    }
    return 0;
}


// What the resolvers made of the units words.
QString unitsText(const VarPub &v)
{
    // unitsSequences compares this text between steps and prints it only when it changes, so it
    // holds every resolver result the mode watches.
    const UnitsState &u = v.units;
    QString t;
    QTextStream out(&t);
    const SettingsState &s = v.settings;
    out << "  words " << s.UnitsWord << ' ' << s.UnitsF3_1 << ' ' << s.UnitsPW_1 << ' ' << s.UnitsF0_3 << ' '
        << s.UnitsF3_3 << '\n';
    const int32_t parts[] = {u.HdcUnits, u.HdcUnitsSaved, u.BmUnits, u.BmUnitsSaved, u.LsUnits, u.LsUnitsSaved,
                             u.FoUnits, u.FoUnitsSaved, u.LvsMuUnits, u.LvsMuUnitsSaved, u.TempRiseUnits,
                             u.TempRiseUnitsSaved, u.MtlUnits, u.MtlUnitsSaved, u.RhoUnits, u.PwrSupCapUnits,
                             u.PwrSupCapUnitsSaved, u.OhmsUnits, u.OhmsUnitsSaved, u.CcoreUnits, u.CcoreUnitsSaved,
                             u.LvsLoUnits, u.LvsLoUnitsSaved, u.QUnits, u.QUnitsSaved, u.ResonanceUnits,
                             u.ResonanceUnitsSaved};
    out << "  parts";
    for (int32_t part : parts)
        out << ' ' << part;
    out << "\n  labels";
    for (const QString *l : {&u.HdcForceLabel, &u.HdcLengthLabel, &u.HdcCurrentLabel, &u.BmFluxLabel, &u.BmAreaLabel,
                             &u.BmFreqLabel, &u.LsLengthLabel, &u.LvsMuAreaLabel, &u.LvsMuLengthLabel, &u.LvsMuIndLabel,
                             &u.TempRiseDimLabel, &u.TempRiseAreaLabel, &u.TempRiseTempLabel, &u.MtlDimLabel,
                             &u.RhoLengthUnit, &u.RhoAreaLabel, &u.PwrSupCapCapLabel, &u.PwrSupCapFreqLabel,
                             &u.OhmsPowerLabel, &u.OhmsCurrentLabel, &u.OhmsVoltageLabel, &u.OhmsResistanceLabel,
                             &u.CcoreDimLabel, &u.LvsLoIndLabel, &u.QFreqLabel, &u.QIndLabel, &u.ResResistanceLabel,
                             &u.ResCapLabel, &u.ResIndLabel, &u.ResFreqLabel, &u.TempRiseShape})
        out << " \"" << *l << '"';
    out << "\n  factors " << u.WaveformFactor << ' ' << u.ResolveUnitsCalled << ' '
        << QString::number(u.ResistanceFactor, 'g', 17) << ' ' << QString::number(u.CapacitanceFactor, 'g', 17) << ' '
        << QString::number(u.InductanceFactor, 'g', 17) << ' ' << QString::number(u.FrequencyFactor, 'g', 17) << ' '
        << u.MtlCoreType << '\n';
    // Each of the 24 keys prints its engineering tip, magnetics tip and caption, skipping any that
    // are empty.
    for (size_t i = 0; i < 24; ++i) {
        if (!u.EngUnitsTips[i].isEmpty())
            out << "  eng tip " << i << " \"" << u.EngUnitsTips[i] << "\"\n";
        if (!u.MagUnitsTips[i].isEmpty())
            out << "  mag tip " << i << " \"" << u.MagUnitsTips[i] << "\"\n";
        if (!u.MagUnitsCaptions[i].isEmpty())
            out << "  mag caption " << i << " \"" << u.MagUnitsCaptions[i] << "\"\n";
    }
    return t;
}

// A random word: a choice (or none, or two) in each run of bits, or any bits.
int32_t randomUnitsWord(std::mt19937 &rng)
{
    auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
    // One word in four is any 31 bits. Otherwise bits 0..30 are walked in runs of 2 to 5, the last
    // run cut to fit (e.g. first 29 gives count 2). Per run, r = 0 sets nothing, r = 1 picks twice
    // (possibly the same bit), and other values set one bit.
    if (pick(4) == 0)
        return int32_t(rng() & 0x7fffffffu);
    int32_t word = 0;
    for (int first = 0; first < 31;) {
        const int count = std::min(2 + pick(4), 31 - first);
        const int r = pick(8);
        if (r > 0)
            word |= int32_t(1u << (first + pick(count)));
        if (r == 1)
            word |= int32_t(1u << (first + pick(count)));
        first += count;
    }
    return word;
}

// A dialog worked at random: options, rows, then any of its buttons.
int workDialog(QDialog *d, test::TestPlatform &p, std::mt19937 &rng, QStringList &did)
{
    // Shows the dialog, then clicks up to 3 radio options, types into up to 3 line edits, and
    // clicks 1 or 2 buttons other than Help. Each round looks again for visible, enabled widgets
    // and stops once the dialog closes. A dialog still open at the end is rejected, and its result
    // is returned.
    auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
    d->show();
    QCoreApplication::sendPostedEvents();
    did << d->objectName();
    for (int n = pick(4); n > 0 && d->isVisible(); --n) {
        QList<QRadioButton *> options;
        for (QRadioButton *o : d->findChildren<QRadioButton *>())
            if (o->isVisible() && o->isEnabled())
                options << o;
        if (options.isEmpty())
            break;
        QRadioButton *o = options[pick(int(options.size()))];
        did << QStringLiteral("option ") + o->objectName();
        o->click();
    }
    for (int n = pick(4); n > 0 && d->isVisible(); --n) {
        QList<QLineEdit *> rows;
        for (QLineEdit *e : d->findChildren<QLineEdit *>())
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly())
                rows << e;
        if (rows.isEmpty())
            break;
        QLineEdit *e = rows[pick(int(rows.size()))];
        static const char *const numbers[] = {"1", "2.5", "100", "0.01", "47", "1e3", "3"};
        const QString number = QString::fromLatin1(numbers[pick(7)]);
        did << QStringLiteral("row %1 %2").arg(e->objectName(), number);
        e->setFocus();
        e->clear();
        // The number is typed key by key and ended with Return, so the edit's own key handling
        // runs as it would for a user.
        QTest::keyClicks(e, number);
        QTest::keyClick(e, Qt::Key_Return);
    }
    for (int n = 1 + pick(2); n > 0 && d->isVisible(); --n) {
        QList<QPushButton *> buttons;
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->isVisible() && b->isEnabled() && !b->text().contains(QLatin1String("Help")))
                buttons << b;
        if (buttons.isEmpty())
            break;
        QPushButton *b = buttons[pick(int(buttons.size()))];
        // A single Yes or No is queued before each button, for any message box that button raises.
        p.ui_.answers = {pick(2) ? Mb::Yes : Mb::No};
        did << QStringLiteral("button ") + b->text();
        b->click();
        QCoreApplication::sendPostedEvents();
    }
    // Clearing the answers means a later box outside this dialog never takes a leftover answer.
    p.ui_.answers.clear();
    if (d->isVisible())
        d->reject();
    return d->result();
}

QString unitsAct(Running &r, std::mt19937 &rng, QStringList &did)
{
    frm_Ostrel &w = *r.w;
    test::TestPlatform &p = *r.p;
    VarPub &v = w.vp();
    auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
    // a from 0 to 9 presses a dialog key, 10 to 18 runs an ordinary action, possibly after
    // switching keypad, and 19 asks for a restart.
    const int a = pick(20);
    if (a < 10) {
        const bool eng = pick(2);
        if (eng)
            w.mnuEngNormal_Click();
        else
            w.mnuMag_Click();
        const KeypadFace &face = eng ? engineeringFace() : magneticsFace();
        std::vector<int> keys;
        // Only keys whose colour is not Face are candidates, so a pick never lands on one of those
        // keys.
        for (int i = 0; i < 24; ++i)
            if (face[size_t(i)].colour != KeyColour::Face)
                keys.push_back(i);
        const int b = keys[size_t(pick(int(keys.size())))];
        int depth = 0;
        // The depth counter means only the first modal dialog of the press is worked, while nested
        // ones return 0 at once. The handler captures locals by reference, so it is replaced below
        // before they go out of scope.
        p.ui_.onModal = [&](QDialog *d) { return depth++ ? 0 : workDialog(d, p, rng, did); };
        // LightBlue keys get a mouse-down with Ctrl held, logged as options; the other keys get a
        // plain click.
        if (face[size_t(b)].colour == KeyColour::LightBlue) {
            v.ShiftState = uint8_t(Mod::Ctrl);
            w.cmdFunctions_MouseDown(b, 2, Mod::Ctrl);
        } else {
            v.ShiftState = 0;
            w.cmdFunctions_Click(b);
        }
        v.ShiftState = 0;
        p.ui_.onModal = [](QDialog *) { return 0; };
        return QStringLiteral("%1 key %2 %3").arg(eng ? QStringLiteral("engineering") : QStringLiteral("magnetics")).arg(b)
            .arg(face[size_t(b)].colour == KeyColour::LightBlue ? QStringLiteral("options") : QStringLiteral("dialog"));
    }
    if (a < 19) {
        if (pick(2)) {
            if (pick(2))
                w.mnuEngNormal_Click();
            else
                w.mnuMag_Click();
        }
        return act(w, p, rng);
    }
    return QStringLiteral("restart");
}

int unitsSequences(int first, int count, int steps)
{
    QTextStream out(stdout);
    for (int s = first; s < first + count; ++s) {
        std::mt19937 rng(uint32_t(s) * 2654435761u + 11);
        test::TestPlatform folder;
        const QString root = folder.dataRoot();
        QDir().mkpath(root + QStringLiteral("Draxholm/Veltrane"));
        QByteArray file = firstRunSettings(QLatin1Char('.'));
        // Records 1 and 3 of a first-run file get random units words, with r1.C holding its word
        // times 10000 in a 64-bit field.
        SettingsRecord r1 = recordOf(file, 1), r3 = recordOf(file, 3);
        r1.L1 = randomUnitsWord(rng);
        r1.L2 = randomUnitsWord(rng);
        r1.C = int64_t(randomUnitsWord(rng)) * 10000;
        r3.L1 = randomUnitsWord(rng);
        r3.L2 = randomUnitsWord(rng);
        putRecord(file, 1, r1);
        putRecord(file, 3, r3);
        {
            QFile f(settingsPath(root));
            if (f.open(QIODevice::WriteOnly))
                f.write(file);
        }
        out << "== units sequence " << s << '\n';
        Running r;
        start(r, root);
        QString units = unitsText(r.w->vp());
        out << units;
        for (int k = 0; k < steps; ++k) {
            QStringList did;
            const size_t seen = r.p->ui_.messages.size();
            const QString name = unitsAct(r, rng, did);
            // The restart always unloads the form before starting again on the same root.
            if (name == QLatin1String("restart")) {
                int cancel = 0;
                r.w->Form_Unload(cancel);
                start(r, root);
            }
            QCoreApplication::sendPostedEvents();
            out << k << ' ' << name << (did.isEmpty() ? QString() : QStringLiteral(": ") + did.join(QStringLiteral(", ")))
                << ": depth " << r.w->calc().depth() << " x " << shown(r.w->vp().XReg) << " label \""
                << r.w->vp().XLabel << "\" tape " << r.w->vp().tape.count() << '\n';
            for (size_t m = seen; m < r.p->ui_.messages.size(); ++m) {
                const test::Message &box = r.p->ui_.messages[m];
                out << "  message " << box.style << " \"" << box.title << "\" "
                    << QString(box.text).replace(QLatin1Char('\r'), QLatin1Char('|')) << '\n';
            }
            // The units text is printed only when it differs from the last printed one, keeping
            // the output to the steps that changed it.
            if (const QString now = unitsText(r.w->vp()); now != units) {
                units = now;
                out << units;
            }
            dumpFile(out, root);
        }
        dump(out, *r.w, *r.p);
        out.flush();
    }
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform is set before QApplication is built, so the tool runs without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The settings and units modes need at least FIRST and COUNT after the word, with 60 and 40
    // steps by default.
    if (argc >= 4 && QByteArray(argv[1]) == "settings")
        return settingsSequences(std::atoi(argv[2]), std::atoi(argv[3]), argc > 4 ? std::atoi(argv[4]) : 60);
    if (argc >= 4 && QByteArray(argv[1]) == "units")
        return unitsSequences(std::atoi(argv[2]), std::atoi(argv[3]), argc > 4 ? std::atoi(argv[4]) : 40);
    // Fewer than two arguments print the usage and exit with status 2.
    if (argc < 3) {
        std::fprintf(stderr, "usage: key_sequences FIRST COUNT [KEYS]\n       key_sequences settings FIRST COUNT [STEPS]\n"
                             "       key_sequences units FIRST COUNT [STEPS]\n");
        return 2;
    }
    const int first = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    const int keys = argc > 3 ? std::atoi(argv[3]) : 60;
    QTextStream out(stdout);
    for (int s = first; s < first + count; ++s) {
        // Each sequence gets a fresh platform and window, so no state passes from one sequence to
        // the next.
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
            // Posted events are delivered before each step line is printed.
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
