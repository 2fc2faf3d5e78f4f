#pragma once

#include "controls/ownenabled.h"
#include "controls/pointerwatch.h"
#include "controls/xpbtnlayout.h"
#include "controls/xpstyle.h"
#include "platform/olecolor.h"
#include "platform/picture.h"
#include "platform/stdfont.h"

#include <QCursor>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace vantrel::platform {
class PropertyBag;
class SoundPlayer;
}

namespace vantrel::controls {

// The sounds a button plays unless told otherwise, relative to the current folder.
inline const QString XPbtnDefaultSoundOver = QStringLiteral(".\\resources\\over.wav");
inline const QString XPbtnDefaultSoundClick = QStringLiteral(".\\resources\\click.wav");

// The owner-drawn push button of every window: five styles, a picture beside
// its caption, hover colours and sounds. Its face is drawn into a back image
// whenever something changes (Refresh) and shown from there.
class XPbtn : public QWidget {
    Q_OBJECT
public:
    using OleColor = platform::OleColor;
    using OptionalPicture = platform::OptionalPicture;

    // A new button holds the values that loading an empty property bag gives.
    explicit XPbtn(QWidget* parent = nullptr);
    ~XPbtn() override;

    // The settings of a button placed new on a window (no saved settings).
    void InitProperties();

    // Paints the whole face into the back image.
    void Refresh();

    // Enabled is the widget's own setting (setEnabled repaints through
    // changeEvent); a disabled parent does not change it.
    bool Enabled() const { return ownEnabled(*this); }

    // The button's own font object: changing one of its attributes applies it
    // and repaints. Setting Font copies six attributes into it, one by one.
    platform::StdFont& Font() { return m_gFont; }
    void setFont(const platform::StdFont& font);
    using QWidget::setFont;

    quintptr hWnd() const { return reinterpret_cast<quintptr>(this); }

    short MousePointer() const { return m_mousePointer; }
    void setMousePointer(int pointer);
    std::optional<QCursor> MouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const std::optional<QCursor>& icon);

    bool ShowFocusRect() const { return m_showFocusRect; }
    void setShowFocusRect(bool show);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int ButtonStyle() const { return m_buttonStyle; }
    void setButtonStyle(int style);
    int PicturePosition() const { return m_picturePosition; }
    void setPicturePosition(int position);
    OptionalPicture Picture() const { return m_picture; }
    void setPicture(const OptionalPicture& picture);
    int PictureWidth() const { return m_pictureWidth; }
    void setPictureWidth(int width);
    int PictureHeight() const { return m_pictureHeight; }
    void setPictureHeight(int height);
    int PictureSize() const { return m_pictureSize; }
    void setPictureSize(int size);
    OptionalPicture PictureHover() const { return m_pictureHover; }
    void setPictureHover(const OptionalPicture& picture);
    OleColor XPColor_Pressed() const { return m_xpColorPressed; }
    void setXPColor_Pressed(OleColor color);
    OleColor XPColor_Hover() const { return m_xpColorHover; }
    void setXPColor_Hover(OleColor color);
    bool XPDefaultColors() const { return m_xpDefaultColors; }
    void setXPDefaultColors(bool useDefaults);
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color);
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor color);
    QString SoundOver() const { return m_soundOver; }
    void setSoundOver(const QString& path);
    QString SoundClick() const { return m_soundClick; }
    void setSoundClick(const QString& path);
    QString Version() const;
    void setVersion(const QString& ignored);
    bool DefCurHand() const { return m_defCurHand; }
    void setDefCurHand(bool hand);
    bool XPShowBorderAlways() const { return m_xpShowBorderAlways; }
    void setXPShowBorderAlways(bool show);
    OleColor MaskColor() const { return m_maskColor; }
    void setMaskColor(OleColor color);
    bool TransparentBG() const { return m_transparentBG; }
    void setTransparentBG(bool transparent);
    short BEVEL() const { return m_bevel; }
    void setBEVEL(short width);
    short BEVELDEPTH() const { return m_bevelDepth; }
    void setBEVELDEPTH(short depth);

    // The picture's own size (32 x 32 without a picture; 0 x 0 on a button
    // placed new, until it gets one).
    int OriginalPicSizeW() const { return m_originalPicSize.width(); }
    int OriginalPicSizeH() const { return m_originalPicSize.height(); }

    // The window's default-button marker: a default button draws the default
    // outline (styles 0 and 1) in every state.
    bool displayAsDefault() const { return m_displayAsDefault; }
    void setDisplayAsDefault(bool isDefault);

    // Design-time settings in the window's property bag.
    void readProperties(const platform::PropertyBag& bag);
    void writeProperties(platform::PropertyBag& bag) const;

    // The access key the caption marks with "&", lower case, or empty.
    static QString accessKeyOf(const QString& caption);
    QString accessKey() const { return m_accessKey; }

    // State, as the face shows it.
    bool isPressed() const { return m_isPressed; }
    bool isHover() const { return m_isHover; }
    bool hasFocusFlag() const { return m_hasFocus; }
    const QImage& faceImage() const { return m_face; }

    // Where sounds go (the process-wide player when none is given).
    void setSoundPlayer(platform::SoundPlayer* player) { m_soundPlayer = player; }
    // Whether the pointer's position is over this button, asked by the leave
    // test every 10 ms besides the leave events Qt sends; by default: the
    // widget under the pointer is this one.
    void setPointerOverProbe(std::function<bool(const XPbtn&)> probe);
    bool leaveTimerActive() const { return m_overTimer.isActive(); }

signals:
    void Click();
    void KeyDown(short& KeyCode, short& Shift);
    void KeyPress(short& KeyAscii);
    void KeyUp(short& KeyCode, short& Shift);
    void MouseDown(short& Button, short& Shift, float& X, float& Y);
    void MouseMove(short& Button, short& Shift, float& X, float& Y);
    void MouseUp(short& Button, short& Shift, float& X, float& Y);
    void MouseIn(short& Shift);
    void MouseOut(short& Shift);
    // A property changed (the host's designer marks the window modified).
    void propertyChanged(const QString& name);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void report(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }
    void fontChanged();
    void resizeProcedure();
    void setAccessKeys();
    void applyPointer();
    ButtonLook look() const;
    void press(short button, short shift, float x, float y);
    void release(short button, short shift, float x, float y);
    void leaveTest();
    bool inside(float x, float y) const;
    void playWav(const QString& path);

    platform::StdFont m_gFont;
    QImage m_face;
    OleColor m_hostBackColor = platform::vbButtonFace;
    XPbtnLayout m_layout;
    QTimer m_overTimer;
    PointerWatch m_pointer{*this};
    platform::SoundPlayer* m_soundPlayer = nullptr;
    int m_shortcutId = 0;
    QString m_accessKey;

    OptionalPicture m_normalPicture;
    OptionalPicture m_pictureHover;
    OptionalPicture m_picture;
    QSize m_originalPicSize{32, 32};
    QString m_caption;
    int m_picturePosition = 1;
    int m_buttonStyle = 2;
    int m_pictureWidth = 32, m_pictureHeight = 32;
    int m_pictureSize = 1;
    bool m_hasFocus = false, m_isPressed = false, m_isHover = false, m_keyHeld = false;
    bool m_spacePressed = false;       // the space key went down on this button
    bool m_showingHoverPicture = false; // the entry put PictureHover in place of the picture
    short m_lastButton = 0, m_lastShift = 0;
    float m_lastX = 0, m_lastY = 0;
    bool m_showFocusRect = true;
    short m_bevel = 1, m_bevelDepth = 8;
    bool m_transparentBG = false;
    OleColor m_maskColor = 0;
    bool m_xpShowBorderAlways = false;
    bool m_defCurHand = true;
    QString m_soundOver, m_soundClick;
    OleColor m_foreColor = platform::vbButtonText, m_backColor = platform::vbButtonFace;
    bool m_xpDefaultColors = true;
    OleColor m_xpColorPressed = platform::vb3DHighlight, m_xpColorHover = platform::vb3DLight;
    short m_mousePointer = 0;
    std::optional<QCursor> m_mouseIcon;
    bool m_displayAsDefault = false;
};

} // namespace vantrel::controls
