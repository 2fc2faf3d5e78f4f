#pragma once

#include <QFileDialog>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPushButton;

namespace vantrel::dialogs {

// Qt's widget-based file dialog as every dialog of ShellDialog shows it: never
// the platform's native dialog, with room for rows of our own in its layout,
// a say on what the OK button does, and a look at every event of its window.
class ShellFileDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit ShellFileDialog(QWidget* parent);

    // Decides what OK does with the chosen names; true closes the dialog with
    // OK. Navigation (a folder chosen in a file mode, "..") stays Qt's own.
    std::function<bool(const QStringList& names)> okDecider;
    // A folder chosen in a file mode is a choice for okDecider, not a place to go.
    bool foldersAreChoices = false;
    // Sees every event of the dialog window before the dialog does; true eats it.
    std::function<bool(QObject* target, QEvent* event)> eventHook;

    // The names the dialog closed with; empty unless it closed with OK.
    const QStringList& acceptedNames() const { return m_accepted; }
    // Closes the dialog with OK and these names.
    void acceptWith(const QStringList& names);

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

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList m_accepted;
    bool m_okLocked = false;
};

} // namespace vantrel::dialogs
