/*
 * Keeps program settings as rows of group, item and value in one XML file. readStoreFile and
 * writeStoreFile convert between the whole file and a vector of rows, and the class adds appending
 * and searching on top. Every write therefore reads the table, changes it in memory and writes all
 * of it back. LoadXML must come first, as it sets the path the other operations use. Search and
 * GetAll copy their matches into a cache, which Count and the getters read without touching the
 * file.
 */
#include "app/cxml.h"

#include "platform/files.h"
#include "platform/runtimeerror.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace vantrel::app {

namespace pf = vantrel::platform;

namespace {

const QString StoreSource = QStringLiteral("XMLIni");
// The recordset service's "unspecified error", which it raises for a file it
// cannot read as a persisted rowset.
constexpr int DamagedStoreError = -2147467259;
// A row number outside the cache of the last search.
constexpr int NoSuchRowError = -1000;

// Never returns, so readStoreFile can call it as a plain statement and go on as if the check had
// passed.
[[noreturn]] void damaged(const QString& path, const QString& reason)
{
    throw pf::RuntimeError(DamagedStoreError, StoreSource,
                           QStringLiteral("The settings file %1 cannot be read: %2").arg(path, reason));
}

// Expects the reader to stand on the row's start tag. A missing column keeps its default, and an
// id that is not a number becomes 0. Skipping to the end tag means the caller's loop never sees
// anything nested in the row.
void readRow(QXmlStreamReader& xml, std::vector<StoreRow>& rows)
{
    StoreRow row;
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
        const QString name = attribute.name().toString();
        const QString value = attribute.value().toString();
        if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            row.id = value.toInt();
        else if (name.compare(QLatin1String("Group"), Qt::CaseInsensitive) == 0)
            row.group = value;
        else if (name.compare(QLatin1String("Item"), Qt::CaseInsensitive) == 0)
            row.item = value;
        else if (name.compare(QLatin1String("values"), Qt::CaseInsensitive) == 0)
            row.value = value;
    }
    rows.push_back(std::move(row));
    xml.skipCurrentElement();
}

} // namespace

QString storeText(const QVariant& value)
{
    // QVariant would turn a Boolean into lower-case "true" or "false", so that type is handled
    // before the general conversion. A null value gives the empty text.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    return value.toString();
}

bool storeCanHold(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || u == 0xFFFE || u == 0xFFFF;
    });
}

bool isStoreFileError(const pf::RuntimeError& error)
{
    // Both kinds of error carry the same source text, so the number is what separates a bad row
    // request from trouble with the file.
    return error.source() == StoreSource && error.number() != NoSuchRowError;
}

std::vector<StoreRow> readStoreFile(const QString& path)
{
    const pf::ReadResult read = pf::readWhole(path);
    if (!read)
        throw pf::RuntimeError(pf::rterr::PathFileAccessError, StoreSource, path + QStringLiteral(": ") + read.error);

    QXmlStreamReader xml(read.bytes);
    std::vector<StoreRow> rows;
    bool sawData = false;
    if (!xml.readNextStartElement())
        damaged(path, xml.hasError() ? xml.errorString() : QStringLiteral("the file is empty"));
    // name() leaves out the namespace prefix, which is why the element tests here work whatever
    // prefixes the file uses.
    if (xml.name() != QLatin1String("xml"))
        damaged(path, QStringLiteral("it is not a settings file"));
    // Rows stand in rs:data, directly or inside rs:insert (rows added after
    // the file was first saved).
    int dataDepth = 0;
    // Only "data" and "row" elements are looked at, so a wrapper such as rs:insert is simply
    // passed through. Counting the depth, instead of keeping a flag, lets rows still count after a
    // nested data element has closed.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("data")) {
                sawData = true;
                ++dataDepth;
            } else if (dataDepth > 0 && xml.name() == QLatin1String("row")) {
                readRow(xml, rows);
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("data")) {
            --dataDepth;
        }
    }
    // The loop also ends when the reader hits malformed XML, so this test must follow it. Rows
    // collected up to that point are dropped with the exception.
    if (xml.hasError())
        damaged(path, QStringLiteral("%1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber()));
    // A data section without rows is valid and gives an empty vector; that is what CreateStore
    // writes.
    if (!sawData)
        damaged(path, QStringLiteral("it holds no rows section"));
    return rows;
}

// The document is built completely in memory before the file is touched.
void writeStoreFile(const QString& path, const std::vector<StoreRow>& rows)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    const QString s = QStringLiteral("uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882");
    const QString dt = QStringLiteral("uuid:C2F41010-65B3-11d1-A29F-00AA00C14882");
    const QString rs = QStringLiteral("urn:schemas-microsoft-com:rowset");
    const QString z = QStringLiteral("#RowsetSchema");
    xml.writeStartElement(QStringLiteral("xml"));
    // Declaring the namespaces on the root lets later calls pass just the URI and get these
    // prefixes. Without them the writer would invent prefixes of its own.
    xml.writeNamespace(s, QStringLiteral("s"));
    xml.writeNamespace(dt, QStringLiteral("dt"));
    xml.writeNamespace(rs, QStringLiteral("rs"));
    xml.writeNamespace(z, QStringLiteral("z"));

    xml.writeStartElement(s, QStringLiteral("Schema"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("RowsetSchema"));
    xml.writeStartElement(s, QStringLiteral("ElementType"));
    xml.writeAttribute(QStringLiteral("name"), QStringLiteral("row"));
    xml.writeAttribute(QStringLiteral("content"), QStringLiteral("eltOnly"));
    xml.writeAttribute(rs, QStringLiteral("updatable"), QStringLiteral("true"));
    struct Column { const char* name; const char* type; const char* dbtype; const char* maxLength; };
    const Column columns[] = {
        {"id", "int", nullptr, "4"},
        {"Group", "string", "str", "200"},
        {"Item", "string", "str", "200"},
        {"values", "variant", nullptr, "16"},
    };
    int number = 1;
    for (const Column& column : columns) {
        xml.writeStartElement(s, QStringLiteral("AttributeType"));
        xml.writeAttribute(QStringLiteral("name"), QString::fromLatin1(column.name));
        // Columns are numbered from 1 in array order: id is 1, Group 2, Item 3 and values 4.
        xml.writeAttribute(rs, QStringLiteral("number"), QString::number(number++));
        xml.writeAttribute(rs, QStringLiteral("nullable"), QStringLiteral("true"));
        xml.writeAttribute(rs, QStringLiteral("write"), QStringLiteral("true"));
        // An empty element stays open for attributes until the next element is written or ended,
        // so the calls below still add to datatype. The writeEndElement at the end of the loop
        // closes AttributeType.
        xml.writeEmptyElement(s, QStringLiteral("datatype"));
        xml.writeAttribute(dt, QStringLiteral("type"), QString::fromLatin1(column.type));
        if (column.dbtype)
            xml.writeAttribute(rs, QStringLiteral("dbtype"), QString::fromLatin1(column.dbtype));
        xml.writeAttribute(dt, QStringLiteral("maxLength"), QString::fromLatin1(column.maxLength));
        xml.writeAttribute(rs, QStringLiteral("maybenull"), QStringLiteral("true"));
        xml.writeEndElement();
    }
    xml.writeEmptyElement(s, QStringLiteral("extends"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("rs:rowbase"));
    xml.writeEndElement(); // ElementType
    xml.writeEndElement(); // Schema

    xml.writeStartElement(rs, QStringLiteral("data"));
    for (const StoreRow& row : rows) {
        xml.writeEmptyElement(z, QStringLiteral("row"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(row.id));
        xml.writeAttribute(QStringLiteral("Group"), row.group);
        xml.writeAttribute(QStringLiteral("Item"), row.item);
        // A null value gets no attribute at all. Reading the row back leaves its value null, which
        // storeText shows as the empty text.
        if (!row.value.isNull())
            xml.writeAttribute(QStringLiteral("values"), storeText(row.value));
    }
    xml.writeEndElement(); // data
    xml.writeEndElement(); // xml
    xml.writeEndDocument();

    const pf::FileResult written = pf::writeFileAtomic(path, out);
    if (!written)
        throw pf::RuntimeError(pf::rterr::PathFileAccessError, StoreSource, path + QStringLiteral(": ") + written.error);
}

void cXML::LoadXML(const QString& sFile)
{
    // Only the existence of the file is checked, so a damaged file raises its error at the first
    // operation that reads it.
    m_file = sFile;
    if (!pf::FileExists(m_file))
        CreateStore();
}

void cXML::CreateStore()
{
    writeStoreFile(m_file, {});
}

std::vector<StoreRow> cXML::OpenStore() const
{
    return readStoreFile(m_file);
}

// Always appends and never replaces a row, so one group and item can hold several values. With
// CheckDuplicate nothing is written when the same value is already there; group and item match
// without regard to case, the value must match exactly.
void cXML::WriteField(const QString& sGroup, const QString& sItem, const QVariant& sValues, bool CheckDuplicate)
{
    if (CheckDuplicate) {
        // The duplicate check borrows the cache and the remembered keys, so the caller's last
        // search is noted here and repeated on both ways out.
        const QString noteGroup = m_lastGroup, noteItem = m_lastItem;
        Search(sGroup, sItem);
        // Compared as stored text, so a Boolean true matches a row that reads "True".
        const QString text = storeText(sValues);
        for (int r = 1; r <= Count(); ++r) {
            if (GetValue(r) == text) {
                Search(noteGroup, noteItem);
                return;
            }
        }
        Search(noteGroup, noteItem);
    }
    std::vector<StoreRow> rows = OpenStore();
    // The new id is the row count plus one: with three rows in the file the new one gets 4.
    rows.push_back(StoreRow{static_cast<int>(rows.size()) + 1, sGroup, sItem, sValues});
    writeStoreFile(m_file, rows);
    // When the new row belongs to the last search, that search runs again so the cache includes
    // it.
    if (m_lastGroup == sGroup && m_lastItem == sItem)
        Search(sGroup, sItem);
}

void cXML::Search(const QString& sGroup, const QString& sItem)
{
    m_lastGroup = sGroup;
    m_lastItem = sItem;
    // Two empty keys are remembered, but the file is not opened and the cached rows stay as they
    // were.
    if (sGroup.isEmpty() && sItem.isEmpty())
        return;
    // The file is read before the cache is cleared, so a read error leaves the earlier rows in
    // place.
    const std::vector<StoreRow> rows = OpenStore();
    ClearRows();
    // The recordset's filter compares texts without regard to case.
    for (const StoreRow& row : rows)
        if (row.group.compare(sGroup, Qt::CaseInsensitive) == 0 && row.item.compare(sItem, Qt::CaseInsensitive) == 0)
            AddRow(row.group, row.item, storeText(row.value));
}

void cXML::GetAll()
{
    const std::vector<StoreRow> rows = OpenStore();
    ClearRows();
    for (const StoreRow& row : rows)
        AddRow(row.group, row.item, storeText(row.value));
}

int cXML::Count() const
{
    // The placeholder at index 0 is not counted, so a cache holding just that entry gives 0.
    return static_cast<int>(m_rows.size()) - 1;
}

const cXML::CachedRow& cXML::cachedRow(int iRow) const
{
    // Row 0 is accepted and returns the empty placeholder. Negative numbers must be refused before
    // the cast below, which would make them huge indexes.
    if (iRow < 0 || iRow > Count())
        throw pf::RuntimeError(NoSuchRowError, StoreSource, QStringLiteral("No such row"));
    return m_rows[static_cast<std::size_t>(iRow)];
}

QString cXML::GetGroup(int iRow) const { return cachedRow(iRow).group; }
QString cXML::GetItem(int iRow) const { return cachedRow(iRow).item; }
QString cXML::GetValue(int iRow) const { return cachedRow(iRow).value; }

void cXML::AddRow(const QString& group, const QString& item, const QString& value)
{
    m_rows.push_back(CachedRow{group, item, value});
}

void cXML::ClearRows()
{
    // Leaves one blank entry instead of none, so real rows start at 1 and Count cannot fall below
    // 0.
    m_rows.assign(1, CachedRow{});
}

} // namespace vantrel::app
