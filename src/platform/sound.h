#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

class QSoundEffect;

namespace vantrel::platform {

// Plays a wav file, as PlaySound does with a file name, no default sound and
// asynchronous playing: the call returns at once, a missing or unreadable file
// plays nothing, and a new sound cuts off the one still playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // True when the sound started.
    virtual bool play(const QString& path) = 0;
};

// The real player, over QSoundEffect. Without an audio device it stays silent
// and returns false; it never shows a message or throws.
class EffectSoundPlayer final : public SoundPlayer {
public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;
    bool play(const QString& path) override;

private:
    // Made on the first sound that can play, as a child of the application so
    // that it goes before the audio system does.
    QPointer<QSoundEffect> m_effect;
};

// A stand-in for tests: plays nothing and records every path it was given.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    bool play(const QString& path) override;
    const QStringList& played() const { return m_played; }
    void clear() { m_played.clear(); }

private:
    QStringList m_played;
};

// A sound name as the program stores it: a relative one (".\resources\over.wav")
// is taken below the current directory, its "\" a separator and its names
// matched ignoring case (resolvePath); a path from the root is taken exactly.
QString resolveSoundPath(const QString& name);

// The player the controls use unless they are given one of their own.
SoundPlayer& soundPlayer();

// Replaces the process-wide player while it lives (tests install a
// RecordingSoundPlayer so that nothing is played).
class ScopedSoundPlayer {
public:
    explicit ScopedSoundPlayer(SoundPlayer& player);
    ~ScopedSoundPlayer();
    ScopedSoundPlayer(const ScopedSoundPlayer&) = delete;
    ScopedSoundPlayer& operator=(const ScopedSoundPlayer&) = delete;

private:
    SoundPlayer* m_previous;
};

// Plays through soundPlayer().
bool playWav(const QString& path);

} // namespace vantrel::platform
