#include "platform/olecolor.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <optional>

namespace vantrel::platform {

namespace {

// How each system colour index maps to the palette. Indexes the palette has no
// role for keep the classic Windows colour.
struct SystemColorEntry {
    std::optional<QPalette::ColorRole> role;
    QPalette::ColorGroup group;
    OleColor classic;
};

const std::array<SystemColorEntry, 31>& systemColorTable()
{
    using R = QPalette::ColorRole;
    static const std::array<SystemColorEntry, 31> table = {{
        {R::Button, QPalette::Active, rgbOle(200, 200, 200)},            // 0 scroll bars
        {std::nullopt, QPalette::Active, rgbOle(0, 78, 152)},            // 1 desktop
        {R::Highlight, QPalette::Active, rgbOle(153, 180, 209)},         // 2 active title bar
        {std::nullopt, QPalette::Active, rgbOle(191, 205, 219)},         // 3 inactive title bar
        {R::Window, QPalette::Active, rgbOle(240, 240, 240)},            // 4 menu bar
        {R::Base, QPalette::Active, rgbOle(255, 255, 255)},              // 5 window background
        {R::Shadow, QPalette::Active, rgbOle(100, 100, 100)},            // 6 window frame
        {R::WindowText, QPalette::Active, rgbOle(0, 0, 0)},              // 7 menu text
        {R::Text, QPalette::Active, rgbOle(0, 0, 0)},                    // 8 window text
        {R::HighlightedText, QPalette::Active, rgbOle(0, 0, 0)},         // 9 title bar text
        {std::nullopt, QPalette::Active, rgbOle(180, 180, 180)},         // 10 active border
        {std::nullopt, QPalette::Active, rgbOle(244, 247, 252)},         // 11 inactive border
        {R::Dark, QPalette::Active, rgbOle(171, 171, 171)},              // 12 application workspace
        {R::Highlight, QPalette::Active, rgbOle(0, 120, 215)},           // 13 highlight
        {R::HighlightedText, QPalette::Active, rgbOle(255, 255, 255)},   // 14 highlight text
        {R::Button, QPalette::Active, rgbOle(240, 240, 240)},            // 15 button face
        {R::Dark, QPalette::Active, rgbOle(160, 160, 160)},              // 16 button shadow
        {R::Text, QPalette::Disabled, rgbOle(109, 109, 109)},            // 17 grey text
        {R::ButtonText, QPalette::Active, rgbOle(0, 0, 0)},              // 18 button text
        {R::WindowText, QPalette::Inactive, rgbOle(0, 0, 0)},            // 19 inactive caption text
        {R::Light, QPalette::Active, rgbOle(255, 255, 255)},             // 20 3D highlight
        {R::Shadow, QPalette::Active, rgbOle(105, 105, 105)},            // 21 3D dark shadow
        {R::Midlight, QPalette::Active, rgbOle(227, 227, 227)},          // 22 3D light
        {R::ToolTipText, QPalette::Active, rgbOle(0, 0, 0)},             // 23 info text
        {R::ToolTipBase, QPalette::Active, rgbOle(255, 255, 225)},       // 24 info background
        {std::nullopt, QPalette::Active, rgbOle(0, 0, 0)},               // 25 (unused)
        {R::Link, QPalette::Active, rgbOle(0, 102, 204)},                // 26 hot light
        {std::nullopt, QPalette::Active, rgbOle(185, 209, 234)},         // 27 gradient active caption
        {std::nullopt, QPalette::Active, rgbOle(215, 228, 242)},         // 28 gradient inactive caption
        {R::Highlight, QPalette::Active, rgbOle(0, 120, 215)},           // 29 menu highlight
        {R::Window, QPalette::Active, rgbOle(240, 240, 240)},            // 30 menu bar
    }};
    return table;
}

QColor plainToQColor(OleColor color)
{
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

} // namespace

QColor toQColor(OleColor color)
{
    if (!isSystemColor(color))
        return plainToQColor(color);
    const auto& table = systemColorTable();
    const std::size_t index = color & 0xFF;
    if (index >= table.size())
        return plainToQColor(0);
    const SystemColorEntry& entry = table[index];
    if (entry.role && qGuiApp)
        return QGuiApplication::palette().color(entry.group, *entry.role);
    return plainToQColor(entry.classic);
}

OleColor translateColor(OleColor color)
{
    return isSystemColor(color) ? fromQColor(toQColor(color)) : (color & 0xFFFFFFu);
}

OleColor fromQColor(const QColor& color)
{
    return rgbOle(color.red(), color.green(), color.blue());
}

std::optional<OleColor> oleTranslateColor(OleColor color)
{
    switch (color >> 24) {
    case 0x00:
    case 0x02:
        return color & 0xFFFFFFu;
    case 0x80:
        if ((color & 0xFFFFFFu) >= systemColorTable().size())
            return std::nullopt;
        return translateColor(color);
    default:
        return std::nullopt;
    }
}

OleColor classicColor(OleColor color)
{
    if (!isSystemColor(color))
        return color & 0xFFFFFFu;
    const auto& table = systemColorTable();
    const std::size_t index = color & 0xFF;
    return index < table.size() ? table[index].classic : 0;
}

} // namespace vantrel::platform
