// cellgrid_edit.cpp — in-place editing: [Open] StartEdit, EditPosition,
// ForceCellEdit  [Close] UpdateCell, cancel, the edited row followed
// [Filter] the editor's characters  [Toggles] a dropped file name,
// check-box cells by Space and by click, Delete clear.
//
// Edit protocol:  BeforeEdit (Cancel stops) -> editor open -> UpdateCell:
// changed text -> AfterEdit (Cancel keeps the editor open) -> cell written.
#include "controls/grid/cellgrid.h"

#include "controls/grid/cellgrid_p.h"
#include "controls/grid/rval.h"
#include "platform/format.h"

#include <QComboBox>
#include <QPalette>

#include <algorithm>

namespace vantrel::controls::grid {

namespace {
Qt::Alignment editorAlignment(int code)
{
    switch (code) {
    case 1: case 5: case 9: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 0: case 4: case 8: return Qt::AlignLeft | Qt::AlignVCenter;
    default: return Qt::AlignRight | Qt::AlignVCenter;
    }
}

QWidget* boundWidget(const CellGridModel& model, int col)
{
    return qobject_cast<QWidget*>(model.ColBoundControl(col));
}
} // namespace

// ---- Open ---------------------------------------------------------------------

void CellGridPrivate::startEdit(int row, int col)
{
    if (editPending && !updateCell(false))
        return;
    if (!canEdit() || col < 0 || col >= cols() || row < 0 || row > model.LastRow())
        return;
    const int index = model.ColOrder(col);
    if (model.ColType(index) == ColTypeBoolean)
        return;
    // A text longer than the text box can hold is not opened: the box would
    // cut it, and the commit would store the shorter text.
    QWidget* bound = boundWidget(model, index);
    if (!bound && model.cellTextView(row, index).size() > txtEdit->maxLength())
        return;
    bool cancel = false;
    emit q->BeforeEdit(row, index, cancel);
    if (cancel)
        return;
    editCol = col;
    editRow = row;
    editPosition();
    const bool progress = model.ColType(index) == ColTypeProgress;
    const QFont cell = cellFont(row, index, progress);
    boundEdit = bound != nullptr;
    editBound = bound;
    if (!bound) {
        QPalette palette = txtEdit->palette();
        palette.setColor(QPalette::Text, ole(foreColorEdit));
        palette.setColor(QPalette::Base, ole(backColorEdit));
        txtEdit->setPalette(palette);
        txtEdit->setFont(cell);
        txtEdit->setAlignment(editorAlignment(model.cellAlignment(row, index)));
        txtEdit->setText(model.cellTextView(row, index).toString());
        txtEdit->selectAll();
        txtEdit->show();
        txtEdit->raise();
        txtEdit->setFocus();
    } else {
        QWidget* container = q->parentWidget();
        editParent = nullptr;
        if (container && bound->parentWidget() != container) {
            editParent = bound->parentWidget();
            bound->setParent(container);
            editPosition();
        }
        QPalette palette = bound->palette();
        palette.setColor(QPalette::Text, ole(foreColorEdit));
        palette.setColor(QPalette::Base, ole(backColorEdit));
        bound->setPalette(palette);
        bound->setFont(cell);
        bound->setEnabled(true);
        bound->show();
        bound->raise();
        if (auto* combo = qobject_cast<QComboBox*>(bound))
            combo->showPopup();
        bound->setFocus();
    }
    editPending = true;
}

void CellGridPrivate::editPosition()
{
    if (editCol < 0 || editCol >= cols() || editRow < 0)
        return;
    const QRect extent = colExtent(editCol);
    int left = extent.left();
    const int right = extent.left() + extent.width();
    if (!(editCol == 0 && rowAreaWidth > 3))
        left += gridLineWidth;
    const int top = rowTop(editRow, -1);
    const int height = model.rowHeightPx(editRow) - gridLineWidth;
    const int index = model.ColOrder(editCol);
    QWidget* bound = boundWidget(model, index);
    const QPoint origin = q->surfaceOrigin();
    if (!bound) {
        txtEdit->setGeometry(origin.x() + left, origin.y() + top + gridLineWidth, right - left, height);
        return;
    }
    // The bound control lives in the grid's container: place it there.
    QWidget* host = bound->parentWidget();
    const QPoint at = host == q ? origin : host ? host->mapFromGlobal(q->mapToGlobal(origin)) : q->mapToGlobal(origin);
    const bool combo = qobject_cast<QComboBox*>(bound) != nullptr;
    const int moves = model.ColMoveControl(index);
    QRect g = bound->geometry();
    if (moves & 4)
        g.moveLeft(at.x() + left);
    if (moves & 8)
        g.moveTop(at.y() + top + (combo ? 0 : gridLineWidth));
    if (moves & 1)
        g.setHeight(combo ? model.rowHeightPx(editRow) - 2 * gridLineWidth : height);
    if (moves & 2)
        g.setWidth(right - left);
    bound->setGeometry(g);
}

void CellGrid::ForceCellEdit(int lNewRow, int lNewCol, bool bBlankCell)
{
    d->model.RowColSet(lNewRow, lNewCol);
    if (!d->hasRows())
        return;
    const bool saved = d->allowEdit;
    d->allowEdit = true;
    d->lastKey = 113;
    d->startEdit(d->model.Row(), d->model.CurCol());
    d->allowEdit = saved;
    if (bBlankCell)
        d->txtEdit->clear();
}

bool CellGridPrivate::editToggle(bool allowMove)
{
    if (!canEdit())
        return false;
    if (editPending)
        updateCell(allowMove);
    else if (model.Row() != -1 && model.CurCol() != -1)
        startEdit(model.Row(), model.CurCol());
    return true;
}

// ---- Close --------------------------------------------------------------------

bool CellGridPrivate::updateCell(bool allowMove)
{
    if (!editPending)
        return true;
    const int index = editCol >= 0 && editCol < cols() ? model.ColOrder(editCol) : -1;
    // Rows removed while the edit was open may have taken its row with them
    // (so may the container's AfterEdit): such a commit has no cell to go to
    // and is dropped. So is a bound edit whose control is gone. Rows that
    // only moved it are followed (editFollowsRemovedRows).
    const auto cellExists = [&] { return index >= 0 && index < cols() && editRow >= 0 && editRow <= model.LastRow(); };
    QString value;
    bool changed;
    if (!boundEdit) {
        if (txtEdit->text().trimmed().isEmpty())
            txtEdit->setText(QString());
        value = txtEdit->text();
        changed = cellExists() && value != model.cellTextView(editRow, index);
    } else {
        changed = cellExists() && editBound;
    }
    if (changed) {
        bool cancel = false;
        emit q->AfterEdit(editRow, index, value, cancel);
        if (cancel) {
            // The text stays to be mended: the keys go on into the editor,
            // whatever took the focus meanwhile (the press on another cell
            // that asked for the commit, the handler's message box).
            if (QWidget* editor = boundEdit ? editBound.data() : txtEdit)
                editor->setFocus();
            return false;
        }
    }
    redrawEnable(false);
    closeEditor();
    if (changed && cellExists()) {
        if (value.trimmed().isEmpty())
            value.clear();
        // A commit marks the cell alone: the row's changed flag and
        // CellsChanged stay as they are.
        model.writeEditedText(editRow, index, value, true);
    }
    if (allowMove) {
        int row = model.Row();
        int col = model.CurCol();
        if (editMove == 1)
            col = colNextVisible(false);
        else if (editMove == 2)
            row = model.RowNextVisible(1, 0);
        model.SelectedClearAll();
        // NOTE: RowColSet takes a column index, so the display position is
        // translated; with reordered columns the position itself would make
        // another column current.
        model.RowColSet(row, col >= 0 && col < cols() ? model.ColOrder(col) : -1);
    }
    redrawEnable(true);
    drawGrid(drawEnabled, false);
    q->setFocus();
    return true;
}

bool CellGrid::UpdateCell(bool bAllowMove) { return d->updateCell(bAllowMove); }

void CellGrid::CancelEdit()
{
    if (d->editPending)
        d->cancelEdit();
}

void CellGridPrivate::cancelEdit()
{
    closeEditor();
    q->setFocus();
}

void CellGridPrivate::closeEditor()
{
    txtEdit->hide();
    if (editBound) {
        if (editParent) {
            editBound->setParent(editParent);
            editParent = nullptr;
        }
        editBound->hide();
    }
    editBound = nullptr;
    boundEdit = false;
    editPending = false;
}

void CellGridPrivate::editFollowsInsertedRow(int row)
{
    if (!editPending || editRow < row)
        return;
    ++editRow;
    editPosition();
}

void CellGridPrivate::editFollowsRemovedRows(const std::vector<int>& rows)
{
    if (!editPending || editRow < 0)
        return;
    const auto at = std::lower_bound(rows.begin(), rows.end(), editRow);
    if (at != rows.end() && *at == editRow) {
        editRow = -1;
        return;
    }
    editRow -= int(at - rows.begin());
    editPosition();
}

// ---- Filter ----------------------------------------------------------------------

bool CellGridPrivate::editorFilter(int& keyAscii)
{
    const int index = editCol >= 0 && editCol < cols() ? model.ColOrder(editCol) : -1;
    const QString filter = index >= 0 ? model.ColInputFilter(index) : QString();
    if (filter == QLatin1String("<"))
        keyAscii = QChar(keyAscii).toLower().unicode();
    else if (filter == QLatin1String(">"))
        keyAscii = QChar(keyAscii).toUpper().unicode();
    else if (!filter.isEmpty() && keyAscii != 8 && keyAscii != 46 && !filter.contains(QChar(keyAscii)))
        keyAscii = 0;
    emit q->EditKeyPress(index, keyAscii);
    return keyAscii != 0 && !isControlCharacter(keyAscii);
}

// A single-line box takes a text of several lines or columns on one line:
// each run of tabs and line breaks becomes one blank, so that the words on
// either side stay apart. Other control characters are dropped.
QString CellGridPrivate::filteredEntry(QStringView text)
{
    const auto isBreak = [](QChar c) { return c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r'; };
    QString kept;
    for (qsizetype i = 0; i < text.size(); ++i) {
        int ch = text[i].unicode();
        if (isBreak(text[i])) {
            while (i + 1 < text.size() && isBreak(text[i + 1]))
                ++i;
            ch = ' ';
        }
        if (!isControlCharacter(ch) && editorFilter(ch))
            kept += QChar(ch);
    }
    return kept;
}

// ---- Toggles -------------------------------------------------------------------

// A file name dropped on a cell goes in as an edit committed at once, so
// that the container's BeforeEdit and AfterEdit judge it as they judge typed
// text, and a name they refuse stays in the open editor to be mended; a
// number column takes the number the name reads as. A check box, a cell
// edited in a bound control, and a name holding a control character take no
// drop.
bool CellGridPrivate::dropFileName(int row, int col, const QString& name)
{
    const int index = model.ColOrder(col);
    const int type = model.ColType(index);
    if (type == ColTypeBoolean || boundWidget(model, index)
        || std::any_of(name.begin(), name.end(), [](QChar c) { return isControlCharacter(c.unicode()); }))
        return false;
    startEdit(row, col);
    if (!editPending || boundEdit || editRow != row || editCol != col)
        return false;
    txtEdit->setText(type == ColTypeNumber ? platform::numberText(rVal(name)) : name);
    updateCell(false);
    return true;
}

void CellGridPrivate::toggleCellBySpace()
{
    const int row = model.Row();
    const int index = model.ColOrder(model.CurCol());
    const bool state = !(model.cellFlags(row, index) & CellFlagChecked);
    bool cancel = false;
    emit q->BeforeEdit(row, index, cancel);
    if (cancel)
        return;
    model.setCellChecked(row, index, state);
    QString text = state ? QStringLiteral("True") : QStringLiteral("False");
    emit q->AfterEdit(row, index, text, cancel);
    drawGrid(drawEnabled, false);
}

void CellGridPrivate::toggleCellByClick(int row, int col)
{
    const int index = model.ColOrder(col);
    const bool state = !(model.cellFlags(row, index) & CellFlagChecked);
    bool cancel = false;
    emit q->BeforeEdit(row, index, cancel);
    if (cancel)
        return;
    QString text = state ? QStringLiteral("True") : QStringLiteral("False");
    emit q->AfterEdit(row, index, text, cancel);
    if (cancel)
        return;
    model.setCellChecked(row, index, state);
}

void CellGridPrivate::clearCellByDelete()
{
    const int row = model.Row();
    const int index = model.ColOrder(model.CurCol());
    bool cancel = false;
    emit q->BeforeEdit(row, index, cancel);
    emit q->BeforeDelete(row, cancel);
    if (cancel || row > model.LastRow() || index >= cols())
        return;
    // The clear marks nothing changed.
    model.writeEditedText(row, index, QString(), false);
    QString empty;
    emit q->AfterEdit(row, index, empty, cancel);
    emit q->AfterDelete();
}

} // namespace vantrel::controls::grid
