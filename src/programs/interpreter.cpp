/*
 * Runs the text programs behind the program buttons. runProgramButton reads and checks the loaded
 * file and hands its lines to a Run. The Run finds the "lbl" line named by the button's caption
 * and executes one line at a time until an end at the top level, a stop, or a refusal or error
 * ends it. Each line is split into lowercase, blank-separated words: assignments, if tests and
 * plain word sequences all reach dispatchWord, which handles the program's own statements and
 * otherwise pushes numbers and variables or presses the matching key through ProgramHost. Errors
 * become ProgramError, VbError or RunStopped exceptions that execute catches, and they are shown
 * as one box after the RunSpan has closed. The shared helpers for tokens, operators, number
 * syntax, comparisons, line splitting and file checks follow the Run, together with a step limit
 * that bounds runs.
 */
#include "programs/interpreter.h"

#include "calc/calculator.h"
#include "core/varpub.h"
#include "platform/platform.h"
#include "platform/vberror.h"
#include "programs/keywords.h"
#include "programs/programhost.h"
#include "programs/programstate.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <array>
#include <cmath>

namespace vel {

namespace {

// Zero means no limit. Otherwise each line the loop reads and each dispatched word counts a step,
// and passing the limit ends the run quietly, with no report box.
long gStepLimit = 0;

const QString kErrorTitle = QStringLiteral("Program Error!");
const QString kAttention = QStringLiteral("Attention!");

// How often a run lets the window paint and take Esc.
constexpr qint64 kBreathMs = 10;
// The longest wait of a pause: the clock it was written for counts a day.
constexpr double kLongestPause = 86400;

// Esc or closing the window, seen at a word boundary.
struct RunStopped {};

// Blanks only: a tab is part of a word.
QString trimBlanks(const QString &s)
{
    // Only spaces are removed, at either end: " \tsto 3 " becomes "\tsto 3", whereas
    // QString::trimmed would also drop the tab.
    qsizetype b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' '))
        ++b;
    while (e > b && s[e - 1] == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

QString lowLine(const QString &s)
{
    // Every line kept in low and every dispatched word passes through here, so keywords, labels
    // and variable names match whatever their case.
    return trimBlanks(s).toLower();
}

QString quoted(const QString &s)
{
    // The text inside the quotes is cut to shortenedForBox's default limit, so a long label or
    // line cannot swell a message.
    return QLatin1Char('"') + shortenedForBox(s) + QLatin1Char('"');
}

// Every box of a run goes through here: no text longer than a box can show.
int box(ProgramHost &h, const QString &text, int style, const QString &title)
{
    // The whole text is cut to 2 * kBoxWordChars before ProgramHost::msgBox, and msgBox's answer
    // is returned.
    return h.msgBox(shortenedForBox(text, 2 * kBoxWordChars), style, title);
}

// A number as a trace prints it: a blank or "-", the digits, a blank.
QString printedNumber(double x)
{
    // Uses up to 15 significant digits with the exponent letter upper-cased: -0.5 prints as "-0.5
    // " and 1e20 as " 1E+20 ".
    QString digits = QString::number(std::fabs(x), 'g', 15).toUpper();
    return (x < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

void toNextZone(QString &line)
{
    const qsizetype zone = 14;
    // Pads to the next multiple of 14, and a length already on a boundary stays as it is: 5
    // becomes 14, 14 stays 14, 15 becomes 28, and 0 stays 0.
    line = line.leftJustified((line.size() + zone - 1) / zone * zone, QLatin1Char(' '));
}

bool isStatementWithText(const QString &w)
{
    // Words starting with these prefixes carry free text after them, so line() sends such a line
    // whole to dispatch instead of reporting three or more words as an unknown function.
    static const char *const prefixes[] = {"trac", "cbld", "bold", "name", "gsb", "glb", "dsp", "pause"};
    for (const char *p : prefixes)
        if (w.startsWith(QLatin1String(p)))
            return true;
    return false;
}

class Run {
public:
    // Each raw line is kept beside its trimmed lowercase copy: umsg text comes from raw so it
    // keeps its case, and everything matched comes from low. The breath clock starts here, so the
    // first breathe waits kBreathMs.
    Run(ProgramHost &host, ProgramState &state, const QStringList &lines, bool initRun)
        : h(host), s(state), v(host.vp()), raw(lines), initRun(initRun)
    {
        low.reserve(raw.size());
        for (const QString &l : raw)
            low.push_back(lowLine(l));
        breath.start();
    }

    void execute(const QString &label);
    void listVariables();
    void writeTrace(const QString &item);

private:
    ProgramHost &h;
    ProgramState &s;
    VarPub &v;
    QStringList raw;
    QStringList low;
    bool initRun;
    // Index of the next line to read. After next() it is one past the line being run, which makes
    // it that line's 1-based number in the "near line" messages.
    int counter = 0;
    // Set by end at the top level, by a missing init label and by the step limit; stopped is set
    // only by the stop word, and done() looks at both.
    bool endFlag = false;
    bool stopped = false;
    // Set by the Kill keyword, and then finish leaves out the program tips.
    bool killed = false;
    // gsb stores at index ++depth, so slot 0 is never used and nine nested calls fit; a tenth
    // raises the subscript error.
    int depth = 0;
    std::array<int, 10> returns{};
    std::array<QString, 10> returnRoutines{};
    // The label now running. gsb saves it and end restores it, and the stop and refusal messages
    // name it.
    QString routine;
    // The first line of each "lbl ..." text, made on the first search.
    QHash<QString, int> labelLines;
    QElapsedTimer breath;
    // The first format keyword or dsp of a run saves the setting once, and finish restores it, so
    // a program's display changes last only while it runs.
    bool formatChanged = false;
    int formatSaved = 0;
    bool digitsChanged = false;
    int digitsSaved = 0;
    long steps = 0;
    // The label findLabel could not find; after the error box, execute unbolds every button whose
    // caption matches it.
    QString failedLabel;

    bool done() const { return endFlag || stopped; }
    ProgramError general(int number) const
    {
        return {number, QStringLiteral(" (") + errorDescription(number) + QStringLiteral(") in program near line ") +
                            QString::number(counter)};
    }
    // Every few milliseconds the window paints and Esc is seen; a stop
    // requested there ends the run before the next word.
    // now: at once, as after a box, where Esc may have been pressed.
    void breathe(bool now = false)
    {
        if (!now && breath.elapsed() < kBreathMs)
            return;
        // h.breathe() returns true when Esc or a close was requested; the clock restarts either
        // way, so the next check is kBreathMs later.
        const bool stop = h.breathe();
        breath.restart();
        if (stop)
            throw RunStopped{};
    }
    // A key or the engine refused the step (its message kept, not shown):
    // the run ends here, with that message.
    void refused() const
    {
        // The third field marks the text as whole, so execute shows the refusal as it stands,
        // without the "Error n" prefix.
        if (v.RunRefused)
            throw ProgramError{0,
                               v.RunRefusal + QStringLiteral("\r\rThe run stopped in routine ") + quoted(routine) +
                                   QStringLiteral(" near line ") + QString::number(counter) + QLatin1Char('.'),
                               true};
    }
    QString next()
    {
        // Reading past the last line raises error 62, for example when a routine has no end or a
        // false if finds no endif.
        if (counter >= low.size())
            throw general(62);
        return low[counter++];
    }
    QString nextRaw()
    {
        if (counter >= raw.size())
            throw general(62);
        // Same as next(), but the line keeps its case and only its blanks are trimmed; umsg reads
        // its text this way.
        return trimBlanks(raw[counter++]);
    }
    bool checkFile();
    bool findLabel(const QString &label);
    void line(const QString &l);
    void words(const QStringList &t, int from, int to, int target = -1);
    void ifStatement(const QStringList &t);
    void dispatch(const QString &w, int reg);
    void dispatchWord(QString w, int reg);
    void programCmd(const QString &w, int reg);
    void message();
    void nameStatement(const QString &w);
    void boldStatement(const QString &w, bool bold);
    void flagStatement(const QString &w);
    void traceStatement(const QString &w);
    void endStatement();
    double xNumber();
    void normaliseX();
    int registerNumber(const QString &text);
    void finish();
};

double Run::xNumber()
{
    // A number is returned as it is, and an empty entry counts as 0. A typed text is parsed after
    // trimming, with the locale's separator turned into a point, so "3,5" gives 3.5 when
    // DecimalSep is ','. Base numbers, result markers and text that does not parse raise a type
    // mismatch.
    const Value &x = v.XReg;
    if (x.isNumber())
        return x.number();
    if (x.isEmptyText())
        return 0;
    if (x.isText() && !x.isBaseNumber() && !x.isResultMarker())
        if (const auto d = programNumber(x.text().trimmed().replace(QChar(ushort(v.DecimalSep)), QLatin1Char('.'))))
            return *d;
    throw general(ErrTypeMismatch);
}

int Run::registerNumber(const QString &text)
{
    // The register must be a whole number within ±32767: "4" gives 4, while "2.5" or "40000" raise
    // a type mismatch; negative whole numbers pass here.
    const auto d = programNumber(trimBlanks(text));
    if (!d || *d != std::floor(*d) || std::fabs(*d) > 32767)
        throw general(ErrTypeMismatch);
    return int(*d);
}

bool Run::checkFile()
{
    // Counts statements before the run, skipping umsg text. A line that starts with '\' and ends
    // in "#_" opens a block that goes on while lines end in "#_". The inner loop stops on the
    // block's last line, and the outer ++i steps over it too.
    int ifs = 0, endifs = 0, labels = 0, ends = 0;
    for (qsizetype i = 0; i < low.size(); ++i) {
        const QString &l = low[i];
        if (l.startsWith(QLatin1Char('\\')) && l.endsWith(QLatin1String("#_"))) {
            while (++i < low.size() && low[i].endsWith(QLatin1String("#_"))) {
            }
            continue;
        }
        // An "endif" line also starts with "end", so it counts both as an endif and as an end.
        if (l.startsWith(QLatin1String("endif")))
            ++endifs;
        if (l.startsWith(QLatin1String("if ")))
            ++ifs;
        else if (l.startsWith(QLatin1String("lbl")))
            ++labels;
        else if (l.startsWith(QLatin1String("end")))
            ++ends;
    }
    // More ifs than endifs, or more lbl lines than end lines, shows a box and runs nothing; having
    // fewer is allowed.
    if (ifs > endifs) {
        h.msgBox(QStringLiteral("There is a missing endif statement!"), Mb::Critical, QStringLiteral("If without endif"));
        return false;
    }
    if (labels > ends) {
        h.msgBox(QStringLiteral("There is more lbl statements then end statements!"), Mb::Critical,
                 QStringLiteral("lbl without end"));
        return false;
    }
    return true;
}

bool Run::findLabel(const QString &label)
{
    // Built once per Run and keyed by the whole lowercased line, so "lbl a" is found only for
    // label "a". Scanning upward lets the topmost of duplicate labels win, because each later
    // insert overwrites the one below.
    if (labelLines.isEmpty()) {
        // The line read last is never a label found: the end of the file came with it.
        for (qsizetype i = low.size() - 2; i >= 0; --i)
            if (low[i].startsWith(QLatin1String("lbl ")))
                labelLines.insert(low[i], int(i));
    }
    const auto found = labelLines.constFind(QStringLiteral("lbl ") + label);
    if (found == labelLines.cend()) {
        // The counter moves past the end. A missing "init" only makes execute run nothing; any
        // other missing label is error 32, which execute also uses to unbold that button.
        counter = int(low.size());
        if (label == QLatin1String("init"))
            return false;
        failedLabel = label;
        throw ProgramError{32, QStringLiteral("; Label ") + shortenedForBox(label.toUpper()) +
                                   QStringLiteral(" not assigned!")};
    }
    counter = *found + 1;
    routine = label;
    // Entering init clears every flag and unbolds all 24 buttons before its first line runs.
    if (label == QLatin1String("init")) {
        s.Flags = {};
        for (int i = 0; i < 24; ++i) {
            h.setBold(i, false);
            s.ButtonFlag[size_t(i)] = false;
        }
    }
    return true;
}

// The span of a run's lines: messages of keys and of the engine end it
// instead of showing. The report at its end is shown outside it.
class RunSpan {
public:
    // RunDepth counts nested spans, and the refusal is cleared on entry and on exit, so a refusal
    // left by one run is not seen by the next.
    explicit RunSpan(VarPub &v) : v_(v)
    {
        ++v_.RunDepth;
        clear();
    }
    ~RunSpan()
    {
        --v_.RunDepth;
        clear();
    }
    RunSpan(const RunSpan &) = delete;
    RunSpan &operator=(const RunSpan &) = delete;

private:
    void clear()
    {
        v_.RunRefused = false;
        v_.RunRefusal.clear();
    }
    VarPub &v_;
};

void Run::execute(const QString &label)
{
    struct Report {
        QString text;
        int style;
        QString title;
    };
    // Errors are only recorded inside the span. The box is shown after the span's destructor has
    // lowered RunDepth, so the box is shown in the normal way and is not taken as a refusal.
    std::optional<Report> report;
    bool labelMissing = false;
    {
        const RunSpan span(v);
        try {
            // A digit typed before the run sets flag 19, which a program can test with tf-19.
            if (h.calc().digitTyped())
                s.Flags[19] = true;
            if (checkFile() && findLabel(label)) {
                while (!done()) {
                    if (gStepLimit && ++steps > gStepLimit)
                        break;
                    breathe();
                    const QString l = next();
                    // Blank lines and lines starting with a quote are comments.
                    if (l.isEmpty() || l.startsWith(QLatin1Char('\'')))
                        continue;
                    line(l);
                }
            }
        } catch (const RunStopped &) {
            // Closing the window ends the run without a box; Esc gets the "stopped by the user"
            // notice.
            if (!h.closing())
                report = Report{QStringLiteral("Program stopped by the user in routine ") + quoted(routine) +
                                    QStringLiteral(" near line ") + QString::number(counter),
                                Mb::Information, kAttention};
        } catch (const ProgramError &e) {
            report = Report{e.whole ? e.text : QStringLiteral("Error ") + QString::number(e.number) + e.text,
                            Mb::Critical, kErrorTitle};
            labelMissing = e.number == 32;
        } catch (const VbError &e) {
            // Arithmetic errors thrown as VbError get the program line attached through general.
            const ProgramError g = general(e.number());
            report = Report{QStringLiteral("Error ") + QString::number(g.number) + g.text, Mb::Critical, kErrorTitle};
        }
    }
    if (report)
        box(h, report->text, report->style, report->title);
    if (labelMissing) {
        for (int i = 0; i < 24; ++i)
            if (h.caption(i).toUpper() == failedLabel.toUpper()) {
                h.setBold(i, false);
                s.ButtonFlag[size_t(i)] = false;
            }
    }
    // These are cleared however the run ended, including after an error.
    v.ProgramRunning = false;
    v.KeepFullPrecision = false;
    finish();
}

void Run::finish()
{
    if (formatChanged)
        h.selectFormat(formatSaved);
    if (digitsChanged)
        h.setDigits(QString::number(digitsSaved));
    if (!killed)
        h.programTips();
    if (!v.settings.AutoLoadProgram)
        h.focusEntry();
}

void Run::line(const QString &l)
{
    const QStringList t = programTokens(l);
    // Operators are counted over the whole line, and the ninth raises the subscript error.
    int operators = 0;
    for (const QString &w : t)
        if (!parseProgOperator(w).cls.isEmpty() && ++operators > 8)
            throw general(ErrSubscript);
    const QString &first = t.front();
    // "a = words…" runs word 2 onward and stores each result in variable a; an undeclared name
    // sets LoadAbort and raises error 21.
    if (t.size() >= 3 && t[1] == QLatin1String("=")) {
        const int idx = s.varIndex(first);
        if (idx < 0) {
            s.LoadAbort = true;
            throw ProgramError{21, QStringLiteral(" Variable ") + quoted(first) +
                                       QStringLiteral(" not declared near line ") + QString::number(counter)};
        }
        words(t, 2, int(t.size()), idx);
    } else if (first.startsWith(QLatin1String("if"))) {
        ifStatement(t);
    } else if (t.size() >= 2 && s.varIndex(first) >= 0 && !findKeyword(first)) {
        // The variable's value, then the rest of the line as words.
        words(t, 0, int(t.size()));
    } else if (t.size() >= 3 && !isStatementWithText(first)) {
        throw ProgramError{31, QStringLiteral("; Function ") + quoted(l) + QStringLiteral(" not found near line ") +
                                   QString::number(counter)};
    } else {
        dispatch(l, 0);
    }
}

// Words from..to-1 of a line, each through the dispatcher; with a target
// variable, each result is stored in it.
void Run::words(const QStringList &t, int from, int to, int target)
{
    // With a target, each word's result is stored, so "a = 2 3 +" leaves a holding 5. sto and rcl
    // take the following word as their register.
    for (int i = from; i < to && !done(); ++i) {
        const QString &w = t[i];
        int reg = 0;
        if (w == QLatin1String("sto") || w == QLatin1String("rcl")) {
            // A sto or rcl as the last word, with no register after it, raises a type mismatch.
            if (i + 1 >= to)
                throw general(ErrTypeMismatch);
            reg = registerNumber(t[++i]);
        }
        if (target >= 0)
            v.KeepFullPrecision = true;
        dispatch(w, reg);
        if (target >= 0) {
            s.VarValues[size_t(target)] = xNumber();
            v.KeepFullPrecision = false;
        }
    }
}

void Run::ifStatement(const QStringList &t)
{
    const int n = int(t.size());
    // The left operand runs up to the first comparison operator (math operators do not count), and
    // the right one runs up to "then". Each operand is read from X and dropped. Words after "then"
    // on the same line are not run.
    auto upTo = [&](int from, bool toThen) {
        int i = from;
        while (i < n) {
            const QString cls = parseProgOperator(t[i]).cls;
            if (toThen ? cls == QLatin1String("then") : (!cls.isEmpty() && cls != QLatin1String("math")))
                break;
            ++i;
        }
        return i;
    };
    const int opAt = upTo(1, false);
    words(t, 1, opAt);
    const double a = xNumber();
    h.calc().drop();
    const QString op = opAt < n ? parseProgOperator(t[opAt]).text : QString();
    const int thenAt = upTo(opAt + 1, true);
    words(t, opAt + 1, thenAt);
    const double b = xNumber();
    h.calc().drop();
    const auto result = programIfTest(a, b, op);
    // A missing or unknown operator leaves the test without a result, which is reported as
    // Overflow.
    if (!result)
        throw general(ErrOverflow);
    if (*result)
        return;
    // A false test skips to the matching endif, counting nested ifs. Lines ending in "#_" belong
    // to umsg text and open nothing, and lines are matched by prefix.
    for (int open = 1; open > 0;) {
        const QString l = next();
        if (l.startsWith(QLatin1String("endif")))
            --open;
        else if (l.startsWith(QLatin1String("if")) && !l.endsWith(QLatin1String("#_")))
            ++open;
    }
}

void Run::dispatch(const QString &w, int reg)
{
    // Every word goes through here, so a refusal left by the key it pressed ends the run right
    // after that word.
    dispatchWord(w, reg);
    refused();
}

void Run::dispatchWord(QString w, int reg)
{
    w = lowLine(w);
    // Counting steps per word as well bounds a single long line, not only the number of lines.
    if (gStepLimit && ++steps > gStepLimit) {
        endFlag = true;
        return;
    }
    breathe();
    // trac is handled before the trace write, so a toggle is written only by traceStatement when
    // it turns tracing on.
    if (w.startsWith(QLatin1String("trac"))) {
        traceStatement(w);
        return;
    }
    if (s.TraceOn)
        writeTrace(w);
    if (w == QLatin1String("stop")) {
        box(h, QStringLiteral("Stop Statement encountered at Line ") + QString::number(counter), Mb::Information,
            kAttention);
        stopped = true;
        return;
    }
    if (w.startsWith(QLatin1String("cbld")) || w.startsWith(QLatin1String("bold"))) {
        boldStatement(w, w.startsWith(QLatin1String("bold")));
        return;
    }
    if (w == QLatin1String("umsg")) {
        message();
        return;
    }
    const QString w3 = w.left(3);
    if (w3 == QLatin1String("gsb")) {
        if (depth >= 9)
            throw general(ErrSubscript);
        // The saved counter already points past the gsb line, so end resumes on the line after it.
        returns[size_t(++depth)] = counter;
        returnRoutines[size_t(depth)] = routine;
        // findLabel returns false only for a missing init; any other missing label has already
        // thrown.
        if (!findLabel(w.mid(4)))
            endFlag = true;
        return;
    }
    if (w3 == QLatin1String("glb")) {
        if (!findLabel(w.mid(4)))
            endFlag = true;
        return;
    }
    if (w3 == QLatin1String("sf-") || w3 == QLatin1String("cf-") || w3 == QLatin1String("tf-")) {
        flagStatement(w);
        return;
    }
    // "pause n" waits up to a day. A false answer from h.pause (Esc or a close) stops the run, and
    // a word after "pause " that is not a number raises a type mismatch.
    if (w.startsWith(QLatin1String("pause"))) {
        const auto seconds = programNumber(trimBlanks(w.mid(6)));
        if (!seconds)
            throw general(ErrTypeMismatch);
        // A bounded run does not wait.
        if (*seconds > 0 && !gStepLimit && !h.pause(std::min(*seconds, kLongestPause)))
            throw RunStopped{};
        return;
    }
    // The format keywords only save the format here and then fall through, so their keys are
    // pressed below.
    if (w == QLatin1String("fix") || w == QLatin1String("sci") || w == QLatin1String("eng")) {
        if (!formatChanged) {
            formatChanged = true;
            formatSaved = h.formatIndex();
        }
    } else if (w3 == QLatin1String("dsp")) {
        if (!digitsChanged) {
            digitsChanged = true;
            digitsSaved = v.DisplayDigits;
        }
        h.setDigits(w.mid(4));
        return;
    } else if (w.startsWith(QLatin1String("name"))) {
        nameStatement(w);
        return;
    } else if (w.startsWith(QLatin1String("reset")) || w.startsWith(QLatin1String("aset"))) {
        // "reset" ending in 1 becomes plain reset with register 1, which programCmd turns into the
        // shifted reset.
        if (w.startsWith(QLatin1String("reset"))) {
            if (w.endsWith(QLatin1Char('1')))
                reg = 1;
            w = QStringLiteral("reset");
        }
        // The initialisation a program's reset starts only clears.
        if (initRun && s.ResetFromProgram) {
            s.ResetFromProgram = false;
            return;
        }
    } else if (w == QLatin1String("end")) {
        endStatement();
        return;
    } else if (w == QLatin1String("endif")) {
        return;
    } else if (w.startsWith(QLatin1String("if"))) {
        ifStatement(programTokens(w));
        return;
    } else if (w3 == QLatin1String("sto") || w3 == QLatin1String("rcl")) {
        if (w.size() > 3)
            reg = registerNumber(w.mid(3));
        w = w3;
    }

    if (w == QLatin1String("x")) {
        h.pushNumber(xNumber());
    } else if (w == QLatin1String("y")) {
        const Value &y = h.calc().stack().y;
        h.pushNumber(y.isNumber() ? y.number() : y.toDouble());
    } else if (w == QLatin1String("seed")) {
        // Pushes the seconds since midnight with milliseconds, so 13:00:00.250 pushes 46800.25.
        const QTime t = h.platform().clock().now().time();
        h.pushNumber(t.msecsSinceStartOfDay() / 1000.0);
    } else {
        bool mismatch = false;
        // "1/x" is kept away from programNumber, where the leading 1 would make it a mismatch. A
        // word that starts with a non-zero number and goes on, such as "2x", raises a type
        // mismatch, while "0abc" or "sin" go on to keywords and variables.
        const auto number = w == QLatin1String("1/x") ? std::nullopt : programNumber(w, &mismatch);
        if (mismatch)
            throw general(ErrTypeMismatch);
        if (number) {
            h.pushNumber(*number);
        } else {
            bool unknown = false;
            if (findKeyword(w)) {
                programCmd(w, reg);
            } else if (const int idx = s.varIndex(w); idx >= 0) {
                h.pushNumber(s.VarValues[size_t(idx)]);
            } else {
                unknown = true;
            }
            if (unknown)
                throw ProgramError{31, QStringLiteral("; Function ") + quoted(w) +
                                           QStringLiteral(" not found near line ") + QString::number(counter)};
        }
    }
    // Runs after every pushed or keyed word, so a word that leaves non-numeric text in X raises a
    // type mismatch through xNumber.
    normaliseX();
}

// X is kept as the 15 digits its text shows, on the stack too.
void Run::normaliseX()
{
    // X goes through 15-digit text, so 0.1 + 0.2 (0.30000000000000004) becomes 0.3. The calculator
    // entry at position 1 gets the same value when the depth is over 1 and that entry is a number.
    const Value x(QString::number(xNumber(), 'g', 15).toDouble());
    v.XReg = x;
    Calculator &c = h.calc();
    const Value *top = c.peek(1);
    if (c.depth() > 1 && top && top->isNumber())
        c.replace(1, x);
}

void Run::programCmd(const QString &w, int reg)
{
    Keyword k = *findKeyword(w);
    // ProgramRunning is true only while the key is pressed.
    v.ProgramRunning = true;
    switch (k.step) {
    case KeyStep::Kill:
        killed = true;
        h.pressF11();
        break;
    case KeyStep::Reset:
        // Register 1 turns reset into its shifted form and drops the reset flag. A flagged reset
        // sets ResetFromProgram around the press and presses F11 afterwards unless program mode is
        // on.
        if (reg == 1) {
            k.modifier = Mod::Shift;
            k.resetFlag = false;
        }
        if (k.resetFlag)
            s.ResetFromProgram = true;
        h.press(k, reg);
        if (k.resetFlag) {
            if (!v.ProgramModeOn)
                h.pressF11();
            s.ResetFromProgram = false;
        }
        break;
    case KeyStep::Sto:
        // X is normalised first, so the stored value matches the 15 digits shown.
        normaliseX();
        h.press(k, reg);
        break;
    default:
        h.press(k, reg);
        break;
    }
    v.ProgramRunning = false;
}

void Run::endStatement()
{
    // Returns to the line and routine saved by the matching gsb; at the top level the run ends.
    if (depth > 0) {
        counter = returns[size_t(depth)];
        routine = returnRoutines[size_t(depth)];
        --depth;
        return;
    }
    endFlag = true;
}

void Run::flagStatement(const QString &w)
{
    // Numbers outside 0–19 are ignored, and a non-whole number raises a type mismatch through
    // registerNumber.
    const int n = registerNumber(w.mid(3));
    const bool inRange = n >= 0 && n < 20;
    if (w.startsWith(QLatin1String("sf-"))) {
        if (inRange)
            s.Flags[size_t(n)] = true;
    } else if (w.startsWith(QLatin1String("cf-"))) {
        if (inRange)
            s.Flags[size_t(n)] = false;
    } else if (!inRange) {
        return;
    } else if (s.Flags[size_t(n)]) {
        if (n >= 11)
            s.Flags[size_t(n)] = false;
        if (n == 19)
            h.calc().clearDigitTyped();
    } else {
        // tf-n on a clear flag skips exactly one line.
        next();
    }
}

void Run::message()
{
    // umsg takes its text from the next line, which must start with '\'; the text begins at its
    // third character.
    const QString first = nextRaw();
    if (!first.startsWith(QLatin1Char('\\')))
        throw ProgramError{30, QStringLiteral("; First character not \"\\\"! In program near line ") +
                                   QString::number(counter)};
    QString text = first.mid(2);
    // A line ending in "#_" continues onto the next raw line, with the marker removed.
    while (text.endsWith(QLatin1String("#_"))) {
        text.chop(2);
        text += nextRaw();
    }
    const qsizetype open = text.indexOf(QLatin1Char('{'));
    if (open >= 0) {
        QString after = text.mid(open + 1);
        after.replace(QLatin1Char('}'), h.numDisplay(h.calc().stack().y));
        text = text.left(open) + h.numDisplay(v.XReg) + after;
    }
    text.replace(QLatin1Char('\\'), QLatin1Char('\r'));
    box(h, text, Mb::Information, kAttention);
    // Esc on the box stops the run as well as closing the box.
    breathe(true);
}

void Run::nameStatement(const QString &w)
{
    // "name a caption" renames the button whose caption is the letter a, upper-cased; the new
    // caption starts after "name a ". When no button matches, nothing happens.
    if (w.size() < 6)
        return;
    const QString letter = w.mid(5, 1).toUpper();
    const QString caption = w.mid(7);
    for (int b = 0; b < 24; ++b) {
        if (h.caption(b) != letter)
            continue;
        // A one-character caption above code 96 raises error 4; every letter is above it, because
        // the word is already lowercased.
        if (caption.size() == 1 && caption[0].unicode() > 96)
            throw ProgramError{4, QStringLiteral("; PKP button names beginning with a letter must be greater than 1 "
                                                 "character long! \r\r") +
                                      quoted(w) + QStringLiteral(" near line ") + QString::number(counter)};
        if (caption.isEmpty())
            throw general(ErrIllegalCall);
        h.setCaption(b, caption);
        s.ButtonNames[size_t(b)] = caption;
        return;
    }
}

void Run::boldStatement(const QString &w, bool bold)
{
    // Sets or clears bold on the first button with that caption. A single character is upper-cased
    // to match letter captions, and a longer caption is compared in its lowercased form.
    QString caption = trimBlanks(w.mid(4));
    if (caption.size() == 1)
        caption = caption.toUpper();
    for (int b = 0; b < 24; ++b)
        if (h.caption(b) == caption) {
            h.setBold(b, bold);
            s.ButtonFlag[size_t(b)] = bold;
            return;
        }
}

void Run::traceStatement(const QString &w)
{
    // A word longer than "trac" must hold 1 from its sixth character on and lists the variables;
    // anything else there raises error 33. Plain "trac" toggles tracing and its colour.
    if (w.size() > 4) {
        if (programNumber(trimBlanks(w.mid(5))) != 1.0)
            throw ProgramError{33, QStringLiteral(" illegal character near line ") + QString::number(counter)};
        listVariables();
        return;
    }
    s.TraceOn = !s.TraceOn;
    h.setTraceColour(s.TraceOn ? 0xBFFFFF : 0);
    if (s.TraceOn)
        writeTrace(w);
}

void Run::listVariables()
{
    // Each non-zero variable is put on the stack by setting X and its label "- name " and pressing
    // enter; zero values are left out.
    for (qsizetype i = 0; i < s.VarNames.size() && i < qsizetype(s.VarValues.size()); ++i) {
        if (s.VarValues[size_t(i)] == 0)
            continue;
        v.XReg = Value(s.VarValues[size_t(i)]);
        v.XLabel = QStringLiteral("- ") + s.VarNames[i] + QLatin1Char(' ');
        h.calc().enter();
    }
}

void Run::writeTrace(const QString &item)
{
    Files &f = h.platform().files();
    const QString folder = v.DataFolder + QStringLiteral("Traces/");
    const QString path = folder + s.TraceFileName;
    QByteArray data;
    // The first write since TraceStarted was cleared adds a blank line and a date-and-time header.
    if (!s.TraceStarted) {
        const QDateTime now = h.platform().clock().now();
        const QLocale locale;
        data += '\n' + (locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                        locale.toString(now.time(), QLocale::ShortFormat))
                           .toUtf8() +
                '\n';
    }
    // One line per traced word: the program line, the word and X, each padded to the next
    // 14-column zone. For example, counter 7, "sto" and X 2.5 give " 7 " padded to 14, "sto"
    // padded to 28, then " 2.5 ".
    QString l = printedNumber(counter);
    toNextZone(l);
    l += item;
    toNextZone(l);
    const Value &x = v.XReg;
    // A typed entry is text that is a number, and is printed as one.
    std::optional<double> number;
    if (x.isNumber())
        number = x.number();
    else if (x.isText() && !x.isBaseNumber())
        number = programNumber(x.text().trimmed().replace(QChar(ushort(v.DecimalSep)), QLatin1Char('.')));
    l += number ? printedNumber(*number) : x.toString();
    data += l.toUtf8() + '\n';
    // One line appended at a time: the file grows over runs and loads.
    QString error;
    // A missing Traces folder is made first. A failure to make it or to append ends the run with
    // whole-text error 76, and TraceStarted stays false.
    if (!f.exists(folder) && !f.makeFolder(folder))
        error = QStringLiteral("the Traces folder could not be made");
    else
        f.append(path, data, &error);
    if (!error.isEmpty())
        throw ProgramError{76,
                           QStringLiteral("The trace file \"") + QDir::toNativeSeparators(path) +
                               QStringLiteral("\" could not be written: ") + error +
                               QStringLiteral(". The run stopped near line ") + QString::number(counter) +
                               QLatin1Char('.'),
                           true};
    s.TraceStarted = true;
}

void traceButton(ProgramHost &h, ProgramState &s)
{
    VarPub &v = h.vp();
    // Unshifted toggles tracing, Shift lists the variables, and Ctrl asks for a new trace file
    // name. Every case clears the modifiers afterwards.
    switch (v.ShiftState) {
    case Mod::None:
        s.TraceOn = !s.TraceOn;
        h.setTraceColour(s.TraceOn ? 0xA7FFFF : 0);
        break;
    case Mod::Shift:
        Run(h, s, {}, false).listVariables();
        break;
    case Mod::Ctrl: {
        if (h.msgBox(QStringLiteral("Do you want a new name for the trace file?"), int(Mb::YesNo) + Mb::Question,
                     QStringLiteral("Rename traced.txt")) != Mb::Yes)
            break;
        const auto answer =
            h.platform().ui().inputBox(QStringLiteral("Enter name.ext"), QStringLiteral("New Trace File"),
                                       QStringLiteral("Traced.txt"));
        if (!answer)
            break;
        // An empty answer falls back to Traced.txt, and a name that fails isPlainFileName is
        // refused with a box, keeping the old name.
        const QString name = answer->trimmed().isEmpty() ? QStringLiteral("Traced.txt") : answer->trimmed();
        if (isPlainFileName(name))
            s.TraceFileName = name;
        else
            h.msgBox(QStringLiteral("Please enter a file name only: traces are kept in the Traces folder, so a "
                                    "name may not hold a folder, a drive, \"/\", \"\\\", \"*\" or \"?\"."),
                     Mb::Exclamation, QStringLiteral("New Trace File"));
        break;
    }
    default:
        break;
    }
    v.ShiftState = 0;
    h.modifiersOff();
    h.focusEntry();
}

} // namespace

QStringList programTokens(const QString &line)
{
    // Runs of blanks give no empty words, and tabs stay inside words.
    return lowLine(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

ProgOperator parseProgOperator(const QString &word)
{
    // Classified by the first character. "-5" is math "-", "<>" is class "<" with text "<>", ">="
    // gives text ">" only, and a word starting with "then" is "then". An empty cls means the word
    // is not an operator.
    if (word.isEmpty())
        return {};
    const QChar c = word[0];
    if (QStringLiteral("*/-+^").contains(c))
        return {QStringLiteral("math"), QString(c)};
    if (c == QLatin1Char('='))
        return {QStringLiteral("="), QStringLiteral("=")};
    if (c == QLatin1Char('<') || c == QLatin1Char('>'))
        return {QStringLiteral("<"), word.size() > 1 && word[1] == QLatin1Char('>') ? word.left(2) : word.left(1)};
    if (word.startsWith(QLatin1String("then")))
        return {QStringLiteral("then"), QStringLiteral("then")};
    return {};
}

std::optional<bool> programIfTest(double a, double b, const QString &op)
{
    const double k = 1.00000000000001;
    // "=" also holds when a and b differ only in their last digits. For a = 1 and b =
    // 1.0000000000000002, den is about -1.2e-15, so |a/den| is about 8e14, which is over 1e14.
    if (op == QLatin1String("=")) {
        if (a == b)
            return true;
        const double den = a - b * (1 + 1e-15);
        return den == 0 || std::fabs(a / den) > 1e14;
    }
    if (op == QLatin1String("<>"))
        return a != b;
    // The relative margin is 1e-14: with b = 1, ">" needs a of at least 1.00000000000001. "<>" is
    // an exact test.
    if (op == QLatin1String(">"))
        return b * k <= a;
    if (op == QLatin1String("<"))
        return a * k <= b;
    return std::nullopt;
}

std::optional<double> programNumber(const QString &word, bool *mismatch)
{
    // Accepts a sign, digits with an optional point, and an exponent written with e or d, parsed
    // in the C locale, so "1d3" gives 1000.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([ed][+-]?\\d+)?"), QRegularExpression::CaseInsensitiveOption);
    if (mismatch)
        *mismatch = false;
    const QRegularExpressionMatch m = number.match(word);
    if (!m.hasMatch())
        return std::nullopt;
    QString text = m.captured(0);
    text.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    const double value = QLocale::c().toDouble(text);
    // A match that does not cover the whole word gives no number, and *mismatch is set only when
    // the leading number is non-zero: "2x" is a mismatch, "0x" is not.
    if (m.capturedLength(0) != word.size()) {
        if (mismatch)
            *mismatch = value != 0;
        return std::nullopt;
    }
    if (!std::isfinite(value))
        throw VbError(ErrOverflow);
    return value;
}

QStringList programLines(const QByteArray &file)
{
    // CRLF, CR and LF all end lines, and one empty line after a final newline is dropped:
    // "a\r\nb\n" gives [a, b], and an empty file gives none.
    QString text = QString::fromUtf8(file);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

QString shortenedForBox(const QString &text, qsizetype limit)
{
    // A longer text is cut to limit-1 units plus an ellipsis, so the result is limit units long;
    // reading text[cut-1] needs limit to be at least 2.
    if (text.size() <= limit)
        return text;
    qsizetype cut = limit - 1;
    // A surrogate pair stays whole.
    if (text[cut - 1].isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

QString programFileEncodingProblem(const QByteArray &file)
{
    // Returns empty for usable text, or a phrase for notUtf8Message. The UTF-32 marks are checked
    // before the UTF-16 ones, because the little-endian UTF-32 mark begins with the UTF-16 one.
    if (file.startsWith(QByteArrayView("\xff\xfe\0\0", 4)) || file.startsWith(QByteArrayView("\0\0\xfe\xff", 4)))
        return QStringLiteral("it is UTF-32 text");
    if (file.startsWith("\xff\xfe") || file.startsWith("\xfe\xff"))
        return QStringLiteral("it is UTF-16 text");
    // No text line holds a zero byte; UTF-16 without its mark and binary files do.
    if (file.contains('\0'))
        return QStringLiteral("it holds zero bytes, as UTF-16 text or a binary file does");
    if (file.isValidUtf8())
        return {};
    // Bytes that are no UTF-8: an editor's single-byte code page. The line
    // (counted as programLines counts them) tells the user where to look.
    int line = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (file[i] != '\n' && file[i] != '\r')
            continue;
        if (!QByteArrayView(file).sliced(start, i - start).isValidUtf8())
            break;
        if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n')
            ++i;
        ++line;
        start = i + 1;
    }
    return QStringLiteral("it is Latin-1 or Windows-1252 text (line %1 holds bytes that are not UTF-8)").arg(line);
}

QString notUtf8Message(const QString &fileName, const QString &problem)
{
    return QStringLiteral("The program file ") + quoted(fileName) + QStringLiteral(" is not UTF-8 text: ") + problem +
           QStringLiteral(". Save it as UTF-8 (or plain ASCII) text in your editor and retrieve it again.");
}

bool isPlainFileName(const QString &name)
{
    const QString n = name.trimmed();
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        return false;
    for (const QChar c : n)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("/\\:*?\"<>|").contains(c))
            return false;
    return true;
}

void setProgramStepLimit(long steps)
{
    gStepLimit = steps;
}

void runProgramButton(ProgramHost &h, ProgramState &s, int index)
{
    VarPub &v = h.vp();
    // A pending entry is committed first, so the program sees the typed number in X.
    if (!h.calc().entry().isEmpty()) {
        h.calc().enter();
        // Refused, the typed number waits in the box: the button runs nothing.
        if (h.calc().entering()) {
            h.focusEntry();
            h.modifiersOff();
            return;
        }
    }
    const QString command = h.caption(index).trimmed().toLower();
    // Buttons 3–18 and 20 upward run the routine named by their caption, and only unshifted with a
    // program loaded. 19 is init, 1 and 2 open the Traces and programs folders, and 0 is the trace
    // button.
    const bool programButton = (index >= 3 && index <= 18) || index >= 20;
    if (programButton) {
        if (v.ShiftState != 0) {
            h.focusEntry();
            h.modifiersOff();
            return;
        }
        if (!s.Loaded) {
            h.msgBox(QStringLiteral("No program is loaded: File \u203a Retrieve Program"), Mb::Information,
                     QStringLiteral("Program Mode"));
            h.focusEntry();
            return;
        }
        h.setBold(index, true);
        s.ButtonFlag[size_t(index)] = true;
    }
    // Init clears flags, variable values and bold before running; when a program's reset pressed
    // it, it stops after clearing.
    if (index == 19) {
        if (v.ShiftState != 0)
            return;
        s.Flags = {};
        s.clearValues();
        for (int i = 0; i < 24; ++i) {
            h.setBold(i, false);
            s.ButtonFlag[size_t(i)] = false;
        }
        if (s.ResetFromProgram)
            return;
    }
    if (index == 1 || index == 2) {
        if (v.ShiftState == 0) {
            const QString folder = v.DataFolder + (index == 2 ? QStringLiteral("programs/") : QStringLiteral("Traces/"));
            Files &f = h.platform().files();
            if (!f.exists(folder))
                f.makeFolder(folder);
            // Where no file manager is set up, nothing would show at all.
            if (!h.platform().shell().openFolder(folder))
                h.msgBox(QStringLiteral("The folder %1 could not be opened: no file manager was found to show it.")
                             .arg(QDir::toNativeSeparators(folder)),
                         Mb::Exclamation, QStringLiteral("Program Mode"));
        }
        v.ShiftState = 0;
        h.focusEntry();
        h.modifiersOff();
        return;
    }
    if (index == 0) {
        traceButton(h, s);
        return;
    }
    if (!s.Loaded)
        return;
    // A program file that went away is passed over in silence.
    const auto file = h.platform().files().read(s.Folder + s.LoadedName);
    if (!file) {
        if (!v.settings.AutoLoadProgram)
            h.focusEntry();
        return;
    }
    if (const QString problem = programFileEncodingProblem(*file); !problem.isEmpty()) {
        box(h, notUtf8Message(s.LoadedName, problem), Mb::Critical, kErrorTitle);
        return;
    }
    // The caption, trimmed and lowercased, is the label to run; initRun marks the init button so
    // that execute can tell a program-started reset apart.
    Run(h, s, programLines(*file), index == 19).execute(command);
}

} // namespace vel
