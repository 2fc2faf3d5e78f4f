#include "rules/ruleedit.h"

#include "rules/rulesfile.h"
#include "rules/userjs.h"

namespace vantrel::rules {

QString toggledState(const QString& text)
{
    return text == QLatin1String("FALSE") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool addRefused(const QString& ruleText, const QString& prompt)
{
    return ruleText == prompt || ruleText.trimmed().isEmpty();
}

Refusal refusedText(int grid, int col, const QString& text)
{
    if (text.contains(QLatin1Char('|')))
        return Refusal::Bar;
    if (col == 0 && !writableName(text))
        return Refusal::Name;
    if (grid == 1 && col == 1 && !isBlankText(text) && !writableValue(text))
        return Refusal::Value;
    return Refusal::None;
}

Refusal refusedRule(bool editorGrid, const std::array<QString, 4>& boxes)
{
    static constexpr int viewColumns[] = {0, 2, 3, 4};
    static constexpr int editorColumns[] = {0, 1, 2, 3};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int col = editorGrid ? editorColumns[i] : viewColumns[i];
        if (const Refusal refusal = refusedText(editorGrid ? 1 : 0, col, boxes[i]); refusal != Refusal::None)
            return refusal;
    }
    return Refusal::None;
}

std::array<QString, 5> addedViewCells(const QString& rule, const QString& state, const QString& defaultValue,
                                      const QString& comment)
{
    return {rule, state == QLatin1String("TRUE") ? QStringLiteral("1") : QStringLiteral("0"), state, defaultValue,
            comment};
}

CheckSync syncCheckColumn(const QString& checkText, const QString& defaultText)
{
    CheckSync sync;
    sync.check = checkText;
    const QString upper = checkText.toUpper();
    if (upper == QLatin1String("VERO") || checkText == QLatin1String("1"))
        sync.check = QStringLiteral("TRUE");
    else if (upper == QLatin1String("FALSO") || checkText == QLatin1String("0"))
        sync.check = QStringLiteral("FALSE");
    sync.state = sync.check.toUpper();
    sync.colour = stateColour(sync.state, defaultText);
    sync.unselect = sync.colour == StateRed;
    return sync;
}

} // namespace vantrel::rules
