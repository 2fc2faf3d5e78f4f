// xpbtn_properties.cpp — XPbtn settings in the window's property bag. Every
// key is written only when it differs from the default that loading uses.
#include "controls/xpbtn.h"

#include "platform/propertybag.h"
#include "platform/units.h"

#include <QSignalBlocker>

namespace vantrel::controls {

using platform::OptionalPicture;
using platform::PropertyBag;

namespace {

OptionalPicture readPicture(const PropertyBag& bag, const QString& key)
{
    const QVariant value = bag.read(key, QVariant());
    if (!value.canConvert<platform::Picture>())
        return std::nullopt;
    return value.value<platform::Picture>();
}

QVariant pictureValue(const OptionalPicture& picture)
{
    return picture ? QVariant::fromValue(*picture) : QVariant();
}

std::optional<QCursor> readCursor(const PropertyBag& bag, const QString& key)
{
    const QVariant value = bag.read(key, QVariant());
    if (!value.canConvert<QCursor>())
        return std::nullopt;
    return value.value<QCursor>();
}

platform::OleColor readColor(const PropertyBag& bag, const QString& key, platform::OleColor fallback)
{
    return bag.read<quint32>(key, fallback);
}

QVariant colorValue(platform::OleColor color) { return QVariant::fromValue<quint32>(color); }

short readShort(const PropertyBag& bag, const QString& key, int fallback)
{
    return platform::CInt(bag.read<int>(key, fallback));
}

} // namespace

void XPbtn::readProperties(const PropertyBag& bag)
{
    m_backColor = readColor(bag, QStringLiteral("BackColor"), platform::vbButtonFace);
    m_hostBackColor = m_backColor;
    m_foreColor = readColor(bag, QStringLiteral("ForeColor"), platform::vbButtonText);
    m_showFocusRect = bag.read<bool>(QStringLiteral("ShowFocusRect"), true);
    m_caption = bag.read<QString>(QStringLiteral("Caption"), containerDisplayName());
    m_picturePosition = bag.read<int>(QStringLiteral("PicturePosition"), 1);
    m_buttonStyle = bag.read<int>(QStringLiteral("ButtonStyle"), 2);
    m_picture = readPicture(bag, QStringLiteral("Picture"));
    m_pictureWidth = bag.read<int>(QStringLiteral("PictureWidth"), 32);
    m_pictureHeight = bag.read<int>(QStringLiteral("PictureHeight"), 32);
    m_pictureSize = bag.read<int>(QStringLiteral("PictureSize"), 1);   // the sizes stay as read
    m_originalPicSize = QSize(bag.read<int>(QStringLiteral("OriginalPicSizeW"), 32),
                              bag.read<int>(QStringLiteral("OriginalPicSizeH"), 32));
    const QFont font = bag.read<QFont>(QStringLiteral("Font"), containerFont());
    QWidget::setFont(font);
    {
        const QSignalBlocker quiet(&m_gFont);   // the host font is set already
        m_gFont.setFont(font);
    }
    m_pictureHover = readPicture(bag, QStringLiteral("PictureHover"));
    m_normalPicture = readPicture(bag, QStringLiteral("Picture"));
    setMouseIcon(readCursor(bag, QStringLiteral("MouseIcon")));
    setEnabled(bag.read<bool>(QStringLiteral("Enabled"), true));
    m_mousePointer = readShort(bag, QStringLiteral("MousePointer"), 0);
    applyPointer();
    m_xpColorPressed = readColor(bag, QStringLiteral("XPColor_Pressed"), platform::vb3DHighlight);
    m_xpColorHover = readColor(bag, QStringLiteral("XPColor_Hover"), platform::vb3DLight);
    m_xpDefaultColors = bag.read<bool>(QStringLiteral("XPDefaultColors"), true);
    m_soundOver = bag.read<QString>(QStringLiteral("SoundOver"), XPbtnDefaultSoundOver);
    m_soundClick = bag.read<QString>(QStringLiteral("SoundClick"), XPbtnDefaultSoundClick);
    m_defCurHand = bag.read<bool>(QStringLiteral("DefCurHand"), true);
    m_xpShowBorderAlways = bag.read<bool>(QStringLiteral("XPShowBorderAlways"), false);
    m_maskColor = readColor(bag, QStringLiteral("MaskColor"), 0);
    m_transparentBG = bag.read<bool>(QStringLiteral("TransparentBG"), false);
    m_bevel = readShort(bag, QStringLiteral("BEVEL"), 1);
    m_bevelDepth = readShort(bag, QStringLiteral("BEVELDEPTH"), 8);
    setAccessKeys();
    resizeProcedure();
}

void XPbtn::writeProperties(PropertyBag& bag) const
{
    bag.write(QStringLiteral("Caption"), m_caption, containerDisplayName());
    bag.write(QStringLiteral("PicturePosition"), m_picturePosition, 1);
    bag.write(QStringLiteral("ButtonStyle"), m_buttonStyle, 2);
    bag.write(QStringLiteral("Picture"), pictureValue(m_picture), QVariant());
    bag.write(QStringLiteral("PictureWidth"), m_pictureWidth, 32);
    bag.write(QStringLiteral("PictureHeight"), m_pictureHeight, 32);
    bag.write(QStringLiteral("PictureSize"), m_pictureSize, 1);
    bag.write(QStringLiteral("OriginalPicSizeW"), m_originalPicSize.width(), 32);
    bag.write(QStringLiteral("OriginalPicSizeH"), m_originalPicSize.height(), 32);
    bag.write(QStringLiteral("PictureHover"), pictureValue(m_pictureHover), QVariant());
    bag.write(QStringLiteral("Enabled"), Enabled(), true);
    bag.write(QStringLiteral("Font"), font(), containerFont());
    bag.write(QStringLiteral("MouseIcon"), m_mouseIcon ? QVariant::fromValue(*m_mouseIcon) : QVariant(), QVariant());
    bag.write(QStringLiteral("MousePointer"), static_cast<int>(m_mousePointer), 0);
    bag.write(QStringLiteral("ShowFocusRect"), m_showFocusRect, true);
    bag.write(QStringLiteral("XPColor_Pressed"), colorValue(m_xpColorPressed), colorValue(platform::vb3DHighlight));
    bag.write(QStringLiteral("XPColor_Hover"), colorValue(m_xpColorHover), colorValue(platform::vb3DLight));
    bag.write(QStringLiteral("XPDefaultColors"), m_xpDefaultColors, true);
    bag.write(QStringLiteral("BackColor"), colorValue(m_backColor), colorValue(platform::vbButtonFace));
    bag.write(QStringLiteral("ForeColor"), colorValue(m_foreColor), colorValue(platform::vbButtonText));
    bag.write(QStringLiteral("SoundOver"), m_soundOver, XPbtnDefaultSoundOver);
    bag.write(QStringLiteral("SoundClick"), m_soundClick, XPbtnDefaultSoundClick);
    bag.write(QStringLiteral("DefCurHand"), m_defCurHand, true);
    bag.write(QStringLiteral("XPShowBorderAlways"), m_xpShowBorderAlways, false);
    bag.write(QStringLiteral("MaskColor"), colorValue(m_maskColor), colorValue(0));
    bag.write(QStringLiteral("TransparentBG"), m_transparentBG, false);
    bag.write(QStringLiteral("BEVEL"), static_cast<int>(m_bevel), 1);
    bag.write(QStringLiteral("BEVELDEPTH"), static_cast<int>(m_bevelDepth), 8);
}

} // namespace vantrel::controls
