#pragma once

#include <QFileDialog>
#include <QHash>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPushButton;

namespace vantrel::dialogs {

// Qt's widget-based file dialog as every dialog of ShellDialog shows it: never
// the platform's native dialog, with room for rows of our own in its layout,
// the one say on what the OK button does, a guard on every change of folder,
// and a look at every event of its window.
class ShellFileDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit ShellFileDialog(QWidget* parent);

    // Decides whether OK closes the dialog with the chosen names (chosenNames);
    // it may narrow them to the ones the dialog returns. A typed ".." and, in a
    // file mode, a folder are places to go, not choices: they never reach it.
    // A name typed on Computer names nothing there: it comes as no names.
    std::function<bool(QStringList& names)> okDecider;
    // A folder chosen in a file mode is a choice for okDecider, not a place to go.
    bool foldersAreChoices = false;
    // Sees every event of the dialog window before the dialog does; true eats it.
    std::function<bool(QObject* target, QEvent* event)> eventHook;

    // From now on every change of folder, however it came (typed, opened in the
    // list, the side bar, the path box, back, forward, up), is put to `guard`
    // once the dialog shows the new folder; false sends the dialog back to the
    // folder it came from, true lets it in and emits folderChanged.
    void guardFolders(std::function<bool(const QString& folder)> guard);
    // The folder the dialog is in. Under a guard a change counts once the guard
    // let it in: while the guard is asked, this is still the folder it came from.
    // Empty on Computer (see shownFolder).
    QString currentFolder() const;
    // The folder shown, as an absolute path. Empty on Computer, the place above
    // "/" that heads Qt's side bar: it lists "/" alone and is no folder.
    QString shownFolder() const;
    // The folder shown or, on Computer, the last folder the dialog showed;
    // empty when it has shown none.
    QString lastFolder() const;

    // What the user chose, each as an absolute path: the entries selected in
    // the list while the name field holds just what Qt wrote for them, else
    // the names the field holds (also names that do not exist); in a file
    // mode, folders selected in the list come first while the list, not the
    // field, was used last. With nothing chosen, the folder shown where a
    // folder is a choice (folder mode, foldersAreChoices); otherwise, and on
    // Computer, nothing.
    QStringList chosenNames() const;

    // The names the dialog closed with; empty unless it closed with OK.
    const QStringList& acceptedNames() const { return m_accepted; }
    // Closes the dialog with OK and these names.
    void acceptWith(const QStringList& names);

    // Shows these side-bar places (by folder path) under names of their own.
    void namePlaces(const QHash<QString, QString>& aliases);

    void insertRowAboveList(QWidget* widget);
    void addBottomRow(QWidget* widget);
    QLineEdit* nameEdit() const;
    QPushButton* okButton() const;
    // The chosen file type, counted from 0 (-1 without types), and its choice.
    int typeIndex() const;
    void selectType(int index);
    // Keeps the OK button disabled, whatever the dialog's own checks say.
    void lockOk();

public slots:
    void accept() override;

signals:
    // The selection in the file list changed (by the user or by selectFile).
    void selectionChanged();
    // The guard let the dialog into another folder (see guardFolders).
    void folderChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList typedNames() const;
    void folderEntered();
    void goUp();
    void leaveMissingFolder();

    QStringList m_accepted;
    bool m_okLocked = false;
    std::function<bool(const QString& folder)> m_folderGuard;
    QString m_folder;                  // the folder the guard last let the dialog stay in
    QString m_lastFolder;              // the last folder (not Computer) the dialog showed
    bool m_fieldLeads = false;         // the user typed in the name field after last selecting in the list
    bool m_listInput = false;          // a click or a key reached the list since the user last typed
};

} // namespace vantrel::dialogs
