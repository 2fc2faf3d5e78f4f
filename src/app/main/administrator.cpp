#include "app/main/administrator.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace vantrel::app {

namespace {

bool effectiveUserIsRoot()
{
    return ::geteuid() == 0;
}

std::function<bool()>& administratorTest()
{
    static std::function<bool()> test = &effectiveUserIsRoot;
    return test;
}

} // namespace

bool IsUserAnAdmin()
{
    return administratorTest()();
}

void setAdministratorTest(std::function<bool()> test)
{
    administratorTest() = test ? std::move(test) : std::function<bool()>(&effectiveUserIsRoot);
}

bool FolderIsWritable(const QString& folder)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0;
}

} // namespace vantrel::app
