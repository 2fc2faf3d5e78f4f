#pragma once

#include "controls/grid/cellgridmodel.h"
#include "platform/olecolor.h"

#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;

namespace vantrel::platform {
class Canvas;
class PropertyBag;
} // namespace vantrel::platform

namespace vantrel::controls::grid {

struct CellGridPrivate;
class CellGridImageList;

// CellGrid: the owner-drawn data grid. The data lives in model(), which the
// container fills and reads (AddColumn, AddRow, CellText, ...); the grid is
// the model's listener and paints, scrolls and raises the events.
//
// Painting goes into a back buffer synchronously (DrawGrid), so positions
// recorded while drawing are fresh when a call returns; paintEvent copies the
// buffer. Only the rows and columns in view are touched.
//
// cellgrid.cpp          life cycle, property bag, settings, model listener
// cellgrid_layout.cpp   metrics, geometry, automatic sizes, Redraw/Refresh
// cellgrid_scroll.cpp   the two scroll bars, wheel and scroll actions
// cellgrid_paint.cpp    DrawGrid: rows, cells, totals, grid lines, focus
// cellgrid_header.cpp   caption and headers
// cellgrid_edit.cpp     in-place editing and check-box toggles
// cellgrideditor.cpp    the in-place text box and the filter of its entered text
// cellgrid_keys.cpp     keyboard, type-ahead, CurrentCellMove's scrolling
// cellgrid_mouse.cpp    mouse: selection, resizing, header drag, sort, drop
// cellgrid_tooltip.cpp  cell tooltips
class CellGrid : public QWidget, private CellGridModel::Listener {
    Q_OBJECT
public:
    using OleColor = platform::OleColor;

    explicit CellGrid(QWidget* parent = nullptr);
    ~CellGrid() override;

    CellGridModel& model();
    const CellGridModel& model() const;

    // ---- Life cycle ---------------------------------------------------------
    void initProperties();                              // a grid newly placed on a window
    void readProperties(const platform::PropertyBag& bag);
    void writeProperties(platform::PropertyBag& bag) const;

    // ---- Painting and layout ------------------------------------------------
    bool Redraw() const;
    void setRedraw(bool value);
    void Refresh();
    void ColForceFit();
    void ColWidthAutoSize(int vCol = -1);
    int VisibleHeight();                                 // twips
    int VisibleWidth();                                  // twips
    int SBLargeChange(int eBar) const;
    void setSBLargeChange(int eBar, int iLargeChange);
    // Paints now (the runtime's DrawGrid); the back buffer holds the result.
    void DrawGrid(bool drawEnabled, bool hideFocusRect = false);
    const QImage& backBuffer() const;
    QPoint surfaceOrigin() const;                        // where the drawing surface starts in the widget
    QSize surfaceSize() const;

    // Layout values the container and tests read.
    int HeaderBottom() const;
    int BaseRowHeight() const;
    int CheckBoxSize() const;
    int RowNumberWidth() const;
    int RowTop(int row, int fromRow = -1);
    QRect ColExtent(int pos);                            // left and right of display position pos
    int ScrollValue(int bar) const;                      // 0 horizontal, 1 vertical
    int ScrollMax(int bar) const;
    bool ScrollVisible(int bar) const;

    // ---- Appearance and behaviour settings ----------------------------------
    bool AllowColumnDrag() const;
    void setAllowColumnDrag(bool value);
    bool AllowColumnHover() const;
    void setAllowColumnHover(bool value);
    bool AllowColumnResizing() const;
    void setAllowColumnResizing(bool value);
    bool AllowColumnSort() const;
    void setAllowColumnSort(bool value);
    bool AllowColumnSwap() const;
    void setAllowColumnSwap(bool value);
    bool AllowDelete() const;
    void setAllowDelete(bool value);
    bool AllowEdit() const;
    void setAllowEdit(bool value);
    bool AllowInsert() const;
    void setAllowInsert(bool value);
    bool AllowRowResizing() const;
    void setAllowRowResizing(bool value);
    bool AllowWordWrap() const;
    void setAllowWordWrap(bool value);
    bool AlphaBlendSelection() const;
    void setAlphaBlendSelection(bool value);
    int Appearance() const;
    void setAppearance(int value);
    bool ApplySelectionToImages() const;
    void setApplySelectionToImages(bool value);
    bool AutoToolTips() const;
    void setAutoToolTips(bool value);
    OleColor BackColor() const;
    void setBackColor(OleColor value);
    OleColor BackColorBkg() const;
    void setBackColorBkg(OleColor value);
    OleColor BackColorEdit() const;
    void setBackColorEdit(OleColor value);
    OleColor BackColorEvenRows() const;
    void setBackColorEvenRows(OleColor value);
    bool BackColorEvenRowsEnabled() const;
    void setBackColorEvenRowsEnabled(bool value);
    OleColor BackColorSel() const;
    void setBackColorSel(OleColor value);
    int BorderStyle() const;
    void setBorderStyle(int value);
    int CacheIncrement() const;
    void setCacheIncrement(int value);
    QString Caption() const;
    void setCaption(const QString& value);
    int CaptionAlignment() const;
    void setCaptionAlignment(int value);
    bool CenterRowImage() const;
    void setCenterRowImage(bool value);
    int ColumnHeaderLines() const;
    void setColumnHeaderLines(int value);
    bool ColumnHeaders() const;
    void setColumnHeaders(bool value);
    bool ColumnHeaderSmall() const;
    void setColumnHeaderSmall(bool value);
    bool DisplayEllipsis() const;
    void setDisplayEllipsis(bool value);
    bool Enabled() const;
    void setEnabledProperty(bool value);
    OleColor FocusRectColor() const;
    void setFocusRectColor(OleColor value);
    bool FocusRectHide() const;
    void setFocusRectHide(bool value);
    int FocusRectMode() const;
    void setFocusRectMode(int value);
    int FocusRectStyle() const;
    void setFocusRectStyle(int value);
    bool FocusRowHighlight() const;
    void setFocusRowHighlight(bool value);
    bool FocusRowHighlightKeepTextForecolor() const;
    void setFocusRowHighlightKeepTextForecolor(bool value);
    int FocusRowHighlightStyle() const;
    void setFocusRowHighlightStyle(int value);
    QFont Font() const;
    void setFont(const QFont& value);
    QFont FontHeader() const;
    void setFontHeader(const QFont& value);
    OleColor ForeColor() const;
    void setForeColor(OleColor value);
    OleColor ForeColorEdit() const;
    void setForeColorEdit(OleColor value);
    OleColor ForeColorHdr() const;
    void setForeColorHdr(OleColor value);
    OleColor ForeColorSel() const;
    void setForeColorSel(OleColor value);
    int FreezeAtCol() const;
    void setFreezeAtCol(int value);
    OleColor GridColor() const;
    void setGridColor(OleColor value);
    int GridLines() const;
    void setGridLines(int value);
    int GridLineWidth() const;
    void setGridLineWidth(int value);
    int MaxLineCount() const;
    void setMaxLineCount(int value);
    int MinRowHeight() const;
    void setMinRowHeight(int value);
    int MinVerticalOffset() const;
    void setMinVerticalOffset(int value);
    int MultiSelect() const;
    void setMultiSelect(int value);
    int ScaleUnits() const;
    void setScaleUnits(int value);
    int ScrollBars() const;
    void setScrollBars(int value);
    int ScrollBarStyle() const;
    void setScrollBarStyle(int value);
    bool ScrollTrack() const;
    void setScrollTrack(bool value);
    bool ShowRowNumbers() const;
    void setShowRowNumbers(bool value);
    bool ShowRowNumbersVary() const;
    void setShowRowNumbersVary(bool value);
    bool RowCheckBoxes() const;
    void setRowCheckBoxes(bool value);
    bool TotalsLineShow() const;
    void setTotalsLineShow(bool value);
    OleColor CellProgressBarColor() const;
    void setCellProgressBarColor(OleColor value);
    int SearchColumn() const;
    void setSearchColumn(int value);

    // The container's image list (not owned; it must outlive its use) and
    // the image that toggles the height of word-wrapped rows: a number, or
    // a key of the image list.
    const CellGridImageList* ImageList() const;
    void setImageList(const CellGridImageList* list);
    QVariant ExpandRowImage() const;
    void setExpandRowImage(const QVariant& value);

    // Colour themes.
    int ThemeColor() const;
    void setThemeColor(int value);
    OleColor ThemeCustomColorFrom() const;
    void setThemeCustomColorFrom(OleColor value);
    OleColor ThemeCustomColorTo() const;
    void setThemeCustomColorTo(OleColor value);
    int ThemeStyle() const;
    void setThemeStyle(int value);
    QString ThemeColorName() const;

    // ---- Editing --------------------------------------------------------------
    int EditTrigger() const;
    void setEditTrigger(int value);
    int EditMove() const;
    void setEditMove(int value);
    bool EditPending() const;
    void ForceCellEdit(int lNewRow = -1, int lNewCol = -1, bool bBlankCell = false);
    bool UpdateCell(bool bAllowMove);
    // Closes the open edit as Esc does: the cell keeps its text, and no
    // AfterEdit is raised. Nothing happens when no edit is open.
    void CancelEdit();
    QLineEdit* editor() const;                           // the built-in in-place editor (txtEdit)

    // ---- Mouse and keyboard state --------------------------------------------
    int MouseRow() const;
    int MouseCol() const;                                // column index under the pointer
    // The clock of the type-ahead search (milliseconds); tests inject one.
    void setTickSource(std::function<qint64()> ticks);
    // The locale item query of the runtime (GetInfo); the grid asks item 0x1001.
    QString GetInfo(int lInfo) const;

signals:
    void Click();
    void DblClick();
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    void CellButtonClick(int Row, int Col);
    void CellImageClick(int Row, int Col);
    void CellHandClick(int Row, int Col, int& Shift);
    void CellClick(int Row, int Col, int& Shift);
    void ColumnClick(int Col);
    void ColumnSizeChanged(int Col, int MoveControl);
    void CustomSort(bool& Ascending, int& Col, QString& Value1, QString& Value2, bool& Swap);
    void ColumnOrderChanged(int ToCol, int FromCol);
    void RowCheckChanged(int Row);
    void RowCountChanged();
    void MouseEnter();
    void MouseLeave();
    void RowColChanged();
    void Scroll();
    void SelectionChanged();
    void SortComplete();
    void ThemeChanged();
    void EditKeyPress(int Col, int& KeyAscii);
    void BeforeEdit(int Row, int Col, bool& Cancel);
    void AfterEdit(int Row, int Col, QString& vNewValue, bool& Cancel);
    void BeforeDelete(int Row, bool& Cancel);
    void AfterDelete();
    void BeforeInsert(int Row, bool& Cancel);
    void AfterInsert(int Row);
    void RequestRowData(int Row);
    // The container's designer is told that a stored property changed.
    void PropertyChanged(const QString& name);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // CellGridModel::Listener
    void repaint() override;
    void requestRedraw() override;
    void redrawEnable(bool enable) override;
    void scrollRangesChanged() override;
    void setScrollValue(int bar, int value) override;
    void rowAutoHeight(int displayRow) override;
    void scrollToCell(int row, int displayCol) override;
    void cleared(bool redrawOff) override;
    void rowInserted(int displayRow) override;
    void rowsRemoved(const std::vector<int>& displayRows) override;
    int visibleWidth() override;
    bool commitEdit() override;
    int imageIndexOfKey(const QString& key) override;
    QString imageKeyOf(int index) override;
    void rowCountChanged() override;
    void selectionChanged() override;
    void rowColChanged() override;
    void sortComplete() override;
    void columnOrderChanged(int toCol, int fromCol) override;
    void customSort(bool& ascending, int& col, QString& value1, QString& value2, bool& swap) override;

    friend struct CellGridPrivate;
    std::unique_ptr<CellGridPrivate> d;
};

} // namespace vantrel::controls::grid
