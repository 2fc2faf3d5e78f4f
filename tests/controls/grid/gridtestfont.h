#pragma once

#include "controls/grid/cellgrid.h"

#include <QFont>
#include <QSize>

namespace vantrel::controls::grid::test {

// The grid tests measure in one fixed face, so that their pixel positions do
// not hang on the machine's default font.
inline QFont gridTestFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    return font;
}

// The grid in that face for cells and headers, at a size, shown.
inline void showGridForTest(CellGrid& grid, QSize size)
{
    grid.setFont(gridTestFont());
    grid.setFontHeader(gridTestFont());
    grid.resize(size);
    grid.show();
}

} // namespace vantrel::controls::grid::test
