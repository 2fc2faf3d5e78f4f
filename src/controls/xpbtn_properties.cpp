// xpbtn_properties.cpp — XPbtn settings in the window's property bag. Every
// key is written only when it differs from the default that loading uses.
#include "controls/xpbtn.h"

#include "controls/ambient.h"
#include "platform/propertybag.h"
#include "platform/units.h"

#include <QSignalBlocker>

namespace vantrel::controls {

using platform::PropertyBag;

namespace {

// Takes the key as an int first and lets CInt do the narrowing to short, in place of a silent
// cast. MousePointer, BEVEL and BEVELDEPTH come in this way.
short readShort(const PropertyBag& bag, const QString& key, int fallback)
{
    return platform::CInt(bag.read<int>(key, fallback));
}

} // namespace

// Most values go straight into their fields; font, mouse icon and enabled state go through calls
// instead. Steps that depend on several fields wait until those fields are loaded.
void XPbtn::readProperties(const PropertyBag& bag)
{
    m_backColor = bag.read<OleColor>(QStringLiteral("BackColor"), platform::vbButtonFace);
    // The surface starts in BackColor. This colour has no key of its own: a repaint in style 2 may
    // change it, so each load derives it anew.
    m_hostBackColor = m_backColor;
    m_foreColor = bag.read<OleColor>(QStringLiteral("ForeColor"), platform::vbButtonText);
    m_showFocusRect = bag.read<bool>(QStringLiteral("ShowFocusRect"), true);
    // The fallback is the display name at this moment, and writeProperties leaves out a caption
    // equal to it. Such a button takes whatever name it has at the next load as its caption.
    m_caption = bag.read<QString>(QStringLiteral("Caption"), ambientDisplayName(*this));
    m_picturePosition = bag.read<int>(QStringLiteral("PicturePosition"), 1);
    m_buttonStyle = bag.read<int>(QStringLiteral("ButtonStyle"), 2);
    m_picture = bag.readOptional<platform::Picture>(QStringLiteral("Picture"));
    m_pictureWidth = bag.read<int>(QStringLiteral("PictureWidth"), 32);
    m_pictureHeight = bag.read<int>(QStringLiteral("PictureHeight"), 32);
    m_pictureSize = bag.read<int>(QStringLiteral("PictureSize"), 1);   // the sizes stay as read
    // The size the picture is taken at before it is scaled to PictureWidth x PictureHeight. Both
    // fall back to 32 x 32, so by default nothing is stretched.
    m_originalPicSize = QSize(bag.read<int>(QStringLiteral("OriginalPicSizeW"), 32),
                              bag.read<int>(QStringLiteral("OriginalPicSizeH"), 32));
    const QFont font = bag.read<QFont>(QStringLiteral("Font"), ambientFont(*this));
    // The qualified call sets the font on the widget base. m_gFont then gets the same font with
    // its signals blocked, and the braces end the blocking right after.
    QWidget::setFont(font);
    {
        const QSignalBlocker quiet(&m_gFont);   // the host font is set already
        m_gFont.setFont(font);
    }
    m_pictureHover = bag.readOptional<platform::Picture>(QStringLiteral("PictureHover"));
    // The same key as m_picture above, so both fields start with the same picture. writeProperties
    // stores m_picture under it, so what that field holds when saved is what both get at the next
    // load.
    m_normalPicture = bag.readOptional<platform::Picture>(QStringLiteral("Picture"));
    setMouseIcon(bag.readOptional<QCursor>(QStringLiteral("MouseIcon")));
    setEnabled(bag.read<bool>(QStringLiteral("Enabled"), true));
    m_mousePointer = readShort(bag, QStringLiteral("MousePointer"), 0);
    // Comes after MouseIcon and MousePointer so that it finds both loaded.
    applyPointer();
    m_xpColorPressed = bag.read<OleColor>(QStringLiteral("XPColor_Pressed"), platform::vb3DHighlight);
    m_xpColorHover = bag.read<OleColor>(QStringLiteral("XPColor_Hover"), platform::vb3DLight);
    m_xpDefaultColors = bag.read<bool>(QStringLiteral("XPDefaultColors"), true);
    m_soundOver = bag.read<QString>(QStringLiteral("SoundOver"), XPbtnDefaultSoundOver);
    m_soundClick = bag.read<QString>(QStringLiteral("SoundClick"), XPbtnDefaultSoundClick);
    m_defCurHand = bag.read<bool>(QStringLiteral("DefCurHand"), true);
    m_xpShowBorderAlways = bag.read<bool>(QStringLiteral("XPShowBorderAlways"), false);
    m_maskColor = bag.read<OleColor>(QStringLiteral("MaskColor"), 0);
    m_transparentBG = bag.read<bool>(QStringLiteral("TransparentBG"), false);
    m_bevel = readShort(bag, QStringLiteral("BEVEL"), 1);
    m_bevelDepth = readShort(bag, QStringLiteral("BEVELDEPTH"), 8);
    // These two calls stay last, when caption, font, style and picture sizes have their loaded
    // values; run earlier they would meet the old ones.
    setAccessKeys();
    resizeProcedure();
}

// The last argument of each write must equal the fallback of the matching read. A ButtonStyle of 2
// is not stored and loads as 2; were the read fallback changed to 1, it would come back as 1. The
// order of the keys is free, as each is found by its name.
void XPbtn::writeProperties(PropertyBag& bag) const
{
    bag.write(QStringLiteral("Caption"), m_caption, ambientDisplayName(*this));
    bag.write(QStringLiteral("PicturePosition"), m_picturePosition, 1);
    bag.write(QStringLiteral("ButtonStyle"), m_buttonStyle, 2);
    // The empty QVariant stands for no picture, the counterpart of readOptional, which takes no
    // fallback.
    bag.write(QStringLiteral("Picture"), platform::optionalValue(m_picture), QVariant());
    bag.write(QStringLiteral("PictureWidth"), m_pictureWidth, 32);
    bag.write(QStringLiteral("PictureHeight"), m_pictureHeight, 32);
    bag.write(QStringLiteral("PictureSize"), m_pictureSize, 1);
    bag.write(QStringLiteral("OriginalPicSizeW"), m_originalPicSize.width(), 32);
    bag.write(QStringLiteral("OriginalPicSizeH"), m_originalPicSize.height(), 32);
    bag.write(QStringLiteral("PictureHover"), platform::optionalValue(m_pictureHover), QVariant());
    bag.write(QStringLiteral("Enabled"), Enabled(), true);
    bag.write(QStringLiteral("Font"), font(), ambientFont(*this));
    bag.write(QStringLiteral("MouseIcon"), platform::optionalValue(m_mouseIcon), QVariant());
    // Widened from short, so that value, default and the read<int> in readShort agree on the type.
    bag.write(QStringLiteral("MousePointer"), static_cast<int>(m_mousePointer), 0);
    bag.write(QStringLiteral("ShowFocusRect"), m_showFocusRect, true);
    bag.write(QStringLiteral("XPColor_Pressed"), m_xpColorPressed, platform::vb3DHighlight);
    bag.write(QStringLiteral("XPColor_Hover"), m_xpColorHover, platform::vb3DLight);
    bag.write(QStringLiteral("XPDefaultColors"), m_xpDefaultColors, true);
    bag.write(QStringLiteral("BackColor"), m_backColor, platform::vbButtonFace);
    bag.write(QStringLiteral("ForeColor"), m_foreColor, platform::vbButtonText);
    bag.write(QStringLiteral("SoundOver"), m_soundOver, XPbtnDefaultSoundOver);
    bag.write(QStringLiteral("SoundClick"), m_soundClick, XPbtnDefaultSoundClick);
    bag.write(QStringLiteral("DefCurHand"), m_defCurHand, true);
    bag.write(QStringLiteral("XPShowBorderAlways"), m_xpShowBorderAlways, false);
    bag.write(QStringLiteral("MaskColor"), m_maskColor, OleColor{0});
    bag.write(QStringLiteral("TransparentBG"), m_transparentBG, false);
    bag.write(QStringLiteral("BEVEL"), static_cast<int>(m_bevel), 1);
    bag.write(QStringLiteral("BEVELDEPTH"), static_cast<int>(m_bevelDepth), 8);
}

} // namespace vantrel::controls
