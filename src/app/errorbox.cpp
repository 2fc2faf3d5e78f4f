/*
 * Builds the text of a run-time error box from the interface text table and shows it, so the
 * wording follows the loaded language.
 */
#include "app/errorbox.h"

#include "app/mymod.h"
#include "platform/msgbox.h"

namespace vantrel::app {

QString RoutineErrorText(const QString& procedureText, int number, const QString& description,
                         bool blankLineAfterHeading)
{
    const QString crlf = QStringLiteral("\r\n");
    // The blank added here comes on top of the separator below: 13 appears after two blanks, -13
    // after one.
    const QString numberText = number >= 0 ? QLatin1Char(' ') + QString::number(number) : QString::number(number);
    QString text = MyMod().T(25) + procedureText + crlf;
    if (blankLineAfterHeading)
        text += crlf;
    text += QStringLiteral("\u00A4 ") + MyMod().T(26) + QLatin1Char(' ') + numberText + crlf;
    text += QStringLiteral("\u00A4 ") + MyMod().T(27) + QLatin1Char(' ') + description;
    return text;
}

void ShowRoutineError(const QString& procedureText, int number, const QString& description)
{
    platform::MsgBox(RoutineErrorText(procedureText, number, description), platform::vbCritical | platform::vbOKOnly);
}

} // namespace vantrel::app
