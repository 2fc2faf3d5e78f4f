#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <QRegion>

#include <memory>
#include <optional>

namespace vantrel::platform {

// A rectangle given as the GDI gives it: left and top included, right and
// bottom excluded. fromLTRB(0, 0, 10, 5) covers the 10 x 5 pixels from (0, 0).
constexpr QRect fromLTRB(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}

// Text flags with the values and meaning of the Windows DrawText flags.
namespace dt {
inline constexpr unsigned Top = 0x0;
inline constexpr unsigned Left = 0x0;
inline constexpr unsigned Center = 0x1;
inline constexpr unsigned Right = 0x2;
inline constexpr unsigned VCenter = 0x4;        // with SingleLine only, as on Windows
inline constexpr unsigned Bottom = 0x8;         // with SingleLine only, as on Windows
inline constexpr unsigned WordBreak = 0x10;
inline constexpr unsigned SingleLine = 0x20;
inline constexpr unsigned ExpandTabs = 0x40;
inline constexpr unsigned NoClip = 0x100;
inline constexpr unsigned CalcRect = 0x400;     // measure only, draw nothing
inline constexpr unsigned NoPrefix = 0x800;     // "&" is an ordinary character
inline constexpr unsigned EditControl = 0x2000;
inline constexpr unsigned PathEllipsis = 0x4000;
inline constexpr unsigned EndEllipsis = 0x8000;
inline constexpr unsigned WordEllipsis = 0x40000;
inline constexpr unsigned HidePrefix = 0x100000; // "&" removed, nothing underlined
} // namespace dt

enum class GradientDirection { Horizontal, Vertical }; // colour changes along x / along y

// The GDI-like drawing calls of the drawn controls, over QPainter with
// antialiasing off so that every call paints whole pixels. It keeps the
// Windows conventions the controls are laid out for: a rectangle's right and
// bottom edges and a line's end point are not painted.
class Canvas {
public:
    explicit Canvas(QPaintDevice* device);   // opens its own painter on device
    explicit Canvas(QPainter& painter);      // draws through a painter already open
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QPainter& painter() { return *m_painter; }

    void fillRect(const QRect& rect, const QColor& color);
    // A border of the given thickness drawn inside rect (FrameRect).
    void frameRect(const QRect& rect, const QColor& color, int thickness = 1);
    // Rectangle(): a one-pixel outline inside rect, the inside filled when a
    // brush is given.
    void rectangle(const QRect& rect, const QColor& pen, const std::optional<QColor>& brush);
    void roundRect(const QRect& rect, int ellipseWidth, int ellipseHeight, const QColor& pen,
                   const std::optional<QColor>& brush);
    void ellipse(const QRect& rect, const QColor& pen, const std::optional<QColor>& brush);
    void polygon(const QPolygon& points, const QColor& pen, const std::optional<QColor>& brush);

    // A one-pixel line from (x1, y1) towards (x2, y2); the end point itself is
    // not painted.
    void line(int x1, int y1, int x2, int y2, const QColor& color);
    void moveTo(int x, int y) { m_current = QPoint(x, y); }
    void lineTo(int x, int y, const QColor& color);
    QPoint currentPosition() const { return m_current; }
    void setPixel(int x, int y, const QColor& color);
    // DrawFocusRect: a dotted outline inside rect, every other pixel inverted,
    // so that drawing it twice removes it.
    void drawFocusRect(const QRect& rect);

    // GradientFill over rect: the first column (or row) has from, each next
    // one steps 1/n of the way to to, n being the width (or height).
    void gradientFill(const QRect& rect, const QColor& from, const QColor& to, GradientDirection direction);

    void setFont(const QFont& font);
    QFont font() const;
    void setTextColor(const QColor& color) { m_textColor = color; }
    QColor textColor() const { return m_textColor; }

    // DrawText: draws text in rect with dt:: flags and returns the rectangle
    // the text takes (with dt::CalcRect it only measures).
    QRect drawText(const QString& text, const QRect& rect, unsigned flags);
    QSize textExtent(const QString& text) const;   // GetTextExtentPoint32, no prefix processing

    void setClipRect(const QRect& rect);
    void setClipRegion(const QRegion& region);
    void clearClip();

    void drawImage(const QPoint& at, const QImage& image);
    void drawImage(const QRect& target, const QImage& image);
    // AlphaBlend: image drawn scaled into target with a constant alpha 0..255.
    void alphaBlend(const QRect& target, const QImage& image, int alpha);

private:
    std::unique_ptr<QPainter> m_owned;
    QPainter* m_painter;
    QPoint m_current;
    QColor m_textColor = Qt::black;
};

// Regions as CreateRoundRectRgn and CreateEllipticRgn make them for a
// rectangle given GDI style (right and bottom excluded).
QRegion roundRectRegion(const QRect& rect, int ellipseWidth, int ellipseHeight);
QRegion ellipseRegion(const QRect& rect);

// Qt alignment and text flags for the dt:: flags (for code that draws through
// QPainter directly).
int qtTextFlags(unsigned dtFlags);

} // namespace vantrel::platform
