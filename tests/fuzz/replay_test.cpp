// Every seed and every input that once crashed a fuzz target runs again here.
#include "targets.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using Target = void (*)(const uint8_t *, size_t);

// Feeds every file under VEL_FUZZ_DIR/corpus/<name> and then VEL_FUZZ_DIR/regressions/<name> to
// the target, whole and in one call per file; a missing directory lists no files and adds nothing.
void replay(const char *name, Target target)
{
    int count = 0;
    for (const char *kind : {"corpus", "regressions"}) {
        const QDir dir(QStringLiteral(VEL_FUZZ_DIR "/%1/%2").arg(QLatin1String(kind), QLatin1String(name)));
        for (const QString &file : dir.entryList(QDir::Files)) {
            QFile f(dir.filePath(file));
            // ASSERT_TRUE returns from replay only, so one unreadable file ends the replay of both
            // directories for this target.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
            const QByteArray data = f.readAll();
            // Set after the read, so any failure the target raises carries the file's name.
            SCOPED_TRACE(file.toStdString());
            target(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
            ++count;
        }
    }
    // Both directories empty, or absent, fails the target's test.
    EXPECT_GT(count, 0) << "no seeds for " << name;
}

TEST(FuzzReplay, NumberReaders) { replay("numbers", vel::fuzz::numberReaders); }
TEST(FuzzReplay, EntryKeys) { replay("entrykeys", vel::fuzz::entryKeys); }
TEST(FuzzReplay, SettingsReader) { replay("settings", vel::fuzz::settingsReader); }
TEST(FuzzReplay, TapeFileReader) { replay("tapefiles", vel::fuzz::tapeFileReader); }
TEST(FuzzReplay, ProgramRunner) { replay("programs", vel::fuzz::programRunner); }
TEST(FuzzReplay, SaveRoundTrip) { replay("roundtrip", vel::fuzz::saveRoundTrip); }
TEST(FuzzReplay, Windows) { replay("windows", vel::fuzz::windows); }

} // namespace
