#pragma once

#include "controls/ownenabled.h"
#include "platform/olecolor.h"
#include "platform/picture.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

namespace vantrel::platform {
class PropertyBag;
}

namespace vantrel::controls {

struct FrameLook;

// A container that groups the controls placed on it inside a drawn frame
// with a caption, in one of nine styles. Every property change redraws the
// frame's kept image at once; paintEvent shows that image.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    using OleColor = platform::OleColor;

    explicit FrameBox(QWidget* parent = nullptr);
    ~FrameBox() override;

    // The window's property bag: fresh defaults for a frame placed new,
    // loading of saved settings, saving.
    void initProperties();
    void readProperties(const platform::PropertyBag& bag);
    void writeProperties(platform::PropertyBag& bag) const;

    OleColor FrameColor() const { return m_frameColor; }
    void setFrameColor(OleColor color);
    OleColor FillColor() const { return m_fillColor; }
    void setFillColor(OleColor color);
    bool RoundedCornerTxtBox() const { return m_roundedCornerTxtBox; }
    void setRoundedCornerTxtBox(bool rounded);
    // The frame's own enabled state (QWidget::setEnabled sets it; a disabled
    // parent does not change it): the frame draws in the disabled colours
    // while it is off, and a change of it is passed on to every contained
    // control.
    bool Enabled() const { return ownEnabled(*this); }
    int TxtBoxShadow() const { return m_txtBoxShadow; }
    void setTxtBoxShadow(int shadow);
    bool RoundedCorner() const { return m_roundedCorner; }
    void setRoundedCorner(bool rounded);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);
    int Style() const { return m_style; }
    void setStyle(int style);          // also applies the style's own defaults
    int TextBoxHeight() const { return m_textBoxHeight; }
    void setTextBoxHeight(int height);
    OleColor TextColor() const { return m_textColor; }
    void setTextColor(OleColor color);
    OleColor TextBoxColor() const { return m_textBoxColor; }
    void setTextBoxColor(OleColor color);
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color);
    // Setting copies bold, italic, name and size into the frame's own font.
    QFont Font() const { return font(); }
    void setFont(const QFont& source);
    const platform::OptionalPicture& Picture() const { return m_picture; }
    void setPicture(const platform::OptionalPicture& picture);
    int IconSize() const { return m_iconSize; }
    void setIconSize(int size);
    int IconAlignment() const { return m_iconAlignment; }
    void setIconAlignment(int alignment);
    int ThemeColor() const { return m_themeColor; }
    void setThemeColor(int theme);
    OleColor ColorFrom() const { return m_colorFrom; }
    void setColorFrom(OleColor color);
    OleColor ColorTo() const { return m_colorTo; }
    void setColorTo(OleColor color);
    int HeaderStyle() const { return m_headerStyle; }
    void setHeaderStyle(int style);
    int GradientHeaderStyle() const { return m_gradientHeaderStyle; }
    void setGradientHeaderStyle(int style);

    // The kept image, as the last redraw left it.
    const QImage& image() const { return m_image; }

signals:
    void MouseMove(short Button, short Shift, float X, float Y);
    // Tells the host that the property of that name changed.
    void propertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void drawFrame();
    FrameLook look() const;
    void setThemeColors();
    void setDisabledColors();
    void setStyleDefaults();
    unsigned drawTextFlags() const;
    void enableContainedControls(bool enabled);
    void report(const QString& name) { emit propertyChanged(name); }
    OleColor ambientBackColor() const;

    OleColor m_frameColor = 0;
    OleColor m_fillColor = 0;
    bool m_roundedCornerTxtBox = false;
    bool m_enabledSeen = true;   // the own state last acted on, told apart from a parent's change
    int m_txtBoxShadow = 0;
    bool m_roundedCorner = false;
    QString m_caption;
    int m_alignment = 2;
    int m_style = 0;
    int m_textBoxHeight = 22;
    OleColor m_textColor = 0;
    OleColor m_textBoxColor = 0;
    OleColor m_backColor = 0;
    platform::OptionalPicture m_picture;
    int m_iconSize = 16;
    int m_iconAlignment = 0;
    int m_themeColor = 0;
    OleColor m_colorFrom = 10395391;
    OleColor m_colorTo = 15790335;
    int m_headerStyle = 0;
    int m_gradientHeaderStyle = 0;

    OleColor m_themeStartColor = 0;
    OleColor m_themeEndColor = 0;
    OleColor m_themeLineColor = 0;
    OleColor m_disabledFrameColor = 0;
    OleColor m_disabledTextBoxColor = 0;
    OleColor m_disabledFillColor = 0;
    OleColor m_disabledEndColor = 0;
    OleColor m_disabledStartColor = 0;
    OleColor m_disabledLineColor = 0;
    OleColor m_surfaceColor = 0;   // the surface's background, BackColor translated
    int m_captionWidth = 0;
    int m_captionHeight = 0;
    QImage m_image;
};

} // namespace vantrel::controls
