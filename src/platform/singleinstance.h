#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace vantrel::platform {

// The previous-instance test: a lock file in the user's runtime folder that
// the running instance holds. A lock left by a crashed instance is taken over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& name, const QString& folder = {});
    bool tryAcquire();                 // true: no other instance runs
    bool otherInstanceRunning() { return !tryAcquire(); }
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_acquired = false;
};

} // namespace vantrel::platform
