#include "platform/singleinstance.h"

#include <QDir>
#include <QStandardPaths>

namespace vantrel::platform {

SingleInstance::SingleInstance(const QString& name, const QString& folder)
{
    QString dir = folder;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    m_path = QDir(dir).filePath(name + QStringLiteral(".lock"));
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0); // a lock is stale only when its process is gone
}

bool SingleInstance::tryAcquire()
{
    if (!m_acquired)
        m_acquired = m_lock->tryLock(0);
    return m_acquired;
}

} // namespace vantrel::platform
