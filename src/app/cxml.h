#pragma once

#include "platform/runtimeerror.h"

#include <QString>
#include <QVariant>

#include <vector>

namespace vantrel::app {

// One row of the settings store: its number and its three columns. A value
// that was stored as null reads as the empty text.
struct StoreRow {
    int id = 0;
    QString group;
    QString item;
    QVariant value;
};

// The settings store file: the rowset XML persistence format (root "xml" with
// the s, dt, rs and z namespaces, a schema of the columns id, Group, Item and
// values, then one z:row per row). Reading is lenient about prefixes, where
// the rows stand and the case of column names; a file that is not XML or not
// of this shape raises a RuntimeError (source "XMLIni").
std::vector<StoreRow> readStoreFile(const QString& path);
// Writes the whole table at once, atomically; raises a RuntimeError when the
// file cannot be written.
void writeStoreFile(const QString& path, const std::vector<StoreRow>& rows);
// A value as the store writes and reads it: Booleans as True / False.
QString storeText(const QVariant& value);
// Whether the store's file can keep a text exactly: XML holds every character
// but the control characters other than tab, line feed and carriage return
// (and the two non-characters U+FFFE, U+FFFF); it would drop those.
bool storeCanHold(const QString& text);
// True for an error of the store's file (it cannot be read, is damaged or
// cannot be written); false for a row asked for past the last search and
// for errors from elsewhere.
bool isStoreFileError(const platform::RuntimeError& error);

// A small keyed table of setting rows kept in one file. Every operation opens
// the file, works on the table and closes it; the rows found by the last
// search stay in a cache read by row number (1 to Count; 0 is an empty
// placeholder).
class cXML {
public:
    void LoadXML(const QString& sFile);
    void WriteField(const QString& sGroup, const QString& sItem, const QVariant& sValues, bool CheckDuplicate);
    void Search(const QString& sGroup, const QString& sItem);
    void GetAll();
    int Count() const;
    QString GetGroup(int iRow) const;
    QString GetItem(int iRow) const;
    QString GetValue(int iRow) const;

private:
    struct CachedRow {
        QString group, item, value;
    };
    void CreateStore();
    std::vector<StoreRow> OpenStore() const;
    void AddRow(const QString& group, const QString& item, const QString& value);
    void ClearRows();
    const CachedRow& cachedRow(int iRow) const;

    QString m_file;
    std::vector<CachedRow> m_rows{CachedRow{}};
    QString m_lastGroup, m_lastItem;
};

} // namespace vantrel::app
