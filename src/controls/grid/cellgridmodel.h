#pragma once

#include "controls/grid/cellgridmodeltypes.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace vantrel::controls::grid {

// The data of CellGrid, free of widgets: columns, rows, cells, the shared
// cell formats, the two order maps, the running totals, sorting, search and
// filter, CSV export and the saved column layout.
//
// Addressing: rows are display rows (positions in RowOrder, 0 at the top),
// columns are column indexes (creation order) unless a member says "display
// position". The widget lends itself as the Listener: the model asks it to
// paint, scroll and measure, and reports the grid's events through it.
//
// cellgridmodel.cpp        settings, columns, column order
// cellgridmodelrows.cpp    rows, selection, the current cell, row properties
// cellgridmodelcells.cpp   cells, formats, totals
// gridsort.cpp             Sort and its comparison kinds
// gridfilter.cpp           FixRef, FindItem, FilterOn, FilterOff, visible-row index
// gridparallel.h           the worker threads of large sorts and filters
// gridcsv.cpp              ExportGrid
// gridlayoutstore.cpp      column order and widths in the settings area
class CellGridModel {
public:
    class Listener {
    public:
        virtual ~Listener() = default;

        // Painting and layout.
        virtual void repaint() {}                       // paint with the current DrawEnabled
        virtual void requestRedraw() {}                 // paint now or when Redraw turns True
        virtual void redrawEnable(bool /*enable*/) {}   // suspend / resume painting
        virtual void scrollRangesChanged() {}           // recompute the scroll bars
        virtual void setScrollValue(int /*bar 0 h, 1 v*/, int /*value*/) {}
        virtual void rowAutoHeight(int /*displayRow*/) {}      // nothing unless AllowWordWrap
        virtual void scrollToCell(int /*row*/, int /*displayCol*/) {} // CurrentCellMove's scrolling, then Scroll
        // Clear has emptied the rows: reset the mouse, edit and tooltip state
        // and paint the empty grid once; redrawOff: also turn Redraw off.
        virtual void cleared(bool /*redrawOff*/) {}
        // Rows came or went, and the rows after them moved: a row was put in
        // at displayRow, or the rows at displayRows (ascending, as they were
        // numbered before) were removed.
        virtual void rowInserted(int /*displayRow*/) {}
        virtual void rowsRemoved(const std::vector<int>& /*displayRows*/) {}
        virtual int visibleWidth() { return 0; }        // twips, width of the column AddRow creates
        virtual bool commitEdit() { return true; }      // UpdateCell(False); false: cancelled
        // Image list.
        virtual int imageIndexOfKey(const QString& /*key*/) { return 0; }  // 0 when missing
        virtual QString imageKeyOf(int /*index*/) { return {}; }

        // Events.
        virtual void rowCountChanged() {}
        virtual void selectionChanged() {}
        virtual void rowColChanged() {}
        virtual void sortComplete() {}
        virtual void columnOrderChanged(int /*toCol*/, int /*fromCol*/) {}
        // CustomSort: swap = true puts value1 (the item) before value2 (the pivot).
        virtual void customSort(bool& /*ascending*/, int& /*col*/, QString& /*value1*/,
                                QString& /*value2*/, bool& /*swap*/) {}
    };

    CellGridModel();
    ~CellGridModel();
    CellGridModel(const CellGridModel&) = delete;
    CellGridModel& operator=(const CellGridModel&) = delete;

    void setListener(Listener* listener);

    // ---- Settings the model uses (kept in the widget's property bag) -------
    int CacheIncrement() const { return m_cacheIncrement; }
    void setCacheIncrement(int value);                 // negative -> 10
    int MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(int value);                    // 0 clears the selection
    int ScaleUnits() const { return m_scaleUnits; }
    void setScaleUnits(int value) { m_scaleUnits = value; }
    int BaseRowHeight() const { return m_baseRowHeight; }
    void setBaseRowHeight(int pixels) { m_baseRowHeight = pixels; }
    // The grid's BackColor, ForeColor and Font name: what new cells take.
    void setCellDefaults(std::uint32_t backColor, std::uint32_t foreColor, const QString& fontName);
    std::uint32_t DefaultBackColor() const { return m_defBack; }
    std::uint32_t DefaultForeColor() const { return m_defFore; }
    const QString& DefaultFontName() const { return m_defFont; }
    const QString& Caption() const { return m_caption; }     // the export's first line
    void setCaption(const QString& caption) { m_caption = caption; }
    bool RowCheckBoxes() const { return m_rowCheckBoxes; }
    void setRowCheckBoxes(bool value);
    std::uint32_t CellProgressBarColor() const { return m_progressBarColor; }
    void setCellProgressBarColor(std::uint32_t color);
    bool TotalsLineShow() const { return m_totalsLineShow; }
    void setTotalsLineShow(bool value);
    int SearchColumn() const { return m_searchColumn; }
    void setSearchColumn(int value) { m_searchColumn = value; }

    // Width in ScaleUnits -> pixels (half to even) for a scale mode number
    // (0 user and 1 twips, 2 points, 3 pixels, 4 characters, 5 inches,
    // 6 millimetres, 7 centimetres).
    static int ScaleToPixels(double value, int scaleUnits, bool vertical = false);

    // ---- Columns -------------------------------------------------------------
    int AddColumn(const QString& Caption = {}, double Width = 500, int Alignment = 4, int DataType = 0,
                  const QString& Format = {}, const QString& InputFilter = {}, int ImageAlignment = 4,
                  bool WordWrap = false, int Index = 0, bool bVisible = true, bool bLocked = false);
    int Cols() const { return int(m_columns.size()); }
    int Col() const;                                  // column index of CurCol, -1 none
    void setCol(int colIndex);                        // RowColSet(-1, col) and repaint
    void BindControl(int vCol, QObject* ctrl, int moveControl = 15);

    // Column properties; a column outside 0..Cols()-1 raises error 9.
    int ColAlignment(int vCol) const;
    void setColAlignment(int vCol, int value);
    QString ColFormat(int vCol) const;
    void setColFormat(int vCol, const QString& value);
    QString ColHeading(int vCol) const;
    void setColHeading(int vCol, const QString& value);
    int ColImageAlignment(int vCol) const;
    void setColImageAlignment(int vCol, int value);
    QString ColInputFilter(int vCol) const;
    void setColInputFilter(int vCol, const QString& value);
    bool ColLocked(int vCol) const;                   // True for -1 and while ColMoveBlocked
    void setColLocked(int vCol, bool value);
    QString ColTag(int vCol) const;
    void setColTag(int vCol, const QString& value);
    int ColType(int vCol) const;
    void setColType(int vCol, int value);
    bool ColVisible(int vCol) const;
    void setColVisible(int vCol, bool value);
    double ColWidth(int vCol) const;
    void setColWidth(int vCol, double value);         // also WidthPx
    bool ColWordWrap(int vCol) const;
    void setColWordWrap(int vCol, bool value);
    int ColSortType(int vCol) const;
    void setColSortType(int vCol, int value);         // the header click resets it to 0
    int ColWidthPx(int vCol) const;
    void setColWidthPx(int vCol, int pixels);         // mouse resizing and automatic sizes
    int ColLeftPx(int vCol) const;
    void setColLeftPx(int vCol, int pixels);          // written by the header layout
    QObject* ColBoundControl(int vCol) const;
    int ColMoveControl(int vCol) const;
    const ColumnRecord& column(int vCol) const;

    // Column order: display position -> column index.
    int ColOrder(int position) const { return m_colOrder[std::size_t(position)]; }
    const std::vector<int>& colOrder() const { return m_colOrder; }
    bool setColOrder(const std::vector<int>& order);  // false (and nothing changes) unless a permutation
    void MoveColumn(int fromPosition, int toPosition); // the columns between shift by one
    int ColPosition(int colIndex) const;              // 0 when there is none
    int CurCol() const { return m_curCol; }           // display position, -1 none
    void setCurCol(int position) { m_curCol = position; }
    int LastColTarget() const { return m_lastColTarget; }  // display position of the last column search
    void setLastColTarget(int position) { m_lastColTarget = position; }

    // ---- Rows ----------------------------------------------------------------
    int AddRow(const QString& vstrItem = {}, int vRow = -1, bool vbRowChecked = false, bool vbMarkAsNew = false,
               bool vbRowLocked = false, bool vbRowVisible = true, int vRowData = 0);
    int AddItem(const QString& vstrItem = {}, int vRow = -1, bool vbRowChecked = false, bool vbMarkAsNew = false,
                bool vbRowLocked = false, bool vbRowVisible = true, int vRowData = 0)
    {
        return AddRow(vstrItem, vRow, vbRowChecked, vbMarkAsNew, vbRowLocked, vbRowVisible, vRowData);
    }
    void RemoveRow(int vRow = -1);
    void RemoveItem(int vRow = -1) { RemoveRow(vRow); }
    void DeleteSelected();
    void Clear();
    void ClearAll();

    int ItemCount() const { return m_lastRow + 1; }
    int Rows() const { return m_lastRow + 1; }
    int LastRow() const { return m_lastRow; }
    int Row() const { return m_row; }
    void setRow(int vRow) { RowColSet(vRow, -1); }
    void RowColSet(int lNewRow = -1, int lNewCol = -1);  // lNewCol is a column index
    // Steps 1-5 of the current-cell move (row and col are display positions);
    // with bScroll the listener scrolls the cell into view. False: refused.
    bool CurrentCellMove(int row, int col, bool bScroll, bool bSet);
    int RowFirstVisible() const { return m_rowFirstVisible; }
    int RowLastVisible() const { return m_rowLastVisible; }
    void setVisibleRowSpan(int first, int last);      // kept by painting
    int RowNextVisible(int step, int flags) const;
    int RowPrevVisible(int step, int flags) const;
    int FindUnlockedRow(bool bUp) const;

    bool RowMoveBlocked() const { return m_rowMoveBlocked; }
    void setRowMoveBlocked(bool value) { m_rowMoveBlocked = value; }
    bool ColMoveBlocked() const { return m_colMoveBlocked; }
    void setColMoveBlocked(bool value) { m_colMoveBlocked = value; }

    // Selection and counts.
    void RowUnSelect();
    void SelectedClearAll();
    int SelectedCount() const { return m_selectedCount; }
    int CheckedCount() const { return m_checkedCount; }
    bool RowsSelect(bool bSelect, int& From, int& To);

    // Row properties (display rows; -1 = the current row, resolved with FixRef).
    bool RowAdded(int vRow) const;                    // an existing row, else error 9
    bool RowChanged(int vRow) const;
    void setRowBackColor(int vRow, std::uint32_t color);
    void setRowForeColor(int vRow, std::uint32_t color);
    void setRowFontBold(int vRow, bool value);
    bool RowChecked(int vRow = -1) const;
    void setRowChecked(int vRow, bool value);
    bool RowSelected(int vRow = -1) const;
    void setRowSelected(int vRow, bool value);
    bool RowLocked(int vRow = -1) const;
    void setRowLocked(int vRow, bool value);
    bool RowVisible(int vRow = -1) const;
    void setRowVisible(int vRow, bool value);
    double RowHeight(int vRow = -1) const;
    void setRowHeight(int vRow, double pixels);       // -1: from the word-wrapped texts
    void setRowHeightPx(int vRow, int pixels);        // RowAutoHeight's result; no repaint
    QVariant RowImage(int vRow = -1) const;
    void setRowImage(int vRow, const QVariant& value);
    int RowData(int vRow = -1) const;
    void setRowData(int vRow, int value);
    QString RowTag(int vRow = -1) const;
    void setRowTag(int vRow, const QString& value);
    int RowGroupHeader(int vRow = -1) const;
    void setRowGroupHeader(int vRow, int value);

    // Raw access for painting and input (display row, no resolution).
    int RowStorageIndex(int displayRow) const { return m_rowOrder[std::size_t(displayRow)]; }
    const std::vector<int>& rowOrder() const { return m_rowOrder; }
    std::uint16_t rowFlags(int displayRow) const;
    int rowHeightPx(int displayRow) const;
    int rowImageIndex(int displayRow) const;

    // ---- Cells -----------------------------------------------------------------
    QString CellText(int vRow = -1, int vCol = -1) const;
    void setCellText(int vRow, int vCol, const QString& value);
    QVariant CellValue(int vRow = -1, int vCol = -1) const;
    void setCellValue(int vRow, int vCol, const QVariant& value);
    int CellAlignment(int vRow = -1, int vCol = -1) const;
    void setCellAlignment(int vRow, int vCol, int value);
    std::uint32_t CellBackColor(int vRow = -1, int vCol = -1) const;
    void setCellBackColor(int vRow, int vCol, std::uint32_t color);
    std::uint32_t CellForeColor(int vRow = -1, int vCol = -1) const;
    void setCellForeColor(int vRow, int vCol, std::uint32_t color);
    QString CellFontName(int vRow = -1, int vCol = -1) const;
    void setCellFontName(int vRow, int vCol, const QString& name);
    bool CellHandPointer(int vRow = -1, int vCol = -1) const;
    void setCellHandPointer(int vRow, int vCol, bool value);
    QVariant CellImage(int vRow = -1, int vCol = -1) const;
    void setCellImage(int vRow, int vCol, const QVariant& value);  // a number or an image key
    bool CellFontBold(int vRow = -1, int vCol = -1) const;
    void setCellFontBold(int vRow, int vCol, bool value);
    bool CellFontItalic(int vRow = -1, int vCol = -1) const;
    void setCellFontItalic(int vRow, int vCol, bool value);
    bool CellFontUnderline(int vRow = -1, int vCol = -1) const;
    void setCellFontUnderline(int vRow, int vCol, bool value);
    bool CellWordWrap(int vRow = -1, int vCol = -1) const;
    void setCellWordWrap(int vRow, int vCol, bool value);
    bool CellChecked(int vRow = -1, int vCol = -1) const;
    void setCellChecked(int vRow, int vCol, bool value);
    bool CellChanged(int vRow = -1, int vCol = -1) const;
    QString CellTag(int vRow = -1, int vCol = -1) const;
    void setCellTag(int vRow, int vCol, const QString& value);
    int CellProgressValue(int vRow = -1, int vCol = -1) const;
    void setCellProgressValue(int vRow, int vCol, int value);
    void CellPicture(const QVariant& vNewValue, int vRow = -1, int vCol = -1);  // a null QVariant clears
    QVariant CellPictureGet(int vRow = -1, int vCol = -1) const;
    bool CellsChanged() const { return m_cellsChanged; }
    void FormatCells(int RowFrom = 0, int RowTo = -1, int ColFrom = 0, int ColTo = -1, int Mode = 8,
                     const QString& vNewValue = {}, int vNewAlign = 4);
    void FormatCellsAlignment(int RowFrom = 0, int RowTo = -1, int ColFrom = 0, int ColTo = -1, int vAlignment = 4);
    // Sets or clears the cell's changed bit; in both cases marks its row and the grid.
    void SetCellChanged(int vRow, int vCol, bool value);
    // The in-place editor's writes to an existing cell (display row, column
    // index): the text with its total and row height, but not the changed
    // marks of CellText; markCell sets the cell's own changed bit alone.
    void writeEditedText(int displayRow, int col, const QString& text, bool markCell);

    // Raw access for painting (display row, column index, no resolution).
    QStringView cellTextView(int displayRow, int col) const;
    std::uint16_t cellFlags(int displayRow, int col) const;
    int cellAlignment(int displayRow, int col) const;
    // The cell's format entry, or the grid defaults when it has none.
    const CellFormat& cellFormat(int displayRow, int col) const;
    int FormatCount() const { return int(m_formats.size()); }
    int FormatIndex(int displayRow, int col) const;   // -1 none
    const CellFormat& formatEntry(int index) const { return m_formats[std::size_t(index)]; }

    // ---- Totals line ---------------------------------------------------------
    double TotalsCol(int vCol) const;                 // 0 for a column that does not exist
    QString TotalsLineCaption(int Index) const;       // error 9 for a missing column
    void setTotalsLineCaption(int Index, const QString& value);
    bool TotalsLineColAvg(int Index) const;
    void setTotalsLineColAvg(int Index, bool value);
    QString TotalsText(int col) const;                // what the totals line shows in the column

    // ---- Sorting ---------------------------------------------------------------
    // Column indexes; -1 keeps the stored column. vCol1SortType -1 advances the
    // primary column's SortType (0 -> 2 -> 1 -> 0); vCol2SortType -1 takes the
    // primary's. A header click: reset the SortType of a newly chosen column to
    // 0, then Sort(that column index).
    void Sort(int vCol1 = -1, int vCol1SortType = -1, int vCol2 = -1, int vCol2SortType = -1);
    int SortCol1() const { return m_sortCol1; }
    int SortCol2() const { return m_sortCol2; }

    // ---- Search and filter ---------------------------------------------------
    int FindItem(const QString& SearchText, int SearchColumn = -1, int SearchMode = 0, bool MatchCase = false,
                 int StartingRow = 0) const;
    void FilterOn(const QString& FilterText, int SearchColumn, int SearchMode = 0, bool MatchCase = false,
                  int StartingRow = 0);
    void FilterOff(int StartingRow = 0);
    // Resolves a row and column reference: -1 -> the current one (0 when
    // none), a row beyond the last -> the last. False on an empty grid or a
    // column beyond the last.
    bool FixRef(int& row, int& col) const;

    // The visible rows in display order, built in one pass when needed.
    int visibleRowCount() const;
    int visibleRowAt(int index) const;                // display row of the index-th visible row
    int visibleIndexOf(int displayRow) const;         // visible rows above displayRow

    // ---- CSV export and column layout ---------------------------------------
    void ExportGrid(const QString& strGridName, bool vbVisibleColsOnly = true, bool vbVisibleRowsOnly = false,
                    bool vbBooleanAsText = true);
    void ColOrderSave(const QString& UniqueGridName) const;
    void ColOrderLoad(const QString& UniqueGridName);
    void ColOrderRestore(const QString& UniqueGridName = {});
    void ColWidthsSave(const QString& UniqueGridName) const;
    void ColWidthsLoad(const QString& UniqueGridName);
    // Where ExportGrid writes; empty (the default) means the user's desktop.
    static void setExportFolder(const QString& folder);

private:
    struct CellRecord {
        std::int32_t textStart = 0;   // the text is row.texts[textStart, textStart + textLength)
        std::int32_t textLength = 0;
        std::int32_t FormatIndex = -1;
        std::uint16_t CellFlags = 0;
        std::int16_t Alignment = 4;
    };
    struct RowExtras {
        QString RowTag;
        std::vector<QString> cellTags;       // by column index, grown on demand
        std::vector<QVariant> pictures;
    };
    struct RowRecord {
        QString texts;                       // the cell texts one after another
        std::int32_t Height = 0;
        std::int32_t Image = 0;
        std::int32_t RowData = 0;
        std::uint16_t RowFlags = 0;
        std::int16_t GroupHeader = 0;
        bool RowVisible = true;
        std::unique_ptr<RowExtras> extras;
    };

    // Storage access.
    int storageOf(int displayRow) const { return m_rowOrder[std::size_t(displayRow)]; }
    CellRecord& cellAt(int storage, int col) { return m_cells[std::size_t(storage) * m_columns.size() + std::size_t(col)]; }
    const CellRecord& cellAt(int storage, int col) const
    {
        return m_cells[std::size_t(storage) * m_columns.size() + std::size_t(col)];
    }
    QStringView textOf(int storage, int col) const;
    void replaceText(int storage, int col, const QString& text);
    RowExtras& extrasOf(int storage);
    const ColumnRecord& checkedColumn(int vCol) const;
    ColumnRecord& checkedColumn(int vCol);
    void setRowFlag(RowRecord& row, std::uint16_t mask, bool value);
    bool resolveRow(int& vRow) const;                 // FixRef for the row alone

    // Cells and formats.
    void ApplyCellFormat(int storageRow, int col, int code, const QVariant& value);
    int defaultFormatIndex();
    int findOrMakeFormat(const CellFormat& wanted);
    void releaseFormat(int index);
    void writeCellText(int vRow, int vCol, const QString& text, bool keepTotals);
    bool cellBit(int vRow, int vCol, std::uint16_t bit) const;
    void setCellBit(int vRow, int vCol, std::uint16_t bit, bool value);

    // Rows.
    void clearRows(bool redrawOff);
    template <typename Doomed>
    void removeStorageRows(Doomed doomed);   // doomed(storage index): remove that row

    // Sorting.
    class TextOrder;                        // the text collation of one sort, one thread
    void SortRange(int from, int to, int col, int sortType, const TextOrder& order);
    void SortSecondary(const TextOrder& order);
    void SortCustom(int from, int to, int col, int sortType);

    // Search.
    void invalidateVisible() { m_visibleDirty = true; }
    void buildVisible() const;

    Listener* m_listener;
    std::vector<ColumnRecord> m_columns;
    std::vector<int> m_colOrder;
    std::vector<RowRecord> m_rows;          // by storage index; size = LastRow + 1
    std::vector<CellRecord> m_cells;        // storage index * Cols() + column index
    std::vector<int> m_rowOrder;            // display row -> storage index
    std::vector<CellFormat> m_formats;
    QHash<CellFormatKey, int> m_formatLookup;   // equal attributes -> entry in use
    std::vector<int> m_freeFormats;
    int m_defaultFormat = -1;               // the entry of the grid defaults, while in use

    int m_lastRow = -1;
    int m_row = -1;
    int m_curCol = -1;
    int m_lastColTarget = -1;
    int m_rowFirstVisible = 0;
    int m_rowLastVisible = -1;
    int m_selectedCount = 0;
    int m_checkedCount = 0;
    int m_hiddenCount = 0;
    bool m_cellsChanged = false;
    bool m_rowMoveBlocked = false;
    bool m_colMoveBlocked = false;
    int m_sortCol1 = -1;
    int m_sortCol2 = -1;

    mutable std::vector<int> m_visibleRows;
    mutable bool m_visibleDirty = true;

    int m_cacheIncrement = 10;
    int m_multiSelect = 0;
    int m_scaleUnits = 1;
    int m_baseRowHeight = 0;
    std::uint32_t m_defBack = 0x80000005u;
    std::uint32_t m_defFore = 0x80000008u;
    QString m_defFont;
    CellFormat m_defaultLook;               // what cellFormat() returns for a cell without entry
    QString m_caption;
    bool m_rowCheckBoxes = false;
    std::uint32_t m_progressBarColor = 0x8080FFu;
    bool m_totalsLineShow = false;
    int m_searchColumn = 0;
};

} // namespace vantrel::controls::grid
