// xpbtn.cpp — XPbtn: creation, properties, access key, pointer, Refresh.
// Input is in xpbtn_input.cpp, the property bag in xpbtn_properties.cpp, the
// drawing in xpstyle.cpp and xpstyle_content.cpp.
#include "controls/xpbtn.h"

#include "controls/ambient.h"
#include "controls/keptimage.h"
#include "platform/canvas.h"
#include "platform/mousepointer.h"
#include "platform/units.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>

namespace vantrel::controls {

using platform::OptionalPicture;

namespace {
constexpr int MinimumFaceTwips = 150;
} // namespace

XPbtn::XPbtn(QWidget* parent)
    : QWidget(parent), m_soundOver(XPbtnDefaultSoundOver), m_soundClick(XPbtnDefaultSoundClick)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    m_gFont.setFont(font());
    connect(&m_gFont, &platform::StdFont::FontChanged, this, &XPbtn::fontChanged);
    m_overTimer.setInterval(10);
    connect(&m_overTimer, &QTimer::timeout, this, &XPbtn::leaveTest);
}

XPbtn::~XPbtn() = default;

void XPbtn::InitProperties()
{
    m_showFocusRect = true;
    m_backColor = platform::vbButtonFace;
    m_foreColor = platform::vbButtonText;
    QWidget::setFont(ambientFont(*this));
    m_gFont.setFont(ambientFont(*this));
    m_caption = ambientDisplayName(*this);
    m_picturePosition = 1;
    m_buttonStyle = 2;
    m_pictureWidth = 32;
    m_pictureHeight = 32;
    m_pictureSize = 1;
    m_pictureHover = platform::Picture::empty();
    m_normalPicture = platform::Picture::empty();
    m_xpDefaultColors = true;
    m_xpColorPressed = platform::vb3DHighlight;
    m_xpColorHover = platform::vb3DLight;
    m_soundOver = XPbtnDefaultSoundOver;
    m_soundClick = XPbtnDefaultSoundClick;
    m_defCurHand = true;
    m_xpShowBorderAlways = false;
    m_maskColor = 0;
    m_transparentBG = false;
    m_bevel = 1;
    m_bevelDepth = 8;
    m_picture.reset();
    m_originalPicSize = QSize(0, 0);
}

// ---- properties ---------------------------------------------------------

void XPbtn::setFont(const platform::StdFont& font)
{
    // One attribute at a time, each announced by the font object.
    m_gFont.setName(font.Name());
    m_gFont.setSize(font.Size());
    m_gFont.setBold(font.Bold());
    m_gFont.setItalic(font.Italic());
    m_gFont.setUnderline(font.Underline());
    m_gFont.setStrikethrough(font.Strikethrough());
    report("Font");
}

void XPbtn::fontChanged()
{
    QWidget::setFont(m_gFont.font());   // repaints through changeEvent
}

void XPbtn::setMousePointer(int pointer)
{
    m_mousePointer = platform::CInt(pointer);
    applyPointer();
    report("MousePointer");
}

void XPbtn::setMouseIcon(const std::optional<QCursor>& icon)
{
    m_mouseIcon = icon;
    applyPointer();
    report("MouseIcon");
}

void XPbtn::applyPointer()
{
    if (const auto cursor = platform::cursorFor(m_mousePointer, m_mouseIcon))
        setCursor(*cursor);
    else
        unsetCursor();
}

void XPbtn::setShowFocusRect(bool show)
{
    m_showFocusRect = show;
    report("ShowFocusRect");
    Refresh();
}

void XPbtn::setCaption(const QString& caption)
{
    m_caption = caption;
    report("Caption");
    setAccessKeys();
    Refresh();
}

void XPbtn::setButtonStyle(int style)
{
    m_buttonStyle = style;
    report("ButtonStyle");
    if (style == 3)
        setTransparentBG(false);
    resizeProcedure();
}

void XPbtn::setPicturePosition(int position)
{
    m_picturePosition = position;
    report("PicturePosition");
    Refresh();
}

void XPbtn::setPicture(const OptionalPicture& picture)
{
    m_picture = picture;
    m_normalPicture = picture;
    m_originalPicSize = picture ? picture->size() : QSize(32, 32);
    report("Picture");
    if (m_pictureSize == 2) {
        m_pictureWidth = m_originalPicSize.width();
        m_pictureHeight = m_originalPicSize.height();
    }
    Refresh();
}

void XPbtn::setPictureWidth(int width)
{
    m_pictureWidth = width;
    report("PictureWidth");
    Refresh();
}

void XPbtn::setPictureHeight(int height)
{
    m_pictureHeight = height;
    report("PictureHeight");
    Refresh();
}

void XPbtn::setPictureSize(int size)
{
    m_pictureSize = size;
    report("PictureSize");
    switch (size) {
    case 0:
        m_pictureWidth = m_pictureHeight = 16;
        break;
    case 1:
        m_pictureWidth = m_pictureHeight = 32;
        break;
    case 2:
        m_pictureWidth = m_picture ? m_originalPicSize.width() : 32;
        m_pictureHeight = m_picture ? m_originalPicSize.height() : 32;
        break;
    default:
        break;
    }
    Refresh();
}

void XPbtn::setPictureHover(const OptionalPicture& picture)
{
    m_pictureHover = picture;
    report("PictureHover");
}

void XPbtn::setXPColor_Pressed(OleColor color)
{
    m_xpColorPressed = color;
    report("XPColor_Pressed");
}

void XPbtn::setXPColor_Hover(OleColor color)
{
    m_xpColorHover = color;
    report("XPColor_Hover");
}

void XPbtn::setXPDefaultColors(bool useDefaults)
{
    m_xpDefaultColors = useDefaults;
    report("XPDefaultColors");
}

void XPbtn::setBackColor(OleColor color)
{
    m_backColor = color;
    report("BackColor");
    m_hostBackColor = color;
    Refresh();
}

void XPbtn::setForeColor(OleColor color)
{
    m_foreColor = color;
    report("ForeColor");
    Refresh();
}

void XPbtn::setSoundOver(const QString& path)
{
    m_soundOver = path;
    report("SoundOver");
}

void XPbtn::setSoundClick(const QString& path)
{
    m_soundClick = path;
    report("SoundClick");
}

QString XPbtn::Version() const { return QStringLiteral("030102-155"); }

void XPbtn::setVersion(const QString&) {}

void XPbtn::setDefCurHand(bool hand)
{
    m_defCurHand = hand;
    report("DefCurHand");
    if (hand) {
        m_mouseIcon = QCursor(Qt::PointingHandCursor);
        m_mousePointer = platform::vbCustom;
    } else {
        m_mouseIcon.reset();
    }
    applyPointer();
}

void XPbtn::setXPShowBorderAlways(bool show)
{
    m_xpShowBorderAlways = show;
    report("XPShowBorderAlways");
}

void XPbtn::setMaskColor(OleColor color)
{
    m_maskColor = color;
    report("MaskColor");
    Refresh();
}

void XPbtn::setTransparentBG(bool transparent)
{
    m_transparentBG = transparent;
    report("TransparentBG");
    Refresh();
}

void XPbtn::setBEVEL(short width)
{
    m_bevel = width;
    report("BEVEL");
    Refresh();
}

void XPbtn::setBEVELDEPTH(short depth)
{
    m_bevelDepth = depth;
    report("BEVELDEPTH");
    Refresh();
}

void XPbtn::setDisplayAsDefault(bool isDefault)
{
    m_displayAsDefault = isDefault;
    Refresh();
}

void XPbtn::setPointerOverProbe(std::function<bool(const XPbtn&)> probe)
{
    m_pointer.setPositionProbe([this, probe = std::move(probe)] { return probe(*this); });
}

// ---- access key ---------------------------------------------------------

QString XPbtn::accessKeyOf(const QString& caption)
{
    const auto amp = QLatin1Char('&');
    if (caption.size() <= 1)
        return {};
    const qsizetype first = caption.indexOf(amp);
    if (first < 0 || first == caption.size() - 1)
        return {};
    if (caption.at(first + 1) != amp)
        return caption.at(first + 1).toLower();
    // "&&" shows one ampersand: the key is marked by the next single "&".
    const qsizetype next = caption.indexOf(amp, first + 2);
    if (next < 0 || next == caption.size() - 1 || caption.at(next + 1) == amp)
        return {};
    return caption.at(next + 1).toLower();
}

void XPbtn::setAccessKeys()
{
    m_accessKey = accessKeyOf(m_caption);
    if (m_shortcutId != 0)
        releaseShortcut(m_shortcutId);
    m_shortcutId = 0;
    if (!m_accessKey.isEmpty()) {
        const int key = m_accessKey.toUpper().at(0).unicode();
        m_shortcutId = grabShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key))));
    }
}

// ---- painting -----------------------------------------------------------

ButtonLook XPbtn::look() const
{
    ButtonLook look;
    look.face = size();
    look.style = m_buttonStyle;
    look.pressed = m_isPressed;
    look.hover = m_isHover;
    look.focused = m_hasFocus;
    look.enabled = isEnabled();
    look.showFocusRect = m_showFocusRect;
    look.displayAsDefault = m_displayAsDefault;
    look.backColor = m_backColor;
    look.foreColor = m_foreColor;
    look.hostBackColor = m_hostBackColor;
    look.transparentBG = m_transparentBG;
    if (m_transparentBG && parentWidget()) {
        // The parent's picture is the texture of its background brush; the
        // part of it under the button shows through.
        const QBrush brush = parentWidget()->palette().brush(parentWidget()->backgroundRole());
        if (brush.style() == Qt::TexturePattern && !size().isEmpty()) {
            QImage under(size(), QImage::Format_RGB32);
            QPainter painter(&under);
            painter.setBrushOrigin(-pos());
            painter.fillRect(under.rect(), brush);
            look.parentBackground = under;
        }
    }
    look.xpShowBorderAlways = m_xpShowBorderAlways;
    look.xpDefaultColors = m_xpDefaultColors;
    look.xpColorPressed = m_xpColorPressed;
    look.xpColorHover = m_xpColorHover;
    look.bevel = m_bevel;
    look.bevelDepth = m_bevelDepth;
    look.maskColor = m_maskColor;
    look.caption = m_caption;
    look.font = font();
    look.picture = m_picture ? &*m_picture : nullptr;
    look.pictureSize = QSize(m_pictureWidth, m_pictureHeight);
    look.originalPicSize = m_originalPicSize;
    look.picturePosition = m_picturePosition;
    return look;
}

void XPbtn::Refresh()
{
    if (!fitKeptImage(m_face, size()))
        return;
    platform::Canvas canvas(&m_face);
    const ButtonPaint paint = drawXpButton(canvas, look(), m_layout);
    m_hostBackColor = paint.hostBackColor;
    m_layout = paint.layout;
    update();
}

void XPbtn::paintEvent(QPaintEvent*)
{
    showKeptImage(*this, m_face, [this] { Refresh(); });
}

void XPbtn::resizeEvent(QResizeEvent*)
{
    resizeProcedure();
}

void XPbtn::resizeProcedure()
{
    const int minimum = qRound(MinimumFaceTwips * logicalDpiX() / 1440.0);
    const int minimumHeight = qRound(MinimumFaceTwips * logicalDpiY() / 1440.0);
    if (width() < minimum || height() < minimumHeight)
        resize(std::max(width(), minimum), std::max(height(), minimumHeight));
    if (m_buttonStyle == 3)
        setMask(MakeXPRegion(size()));
    else if (!mask().isEmpty())
        clearMask();
    Refresh();
}

void XPbtn::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
        report("Enabled");
        Refresh();
        break;
    case QEvent::FontChange:
    case QEvent::PaletteChange:
        Refresh();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

bool XPbtn::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        if (static_cast<QShortcutEvent*>(event)->shortcutId() == m_shortcutId) {
            if (isEnabled())
                emit Click();
            return true;
        }
    }
    return QWidget::event(event);
}

} // namespace vantrel::controls
