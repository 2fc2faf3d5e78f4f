#include "app/main/administrator.h"

#include "platform/writeaccess.h"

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
    return platform::mayWrite(folder);
}

} // namespace vantrel::app
