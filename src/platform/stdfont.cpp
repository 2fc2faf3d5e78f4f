/*
 * Holds one QFont and announces its changes. Each setter edits a copy of the current font and
 * hands it to change(), the one place that stores the font and emits the signal.
 */
#include "platform/stdfont.h"

#include <algorithm>

namespace vantrel::platform {

void StdFont::change(const QFont& font, const char* name)
{
    // Setting a value the font already has emits nothing, so a slot that writes the same value
    // back cannot start a loop.
    if (font == m_font)
        return;
    // Stored before the signal, so that slots reading the getters see the new font.
    m_font = font;
    emit FontChanged(QString::fromLatin1(name));
}

void StdFont::setName(const QString& name)
{
    QFont font = m_font;
    font.setFamily(name);
    change(font, "Name");
}

void StdFont::setSize(double points)
{
    // Size() is -1 for a font sized in pixels; handing that back is ignored here.
    if (points <= 0)
        return;
    QFont font = m_font;
    font.setPointSizeF(points);
    change(font, "Size");
}

void StdFont::setBold(bool bold)
{
    QFont font = m_font;
    font.setBold(bold);
    change(font, "Bold");
}

void StdFont::setItalic(bool italic)
{
    QFont font = m_font;
    font.setItalic(italic);
    change(font, "Italic");
}

void StdFont::setUnderline(bool underline)
{
    QFont font = m_font;
    font.setUnderline(underline);
    change(font, "Underline");
}

void StdFont::setStrikethrough(bool strikethrough)
{
    QFont font = m_font;
    font.setStrikeOut(strikethrough);
    change(font, "Strikethrough");
}

int StdFont::Weight() const
{
    return static_cast<int>(m_font.weight());
}

void StdFont::setWeight(int weight)
{
    QFont font = m_font;
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    change(font, "Weight");
}

void StdFont::setFont(const QFont& font)
{
    change(font, "Font");
}

} // namespace vantrel::platform
