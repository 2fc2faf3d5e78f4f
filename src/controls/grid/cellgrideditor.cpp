// cellgrideditor.cpp — the in-place text box: [Keys] one dispatch with the
// grid  [Entry] the filter of text that comes other than by a typed key.
#include "controls/grid/cellgrideditor.h"

#include "controls/grid/cellgrid_p.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QValidator>

#include <algorithm>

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
    setValidator(new Entry(*this));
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

void CellGridEditor::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_grid.doubleClicked();
    QLineEdit::mouseDoubleClickEvent(event);
}

// ---- Entry -----------------------------------------------------------------------

void CellGridEditor::admit(QString& text, int& cursor)
{
    // setText clears the modified flag before the change is validated; an
    // edit of the user's sets it.
    if (isModified() && !m_asIs && text != m_before) {
        // The characters the change brought lie between the start and the
        // end that the text shares with the text before it.
        const qsizetype common = std::min(text.size(), m_before.size());
        qsizetype head = 0;
        while (head < common && text[head] == m_before[head])
            ++head;
        qsizetype tail = 0;
        while (tail < common - head && text[text.size() - 1 - tail] == m_before[m_before.size() - 1 - tail])
            ++tail;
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
    m_before = text;
}

} // namespace vantrel::controls::grid
