#include "dialogs/shellfiledialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

#include <vector>

namespace vantrel::dialogs {

ShellFileDialog::ShellFileDialog(QWidget* parent)
    : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    // Qt selects in the list what a text typed in the name field names, and
    // each entry that the text named on its way there may stay selected: the
    // list leads again only once the user changes its selection there.
    if (QLineEdit* edit = nameEdit()) {
        connect(edit, &QLineEdit::textEdited, this, [this] {
            m_fieldLeads = true;
            m_listInput = false;
        });
    }
    if (auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView")); list && list->selectionModel()) {
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            if (m_listInput)
                m_fieldLeads = false;
        });
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ShellFileDialog::selectionChanged);
    }
    // Every way into another folder ends in the model's new root. Queued: the
    // guard runs once Qt has settled in the folder, so that sending the dialog
    // back cannot cross Qt's own change half done.
    if (auto* model = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model")))
        connect(model, &QFileSystemModel::rootPathChanged, this, &ShellFileDialog::folderEntered, Qt::QueuedConnection);
    // Qt goes up only into a folder that exists: from a folder deleted with the
    // one above it, the up button and Backspace in the list would stay put.
    if (auto* up = findChild<QAbstractButton*>(QStringLiteral("toParentButton")))
        connect(up, &QAbstractButton::clicked, this, &ShellFileDialog::leaveMissingFolder);
    for (const char* name : {"listView", "treeView"}) {
        if (auto* view = findChild<QAbstractItemView*>(QLatin1String(name))) {
            view->installEventFilter(this);
            view->viewport()->installEventFilter(this);
        }
    }
}

void ShellFileDialog::guardFolders(std::function<bool(const QString& folder)> guard)
{
    m_folderGuard = std::move(guard);
    m_folder = shownFolder();
}

QString ShellFileDialog::currentFolder() const
{
    return m_folderGuard ? m_folder : shownFolder();
}

// Qt's model has the empty root path on Computer, where directory() would
// answer the working folder.
QString ShellFileDialog::shownFolder() const
{
    const auto* model = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
    return model && model->rootPath().isEmpty() ? QString() : directory().absolutePath();
}

void ShellFileDialog::folderEntered()
{
    const QString shown = shownFolder();
    if (m_folderGuard && shown != m_folder) {
        const bool asked = isVisible();
        if (asked && !m_folderGuard(shown)) {
            setDirectory(m_folder);
            return;
        }
        m_folder = shown;
        if (asked)
            emit folderChanged();
    }
    if (!shown.isEmpty())
        m_lastFolder = shown;
}

QString ShellFileDialog::lastFolder() const
{
    const QString now = shownFolder();
    return now.isEmpty() ? m_lastFolder : now;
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
    // A click or a key in the list (its views take keys, their viewports the mouse).
    const bool inList = qobject_cast<QAbstractItemView*>(watched) || qobject_cast<QAbstractItemView*>(watched->parent());
    if (inList && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress
                   || event->type() == QEvent::MouseButtonDblClick))
        m_listInput = true;
    // Backspace in the list goes up; once Qt has tried, a folder gone is left.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace
        && qobject_cast<QAbstractItemView*>(watched))
        QMetaObject::invokeMethod(this, &ShellFileDialog::leaveMissingFolder, Qt::QueuedConnection);
    return QFileDialog::eventFilter(watched, event);
}

void ShellFileDialog::acceptWith(const QStringList& names)
{
    m_accepted = names;
    QDialog::accept();
}

void ShellFileDialog::accept()
{
    if (nameEdit()->text() == QLatin1String("..")) {
        goUp();
        nameEdit()->clear();
        return;
    }
    QStringList names = chosenNames();
    if (names.isEmpty()) {
        if (!nameEdit()->text().isEmpty() && okDecider)
            okDecider(names);
        return;
    }
    // A folder typed in the name field goes with it; a name typed for the file
    // to come stays while a folder selected in the list is opened.
    if (fileMode() != QFileDialog::Directory && !foldersAreChoices && QFileInfo(names.first()).isDir()) {
        const QString folder = names.first();
        const bool typed = typedNames().contains(folder);
        setDirectory(folder);
        if (typed)
            nameEdit()->clear();
        return;
    }
    if ((!okDecider || okDecider(names)) && isVisible())
        acceptWith(names);
}

namespace {

// `path` itself when it is a folder, else the nearest folder above it.
QString nearestFolder(QString path)
{
    while (!QFileInfo(path).isDir() && path != u'/')
        path = QFileInfo(path).path();
    return path;
}

// The entries of the list as Qt writes them into the name field when they are
// selected: one as it is, several each in double quotes.
QString selectionText(QStringList entries)
{
    if (entries.size() > 1) {
        for (QString& entry : entries)
            entry = u'"' + entry + u'"';
    }
    return entries.join(u' ');
}

// Several names each in double quotes, blanks between and round them.
bool isQuotedList(const QString& text)
{
    static const QRegularExpression list(QStringLiteral("^\\s*(\"[^\"]*\"\\s*)+$"));
    return list.match(text).hasMatch();
}

} // namespace

// Up one folder, or, when that one is gone too, to the nearest folder above
// that is still there. Computer has nothing above it.
void ShellFileDialog::goUp()
{
    const QString folder = shownFolder();
    if (!folder.isEmpty())
        setDirectory(nearestFolder(QDir::cleanPath(folder + QStringLiteral("/.."))));
}

void ShellFileDialog::leaveMissingFolder()
{
    const QString folder = shownFolder();
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        setDirectory(nearestFolder(folder));
}

// Qt writes the entries selected in the list into the name field (files
// only, in a file mode): while the field holds just that text, those entries
// are the choice; once the user changed it, what it says is, since Qt also
// selects entries after its own reading of a typed text, which takes any
// double quote for the edge of a name, and may select entries that the list
// does not show. Folders selected in a file mode, which Qt leaves out of the
// field, stay chosen, to be opened, while the user selected them last: after
// typing, a folder selected is one that Qt took for the text on its way.
QStringList ShellFileDialog::chosenNames() const
{
    QStringList names;
    QStringList writtenPaths;
    QStringList written;
    if (const auto* list = findChild<QAbstractItemView*>(QStringLiteral("listView")); list && list->selectionModel()) {
        for (const QModelIndex& row : list->selectionModel()->selectedRows()) {
            if (row.parent() != list->rootIndex())
                continue;
            const QString path = row.data(QFileSystemModel::FilePathRole).toString();
            if (fileMode() == QFileDialog::Directory || !QFileInfo(path).isDir()) {
                writtenPaths << path;
                written << row.data().toString();
            } else if (!m_fieldLeads) {
                names << path;
            }
        }
    }
    // Where one name is allowed, several selected are Qt's reading of a typed text.
    const bool severalAllowed = fileMode() == QFileDialog::ExistingFiles;
    const bool selection = (severalAllowed || written.size() <= 1) && nameEdit()->text() == selectionText(written);
    const QStringList chosen = selection ? writtenPaths : typedNames();
    for (const QString& name : chosen) {
        if (!names.contains(name))
            names << name;
    }
    if (names.isEmpty() && (fileMode() == QFileDialog::Directory || foldersAreChoices) && !shownFolder().isEmpty())
        names << shownFolder();
    return names;
}

// The name field as Qt's dialog reads it: one name, whole, or where several
// files may be chosen, several each in double quotes; relative to the folder
// shown (on Computer a relative name names nothing), "~" for the home folder
// unless an entry has that name; the default suffix added to a name without
// a dot.
QStringList ShellFileDialog::typedNames() const
{
    const QString text = nameEdit()->text();
    QStringList tokens;
    if (fileMode() == QFileDialog::ExistingFiles && isQuotedList(text)) {
        const QStringList parts = text.split(u'"');
        for (qsizetype i = 1; i < parts.size(); i += 2)
            tokens << parts[i];
    } else {
        tokens << text;
    }
    const QString folder = shownFolder();
    QStringList names;
    for (const QString& token : tokens) {
        if (token.isEmpty())
            continue;
        QString path = token.startsWith(u'/') || !folder.isEmpty() ? QDir(folder).absoluteFilePath(token) : QString();
        if ((token == u'~' || token.startsWith(QLatin1String("~/"))) && (path.isEmpty() || !QFileInfo::exists(path)))
            path = QDir::homePath() + token.mid(1);
        if (path.isEmpty())
            continue;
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
    if (event->type() == QEvent::Show && !shownFolder().isEmpty())
        m_lastFolder = shownFolder();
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
