#pragma once

#include "platform/olecolor.h"
#include "platform/picture.h"

#include <QFont>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace vantrel::platform {
class PropertyBag;
}

namespace vantrel::controls {

// A one-line text box drawn as a rounded white box with a coloured border,
// with an optional icon button and arrow at the left and a clear button at
// the right that shows while the box holds text. Editing (cursor, selection,
// undo, input methods) is the inner QLineEdit's; the box lays it out, draws
// its body and raises the inner box's events as its own.
class SearchBox : public QWidget {
    Q_OBJECT
public:
    using OleColor = platform::OleColor;

    explicit SearchBox(QWidget* parent = nullptr);
    ~SearchBox() override;

    // The settings of a box placed new on a window.
    void InitProperties();

    int Alignment() const;              // 0 left, 1 right, 2 centre
    void setAlignment(int alignment);   // above 2 is 0
    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool autoSelect);
    // The box's own enabled state (QWidget::setEnabled sets it; a disabled
    // parent does not change it). Turning it off drops the buttons, and so
    // does reading it while it is off.
    bool Enabled();
    // The font of the text (QWidget::setFont sets it).
    QFont Font() const { return font(); }
    OleColor CorDoTexto() const { return m_foreColor; }   // the text colour, read only
    void setForeColor(OleColor color);                     // the text colour, write only
    bool Locked() const;
    void setLocked(bool locked);
    int MaxLength() const { return m_maxLength; }
    void setMaxLength(int length);      // 0: no limit
    QString PasswordChar() const { return m_passwordChar; }
    void setPasswordChar(const QString& character);
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString Text() const;
    void setText(const QString& text);
    QString ToolTipIcon() const;
    void setToolTipIcon(const QString& tip);
    QString ToolTipArrow() const;
    void setToolTipArrow(const QString& tip);
    QString ToolTipFechar() const;
    void setToolTipFechar(const QString& tip);
    bool RoundCorners() const { return m_roundCorners; }
    void setRoundCorners(bool round);
    bool ButtonClear() const { return m_buttonClear; }
    void setButtonClear(bool show);
    bool ButtonIcon() const { return m_buttonIcon; }
    void setButtonIcon(bool show);
    platform::OptionalPicture Icon() const { return m_icon; }
    void setIcon(const platform::OptionalPicture& icon);
    bool GotoNextTab() const { return m_gotoNextTab; }
    void setGotoNextTab(bool jump);
    void About() {}

    void readProperties(const platform::PropertyBag& bag);
    void writeProperties(platform::PropertyBag& bag) const;

    // The parts, for the window's tests: the inner text box, the icon, arrow
    // and clear buttons, and the border colour now.
    QLineEdit* editor() const { return m_edit; }
    QWidget* iconButton() const;
    QWidget* arrowButton() const;
    QWidget* clearButton() const;
    OleColor borderColor() const { return m_borderColor; }

    static constexpr OleColor BorderColor = 0x00B99D7Fu;
    static constexpr OleColor FocusBorderColor = 0x000096E7u;

signals:
    void Change();
    void Click();
    void DblClick();
    void IconClick(short& Button);
    void ArrowClick(short& Button);
    void KeyPress(short& KeyAscii);
    void KeyUp(short& KeyCode, short& Shift);
    void KeyDown(short& KeyCode, short& Shift);
    void MouseMove(short& Button, short& Shift, float& X, float& Y);
    void propertyChanged(const QString& name);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void report(const char* name) { emit propertyChanged(QString::fromLatin1(name)); }
    void changeRoutine(bool textChanged);
    void layoutParts();
    void applyColors();
    void hideButtons();
    bool editEvent(QEvent* event);
    int px(int twips) const;
    int twips(int pixels) const;

    QWidget* m_body;        // the text area, holding the text box
    QLineEdit* m_edit;
    QLabel* m_iconPart;
    QLabel* m_arrowPart;
    QLabel* m_clearPart;
    platform::OptionalPicture m_icon;
    bool m_autoSelect = false;
    bool m_gotoNextTab = true;
    bool m_buttonClear = true;
    bool m_buttonIcon = true;
    bool m_roundCorners = true;
    bool m_enabledSeen = true;   // the own state last acted on, told apart from a parent's change
    int m_maxLength = 0;
    QString m_passwordChar;
    OleColor m_backColor = platform::vbWindowBackground;
    OleColor m_foreColor = platform::vbWindowText;
    OleColor m_borderColor = BorderColor;
    bool m_forwarding = false;   // a key event the box sends on to the text box itself
    bool m_endingDoubleClick = false;   // the next release is the second of a double-click
};

} // namespace vantrel::controls
