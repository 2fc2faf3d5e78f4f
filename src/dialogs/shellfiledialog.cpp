#include "dialogs/shellfiledialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace vantrel::dialogs {

ShellFileDialog::ShellFileDialog(QWidget* parent)
    : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView")); list && list->selectionModel())
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ShellFileDialog::selectionChanged);
}

void ShellFileDialog::lockOk()
{
    QPushButton* ok = okButton();
    if (!ok)
        return;
    if (!m_okLocked)
        ok->installEventFilter(this);
    m_okLocked = true;
    ok->setEnabled(false);
}

bool ShellFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (m_okLocked && event->type() == QEvent::EnabledChange && watched == okButton() && okButton()->isEnabled())
        okButton()->setEnabled(false);
    return QFileDialog::eventFilter(watched, event);
}

void ShellFileDialog::acceptWith(const QStringList& names)
{
    m_accepted = names;
    QDialog::accept();
}

void ShellFileDialog::accept()
{
    const QStringList names = selectedFiles();
    if (names.isEmpty())
        return;
    const bool navigates = nameEdit()->text() == QLatin1String("..")
        || (fileMode() != QFileDialog::Directory && !foldersAreChoices && QFileInfo(names.first()).isDir());
    if (navigates || !okDecider) {
        QFileDialog::accept();
        if (result() == QDialog::Accepted)
            m_accepted = names;
        return;
    }
    if (okDecider(names) && isVisible())
        acceptWith(names);
}

bool ShellFileDialog::event(QEvent* event)
{
    if (eventHook && eventHook(this, event))
        return true;
    return QFileDialog::event(event);
}

// Qt's grid has no row insertion: every item from the row on moves down one.
void ShellFileDialog::insertRowAboveList(QWidget* widget)
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid) {
        layout()->addWidget(widget);
        return;
    }
    constexpr int listRow = 1;
    struct Placed { QLayoutItem* item; int row, column, rowSpan, columnSpan; };
    std::vector<Placed> moved;
    for (int i = grid->count() - 1; i >= 0; --i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        if (row >= listRow)
            moved.push_back({grid->takeAt(i), row, column, rowSpan, columnSpan});
    }
    for (const Placed& p : moved)
        grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);
    grid->addWidget(widget, listRow, 0, 1, grid->columnCount());
}

void ShellFileDialog::addBottomRow(QWidget* widget)
{
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(widget, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout()->addWidget(widget);
}

// The combo box shows the types without their patterns, so the index, not
// the text, says which type is chosen.
int ShellFileDialog::typeIndex() const
{
    const auto* combo = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    return combo && !nameFilters().isEmpty() ? combo->currentIndex() : -1;
}

void ShellFileDialog::selectType(int index)
{
    if (index >= 0 && index < nameFilters().size())
        selectNameFilter(nameFilters().at(index));
}

QLineEdit* ShellFileDialog::nameEdit() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QPushButton* ShellFileDialog::okButton() const
{
    const auto* box = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!box)
        return nullptr;
    if (QPushButton* open = box->button(QDialogButtonBox::Open))
        return open;
    return box->button(QDialogButtonBox::Save);
}

} // namespace vantrel::dialogs
