// gridlayoutstore.cpp — the column order and widths of a grid in the per-user
// settings area: section = the grid's unique name, keys "Count", "0", "1", ...
// (the column index at each display position) and "W0", "W1", ... (widths).
#include "controls/grid/cellgridmodel.h"

#include "controls/grid/rval.h"
#include "platform/runtimeerror.h"
#include "platform/settingsarea.h"
#include "platform/units.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <optional>

namespace vantrel::controls::grid {

namespace {

QString appName() { return QCoreApplication::applicationName(); }

QString widthKey(int column) { return QStringLiteral("W%1").arg(column); }

// A width as a single-precision number, up to 7 significant digits, written
// the same in every locale (a decimal point, no grouping), so that the
// settings read alike whatever locale the next run has.
QString widthText(double width) { return QString::number(double(float(width)), 'g', 7); }

// A stored width: the locale-free form, or the decimal comma that earlier
// runs in such a locale wrote. Nothing when the text is neither, or names no
// width a column can have: not a number, infinite (also once it is the
// single-precision number a width is kept in), or below zero.
std::optional<double> widthOf(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double width = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(float(width)) || width < 0) return std::nullopt;
    return width;
}

} // namespace

void CellGridModel::ColOrderSave(const QString& UniqueGridName) const
{
    platform::SaveSetting(appName(), UniqueGridName, QStringLiteral("Count"), QString::number(Cols() - 1));
    for (int i = 0; i < Cols(); ++i)
        platform::SaveSetting(appName(), UniqueGridName, QString::number(i), QString::number(m_colOrder[std::size_t(i)]));
}

void CellGridModel::ColOrderLoad(const QString& UniqueGridName)
{
    try {
        const QString count = platform::GetSetting(appName(), UniqueGridName, QStringLiteral("Count"), QString());
        if (platform::CLng(rVal(count)) != Cols() - 1) return;   // saved for another set of columns
        std::vector<int> order(static_cast<std::size_t>(Cols()));
        for (int i = 0; i < Cols(); ++i) {
            const QString value = platform::GetSetting(appName(), UniqueGridName, QString::number(i), QString::number(i));
            order[std::size_t(i)] = platform::CLng(rVal(value));
        }
        // NOTE: an edited or damaged order that is not a permutation is ignored.
        if (!setColOrder(order)) return;
    } catch (const platform::RuntimeError&) {
        return;
    }
    m_listener->requestRedraw();
    m_listener->columnOrderChanged(0, 0);
}

void CellGridModel::ColOrderRestore(const QString&)
{
    if (Cols() <= 1) return;
    const int target = (m_lastColTarget >= 0 && m_lastColTarget < Cols()) ? m_colOrder[std::size_t(m_lastColTarget)] : -1;
    for (int i = 0; i < Cols(); ++i) m_colOrder[std::size_t(i)] = i;
    RowColSet(-1, target);
    m_listener->requestRedraw();
    m_listener->columnOrderChanged(0, 0);
}

void CellGridModel::ColWidthsSave(const QString& UniqueGridName) const
{
    for (int i = 0; i < Cols(); ++i)
        platform::SaveSetting(appName(), UniqueGridName, widthKey(i), widthText(ColWidth(i)));
}

void CellGridModel::ColWidthsLoad(const QString& UniqueGridName)
{
    for (int i = 0; i < Cols(); ++i) {
        // A missing or unreadable width keeps the column's own.
        const QString text = platform::GetSetting(appName(), UniqueGridName, widthKey(i), QString());
        if (const auto width = widthOf(text)) setColWidth(i, *width);
    }
}

} // namespace vantrel::controls::grid
