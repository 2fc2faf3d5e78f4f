// cellgrid_keys.cpp — [Dispatch] one way in for every key  [Key down]
// navigation, edit keys, insert and delete, check toggles, select all
// [Character] typing mode and type-ahead  [Move] the scrolling half of
// CurrentCellMove and the column searches.
// The grid sees every key before its editor does (key preview).
#include "controls/grid/cellgrid.h"

#include "controls/grid/cellgrid_p.h"
#include "platform/inputcodes.h"

#include <QKeyEvent>

namespace vantrel::controls::grid {

namespace {
// Key codes, not characters. keyChar may compare characters with KeyEnter and KeyEsc because 13
// and 27 mean the same in both sets, but KeyDelete, 46, is the full stop as a character.
enum Key {
    KeyEnter = 13, KeyEsc = 27, KeySpace = 32, KeyPageUp = 33, KeyPageDown = 34, KeyEnd = 35, KeyHome = 36,
    KeyLeft = 37, KeyUp = 38, KeyRight = 39, KeyDown = 40, KeyInsert = 45, KeyDelete = 46, KeyA = 65,
    KeyC = 67, KeyV = 86, KeyF2 = 113,
};
// MultiSelect is tested against these same bits, so it decides which modifier may extend the
// selection.
constexpr int ShiftBit = 1, CtrlBit = 2;
} // namespace

// ---- Dispatch --------------------------------------------------------------------
// A key press reaches the grid here once, whether the grid or its editor has
// the keyboard: key down, then the character the key types.

CellGridPrivate::KeyLeftover CellGridPrivate::keyPress(const QKeyEvent& event)
{
    const int code = platform::vbKeyCode(event);
    KeyLeftover left;
    // left.key says that the key itself is still open for the editor. keyDown returns 0 for a key
    // it has used up, and a code of 0 skips keyDown altogether. The character below is handled
    // even when keyDown used up the key, which is how Enter and Esc reach keyChar in typing mode.
    left.key = code == 0 || keyDown(code, platform::vbShift(event.modifiers())) != 0;
    // X11 gives the Delete key the text DEL: like the runtime, the grid takes
    // Delete as a key that types nothing.
    const QString text = code == KeyDelete ? QString() : event.text();
    if (text.isEmpty())
        return left;
    if (text.size() > 1) {
        // More than one UTF-16 unit, which no KeyAscii carries: an open
        // editor takes it as it takes pasted text.
        if (editPending)
            left = {false, QString(), text};
        return left;
    }
    int ascii = text.at(0).unicode();
    // Read before keyChar, which takes the character by reference and may change it.
    const bool control = isControlCharacter(ascii);
    if (!keyChar(ascii))
        return {};
    if (control)
        return left;                             // Backspace, Ctrl+V ...: the editor acts on the key
    // A printable character goes on as typed text in place of the key, so that it is entered once
    // and in the form the filter gave it: with the column filter ">", a typed "a" arrives as "A".
    left.key = false;
    if (editPending && editorFilter(ascii))
        left.typed = QChar(ascii);
    return left;
}

void CellGridPrivate::keyRelease(const QKeyEvent& event)
{
    // A held key sends releases between its repeats. Passing them on would clear searchSuppressed
    // while the key is still down.
    if (!event.isAutoRepeat())
        keyUp(platform::vbKeyCode(event), platform::vbShift(event.modifiers()));
}

// ---- Key down --------------------------------------------------------------------

int CellGridPrivate::keyDown(int keyCode, int shift)
{
    // The switch only works out where to go, in target and targetCol, and sets keyCode to 0 when
    // the key is used up. The shared tail after it then does the selecting, moving and painting. A
    // keyCode that is not 0 skips that tail and is returned for the editor.
    int target = model.Row();
    int targetCol = model.CurCol();
    const int arrived = keyCode;
    hideToolTip();
    model.setRowMoveBlocked(false);
    model.setColMoveBlocked(false);
    savedShift = shift;
    // Drawing stays off until the end of the switch. Cases must leave by break: a return among
    // them would miss the call that turns it on again.
    redrawEnable(false);
    // collapse tells the tail to drop the old selection when the current row changes. Cases that
    // extend the selection or leave it alone clear it.
    bool collapse = true;
    bool repaint = false;
    const int lastRow = model.LastRow();
    const int row = model.Row();
    // The bar positions and row looks are taken before any case runs, since the tail compares
    // against them to choose how to paint.
    const int scrolledFrom[2] = {sbValue(0), sbValue(1)};
    const RowLooks looks = rowLooks();

    switch (keyCode) {
    case KeyEnter:
    case KeyEsc:
        lastKey = keyCode;
        collapse = false;
        // With bit 32 the characters 13 and 27 do this work in keyChar. Acting here too would let
        // one Enter open the editor and close it again.
        if (editTrigger & 32) {
            keyCode = 0;
        } else if (keyCode == KeyEsc) {
            cancelEdit();
            keyCode = 0;
        } else if (editToggle(false)) {
            // editToggle returns true whenever editing is allowed, even if the commit was refused,
            // so the key is used up and the editor stays open.
            keyCode = 0;
        }
        break;
    case KeyInsert:
        lastKey = keyCode;
        keyCode = 0;
        if (allowInsert && !editPending) {
            bool cancel = false;
            emit q->BeforeInsert(row, cancel);
            if (!cancel) {
                // Without a current row the new one goes in at the top.
                const int at = row == -1 ? 0 : row;
                model.AddItem(QString(), at, false, true, false, true, 0);
                // The row that was current has moved one down; the new row in
                // its place becomes current as the only selected row.
                int from = -1, to = -1;
                model.RowsSelect(false, from, to);
                model.RowColSet(at, -1);
                emit q->AfterInsert(model.Row());
                repaint = true;
            }
        }
        break;
    case KeyDelete:
        // The key code is left as it is here, so an open editor can delete a character with it.
        if (!allowDelete || editPending)
            break;
        keyCode = 0;
        if (lastRow < 0 || row < 0)
            break;
        // Mode 2 makes Delete act on the current cell; the other modes remove the row. A check box
        // or a locked cell is left alone, yet the key is still used up.
        if (focusRectMode == 2) {
            const int col = model.CurCol();
            if (col != -1 && colAt(col).ColType != ColTypeBoolean && !colAt(col).Locked) {
                clearCellByDelete();
                repaint = true;
            }
        } else {
            bool cancel = false;
            emit q->BeforeDelete(row, cancel);
            if (!cancel) {
                model.RemoveItem(-1);
                emit q->AfterDelete();
            }
            repaint = true;
        }
        // Removing the last row leaves target past the end: with rows 0 to 4 and row 4 removed,
        // LastRow is 3 and target becomes -1, which makes the tail skip its move.
        if (target > model.LastRow())
            target = -1;
        break;
    case KeyF2:
        // Noted even when F2 opens nothing. While lastKey holds it, Left and Right stay with the
        // text of an open editor.
        lastKey = keyCode;
        collapse = false;
        if ((editTrigger & 4) && editToggle(false))
            keyCode = 0;
        break;
    case KeySpace: {
        collapse = false;
        const int col = model.CurCol();
        // Row check boxes come first, so with them on Space does not reach a hand pointer, button
        // or check-box cell.
        if (model.RowCheckBoxes()) {
            if (row >= 0) {
                searchSuppressed = true;
                repaint = true;
                model.setRowChecked(row, !model.RowChecked(row));
                emit q->RowCheckChanged(row);
            }
            keyCode = 0;
        } else if (isHandPointer()) {
            int s = savedShift;
            emit q->CellHandClick(row, col >= 0 ? model.ColOrder(col) : -1, s);
        } else if (col >= 0 && colAt(col).ColType == ColTypeButton) {
            // NOTE: the current row, not the row under the mouse: the key
            // acts on the cell that has the focus.
            emit q->CellButtonClick(row, model.ColOrder(col));
        } else if (col >= 0 && row >= 0 && colAt(col).ColType == ColTypeBoolean && canEdit()) {
            repaint = true;
            toggleCellBySpace();
            keyCode = 0;
        }
        break;
    }
    case KeyA:
        collapse = false;
        // Both sides must have bit 2: MultiSelect 3 with Ctrl gives 2 and selects all rows, while
        // MultiSelect 1 gives 0 and leaves the key alone.
        if (model.MultiSelect() & shift & 2) {
            searchSuppressed = true;
            int from = -1, to = -1;
            model.RowsSelect(true, from, to);
            emit q->SelectionChanged();
            keyCode = 0;
        }
        break;
    case KeyC:
    case KeyV:
        if (shift & CtrlBit)
            searchSuppressed = true;
        break;
    case KeyUp:
    case KeyDown:
        lastKey = keyCode;
        // Rows selected so far are kept, and the tail adds the target, so repeated Shift+Down
        // grows the selection row by row.
        if (model.MultiSelect() & shift & ShiftBit)
            collapse = false;
        // A refused commit leaves keyCode as it is, so the current cell does not move away from
        // the open editor.
        if (!updateCell(false) || row < 0)
            break;
        target = keyCode == KeyUp ? model.FindUnlockedRow(true) : model.FindUnlockedRow(false);
        // A target outside the rows in view needs the vertical bar to be reached; without one the
        // current row is kept.
        if (target != -1 && !(target >= model.RowFirstVisible() && target <= model.RowLastVisible())) {
            if (sbVisible(1))
                sbSetValue(1, target);
            else
                target = row;
        }
        keyCode = 0;
        break;
    case KeyLeft:
    case KeyRight:
        if (editPending) {
            // An edit begun with F2 or ForceCellEdit keeps the arrows for the caret. Otherwise an
            // arrow at the end of the text commits: with "abc", Right does so at caret 3 but not
            // at 2. That press leaves targetCol unchanged, so it takes another to change the
            // column.
            if (lastKey == KeyF2)
                break;
            const int caret = txtEdit->cursorPosition();
            if ((keyCode == KeyLeft && caret == 0) || (keyCode == KeyRight && caret == txtEdit->text().size())) {
                lastKey = keyCode;
                editToggle(false);
                keyCode = 0;
            }
            break;
        }
        targetCol = keyCode == KeyLeft ? colPrevVisible(false) : colNextVisible(false);
        // Cleared because a page key still held in lastKey would make the tail skip this move.
        lastKey = 0;
        keyCode = 0;
        break;
    case KeyPageUp:
        lastKey = keyCode;
        keyCode = 0;
        if (!editPending && row != -1) {
            // Paging scrolls the view and leaves the current cell where it is, since the tail
            // passes over both page keys. pageUpRow gives -1 when the rows above do not fill a
            // page, hence the floor of 0.
            sbSetValue(1, std::max(0, pageUpRow(model.RowFirstVisible())));
            repaint = true;
        }
        break;
    case KeyPageDown:
        lastKey = keyCode;
        keyCode = 0;
        if (!editPending && row < lastRow) {
            sbSetValue(1, std::min(model.RowLastVisible(), lastRow));
            repaint = true;
        }
        break;
    case KeyHome:
    case KeyEnd: {
        lastKey = keyCode;
        const bool home = keyCode == KeyHome;
        if ((shift & ShiftBit) && row >= 0) {
            if (!updateCell(false))
                break;
            if (model.MultiSelect() != 0) {
                collapse = false;
                model.SelectedClearAll();
                // Home starts its range at 1 because row 0 is the target, which the tail selects.
                // From row 5 this selects 1 to 5 and the tail adds 0; from row 0 the range is
                // empty and is skipped.
                int from = home ? 1 : row, to = home ? row : lastRow;
                if (from <= to)
                    model.RowsSelect(true, from, to);
                emit q->SelectionChanged();
            }
            target = home ? 0 : lastRow;
            sbSetValue(1, home ? sbMin(1) : sbMax(1));
            keyCode = 0;
        } else if ((shift & CtrlBit) && row >= 0) {
            // Unlike Shift, Ctrl leaves collapse set, so moving to another row leaves the target
            // as the only selected one.
            if (!updateCell(false))
                break;
            target = home ? 0 : lastRow;
            sbSetValue(1, home ? sbMin(1) : sbMax(1));
            keyCode = 0;
        } else if (shift == 0 && !editPending) {
            // The column searches skip hidden and locked columns, so this may stop short of the
            // outermost one. In an open editor the key is left for the caret.
            targetCol = home ? colNextVisible(true) : colPrevVisible(true);
            sbSetValue(0, home ? sbMin(0) : sbMax(0));
            keyCode = 0;
        }
        break;
    }
    default:
        break;
    }

    redrawEnable(true);
    // NOTE: a key that only scrolled (Ctrl+Home on the first row, say) still
    // repaints, so that the view and the rows in view follow the bars.
    if (scrolledFrom[0] != sbValue(0) || scrolledFrom[1] != sbValue(1))
        repaint = true;
    if (keyCode == 0 && lastKey != KeyPageUp && lastKey != KeyPageDown && target != -1 && hasRows()) {
        // The old selection has to go before the target is selected, or the target would be
        // cleared with it.
        if (collapse && target != model.Row()) {
            int from = -1, to = -1;
            if (model.RowsSelect(false, from, to))
                repaint = true;
        }
        if (!model.RowSelected(target)) {
            int from = target, to = target;
            model.RowsSelect(true, from, to);   // painted below, with the rest of the key
            repaint = true;
            emit q->SelectionChanged();
        }
        if (currentCellMove(target, targetCol, true, true))
            repaint = true;
    }
    // A key that scrolls the rows moves the picture as the wheel does, and
    // paints the rows it uncovers and those whose look it changed.
    if (keyCode == 0 && repaint && scrolledFrom[0] == sbValue(0) && scrolledFrom[1] != sbValue(1))
        drawScrolled(restyledRows(looks));
    else if (keyCode == 0 && repaint)
        drawGrid(drawEnabled, false);
    // Handlers get copies of the key as it arrived, after the grid has acted on it; what they
    // change has no effect on the result.
    int reported = arrived;
    int s = shift;
    emit q->KeyDown(reported, s);
    return keyCode;
}

bool CellGridPrivate::keyChar(int& keyAscii)
{
    // Returns true when the character is still free for an open editor. Bit 32 of editTrigger is
    // the typing mode, in which a character opens the editor by itself.
    if (!keyInputEnabled)
        return false;
    bool handled = false;
    if (editTrigger & 32) {
        if (!editPending) {
            if (!isControlCharacter(keyAscii) || keyAscii == KeyEnter) {
                const bool allowed = editToggle(false);
                // A cell that did not open, such as a check box or one whose BeforeEdit was
                // cancelled, leaves the character unhandled, so it can still feed the type-ahead.
                if (allowed && editPending && keyAscii != KeyEnter) {
                    int ch = keyAscii;
                    // The first character replaces the old text: typing "x" on "abc" leaves "x"
                    // with the caret behind it. If the filter drops it, the editor stays open with
                    // the old text. Either way it counts as handled, so keyPress does not enter it
                    // again.
                    if (editorFilter(ch)) {
                        txtEdit->setText(QString(QChar(ch)));
                        txtEdit->setCursorPosition(1);
                    }
                    keyAscii = 0;
                    handled = true;
                } else if (allowed && editPending) {
                    keyAscii = 0;
                    handled = true;
                }
            }
        } else if (keyAscii == KeyEsc) {
            cancelEdit();
            keyAscii = 0;
            handled = true;
        } else if (keyAscii == KeyEnter) {
            // Passing true lets the commit move on to the next column or row as editMove says.
            if (editToggle(true)) {
                keyAscii = 0;
                handled = true;
            }
        }
    }
    // Bit 2 swallows Enter and Esc here, so KeyPress does not report them.
    if (!handled && (keyAscii == KeyEsc || keyAscii == KeyEnter) && (editTrigger & 2)) {
        keyAscii = 0;
        handled = true;
    }
    if (!handled && !searchSuppressed && !editPending && keyAscii > 0 && QChar(keyAscii).isLetterOrNumber()) {
        const qint64 now = ticks();
        // The limit runs from the previous character, not the first: "a" at 0, "b" at 700 and "c"
        // at 1600 search for "abc", but a gap of 1000 or more starts a new text.
        if (now - typeAheadTime < 1000)
            typeAheadText += QChar(keyAscii);
        else
            typeAheadText = QString(QChar(keyAscii));
        typeAheadTime = now;
        // A SearchColumn from the property bag was not checked against the
        // columns, which come later: one past them finds nothing.
        const int column = model.SearchColumn();
        const int found = column < cols() ? model.FindItem(typeAheadText, column, SearchTypeAhead, false, 0) : -1;
        if (found >= 0) {
            // A match near the end cannot become the top row, so the bar is held at its maximum.
            sbSetValue(1, std::min(found, sbMax(1)));
            currentCellMove(found, model.CurCol(), true, true);
            drawGrid(drawEnabled, false);
        }
    }
    if (!handled)
        emit q->KeyPress(keyAscii);
    // Tested after KeyPress, so a handler that sets the character to 0 keeps it from the editor.
    return !handled && keyAscii != 0;
}

void CellGridPrivate::keyUp(int keyCode, int shift)
{
    // The block on type-ahead set by keyDown lasts until the release of a key.
    searchSuppressed = false;
    int k = keyCode, s = shift;
    emit q->KeyUp(k, s);
    savedShift = shift;
}

// ---- Current cell ----------------------------------------------------------------

bool CellGridPrivate::currentCellMove(int row, int col, bool scroll, bool set)
{
    return model.CurrentCellMove(row, col, scroll, set);
}

// The horizontal bar is moved in single steps and the column measured again after each. A row or
// column of -1 leaves that direction alone.
void CellGridPrivate::scrollCellIntoView(int row, int col)
{
    if (col >= 0 && col < cols()) {
        const int gutter = rowNumberWidth;
        QRect e = colExtent(col);
        if (e.left() < gutter) {
            for (int p = sbValue(0); p >= sbMin(0); --p) {
                sbSetValue(0, p);
                e = colExtent(col);
                if (e.left() > gutter || p == sbMin(0))
                    break;
            }
        } else {
            const int width = surface().width();
            for (int p = sbValue(0); p <= sbMax(0) && width <= e.left() + colAt(col).WidthPx; ++p) {
                sbSetValue(0, p + 1);
                // The bar did not take the new value, so further steps would gain nothing.
                if (sbValue(0) == p)
                    break;
                e = colExtent(col);
            }
        }
        if (sbValue(0) == sbMin(0))
            scrollBarsUpdate();
    }
    // Rows move by one for each call, however far away the row is: with top row 10 and row 5
    // wanted, the bar goes to 9. Reaching the row takes repeated calls.
    if (row >= 0) {
        const int top = sbValue(1);
        if (row < top)
            sbSetValue(1, top - 1);
        else if (row > top + rowsPerPage() - 1)
            sbSetValue(1, top + 1);
    }
    emit q->Scroll();
}

// Gives a display position and wraps round, staying in the same row: with four columns, the search
// from position 3 starts at 0. If no column is both visible and unlocked, the loop comes full
// circle and returns its start, so the result is not proof of a usable column.
int CellGridPrivate::colNextVisible(bool fromStart)
{
    const int n = cols();
    if (n == 0)
        return -1;
    const int current = model.CurCol();
    const int start = (fromStart || current >= n - 1) ? 0 : current + 1;
    int j = start;
    do {
        if (colAt(j).Visible && !colAt(j).Locked)
            break;
        j = (j + 1) % n;
    } while (j != start);
    // The choice is also stored in the model, so even a call made only to look up a column changes
    // state.
    model.setLastColTarget(j);
    return j;
}

int CellGridPrivate::colPrevVisible(bool fromEnd)
{
    const int n = cols();
    if (n == 0)
        return -1;
    const int current = model.CurCol();
    const int start = (fromEnd || current <= 0) ? n - 1 : current - 1;
    int j = start;
    do {
        if (colAt(j).Visible && !colAt(j).Locked)
            break;
        // Adding n keeps the left side from going negative: from 0 with four columns this gives 3,
        // where -1 % 4 would be -1 in C++.
        j = (j - 1 + n) % n;
    } while (j != start);
    model.setLastColTarget(j);
    return j;
}

// Adds up row heights going upwards from startRow, beginning with the header area, and returns the
// first row that no longer fits. With a surface of 200, a header bottom of 20 and rows of 20, a
// start at 30 gives 21. Hidden rows take no space.
int CellGridPrivate::pageUpRow(int startRow)
{
    int total = headerBottom;
    const int height = surface().height();
    for (int r = startRow; r >= 0; --r) {
        if (!model.RowVisible(r))
            continue;
        total += model.rowHeightPx(r);
        if (total > height)
            return r;
    }
    return -1;
}

// ---- Qt events ----------------------------------------------------------------------
// With the keyboard on the grid itself an open editor is not typed into.

void CellGrid::keyPressEvent(QKeyEvent* event)
{
    d->keyPress(*event);
    // Accepted whatever the grid made of the key, so that Qt does not pass it on to the parent
    // widget.
    event->accept();
}

void CellGrid::keyReleaseEvent(QKeyEvent* event)
{
    d->keyRelease(*event);
}

} // namespace vantrel::controls::grid
