// The register-save sound the program makes for itself.
#include "platform/qt_platform.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace vel {
namespace {

// Checks the 44-byte canonical WAV header of the generated sound.
TEST(RegisterSaveSound, IsAShortStereoPcmWave)
{
    const QByteArray w = registerSaveWave();
    ASSERT_GE(w.size(), 44);
    const char *p = w.constData();
    EXPECT_EQ(w.left(4), "RIFF");
    EXPECT_EQ(w.mid(8, 8), "WAVEfmt ");
    // The RIFF size counts everything after its own 8 bytes.
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 4), quint32(w.size() - 8));
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 20), 1);     // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 22), 2);     // channels
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 24), 44100u);
    EXPECT_EQ(qFromLittleEndian<quint16>(p + 34), 16);
    EXPECT_EQ(w.mid(36, 4), "data");
    const quint32 data = qFromLittleEndian<quint32>(p + 40);
    // The data chunk fills the rest after the header.
    EXPECT_EQ(data, quint32(w.size() - 44));
    // Duration is bytes / (44100 × 2 channels × 2 bytes), about 0.11 s.
    EXPECT_NEAR(data / (44100.0 * 4), 0.11, 0.001);
}

} // namespace
} // namespace vel
