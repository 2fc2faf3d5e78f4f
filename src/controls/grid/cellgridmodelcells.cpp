// cellgridmodelcells.cpp — [Cell text] [Formats] [Cell properties]
// [FormatCells] [Totals line].
#include "controls/grid/cellgridmodel.h"

#include "controls/grid/rval.h"
#include "platform/conversions.h"
#include "platform/format.h"
#include "platform/runtimeerror.h"
#include "platform/units.h"

#include <QHashFunctions>

#include <algorithm>

namespace vantrel::controls::grid {

// Must cover the same attributes that keyOf copies. Equal keys have to give equal hashes, or
// findOrMakeFormat would miss an existing entry and store the same look twice.
size_t qHash(const CellFormatKey& key, size_t seed) noexcept
{
    return qHashMulti(seed, key.back, key.fore, key.font, key.hand, key.image);
}

namespace {

// RefCount is left out on purpose, since it changes while an entry sits in the lookup and is not
// part of the look. An attribute added to CellFormat also has to go into the key, or two cells
// that differ only in that attribute would end up sharing one entry.
CellFormatKey keyOf(const CellFormat& format)
{
    return {format.BackColor, format.ForeColor, format.FontName, format.HandPointer, format.ImageIndex};
}

} // namespace

// ---- Cell text -------------------------------------------------------------------

QStringView CellGridModel::textOf(int storage, int col) const
{
    const CellRecord& cell = cellAt(storage, col);
    return QStringView(m_rows[std::size_t(storage)].texts).mid(cell.textStart, cell.textLength);
}

// All texts of a row lie in one buffer in column order, and each cell keeps its start and length.
// Changing one text therefore shifts the cells to its right. With "ab", "cd", "ef" stored as
// "abcdef", putting "wxyz" in column 1 gives "abwxyzef", a delta of 2, and column 2 moves from
// start 4 to 6.
void CellGridModel::replaceText(int storage, int col, const QString& text)
{
    RowRecord& row = m_rows[std::size_t(storage)];
    CellRecord& cell = cellAt(storage, col);
    // Taken before textLength is overwritten below, because it needs the old length.
    const qsizetype delta = text.size() - cell.textLength;
    row.texts.replace(cell.textStart, cell.textLength, text);
    cell.textLength = std::int32_t(text.size());
    for (int c = col + 1; c < Cols(); ++c) cellAt(storage, c).textStart += std::int32_t(delta);
}

QStringView CellGridModel::cellTextView(int displayRow, int col) const { return textOf(storageOf(displayRow), col); }

QString CellGridModel::CellText(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol)) return {};
    return textOf(storageOf(vRow), vCol).toString();
}

// Common path for text writes. It does not check the reference, mark the cell as changed or
// repaint, so callers do those as needed. With keepTotals true, both the column total and the
// checked flag stay as they are; setCellChecked uses this because it has already set the flag
// itself.
void CellGridModel::writeCellText(int vRow, int vCol, const QString& text, bool keepTotals)
{
    const int s = storageOf(vRow);
    ColumnRecord& column = m_columns[std::size_t(vCol)];
    const double number = rVal(text);
    if (column.ColType == ColTypeBoolean && !keepTotals)
        FlagSet(cellAt(s, vCol).CellFlags, CellFlagChecked, number != 0);
    // The total is kept up to date by difference rather than summed again, so the old text must be
    // read before replaceText. With a total of 50, changing a cell from 10 to 25 adds 15 and gives
    // 65.
    if (!keepTotals) column.ColTotal += number - rVal(textOf(s, vCol));
    replaceText(s, vCol, text);
    m_listener->rowAutoHeight(vRow);
}

void CellGridModel::setCellText(int vRow, int vCol, const QString& value)
{
    if (!FixRef(vRow, vCol)) return;
    writeCellText(vRow, vCol, value, false);
    SetCellChanged(vRow, vCol, true);
    m_listener->repaint();
}

// For edits whose position is already known to be valid, as there is no FixRef here. Only the
// cell's own changed flag can be set; unlike setCellText, it leaves the row flag and
// m_cellsChanged alone and does not repaint.
void CellGridModel::writeEditedText(int displayRow, int col, const QString& text, bool markCell)
{
    writeCellText(displayRow, col, text, false);
    if (markCell) FlagSet(cellAt(storageOf(displayRow), col).CellFlags, CellFlagChanged, true);
}

// The result depends on the column type. A Boolean column gives false for empty text and an
// invalid QVariant for text that CBool rejects; any other column gives the number rVal reads from
// the text.
QVariant CellGridModel::CellValue(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol)) return {};
    const QStringView text = textOf(storageOf(vRow), vCol);
    if (m_columns[std::size_t(vCol)].ColType == ColTypeBoolean) {
        if (text.isEmpty()) return false;
        try {
            return platform::CBool(text.toString());
        } catch (const platform::RuntimeError&) {
            return {};
        }
    }
    return rVal(text);
}

// The value is turned into text, read back as a number, and that number's text is what gets
// stored. The cell therefore ends up holding a numeric text even when a string or a bool was
// passed in.
void CellGridModel::setCellValue(int vRow, int vCol, const QVariant& value)
{
    if (!FixRef(vRow, vCol)) return;
    QString given;
    if (value.typeId() == QMetaType::Bool)
        given = platform::CStr(value.toBool());
    else if (value.typeId() == QMetaType::QString || !value.canConvert<double>())
        given = value.toString();
    else
        given = platform::numberText(value.toDouble());
    const double t = rVal(given);
    const QString text = platform::numberText(t);
    const int s = storageOf(vRow);
    ColumnRecord& column = m_columns[std::size_t(vCol)];
    if (column.ColType == ColTypeBoolean) {
        replaceText(s, vCol, text);
        FlagSet(cellAt(s, vCol).CellFlags, CellFlagChecked, t != 0);
    }
    column.ColTotal += t - rVal(textOf(s, vCol));
    replaceText(s, vCol, text);
    m_listener->rowAutoHeight(vRow);
    SetCellChanged(vRow, vCol, true);
    m_listener->repaint();
}

// Sets the flag for any column type, but rewrites the text only in Boolean columns. The flag is
// set first and the text written with keepTotals, so the text is not parsed again to decide the
// flag.
void CellGridModel::setCellChecked(int vRow, int vCol, bool value)
{
    if (!FixRef(vRow, vCol)) return;
    FlagSet(cellAt(storageOf(vRow), vCol).CellFlags, CellFlagChecked, value);
    if (m_columns[std::size_t(vCol)].ColType == ColTypeBoolean)
        writeCellText(vRow, vCol, platform::CStr(value), true);
    SetCellChanged(vRow, vCol, true);
    m_listener->repaint();
}

bool CellGridModel::CellChecked(int vRow, int vCol) const
{
    return FixRef(vRow, vCol) && TestFlag(cellAt(storageOf(vRow), vCol).CellFlags, CellFlagChecked);
}

bool CellGridModel::CellChanged(int vRow, int vCol) const
{
    return FixRef(vRow, vCol) && TestFlag(cellAt(storageOf(vRow), vCol).CellFlags, CellFlagChanged);
}

// The value applies to the cell's flag only. The row's changed flag and m_cellsChanged are set on
// each successful call and are not cleared here.
void CellGridModel::SetCellChanged(int vRow, int vCol, bool value)
{
    if (!FixRef(vRow, vCol)) return;
    const int s = storageOf(vRow);
    FlagSet(cellAt(s, vCol).CellFlags, CellFlagChanged, value);
    FlagSet(m_rows[std::size_t(s)].RowFlags, RowFlagChanged, true);
    m_cellsChanged = true;
}

// ---- Formats ----------------------------------------------------------------------
// Cells that look alike share one entry. Entries in use are found through a
// hash of their attributes; freed entries (count 0) are reused first.

int CellGridModel::findOrMakeFormat(const CellFormat& wanted)
{
    const CellFormatKey key = keyOf(wanted);
    if (const auto it = m_formatLookup.constFind(key); it != m_formatLookup.cend()) return it.value();
    int index;
    if (!m_freeFormats.empty()) {
        index = m_freeFormats.back();
        m_freeFormats.pop_back();
    } else {
        index = int(m_formats.size());
        m_formats.emplace_back();
    }
    CellFormat& entry = m_formats[std::size_t(index)];
    entry = wanted;
    // The wanted look is often a copy of an entry in use and carries that entry's count with it.
    // Without the reset, a look copied from an entry shared by 7 cells would start at 7 and never
    // be freed at the right time.
    entry.RefCount = 0;
    m_formatLookup.insert(key, index);
    return index;
}

// Gives back one use. At zero the entry leaves the lookup and its slot goes on the free list; the
// slot itself stays in m_formats, so the indexes held by other cells remain valid.
void CellGridModel::releaseFormat(int index)
{
    CellFormat& entry = m_formats[std::size_t(index)];
    if (--entry.RefCount > 0) return;
    entry.RefCount = 0;
    // The key is rebuilt from the entry, which works only because the attributes of an entry are
    // not edited while it is in the lookup.
    m_formatLookup.remove(keyOf(entry));
    m_freeFormats.push_back(index);
    // The freed slot may next be given to a different look. A remembered index would then pass the
    // count test in defaultFormatIndex and hand out the wrong look.
    if (index == m_defaultFormat) m_defaultFormat = -1;
}

// Reuses the remembered entry only while something refers to it; otherwise the look is built again
// from the default colours and font and searched for. The returned entry may still have a count of
// 0, so the caller has to count its use.
int CellGridModel::defaultFormatIndex()
{
    if (m_defaultFormat >= 0 && m_formats[std::size_t(m_defaultFormat)].RefCount > 0) return m_defaultFormat;
    CellFormat look;
    look.BackColor = m_defBack;
    look.ForeColor = m_defFore;
    look.FontName = m_defFont;
    m_defaultFormat = findOrMakeFormat(look);
    return m_defaultFormat;
}

// Changes one attribute of a cell's look by moving the cell to another entry, never by editing the
// shared one. If cells A and B share entry 3 and A gets a new back colour, A moves to a matching
// or new entry, while B stays on 3 with its count lowered by one. Takes a storage row, not a
// display row.
void CellGridModel::ApplyCellFormat(int storageRow, int col, int code, const QVariant& value)
{
    if (m_lastRow < 0) return;
    CellRecord& cell = cellAt(storageRow, col);
    const int d = cell.FormatIndex;
    // A copy, so that the change below does not reach other cells using the same entry. A negative
    // index means the cell has no entry of its own and starts from m_defaultLook.
    CellFormat wanted = d >= 0 ? m_formats[std::size_t(d)] : m_defaultLook;
    switch (code) {
    case FormatBackColor: wanted.BackColor = value.toUInt(); break;
    case FormatForeColor: wanted.ForeColor = value.toUInt(); break;
    case FormatImage: wanted.ImageIndex = platform::CInt(value.toDouble()); break;
    case FormatFontName: wanted.FontName = value.toString(); break;
    case FormatHandPointer: wanted.HandPointer = value.toBool(); break;
    default: break;
    }
    const int h = findOrMakeFormat(wanted);
    // The look did not change, so the cell already holds its one use of this entry and the count
    // must stay as it is.
    if (h == d) return;
    ++m_formats[std::size_t(h)].RefCount;
    if (d >= 0) releaseFormat(d);
    cellAt(storageRow, col).FormatIndex = h;
}

// Returns a reference into the format table or to m_defaultLook. Read it before the next format
// change, as that can add entries or reuse slots. This accessor and the three below it do no
// FixRef, so the caller must pass a valid cell.
const CellFormat& CellGridModel::cellFormat(int displayRow, int col) const
{
    const int index = cellAt(storageOf(displayRow), col).FormatIndex;
    return index >= 0 ? m_formats[std::size_t(index)] : m_defaultLook;
}

int CellGridModel::FormatIndex(int displayRow, int col) const { return cellAt(storageOf(displayRow), col).FormatIndex; }
std::uint16_t CellGridModel::cellFlags(int displayRow, int col) const { return cellAt(storageOf(displayRow), col).CellFlags; }
int CellGridModel::cellAlignment(int displayRow, int col) const { return cellAt(storageOf(displayRow), col).Alignment; }

// ---- Cell properties ----------------------------------------------------------------

int CellGridModel::CellAlignment(int vRow, int vCol) const
{
    return FixRef(vRow, vCol) ? cellAt(storageOf(vRow), vCol).Alignment : 0;
}

// Alignment is stored in the cell itself, like the flag bits, so setting it does not touch the
// shared formats or their counts.
void CellGridModel::setCellAlignment(int vRow, int vCol, int value)
{
    if (!FixRef(vRow, vCol)) return;
    cellAt(storageOf(vRow), vCol).Alignment = platform::CInt(value);
    m_listener->repaint();
}

std::uint32_t CellGridModel::CellBackColor(int vRow, int vCol) const
{
    return FixRef(vRow, vCol) ? cellFormat(vRow, vCol).BackColor : 0;
}

void CellGridModel::setCellBackColor(int vRow, int vCol, std::uint32_t color)
{
    if (!FixRef(vRow, vCol)) return;
    ApplyCellFormat(storageOf(vRow), vCol, FormatBackColor, QVariant::fromValue(color));
    m_listener->repaint();
}

std::uint32_t CellGridModel::CellForeColor(int vRow, int vCol) const
{
    return FixRef(vRow, vCol) ? cellFormat(vRow, vCol).ForeColor : 0;
}

void CellGridModel::setCellForeColor(int vRow, int vCol, std::uint32_t color)
{
    if (!FixRef(vRow, vCol)) return;
    ApplyCellFormat(storageOf(vRow), vCol, FormatForeColor, QVariant::fromValue(color));
    m_listener->repaint();
}

QString CellGridModel::CellFontName(int vRow, int vCol) const
{
    return FixRef(vRow, vCol) ? cellFormat(vRow, vCol).FontName : QString();
}

void CellGridModel::setCellFontName(int vRow, int vCol, const QString& name)
{
    if (!FixRef(vRow, vCol)) return;
    ApplyCellFormat(storageOf(vRow), vCol, FormatFontName, name);
    m_listener->repaint();
}

bool CellGridModel::CellHandPointer(int vRow, int vCol) const
{
    return FixRef(vRow, vCol) && cellFormat(vRow, vCol).HandPointer;
}

void CellGridModel::setCellHandPointer(int vRow, int vCol, bool value)
{
    if (!FixRef(vRow, vCol)) return;
    ApplyCellFormat(storageOf(vRow), vCol, FormatHandPointer, value);
    m_listener->repaint();
}

QVariant CellGridModel::CellImage(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol)) return {};
    // Only the low 16 bits are kept and read as signed, so a stored 65535 comes back as -1.
    return int(std::int16_t(cellFormat(vRow, vCol).ImageIndex));
}

// Accepts either an image number or an image key. The string "3" is numeric and gives index 3,
// while a string that is not a number is looked up through the listener.
void CellGridModel::setCellImage(int vRow, int vCol, const QVariant& value)
{
    if (!FixRef(vRow, vCol)) return;
    int index = 0;
    // Strings need a test of their own because canConvert looks only at the type, and would accept
    // a string whatever it contains.
    const bool numeric = value.typeId() != QMetaType::QString ? value.canConvert<double>()
                                                              : platform::IsNumeric(value.toString());
    if (numeric)
        index = platform::CInt(value.typeId() == QMetaType::QString ? platform::CDbl(value.toString())
                                                                     : value.toDouble());
    else
        index = m_listener->imageIndexOfKey(value.toString());
    ApplyCellFormat(storageOf(vRow), vCol, FormatImage, index);
    m_listener->repaint();
}

bool CellGridModel::cellBit(int vRow, int vCol, std::uint16_t bit) const
{
    return FixRef(vRow, vCol) && TestFlag(cellAt(storageOf(vRow), vCol).CellFlags, bit);
}

// Bold, italic, underline and word wrap are bits in the cell's own flags rather than part of the
// shared format, so switching them needs no ApplyCellFormat.
void CellGridModel::setCellBit(int vRow, int vCol, std::uint16_t bit, bool value)
{
    if (!FixRef(vRow, vCol)) return;
    FlagSet(cellAt(storageOf(vRow), vCol).CellFlags, bit, value);
    m_listener->repaint();
}

bool CellGridModel::CellFontBold(int vRow, int vCol) const { return cellBit(vRow, vCol, CellFlagBold); }
void CellGridModel::setCellFontBold(int vRow, int vCol, bool value) { setCellBit(vRow, vCol, CellFlagBold, value); }
bool CellGridModel::CellFontItalic(int vRow, int vCol) const { return cellBit(vRow, vCol, CellFlagItalic); }
void CellGridModel::setCellFontItalic(int vRow, int vCol, bool value) { setCellBit(vRow, vCol, CellFlagItalic, value); }
bool CellGridModel::CellFontUnderline(int vRow, int vCol) const { return cellBit(vRow, vCol, CellFlagUnderline); }
void CellGridModel::setCellFontUnderline(int vRow, int vCol, bool value)
{
    setCellBit(vRow, vCol, CellFlagUnderline, value);
}
bool CellGridModel::CellWordWrap(int vRow, int vCol) const { return cellBit(vRow, vCol, CellFlagWordWrap); }
void CellGridModel::setCellWordWrap(int vRow, int vCol, bool value) { setCellBit(vRow, vCol, CellFlagWordWrap, value); }

QString CellGridModel::CellTag(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol)) return {};
    const RowRecord& row = m_rows[std::size_t(storageOf(vRow))];
    // Extras may be absent, and the list may be shorter than the column count if it was sized
    // earlier. Both cases read as an empty tag.
    if (!row.extras || std::size_t(vCol) >= row.extras->cellTags.size()) return {};
    return row.extras->cellTags[std::size_t(vCol)];
}

void CellGridModel::setCellTag(int vRow, int vCol, const QString& value)
{
    if (!FixRef(vRow, vCol)) return;
    auto& tags = extrasOf(storageOf(vRow)).cellTags;
    // The list is grown to the full column count on first use, so rows without tags pay nothing
    // for them. It is only ever lengthened here, which keeps the tags already set.
    if (tags.size() < std::size_t(Cols())) tags.resize(std::size_t(Cols()));
    tags[std::size_t(vCol)] = value;
}

// In a progress column the flags word holds the percentage itself, not separate bits. The column
// type must therefore be checked before CellFlags is read or written this way.
int CellGridModel::CellProgressValue(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol) || m_columns[std::size_t(vCol)].ColType != ColTypeProgress) return 0;
    return cellAt(storageOf(vRow), vCol).CellFlags;
}

void CellGridModel::setCellProgressValue(int vRow, int vCol, int value)
{
    if (!FixRef(vRow, vCol) || m_columns[std::size_t(vCol)].ColType != ColTypeProgress) return;
    // Clamped before narrowing, so -5 is stored as 0 and 250 as 100 instead of wrapping around in
    // 16 bits.
    cellAt(storageOf(vRow), vCol).CellFlags = std::uint16_t(std::clamp(value, 0, 100));
    m_listener->repaint();
}

// Pictures are kept per row in the extras, sized on demand like the tags. No repaint is requested
// here.
void CellGridModel::CellPicture(const QVariant& vNewValue, int vRow, int vCol)
{
    if (!FixRef(vRow, vCol)) return;
    auto& pictures = extrasOf(storageOf(vRow)).pictures;
    if (pictures.size() < std::size_t(Cols())) pictures.resize(std::size_t(Cols()));
    pictures[std::size_t(vCol)] = vNewValue;
}

QVariant CellGridModel::CellPictureGet(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol)) return {};
    const RowRecord& row = m_rows[std::size_t(storageOf(vRow))];
    if (!row.extras || std::size_t(vCol) >= row.extras->pictures.size()) return {};
    return row.extras->pictures[std::size_t(vCol)];
}

// ---- FormatCells --------------------------------------------------------------------

void CellGridModel::FormatCells(int RowFrom, int RowTo, int ColFrom, int ColTo, int Mode, const QString& vNewValue,
                                int vNewAlign)
{
    if (m_lastRow < 0) return;
    if (RowTo == -1) RowTo = m_lastRow;
    if (ColTo == -1) ColTo = Cols() - 1;
    const double number = rVal(vNewValue);
    for (int r = RowFrom; r <= RowTo; ++r) {
        for (int c = ColFrom; c <= ColTo; ++c) {
            try {
                switch (Mode) {
                // The cast wraps negative numbers into the unsigned range, so -1 becomes
                // 4294967295.
                case FormatBackColor: setCellBackColor(r, c, std::uint32_t(platform::CLng(number))); break;
                case FormatForeColor: setCellForeColor(r, c, std::uint32_t(platform::CLng(number))); break;
                case FormatImage: setCellImage(r, c, number); break;
                case FormatFontName:
                    if (!vNewValue.trimmed().isEmpty()) setCellFontName(r, c, vNewValue);
                    break;
                case FormatBold: setCellFontBold(r, c, number != 0); break;
                case FormatItalic: setCellFontItalic(r, c, number != 0); break;
                case FormatUnderline: setCellFontUnderline(r, c, number != 0); break;
                case FormatHandPointer: setCellHandPointer(r, c, number != 0); break;
                case FormatAlignment: setCellAlignment(r, c, vNewAlign); break;
                default: break;
                }
            } catch (const platform::RuntimeError&) {
                // One cell that cannot take the value does not stop the others.
            }
        }
    }
}

// Stricter than FormatCells: a bound outside the grid raises an error instead of being skipped.
// The check comes before the loop, so a bad range changes no cell. An empty grid returns before
// the check and raises nothing. It writes the cells directly and repaints once at the end.
void CellGridModel::FormatCellsAlignment(int RowFrom, int RowTo, int ColFrom, int ColTo, int vAlignment)
{
    if (m_lastRow < 0) return;
    if (RowTo == -1) RowTo = m_lastRow;
    if (ColTo == -1) ColTo = Cols() - 1;
    const auto outside = [](int value, int last) { return value < 0 || value > last; };
    if (outside(RowFrom, m_lastRow) || outside(RowTo, m_lastRow) || outside(ColFrom, Cols() - 1)
        || outside(ColTo, Cols() - 1))
        platform::raiseRuntimeError(platform::rterr::SubscriptOutOfRange);
    for (int r = RowFrom; r <= RowTo; ++r)
        for (int c = ColFrom; c <= ColTo; ++c) cellAt(storageOf(r), c).Alignment = platform::CInt(vAlignment);
    m_listener->repaint();
}

// ---- Totals line --------------------------------------------------------------------

double CellGridModel::TotalsCol(int vCol) const
{
    if (vCol < 0 || vCol >= Cols()) return 0;
    return m_columns[std::size_t(vCol)].ColTotal;
}

QString CellGridModel::TotalsLineCaption(int Index) const { return checkedColumn(Index).TotalsCaption; }

void CellGridModel::setTotalsLineCaption(int Index, const QString& value)
{
    if (Index < 0 || Index >= Cols()) return;
    m_columns[std::size_t(Index)].TotalsCaption = value;
    m_listener->repaint();
}

bool CellGridModel::TotalsLineColAvg(int Index) const { return checkedColumn(Index).ColAvg; }

void CellGridModel::setTotalsLineColAvg(int Index, bool value)
{
    if (Index < 0 || Index >= Cols()) return;
    m_columns[std::size_t(Index)].ColAvg = value;
    m_listener->repaint();
}

// Only number columns show a value; the others show just their caption. The number uses the
// column's format if it has one, and a caption is put in front with a space between.
QString CellGridModel::TotalsText(int col) const
{
    const ColumnRecord& column = checkedColumn(col);
    if (column.ColType != ColTypeNumber) return column.TotalsCaption;
    double value = column.ColTotal;
    // The row count is tested first to avoid dividing by zero. A total of 10 over 4 items shows
    // 2.5; with no items the plain total is shown.
    if (column.ColAvg && ItemCount() > 0) value /= ItemCount();
    const QString number = column.Format.isEmpty() ? platform::numberText(value)
                                                   : platform::Format(value, column.Format);
    return column.TotalsCaption.isEmpty() ? number : column.TotalsCaption + QLatin1Char(' ') + number;
}

} // namespace vantrel::controls::grid
