#pragma once

#include <QString>
#include <QStringView>

namespace vantrel::controls::grid {

// One search or filter test: the cell text against the search text by one of
// the seven modes (SearchMode). Unless matchCase, both are compared upper-cased;
// the comparisons are binary, character by character.
class GridMatcher {
public:
    GridMatcher(const QString& search, int mode, bool matchCase);
    bool matches(QStringView cell);

private:
    QStringView prepared(QStringView cell);

    QString m_search;
    int m_mode;
    bool m_matchCase;
    QString m_buffer;   // the upper-cased cell, reused from cell to cell
};

} // namespace vantrel::controls::grid
