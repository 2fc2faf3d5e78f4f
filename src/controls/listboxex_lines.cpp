/*
 * Keeps the list's lines in a vector and sorts them by a text key made from all parts of a line.
 * Positions are checked before the vector is touched, so a bad one raises the error and leaves the
 * lines as they were. m_sortedOrder ties editing to sorting: edits that may upset the order reset
 * it, and sort sets it and skips its work while it matches.
 */
#include "controls/listboxex_lines.h"

#include "platform/runtimeerror.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace vantrel::controls {

namespace {

constexpr int InvalidArgument = 5;

// Must not return, since callers index the vector straight after their check.
[[noreturn]] void invalidPosition()
{
    platform::raiseRuntimeError(InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
}

} // namespace

const ListLine& ListBoxExLines::at(int index) const
{
    if (!isValid(index))
        invalidPosition();
    return m_lines[static_cast<std::size_t>(index)];
}

void ListBoxExLines::add(QString text, int index, int icon, bool bold)
{
    ListLine line{std::move(text), icon, bold};
    if (index == -1) {
        m_lines.push_back(std::move(line));
    } else {
        // A position equal to the count is refused too, so an empty list accepts just -1.
        if (!isValid(index))
            invalidPosition();
        m_lines.insert(m_lines.begin() + index, std::move(line));
    }
    m_sortedOrder = 0;
}

void ListBoxExLines::remove(int index)
{
    if (!isValid(index))
        invalidPosition();
    // m_sortedOrder stays as it is, because taking a line out leaves the others in order.
    m_lines.erase(m_lines.begin() + index);
}

void ListBoxExLines::clear()
{
    m_lines.clear();
    m_sortedOrder = 0;
}

void ListBoxExLines::setText(int index, QString text)
{
    if (!isValid(index))
        invalidPosition();
    m_lines[static_cast<std::size_t>(index)].text = std::move(text);
    m_sortedOrder = 0;
}

void ListBoxExLines::setIcon(int index, int icon)
{
    if (!isValid(index))
        invalidPosition();
    m_lines[static_cast<std::size_t>(index)].icon = icon;
    m_sortedOrder = 0;
}

void ListBoxExLines::setBold(int index, bool bold)
{
    if (!isValid(index))
        invalidPosition();
    m_lines[static_cast<std::size_t>(index)].bold = bold;
    m_sortedOrder = 0;
}

QString ListBoxExLines::sortKey(const ListLine& line)
{
    static const QString separator = QStringLiteral("<%S%>");
    // The icon number is compared as text: for lines of equal text, icon 10 comes before icon 2 in
    // ascending order.
    return line.text + separator + QString::number(line.icon) + separator
         + (line.bold ? QStringLiteral("True") : QStringLiteral("False"));
}

// A stable sort gives exactly the order of inserting each line, in turn,
// before the first line it compares below (ascending) or above (descending),
// in O(n log n). A list already sorted in the asked order is left as it is,
// so that a refresh after every added line does not sort again.
void ListBoxExLines::sort(int order)
{
    if ((order != -1 && order != 1) || order == m_sortedOrder)
        return;
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Keys are built once per line, not at each comparison. Sorting positions instead of lines
    // keeps every key matched to its line.
    std::vector<QString> keys;
    keys.reserve(m_lines.size());
    for (const ListLine& line : m_lines)
        keys.push_back(sortKey(line));

    std::vector<std::size_t> permutation(m_lines.size());
    std::iota(permutation.begin(), permutation.end(), std::size_t{0});
    std::stable_sort(permutation.begin(), permutation.end(), [&](std::size_t a, std::size_t b) {
        const int c = collator.compare(keys[a], keys[b]);
        // Equal keys give false in both directions, so descending order also keeps equal lines in
        // their existing sequence; reversing an ascending result would not.
        return order == -1 ? c < 0 : c > 0;
    });

    std::vector<ListLine> sorted;
    sorted.reserve(m_lines.size());
    for (std::size_t i : permutation)
        sorted.push_back(std::move(m_lines[i]));
    m_lines = std::move(sorted);
    m_sortedOrder = order;
}

} // namespace vantrel::controls
