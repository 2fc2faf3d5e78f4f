#pragma once

#include "dialogs/shellfiledialog.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

class QLineEdit;
class QUrl;

namespace vantrel::dialogs::testing {

// Runs `step` on the file dialog once it is up (from the event loop of its
// exec()), and guards the test with a watchdog: after a few seconds every
// message box is closed and every dialog rejected, so no test can hang.
class DialogDriver {
public:
    explicit DialogDriver(std::function<void(ShellFileDialog&)> step);
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    bool ran() const { return m_ran; }

private:
    void poll();
    std::function<void(ShellFileDialog&)> m_step;
    bool m_ran = false;
    QObject m_context;   // the driver's timers end with it
};

// Types into the dialog's name field, in place of what it held, as a user
// would; typeAndAccept then presses its OK button (Return in the name field
// while the button is disabled).
void typeName(ShellFileDialog& dialog, const QString& text);
void typeAndAccept(ShellFileDialog& dialog, const QString& text);
void pressOk(ShellFileDialog& dialog);
// Types `keys` into the name field one key at a time, each where the platform
// delivers it: to the completion list while Qt shows it (which hands the key
// on to the field), else to the widget with the focus. A "\b" is Backspace.
void typeKeys(ShellFileDialog& dialog, const QString& keys);
// Presses Return, delivered the same way.
void pressReturn();
void pressCancel(ShellFileDialog& dialog);
// Clicks the side bar's place of `url` ("file:" is Computer) and the up button.
void clickPlace(ShellFileDialog& dialog, const QUrl& url);
void clickUp(ShellFileDialog& dialog);
// Clicks the entry `name` in the list of the folder shown, once the list has it.
void clickEntry(ShellFileDialog& dialog, const QString& name, Qt::KeyboardModifiers modifiers = {});

// Lets the dialog finish what it has queued, such as its check of a change of folder.
void settle();

// Answers the next message box (from its own exec()) with `standardButton`,
// if one comes while the answer lives, and keeps its text. It answers nothing
// once it is gone, so a box that a failing test left waiting for never reaches
// a later one.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(int standardButton);
    MessageBoxAnswer(const MessageBoxAnswer&) = delete;
    MessageBoxAnswer& operator=(const MessageBoxAnswer&) = delete;

    QString text() const { return m_text; }

private:
    QString m_text;
    QTimer m_timer;
};

// A folder tree for the dialogs: a temporary folder that lives for the test.
class Tree {
public:
    QString path(const QString& relative = {}) const;
    QString makeFolder(const QString& relative) const;
    QString makeFile(const QString& relative, const QByteArray& content = "x") const;

private:
    QTemporaryDir m_dir;
};

} // namespace vantrel::dialogs::testing
