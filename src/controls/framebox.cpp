// framebox.cpp — [Life cycle] creation, fresh defaults, load and save
// [Properties] setters in member order  [Derived] themes, disabled colours,
// style defaults, text flags  [Events] paint, resize, enabled change, mouse move.
#include "controls/framebox.h"

#include "controls/ambient.h"
#include "controls/framebox_primitives.h"
#include "controls/framebox_styles.h"
#include "controls/keptimage.h"
#include "platform/canvas.h"
#include "platform/inputcodes.h"
#include "platform/propertybag.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

namespace vantrel::controls {

using framebox::translateColor;
using platform::rgbOle;

namespace {
// All three channels are full, so the value reads the same in RGB and in OLE byte order.
constexpr platform::OleColor White = 0xFFFFFF;
// A twip is 1/1440 inch. At 96 dpi, 700 twips make 46.67 pixels and 400 make 26.67, which the
// constructor rounds up to 47 by 27 so that the frame does not fall below the limit.
constexpr double MinWidthTwips = 700;
constexpr double MinHeightTwips = 400;
} // namespace

// ---- Life cycle ------------------------------------------------------------

FrameBox::FrameBox(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background before a paint event, so painting has to cover the whole
    // visible area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt delivers move events only while a button is held, and MouseMove would
    // stay silent when the pointer just passes over.
    setMouseTracking(true);
    // The frame is never smaller than 700 x 400 twips.
    setMinimumSize(static_cast<int>(std::ceil(MinWidthTwips * logicalDpiX() / 1440.0)),
                   static_cast<int>(std::ceil(MinHeightTwips * logicalDpiY() / 1440.0)));
    // Gives the surface and theme colours a value before any property is set. The frame is not
    // drawn here; that first happens through initProperties, readProperties, a setter or an event.
    m_surfaceColor = translateColor(platform::vbButtonFace);
    setThemeColors();
}

FrameBox::~FrameBox() = default;

// Sets up a newly placed frame, where readProperties restores a saved one. The two do not share
// all defaults: the header style starts at 1 here, while a missing HeaderStyle key reads as 0.
// Fields not named here, such as the icon size, keep the value they had.
void FrameBox::initProperties()
{
    m_caption = ambientDisplayName(*this);
    m_backColor = translateColor(ambientBackColor());
    m_fillColor = m_backColor;
    m_surfaceColor = m_backColor;
    m_roundedCorner = true;
    m_roundedCornerTxtBox = false;
    m_style = 1;
    m_themeColor = 0;
    setThemeColors();
    m_textColor = 0;
    m_frameColor = 0;
    m_textBoxColor = White;
    m_txtBoxShadow = 0;
    m_textBoxHeight = 22;
    m_headerStyle = 1;
    m_gradientHeaderStyle = 0;
    drawFrame();
}

// Fills the fields directly instead of going through the setters, so loading reports no property
// changes and draws once, at the end. A key the bag lacks takes the default given beside it.
void FrameBox::readProperties(const platform::PropertyBag& bag)
{
    const OleColor ambient = ambientBackColor();
    m_frameColor = bag.read<OleColor>(QStringLiteral("FrameColor"), 0);
    m_backColor = bag.read<OleColor>(QStringLiteral("BackColor"), ambient);
    m_fillColor = bag.read<OleColor>(QStringLiteral("FillColor"), ambient);
    m_textBoxColor = bag.read<OleColor>(QStringLiteral("TextBoxColor"), White);
    m_txtBoxShadow = bag.read<int>(QStringLiteral("TxtBoxShadow"), 0);
    m_style = bag.read<int>(QStringLiteral("Style"), 1);
    m_roundedCorner = bag.read<bool>(QStringLiteral("RoundedCorner"), true);
    // Taken as seen first: loading passes nothing on to the contained controls.
    m_enabledSeen = bag.read<bool>(QStringLiteral("Enabled"), true);
    // The changeEvent this may cause finds Enabled() equal to m_enabledSeen and does nothing more
    // than call the base class.
    setEnabled(m_enabledSeen);
    m_roundedCornerTxtBox = bag.read<bool>(QStringLiteral("RoundedCornerTxtBox"), false);
    m_caption = bag.read<QString>(QStringLiteral("Caption"), ambientDisplayName(*this));
    m_textBoxHeight = bag.read<int>(QStringLiteral("TextBoxHeight"), 22);
    m_textColor = bag.read<OleColor>(QStringLiteral("TextColor"), 0);
    m_alignment = bag.read<int>(QStringLiteral("Alignment"), 2);
    m_iconAlignment = bag.read<int>(QStringLiteral("IconAlignment"), 0);
    const QFont font = bag.read<QFont>(QStringLiteral("Font"), ambientFont(*this));
    m_picture = bag.readOptional<platform::Picture>(QStringLiteral("Picture"));
    m_iconSize = bag.read<int>(QStringLiteral("IconSize"), 16);
    m_themeColor = bag.read<int>(QStringLiteral("ThemeColor"), 0);
    m_colorFrom = bag.read<OleColor>(QStringLiteral("ColorFrom"), 10395391);
    m_colorTo = bag.read<OleColor>(QStringLiteral("ColorTo"), 15790335);
    m_headerStyle = bag.read<int>(QStringLiteral("HeaderStyle"), 0);
    m_gradientHeaderStyle = bag.read<int>(QStringLiteral("GradientHeaderStyle"), 0);

    // Only the surface colour is translated. m_backColor keeps the value exactly as read, so
    // writeProperties hands the same value back.
    m_surfaceColor = translateColor(m_backColor);
    // Calls the base class on purpose: the frame's own setFont copies just some attributes,
    // reports a change and redraws.
    QWidget::setFont(font);
    // Has to follow the reading of ThemeColor, ColorFrom, ColorTo and FrameColor, because theme 5
    // copies the last three.
    setThemeColors();
    setDisabledColors();
    drawFrame();
}

// Passes each value together with its default. That default must equal the one readProperties uses
// for the same key, such as 2 for Alignment or 16 for IconSize; otherwise a setting left at its
// default could come back changed.
void FrameBox::writeProperties(platform::PropertyBag& bag) const
{
    const auto color = [&bag](const char* key, OleColor value, OleColor defaultValue) {
        bag.write(QLatin1String(key), QVariant::fromValue(value), QVariant::fromValue(defaultValue));
    };
    const auto number = [&bag](const char* key, int value, int defaultValue) {
        bag.write(QLatin1String(key), value, defaultValue);
    };
    const auto flag = [&bag](const char* key, bool value, bool defaultValue) {
        bag.write(QLatin1String(key), value, defaultValue);
    };
    // The container's colour at the time of saving serves as the default for BackColor and
    // FillColor. Loading asks the container again, so a missing key takes the colour of the
    // container the frame is loaded on.
    const OleColor ambient = ambientBackColor();
    color("FrameColor", m_frameColor, 0);
    color("BackColor", m_backColor, ambient);
    color("FillColor", m_fillColor, ambient);
    color("TextBoxColor", m_textBoxColor, White);
    number("TxtBoxShadow", m_txtBoxShadow, 0);
    number("Style", m_style, 1);
    flag("RoundedCorner", m_roundedCorner, true);
    flag("Enabled", Enabled(), true);
    flag("RoundedCornerTxtBox", m_roundedCornerTxtBox, false);
    bag.write(QStringLiteral("Caption"), m_caption, ambientDisplayName(*this));
    number("TextBoxHeight", m_textBoxHeight, 22);
    color("TextColor", m_textColor, 0);
    number("Alignment", m_alignment, 2);
    number("IconAlignment", m_iconAlignment, 0);
    bag.write(QStringLiteral("Font"), font(), ambientFont(*this));
    // An empty variant is the default, so a frame without a picture has nothing special to store.
    bag.write(QStringLiteral("Picture"), platform::optionalValue(m_picture), QVariant());
    number("IconSize", m_iconSize, 16);
    number("ThemeColor", m_themeColor, 0);
    color("ColorFrom", m_colorFrom, 10395391);
    color("ColorTo", m_colorTo, 15790335);
    number("HeaderStyle", m_headerStyle, 0);
    number("GradientHeaderStyle", m_gradientHeaderStyle, 0);
}

// ---- Properties ------------------------------------------------------------

void FrameBox::setFrameColor(OleColor color)
{
    m_frameColor = translateColor(color);
    // Theme 5 draws its lines in the frame colour, so the derived copy has to follow at once. The
    // other themes keep the line colour of their table row.
    if (m_themeColor == 5)
        m_themeLineColor = m_frameColor;
    report(QStringLiteral("FrameColor"));
    drawFrame();
}

void FrameBox::setFillColor(OleColor color)
{
    m_fillColor = translateColor(color);
    report(QStringLiteral("FillColor"));
    drawFrame();
}

void FrameBox::setRoundedCornerTxtBox(bool rounded)
{
    m_roundedCornerTxtBox = rounded;
    report(QStringLiteral("RoundedCornerTxtBox"));
    drawFrame();
}

void FrameBox::setTxtBoxShadow(int shadow)
{
    m_txtBoxShadow = shadow;
    report(QStringLiteral("TxtBoxShadow"));
    drawFrame();
}

void FrameBox::setRoundedCorner(bool rounded)
{
    m_roundedCorner = rounded;
    report(QStringLiteral("RoundedCorner"));
    drawFrame();
}

void FrameBox::setCaption(const QString& caption)
{
    m_caption = caption;
    report(QStringLiteral("Caption"));
    drawFrame();
}

// Any number is stored as given; drawTextFlags treats everything except 0 and 1 as centred.
void FrameBox::setAlignment(int alignment)
{
    m_alignment = alignment;
    report(QStringLiteral("Alignment"));
    drawFrame();
}

// Unlike the other setters, this one overwrites further properties through setStyleDefaults.
// Setting style 5, for instance, also replaces the text, frame, text box and fill colours, the
// alignment and the text box height. A caller who wants values of their own must set Style first
// and the rest afterwards.
void FrameBox::setStyle(int style)
{
    m_style = style;
    report(QStringLiteral("Style"));
    setStyleDefaults();
    drawFrame();
}

// Lasts until Style is next set to a value from 0 to 8, which puts the height back to 22.
void FrameBox::setTextBoxHeight(int height)
{
    m_textBoxHeight = height;
    report(QStringLiteral("TextBoxHeight"));
    drawFrame();
}

void FrameBox::setTextColor(OleColor color)
{
    m_textColor = translateColor(color);
    report(QStringLiteral("TextColor"));
    drawFrame();
}

void FrameBox::setTextBoxColor(OleColor color)
{
    m_textBoxColor = translateColor(color);
    report(QStringLiteral("TextBoxColor"));
    drawFrame();
}

void FrameBox::setBackColor(OleColor color)
{
    m_backColor = translateColor(color);
    // look() draws with the surface colour, not with m_backColor, so both have to change together.
    m_surfaceColor = m_backColor;
    report(QStringLiteral("BackColor"));
    drawFrame();
}

void FrameBox::setFont(const QFont& source)
{
    // Only these four attributes are copied; underline, strikeout and the
    // character set of the frame's own font stay, and so does its weight
    // unless the boldness changes.
    QFont own = font();
    if (own.bold() != source.bold())
        own.setBold(source.bold());
    own.setItalic(source.italic());
    // A font may carry no family list; its single family name is then wrapped into one.
    own.setFamilies(source.families().isEmpty() ? QStringList{source.family()} : source.families());
    // A QFont is sized in points or in pixels and returns -1 for the unit not in use. A font set
    // to 14 pixels has a point size of -1, so the pixel branch copies the 14.
    if (source.pointSizeF() > 0)
        own.setPointSizeF(source.pointSizeF());
    else if (source.pixelSize() > 0)
        own.setPixelSize(source.pixelSize());
    // The qualified name is needed: a plain setFont(own) would call this method again without end.
    QWidget::setFont(own);
    report(QStringLiteral("Font"));
    drawFrame();
}

// An empty optional takes the picture away.
void FrameBox::setPicture(const platform::OptionalPicture& picture)
{
    m_picture = picture;
    report(QStringLiteral("Picture"));
    drawFrame();
}

void FrameBox::setIconSize(int size)
{
    m_iconSize = size;
    report(QStringLiteral("IconSize"));
    drawFrame();
}

void FrameBox::setIconAlignment(int alignment)
{
    m_iconAlignment = alignment;
    report(QStringLiteral("IconAlignment"));
    drawFrame();
}

void FrameBox::setThemeColor(int theme)
{
    // Setting the theme that is already active does nothing: no redraw and no report. For a new
    // theme the derived colours are refreshed before drawing, since look() reads those and not the
    // theme number's table row.
    if (theme == m_themeColor)
        return;
    m_themeColor = theme;
    setThemeColors();
    drawFrame();
    report(QStringLiteral("ThemeColor"));
}

void FrameBox::setColorFrom(OleColor color)
{
    m_colorFrom = translateColor(color);
    // The colour is stored under every theme but becomes visible only under theme 5. Chosen
    // earlier, it waits in m_colorFrom until setThemeColors copies it.
    if (m_themeColor == 5)
        m_themeStartColor = m_colorFrom;
    report(QStringLiteral("ColorFrom"));
    drawFrame();
}

void FrameBox::setColorTo(OleColor color)
{
    m_colorTo = translateColor(color);
    if (m_themeColor == 5)
        m_themeEndColor = m_colorTo;
    report(QStringLiteral("ColorTo"));
    drawFrame();
}

// Styles 3, 4 and 8 set this and the gradient header style themselves, so a value given here is
// lost when one of them is chosen later.
void FrameBox::setHeaderStyle(int style)
{
    m_headerStyle = style;
    report(QStringLiteral("HeaderStyle"));
    drawFrame();
}

void FrameBox::setGradientHeaderStyle(int style)
{
    m_gradientHeaderStyle = style;
    report(QStringLiteral("GradientHeaderStyle"));
    drawFrame();
}

// ---- Derived state ---------------------------------------------------------

void FrameBox::setThemeColors()
{
    struct Theme { OleColor start, end, line; };
    // Rows are indexed by the theme number, 0 to 4, so their order must stay as it is.
    static constexpr Theme themes[] = {
        {rgbOle(129, 169, 226), rgbOle(221, 236, 254), rgbOle(0, 0, 128)},
        {rgbOle(153, 151, 180), rgbOle(244, 244, 251), rgbOle(75, 75, 111)},
        {rgbOle(181, 197, 143), rgbOle(247, 249, 225), rgbOle(63, 93, 56)},
        {rgbOle(194, 194, 171), rgbOle(248, 248, 242), rgbOle(145, 145, 115)},
        {rgbOle(217, 172, 1), rgbOle(255, 239, 165), rgbOle(117, 91, 30)},
    };
    // Theme 5 has no row in the table and takes the caller's own colours. It is handled first, as
    // the lookup below would otherwise draw it with theme 1.
    if (m_themeColor == 5) {
        m_themeStartColor = m_colorFrom;
        m_themeEndColor = m_colorTo;
        m_themeLineColor = m_frameColor;
        return;
    }
    // Every value not in the table draws with theme 1.
    const Theme& theme = (m_themeColor >= 0 && m_themeColor <= 4) ? themes[m_themeColor] : themes[1];
    m_themeStartColor = theme.start;
    m_themeEndColor = theme.end;
    m_themeLineColor = theme.line;
}

// These colours are kept apart from the normal ones. look() swaps them in while the frame is
// disabled, so enabling it again brings the user's colours back without any restoring.
void FrameBox::setDisabledColors()
{
    m_disabledFrameColor = translateColor(platform::vbInactiveBorder);
    m_disabledTextBoxColor = translateColor(platform::vb3DLight);
    m_disabledFillColor = translateColor(ambientBackColor());
    m_disabledEndColor = translateColor(platform::vbButtonFace);
    // Start and end are equal, so a gradient between them comes out as one flat colour.
    m_disabledStartColor = m_disabledEndColor;
    m_disabledLineColor = translateColor(platform::vbInactiveBorder);
}

// Applied only when Style is set through its member; the defaults are stored
// directly, without reporting each property.
void FrameBox::setStyleDefaults()
{
    // Returns the frame to the first theme, giving up a custom theme 5 along with it. The number
    // is assigned directly because setThemeColor would report the change and draw before the
    // remaining defaults are in place.
    const auto applyTheme0 = [this] {
        m_themeColor = 0;
        setThemeColors();
    };
    // A style outside 0 to 8 changes nothing here and falls through to the empty default branch
    // below, so setStyle(9) stores the number, reports it and redraws.
    if (m_style >= 0 && m_style <= 8)
        m_textBoxHeight = 22;
    // Styles that take this as their fill blend in with the container as it is coloured now; a
    // later change of the container does not alter the stored value.
    const OleColor ambient = translateColor(ambientBackColor());
    switch (m_style) {
    case 0:
    case 7:
        m_textColor = 13579779;
        m_frameColor = rgbOle(195, 195, 195);
        m_textBoxColor = White;
        m_alignment = 0;
        m_fillColor = ambient;
        break;
    // The fill colour is left alone here, as in styles 4 and 8, so the one set earlier stays in
    // m_fillColor.
    case 1:
        m_textColor = 0;
        m_frameColor = 0;
        m_textBoxColor = White;
        m_alignment = 2;
        applyTheme0();
        break;
    case 2:
        m_textColor = 0;
        m_frameColor = 6974058;
        m_textBoxColor = 11595760;
        m_alignment = 2;
        m_fillColor = ambient;
        m_roundedCornerTxtBox = true;
        break;
    case 3:
        m_textColor = 0;
        m_frameColor = 0;
        m_textBoxColor = 11595760;
        m_alignment = 2;
        // OLE colours hold red in the lowest byte, so this is red 255, green 255 and blue 224, a
        // pale yellow.
        m_fillColor = 0xE0FFFF;
        m_roundedCorner = true;
        m_roundedCornerTxtBox = false;
        m_gradientHeaderStyle = 1;
        m_headerStyle = 0;
        break;
    case 4:
        m_textColor = 0;
        m_frameColor = 0;
        m_textBoxColor = White;
        m_alignment = 2;
        applyTheme0();
        m_gradientHeaderStyle = 0;
        m_headerStyle = 0;
        break;
    case 5:
        m_textColor = White;
        // Red sits in the low byte, which makes 192 a pure dark red with no green or blue.
        m_frameColor = 192;
        m_textBoxColor = 192;
        m_alignment = 0;
        m_fillColor = ambient;
        break;
    case 6:
        m_textColor = White;
        // The high byte is blue, so this is blue 166 and not a red, as it would be in RGB
        // notation.
        m_frameColor = 0xA60000;
        m_textBoxColor = 0xA60000;
        m_alignment = 0;
        m_fillColor = ambient;
        break;
    case 8:
        m_textColor = 0;
        m_frameColor = 0;
        m_textBoxColor = White;
        m_alignment = 2;
        applyTheme0();
        m_gradientHeaderStyle = 2;
        m_headerStyle = 1;
        break;
    default:
        break;
    }
}

// Style 8 wraps its caption; the others keep it on one line. Both centre it
// vertically and align it by Alignment (0 left, 1 right, else centred).
unsigned FrameBox::drawTextFlags() const
{
    namespace dt = platform::dt;
    const unsigned base = m_style == 8 ? (dt::WordBreak | dt::VCenter) : (dt::SingleLine | dt::VCenter);
    // The numbers are the stored Alignment values. Style 8 with alignment 2 therefore yields
    // WordBreak, VCenter and Center together.
    const unsigned align = m_alignment == 0 ? dt::Left : m_alignment == 1 ? dt::Right : dt::Center;
    return base | align;
}

// Walks the direct children only. Widgets further down follow through Qt's own inheritance of the
// disabled state, and a FrameBox among the children passes its change on from its own changeEvent.
void FrameBox::enableContainedControls(bool enabled)
{
    for (QObject* child : children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            // Both states must be read before setEnabled. When the frame has just been disabled, a
            // child enabled in its own right already shows as disabled; setEnabled(false) changes
            // its own state but not the shown one, so Qt sends no event and one is sent below. On
            // enabling, the shown state does change and Qt announces it itself.
            const bool ownBefore = ownEnabled(*widget);
            const bool shownBefore = widget->isEnabled();
            widget->setEnabled(enabled);
            // Qt announces a change of the state a widget shows, not of its
            // own: a control disabled inside this frame, which is disabled
            // already, is told here, so that it applies its own rules.
            if (ownBefore != enabled && widget->isEnabled() == shownBefore) {
                QEvent change(QEvent::EnabledChange);
                // sendEvent delivers before it returns, which is why the event can live on the
                // stack.
                QCoreApplication::sendEvent(widget, &change);
            }
        } else if (auto* timer = qobject_cast<QTimer*>(child)) {
            // A timer's Enabled starts and stops it; one without an interval never fires.
            if (!enabled)
                timer->stop();
            else if (timer->interval() > 0)
                timer->start();
        }
    }
}

// ---- Host services ---------------------------------------------------------

platform::OleColor FrameBox::ambientBackColor() const
{
    // Asks for the role the container really paints its background with, as that need not be the
    // Window role. Without a container the application's window colour stands in.
    const QWidget* container = parentWidget();
    const QColor color = container ? container->palette().color(container->backgroundRole())
                                   : QApplication::palette().color(QPalette::Window);
    return platform::fromQColor(color);
}


// ---- Drawing and events ----------------------------------------------------

FrameLook FrameBox::look() const
{
    // Gathers everything paintFrame gets to know about the frame, so a new property that affects
    // drawing has to be added here too.
    FrameLook k;
    k.style = m_style;
    k.enabled = Enabled();
    k.roundedCorner = m_roundedCorner;
    k.roundedCornerTxtBox = m_roundedCornerTxtBox;
    k.txtBoxShadow = m_txtBoxShadow;
    k.caption = m_caption;
    k.alignment = m_alignment;
    k.textBoxHeight = m_textBoxHeight;
    k.iconSize = m_iconSize;
    k.iconAlignment = m_iconAlignment;
    k.themeColor = m_themeColor;
    k.headerStyle = m_headerStyle;
    k.gradientHeaderStyle = m_gradientHeaderStyle;
    k.font = font();
    k.picture = m_picture;
    k.textFlags = drawTextFlags();
    // The surface colour is passed because m_backColor may still hold an untranslated value read
    // from the bag.
    k.backColor = m_surfaceColor;
    k.textColor = m_textColor;
    // From here on each colour is picked by the enabled state. The stored colours are not
    // modified, and the text colour above is the same in both states.
    k.frameColor = k.enabled ? m_frameColor : m_disabledFrameColor;
    k.textBoxColor = k.enabled ? m_textBoxColor : m_disabledTextBoxColor;
    k.fillColor = k.enabled ? m_fillColor : m_disabledFillColor;
    k.endColor = k.enabled ? m_themeEndColor : m_disabledEndColor;
    k.startColor = k.enabled ? m_themeStartColor : m_disabledStartColor;
    k.lineColor = k.enabled ? m_themeLineColor : m_disabledLineColor;
    // Measured by drawFrame, which therefore has to update them before it calls look().
    k.captionWidth = m_captionWidth;
    k.captionHeight = m_captionHeight;
    return k;
}

// Repaints the kept image from the current properties and requests a paint event. The setters,
// loading, resizing and enabled changes all come through here, so painting itself only has to show
// the image.
void FrameBox::drawFrame()
{
    if (!m_caption.isEmpty()) {
        const QFontMetrics metrics(font());
        m_captionWidth = metrics.horizontalAdvance(m_caption);
        m_captionHeight = metrics.height();
    }
    // When the image cannot be fitted to the frame's size, nothing is drawn and the present mask
    // stays.
    if (!fitKeptImage(m_image, size()))
        return;
    // paintFrame both draws into the image and returns the frame's shape. The mask cuts the widget
    // to that shape, so the parts outside it, such as the area beyond rounded corners, show what
    // lies behind and take no mouse events.
    setMask(paintFrame(m_image, look()));
    update();
}

void FrameBox::paintEvent(QPaintEvent*)
{
    // Shows the kept image and hands over drawFrame as the means to renew it.
    showKeptImage(*this, m_image, [this] { drawFrame(); });
}

void FrameBox::resizeEvent(QResizeEvent*)
{
    // The image and the mask belong to one size, so both are made anew.
    drawFrame();
}

// Enabled is set through QWidget, so it holds however it is set. Qt announces
// every change of the enabled state the frame shows, a parent's included; the
// frame acts on a change of its own.
void FrameBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && Enabled() != m_enabledSeen) {
        // Updated before anything else, so that a further enabled event arriving while the change
        // is reported or passed on finds no difference and does not repeat the work.
        m_enabledSeen = Enabled();
        report(QStringLiteral("Enabled"));
        drawFrame();
        enableContainedControls(m_enabledSeen);
    }
    // Runs for every kind of change, as Qt's own handling of fonts, palettes and the like depends
    // on it.
    QWidget::changeEvent(event);
}

void FrameBox::mouseMoveEvent(QMouseEvent* event)
{
    // The position is relative to the frame's top left corner, in Qt's logical pixels rather than
    // twips. The buttons are those held during the move, so plain hovering reports none.
    emit MouseMove(platform::vbButtons(event->buttons()), platform::vbShift(event->modifiers()),
                   static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

} // namespace vantrel::controls
