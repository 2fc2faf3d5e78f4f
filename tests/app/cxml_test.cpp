/*
 * Exercises the cXML store of group, item and value rows against real files in a temporary folder.
 * Most tests load a store from a path, add rows with WriteField, and read them back through Search
 * followed by Count, GetValue or GetGroup, or straight from disk with readStoreFile. Search keeps
 * the matching rows in a cache that the getters number from 1, so it has to come before them. The
 * remaining tests plant raw bytes or call writeStoreFile, which pins the file format for reading
 * and for writing.
 */
#include "app/cxml.h"
#include "platform/runtimeerror.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vantrel::app;
using vantrel::platform::RuntimeError;

namespace {
class CxmlTest : public ::testing::Test {
protected:
    QString file() const { return dir.filePath("options.xml"); }
    void put(const QByteArray& bytes)
    {
        // The QFile closes when it goes out of scope, so the bytes are on disk before a store
        // opens the same path.
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};
} // namespace

TEST_F(CxmlTest, NewStoreIsEmptyAndValid)
{
    cXML store;
    store.LoadXML(file());
    // Loading a path that has no file creates one, and this is checked before any row is written.
    ASSERT_TRUE(QFile::exists(file()));
    store.Search("ChkGroup", "0");
    EXPECT_EQ(store.Count(), 0);
    EXPECT_TRUE(readStoreFile(file()).empty());
}

TEST_F(CxmlTest, RowsAreNumberedAndDuplicatesKept)
{
    cXML store;
    store.LoadXML(file());
    store.WriteField("G", "I", 1, false);
    store.WriteField("G", "I", QStringLiteral("two"), false);
    store.WriteField("H", "J", true, false);
    const auto rows = readStoreFile(file());
    // A fatal check, because the lines below index rows up to 2 and would run past a shorter
    // vector.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[2].id, 3);
    store.Search("G", "I");
    ASSERT_EQ(store.Count(), 2);
    EXPECT_EQ(store.GetValue(1), QStringLiteral("1"));
    EXPECT_EQ(store.GetValue(2), QStringLiteral("two"));
    // Number 0 lies before the first row and gives an empty string, unlike GetValue past the last
    // row, which raises.
    EXPECT_EQ(store.GetGroup(0), QString());
    store.Search("H", "J");
    EXPECT_EQ(store.GetValue(1), QStringLiteral("True"));
}

TEST_F(CxmlTest, EmptyKeysKeepTheCacheAndMissingRowsRaise)
{
    cXML store;
    store.LoadXML(file());
    store.WriteField("G", "I", 1, false);
    store.WriteField("G", "I", 2, false);
    store.Search("G", "I");
    store.Search("", "");
    EXPECT_EQ(store.Count(), 2);
    try {
        store.GetValue(3);
        FAIL();
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), -1000);
        EXPECT_EQ(e.source(), QStringLiteral("XMLIni"));
        EXPECT_EQ(e.description(), QStringLiteral("No such row"));
    }
}

TEST_F(CxmlTest, DuplicateCheckSkipsAnEqualValueAndRestoresTheSearch)
{
    cXML store;
    store.LoadXML(file());
    store.WriteField("A", "1", QStringLiteral("x"), false);
    store.WriteField("B", "2", QStringLiteral("same"), false);
    store.Search("A", "1");
    // With the last argument true, an equal value under the same keys is not written again. The
    // lookup this needs must not replace the cached result for A and 1.
    store.WriteField("B", "2", QStringLiteral("same"), true);
    EXPECT_EQ(readStoreFile(file()).size(), 2u);
    ASSERT_EQ(store.Count(), 1);
    EXPECT_EQ(store.GetGroup(1), QStringLiteral("A"));
    // A different value under the same keys is added as a third row; it does not replace the
    // second.
    store.WriteField("B", "2", QStringLiteral("other"), true);
    EXPECT_EQ(readStoreFile(file()).size(), 3u);
}

TEST_F(CxmlTest, WritingUnderTheSearchedKeysRefreshesTheCache)
{
    cXML store;
    store.LoadXML(file());
    store.Search("G", "I");
    // The earlier Search found nothing, so a count of 1 can only come from the write itself
    // refreshing the cache.
    store.WriteField("G", "I", 5, false);
    EXPECT_EQ(store.Count(), 1);
}

TEST_F(CxmlTest, ReadsRowsetFilesLeniently)
{
    // Another writer's prefixes, a row added later inside rs:insert, column
    // names in other cases and a row with no value.
    put("<xml xmlns:a='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' xmlns:r='urn:schemas-microsoft-com:rowset'"
        " xmlns:q='#RowsetSchema'>\n"
        "<a:Schema id='RowsetSchema'><a:ElementType name='row'/></a:Schema>\n"
        "<r:data>\n"
        " <q:row ID='1' group='LblGroup' ITEM='2' Values='/opt/firefox'/>\n"
        " <r:insert><q:row id='2' Group='ComboGroup' Item='3'/></r:insert>\n"
        "</r:data></xml>");
    cXML store;
    store.LoadXML(file());
    store.Search("LblGroup", "2");
    ASSERT_EQ(store.Count(), 1);
    EXPECT_EQ(store.GetValue(1), QStringLiteral("/opt/firefox"));
    store.Search("ComboGroup", "3");
    ASSERT_EQ(store.Count(), 1);
    EXPECT_EQ(store.GetValue(1), QString());
}

TEST_F(CxmlTest, DamagedFilesRaiseInsteadOfReadingGarbage)
{
    // The binary sample states its length of 5, since it begins with a zero byte that would
    // otherwise end it. The last sample is well-formed but has a schema and no data section.
    const QByteArray bad[] = {
        "", "not xml at all", "<xml><rs:data><z:row id='1'", "<html><body/></html>",
        QByteArray("\x00\x01\x02\xFF\xFE", 5), "<xml xmlns:s='x'><s:Schema/></xml>",
    };
    for (const QByteArray& bytes : bad) {
        put(bytes);
        cXML store;
        // Loading accepts an existing damaged file without raising; the error comes from the first
        // Search, and the file is kept.
        store.LoadXML(file());
        EXPECT_THROW(store.Search("G", "I"), RuntimeError) << bytes.constData();
        EXPECT_TRUE(QFile::exists(file()));
    }
}

TEST_F(CxmlTest, WrittenFileHasTheRowsetShape)
{
    writeStoreFile(file(), {{1, "ChkGroup", "0", 1}});
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    for (const char* part : {"xmlns:s=\"uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882\"",
                             "xmlns:dt=\"uuid:C2F41010-65B3-11d1-A29F-00AA00C14882\"",
                             "xmlns:rs=\"urn:schemas-microsoft-com:rowset\"", "xmlns:z=\"#RowsetSchema\"",
                             "<s:Schema id=\"RowsetSchema\">", "<s:AttributeType name=\"values\" rs:number=\"4\"",
                             "<rs:data>", "<z:row id=\"1\" Group=\"ChkGroup\" Item=\"0\" values=\"1\"/>"})
        EXPECT_TRUE(text.contains(part)) << part;
}

TEST_F(CxmlTest, UnwritableStoreRaises)
{
    cXML store;
    EXPECT_THROW(store.LoadXML(dir.filePath("no/such/folder/options.xml")), RuntimeError);
}
