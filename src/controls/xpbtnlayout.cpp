/*
 * Places the picture and caption of an XPbtn by plain arithmetic on sizes, without drawing or
 * measuring. drawXpButton calls it in each repaint with the measured caption and the last layout,
 * then hands the rectangles on to DrawPicture and DrawCaption.
 */
#include "controls/xpbtnlayout.h"

#include "platform/canvas.h"

namespace vantrel::controls {

using platform::fromLTRB;

XPbtnLayout CalcLayout(const XPbtnLayoutInput& in, const XPbtnLayout& previous)
{
    // Starting from the last layout is what lets a branch leave a rectangle alone.
    XPbtnLayout out = previous;
    const int w = in.face.width(), h = in.face.height();
    out.button = fromLTRB(0, 0, w - 1, h - 1);
    out.inner = fromLTRB(XPbtnMargin, XPbtnMargin, w - XPbtnMargin, h - XPbtnMargin);
    const int il = out.inner.left(), it = out.inner.top();
    const int iw = out.inner.width(), ih = out.inner.height();   // divisions by 2 truncate toward zero
    const int pw = in.picture.width(), ph = in.picture.height();
    const int cw = in.caption.width(), ch = in.caption.height();
    // A caption wider than the inner area gives a negative offset and sticks out on both sides.
    const QRect centredCaption(il + (iw - cw) / 2, it + (ih - ch) / 2, cw, ch);

    if (!in.hasPicture) {
        out.caption = centredCaption;
        return out;
    }
    if (!in.hasCaption) {
        out.picture = QRect(il + (iw - pw) / 2, it + (ih - ph) / 2, pw, ph);
        return out;
    }
    out.caption = centredCaption;
    switch (in.picturePosition) {
    case 0: // above
        out.picture = QRect(il + (iw - pw) / 2, it + (ih - (ph + XPbtnGap + ch)) / 2, pw, ph);
        out.caption = QRect(il + (iw - cw) / 2, out.picture.top() + ph + XPbtnGap, cw, ch);
        break;
    case 1: // left
        // Picture, gap and caption are centred as one block. Face 100 x 40, picture 16 x 16,
        // caption 30 x 12: the block is 50 wide, the picture goes to (25, 12) and the caption to
        // (45, 14).
        out.picture = QRect(il + (iw - (pw + XPbtnGap + cw)) / 2, it + (ih - ph) / 2, pw, ph);
        out.caption = QRect(out.picture.left() + pw + XPbtnGap, it + (ih - ch) / 2, cw, ch);
        break;
    case 2: // right
        out.caption = QRect(il + (iw - (pw + XPbtnGap + cw)) / 2, it + (ih - ch) / 2, cw, ch);
        out.picture = QRect(out.caption.left() + cw + XPbtnGap, it + (ih - ph) / 2, pw, ph);
        break;
    case 3: // below
        out.caption = QRect(il + (iw - cw) / 2, it + (ih - (ph + XPbtnGap + ch)) / 2, cw, ch);
        out.picture = QRect(il + (iw - pw) / 2, out.caption.top() + ch + XPbtnGap, pw, ph);
        break;
    default:
        break;
    }
    return out;
}

} // namespace vantrel::controls
