// cellgrideditor.cpp — the in-place text box: [Keys] one dispatch with the
// grid  [Entry] the filter of text that comes other than by a typed key.
#include "controls/grid/cellgrideditor.h"

#include "controls/grid/cellgrid_p.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace vantrel::controls::grid {

// The line edit asks its validator about every change of its text, whichever
// way the change came: the one place where pasted, dropped and composed text
// can be seen before it is shown.
class CellGridEditor::Entry : public QValidator {
public:
    explicit Entry(CellGridEditor& editor) : QValidator(&editor), m_editor(editor) {}

    State validate(QString& text, int& cursor) const override
    {
        m_editor.admit(text, cursor);
        return Acceptable;
    }

private:
    CellGridEditor& m_editor;
};

CellGridEditor::CellGridEditor(CellGridPrivate& grid, QWidget* parent) : QLineEdit(parent), m_grid(grid)
{
    // A line edit cuts its text at 32767 characters unless told otherwise;
    // a cell holds any length, and its edit must not shorten it.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new Entry(*this));
    // After an edit both come once it has been validated, so till then they
    // tell where it was made (an input method moves the caret sooner).
    connect(this, &QLineEdit::cursorPositionChanged, this, &CellGridEditor::noteReplaced);
    connect(this, &QLineEdit::selectionChanged, this, &CellGridEditor::noteReplaced);
}

void CellGridEditor::insertAsIs(const QString& text)
{
    const QScopedValueRollback asIs(m_asIs, true);
    insert(text);
}

// ---- Keys ------------------------------------------------------------------------

bool CellGridEditor::event(QEvent* event)
{
    bool handled = true;
    m_grid.guard("txtEdit", [&] { handled = QLineEdit::event(event); });
    return handled;
}

void CellGridEditor::keyPressEvent(QKeyEvent* event)
{
    const CellGridPrivate::KeyLeftover left = m_grid.keyPress(*event);
    if (left.key)
        QLineEdit::keyPressEvent(event);
    else if (!left.typed.isEmpty())
        insertAsIs(left.typed);
    else if (!left.entered.isEmpty())
        insert(left.entered);
    // The grid has had the key: it must not come to the grid again as the
    // box's parent when the box leaves it.
    event->accept();
}

void CellGridEditor::keyReleaseEvent(QKeyEvent* event)
{
    m_grid.keyRelease(*event);
    QLineEdit::keyReleaseEvent(event);
    event->accept();
}

// An input method commits its text in place of the selection, or of the
// characters around the caret it names. It moves the caret before the text
// is validated, so the part replaced is taken here, before it acts.
void CellGridEditor::inputMethodEvent(QInputMethodEvent* event)
{
    if (!hasSelectedText()) {
        const qsizetype size = text().size();
        m_replacedFrom = std::clamp<qsizetype>(cursorPosition() + event->replacementStart(), 0, size);
        m_replacedTo = std::clamp<qsizetype>(m_replacedFrom + event->replacementLength(), m_replacedFrom, size);
    }
    {
        const QScopedValueRollback pinned(m_replacedPinned, true);
        QLineEdit::inputMethodEvent(event);
    }
    noteReplaced();
}

void CellGridEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_grid.doubleClicked();
    QLineEdit::mouseDoubleClickEvent(event);
}

// ---- Entry -----------------------------------------------------------------------

void CellGridEditor::noteReplaced()
{
    if (m_replacedPinned)
        return;
    const bool selection = hasSelectedText();
    m_replacedFrom = selection ? selectionStart() : cursorPosition();
    m_replacedTo = selection ? selectionEnd() : cursorPosition();
}

void CellGridEditor::admit(QString& text, int& cursor)
{
    const QStringView before(m_before);
    const qsizetype from = std::min(m_replacedFrom, before.size());
    const qsizetype to = std::clamp(m_replacedTo, from, before.size());
    // An entry equal to the selection it replaces leaves the text as it was
    // but takes the selection away. (The text is also validated when the box
    // only asks whether it is acceptable: then nothing has changed.)
    const bool selectionKept = hasSelectedText() && selectionStart() == from && selectionEnd() == to;
    if (text == m_before && (from == to || selectionKept))
        return;
    // setText clears the modified flag before the change is validated; an
    // edit of the user's sets it.
    if (isModified() && !m_asIs) {
        // What a paste, a drop or an input method brings stands where the
        // selection or the caret was, the rest of the text as it was.
        qsizetype head = from;
        qsizetype tail = before.size() - to;
        if (text.size() < head + tail || !QStringView(text).startsWith(before.left(head))
            || !QStringView(text).endsWith(before.right(tail))) {
            // A change of another kind (an undo, a move within the box): its
            // characters lie between the start and the end that the text
            // shares with the text before it.
            const qsizetype common = std::min(text.size(), before.size());
            head = 0;
            while (head < common && text[head] == before[head])
                ++head;
            tail = 0;
            while (tail < common - head && text[text.size() - 1 - tail] == before[before.size() - 1 - tail])
                ++tail;
        }
        const qsizetype brought = text.size() - head - tail;
        // A filter that fails lets nothing in.
        QString kept;
        m_grid.guard("txtEdit", [&] { kept = m_grid.filteredEntry(QStringView(text).mid(head, brought)); });
        text.replace(head, brought, kept);
        if (cursor >= head + brought)
            cursor -= int(brought - kept.size());
        else if (cursor > head)
            cursor = int(std::min<qsizetype>(cursor, head + kept.size()));
    }
    // The change is in: whatever comes next goes at the caret.
    m_replacedFrom = m_replacedTo = cursor;
    m_before = text;
}

} // namespace vantrel::controls::grid
