#pragma once

#include "app/apppaths.h"

#include <QByteArray>
#include <QString>

namespace vantrel::app {

// The language file and rules folder that a language name selects. The
// names compare exactly: "ITALIANO"/"ITALIAN", "FRANCESE"/"FRENCH",
// "ESPANOL"/"SPANISH"; anything else is English.
struct LanguageChoice {
    QString languageFile;   // "italiano.lng", ..., "English.lng"
    QString rulesFolder;    // "italiano", "french", "espanol", "english"
};
LanguageChoice chooseLanguage(const QString& langName);

// Sets the four rules files and the four templates of one rules folder.
void SetRulesPaths(const AppPaths& paths, const QString& rulesFolder);
// Sets LangFile and the eight rules paths of the language named.
void SetLanguagePaths(const QString& langName);

// The repairs of accented letters that UTF-8 text read as single bytes leaves
// behind; the language files and the agreement texts both need them.
QString RepairAccents(QString text);
// The seven repairs of text that was read through the wrong code page: the
// accents, then three more.
QString RepairText(QString text);

// A language or agreement file's bytes as text: UTF-16 (by its byte-order
// mark) and valid UTF-8 need no repair; anything else is Windows-1252 text,
// repaired.
QString decodeInterfaceText(const QByteArray& bytes);

// The entry a language-file line yields: field 2 of its "|" fields, trimmed.
QString languageEntry(const QString& line);

// Fills the text table from a language file: the first 101 lines, "#"
// comments skipped, one entry per other line from entry 0. Entries past the
// file's last keep their text. False (and the table untouched) when the file
// cannot be read.
bool LoadLanguageFile(const QString& path);

// Loads the interface texts for LangName: sets the paths, loads the
// language's file, falls back to English.lng when that file is missing or
// unreadable, and sets DefaultSetName and CustomSetName. False when not even
// the English file can be read.
bool LoadLanguageTexts();

} // namespace vantrel::app
