#pragma once

#include <QFont>
#include <QWidget>

namespace vantrel::controls::grid {

// The window of a cell tooltip: a frameless top-level tool tip on the grid's
// screen that never takes the focus and shows one text. It lies over the
// cell the pointer rests on, and some window systems give it the pointer
// whatever it asks: what the pointer does on it goes on to the grid, as if
// the tooltip were not there.
class CellGridToolTip : public QWidget {
    Q_OBJECT
public:
    explicit CellGridToolTip(QWidget* owner);

    void showText(const QString& text, const QRect& globalRect, unsigned flags, const QFont& font);
    QString text() const { return m_text; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    unsigned m_flags = 0;
};

} // namespace vantrel::controls::grid
