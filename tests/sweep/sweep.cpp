#include "sweep.h"

#include "keypads/dispatch.h"
#include "keypads/keypad_face.h"
#include "platform/appstyle.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QProxyStyle>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

// The sanitizers' build: slower, and the sanitizers end a failing process.
#if defined(__SANITIZE_ADDRESS__)
#define VEL_SWEEP_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEL_SWEEP_SANITIZED 1
#endif
#endif
#ifdef VEL_SWEEP_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace vel::test::sweep {

namespace {

// A press takes milliseconds; the sanitizers' build runs several times
// slower, and a loaded machine slower still.
#ifdef VEL_SWEEP_SANITIZED
constexpr int kPressSeconds = 20;
#else
constexpr int kPressSeconds = 5;
#endif

using Clock = std::chrono::steady_clock;

// The press under way, as plain characters: read by the watchdog's thread
// seconds after it was written, and by a crash's handler, where nothing may
// be allocated or locked.
char pressText[1024];
std::atomic<int64_t> deadline{0}; // in milliseconds of the steady clock; 0: no press under way

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

void tell(const char *what)
{
    const ssize_t n = write(2, what, std::strlen(what));
    const ssize_t m = write(2, pressText, std::strlen(pressText));
    const ssize_t end = write(2, "\n", 1);
    (void)n;
    (void)m;
    (void)end;
}

void watch()
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const int64_t d = deadline.load();
        if (d == 0 || nowMs() < d)
            continue;
        char what[128];
        std::snprintf(what, sizeof what, "\nFAILED: a press ran for more than %d s and was stopped: ", kPressSeconds);
        tell(what);
        // No exit handlers: the main thread is still inside the press.
        _exit(3);
    }
}

// A press that crashes the process (or, in the sanitizers' build, makes
// them stop it) is named before the process ends.
void diedPressing()
{
    if (deadline.load() != 0)
        tell("\nFAILED: the process died during the press: ");
}

#ifndef VEL_SWEEP_SANITIZED
void onSignal(int signal)
{
    diedPressing();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

void startWatching()
{
    std::thread(watch).detach();
#ifdef VEL_SWEEP_SANITIZED
    __sanitizer_set_death_callback(diedPressing);
#else
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, onSignal);
#endif
}

} // namespace

void Watchdog::pressing(const std::string &what)
{
    static std::once_flag started;
    std::call_once(started, startWatching);
    deadline = 0;
    const size_t n = std::min(what.size(), sizeof pressText - 1);
    std::memcpy(pressText, what.data(), n);
    pressText[n] = 0;
    deadline = nowMs() + kPressSeconds * 1000;
}

void Watchdog::done()
{
    deadline = 0;
}

// ---- the platform ----

int SweepUi::msgBox(const QString &text, int style, const QString &title)
{
    if (title == QLatin1String("Unexpected Error!"))
        guardBoxes.push_back(text.simplified().toStdString());
    boxes.push_back(text);
    return firstButton(style);
}

std::optional<QString> SweepUi::inputBox(const QString &, const QString &, const QString &)
{
    return std::nullopt;
}

int SweepUi::showModal(QDialog *d)
{
    d->show();
    // Esc where the window has its focus; Return presses its default button.
    for (int i = 0; i < 4 && d->isVisible(); ++i) {
        QWidget *focus = d->focusWidget() ? d->focusWidget() : d;
        QTest::keyClick(focus, i == 0 && closeByDefaultButton ? Qt::Key_Return : Qt::Key_Escape);
    }
    if (d->isVisible()) {
        ADD_FAILURE() << d->objectName().toStdString() << " stayed open after Esc";
        d->reject();
    }
    return d->result();
}

// ---- names ----

const KeypadName kKeypads[7] = {
    {Keypad::Standard, "Standard"}, {Keypad::Engineering, "Engineering"}, {Keypad::Trigonometry, "Trigonometry"},
    {Keypad::Convert, "Convert"},   {Keypad::Magnetics, "Magnetics"},     {Keypad::Binary, "Binary"},
    {Keypad::Tables, "Tables"},
};

const char *keypadName(int id)
{
    for (const KeypadName &k : kKeypads)
        if (k.id == id)
            return k.name;
    return "?";
}

std::string formName(int form)
{
    if (form == 0)
        return "none";
    std::string n;
    for (auto [bit, name] : {std::pair{Mod::Shift, "Shift"}, {Mod::Ctrl, "Ctrl"}, {Mod::Alt, "Alt"}})
        if (form & bit)
            n += (n.empty() ? "" : "+") + std::string(name);
    return n;
}

std::vector<QString> everyValue()
{
#ifndef VEL_SWEEP_SANITIZED
    const char *const values[] = {"0",    "5",   "-5",    "1e4",   "-1e4",  "1e6",    "-1e6",
                                  "1e9", "-1e9", "3e38", "-3e38", "1e308", "-1e308", "1e-308"};
#else
    // The sanitizers' build, several times slower, takes the values at the
    // edges: what it adds (memory, undefined behaviour) follows the paths,
    // which these reach; the normal build presses every value.
    const char *const values[] = {"0", "-5", "3e38", "-1e308", "1e-308"};
#endif
    std::vector<QString> all;
    for (const char *x : values)
        all.push_back(QString::fromLatin1(x));
    return all;
}

const char *const kBaseValue = "#52d";

std::string xName(const QString &x, X how)
{
    return "x " + x.toStdString() + (how == X::Typed ? " typed" : " entered");
}

// ---- the window ----

namespace {

// A folder in memory where the system has one: Reset writes its undo file
// and syncs it, which on a disk costs more than the press.
QString dataFolder()
{
    static QTemporaryDir *dir = [] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        return shm.isDir() && shm.isWritable() ? new QTemporaryDir(QStringLiteral("/dev/shm/veltrane-sweep-XXXXXX"))
                                               : new QTemporaryDir;
    }();
    return dir->path() + QLatin1Char('/');
}

class LaidAtOnce : public QProxyStyle {
public:
    LaidAtOnce() : QProxyStyle(newApplicationStyle()) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        return hint == SH_Widget_Animation_Duration ? 0 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

Qt::KeyboardModifiers modifiersOf(int form)
{
    Qt::KeyboardModifiers m;
    if (form & Mod::Shift)
        m |= Qt::ShiftModifier;
    if (form & Mod::Ctrl)
        m |= Qt::ControlModifier;
    if (form & Mod::Alt)
        m |= Qt::AltModifier;
    return m;
}

} // namespace

SweepWindow &SweepWindow::get()
{
    // Lives until the process ends, as the program's window does.
    static SweepWindow *s = [] {
        auto *p = new SweepPlatform(dataFolder());
        auto *w = new frm_Ostrel(*p);
        return new SweepWindow(*p, *w);
    }();
    return *s;
}

SweepWindow::SweepWindow(SweepPlatform &p, frm_Ostrel &window) : w(window), platform(p)
{
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    // On the screen and active, but not painted: the widgets' contents are
    // what is read, and painting each click costs more than the click.
    w.setUpdatesEnabled(false);
    // The layout lays the keys at once, not at the next tick of an animation
    // that only the event loop ends (nothing runs it between clicks here).
    w.centralWidget()->setStyle(new LaidAtOnce);
    faults();
}

bool SweepWindow::skinsOn() const
{
    return !w.vp().SkinsOff;
}

void SweepWindow::useSkins(bool on)
{
    if (skinsOn() != on)
        trigger(w.mnuSkins);
}

void SweepWindow::useKeypad(int keypad)
{
    VarPub &v = w.vp();
    if (v.ProgramModeOn)
        click(w.cmdF11, 0);
    if (v.MemoryArrayMode)
        click(w.cmdF12, 0);
    if (v.KeypadId == keypad && v.TablesActive == (keypad == Keypad::Tables))
        return;
    switch (keypad) {
    case Keypad::Standard: trigger(w.mnuStd); break;
    case Keypad::Engineering: trigger(w.mnuEngNormal); break;
    case Keypad::Trigonometry: trigger(w.mnuTrig); break;
    case Keypad::Convert: trigger(w.mnuConvert); break;
    case Keypad::Magnetics: trigger(w.mnuMag); break;
    case Keypad::Binary: trigger(w.mnuEngBinary); break;
    case Keypad::Tables: key(Qt::Key_F9); break;
    default: break;
    }
}

void SweepWindow::escAndReset()
{
    // What the last press posted is done first, as the program's event loop
    // does between a user's clicks (calls queued for later, objects left to
    // be deleted).
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    click(w.cmdEsc, 0);
    click(w.cmdReset, 0);
}

void SweepWindow::start(int keypad, bool skins, const QString &x, X how)
{
    useSkins(skins);
    useKeypad(keypad);
    escAndReset();
    // y on the window's own keys, x typed into the entry box.
    click(w.cmdNumPad[7], 0);
    click(w.cmdEnter, 0);
    type(x);
    if (how == X::Entered)
        key(Qt::Key_Return);
}

void SweepWindow::type(const QString &number)
{
    if (number.startsWith(QLatin1Char('#'))) {
        QTest::keyClicks(w.txtXreg, number);
        return;
    }
    // The minus sign of the number is CHS on its digits ("\"); the
    // exponent's is typed after its mark.
    const bool negative = number.startsWith(QLatin1Char('-'));
    const QString rest = negative ? number.mid(1) : number;
    const qsizetype e = rest.indexOf(QLatin1Char('e'));
    QTest::keyClicks(w.txtXreg, rest.left(e < 0 ? rest.size() : e));
    if (negative)
        QTest::keyClicks(w.txtXreg, QStringLiteral("\\"));
    // In program mode letters press the program's keys: "`" is the exponent's mark.
    if (e >= 0)
        QTest::keyClicks(w.txtXreg, (w.vp().ProgramModeOn ? QStringLiteral("`") : QStringLiteral("e")) + rest.mid(e + 1));
}

void SweepWindow::key(Qt::Key k, Qt::KeyboardModifiers m)
{
    QTest::keyClick(w.txtXreg, k, m);
}

namespace {

// The modifier keys of a combination, in the order they go down.
const std::pair<Qt::Key, Qt::KeyboardModifier> kModifierKeys[] = {
    {Qt::Key_Shift, Qt::ShiftModifier}, {Qt::Key_Control, Qt::ControlModifier}, {Qt::Key_Alt, Qt::AltModifier}};

void holdModifiers(QWidget *box, Qt::KeyboardModifiers m)
{
    Qt::KeyboardModifiers held;
    for (auto [k, bit] : kModifierKeys)
        if (m & bit) {
            held |= bit;
            QTest::keyPress(box, k, held);
        }
}

void releaseModifiers(QWidget *box, Qt::KeyboardModifiers m)
{
    Qt::KeyboardModifiers held = m;
    for (auto [k, bit] : kModifierKeys)
        if (m & bit) {
            QTest::keyRelease(box, k, held);
            held &= ~bit;
        }
}

bool onShow(const QPushButton *b)
{
    return !b->isHidden() && b->isEnabled();
}

} // namespace

bool SweepWindow::click(QPushButton *b, int form)
{
    if (!onShow(b))
        return false;
    const Qt::KeyboardModifiers m = modifiersOf(form);
    // The keys held in the entry box lay the skin of their combination.
    const bool hold = skinsOn() && form != 0;
    if (hold)
        holdModifiers(w.txtXreg, m);
    const bool shown = onShow(b);
    if (shown)
        QTest::mouseClick(b, Qt::LeftButton, m);
    if (hold)
        releaseModifiers(w.txtXreg, m);
    return shown;
}

std::array<bool, 24> SweepWindow::shownWithSkins(int keypad, int form)
{
    const bool skins = skinsOn();
    useSkins(true);
    useKeypad(keypad);
    escAndReset();
    holdModifiers(w.txtXreg, modifiersOf(form));
    std::array<bool, 24> shown{};
    for (int i = 0; i < 24; ++i)
        shown[size_t(i)] = onShow(w.cmdFunctions[size_t(i)]);
    releaseModifiers(w.txtXreg, modifiersOf(form));
    useSkins(skins);
    return shown;
}

void SweepWindow::trigger(QAction *a)
{
    QMenu *menu = nullptr;
    for (QMenu *m : {w.mnuFile, w.mnuHelp})
        if (m->actions().contains(a))
            menu = m;
    if (menu)
        emit menu->aboutToShow();
    a->trigger();
    if (menu)
        emit menu->aboutToHide();
}

std::vector<std::string> SweepWindow::faults()
{
    std::vector<std::string> f = shownFaults(w);
    for (const std::string &box : platform.sweepUi.guardBoxes)
        f.push_back("the guard's box: " + box);
    platform.sweepUi.guardBoxes.clear();
    return f;
}

SweepWindow::Outcome SweepWindow::press(const std::string &what, const std::function<void()> &setUp,
                                        const std::function<bool()> &act, std::optional<TypedNumber> rule)
{
    Watchdog::pressing(what);
    std::vector<std::string> found;
    Outcome o;
    // An error the guard on the events did not meet (one the test's own
    // calls raise) fails the press, not the rest of the sweep.
    auto guarded = [&](const char *when, const std::function<void()> &f) {
        try {
            f();
            return true;
        } catch (const std::exception &e) {
            found.push_back(std::string("an error escaped ") + when + ": " + e.what());
        } catch (...) {
            found.push_back(std::string("an error escaped ") + when);
        }
        o.sound = expectSound(what, found);
        Watchdog::done();
        return false;
    };
    // What setting up shows is checked too; a press that follows another at
    // once was checked with it.
    if (setUp && !guarded("setting up", [&] {
            setUp();
            for (std::string &f : faults())
                found.push_back("after setting up, " + f);
        }))
        return o;
    const HeldState before(w);
    platform.sweepUi.boxes.clear();
    if (!guarded("the press", [&] { o.pressed = act(); }))
        return o;
    o.boxes = std::move(platform.sweepUi.boxes);
    platform.sweepUi.boxes.clear();
    if (!o.pressed) {
        Watchdog::done();
        return o;
    }
    if (!guarded("the checks", [&] {
            for (std::string &f : faults())
                found.push_back(std::move(f));
            if (rule)
                for (std::string &f : noResultFaults(w, before, *rule))
                    found.push_back(std::move(f));
        }))
        return o;
    o.sound = expectSound(what, found);
    Watchdog::done();
    return o;
}

bool SweepWindow::expectSound(const std::string &what, const std::vector<std::string> &faults)
{
    ++presses;
    if (faults.empty())
        return true;
    ++outOfStep;
    ADD_FAILURE() << what << ": " << joined(faults);
    return false;
}

// ---- a function key ----

namespace {

// A button's plain caption as its keypad lays it ("" where a units
// resolver writes it).
std::string captionOf(int keypad, int button)
{
    const KeypadFace *face = nullptr;
    switch (keypad) {
    case Keypad::Standard: face = &standardFace(); break;
    case Keypad::Engineering: face = &engineeringFace(); break;
    case Keypad::Trigonometry: face = &trigonometryFace(); break;
    case Keypad::Convert: face = &convertFace(); break;
    case Keypad::Magnetics: face = &magneticsFace(); break;
    case Keypad::Binary: face = &binaryFace(); break;
    case Keypad::Tables: face = &tablesFace(); break;
    default: return {};
    }
    const char *c = (*face)[size_t(button)].caption;
    return c ? QString::fromUtf8(c).simplified().toStdString() : std::string();
}

} // namespace

TypedNumber typedNumberOf(int keypad, int button, int form)
{
    if (keypad == Keypad::Binary && isBinaryTypingKey(button))
        return TypedNumber::Typing;
    if (opensWindow(keypad, button, form) || quietCommit(keypad, button))
        return TypedNumber::StaysTyped;
    return TypedNumber::Entered;
}

SweepWindow::Outcome pressFunction(SweepWindow &s, int keypad, bool skins, int button, int form, const QString &x,
                                   X how)
{
    QPushButton *b = s.w.cmdFunctions[size_t(button)];
    const std::string what = std::string(keypadName(keypad)) + " key " + std::to_string(button) + " \"" +
                             captionOf(keypad, button) + "\" " +
                             formName(form) + ", skins " + (skins ? "on" : "off") + ", " + xName(x, how);
    return s.press(
        what, [&] { s.start(keypad, skins, x, how); }, [&] { return s.click(b, form); },
        typedNumberOf(keypad, button, form));
}

bool refusedTheForm(const SweepWindow::Outcome &o)
{
    for (const QString &box : o.boxes)
        if (box.startsWith(QLatin1String("That Extended key (or keys) not valid for that function")))
            return true;
    return false;
}

} // namespace vel::test::sweep
