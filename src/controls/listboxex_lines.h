#pragma once

#include <QString>

#include <vector>

namespace vantrel::controls {

// One line of the list: its text, its icon number (-1 for none) and whether
// it is drawn bold. The three are kept apart, so any text (even one holding
// the sort key's separator) reads back exactly as it was given.
struct ListLine {
    QString text;
    int icon = -1;
    bool bold = false;
};

// The lines of a ListBoxEx, addressed by a 0-based position. Positions outside
// the list raise the runtime's invalid-argument error (5) and change nothing.
class ListBoxExLines {
public:
    int count() const { return static_cast<int>(m_lines.size()); }
    bool isValid(int index) const { return index >= 0 && index < count(); }
    const ListLine& at(int index) const;          // raises 5 outside the list

    // index -1 appends; any other index inserts before that line.
    void add(QString text, int index, int icon, bool bold);
    void remove(int index);
    void clear();

    void setText(int index, QString text);
    void setIcon(int index, int icon);
    void setBold(int index, bool bold);

    // Sorts by the line's sort key, case-insensitively in the user's locale:
    // order -1 ascending, 1 descending, any other value leaves the order.
    // Equal lines keep their order.
    void sort(int order);

    // The key lines are sorted by: text, icon number and bold word joined
    // with "<%S%>", as the lines of earlier versions were stored.
    static QString sortKey(const ListLine& line);

private:
    std::vector<ListLine> m_lines;
    int m_sortedOrder = 0;   // the order the lines are known to be in; 0 = unknown
};

} // namespace vantrel::controls
