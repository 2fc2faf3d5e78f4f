#pragma once

#include "controls/passthroughpopup.h"

#include <QFont>

namespace vantrel::controls::grid {

// The window of a cell tooltip: it shows one text over the cell the pointer
// rests on, and the pointer on it still points at the grid.
class CellGridToolTip : public PassThroughPopup {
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
