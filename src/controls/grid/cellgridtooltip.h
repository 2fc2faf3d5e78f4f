#pragma once

#include <QFont>
#include <QWidget>

namespace vantrel::controls::grid {

// The window of a cell tooltip: a frameless top-level tool tip on the grid's
// screen that never takes the mouse or the focus and shows one text.
class CellGridToolTip : public QWidget {
    Q_OBJECT
public:
    explicit CellGridToolTip(QWidget* owner);

    void showText(const QString& text, const QRect& globalRect, unsigned flags, const QFont& font);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    unsigned m_flags = 0;
};

} // namespace vantrel::controls::grid
