// gridcsv.cpp — ExportGrid: the grid as a comma-separated file on the desktop.
//
// Every field ends with a comma; commas and line breaks inside a field become
// spaces, since the file has no quoting; the caption line is cleaned the same
// way. The text is UTF-8 with CRLF line ends.
#include "controls/grid/cellgridmodel.h"

#include "platform/conversions.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/process.h"
#include "platform/runtimeerror.h"
#include "platform/specialfolders.h"

namespace vantrel::controls::grid {

namespace {

// One value for the whole process, shared by every grid and created on first use. It is returned
// by reference so that setExportFolder can assign to it; while it is empty, ExportGrid uses the
// desktop.
QString& exportFolderOverride()
{
    static QString folder;
    return folder;
}

QString field(QStringView text)
{
    QString out = text.toString();
    // The CRLF pair goes first so that it leaves one space; character by character, the loop below
    // would turn it into two.
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : out)
        if (c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return out;
}

// The grid's name as a file name: no folder separators, no way up.
QString safeFileName(QString name)
{
    // The separators are removed before the double dots, because removing them can bring two dots
    // together: "./." first becomes ".." and then nothing.
    name.remove(QLatin1Char('/')).remove(QLatin1Char('\\')).remove(QLatin1String(".."));
    return name;
}

QString GetDesktopPath()
{
    const QString folder = platform::desktopFolder();
    // The user is told here, so ExportGrid just returns when it gets the empty folder back.
    if (folder.isEmpty()) platform::MsgBox(QStringLiteral("Unknown error"), platform::vbOKOnly);
    return folder;
}

void ShellOpenFile(const QString& path)
{
    // The file is already written at this point, so a failure only brings a message and the export
    // stands.
    if (!platform::startProgram(QStringLiteral("xdg-open"), {path}))
        platform::MsgBox(QStringLiteral("Unable to open target file."), platform::vbInformation);
}

void showExportError(int number, const QString& description)
{
    // The description is filled in last, so a percent sign and digit inside it are not taken for a
    // placeholder.
    platform::MsgBox(QStringLiteral("Error# %1\r\n%2").arg(number).arg(description), platform::vbCritical,
                     QStringLiteral("CellGrid.Export"));
}

} // namespace

void CellGridModel::setExportFolder(const QString& folder) { exportFolderOverride() = folder; }

void CellGridModel::ExportGrid(const QString& strGridName, bool vbVisibleColsOnly, bool vbVisibleRowsOnly,
                               bool vbBooleanAsText)
{
    if (m_lastRow < 0) {
        platform::MsgBox(QStringLiteral("No grid rows to export."), platform::vbInformation | platform::vbOKOnly);
        return;
    }
    const QString name = safeFileName(strGridName) + QStringLiteral(".csv");
    const QString folder = exportFolderOverride().isEmpty() ? GetDesktopPath() : exportFolderOverride();
    if (folder.isEmpty()) return;
    const QString path = platform::joinPath(folder, name);
    const QLatin1String crlf("\r\n");

    // Holds column indexes in display order; the heading, the rows and the totals line all walk
    // this list, which keeps their fields aligned.
    std::vector<int> shown;
    for (int column : m_colOrder)
        if (!vbVisibleColsOnly || m_columns[std::size_t(column)].Visible) shown.push_back(column);

    QString text;
    // The whole text is built in memory first, so a runtime error raised on the way ends the
    // export before anything is written.
    try {
        if (!m_caption.isEmpty()) text += field(m_caption) + crlf;
        for (int c : shown) text += field(m_columns[std::size_t(c)].Heading) + QLatin1Char(',');
        text += crlf;
        for (int r = 0; r <= m_lastRow; ++r) {
            const int s = storageOf(r);
            // A hidden row that is left out still writes its line end, so the file keeps one line
            // per display row.
            if (vbVisibleRowsOnly && !m_rows[std::size_t(s)].RowVisible) {
                text += crlf;
                continue;
            }
            for (int c : shown) {
                const QStringView cell = textOf(s, c);
                if (vbVisibleColsOnly && !vbBooleanAsText && m_columns[std::size_t(c)].ColType == ColTypeBoolean) {
                    // NOTE: an empty Boolean cell is written from its check box.
                    const bool value = cell.isEmpty() ? TestFlag(cellAt(s, c).CellFlags, CellFlagChecked)
                                                      : platform::CBool(cell.toString());
                    text += value ? QStringLiteral("-1,") : QStringLiteral("0,");
                } else {
                    text += field(cell) + QLatin1Char(',');
                }
            }
            text += crlf;
        }
        if (m_totalsLineShow) {
            for (int c : shown) {
                const ColumnRecord& column = m_columns[std::size_t(c)];
                QString value = column.TotalsCaption;
                if (column.ColType == ColTypeNumber) {
                    double total = column.ColTotal;
                    // The divisor cannot be zero, since an empty grid returned at the top. Total
                    // and row count both include hidden rows: 30 over 4 rows gives 7.5 even if one
                    // of them is hidden.
                    if (column.ColAvg) total /= ItemCount();
                    value = column.TotalsCaption.isEmpty() ? platform::numberText(total)
                                                           : column.TotalsCaption + QLatin1Char(' ') + platform::numberText(total);
                }
                // Columns of other types write just their caption, which may be empty, so the
                // commas still match the heading line.
                text += field(value) + QLatin1Char(',');
            }
        }
    } catch (const platform::RuntimeError& error) {
        showExportError(error.number(), error.description());
        return;
    }

    // A failed write is reported like a runtime error, always with the path error number, and the
    // path and the cause form the description.
    if (const auto written = platform::writeFileAtomic(path, text.toUtf8()); !written) {
        showExportError(platform::rterr::PathFileAccessError, path + QStringLiteral(": ") + written.error);
        return;
    }
    const int answer = platform::MsgBox(QStringLiteral("File ") + name + QStringLiteral(" was saved to your desktop.\r\n")
                                            + QStringLiteral("Do you want to open it?"),
                                        platform::vbQuestion | platform::vbYesNo);
    if (answer == platform::vbYes) ShellOpenFile(path);
}

} // namespace vantrel::controls::grid
