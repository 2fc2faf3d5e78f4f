// searchbox.cpp — SearchBox: [Parts] creation and artwork  [Properties]
// [Change] the change routine and layout  [Input] events of the parts
// [Bag] readProperties / writeProperties.
#include "controls/searchbox.h"

#include "controls/ambient.h"
#include "controls/ownenabled.h"
#include "platform/canvas.h"
#include "platform/inputcodes.h"
#include "platform/propertybag.h"
#include "platform/runtimeerror.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <utility>

namespace vantrel::controls {

using platform::OptionalPicture;
using platform::Picture;
using platform::PropertyBag;

namespace {

constexpr int InvalidPropertyValue = 380;
const QString DefaultText = QStringLiteral("Text1");
const QString DesignTipOptions = QString::fromUtf8("Clique aqui para op\u00e7\u00f5es");
const QString DefaultTipArrow = QString::fromUtf8("Clique aqui para mais op\u00e7\u00f5es");
const QString DefaultTipClear = QStringLiteral("Limpar texto");

// The text box of the control. Qt selects the whole text when the focus
// arrives by Tab; here that is AutoSelect's business, so the text box takes
// every focus as a plain one.
class TextBox final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // QLineEdit selects everything for the Tab, Backtab and Shortcut reasons, and all three become
    // OtherFocusReason here. The event filter has already run selectAll() for AutoSelect by then,
    // and a plain focus leaves that selection standing.
    void focusInEvent(QFocusEvent* event) override
    {
        QFocusEvent plain(QEvent::FocusIn, event->reason() == Qt::MouseFocusReason ? Qt::MouseFocusReason
                                                                                      : Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
    }
};

// The default icon: a magnifying glass, drawn at 32 x 32 and shown at 16 x 16.
QImage magnifierImage()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(70, 90, 120), 3.5));
    painter.setBrush(QColor(220, 235, 250));
    painter.drawEllipse(QRectF(4, 4, 17, 17));
    painter.setPen(QPen(QColor(70, 90, 120), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(19.5, 19.5), QPointF(27, 27));
    return image;
}

// The clear button: a grey disc with a white cross, 16 x 16.
QPixmap clearPixmap()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 150, 150));
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
    painter.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
    return QPixmap::fromImage(image);
}

// The arrow label: a small triangle pointing down in a 12 x 19 label, kept
// to the label's left half, which the text area does not overlap.
QPixmap arrowPixmap()
{
    QImage image(12, 19, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 60, 60));
    // The points reach from x 0 to 6. At 96 dpi the label starts at px(360) = 24 and the text area
    // at px(450) = 30, so the triangle just ends where the text begins; a wider one would run over
    // the text.
    painter.drawPolygon(QPolygon({QPoint(0, 8), QPoint(6, 8), QPoint(3, 11)}));
    return QPixmap::fromImage(image);
}

// The failure exit of the setters and of readProperties(). The callers go on without a return
// after it, so the raise must not come back: setAlignment(-1) would otherwise index in front of
// its table.
void refuse()
{
    platform::raiseRuntimeError(InvalidPropertyValue, QStringLiteral("Invalid property value"));
}

} // namespace

// ---- parts ----------------------------------------------------------------

SearchBox::SearchBox(QWidget* parent)
    : QWidget(parent),
      m_body(new QWidget(this)),
      m_edit(new TextBox(m_body)),
      m_iconPart(new QLabel(this)),
      m_arrowPart(new QLabel(this)),
      m_clearPart(new QLabel(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_edit);
    m_edit->setFrame(false);
    // Set before textChanged is connected below, so the default text does not run the change
    // routine.
    m_edit->setText(DefaultText);
    m_edit->setCursorPosition(0);
    m_edit->installEventFilter(this);

    m_icon = Picture::icon(magnifierImage());
    m_iconPart->setPixmap(QPixmap::fromImage(m_icon->image));
    m_iconPart->setScaledContents(true);
    // Positions and sizes are in twips and go through px(); at 96 dpi this is a 16 x 16 square at
    // (4, 3), as 40 twips are 2.67 pixels and round up.
    m_iconPart->setGeometry(px(60), px(40), px(240), px(240));
    m_iconPart->setToolTip(DesignTipOptions);
    m_arrowPart->setPixmap(arrowPixmap());
    m_arrowPart->setGeometry(px(360), px(0), px(180), px(285));
    m_arrowPart->setToolTip(DesignTipOptions);
    m_clearPart->setPixmap(clearPixmap());
    m_clearPart->setScaledContents(true);
    m_clearPart->setGeometry(px(6540), px(50), px(240), px(240));
    m_clearPart->setToolTip(DefaultTipClear);
    // The hand cursor over the three buttons.
    for (QLabel* part : {m_clearPart, m_arrowPart, m_iconPart}) {
        part->setCursor(Qt::PointingHandCursor);
        part->installEventFilter(this);
    }
    applyColors();
    resize(px(6825), px(330));
    connect(m_edit, &QLineEdit::textChanged, this, [this] { changeRoutine(true); });
    // A widget not yet shown gets its resize event later, so the resize() above places nothing;
    // this call does the first layout. Nothing can be connected to Change yet, so its signal
    // reaches no handler.
    changeRoutine(false);
}

SearchBox::~SearchBox() = default;

void SearchBox::InitProperties()
{
    m_autoSelect = false;
    m_gotoNextTab = true;
    m_buttonClear = true;
    m_buttonIcon = true;
}

QWidget* SearchBox::iconButton() const { return m_iconPart; }
QWidget* SearchBox::arrowButton() const { return m_arrowPart; }
QWidget* SearchBox::clearButton() const { return m_clearPart; }

// A twip is 1/1440 inch: at 96 dpi 15 twips make a pixel, so px(330) = 22 and twips(455) = 6825.
// Both round, so going there and back can shift a value: 40 twips become 3 pixels, which are 45
// twips.
int SearchBox::px(int twips) const { return qRound(twips * logicalDpiX() / 1440.0); }
int SearchBox::twips(int pixels) const { return qRound(pixels * 1440.0 / logicalDpiX()); }

void SearchBox::applyColors()
{
    // The same colours in every state: a disabled box keeps its text colour.
    QPalette palette = m_edit->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, platform::toQColor(m_backColor));
        palette.setColor(group, QPalette::Text, platform::toQColor(m_foreColor));
    }
    m_edit->setPalette(palette);
}

// ---- properties -----------------------------------------------------------

int SearchBox::Alignment() const
{
    const Qt::Alignment horizontal = m_edit->alignment() & Qt::AlignHorizontal_Mask;
    return horizontal == Qt::AlignRight ? 1 : horizontal == Qt::AlignHCenter ? 2 : 0;
}

void SearchBox::setAlignment(int alignment)
{
    // Too large a number falls back to left (5 becomes 0), while a negative one is refused. Both
    // checks must come before the table below is indexed.
    if (alignment > 2)
        alignment = 0;
    if (alignment < 0)
        refuse();
    static constexpr Qt::Alignment sides[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    m_edit->setAlignment(sides[alignment] | Qt::AlignVCenter);
    report("Alignment");
}

void SearchBox::setAutoSelect(bool autoSelect)
{
    m_autoSelect = autoSelect;
    report("AutoSelect");
}

// Clearing the flags matters as much as hiding: changeRoutine() and layoutParts() set visibility
// from them and would show the parts again. Enabling the box does not set them back;
// setButtonClear() and setButtonIcon() do.
void SearchBox::hideButtons()
{
    m_buttonClear = false;
    m_buttonIcon = false;
    m_clearPart->hide();
    m_iconPart->hide();
    m_arrowPart->hide();
}

// Not a plain getter: asking a disabled box also hides its buttons and clears their flags. A box
// that is disabled only through its parent answers true and keeps them.
bool SearchBox::Enabled()
{
    const bool enabled = ownEnabled(*this);
    if (!enabled)
        hideButtons();
    return enabled;
}

void SearchBox::setForeColor(OleColor color)
{
    m_foreColor = color;
    applyColors();
    report("ForeColor");
}

bool SearchBox::Locked() const { return m_edit->isReadOnly(); }

void SearchBox::setLocked(bool locked)
{
    m_edit->setReadOnly(locked);
    report("Locked");
}

void SearchBox::setMaxLength(int length)
{
    if (length < 0)
        refuse();
    // m_maxLength keeps the number as given, 0 meaning no limit, while the text box gets at most
    // 32767. With 40000 the text can therefore never reach m_maxLength, and the jump to the next
    // control does not happen.
    m_maxLength = length;
    m_edit->setMaxLength(length == 0 ? 32767 : std::min(length, 32767));
    report("MaxLength");
}

void SearchBox::setPasswordChar(const QString& character)
{
    m_passwordChar = character.left(1);
    if (m_passwordChar.isEmpty()) {
        m_edit->setEchoMode(QLineEdit::Normal);
        m_edit->setStyleSheet(QString());
    } else {
        m_edit->setEchoMode(QLineEdit::Password);
        m_edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                  .arg(m_passwordChar.at(0).unicode()));
    }
    report("PasswordChar");
}

int SearchBox::SelStart() const
{
    // Without a selection selectionStart() would be -1; the caret position stands in for it, so
    // setSelLength() can select from the caret.
    return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
}

void SearchBox::setSelStart(int start)
{
    if (start < 0)
        refuse();
    m_edit->setCursorPosition(start);
    report("SelStart");
}

int SearchBox::SelLength() const { return static_cast<int>(m_edit->selectedText().size()); }

void SearchBox::setSelLength(int length)
{
    if (length < 0)
        refuse();
    // Starts from the present SelStart: at 2 a length of 3 takes the characters 2 to 4, counted
    // from 0. A length of 0 leaves just the caret.
    m_edit->setSelection(SelStart(), length);
    report("SelLength");
}

QString SearchBox::Text() const { return m_edit->text(); }

void SearchBox::setText(const QString& text)
{
    m_edit->setText(text);
    m_edit->setCursorPosition(0);   // as a Windows text box: the caret goes to the start
    report("Text");
}

QString SearchBox::ToolTipIcon() const { return m_iconPart->toolTip(); }

void SearchBox::setToolTipIcon(const QString& tip)
{
    m_iconPart->setToolTip(tip);
    report("ToolTipIcon");
}

QString SearchBox::ToolTipArrow() const { return m_arrowPart->toolTip(); }

void SearchBox::setToolTipArrow(const QString& tip)
{
    m_arrowPart->setToolTip(tip);
    report("ToolTipArrow");
}

QString SearchBox::ToolTipFechar() const { return m_clearPart->toolTip(); }

void SearchBox::setToolTipFechar(const QString& tip)
{
    m_clearPart->setToolTip(tip);
    report("ToolTipFechar");
}

void SearchBox::setRoundCorners(bool round)
{
    m_roundCorners = round;
    update();
    report("RoundCorners");
}

void SearchBox::setButtonClear(bool show)
{
    if (!ownEnabled(*this))
        return;
    m_buttonClear = show;
    m_clearPart->setVisible(show);
    report("ButtonClear");
    // Has the last word on visibility: with an empty text it hides the button again although show
    // is true, and it fits the text area to the new room.
    layoutParts();
}

void SearchBox::setButtonIcon(bool show)
{
    if (!ownEnabled(*this))
        return;
    m_buttonIcon = show;
    m_iconPart->setVisible(show);
    m_arrowPart->setVisible(show);
    report("ButtonIcon");
    layoutParts();
}

void SearchBox::setIcon(const OptionalPicture& icon)
{
    // An absent or empty picture leaves the present icon in place, so m_icon holds a picture from
    // the constructor on and writeProperties() has one to store.
    if (!icon || icon->type == Picture::None)
        return;
    m_icon = icon;
    m_iconPart->setPixmap(QPixmap::fromImage(icon->image));
    report("Icon");
}

void SearchBox::setGotoNextTab(bool jump)
{
    m_gotoNextTab = jump;
    report("GotoNextTab");
}

// ---- change routine and layout ---------------------------------------------

void SearchBox::changeRoutine(bool textChanged)
{
    // Runs on a change of the text and also around the key events, so Change does not mean that
    // the text differs: one plain letter typed raises it four times, after KeyDown, after
    // KeyPress, when the text box takes the letter and after KeyUp. A disabled box raises nothing.
    if (!ownEnabled(*this))
        return;
    if (m_buttonClear)
        m_clearPart->setVisible(!Text().isEmpty());
    // Only a change of the text that makes it full moves the focus on, once;
    // the key events around it do not move it again.
    const QPointer<SearchBox> alive(this);
    // With MaxLength 5 the fifth character moves the focus. A limit of 0 is left out because an
    // empty text would match it.
    if (textChanged && m_gotoNextTab && m_maxLength != 0 && Text().size() == m_maxLength)
        focusNextChild();
    emit Change();
    // A Change handler may delete the box; its members must not be touched then.
    if (alive)
        layoutParts();
}

void SearchBox::layoutParts()
{
    const int bodyHeight = px(330);
    // The height is fixed: 22 pixels at 96 dpi. The resize can lead back here through
    // resizeEvent(), but the height fits by then and the inner call does not resize again.
    if (height() != bodyHeight)
        resize(width(), bodyHeight);
    const int w = twips(width());
    m_clearPart->move(px(w - 280), px(50));
    m_iconPart->setVisible(m_buttonIcon);
    m_arrowPart->setVisible(m_buttonIcon);
    m_clearPart->setVisible(m_buttonClear && !Text().isEmpty());
    // The room kept for the clear button depends on ButtonClear alone.
    const int left = m_buttonIcon ? 450 : 50;
    // Each figure is the left margin plus the room at the right: 310 twips with the clear button,
    // 50 without (450 + 310 = 760, 50 + 50 = 100). At 96 dpi and 455 pixels, both on, the text
    // area runs from 30 to 434 and the clear button starts at 436.
    const int reserved = m_buttonIcon ? (m_buttonClear ? 760 : 500) : (m_buttonClear ? 360 : 100);
    m_body->setGeometry(px(left), px(40), std::max(0, px(w - reserved)), px(255));
    m_edit->setGeometry(0, 0, m_body->width(), m_body->height());
}

void SearchBox::resizeEvent(QResizeEvent*)
{
    layoutParts();
}

void SearchBox::paintEvent(QPaintEvent*)
{
    platform::Canvas canvas(this);
    const QColor border = platform::toQColor(m_borderColor);
    if (m_roundCorners)
        canvas.roundRect(rect(), 10, 10, border, QColor(Qt::white));
    else
        canvas.rectangle(rect(), border, QColor(Qt::white));
}

// Enabled and Font are set through QWidget, so they hold however they are set.
// Qt announces every change of the enabled state the box shows, a parent's
// included; the box acts on a change of its own.
void SearchBox::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (ownEnabled(*this) != m_enabledSeen) {
            m_enabledSeen = ownEnabled(*this);
            report("Enabled");
            if (!m_enabledSeen)
                hideButtons();
        }
        break;
    case QEvent::FontChange:
        report("Font");
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

// ---- input ------------------------------------------------------------------

bool SearchBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit)
        return editEvent(event);
    // For the three labels just the release counts, and only inside the label, so dragging off a
    // button before letting go cancels the click.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* part = static_cast<QWidget*>(watched);
    if (!part->rect().contains(mouse->position().toPoint()))
        return false;
    short button = platform::vbButton(mouse->button());
    if (watched == m_iconPart) {
        emit IconClick(button);
    } else if (watched == m_arrowPart) {
        emit ArrowClick(button);
    } else if (watched == m_clearPart && ownEnabled(*this) && button == platform::vbLeftButton) {
        m_edit->setText(QString());
        m_clearPart->hide();
        m_edit->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

// Sees the events before the text box does: false lets one through, true swallows it. A handler
// may delete the box, and the text box with it, so after a signal the result is true when alive is
// null; Qt would otherwise go on delivering to a dead object.
bool SearchBox::editEvent(QEvent* event)
{
    const QPointer<SearchBox> alive(this);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // m_forwarding marks the substitute event sent below, which passes this filter too.
        // Without the check KeyDown and KeyPress would be raised again for it, and a handler that
        // changes every character would never end.
        if (m_forwarding || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;   // Tab belongs to the window
        short keyCode = platform::vbKeyCode(*key);
        short shift = platform::vbShift(key->modifiers());
        emit KeyDown(keyCode, shift);
        if (!alive)
            return true;
        changeRoutine(false);
        const short typed = platform::vbKeyAscii(*key);
        if (typed == 0 || !alive)
            return !alive;
        short keyAscii = typed;
        emit KeyPress(keyAscii);
        if (!alive)
            return true;
        changeRoutine(false);
        if (keyAscii == 0)
            return true;    // the handler took the character away
        // Say the handler turns a (97) into A (65): the original event is swallowed and a new one
        // with the text A is sent with the same key and modifiers.
        if (keyAscii != typed) {
            // The handler changed the character: the text box gets that one.
            QKeyEvent changed(QEvent::KeyPress, key->key(), key->modifiers(), QString(QChar(static_cast<ushort>(keyAscii))));
            m_forwarding = true;
            QApplication::sendEvent(m_edit, &changed);
            m_forwarding = false;
            return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        short keyCode = platform::vbKeyCode(*key);
        short shift = platform::vbShift(key->modifiers());
        emit KeyUp(keyCode, shift);
        if (alive)
            changeRoutine(false);
        return !alive;
    }
    case QEvent::MouseButtonPress:
        m_endingDoubleClick = false;
        return false;
    case QEvent::MouseButtonRelease: {
        // The first release of a double-click has raised Click; the one
        // that ends it raises nothing.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Qt sends press, release, double-click, release. The mark is read and cleared in one
        // step, so it silences the second release and no later one.
        const bool ends = std::exchange(m_endingDoubleClick, false);
        if (!ends && mouse->button() == Qt::LeftButton && m_edit->rect().contains(mouse->position().toPoint()))
            emit Click();
        return !alive;
    }
    case QEvent::MouseButtonDblClick:
        // Set before the signal, because the box may be gone after it.
        m_endingDoubleClick = true;
        emit DblClick();
        return !alive;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        short buttons = platform::vbButtons(mouse->buttons());
        short shift = platform::vbShift(mouse->modifiers());
        float x = static_cast<float>(mouse->position().x());
        float y = static_cast<float>(mouse->position().y());
        emit MouseMove(buttons, shift, x, y);
        return !alive;
    }
    case QEvent::FocusIn:
        if (ownEnabled(*this)) {
            m_borderColor = FocusBorderColor;
            update();
        }
        if (m_autoSelect)
            m_edit->selectAll();
        return false;
    case QEvent::FocusOut:
        if (ownEnabled(*this)) {
            m_borderColor = BorderColor;
            update();
        }
        return false;
    default:
        return false;
    }
}

// ---- property bag ------------------------------------------------------------

void SearchBox::readProperties(const PropertyBag& bag)
{
    // Checked here because setAlignment() would quietly turn a stored 3 or more into 0.
    const int alignment = bag.read<int>(QStringLiteral("Alignment"), 0);
    if (alignment < 0 || alignment > 2)
        refuse();   // the text box takes only its three alignments
    setAlignment(alignment);
    m_autoSelect = bag.read<bool>(QStringLiteral("AutoSelect"), false);
    m_backColor = bag.read<quint32>(QStringLiteral("BackColor"), platform::vbWindowBackground);
    setFont(bag.read<QFont>(QStringLiteral("Font"), ambientFont(*this)));
    m_foreColor = bag.read<quint32>(QStringLiteral("ForeColor"), platform::vbWindowText);
    applyColors();
    m_edit->setReadOnly(bag.read<bool>(QStringLiteral("Locked"), false));
    // Taken as seen first: a box saved disabled keeps the buttons it was saved with.
    m_enabledSeen = bag.read<bool>(QStringLiteral("Enabled"), true);
    setEnabled(m_enabledSeen);
    // MaxLength has to come before Text: the text box cuts what setText() gives it to the limit in
    // force, so abcdef becomes abcd with a limit of 4.
    setMaxLength(bag.read<int>(QStringLiteral("MaxLength"), 0));
    setPasswordChar(bag.read<QString>(QStringLiteral("PasswordChar"), QString()));
    setSelStart(bag.read<int>(QStringLiteral("SelStart"), 0));
    m_edit->insert(bag.read<QString>(QStringLiteral("SelText"), QString()));
    setSelLength(bag.read<int>(QStringLiteral("SelLength"), 0));
    m_edit->setText(bag.read<QString>(QStringLiteral("Text"), DefaultText));
    m_edit->setCursorPosition(0);
    m_iconPart->setToolTip(bag.read<QString>(QStringLiteral("ToolTipIcon"), QString()));
    m_arrowPart->setToolTip(bag.read<QString>(QStringLiteral("ToolTipArrow"), DefaultTipArrow));
    m_clearPart->setToolTip(bag.read<QString>(QStringLiteral("ToolTipFechar"), DefaultTipClear));
    // Stored as a number: writeProperties() uses 4 or 0, and any other number but 0 reads as round
    // too.
    m_roundCorners = bag.read<int>(QStringLiteral("RoundCorners"), 4) != 0;
    // Applied even to a box saved disabled: its buttons show until Enabled is used.
    m_buttonClear = bag.read<bool>(QStringLiteral("ButtonClear"), true);
    // Set directly, since setButtonClear() and setButtonIcon() do nothing on a disabled box;
    // layoutParts() at the end shows the result.
    m_buttonIcon = bag.read<bool>(QStringLiteral("ButtonIcon"), true);
    setIcon(bag.readOptional<Picture>(QStringLiteral("Icon")));
    m_gotoNextTab = bag.read<bool>(QStringLiteral("GotoNextTab"), true);
    // Comes after Text, since setText() drops any selection.
    if (m_autoSelect)
        m_edit->selectAll();
    update();
    layoutParts();
}

// The last argument is the entry's default and must match the one readProperties() gives for the
// same name; if the two differ, a value can come back changed after a save and a load.
void SearchBox::writeProperties(PropertyBag& bag) const
{
    bag.write(QStringLiteral("Alignment"), Alignment(), 0);
    bag.write(QStringLiteral("AutoSelect"), m_autoSelect, false);
    bag.write(QStringLiteral("BackColor"), m_backColor, platform::vbWindowBackground);
    bag.write(QStringLiteral("Font"), font(), ambientFont(*this));
    bag.write(QStringLiteral("ForeColor"), m_foreColor, platform::vbWindowText);
    bag.write(QStringLiteral("Locked"), Locked(), false);
    // The box's own state: saved under a disabled parent, a box that is itself enabled is still
    // stored as enabled.
    bag.write(QStringLiteral("Enabled"), ownEnabled(*this), true);
    bag.write(QStringLiteral("MaxLength"), m_maxLength, 0);
    bag.write(QStringLiteral("PasswordChar"), m_passwordChar, QString());
    bag.write(QStringLiteral("SelStart"), SelStart(), 0);
    bag.write(QStringLiteral("SelText"), m_edit->selectedText(), QString());
    bag.write(QStringLiteral("SelLength"), SelLength(), 0);
    bag.write(QStringLiteral("Text"), Text(), DefaultText);
    bag.write(QStringLiteral("ToolTipIcon"), ToolTipIcon(), QString());
    bag.write(QStringLiteral("ToolTipArrow"), ToolTipArrow(), DefaultTipArrow);
    bag.write(QStringLiteral("ToolTipFechar"), ToolTipFechar(), DefaultTipClear);
    bag.write(QStringLiteral("RoundCorners"), m_roundCorners ? 4 : 0, 4);
    bag.write(QStringLiteral("ButtonClear"), m_buttonClear, true);
    bag.write(QStringLiteral("ButtonIcon"), m_buttonIcon, true);
    bag.write(QStringLiteral("Icon"), platform::optionalValue(m_icon), QVariant());
    bag.write(QStringLiteral("GotoNextTab"), m_gotoNextTab, true);
}

} // namespace vantrel::controls
