/*
 * Works out whether a line's text is cut off, where a popup with the full text goes, and draws it.
 * placePopup gives nothing if the text fits or the space is too narrow to wrap in; otherwise its
 * result is what showPlacement stores for paintEvent. Sizes are measured in the request's
 * drawFont, so showPlacement needs that same font for the text to match its box.
 */
#include "controls/listboxex_popup.h"

#include "controls/listboxex_split.h"
#include "platform/canvas.h"
#include "platform/olecolor.h"
#include "platform/units.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace vantrel::controls {

using platform::roundPx;

namespace {

int widestCharacter(const QString& text, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QChar c : text)
        widest = std::max(widest, metrics.horizontalAdvance(c));
    return widest;
}

} // namespace

bool popupTextFits(const PopupRequest& request)
{
    // The comparison is strict: text exactly as wide as the space left beside the icons counts as
    // cut off.
    return request.drawWidth - request.iconColumnWidth > QFontMetrics(request.drawFont).horizontalAdvance(request.text);
}

std::optional<PopupPlacement> placePopup(const PopupRequest& request)
{
    if (popupTextFits(request))
        return std::nullopt;
    const QFontMetrics metrics(request.drawFont);
    const int textWidth = metrics.horizontalAdvance(request.text);

    const QRect& list = request.listRect;
    const int screenRight = request.screenRect.x() + request.screenRect.width();
    const int room = screenRight - (list.left() + request.iconColumnWidth);
    const int letterHeight = metrics.height();

    PopupPlacement placement;
    int textTop = roundPx((request.rowPitch - letterHeight) / 2 - 2);
    QSize size;
    if (room < textWidth) {
        const int wrapWidth = room - 15;
        // Each wrapped line must have space for the widest character. This also ends the case
        // where room is zero or negative because the text would start at or past the screen's
        // right edge.
        if (wrapWidth <= widestCharacter(request.text, metrics))
            return std::nullopt;
        placement.text = splitToLines(request.text, wrapWidth, true, metrics).join(QLatin1Char('\n'));
        // No word-wrap flag is passed, so the height counts just the line breaks already in the
        // text.
        const int textHeight =
            metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), Qt::AlignLeft | Qt::AlignTop, placement.text).height();
        textTop = textHeight >= request.rowPitch ? 5 : roundPx((request.rowPitch - textHeight) / 2 - 2);
        // The box starts 2 pixels into room and is room - 10 wide, so it ends 8 pixels short of
        // the screen's right edge.
        size = QSize(room - 10, textHeight + 10);
    } else {
        placement.text = request.text;
        size = QSize(textWidth + 12, roundPx(request.rowPitch - 1));
    }
    const int left = list.left() + request.iconColumnWidth + 2;
    // Rows count from 1: with pitch 22 and list top 100, row 3 gives 2 * 22 + 100 + 3 = 147.
    const int top = static_cast<int>(std::floor((request.row - 1) * request.rowPitch + list.top() + 3));
    placement.box = QRect(QPoint(left, top), size);
    placement.textOrigin = QPoint(5, textTop);
    return placement;
}

ListBoxExPopup::ListBoxExPopup(QWidget* owner)
    : PassThroughPopup(owner)
{
}

void ListBoxExPopup::showPlacement(const PopupPlacement& placement, const QFont& font)
{
    m_placement = placement;
    setFont(font);
    setGeometry(placement.box);
    // A popup already visible at the same geometry would otherwise keep showing the previous text.
    update();
    show();
    raise();
}

// A one-pixel border in the window-frame colour round the tool-tip
// background; the text starts inside the border and is drawn as it is, with
// its line breaks and without mnemonic marks.
void ListBoxExPopup::paintEvent(QPaintEvent*)
{
    platform::Canvas canvas(this);
    const QRect all = rect();
    canvas.fillRect(all, platform::toQColor(platform::vbInfoBackground));
    canvas.frameRect(all, platform::toQColor(platform::vbWindowFrame));
    // The text is drawn with NoClip, so this clip is what keeps it off the border.
    canvas.setClipRect(all.adjusted(1, 1, -1, -1));
    canvas.setFont(font());
    canvas.setTextColor(Qt::black);
    const QPoint origin = m_placement.textOrigin + QPoint(1, 1);
    canvas.drawText(m_placement.text, QRect(origin, QPoint(all.right() - 1, all.bottom() - 1)),
                    platform::dt::Left | platform::dt::Top | platform::dt::NoPrefix | platform::dt::NoClip);
}

} // namespace vantrel::controls
