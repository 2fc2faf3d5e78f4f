#pragma once

#include <QPointer>
#include <QObject>
#include <QString>

#include <cstdint>

namespace vantrel::controls::grid {

// Column types (ColType).
enum ColumnType : int {
    ColTypeText = 0,
    ColTypeNumber = 1,    // the only type whose sum or average the totals line shows
    ColTypeDate = 2,
    ColTypeBoolean = 3,   // a check box; the checked bit follows the text
    ColTypeProgress = 4,  // the cell flag word holds the percentage
    ColTypeCustom = 5,    // sorted by the container through customSort
    ColTypeButton = 6,
};

// Row flag bits (RowFlags).
inline constexpr std::uint16_t RowFlagChecked = 2;
inline constexpr std::uint16_t RowFlagSelected = 4;
inline constexpr std::uint16_t RowFlagChanged = 8;
inline constexpr std::uint16_t RowFlagAdded = 0x100;
inline constexpr std::uint16_t RowFlagLocked = 0x200;

// Cell flag bits (CellFlags); in a progress column the word is the percentage.
inline constexpr std::uint16_t CellFlagChecked = 2;
inline constexpr std::uint16_t CellFlagChanged = 8;
inline constexpr std::uint16_t CellFlagBold = 16;
inline constexpr std::uint16_t CellFlagItalic = 32;
inline constexpr std::uint16_t CellFlagUnderline = 64;
inline constexpr std::uint16_t CellFlagWordWrap = 128;

// Column flag bits (ColFlags).
inline constexpr std::uint16_t ColFlagWordWrap = 128;

// Format attribute codes of ApplyCellFormat and of FormatCells' Mode.
enum FormatCode : int {
    FormatBackColor = 1,
    FormatForeColor = 4,
    FormatImage = 8,
    FormatFontName = 16,
    FormatBold = 32,
    FormatItalic = 64,
    FormatUnderline = 128,
    FormatHandPointer = 256,
    FormatAlignment = 512,
};

// Sort directions (SortType of a column).
inline constexpr int SortNone = 0;
inline constexpr int SortDescending = 1;
inline constexpr int SortAscending = 2;

// Search modes of FindItem and FilterOn.
enum SearchMode : int {
    SearchEquals = 0,
    SearchAtOrAfter = 1,
    SearchContains = 2,
    SearchNever = 3,
    SearchTypeAhead = 4,
    SearchBeginsWith = 5,
    SearchEndsWith = 6,
};

inline bool TestFlag(std::uint32_t flags, std::uint32_t mask) { return (flags & mask) != 0; }

template <typename Word>
void FlagSet(Word& flags, std::uint32_t mask, bool value)
{
    flags = static_cast<Word>(value ? (flags | mask) : (flags & ~mask));
}

// A 32-bit value as the signed 16-bit value with the same low bits:
// 65535 -> -1, 32768 -> -32768. Outside -32768..65535 the runtime's overflow
// error is raised.
std::int16_t LongToInt(std::int32_t value);

struct ColumnRecord {
    QPointer<QObject> BoundControl;  // edits this column instead of the grid's own editor
    float Width = 0;                 // in ScaleUnits
    int WidthPx = 0;
    int LeftPx = 0;                  // written by the header layout
    int Alignment = 4;
    int ImageAlignment = 4;
    int SortType = SortNone;
    int ColType = ColTypeText;
    std::uint16_t ColFlags = 0;
    int MoveControl = 0;
    bool Visible = true;
    bool Locked = false;
    QString Heading;
    QString Format;
    QString InputFilter;
    QString Tag;
    // The totals line of the column.
    double ColTotal = 0;
    bool ColAvg = false;
    QString TotalsCaption;
};

struct CellFormat {
    std::uint32_t BackColor = 0;     // OLE colours
    std::uint32_t ForeColor = 0;
    QString FontName;
    bool HandPointer = false;
    int RefCount = 0;                // 0: the entry is free
    int ImageIndex = 0;
};

// The attributes that make two format entries equal (all but the count).
struct CellFormatKey {
    std::uint32_t back, fore;
    QString font;
    bool hand;
    int image;
    bool operator==(const CellFormatKey&) const = default;
};
size_t qHash(const CellFormatKey& key, size_t seed = 0) noexcept;

} // namespace vantrel::controls::grid
