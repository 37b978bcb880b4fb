#pragma once
// The keystroke-program interpreter: a press of a program button, the run of
// a routine over the program's lines, its statements and the loader.
#include <QString>
#include <QStringList>
#include <optional>

namespace vel {

class ProgramHost;
struct ProgramState;

// The words of a line (trimmed, lower case), split at runs of blanks.
QStringList programTokens(const QString &line);

// The class of a word by its first characters: "math", "=", "<", "then" or
// empty when it is no operator; text is what the if test compares.
struct ProgOperator {
    QString cls;
    QString text;
};
ProgOperator parseProgOperator(const QString &word);

// The if test with its tolerance; nullopt for an unknown operator.
std::optional<bool> programIfTest(double a, double b, const QString &op);

// A word that is wholly a number (with "."), its value; nullopt otherwise.
// mismatch is set when the word starts as a number but does not end as one.
std::optional<double> programNumber(const QString &word, bool *mismatch = nullptr);

// The file's lines: UTF-8, CR LF, LF or CR line ends.
QStringList programLines(const QByteArray &file);

// Why a program file cannot be read as UTF-8 text (UTF-16, Latin-1, ...), or empty
// when it can.
QString programFileEncodingProblem(const QByteArray &file);
// The message for such a file.
QString notUtf8Message(const QString &fileName, const QString &problem);

// The report of a run error, as shown after "Error " and the number; a whole
// report is the message as it stands.
struct ProgramError {
    int number;
    QString text;
    bool whole = false;
};

// Message boxes show at most this many characters of a quoted word; longer
// texts end in "…".
constexpr qsizetype kBoxWordChars = 300;
QString shortenedForBox(const QString &text, qsizetype limit = kBoxWordChars);

// A press of function button index while program mode is on.
void runProgramButton(ProgramHost &host, ProgramState &state, int index);
// The loader: the menu command, the start-up load and the direct load.
void loadProgram(ProgramHost &host, ProgramState &state);

// A typed program or trace-file name that stays in its folder.
bool isPlainFileName(const QString &name);

// The board-feet program that the Tables keypad loads.
QByteArray boardFeetProgram();

// Caps the lines and words one run may execute, and skips its pauses (0:
// no cap); the fuzz target sets it.
void setProgramStepLimit(long steps);

} // namespace vel
