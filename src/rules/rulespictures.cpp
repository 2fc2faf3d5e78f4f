/*
 * Paints button pictures into in-memory images. draw() prepares a transparent square canvas and
 * hands its painter to a callback; the magnifier and arrow helpers build on it, so that paired
 * pictures share one shape, while the others pass in their own strokes. Nothing is cached: each
 * call paints a new image. Coordinates are pixels of the given canvas size, so a shape does not
 * scale with it.
 */
#include "rules/rulespictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace vantrel::rules {

namespace {

QImage draw(int size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage holds arbitrary pixels; without the fill they would show around the shape.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return image;
}

QPen pen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A magnifying glass with a plus or a minus in its lens.
QImage magnifier(bool plus)
{
    return draw(48, [plus](QPainter& p) {
        p.setPen(pen(QColor(40, 40, 40), 5));
        p.drawLine(QPointF(30, 30), QPointF(42, 42));
        // The handle is drawn first and starts just outside the rim (14.1 from the centre, radius
        // 14), so the filled lens covers its inner round end.
        p.setPen(pen(QColor(30, 90, 170), 3));
        p.setBrush(QColor(220, 235, 250));
        p.drawEllipse(QPointF(20, 20), 14, 14);
        p.setPen(pen(QColor(30, 90, 170), 3.5));
        p.drawLine(QPointF(13, 20), QPointF(27, 20));
        if (plus)
            p.drawLine(QPointF(20, 13), QPointF(20, 27));
    });
}

// An arrow along the middle, pointing left or right.
QImage arrow(bool right, const QColor& colour)
{
    return draw(48, [right, colour](QPainter& p) {
        QPainterPath path;
        path.moveTo(6, 24);
        path.lineTo(24, 8);
        path.lineTo(24, 17);
        path.lineTo(42, 17);
        path.lineTo(42, 31);
        path.lineTo(24, 31);
        path.lineTo(24, 40);
        path.closeSubpath();
        // The path points left. The mirror maps x to 48 - x, so the tip at 6 lands at 42; it must
        // be set before drawPath.
        if (right)
            p.setTransform(QTransform(-1, 0, 0, 1, 48, 0));
        p.setPen(pen(colour.darker(140), 2));
        p.setBrush(colour);
        p.drawPath(path);
    });
}

} // namespace

QImage backPicture()
{
    return arrow(false, QColor(60, 140, 220));
}

QImage zoomInPicture()
{
    return magnifier(true);
}

QImage zoomOutPicture()
{
    return magnifier(false);
}

QImage continuePicture()
{
    return arrow(true, QColor(70, 170, 70));
}

QImage savePicture()
{
    return draw(48, [](QPainter& p) {
        p.setPen(pen(QColor(30, 60, 120), 2));
        p.setBrush(QColor(60, 110, 190));
        p.drawRoundedRect(QRectF(7, 7, 34, 34), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(13, 7, 22, 13));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(14, 28, 20, 13));
    });
}

QImage addPicture()
{
    return draw(48, [](QPainter& p) {
        p.setPen(pen(QColor(40, 140, 40), 8));
        p.drawLine(QPointF(24, 8), QPointF(24, 40));
        p.drawLine(QPointF(8, 24), QPointF(40, 24));
    });
}

QImage deletePicture()
{
    return draw(48, [](QPainter& p) {
        p.setPen(pen(QColor(200, 40, 40), 8));
        p.drawLine(QPointF(11, 11), QPointF(37, 37));
        p.drawLine(QPointF(37, 11), QPointF(11, 37));
    });
}

QImage togglePicture()
{
    return draw(16, [](QPainter& p) {
        p.setPen(pen(QColor(40, 40, 40), 1.5));
        // Arc angles are sixteenths of a degree, anticlockwise from three o'clock: 300 degrees
        // from 30 leave a 60 degree gap at the right, with the arrowhead near its upper end.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 300 * 16);
        p.setBrush(QColor(40, 40, 40));
        p.drawPolygon(QPolygonF({QPointF(11, 1), QPointF(15, 5), QPointF(10, 6)}));
    });
}

} // namespace vantrel::rules
