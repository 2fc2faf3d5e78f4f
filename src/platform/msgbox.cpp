#include "platform/msgbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace vantrel::platform {

namespace {

MsgBoxHandler& currentHandler()
{
    static MsgBoxHandler handler = showQtMessageBox;
    return handler;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

std::vector<ButtonChoice> buttonsFor(int style)
{
    switch (style & 0x7) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

QMessageBox::Icon iconFor(int style)
{
    switch (style & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

} // namespace

int firstButtonAnswer(int buttons)
{
    return buttonsFor(buttons).front().answer;
}

int showQtMessageBox(const MsgBoxRequest& request)
{
    QMessageBox box(iconFor(request.buttons),
                    request.title.isEmpty() ? QApplication::applicationDisplayName() : request.title,
                    request.prompt);
    const auto choices = buttonsFor(request.buttons);
    for (const ButtonChoice& choice : choices)
        box.addButton(choice.button);
    const std::size_t defaultIndex = static_cast<std::size_t>((request.buttons >> 8) & 0x3);
    if (defaultIndex < choices.size())
        box.setDefaultButton(choices[defaultIndex].button);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonChoice& choice : choices)
        if (choice.button == clicked)
            return choice.answer;
    // Closed without a button: Cancel where there is one, else the only button.
    for (const ButtonChoice& choice : choices)
        if (choice.answer == vbCancel)
            return vbCancel;
    return choices.front().answer;
}

int MsgBox(const QString& prompt, int buttons, const QString& title)
{
    return currentHandler()(MsgBoxRequest{prompt, buttons, title});
}

MsgBoxHandler setMsgBoxHandler(MsgBoxHandler handler)
{
    MsgBoxHandler previous = std::move(currentHandler());
    currentHandler() = handler ? std::move(handler) : MsgBoxHandler(showQtMessageBox);
    return previous;
}

ScopedMsgBoxHandler::ScopedMsgBoxHandler(std::function<int(const MsgBoxRequest&)> answer)
{
    m_previous = setMsgBoxHandler([this, answer = std::move(answer)](const MsgBoxRequest& request) {
        m_requests.push_back(request);
        return answer ? answer(request) : firstButtonAnswer(request.buttons);
    });
}

ScopedMsgBoxHandler::~ScopedMsgBoxHandler()
{
    setMsgBoxHandler(std::move(m_previous));
}

} // namespace vantrel::platform
