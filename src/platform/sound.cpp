#include "platform/sound.h"

#include "platform/files.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace vantrel::platform {

EffectSoundPlayer::EffectSoundPlayer() = default;

EffectSoundPlayer::~EffectSoundPlayer() { delete m_effect.data(); }

bool EffectSoundPlayer::play(const QString& path)
{
    const QString file = resolveSoundPath(path);
    if (!QCoreApplication::instance() || file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    if (m_effect && m_effect->audioDevice() != device)
        delete m_effect.data();
    if (!m_effect)
        m_effect = new QSoundEffect(device, QCoreApplication::instance());
    QSoundEffect& effect = *m_effect;
    effect.stop();
    const QUrl source = QUrl::fromLocalFile(file);
    if (effect.source() != source)
        effect.setSource(source);
    effect.play();   // queued until the file has loaded; a file that fails to load stays silent
    return effect.status() != QSoundEffect::Error;
}

bool RecordingSoundPlayer::play(const QString& path)
{
    m_played.append(path);
    return true;
}

QString resolveSoundPath(const QString& name)
{
    if (name.isEmpty())
        return {};
    if (isAbsolutePath(name))
        return name;
    return QDir::cleanPath(resolvePath(QDir::currentPath(), name));
}

namespace {
SoundPlayer*& currentPlayer()
{
    static SoundPlayer* player = nullptr;
    return player;
}
} // namespace

SoundPlayer& soundPlayer()
{
    if (SoundPlayer* player = currentPlayer())
        return *player;
    static EffectSoundPlayer real;
    return real;
}

ScopedSoundPlayer::ScopedSoundPlayer(SoundPlayer& player)
    : m_previous(currentPlayer())
{
    currentPlayer() = &player;
}

ScopedSoundPlayer::~ScopedSoundPlayer() { currentPlayer() = m_previous; }

bool playWav(const QString& path) { return soundPlayer().play(path); }

} // namespace vantrel::platform
