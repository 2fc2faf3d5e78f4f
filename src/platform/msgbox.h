#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace vantrel::platform {

// The runtime's MsgBox constants: buttons (low bits), icon, default button.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

// Its answers.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

struct MsgBoxRequest {
    QString prompt;
    int buttons = vbOKOnly;
    QString title;       // empty: the application's title
};

using MsgBoxHandler = std::function<int(const MsgBoxRequest&)>;

// Shows a message box and returns the answer. The box goes through the
// installed handler; the program's default one is a QMessageBox.
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});

// Installs a handler and returns the one it replaces.
MsgBoxHandler setMsgBoxHandler(MsgBoxHandler handler);

// The QMessageBox behind the default handler.
int showQtMessageBox(const MsgBoxRequest& request);

// For tests: while alive, every box is recorded instead of shown and answered
// by the answer function (by default the first button: OK, Yes, Abort, Retry).
class ScopedMsgBoxHandler {
public:
    explicit ScopedMsgBoxHandler(std::function<int(const MsgBoxRequest&)> answer = {});
    ~ScopedMsgBoxHandler();
    ScopedMsgBoxHandler(const ScopedMsgBoxHandler&) = delete;
    ScopedMsgBoxHandler& operator=(const ScopedMsgBoxHandler&) = delete;

    const std::vector<MsgBoxRequest>& requests() const { return m_requests; }

private:
    std::vector<MsgBoxRequest> m_requests;
    MsgBoxHandler m_previous;
};

int firstButtonAnswer(int buttons);

} // namespace vantrel::platform
