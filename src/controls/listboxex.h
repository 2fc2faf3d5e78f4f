#pragma once

#include "controls/listboxex_lines.h"
#include "controls/presstracker.h"
#include "platform/olecolor.h"
#include "platform/picture.h"

#include <QImage>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QScrollBar;

namespace vantrel::platform {
class Canvas;
class PropertyBag;
}

namespace vantrel::controls {

class ListBoxExPopup;

// ListBoxEx: the drawn list box of the event log. A list of text lines, each
// with an icon number and a bold flag, with single or multiple selection and
// a vertical scroll bar; lines added with AddItem appear at the next Refresh.
// Properties are getter/setter pairs under their own names; the control's
// font is the widget's own font (setFont), which keeps RowHeight at least one
// text line high. Every change of a property is reported with PropertyChanged.
class ListBoxEx : public QWidget {
    Q_OBJECT
public:
    explicit ListBoxEx(QWidget* parent = nullptr);
    ~ListBoxEx() override;

    void readProperties(const platform::PropertyBag& bag);
    void writeProperties(platform::PropertyBag& bag) const;

    // Lines. Positions outside the list raise the runtime's error 5.
    int ListCount() const { return m_lines.count(); }
    QString List(int index) const;             // "" outside the list
    void setList(int index, const QString& text);
    int ListIcon(int index) const;
    void setListIcon(int index, int icon);
    bool ListBold(int index) const;
    void setListBold(int index, bool bold);
    QString Text() const;                      // text of the current line
    void AddItem(const QString& text, int index = -1, int icon = -1, bool bold = false);
    void Remove(int index);                    // -1: the current line
    void Clear();
    void Refresh();

    // Current line and selection.
    int ListIndex() const;                     // -1 while the list is empty
    void setListIndex(int index);
    int SelCount() const { return static_cast<int>(m_selection.size()); }
    int SelItem(int selIndex) const;           // 0 beyond the selection
    void ClearSelection();
    void SelectAll();
    bool MultiSelect() const { return m_multiSelect; }
    void setMultiSelect(bool on);

    // Look.
    platform::OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(platform::OleColor color);
    platform::OleColor BackColor() const { return m_backColor; }
    void setBackColor(platform::OleColor color);
    platform::OleColor SelColor() const { return m_selColor; }
    void setSelColor(platform::OleColor color);
    platform::OleColor SelForeColor() const { return m_selForeColor; }
    void setSelForeColor(platform::OleColor color);
    platform::OleColor GridColor() const { return m_gridColor; }
    void setGridColor(platform::OleColor color);
    platform::OleColor BackGradientCol() const { return m_backGradientCol; }
    void setBackGradientCol(platform::OleColor color);
    platform::OleColor SelGradientCol() const { return m_selGradientCol; }
    void setSelGradientCol(platform::OleColor color);
    int BackGradient() const { return m_backGradient; }
    void setBackGradient(int style);
    int SelGradient() const { return m_selGradient; }
    void setSelGradient(int style);
    const platform::OptionalPicture& Picture() const { return m_picture; }   // drawn at the top-left
    void setPicture(const platform::OptionalPicture& picture);
    int Appearance() const { return m_appearance; }       // 0 flat, 1 3D
    void setAppearance(int appearance);
    int BorderStyle() const { return m_borderStyle; }     // 0 none, 1 single
    void setBorderStyle(int style);
    bool FullRowSelect() const { return m_fullRowSelect; }
    void setFullRowSelect(bool on);
    bool FocusRectangle() const { return m_focusRectangle; }
    void setFocusRectangle(bool on);
    bool ShowIcon() const { return m_showIcon; }
    void setShowIcon(bool on);
    bool StrechIcon() const { return m_strechIcon; }
    void setStrechIcon(bool on);
    bool IconFocus() const { return m_iconFocus; }
    void setIconFocus(bool on);
    int TextAlignment() const { return m_textAlignment; } // dt:: text flags
    void setTextAlignment(int flags);
    bool GridLines() const { return m_gridLines; }
    void setGridLines(bool on);
    int RowHeight() const { return m_rowHeight; }
    void setRowHeight(int height);
    int SelectionStyle() const { return m_selectionStyle; } // 1 blended, else plain
    void setSelectionStyle(int style);
    int SortOrder() const { return m_sortOrder; }          // 0 none, -1 ascending, 1 descending
    void setSortOrder(int order);
    bool FlatScrollBar() const { return m_flatScrollBar; }
    void setFlatScrollBar(bool on);
    bool AutoHideScrollBars() const { return m_autoHideScrollBars; }
    void setAutoHideScrollBars(bool on);
    // The icons: icon number n is the n-th picture, counted from 1 as image
    // lists count them. Held as given, not saved.
    void setImageList(std::shared_ptr<const QList<platform::Picture>> images);

    // Helpers the list offers its users.
    QStringList SplitToLines(const QString& text, int length, bool filterLines = true) const;
    static bool IsDelim(const QString& character);
    static platform::OleColor BlendColor(platform::OleColor from, platform::OleColor to, int alpha);
    static std::int32_t TranslateColor(platform::OleColor color);

signals:
    void MouseEnter();
    void MouseLeave();
    void MouseClick();
    void SelChange();
    void DbClick();
    void MouseUp(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseDown(int button, int shift, float x, float y);
    void PropertyChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SelectionColors;

    // [Layout]
    int borderWidth() const;
    QRect surfaceRect() const;                 // the drawing area, in widget pixels
    int scaleWidth() const { return surfaceRect().width(); }
    int scaleHeight() const { return surfaceRect().height(); }
    int letterHeight() const;                  // height of "A" in the font
    void layoutScrollBar();
    // [Scroll bar]
    int topRow() const;
    void setTopRow(int row);
    void setBarShown(bool shown);
    void scrollIntoView(int index);
    // [Paint]
    void DrawList();
    void paintSurface();
    SelectionColors selectionColors() const;
    void drawRow(platform::Canvas& canvas, int index, int y, const SelectionColors& colors);
    void drawItemText(platform::Canvas& canvas, const ListLine& line, int x, int y);
    void drawItemIcon(platform::Canvas& canvas, const platform::Picture& picture, int x, int y, int w, int h);
    const platform::Picture* iconPicture(int icon) const;
    void clampListIndex();
    bool isSelected(int index) const;
    void selectOnly(int index);
    void selectRange(int from, int to);
    void changed(const QString& name);         // report, then redraw
    template <typename T>
    void assign(T& member, T value, const char* name);
    // [Input]
    void handlePress(int button, int shift, Qt::KeyboardModifiers keys, double x, double y);
    bool setListIndexSafe(int index);
    enum class DragRound { Continue, Left, Ended };
    DragRound singleDragRound(double y);
    void dragTick();
    void pointerEntered();
    void pointerLeft();
    // [Popup]
    void showCompleteText(int row);
    void hidePopup();

    ListBoxExLines m_lines;
    std::vector<int> m_selection;              // kept in ascending order
    int m_listIndex = -1;
    int m_anchorIndex = 0;
    int m_visibleRows = 0;
    double m_rowPitch = 0;
    int m_iconColumnWidth = 0;
    bool m_hasFocus = false;
    bool m_pointerInside = false;
    int m_lastPointedRow = 0;
    bool m_mouseInside = false;
    int m_popupRow = -100;
    bool m_loading = false;

    platform::OleColor m_foreColor = platform::vbButtonText;
    platform::OleColor m_backColor = platform::vbWhite;
    platform::OleColor m_selColor = 16747546;
    platform::OleColor m_selForeColor = platform::vbWhite;
    platform::OleColor m_gridColor = platform::vbButtonFace;
    platform::OleColor m_backGradientCol = 12632256;
    platform::OleColor m_selGradientCol = platform::vbWhite;
    int m_backGradient = 0;
    int m_selGradient = 0;
    platform::OptionalPicture m_picture;
    int m_appearance = 1;
    int m_borderStyle = 1;
    bool m_fullRowSelect = false;
    bool m_multiSelect = false;
    bool m_focusRectangle = true;
    bool m_showIcon = false;
    bool m_strechIcon = false;
    bool m_iconFocus = true;
    int m_textAlignment = 0;
    bool m_gridLines = false;
    int m_rowHeight = 22;
    int m_selectionStyle = 1;
    int m_sortOrder = 0;
    bool m_flatScrollBar = false;
    bool m_autoHideScrollBars = false;
    std::shared_ptr<const QList<platform::Picture>> m_imageList;

    QImage m_surface;                          // the retained picture of the list
    bool m_surfaceStale = true;                // DrawList asked for a new one
    QScrollBar* m_bar;
    bool m_barShown = false;
    ListBoxExPopup* m_popup;
    PressTracker m_press;
    bool m_leftHeld = false;
    double m_dragY = 0;
    QTimer m_dragTimer;
    int m_wheelRemainder = 0;
};

} // namespace vantrel::controls
