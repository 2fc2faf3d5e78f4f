#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QEvent;
class QObject;
class QWidget;

namespace vantrel::dialogs {

// The events of ShellDialog, one callback each, in their published order.
// Arguments passed by reference are handed back: a handler that changes them
// changes what the dialog does next. Apart from DialogAddBasketItem, events
// come only while the showing member was asked for them (its WantEvents
// argument); the custom controls' events need WantEvents bit 1.
//
// Shell items are the items' paths; item arrays are lists of paths. The
// classic hook and the folder browser's message events see the Qt events of
// the dialog window in place of window messages.
//
// A handler may throw: the dialog then closes, and the exception reaches the
// caller of the showing member once the dialog has returned.
struct ShellDialogEvents {
    std::function<void(QWidget* dialog)> DialogOnInit;
    std::function<void(bool& cancel)> DialogOnFileOk;
    std::function<void(const QString& folder, bool& cancel)> DialogOnFolderChanging;
    std::function<void(const QString& item, int& response)> DialogOnOverwrite;
    std::function<void()> DialogOnFileTypeChange;
    std::function<void()> DialogOnFolderChanged;
    std::function<void()> DialogOnSelectionChanged;
    std::function<void(const QStringList& items, bool& reject)> DialogAddBasketItem;
    std::function<void(int controlId, int subItemIndex)> DialogSubItemClicked;
    std::function<void(int controlId)> DialogButtonClicked;
    std::function<void(int controlId, int value)> DialogCheckBoxChanged;
    std::function<void(int controlId)> DialogMenuToBeDisplayed;
    std::function<void(QWidget* dialog)> DialogXPInit;
    std::function<void(QObject* target, QEvent* event, bool& eatMessage)> DialogXPEvent;
    std::function<void(QObject* target, QEvent* event, bool& eatMessage)> PreInitMessage;
    std::function<void(QWidget* dialog)> DialogBrowseFoldersInit;
    std::function<void(QObject* target, QEvent* event)> DialogBrowseFoldersEvent;
    std::function<void(const QString& invalidName, bool& closeDialog)> DialogBrowseFoldersValidateFailed;
    std::function<void(const QString& item)> DialogBrowseFoldersOnSelectionChanged;
    std::function<void(QObject* target, QEvent* event)> DialogBrowseFoldersPreInitMessage;
};

// What DialogOnOverwrite's handler answers: let the dialog ask, accept the
// file without asking, or refuse it (the dialog stays open).
namespace overwrite {
inline constexpr int Default = 0;
inline constexpr int Accept = 1;
inline constexpr int Refuse = 2;
} // namespace overwrite

} // namespace vantrel::dialogs
