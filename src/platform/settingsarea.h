#pragma once

#include <QString>

namespace vantrel::platform {

// The runtime's per-user settings area (SaveSetting / GetSetting /
// DeleteSetting): values under application, section and key, kept in one INI
// file per application in the user's configuration folder.
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = {});
void DeleteSetting(const QString& appName, const QString& section, const QString& key = {});

// The folder the INI files live in; tests point it at a temporary folder.
void setSettingsAreaFolder(const QString& folder);
QString settingsAreaFolder();

} // namespace vantrel::platform
