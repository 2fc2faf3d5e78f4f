/*
 * Covers the way from a sound name to a player, and the sound files themselves. Names are resolved
 * against the current directory, so those tests run inside a temporary one. playWav goes to
 * whichever player is installed, and a scoped recorder can stand in for the real one. The last
 * part reads the bundled WAV files byte by byte and checks their format, length and loudness.
 */
#include "platform/sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace vantrel::platform;

namespace {

// Runs a test inside a temporary current directory and restores the old one.
class InTemporaryFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_dir.path()));
    }
    // Leaves the temporary folder before m_dir's destructor removes it.
    void TearDown() override { QDir::setCurrent(m_previous); }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QDir(m_dir.path()).mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Gives an empty array if the file can't be read. VANTREL_SOURCE_DIR must be a string literal,
// since it is joined to "/" at compile time. Some callers have already changed the current
// directory, so a relative path in it would be looked up in the temporary folder.
QByteArray sourceFile(const QString& relative)
{
    QFile file(QStringLiteral(VANTREL_SOURCE_DIR "/") + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

using SoundPath = InTemporaryFolder;

TEST_F(SoundPath, RelativeWindowsNameIsTakenFromTheCurrentDirectory)
{
    // The file doesn't exist here: a name without a match is still turned into a full path, with
    // "\" converted and the leading "." removed.
    EXPECT_EQ(resolveSoundPath(QStringLiteral(".\\resources\\over.wav")),
              QDir::cleanPath(path(QStringLiteral("resources/over.wav"))));
    EXPECT_EQ(resolveSoundPath(QStringLiteral("/abs/click.wav")), QStringLiteral("/abs/click.wav"));
    EXPECT_TRUE(resolveSoundPath(QString()).isEmpty());
}

TEST_F(SoundPath, NameInOtherCaseFindsTheFile)
{
    writeFile(QStringLiteral("resources/over.wav"), sourceFile(QStringLiteral("resources/over.wav")));
    // Both the folder and the file differ in case, so matching has to work at each level of the
    // path.
    EXPECT_EQ(resolveSoundPath(QStringLiteral(".\\Resources\\OVER.wav")),
              QDir::cleanPath(path(QStringLiteral("resources/over.wav"))));
}

using EffectPlayer = InTemporaryFolder;

TEST_F(EffectPlayer, MissingOrEmptyNamePlaysNothing)
{
    EffectSoundPlayer player;
    EXPECT_FALSE(player.play(QStringLiteral(".\\resources\\over.wav")));
    EXPECT_FALSE(player.play(QString()));
    EXPECT_FALSE(player.play(QStringLiteral(".")));   // a folder is not a sound
}

TEST_F(EffectPlayer, RealAndDamagedFilesNeverFail)
{
    // With or without an audio device, playing returns at once and a new
    // sound may follow the last one; a damaged file is simply not heard.
    writeFile(QStringLiteral("over.wav"), sourceFile(QStringLiteral("resources/over.wav")));
    // The length is passed explicitly because the text contains zero bytes, at which QByteArray
    // would otherwise stop.
    writeFile(QStringLiteral("bad.wav"), QByteArray("RIFF\x04\0\0\0WAVEjunk", 16));
    EffectSoundPlayer player;
    player.play(QStringLiteral("over.wav"));
    player.play(QStringLiteral("bad.wav"));
    player.play(QStringLiteral("over.wav"));
    // Lets events queued by the player run, so that trouble showing up after play() returns still
    // falls within this test.
    QCoreApplication::processEvents();
    SUCCEED();
}

TEST(ScopedSoundPlayer, RoutesPlayWavAndRestoresThePreviousPlayer)
{
    // Declared outside the blocks so that the recorders outlive the scopes that install them and
    // can be read afterwards.
    RecordingSoundPlayer outer, inner;
    {
        ScopedSoundPlayer useOuter(outer);
        {
            ScopedSoundPlayer useInner(inner);
            EXPECT_TRUE(playWav(QStringLiteral("a.wav")));
            EXPECT_EQ(&soundPlayer(), &inner);
        }
        playWav(QStringLiteral("b.wav"));
        EXPECT_EQ(&soundPlayer(), &outer);
    }
    EXPECT_EQ(inner.played(), QStringList{QStringLiteral("a.wav")});
    EXPECT_EQ(outer.played(), QStringList{QStringLiteral("b.wav")});
    // With both scopes gone, the default player is back in place.
    EXPECT_NE(dynamic_cast<EffectSoundPlayer*>(&soundPlayer()), nullptr);
}

// The two button sounds in resources/ are made by tools/make_sounds.py: short
// 16-bit PCM mono tones that start and end in silence (no click at either end)
// and never clip.
class ButtonSound : public ::testing::TestWithParam<const char*> {};

TEST_P(ButtonSound, IsAShortCleanMonoPcmTone)
{
    const QByteArray wav = sourceFile(QStringLiteral("resources/") + QLatin1String(GetParam()));
    // Also catches a file that could not be read, before the fixed offsets below are used. 44 is
    // the size of the plain WAV header.
    ASSERT_GT(wav.size(), 44);
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1);        // PCM
    EXPECT_EQ(u16(22), 1);        // mono
    EXPECT_EQ(u16(34), 16);       // bits per sample
    // The length at offset 40 and the samples from 44 on are valid only if the data chunk starts
    // right here, so the test must stop otherwise.
    ASSERT_EQ(wav.mid(36, 4), "data");
    const quint32 rate = u32(24), bytes = u32(40);
    // Ties the stated length to the real size, which keeps the sample reads below inside the
    // array.
    ASSERT_EQ(bytes + 44, static_cast<quint32>(wav.size()));
    const int samples = static_cast<int>(bytes / 2);
    // Two bytes make one mono sample, so 2205 samples at a rate of 44100, for example, last 50 ms.
    const double ms = 1000.0 * samples / rate;
    EXPECT_GE(ms, 10.0);
    EXPECT_LE(ms, 150.0);
    const auto sample = [&](int i) { return qFromLittleEndian<qint16>(wav.constData() + 44 + 2 * i); };
    int peak = 0;
    for (int i = 0; i < samples; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(sample(i))));
    EXPECT_GT(peak, 3000);        // audible
    EXPECT_LT(peak, 32767);       // not clipped
    EXPECT_LT(std::abs(sample(0)), 200);
    EXPECT_LT(std::abs(sample(samples - 1)), 200);
}

// A TEST_P runs only for the values listed here, so a new button sound has to be added to be
// checked.
INSTANTIATE_TEST_SUITE_P(Resources, ButtonSound, ::testing::Values("over.wav", "click.wav"));
