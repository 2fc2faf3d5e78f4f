#pragma once

#include <QLocale>
#include <QStringView>

namespace vantrel::controls::grid {

// The grid's lenient reader of numbers in cell text, used by the numeric
// sort, the totals, Boolean cells and the saved column layout. Never fails:
// 0 for anything unreadable, -1 for a text that reads as True.
//   " $1,234.50 " -> 1234.5   "10 kg" -> 10   "12/05" -> 1205
//   "&hff" -> 255   "true" -> -1   "E", "", "abc" -> 0
// Digits are read in the user's locale (decimal and group separators); when
// that gives 0, the points are read as decimal commas, and then the group
// separators are skipped wherever they stand between two digits of the whole
// part ("1,2,3" -> 123 where "," groups).
double rVal(QStringView text);

// The same reading for many texts: the user's locale is looked up once, when
// the reader is made.
class RValReader {
public:
    RValReader();
    double operator()(QStringView text) const;

private:
    double convert(QStringView collected, bool radix) const;
    bool isTrueWord(QStringView text) const;

    QLocale m_locale;
    char16_t m_decimal = u'.';
    char16_t m_group = u',';
    bool m_singleSeparators = true;   // both are one character each
};

} // namespace vantrel::controls::grid
