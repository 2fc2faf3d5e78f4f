#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <unistd.h>

#include <vector>

namespace vantrel::app::testing {

// While alive, the test acts as a user who may read `folder` but not change
// it: the folder loses its write permission, and a test running as the
// administrator (root, whom permissions do not bind) acts meanwhile as the
// unprivileged user "nobody", for whom the folders from `top` down to
// `folder` are opened for reading. Only the effective user changes, so the
// test takes the administrator's place back at the end.
class ReadOnlyFolder {
public:
    static constexpr uid_t Nobody = 65534;

    ReadOnlyFolder(const QString& top, const QString& folder)
    {
        for (QString path = folder; path.startsWith(top); path = QFileInfo(path).path()) {
            m_kept.push_back({path, QFile::permissions(path)});
            if (path == top)
                break;
        }
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                            | QFile::ReadOther | QFile::ExeOther;
        for (const Kept& kept : m_kept) {
            const QFile::Permissions open = kept.path == folder ? readOnly : kept.permissions | readOnly;
            EXPECT_TRUE(QFile::setPermissions(kept.path, open)) << qPrintable(kept.path);
        }
        if (::geteuid() == 0) {
            m_asNobody = ::seteuid(Nobody) == 0;
            EXPECT_TRUE(m_asNobody) << "the administrator could not act as nobody";
        }
    }

    ~ReadOnlyFolder()
    {
        if (m_asNobody) {
            EXPECT_EQ(::seteuid(0), 0);
        }
        for (const Kept& kept : m_kept)
            QFile::setPermissions(kept.path, kept.permissions);
    }

    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    struct Kept {
        QString path;
        QFile::Permissions permissions;
    };
    std::vector<Kept> m_kept;
    bool m_asNobody = false;
};

} // namespace vantrel::app::testing
