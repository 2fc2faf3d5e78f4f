#pragma once

#include "controls/grid/cellgrid.h"
#include "controls/grid/cellgrideditor.h"
#include "controls/grid/gridpaintheader.h"
#include "controls/grid/gridscroll.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

class QKeyEvent;
class QRegion;
class QScrollBar;

namespace vantrel::controls::grid {

class CellGridToolTip;

// The characters that never become cell text: the C0 controls and DEL.
inline bool isControlCharacter(int code) { return code < 32 || code == 127; }

// The state of one CellGrid and the routines its files share. Rows are
// display rows; CurCol, MouseCol, HotCol, SwapCol, DragCol, ResizeCol and
// EditCol are display positions; event arguments are column indexes.
struct CellGridPrivate {
    explicit CellGridPrivate(CellGrid* grid);
    ~CellGridPrivate();

    CellGrid* q;
    CellGridModel model;

    // ---- Settings (see the property table of the grid) ----------------------
    bool applySelectionToImages = false;
    platform::OleColor backColor = platform::vbWindowBackground;
    platform::OleColor backColorBkg = platform::vbApplicationWorkspace;
    platform::OleColor backColorEdit = platform::vbInfoBackground;
    platform::OleColor backColorSel = platform::vbHighlight;
    platform::OleColor foreColor = platform::vbWindowText;
    platform::OleColor foreColorEdit = platform::vbInfoText;
    platform::OleColor foreColorHdr = platform::vbWindowText;
    platform::OleColor foreColorSel = platform::vbHighlightText;
    bool columnHeaders = true;
    bool centerRowImage = true;
    int scrollBars = 2;
    int minVerticalOffset = 2;
    platform::OleColor backColorEvenRows = 0xEDEBE0;
    bool backColorEvenRowsEnabled = true;
    platform::OleColor gridColor = 0xC0C0C0;
    bool alphaBlendSelection = false;
    int borderStyle = 1;
    bool displayEllipsis = true;
    platform::OleColor focusRectColor = 0xFFFF;
    int focusRectMode = 0;
    int focusRectStyle = 1;
    int gridLines = 1;
    int gridLineWidth = 1;
    int themeColor = 6;
    int themeStyle = 2;
    bool columnHeaderSmall = false;
    Rgb themeFrom = 0x404080;
    Rgb themeTo = 0xC0E0FF;
    QString themeColorName = QStringLiteral("Classic");
    int columnHeaderLines = 1;
    QString caption;
    int captionAlignment = 5;
    int appearance = 1;
    int scrollBarStyle = 0;
    bool focusRowHighlightKeepTextForecolor = false;
    bool showRowNumbers = false;
    bool showRowNumbersVary = true;
    bool allowColumnResizing = false;
    bool allowRowResizing = false;
    bool allowWordWrap = false;
    bool allowColumnDrag = false;
    bool allowColumnSwap = false;
    bool allowColumnSort = false;
    bool allowEdit = false;
    bool allowDelete = false;
    bool allowInsert = false;
    int editTrigger = 52;
    int editMove = 0;
    bool focusRowHighlight = true;
    int focusRowHighlightStyle = 0;
    bool focusRectHide = false;
    bool allowColumnHover = true;
    bool scrollTrack = true;
    bool autoToolTips = true;
    int freezeAtCol = -1;
    bool keyInputEnabled = true;
    int maxLineCount = 0;
    int minRowHeight = 0;
    QFont font;
    QFont fontHeader;

    // ---- Layout values ------------------------------------------------------
    unsigned ellipsisFlag = 0x40000;
    int checkBoxSize = 0;
    int rowAreaWidth = 3;
    int rowImageX = 3;
    int headerTextHeight = 0;
    int captionHeight = 0;
    int headerBottom = 0;
    int baseRowHeight = 0;
    int rowNumberWidth = 0;
    int imageWidth = 0, imageHeight = 0;
    bool hasImageList = false;
    const CellGridImageList* imageList = nullptr;
    int expandRowImage = 0;           // > 0 an index, < 0 the negated index of an image given by key

    // ---- Redraw state -------------------------------------------------------
    bool redraw = false;
    bool drawEnabled = false;
    bool layoutDirty = false;
    bool scrollDirty = false;
    bool inPaint = false;
    QImage buffer;                    // at the screen's device pixel ratio
    // What the back buffer shows, so that a vertical scroll can move it: valid
    // after a complete paint, until a change goes unpainted; the top row of the
    // view, the right edge of the drawn columns, whether the focus frame was left out.
    struct Shown {
        bool valid = false;
        int top = 0;
        int rightEdge = 0;
        bool focusHidden = false;
    } shown;

    // ---- Scroll bars --------------------------------------------------------
    QScrollBar* hBar;
    QScrollBar* vBar;
    GridScrollBar bars[2];
    int wheelRest[2] = {0, 0};        // wheel units not yet a whole notch, per bar
    bool scrollCommitAsked = false;   // a scroll waits for the container to take the open edit

    // ---- Mouse --------------------------------------------------------------
    int mouseRow = -1, mouseCol = -1;
    int mouseDownRow = -1;
    int mouseDownX = 0;
    int headerDownCol = -1;
    int swapCol = -1, dragCol = -1;
    int dragOffset = 0;               // pixels the dragged header has moved from its place
    int resizeCol = -1, resizeRow = -1;
    int resizeAnchorCol = 0, resizeAnchorRow = 0;
    bool dragArmed = false;
    int autoScrollDir = 0;
    int hotCol = -1;
    bool mouseBusy = false;
    bool mouseInside = false;
    bool doubleClickPending = false;   // the next release ends a double-click
    bool englishLocale = false;
    Qt::CursorShape pointer = Qt::ArrowCursor;   // 0 default, 7/9 size, 99 hand
    QTimer autoScrollTimer;

    // ---- Keyboard -----------------------------------------------------------
    int lastKey = 0;
    int savedShift = 0;
    bool searchSuppressed = false;
    QString typeAheadText;
    qint64 typeAheadTime = -100000;
    std::function<qint64()> ticks;

    // ---- Editing ------------------------------------------------------------
    CellGridEditor* txtEdit = nullptr;
    bool editPending = false;
    int editRow = -1, editCol = -1;              // editRow -1 while editing: the row was removed
    bool boundEdit = false;           // the open edit is in a bound control
    QPointer<QWidget> editBound;      // that control
    QPointer<QWidget> editParent;     // the bound control's own parent while it edits

    // ---- Tooltip ------------------------------------------------------------
    CellGridToolTip* toolTip = nullptr;
    QTimer toolTipTimer;
    bool toolTipWaiting = false;
    bool toolTipAbort = false;

    // ---- Helpers (cellgrid.cpp) ----------------------------------------------
    void notice(const char* name) { emit q->PropertyChanged(QString::fromLatin1(name)); }
    void startUp();                              // the run-time start-up after the settings are read
    void applyCellDefaults();
    void themeApply();
    bool hasRows() const { return model.LastRow() >= 0; }
    // The first visible display row at or after row; LastRow + 1 when none.
    int nextVisibleRow(int row) const
    {
        const int index = model.visibleIndexOf(row);
        return index < model.visibleRowCount() ? model.visibleRowAt(index) : model.LastRow() + 1;
    }
    int cols() const { return model.Cols(); }
    const ColumnRecord& colAt(int position) const { return model.column(model.ColOrder(position)); }
    // A display position is in view unless the horizontal bar has scrolled it
    // out (the frozen positions never are); it is drawn when it is in view and
    // its column is visible. Painting, the headers, the hit tests and the
    // column extents all go by these two.
    bool columnInView(int position) const
    {
        return position <= freezeAtCol || position >= bars[0].model().position();
    }
    bool columnDrawn(int position) const { return columnInView(position) && colAt(position).Visible; }
    bool canEdit() const { return allowEdit && model.LastRow() >= 0; }
    QColor ole(platform::OleColor c) const;
    QFont cellFont(int row, int col, bool plain) const;

    // Runs one handler of a Qt event or signal. An exception from it (a
    // container's event handler that raises, an index the grid was given)
    // ends that handler alone: it is written to the debugging output, the
    // drawing switches are left as the handler found them, and it never
    // reaches Qt, which cannot carry it.
    template <class Handler>
    void guard(const char* routine, Handler&& handler)
    {
        const bool painting = inPaint, drawing = drawEnabled;
        try {
            handler();
        } catch (...) {
            handlerFailed(routine, painting, drawing);
        }
    }
    void handlerFailed(const char* routine, bool painting, bool drawing);   // called while handling

    // ---- Layout (cellgrid_layout.cpp) ----------------------------------------
    QSize surface() const;
    QSize bufferSize() const;                    // the surface, at least one pixel
    void calcMetrics();
    int headerHeight() const;
    void rowAutoHeight(int row);
    void autoSizeColumn(int col);
    int rowsPerPage() const;
    int rowTop(int row, int fromRow);
    QRect colExtent(int pos);
    void requestRedraw();
    void redrawEnable(bool flag);
    void refresh();
    int visibleHeightTwips();
    int visibleWidthTwips();
    void layoutChildren();
    int measureTextWidth(const QString& text, const QFont& f) const;

    // ---- Scroll bars (cellgrid_scroll.cpp) -----------------------------------
    void scrollBarsUpdate();
    int sbLargeChange(int bar) const;
    void sbSetLargeChange(int bar, int page);
    int sbMax(int bar) const;
    void sbSetMax(int bar, int m);
    int sbMin(int bar) const;
    int sbValue(int bar) const;
    void sbSetValue(int bar, int v);
    bool sbVisible(int bar) const;
    void sbSetVisible(int bar, bool show);
    // False when the container refused the commit of the open edit, so the
    // view did not move.
    bool scrollAction(int bar, int action, int step);
    void wheelTurn(int bar, int delta, int step);
    void onBarAction(int bar, int qtAction);
    void onBarReleased(int bar);

    // ---- Painting (cellgrid_paint.cpp, cellgrid_header.cpp) -------------------
    void drawGrid(bool enabled, bool hideFocusRect);
    void paintGrid(bool enabled, bool hideFocusRect, const QRegion* band);
    // After a move of the vertical bar; restyled: display rows whose
    // selection or focus frame changed since the last paint.
    void drawScrolled(const std::vector<int>& restyled = {});
    QRegion halfPixelCheckBoxes(int fromIndex) const;
    // What a key may change in the look of the rows shown: which of them are
    // selected, and where the current cell is.
    struct RowLooks {
        int row = -1, col = -1;
        std::vector<std::pair<int, bool>> selected;   // display row, selected
    };
    RowLooks rowLooks() const;
    std::vector<int> restyledRows(const RowLooks& before) const;
    // A setting that shows from the next paint on: until then a scroll may not
    // move the picture, which would keep the old look.
    void shownOutdated() { shown.valid = false; }
    // After Down, rows of their own heights may have the paint move the view
    // further, so that the current row shows whole.
    bool tallRowMayScroll() const { return (allowWordWrap || allowRowResizing) && lastKey == 40; }
    int rowNumberGutter(int lastInView) const;
    // A row touches the pixels from its grid line (half its width above its
    // top) to one line below its bottom, where its background reaches.
    int rowReach() const { return gridLineWidth + 1; }
    void drawCheckBox(platform::Canvas& canvas, QRect k, bool checked);
    void drawCellButton(platform::Canvas& canvas, QRect& rect, int state);
    bool drawPicture(platform::Canvas& canvas, int row, int col, int y, int h);   // false: the cell has none
    void placeCellImage(platform::Canvas& canvas, const ColumnRecord& column, int index, int y, int h, QRect& t,
                        bool selected);
    void drawImage(platform::Canvas& canvas, int index, int x, int y, bool selected);
    void drawCaption(platform::Canvas& canvas);
    int drawHeaders(platform::Canvas& canvas, bool singleLine);
    void drawHeader(platform::Canvas& canvas, int col, int state, bool singleLine, bool corner);
    void redrawHeaders(int hot, int hotState);   // all headers normally, then one in a state
    ThemeGradient gradient() const { return {themeFrom, themeTo}; }
    void paintText(platform::Canvas& canvas, const QString& text, QRect& rect, unsigned flags) const;
    QString formatted(const QString& text, const QString& format) const;

    // ---- Editing (cellgrid_edit.cpp) -----------------------------------------
    void startEdit(int row, int col);
    void editPosition();
    bool editToggle(bool allowMove);
    bool updateCell(bool allowMove);
    void cancelEdit();
    void closeEditor();                          // hides the editor and ends the edit
    // Rows put in or removed above the edited row move it: the edit stays
    // with its row, and loses it (editRow -1) when the row is removed.
    void editFollowsInsertedRow(int row);
    void editFollowsRemovedRows(const std::vector<int>& rows);
    bool editorFilter(int& keyAscii);            // the built-in editor's character filter
    QString filteredEntry(QStringView text);     // what that filter keeps of entered text
    bool dropFileName(int row, int col, const QString& name);   // false: the cell does not take it
    void toggleCellBySpace();
    void toggleCellByClick(int row, int col);
    void clearCellByDelete();

    // ---- Keyboard (cellgrid_keys.cpp) ----------------------------------------
    // What a key press leaves to the open editor once the grid has had it:
    // the key itself to act on, a typed character that passed the filter, or
    // text that has yet to pass it.
    struct KeyLeftover {
        bool key = false;
        QString typed;
        QString entered;
    };
    // The one dispatch of a key press, from the grid or from its editor.
    KeyLeftover keyPress(const QKeyEvent& event);
    void keyRelease(const QKeyEvent& event);
    int keyDown(int keyCode, int shift);        // the key code after handling (0: handled)
    bool keyChar(int& keyAscii);                // false: the character was handled
    void keyUp(int keyCode, int shift);
    bool currentCellMove(int row, int col, bool scroll, bool set);
    void scrollCellIntoView(int row, int col);
    int colNextVisible(bool fromStart);
    int colPrevVisible(bool fromEnd);
    int pageUpRow(int startRow);

    // ---- Mouse (cellgrid_mouse.cpp) ------------------------------------------
    int columnFromX(int x) const;
    int rowFromY(int y) const;
    void buttonDown(int button, int shift, int x, int y);
    void mouseMoved(int button, int shift, int x, int y);
    void buttonUp(int button, int shift, int x, int y);
    void clicked();
    void doubleClicked();
    void headerSort(int shift);
    void autoScrollStep();
    void setPointer(Qt::CursorShape shape);
    bool isHandPointer() const { return pointer == Qt::PointingHandCursor; }
    void mouseLeft();

    // ---- Tooltip (cellgrid_tooltip.cpp) --------------------------------------
    void toolTipWait(int row, int col);
    void toolTipShow(int row, int col);
    void hideToolTip();
};

} // namespace vantrel::controls::grid
