#include "app/main/policytemplates.h"

#include <QFile>

// The resources live in a static library, so they are registered by hand
// before the first read (the linker may drop an unreferenced initialiser).
static void registerTemplates()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(vantrel);
        return true;
    }();
    (void)registered;
}

namespace vantrel::app {

namespace {

QByteArray resourceBytes(const char* path)
{
    registerResources();
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

void registerResources()
{
    registerTemplates();
}

QByteArray policiesTemplate(bool extensionUpdates)
{
    return resourceBytes(extensionUpdates ? ":/JSON/101" : ":/JSON2/102");
}

QByteArray portableIniTemplate()
{
    return resourceBytes(":/JSON3-INI/103");
}

} // namespace vantrel::app
