// cellgrid_mouse.cpp — [Hit tests] ColumnFromX, RowFromY  [Press] selection,
// check boxes, header press  [Move] hot header, resize borders, drag
// selection, header drag  [Release] resize, swap, move, sort, cell events
// [Other] click, double-click, auto-scroll, file drop, enter and leave.
//
// Left press on a row:  locked -> ignored | row check box -> toggle |
// cell check box -> click toggle, then the selection table | header -> pressed.
#include "controls/grid/cellgrid.h"

#include "controls/grid/cellgrid_p.h"
#include "controls/grid/cellgridtooltip.h"
#include "platform/inputcodes.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <utility>

namespace vantrel::controls::grid {

namespace {
// Bits of the shift argument, so 3 means Shift and Ctrl together. The drag test in mouseMoved
// masks with 7 and so takes in one more bit.
constexpr int ShiftBit = 1, CtrlBit = 2;
} // namespace

// ---- Hit tests ---------------------------------------------------------------------

int CellGridPrivate::columnFromX(int x) const
{
    // Without columns the answer is 0, not -1, so a result of 0 alone does not prove that a column
    // exists.
    if (cols() == 0)
        return 0;
    int s = 0;
    const int l = rowNumberWidth;
    for (int j = 0; j < cols(); ++j) {
        if (!columnDrawn(j))
            continue;
        const ColumnRecord& c = colAt(j);
        // The result is a position in the drawn order, not a model index; ColOrder translates it.
        // The first column also takes the row number area, and each column reaches 4 pixels past
        // its right edge. With row numbers of 20 and widths of 100 and 80, x from 1 to 124 is
        // column 0 and 125 to 204 is column 1, so a press just right of a border still finds the
        // column being resized.
        if (x > s && x <= s + c.WidthPx + l + 4)
            return j;
        s += c.WidthPx;
    }
    return -1;
}

int CellGridPrivate::rowFromY(int y) const
{
    // The pixel line at headerBottom still belongs to the header. The space below the last row
    // gives -1 as well, so callers that need the header itself must also compare y.
    if (!hasRows() || (headerBottom >= 1 && y <= headerBottom))
        return -1;
    int bottom = std::max(0, headerBottom);
    for (int r = nextVisibleRow(sbValue(1)); r <= model.LastRow(); r = nextVisibleRow(r + 1)) {
        bottom += model.rowHeightPx(r);
        // The bottom line belongs to the row. With the header ending at 20 and rows of 18, y from
        // 21 to 38 is the first row in view and 39 to 56 the second.
        if (bottom >= y)
            return r;
    }
    return -1;
}

void CellGridPrivate::setPointer(Qt::CursorShape shape)
{
    if (pointer == shape)
        return;
    pointer = shape;
    q->setCursor(shape);
}

// ---- Press -------------------------------------------------------------------------

void CellGridPrivate::buttonDown(int button, int shift, int x, int y)
{
    hideToolTip();
    toolTipAbort = true;
    model.setRowMoveBlocked(false);
    model.setColMoveBlocked(false);
    savedShift = shift;
    bool selectionChanged = false;
    if (hasRows()) {
        lastKey = 0;
        autoScrollDir = 0;
        autoScrollTimer.stop();
        const int col = columnFromX(x);
        // When the pointer is on a row border, the row chosen by the last move wins, because y may
        // already lie in the row below.
        const int row = resizeRow != -1 ? resizeRow : rowFromY(y);
        mouseDownX = x;
        if (button == platform::vbLeftButton) {
            // A press on a locked row ends here: both moves are blocked in the model, and neither
            // the selection nor the MouseDown signal follows.
            if (row != -1 && model.RowLocked(row)) {
                model.setRowMoveBlocked(true);
                model.setColMoveBlocked(true);
                return;
            }
            mouseDownRow = row;
            dragArmed = true;
            // If updateCell answers false, the current cell and the selection stay as they are and
            // the press only raises MouseDown.
            if (y >= headerBottom && mouseDownRow >= 0 && updateCell(false)) {
                bool repaint = false;
                if (model.RowCheckBoxes() && x <= rowNumberWidth + 15) {
                    repaint = true;
                    // A press that toggles the check box must not turn into a drag, or the next
                    // move would select rows or start auto-scroll.
                    dragArmed = false;
                    model.setRowChecked(mouseDownRow, !model.RowChecked(mouseDownRow));
                    emit q->RowCheckChanged(mouseDownRow);
                } else {
                    if (col != -1 && colAt(col).ColType == ColTypeBoolean && canEdit()) {
                        const ColumnRecord& c = colAt(col);
                        const int top = rowTop(mouseDownRow, -1);
                        const QRect k = cellElementRect(c.Alignment, c.LeftPx, c.WidthPx, top,
                                                        model.rowHeightPx(mouseDownRow), checkBoxSize,
                                                        checkBoxSize, rowNumberWidth);
                        // Only the square of the box itself toggles the value; a press beside it
                        // in the same cell just selects. In both cases the selection code below
                        // runs as well.
                        if (x >= k.left() && x <= k.left() + checkBoxSize && y >= k.top() && y <= k.top() + checkBoxSize) {
                            repaint = true;
                            toggleCellByClick(mouseDownRow, col);
                        }
                    }
                    const int multi = model.MultiSelect();
                    const bool selected = model.RowSelected(mouseDownRow);
                    int from = -1, to = -1;
                    // MultiSelect 2 toggles on a plain press, and this test comes first, so Shift
                    // makes no range there. In the other multiple modes Ctrl toggles and leaves
                    // the other rows alone.
                    if (multi != 0 && ((shift & CtrlBit) || multi == 2)) {
                        model.setRowSelected(mouseDownRow, !selected);
                        selectionChanged = true;
                    } else if (multi != 0 && (shift & ShiftBit)) {
                        model.RowsSelect(false, from, to);
                        // The range runs from the current row to the pressed one: with row 4
                        // current, a Shift press on row 9 selects 4 to 9. It must be taken before
                        // currentCellMove below changes the current row. Without a current row
                        // only the pressed row is selected.
                        int a = model.Row() < 0 ? mouseDownRow : model.Row(), b = mouseDownRow;
                        model.RowsSelect(true, a, b);
                        selectionChanged = true;
                    } else if (multi != 0 || (shift & CtrlBit) || !selected) {
                        model.RowsSelect(false, from, to);
                        model.setRowSelected(mouseDownRow, (multi == 0 && (shift & CtrlBit)) ? !selected : true);
                        selectionChanged = true;
                    }
                    if (currentCellMove(mouseDownRow, col, false, true))
                        repaint = true;
                    if (selectionChanged)
                        repaint = true;
                }
                // A button cell is redrawn even when neither selection nor current cell has
                // changed.
                if ((col != -1 && colAt(col).ColType == ColTypeButton) || repaint)
                    drawGrid(drawEnabled, false);
            } else if (y < headerBottom && (allowColumnSort || allowColumnSwap || allowColumnDrag)
                       && pointer != Qt::SizeHorCursor) {
                headerDownCol = col;
                if (col != -1)
                    redrawHeaders(col, 3);
            }
        } else {
            mouseDownRow = row;
            // Another button on a row that is already part of a multiple selection leaves that
            // selection whole. On other rows it selects just that row, as a plain left press
            // would, but arms no drag.
            if (row != -1 && !(model.RowSelected(row) && model.MultiSelect() != 0) && updateCell(false)) {
                currentCellMove(row, col, false, true);
                int from = -1, to = -1;
                model.RowsSelect(false, from, to);
                model.setRowSelected(row, true);
                selectionChanged = true;
                drawGrid(drawEnabled, false);
            }
        }
        if (selectionChanged)
            emit q->SelectionChanged();
    }
    int b = button, s = shift;
    float fx = float(x), fy = float(y);
    emit q->MouseDown(b, s, fx, fy);
}

// ---- Move --------------------------------------------------------------------------

void CellGridPrivate::mouseMoved(int button, int shift, int x, int y)
{
    model.setColMoveBlocked(false);
    // A move that arrives while a border search is running is dropped, and no MouseMove is raised
    // for it.
    if (mouseBusy)
        return;
    if (hasRows()) {
        const int col = columnFromX(x);
        const int row = rowFromY(y);
        // The tooltip wait starts again only when the pointer enters another cell, so small moves
        // inside a cell do not put it off.
        if (col != mouseCol || row != mouseRow) {
            hideToolTip();
            mouseCol = col;
            mouseRow = row;
            if (row == -1)
                toolTipAbort = true;
            else
                toolTipWait(row, col);
        }
        const bool headersClickable = allowColumnSort || allowColumnSwap || allowColumnDrag;
        if (headersClickable) {
            if (headerDownCol != -1 && swapCol == -1 && dragCol == -1) {
                // The pressed header looks pressed only while the pointer is over it. This stops
                // once a swap or drag has begun, as those branches redraw the headers themselves.
                redrawHeaders(headerDownCol, (mouseRow == -1 && mouseCol == headerDownCol) ? 3 : 1);
            } else if (button == 0 && allowColumnHover) {
                if (y < headerBottom) {
                    if (mouseCol != hotCol) {
                        redrawHeaders(mouseCol, 2);
                        hotCol = mouseCol;
                    }
                } else if (hotCol != -1) {
                    redrawHeaders(-1, 1);
                    hotCol = -1;
                }
            }
        }
        if (button & platform::vbLeftButton) {
            // The order of these branches is the priority: row resize, column resize, selection
            // drag, header drag. resizeRow and resizeCol were set by an earlier move without a
            // button, so that move decides what the press does.
            if (resizeRow != -1) {
                const int h = y - resizeAnchorRow;
                // A drag cannot bring a row down to the base height or below. With the press at y
                // 100 on a row of 20 the anchor is 80, and moving to 130 gives a height of 50.
                if (h > baseRowHeight) {
                    model.setRowHeightPx(resizeRow, h);
                    drawGrid(drawEnabled, false);
                }
            } else if (resizeCol != -1) {
                const int w = x - resizeAnchorCol;
                if (w > 4) {
                    // resizeCol is a drawn position, while widths and signals use the model index.
                    // An open editor is placed again afterwards, since its cell may have moved or
                    // changed size.
                    const int index = model.ColOrder(resizeCol);
                    model.setColWidthPx(index, w);
                    drawGrid(drawEnabled, false);
                    emit q->ColumnSizeChanged(index, model.ColMoveControl(index));
                    if (editPending)
                        editPosition();
                }
            } else if (mouseDownRow != -1) {
                if (y < 0 && dragArmed) {
                    // The timer is started only when the direction changes; starting it on each
                    // move would begin its interval anew and hold back the scrolling.
                    if (autoScrollDir != 1) {
                        autoScrollDir = 1;
                        autoScrollTimer.start();
                    }
                } else if (y > surface().height() && dragArmed) {
                    if (autoScrollDir != 2) {
                        autoScrollDir = 2;
                        autoScrollTimer.start();
                    }
                } else if ((shift & 7) == 0 && dragArmed && mouseRow >= 0) {
                    // The first move back inside the surface only stops auto-scroll, and the
                    // selection follows the pointer from the next one. Held modifier keys leave
                    // the selection as the press made it.
                    if (autoScrollDir == 0) {
                        int from = -1, to = -1;
                        model.RowsSelect(false, from, to);
                        if (model.MultiSelect() != 0) {
                            // The range is built anew from the pressed row on each move, so
                            // dragging back towards that row shrinks it.
                            int a = mouseDownRow, b = mouseRow;
                            model.RowsSelect(true, a, b);
                        } else {
                            model.setRowSelected(mouseRow, true);
                        }
                        if (currentCellMove(mouseRow, mouseCol, false, true)) {
                            emit q->SelectionChanged();
                            drawGrid(drawEnabled, false);
                        }
                    } else {
                        autoScrollDir = 0;
                        autoScrollTimer.stop();
                    }
                }
            } else if (!editPending && headerDownCol >= 0) {
                dragOffset = x - mouseDownX;
                // Swap wins when both modes are allowed. The column is fixed on the first move,
                // and its place in the order changes only in buttonUp.
                if (allowColumnSwap) {
                    if (swapCol == -1)
                        swapCol = headerDownCol;
                    redrawHeaders(-1, 1);
                } else if (allowColumnDrag) {
                    if (dragCol == -1)
                        dragCol = headerDownCol;
                    redrawHeaders(-1, 1);
                }
            }
        } else if (button == 0) {
            Qt::CursorShape chosen = Qt::ArrowCursor;
            if (mouseRow == -1 && allowColumnResizing) {
                mouseBusy = true;
                resizeCol = -1;
                int x0 = rowNumberWidth;
                for (int j = 0; j < cols(); ++j) {
                    if (!columnDrawn(j))
                        continue;
                    x0 += colAt(j).WidthPx;
                    // A border can be grabbed within 3 pixels on either side: an edge at 120
                    // answers for x from 117 to 123. The anchor keeps the distance to the pointer,
                    // so the width does not jump when the drag starts.
                    if (x0 - 4 < x && x < x0 + 4) {
                        chosen = Qt::SizeHorCursor;
                        resizeCol = j;
                        resizeAnchorCol = x - colAt(j).WidthPx;
                        break;
                    }
                }
                mouseBusy = false;
            } else if (mouseRow != -1 && allowRowResizing) {
                mouseBusy = true;
                resizeRow = -1;
                int y0 = headerBottom;
                for (int r = sbValue(1); r <= model.LastRow() && y0 < y + 4; ++r) {
                    if (!model.RowVisible(r))
                        continue;
                    y0 += model.rowHeightPx(r);
                    if (y0 - 4 < y && y < y0 + 4) {
                        chosen = Qt::SizeVerCursor;
                        // The pointer may be just below the border, so the row is looked up 8
                        // pixels higher. For a border at 60 the pointer is between 57 and 63 and
                        // the lookup uses 49 to 55, which is inside the row above.
                        resizeRow = rowFromY(y - 8);
                        if (resizeRow >= 0)
                            resizeAnchorRow = y - model.rowHeightPx(resizeRow);
                        break;
                    }
                }
                mouseBusy = false;
            }
            // An arrow does not replace a hand here, because the cell format below decides about
            // the hand; otherwise the pointer would switch back and forth on each move over such a
            // cell.
            if (pointer != chosen && !(isHandPointer() && chosen == Qt::ArrowCursor))
                setPointer(chosen);
        }
        if (mouseRow != -1 && mouseCol != -1 && pointer != Qt::SizeHorCursor && pointer != Qt::SizeVerCursor) {
            const bool hand = model.cellFormat(mouseRow, model.ColOrder(mouseCol)).HandPointer;
            setPointer(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    int b = button, s = shift;
    float fx = float(x), fy = float(y);
    emit q->MouseMove(b, s, fx, fy);
}

void CellGridPrivate::autoScrollStep()
{
    const int dir = autoScrollDir;
    const int top = sbValue(1);
    if (dir == 1) {
        // At the upper end the timer stops itself; a new drag beyond the edge can start it again
        // because the direction is back to 0.
        if (top <= sbMin(1)) {
            autoScrollDir = 0;
            autoScrollTimer.stop();
            return;
        }
        int newTop = top - 1;
        // Hidden rows are skipped so that each step shows a change, and the search ends at row 0.
        while (newTop > 0 && !model.RowVisible(newTop))
            --newTop;
        sbSetValue(1, newTop);
        if (model.MultiSelect() != 0) {
            model.setRowSelected(newTop, true);
        } else {
            int from = -1, to = -1;
            model.RowsSelect(false, from, to);
            model.setRowSelected(newTop, true);
        }
        model.CurrentCellMove(newTop, model.CurCol(), false, true);
    } else if (dir == 2) {
        // With a maximum of 99 and a page of 10 the top row stops at 90, from where the last page
        // is in view.
        if (top >= sbMax(1) - sbLargeChange(1) + 1 || top >= model.LastRow()) {
            autoScrollDir = 0;
            autoScrollTimer.stop();
            return;
        }
        const int n = rowsPerPage();
        int newTop = top + 1;
        while (newTop < model.LastRow() && !model.RowVisible(newTop))
            ++newTop;
        sbSetValue(1, newTop);
        // With a new top of 5 and 10 rows per page, multiple mode selects rows 5 to 15 while the
        // current row becomes 14. Both are held at the last row near the end of the data.
        const int last = std::min(newTop + n, model.LastRow());
        if (model.MultiSelect() != 0) {
            int a = newTop, b = last;
            model.RowsSelect(true, a, b);
        } else {
            int from = -1, to = -1;
            model.RowsSelect(false, from, to);
            model.setRowSelected(std::min(newTop + n - 1, model.LastRow()), true);
        }
        model.CurrentCellMove(std::min(newTop + n - 1, model.LastRow()), model.CurCol(), false, true);
    } else {
        autoScrollTimer.stop();
        return;
    }
    // The signals go out before the drawing, so changes made by their handlers are already in the
    // picture.
    emit q->SelectionChanged();
    emit q->Scroll();
    drawGrid(drawEnabled, false);
}

// ---- Release -----------------------------------------------------------------------

void CellGridPrivate::headerSort(int shift)
{
    // headerDownCol must still be set when this runs, so buttonUp calls it before the drag states
    // are reset.
    const int pressed = model.ColOrder(headerDownCol);
    if ((shift & CtrlBit) && model.SortCol1() >= 0) {
        // A column that was not yet second loses its old sort type first. The primary column's
        // present type is passed along, so adding a second column does not turn the primary
        // around.
        if (pressed != model.SortCol2())
            model.setColSortType(pressed, 0);
        model.Sort(-1, model.ColSortType(model.SortCol1()), pressed, -1);
    } else if (pressed != model.SortCol1()) {
        // A new primary column drops the secondary: naming the same column
        // for both leaves none second.
        model.setColSortType(pressed, 0);
        model.Sort(pressed, -1, pressed, -1);
    } else {
        // A press on the primary column itself hands over the present type of the second one,
        // which keeps its direction.
        const int second = model.SortCol2() >= 0 ? model.ColSortType(model.SortCol2()) : -1;
        model.Sort(pressed, -1, -1, second);
    }
}

void CellGridPrivate::buttonUp(int button, int shift, int x, int y)
{
    if (cols() == 0)
        return;
    if (button == platform::vbLeftButton) {
        const int col = columnFromX(x);
        const int row = rowFromY(y);
        if (row != -1 && model.RowLocked(row)) {
            model.setRowMoveBlocked(true);
            model.setColMoveBlocked(true);
            // A release on a locked row leaves the grid with no selection and no current cell.
            // ColumnClick is still raised, but MouseUp is not.
            int from = -1, to = -1;
            model.RowsSelect(false, from, to);
            model.RowColSet(-1, -1);
            if (col >= 0)
                emit q->ColumnClick(model.ColOrder(col));
            // NOTE: the drag states are reset here as on every other release,
            // so that a later move does not resize or swap columns unasked.
            headerDownCol = swapCol = dragCol = resizeCol = -1;
            dragArmed = false;
            autoScrollDir = 0;
            autoScrollTimer.stop();
            return;
        }
        if (swapCol != -1) {
            if (col >= 0) {
                std::vector<int> order = model.colOrder();
                // The two positions trade places: swapping 1 and 3 in the order 0, 1, 2, 3 gives
                // 0, 3, 2, 1. The drag branch below moves a single column with MoveColumn instead.
                std::swap(order[std::size_t(swapCol)], order[std::size_t(col)]);
                model.setColOrder(order);
                const int from = swapCol;
                // The state is cleared before drawing so that the grid is no longer painted as in
                // a swap; the signal still needs the old position, hence the copy.
                swapCol = -1;
                drawGrid(drawEnabled, false);
                emit q->ColumnOrderChanged(col, from);
            }
        } else if (dragCol != -1) {
            if (col != -1 && col != dragCol) {
                model.MoveColumn(dragCol, col);
                const int from = dragCol;
                dragCol = -1;
                const int target = model.LastColTarget();
                // The current cell follows the moved column. The target is checked against the
                // column count before ColOrder is asked, and -1 leaves no current column.
                model.RowColSet(-1, target >= 0 && target < cols() ? model.ColOrder(target) : -1);
                drawGrid(drawEnabled, false);
                emit q->ColumnOrderChanged(col, from);
            }
        } else if (resizeCol != -1 || resizeRow != -1) {
            // During the drag only the grid is drawn; the scroll bars take in the new size once,
            // on release.
            scrollBarsUpdate();
            drawGrid(drawEnabled, false);
        } else if (row == -1) {
            // The release must be over the header that was pressed; sliding off it to another one
            // cancels the sort.
            if (col == headerDownCol && col != -1) {
                if (allowColumnSort) {
                    headerSort(shift);
                    model.RowColSet(-1, model.ColOrder(headerDownCol));
                } else {
                    redrawHeaders(-1, 1);
                }
            }
            if (col != -1)
                emit q->ColumnClick(model.ColOrder(col));
        } else if (mouseDownRow == -1) {
            redrawHeaders(-1, 1);
        } else if (mouseRow >= 0 && mouseCol >= 0) {
            model.setLastColTarget(mouseCol);
            const int index = model.ColOrder(mouseCol);
            const CellFormat& format = model.cellFormat(mouseRow, index);
            const ColumnRecord& c = colAt(mouseCol);
            const int top = rowTop(mouseRow, -1);
            // This rectangle is where the image lies in the cell. A release elsewhere in the cell
            // raises no CellImageClick, but ColumnClick follows either way.
            const QRect e = cellElementRect(c.ImageAlignment, c.LeftPx, c.WidthPx, top, model.rowHeightPx(mouseRow),
                                            imageWidth, imageHeight, rowNumberWidth);
            if (format.ImageIndex != 0) {
                if (e.contains(x, y))
                    emit q->CellImageClick(mouseRow, index);
            } else if ((model.cellFlags(mouseRow, index) & CellFlagWordWrap) && allowWordWrap && expandRowImage > 0
                       && e.contains(x, y)) {
                // The expand image switches the row between one line and its whole text.
                const int oneLine = 2 * minVerticalOffset + headerTextHeight + 2;
                model.setRowHeight(mouseRow, model.rowHeightPx(mouseRow) != oneLine ? oneLine : -1);
            }
            emit q->ColumnClick(index);
        }
    }
    dragArmed = false;
    // The cell comes from the last move, not from this event's x and y.
    if (mouseRow != -1 && mouseCol != -1) {
        const int index = model.ColOrder(mouseCol);
        if (model.ColType(index) == ColTypeButton) {
            drawGrid(drawEnabled, false);
            emit q->CellButtonClick(mouseRow, index);
        }
        if (isHandPointer()) {
            // CellHandClick reports the keys held at the press, which buttonDown stored;
            // savedShift takes the keys of the release only at the end of this method.
            int s = savedShift;
            const int cur = model.CurCol();
            emit q->CellHandClick(mouseRow, cur >= 0 ? model.ColOrder(cur) : -1, s);
        }
    } else if (mouseDownRow == -1) {
        drawGrid(drawEnabled, false);
    }
    // The reset comes before the last header redraw, so the headers are painted without a pressed
    // or dragged column.
    headerDownCol = swapCol = dragCol = resizeCol = -1;
    dragOffset = 0;
    autoScrollDir = 0;
    autoScrollTimer.stop();
    if (mouseDownRow == -1)
        redrawHeaders(-1, 1);
    int b = button, s = shift;
    float fx = float(x), fy = float(y);
    emit q->MouseUp(b, s, fx, fy);
    savedShift = shift;
}

// ---- Click and double-click ----------------------------------------------------------

void CellGridPrivate::clicked()
{
    // Bit 8 of editTrigger opens the editor on a single click, and bit 16 does so on a
    // double-click. Locked rows never open it from here.
    if (mouseRow != -1 && !model.RowLocked(mouseRow) && (editTrigger & 8))
        editToggle(false);
    if (mouseDownRow != -1) {
        emit q->Click();
        // buttonUp has already run, so these are the keys held at the release. A press that began
        // on a header raises no Click, as mouseDownRow is then -1.
        int s = savedShift;
        emit q->CellClick(mouseRow, mouseCol >= 0 ? model.ColOrder(mouseCol) : -1, s);
    }
}

void CellGridPrivate::doubleClicked()
{
    if (mouseRow != -1 && !model.RowLocked(mouseRow) && (editTrigger & 16)) {
        lastKey = 113;
        editToggle(false);
    }
    if (mouseDownRow != -1)
        emit q->DblClick();
    else if (pointer == Qt::SizeHorCursor && allowColumnResizing && mouseCol >= 0)
        q->ColWidthAutoSize(model.ColOrder(mouseCol));
}

void CellGridPrivate::mouseLeft()
{
    // The grid and its tooltip can both report the leave; the flag lets MouseLeave out once for
    // each MouseEnter.
    if (!mouseInside)
        return;
    mouseInside = false;
    hideToolTip();
    setPointer(Qt::ArrowCursor);
    redrawHeaders(-1, 1);
    hotCol = -1;
    emit q->MouseLeave();
}

// ---- Qt events ------------------------------------------------------------------------

namespace {
QPoint surfacePoint(const CellGrid& grid, const QMouseEvent& event)
{
    // The handlers count from the inside of the border, so 0, 0 is the first pixel of the surface,
    // as it is for the row and column positions.
    return event.position().toPoint() - grid.surfaceOrigin();
}
} // namespace

void CellGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = surfacePoint(*this, *event);
    d->buttonDown(platform::vbButton(event->button()), platform::vbShift(event->modifiers()), p.x(), p.y());
}

void CellGrid::mouseMoveEvent(QMouseEvent* event)
{
    // A move can arrive without an enter event before it, so both places set the flag and
    // whichever comes first raises MouseEnter.
    if (!d->mouseInside) {
        d->mouseInside = true;
        emit MouseEnter();
    }
    const QPoint p = surfacePoint(*this, *event);
    d->mouseMoved(platform::vbButtons(event->buttons()), platform::vbShift(event->modifiers()), p.x(), p.y());
}

// The release that ends a double-click raises MouseUp but no second Click.
void CellGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = surfacePoint(*this, *event);
    d->buttonUp(platform::vbButton(event->button()), platform::vbShift(event->modifiers()), p.x(), p.y());
    // The flag is read and cleared in one step, before the button is tested, so it cannot suppress
    // the Click of a later release. buttonUp runs first, so MouseUp comes before Click.
    const bool afterDoubleClick = std::exchange(d->doubleClickPending, false);
    if (event->button() == Qt::LeftButton && !afterDoubleClick && rect().contains(event->position().toPoint()))
        d->clicked();
}

void CellGrid::mouseDoubleClickEvent(QMouseEvent*)
{
    // Qt sends this in place of the second press, so buttonDown does not run and mouseDownRow
    // still holds the row of the first one.
    d->doubleClickPending = true;
    d->doubleClicked();
}

void CellGrid::enterEvent(QEnterEvent*)
{
    if (!d->mouseInside) {
        d->mouseInside = true;
        emit MouseEnter();
    }
}

// The pointer that goes onto the grid's own tooltip has not left the grid;
// the tooltip says when it leaves from there.
void CellGrid::leaveEvent(QEvent*)
{
    if (d->toolTip->holdsPointer())
        return;
    d->mouseLeft();
}

// Focus changes repaint with or without the focus rectangle; outside English
// systems only when the pointer is where the change came from.
void CellGrid::focusInEvent(QFocusEvent*)
{
    if (d->focusRectHide && (d->mouseInside || d->englishLocale))
        d->drawGrid(d->drawEnabled, false);
}

void CellGrid::focusOutEvent(QFocusEvent*)
{
    // Focus that goes to the grid's own editor does not count as leaving the grid.
    if (d->focusRectHide && (!d->mouseInside || d->englishLocale) && !d->txtEdit->hasFocus())
        d->drawGrid(d->drawEnabled, true);
}

void CellGrid::dragEnterEvent(QDragEnterEvent* event)
{
    // Qt delivers the drop only if the enter event was accepted, so the main conditions are tested
    // here and again in dropEvent.
    if (d->allowEdit && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CellGrid::dropEvent(QDropEvent* event)
{
    if (!d->allowEdit || !event->mimeData()->hasUrls() || event->mimeData()->urls().isEmpty())
        return;
    // Only the first of several files is used. toLocalFile gives an empty string for a URL that is
    // not a local file, and such a drop is ignored.
    const QString name = event->mimeData()->urls().first().toLocalFile();
    if (name.isEmpty())
        return;
    const QPoint p = event->position().toPoint() - surfaceOrigin();
    const int col = d->columnFromX(p.x());
    const int row = d->rowFromY(p.y());
    // The drop is accepted only if it hit a cell and dropFileName took the name, so the source
    // does not see a success for a refused file.
    if (col >= 0 && row >= 0 && d->dropFileName(row, col, name))
        event->acceptProposedAction();
}

} // namespace vantrel::controls::grid
