// Program files are loaded only from inside their folder, links resolved,
// and only plain files; the folder keys say when a folder cannot be shown.
#include "programs/engine_program_fixture.h"
#include "support/named_pipe.h"

#include <QFileInfo>

namespace vel::test {
namespace {

TEST_F(ProgramEngineTest, AProgramLinkedFromOutsideItsFolderIsNotLoaded)
{
    const QString outside = platform.dataRoot() + QStringLiteral("elsewhere.rec");
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# q\nlbl init\nend\n");
    }
    QDir().mkpath(programsFolder());
    ASSERT_TRUE(QFile::link(outside, programsFolder() + QStringLiteral("linked.rec")));
    // Typed, and as the default program loaded at start-up.
    platform.ui_.inputs = {QStringLiteral("linked.rec"), std::nullopt};
    retrieve();
    v.settings.ProgramFile = QStringLiteral("linked.rec");
    v.settings.AutoLoadProgram = true;
    platform.ui_.inputs = {std::nullopt};
    retrieve();
    const std::vector<QString> texts = messageTexts();
    ASSERT_EQ(texts.size(), 2u);
    for (const QString &text : texts)
        EXPECT_EQ(text, QStringLiteral("linked.rec leads to a file outside the folder ") + programsFolder() +
                            QStringLiteral(": programs are loaded only from inside it. Copy the program into the "
                                           "folder instead of linking it."));
    EXPECT_FALSE(programs.Loaded);
    // A link that stays inside the folder loads.
    writeProgram("inside.rec", "# q\nlbl init\nend\n");
    ASSERT_TRUE(QFile::link(programsFolder() + QStringLiteral("inside.rec"), programsFolder() + QStringLiteral("alias.rec")));
    platform.ui_.inputs = {QStringLiteral("alias.rec")};
    platform.ui_.answers = {Mb::No};
    retrieve();
    EXPECT_TRUE(programs.Loaded);
    EXPECT_EQ(programs.LoadedName, QStringLiteral("alias.rec"));
}

// A named pipe named as a program is refused before anything is read from
// it: waiting on it would freeze the window for good.
TEST_F(ProgramEngineTest, ANamedPipeIsNotLoadedAndNothingWaitsOnIt)
{
    QDir().mkpath(programsFolder());
    NamedPipe pipe(programsFolder() + QStringLiteral("pipe.rec"));
    ASSERT_TRUE(pipe.made());
    platform.ui_.inputs = {QStringLiteral("pipe.rec"), std::nullopt};
    EXPECT_FALSE(pipe.heldBy([&] { retrieve(); }));
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("Error 75 (Path/File access error)\rpipe.rec could "
                                                                  "not be read: it is a named pipe, not a file.")});
    EXPECT_FALSE(programs.Loaded);
    EXPECT_FALSE(v.ProgramModeOn);
}

// A socket named as a program, which no open reaches, is refused as what it
// is, not with the system's "No such device or address".
TEST_F(ProgramEngineTest, ASocketIsNotLoadedAndIsNamedAsOne)
{
    QDir().mkpath(programsFolder());
    const Socket socket(programsFolder() + QStringLiteral("socket.rec"));
    ASSERT_TRUE(socket.made());
    platform.ui_.inputs = {QStringLiteral("socket.rec"), std::nullopt};
    retrieve();
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("Error 75 (Path/File access error)\rsocket.rec could "
                                                                  "not be read: it is a socket, not a file.")});
    EXPECT_FALSE(programs.Loaded);
    EXPECT_FALSE(v.ProgramModeOn);
}

// "Tex" and "Pex" open the traces and programs folders; where the system has
// no file manager to show one, they say so and name the folder, and a
// modifier still opens nothing.
TEST_F(ProgramEngineTest, AFolderThatCannotBeOpenedIsNamed)
{
    const struct {
        int button;
        const char *folder;
    } keys[] = {{1, "Traces/"}, {2, "programs/"}};
    for (const bool opens : {true, false}) {
        platform.shell_.openWorks = opens;
        for (const auto &k : keys) {
            SCOPED_TRACE(k.folder);
            const QString folder = v.DataFolder + QString::fromLatin1(k.folder);
            platform.shell_.opened.clear();
            pressButton(k.button);
            EXPECT_EQ(platform.shell_.opened, std::vector<QString>{folder});
            EXPECT_TRUE(QFileInfo(folder).isDir());
            const std::vector<QString> said = messageTexts();
            if (opens) {
                EXPECT_TRUE(said.empty());
                continue;
            }
            EXPECT_EQ(said, std::vector<QString>{QStringLiteral("The folder ") + QDir::toNativeSeparators(folder) +
                                                 QStringLiteral(" could not be opened: no file manager was found to "
                                                                "show it.")});
            v.ShiftState = Mod::Ctrl;
            pressButton(k.button);
            EXPECT_EQ(platform.shell_.opened.size(), 1u);
            EXPECT_TRUE(messageTexts().empty());
            EXPECT_EQ(v.ShiftState, 0);
        }
    }
}

} // namespace
} // namespace vel::test
