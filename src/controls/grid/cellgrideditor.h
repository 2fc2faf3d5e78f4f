#pragma once

#include <QLineEdit>

namespace vantrel::controls::grid {

struct CellGridPrivate;

// The grid's in-place text box (txtEdit). A key pressed in it goes through
// the grid's one key dispatch first, and the box acts on what the grid leaves;
// no key reaches the grid a second time through the box's parent. Text the
// user brings into the box any other way (a paste, a drop, an input method)
// passes the grid's character filter one character at a time, as typed keys
// do; text set by code (setText) is taken as it is.
class CellGridEditor : public QLineEdit {
    Q_OBJECT
public:
    CellGridEditor(CellGridPrivate& grid, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class Entry;              // the validator that hands each change of the text to admit()

    void insertAsIs(const QString& text);     // a typed character the dispatch has filtered

    // What a change of the text let in: the part the filter keeps of the
    // characters it brought.
    void admit(QString& text, int& cursor);
    void noteReplaced();      // the selection, or the caret, is what the next entry replaces

    CellGridPrivate& m_grid;
    QString m_before;         // the text as it stood after the last change
    // The part of that text which the next entry takes the place of.
    qsizetype m_replacedFrom = 0, m_replacedTo = 0;
    bool m_replacedPinned = false;   // while an input method acts
    bool m_asIs = false;
};

} // namespace vantrel::controls::grid
