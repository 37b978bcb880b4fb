// Loading a keystroke program: choosing the file, reading its declaration
// and running its initialisation.
#include "core/varpub.h"
#include "platform/platform.h"
#include "platform/vberror.h"
#include "programs/interpreter.h"
#include "programs/programhost.h"
#include "programs/programstate.h"

#include <QDir>
#include <optional>

namespace vel {

namespace {

const QString kErrorTitle = QStringLiteral("Program Error!");

void reportGeneral(ProgramHost &h, int number)
{
    h.msgBox(QStringLiteral("Error ") + QString::number(number) + QStringLiteral(" (") + errorDescription(number) +
                 QLatin1Char(')'),
             Mb::Critical, kErrorTitle);
}

QString completedName(const QString &answer)
{
    if (answer.size() < 5 || answer[answer.size() - 4] != QLatin1Char('.'))
        return answer + QStringLiteral(".rec");
    return answer;
}

// The names of a "#" line: they start at the line's third character; "#"
// alone declares one empty name.
QStringList declaredNames(const QString &line)
{
    QStringList names = programTokens(line.trimmed().toLower().mid(2));
    if (names.isEmpty())
        names = QStringList{QString()};
    return names;
}

// The loader's message for a bad declared name, or empty.
QString checkNames(const QStringList &names)
{
    for (const QString &n : names) {
        if (n.isEmpty())
            continue;
        const QChar c = n[0].toUpper();
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return QStringLiteral("Variables must begin with a letter or number only!");
        if (n == QLatin1String("x") || n == QLatin1String("y"))
            return QStringLiteral("Letter Variables must be 2 characters long!");
    }
    return {};
}

// A link in the folder may lead to a file outside it: only a file inside the
// folder, once links are resolved, is loaded. Tells the user otherwise.
bool leadsOutside(ProgramHost &h, const QString &folder, const QString &name)
{
    Files &files = h.platform().files();
    const QString inside = files.resolvedPath(folder);
    if (!inside.isEmpty() && files.resolvedPath(folder + name).startsWith(inside + QLatin1Char('/')))
        return false;
    h.msgBox(name + QStringLiteral(" leads to a file outside the folder ") + folder +
                 QStringLiteral(": programs are loaded only from inside it. Copy the program into the folder "
                                "instead of linking it."),
             Mb::Exclamation, QStringLiteral("Load Program"));
    return true;
}

} // namespace

namespace {

enum class Loaded { Done, AskAgain };

// What the loader refuses in a file, found before anything changes: a file
// that cannot be read, one that is not UTF-8 text, a bad declaration, no
// declaration before the first routine, no routine at all. A refused file
// leaves the program loaded before (or none) as it was.
std::optional<Loaded> refusal(ProgramHost &h, const QString &name, const std::optional<QByteArray> &file,
                              const QString &why)
{
    // The loader has found the file: it is no plain file (a named pipe, a
    // folder) or may not be read.
    if (!file) {
        h.msgBox(QStringLiteral("Error 75 (") + errorDescription(75) + QStringLiteral(")\r") + name +
                     QStringLiteral(" could not be read: ") + why + QLatin1Char('.'),
                 Mb::Critical, kErrorTitle);
        return Loaded::AskAgain;
    }
    if (const QString problem = programFileEncodingProblem(*file); !problem.isEmpty()) {
        h.msgBox(notUtf8Message(name, problem), Mb::Critical, kErrorTitle);
        return Loaded::AskAgain;
    }
    bool declared = false;
    for (const QString &line : programLines(*file)) {
        const QStringList words = programTokens(line);
        const QString first = words.isEmpty() ? QString() : words.front();
        if (first.startsWith(QLatin1String("lbl"))) {
            if (declared)
                return std::nullopt;
            h.msgBox(QStringLiteral("Program not initialized, first unignored character has to be \"#\" !"),
                     Mb::Critical, kErrorTitle);
            return Loaded::Done;
        }
        if (!first.startsWith(QLatin1Char('#')))
            continue;
        const QString bad = checkNames(declaredNames(line));
        if (!bad.isEmpty()) {
            h.msgBox(bad, Mb::Critical, kErrorTitle);
            return Loaded::Done;
        }
        declared = true;
    }
    reportGeneral(h, 62);
    return Loaded::AskAgain;
}

// Steps from the open on, for a file refusal() let through: the declaration,
// the initialisation runs and the checks.
void readProgram(ProgramHost &h, ProgramState &s, const QString &folder, const QString &name, const QByteArray &file)
{
    VarPub &v = h.vp();
    v.settings.ProgramFile = name;
    s.LoadedName = name;
    s.Folder = folder;
    s.Loaded = true;
    s.ButtonNames = {};
    s.VarNames = QStringList{QString()};
    s.clearValues();
    if (!v.ProgramModeOn)
        h.programMode();

    const QStringList lines = programLines(file);
    bool declared = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (declared) {
            declared = false;
            runProgramButton(h, s, 19);
            if (s.LoadAbort) {
                s.LoadAbort = false;
                return;
            }
        }
        const QStringList words = programTokens(lines[i]);
        const QString first = words.isEmpty() ? QString() : words.front();
        if (first.startsWith(QLatin1String("lbl")))
            break;
        if (!first.startsWith(QLatin1Char('#')))
            continue;
        s.VarNames = QStringList{QStringLiteral("xreg")} + declaredNames(lines[i]);
        s.clearValues();
        declared = true;
    }
    h.focusEntry();
}

} // namespace

void loadProgram(ProgramHost &h, ProgramState &s)
{
    VarPub &v = h.vp();
    Files &files = h.platform().files();
    h.modifiersOff();
    v.ShiftState = 0;
    s.LoadAbort = false;

    if (v.LoadProgramDirect) {
        v.LoadProgramDirect = false;
        const QString name = v.settings.ProgramFile;
        const QString folder = v.DataFolder;
        if (name == QLatin1String("Board feet.rec") && !files.exists(folder + name)) {
            QString error;
            files.writeAtomic(folder + name, boardFeetProgram(), &error);
        }
        if (!files.exists(folder + name)) {
            reportGeneral(h, 53);
            return;
        }
        if (leadsOutside(h, folder, name))
            return;
        QString why;
        const auto file = files.read(folder + name, &why);
        if (!refusal(h, name, file, why))
            readProgram(h, s, folder, name, *file);
        return;
    }
    // Program mode is left for a program read only: a refused file, or a load
    // given up, leaves the mode and the program of before as they were.
    bool startup = v.settings.AutoLoadProgram;
    v.settings.AutoLoadProgram = false;
    const QString folder = v.DataFolder + QStringLiteral("programs/");
    if (!files.exists(folder))
        files.makeFolder(folder);
    for (;;) {
        QString name;
        if (startup) {
            name = v.settings.ProgramFile;
            startup = false;
            // No default program: nothing to load, nothing to ask.
            if (name.trimmed().isEmpty())
                return;
        } else {
            const auto answer = h.platform().ui().inputBox(
                QStringLiteral("Please enter a file name, or\r\nClick OK to accept the default.\r\n\r\n"
                               "(Do not enter the Folder name.)\r\n\r\nPrograms are kept in ") +
                    QDir::toNativeSeparators(folder),
                QStringLiteral("Load Program"), v.settings.ProgramFile);
            if (!answer || answer->trimmed().isEmpty())
                return;
            name = completedName(*answer);
        }
        if (!isPlainFileName(name)) {
            h.msgBox(QStringLiteral("Please enter the program's file name only: programs are kept in the "
                                    "programs folder, so a name may not hold a folder, a drive, \"/\", \"\\\", "
                                    "\"*\" or \"?\"."),
                     Mb::Exclamation, QStringLiteral("Load Program"));
            continue;
        }
        if (!files.exists(folder + name)) {
            h.msgBox(QStringLiteral("File not found!"), Mb::Critical, kErrorTitle);
            continue;
        }
        if (leadsOutside(h, folder, name))
            continue;
        if (!name.endsWith(QLatin1String(".rec"))) {
            h.msgBox(QStringLiteral("Please rename your program with the \".rec\" extension."), Mb::Critical,
                     QStringLiteral("Illegal File Extension!"));
            return;
        }
        // The file is checked before the user is asked anything about it.
        QString why;
        const auto file = files.read(folder + name, &why);
        if (const auto refused = refusal(h, name, file, why)) {
            if (*refused == Loaded::Done)
                return;
            continue;
        }
        if (s.Loaded && h.msgBox(QStringLiteral("This will overwrite your current program, continue?"),
                                 int(Mb::YesNo) + Mb::Information, QStringLiteral("Overwrite?")) != Mb::Yes)
            return;
        bool makeDefault = false;
        if (v.settings.ProgramFile != name &&
            h.msgBox(QStringLiteral("Do you want to replace the default file with this?"),
                     int(Mb::YesNo) + Mb::Information, QStringLiteral("Replace file?")) == Mb::Yes) {
            // The settings field holds 40 characters.
            if (name.size() > 40) {
                reportGeneral(h, ErrIllegalCall);
                continue;
            }
            makeDefault = true;
        }
        if (v.ProgramModeOn)
            h.pressF11();
        s.TraceStarted = false;
        if (makeDefault)
            h.saveDefaultProgram(name);
        readProgram(h, s, folder, name, *file);
        return;
    }
}

QByteArray boardFeetProgram()
{
    return QByteArrayLiteral(
        "Board feet: thickness and width in inches, length in feet.\r\n"
        "Board feet = thickness x width x length / 12.\r\n"
        "# thick wide long bdft\r\n"
        "lbl init\r\n"
        "name a thick\r\n"
        "name b wide\r\n"
        "name c long\r\n"
        "name d bdft\r\n"
        "end\r\n"
        "lbl thick\r\n"
        "thick = x\r\n"
        "drop\r\n"
        "end\r\n"
        "lbl wide\r\n"
        "wide = x\r\n"
        "drop\r\n"
        "end\r\n"
        "lbl long\r\n"
        "long = x\r\n"
        "drop\r\n"
        "end\r\n"
        "lbl bdft\r\n"
        "bdft = thick wide * long * 12 /\r\n"
        "umsg\r\n"
        "\\ { board feet\r\n"
        "end\r\n");
}

} // namespace vel
