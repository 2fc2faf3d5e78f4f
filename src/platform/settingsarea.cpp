#include "platform/settingsarea.h"

#include <QSettings>
#include <QStandardPaths>

namespace vantrel::platform {

namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

QSettings settingsFor(const QString& appName)
{
    const QString file = settingsAreaFolder() + QLatin1Char('/') + appName + QStringLiteral(".ini");
    return QSettings(file, QSettings::IniFormat);
}

QString keyPath(const QString& section, const QString& key)
{
    return key.isEmpty() ? section : section + QLatin1Char('/') + key;
}

} // namespace

void setSettingsAreaFolder(const QString& folder) { folderOverride() = folder; }

QString settingsAreaFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Vantrel");
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value)
{
    QSettings settings = settingsFor(appName);
    settings.setValue(keyPath(section, key), value);
}

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue)
{
    const QSettings settings = settingsFor(appName);
    return settings.value(keyPath(section, key), defaultValue).toString();
}

void DeleteSetting(const QString& appName, const QString& section, const QString& key)
{
    QSettings settings = settingsFor(appName);
    settings.remove(keyPath(section, key));
}

} // namespace vantrel::platform
