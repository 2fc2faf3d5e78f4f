#include "dialogs/shellfiledialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <vector>

namespace vantrel::dialogs {

ShellFileDialog::ShellFileDialog(QWidget* parent)
    : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView")); list && list->selectionModel())
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ShellFileDialog::selectionChanged);
    // Every way into another folder ends in the model's new root. Queued: the
    // guard runs once Qt has settled in the folder, so that sending the dialog
    // back cannot cross Qt's own change half done.
    if (auto* model = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model")))
        connect(model, &QFileSystemModel::rootPathChanged, this, &ShellFileDialog::folderEntered, Qt::QueuedConnection);
}

void ShellFileDialog::guardFolders(std::function<bool(const QString& folder)> guard)
{
    m_folderGuard = std::move(guard);
    m_folder = directory().absolutePath();
}

QString ShellFileDialog::currentFolder() const
{
    return m_folderGuard ? m_folder : directory().absolutePath();
}

void ShellFileDialog::folderEntered()
{
    const QString shown = directory().absolutePath();
    if (!m_folderGuard || shown == m_folder)
        return;
    if (!isVisible()) {
        m_folder = shown;
        return;
    }
    if (!m_folderGuard(shown)) {
        setDirectory(m_folder);
        return;
    }
    m_folder = shown;
    emit folderChanged();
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
    QStringList names = chosenNames();
    if (names.isEmpty())
        return;
    // A folder typed in the name field goes with it; a name typed for the file
    // to come stays while a folder selected in the list is opened.
    const bool up = nameEdit()->text() == QLatin1String("..");
    if (up || (fileMode() != QFileDialog::Directory && !foldersAreChoices && QFileInfo(names.first()).isDir())) {
        const QString folder = up ? QDir::cleanPath(directory().absoluteFilePath(QStringLiteral(".."))) : names.first();
        const bool typed = up || typedNames().contains(folder);
        setDirectory(folder);
        if (typed)
            nameEdit()->clear();
        return;
    }
    if ((!okDecider || okDecider(names)) && isVisible())
        acceptWith(names);
}

// Qt's own list of chosen files has the selected entries only once any is
// selected, so that a typed name that names no entry would be lost.
QStringList ShellFileDialog::chosenNames() const
{
    QStringList names;
    if (const auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView")); list && list->selectionModel()) {
        for (const QModelIndex& row : list->selectionModel()->selectedRows())
            names << row.data(QFileSystemModel::FilePathRole).toString();
    }
    for (const QString& name : typedNames()) {
        if (!names.contains(name))
            names << name;
    }
    if (names.isEmpty() && (fileMode() == QFileDialog::Directory || foldersAreChoices))
        names << directory().absolutePath();
    return names;
}

// The name field as Qt's dialog reads it: one name, or several each in double
// quotes; relative to the folder shown, "~" for the home folder unless an
// entry has that name; the default suffix added to a name without a dot.
QStringList ShellFileDialog::typedNames() const
{
    const QString text = nameEdit()->text();
    QStringList tokens;
    if (text.contains(u'"')) {
        const QStringList parts = text.split(u'"');
        for (qsizetype i = 1; i < parts.size(); i += 2)
            tokens << parts[i];
    } else {
        tokens << text;
    }
    const QDir folder = directory();
    QStringList names;
    for (const QString& token : tokens) {
        if (token.isEmpty())
            continue;
        QString path = folder.absoluteFilePath(token);
        if ((token == u'~' || token.startsWith(QLatin1String("~/"))) && !QFileInfo::exists(path))
            path = QDir::homePath() + token.mid(1);
        path = QDir::cleanPath(path);
        const QFileInfo info(path);
        if (!defaultSuffix().isEmpty() && !info.isDir() && !info.fileName().contains(u'.'))
            path += u'.' + defaultSuffix();
        names << path;
    }
    return names;
}

// Qt's side bar names each place after its folder, and names it so again
// whenever that folder's entry changes: an alias is put back each time.
void ShellFileDialog::namePlaces(const QHash<QString, QString>& aliases)
{
    const auto* sidebar = findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    QAbstractItemModel* places = sidebar ? sidebar->model() : nullptr;
    if (!places || aliases.isEmpty())
        return;
    constexpr int UrlRole = Qt::UserRole + 1;      // where the side bar keeps each place's URL
    const auto rename = [places, aliases] {
        for (int row = 0; row < places->rowCount(); ++row) {
            const QModelIndex place = places->index(row, 0);
            const auto alias = aliases.constFind(place.data(UrlRole).toUrl().toLocalFile());
            if (alias != aliases.cend() && place.data().toString() != *alias)
                places->setData(place, *alias);
        }
    };
    connect(places, &QAbstractItemModel::dataChanged, this, rename);
    connect(places, &QAbstractItemModel::rowsInserted, this, rename);
    rename();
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
