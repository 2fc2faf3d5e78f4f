/*
 * Works a modal file dialog from inside its own event loop, with the mouse and key events a user
 * would cause. DialogDriver queues a poll that starts to run once the dialog's exec() spins the
 * loop, waits for a visible ShellFileDialog and runs the test's step on it once. The free
 * functions are what such steps are made of. A message box raised by a step blocks that step in a
 * nested loop, so MessageBoxAnswer works from a timer of its own, created before the dialog is
 * shown. A watchdog closes what is left open.
 */
#include "dialogdriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace vantrel::dialogs::testing {

namespace {

// Qt's file dialog keeps its state in QtProject.conf under the user's
// configuration folder: the tests keep theirs in a folder of their own.
struct PrivateHome {
    PrivateHome()
    {
        // Runs before main, as privateHome is a global object. The XDG variables are set too
        // because they take precedence over HOME where the environment already has them.
        qputenv("HOME", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir.path() + "/.config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (dir.path() + "/.local/share").toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (dir.path() + "/.cache").toLocal8Bit());
    }
    // Constructed before the constructor's body uses its path, and removed with its contents when
    // the program ends.
    QTemporaryDir dir;
};
const PrivateHome privateHome;

constexpr int WatchdogMs = 5000;

// Message boxes go first, because they run in loops nested inside the dialog's. The list of
// widgets is fetched again for the second pass, as closing a box may have changed it.
void closeEverything()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            box->done(QMessageBox::Cancel);
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
            dialog->reject();
    }
}

} // namespace

DialogDriver::DialogDriver(std::function<void(ShellFileDialog&)> step)
    : m_step(std::move(step))
{
    // A delay of 0 means the first turn of the event loop, which comes when the dialog runs.
    // m_context as the receiver drops a pending call when the driver is destroyed.
    QTimer::singleShot(0, &m_context, [this] { poll(); });
    QTimer::singleShot(WatchdogMs, &m_context, closeEverything);
}

// Members are destroyed in reverse order, so m_context goes first and takes the timers with it
// while m_step and m_ran still exist.
DialogDriver::~DialogDriver() = default;

void DialogDriver::poll()
{
    if (m_ran)
        return;
    // Null before the dialog is up, and null from the cast when something else, such as a message
    // box, is the active modal widget. Either way the poll tries again 10 ms later.
    auto* dialog = qobject_cast<ShellFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) {
        QTimer::singleShot(10, &m_context, [this] { poll(); });
        return;
    }
    // Set before the step, which may run event loops of its own, so that no poll in there starts
    // it a second time.
    m_ran = true;
    m_step(*dialog);
}

void typeName(ShellFileDialog& dialog, const QString& text)
{
    // Qt drops an earlier selection on typing only while the name field has
    // the focus, as it has when a user types.
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog, 1000))
        qWarning("the dialog did not become active");
    QLineEdit* edit = dialog.nameEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    // A completion list left open would take the click on OK for itself.
    if (QCompleter* completer = edit->completer(); completer && completer->popup())
        completer->popup()->hide();
}

void typeAndAccept(ShellFileDialog& dialog, const QString& text)
{
    typeName(dialog, text);
    pressOk(dialog);
}

void pressOk(ShellFileDialog& dialog)
{
    // A disabled button would swallow the click, so Return goes to the name field instead.
    QPushButton* ok = dialog.okButton();
    if (ok && ok->isEnabled())
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
}

namespace {

// As the platform delivers a key: to the window with the focus, or to Qt's
// popup while one is shown.
void sendKey(Qt::Key key, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key, text, {});
}

} // namespace

void typeKeys(ShellFileDialog& dialog, const QString& keys)
{
    dialog.activateWindow();
    if (!QTest::qWaitForWindowActive(&dialog, 1000))
        qWarning("the dialog did not become active");
    dialog.nameEdit()->setFocus();
    for (const QChar key : keys) {
        // The key code comes from the Latin-1 value, so this suits plain characters; the text sent
        // along is the character itself.
        sendKey(key == u'\b' ? Qt::Key_Backspace : QTest::asciiToKey(key.toLatin1()), key);
        // Lets the completion list open or close before the next key, whose receiver depends on
        // it.
        QCoreApplication::processEvents();
    }
}

void pressReturn()
{
    sendKey(Qt::Key_Return, QStringLiteral("\r"));
}

void pressCancel(ShellFileDialog& dialog)
{
    // Qt's own widget dialog gives its parts these object names, here "buttonBox" and elsewhere
    // "sidebar" or "listView", so the helpers need that dialog and not a native one.
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

void clickPlace(ShellFileDialog& dialog, const QUrl& url)
{
    auto* sidebar = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    // The role under which the side bar's model keeps the URL of a place.
    constexpr int UrlRole = Qt::UserRole + 1;
    // Without a side bar the loop does not run and the failure below is reported.
    for (int row = 0; sidebar && row < sidebar->model()->rowCount(); ++row) {
        const QModelIndex place = sidebar->model()->index(row, 0);
        if (place.data(UrlRole).toUrl() == url) {
            QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {}, sidebar->visualRect(place).center());
            return;
        }
    }
    ADD_FAILURE() << "no place " << qPrintable(url.toString());
}

void clickUp(ShellFileDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("toParentButton")), Qt::LeftButton);
}

void clickEntry(ShellFileDialog& dialog, const QString& name, Qt::KeyboardModifiers modifiers)
{
    auto* view = dialog.findChild<QAbstractItemView*>(
        dialog.viewMode() == QFileDialog::Detail ? QStringLiteral("treeView") : QStringLiteral("listView"));
    QModelIndex entry;
    // Counts the rows anew on each try, since Qt reads the folder in the background and entries
    // arrive late. On success it leaves `entry` on the row to click.
    const auto found = [&] {
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            entry = view->model()->index(row, 0, view->rootIndex());
            if (entry.data().toString() == name)
                return true;
        }
        return false;
    };
    if (!QTest::qWaitFor(found, 3000)) {
        ADD_FAILURE() << "no entry " << qPrintable(name);
        return;
    }
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(entry).center());
}

void settle()
{
    QCoreApplication::processEvents();
}

MessageBoxAnswer::MessageBoxAnswer(int standardButton)
{
    m_timer.setInterval(10);
    const QDeadlineTimer deadline(WatchdogMs);
    // Checks every 10 ms and keeps waiting while no box is visible, until the deadline passes.
    QObject::connect(&m_timer, &QTimer::timeout, [this, standardButton, deadline] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if ((!box || !box->isVisible()) && !deadline.hasExpired())
            return;
        // Stopped before the click, which may run further events and would otherwise let the timer
        // answer twice.
        m_timer.stop();
        if (!box)
            return;
        // Read before the answer, as the box may be gone once it is closed.
        m_text = box->text();
        // Clicks the button if the box has it; otherwise the box is closed with that value as its
        // result.
        if (QAbstractButton* button = box->button(QMessageBox::StandardButton(standardButton)))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            box->done(standardButton);
    });
    m_timer.start();
}

QString Tree::path(const QString& relative) const
{
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

QString Tree::makeFolder(const QString& relative) const
{
    // Creates missing parents as well. makeFile does not, so a file in a subfolder needs its
    // folder made first.
    QDir().mkpath(path(relative));
    return path(relative);
}

QString Tree::makeFile(const QString& relative, const QByteArray& content) const
{
    QFile file(path(relative));
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path(relative);
}

} // namespace vantrel::dialogs::testing
