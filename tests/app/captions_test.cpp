// Every caption of every window, in each interface language, fits the room
// its control gives it and stands clear of the other controls and pictures
// shown with it: the main window (both pages), the agreement, the splash
// window and the rules editor, loaded as the program loads them, and the
// rules editor again after each step that sets texts of its own.
#include "app/frmlicense.h"
#include "app/frmsplash.h"
#include "app/languagetable.h"
#include "app/main/frmvtl.h"
#include "app/main/programfolder.h"
#include "app/mymod.h"
#include "controls/framebox.h"
#include "controls/grid/cellgrid.h"
#include "controls/searchbox.h"
#include "controls/tabstrip.h"
#include "controls/xpbtn.h"
#include "controls/xpstyle.h"
#include "platform/canvas.h"
#include "rules/frmgrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantrel::app;
namespace ctl = vantrel::controls;
namespace pf = vantrel::platform;

namespace {

// One caption: whether it fits, and what it needs against the room it has.
struct Fit {
    QString text;
    bool fits = true;
    QString measure;
};

Fit widthFit(const QString& text, int needed, int room)
{
    return {text, needed <= room, QStringLiteral("needs %1 pixels, has %2").arg(needed).arg(room)};
}

// Where a button's own layout puts its caption's text (its rectangle without
// the side margins the button adds) and its picture (empty without one).
struct ButtonParts {
    QRect text, picture;
};
ButtonParts buttonParts(ctl::XPbtn& button)
{
    const QSize face = button.size();
    QImage surface(face, QImage::Format_RGB32);
    pf::Canvas canvas(&surface);
    canvas.setFont(button.Font().font());
    ctl::XPbtnLayoutInput input;
    input.face = face;
    input.hasPicture = button.Picture().has_value();
    input.hasCaption = true;
    input.picture = QSize(button.PictureWidth(), button.PictureHeight());
    input.picturePosition = button.PicturePosition();
    input.caption = ctl::measureCaption(canvas, button.Caption(),
                                        pf::fromLTRB(ctl::XPbtnMargin, ctl::XPbtnMargin, face.width() - ctl::XPbtnMargin,
                                                     face.height() - ctl::XPbtnMargin));
    const ctl::XPbtnLayout layout = ctl::CalcLayout(input, {});
    const int margin = ctl::captionMargin(button.Font().font());
    return {layout.caption.adjusted(margin, 0, -margin, 0), input.hasPicture ? layout.picture : QRect()};
}

QString box(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A button's caption is cut when its text or its picture stands beyond the
// face, or the one over the other.
Fit buttonFit(ctl::XPbtn& button)
{
    const auto [text, picture] = buttonParts(button);
    const QRect faceRect(QPoint(0, 0), button.size());
    const bool fits = faceRect.contains(text) && (picture.isNull() || faceRect.contains(picture))
                      && !text.intersects(picture);
    return {button.Caption(), fits,
            QStringLiteral("text at %1, picture at %2, face %3x%4")
                .arg(box(text), picture.isNull() ? QStringLiteral("none") : box(picture))
                .arg(faceRect.width())
                .arg(faceRect.height())};
}

// Header style 6: a tab as wide as the caption and 10 pixels more, standing
// 15 pixels in from the right edge with its slanted edge (half the tab's
// height); where it does not fit, the frame narrows it and cuts the caption.
Fit frameFit(const ctl::FrameBox& frame)
{
    const QFontMetrics metrics(frame.Font());
    const int tabHeight = metrics.height() + 5;
    return widthFit(frame.Caption(), metrics.horizontalAdvance(frame.Caption()) + 10 + tabHeight / 2 + 15 + 1,
                    frame.width() - 1);
}

// The strip's tabs stand side by side, each as its caption needs.
Fit tabsFit(ctl::TabStrip& strip)
{
    strip.grab();   // the tab geometry is that of the last paint
    QStringList captions;
    int right = 0;
    for (int i = 0; i < strip.Tabs(); ++i) {
        captions << strip.TabCaption(i);
        right = std::max(right, strip.tabInfo(i).Left + strip.tabInfo(i).Width);
    }
    return widthFit(captions.join(QLatin1Char('|')), right, strip.width());
}

// A line edit keeps two pixels free at either end of its text.
Fit editFit(const QLineEdit& edit, const QString& text)
{
    return widthFit(text, edit.fontMetrics().horizontalAdvance(text) + 4, edit.width());
}

struct Control {
    QString name;
    std::function<std::vector<Fit>()> fits;
};

template <class Widget>
Control sized(const QString& name, Widget* widget)
{
    return {name, [widget] { return std::vector<Fit>{widthFit(widget->text(), widget->sizeHint().width(), widget->width())}; }};
}

Control button(const QString& name, ctl::XPbtn* widget)
{
    return {name, [widget] {
                return widget->Caption().isEmpty() ? std::vector<Fit>{} : std::vector<Fit>{buttonFit(*widget)};
            }};
}

Control frame(const QString& name, ctl::FrameBox* widget)
{
    return {name, [widget] { return std::vector<Fit>{frameFit(*widget)}; }};
}

Control languageBox(const QString& name, QComboBox* box)
{
    return {name, [box] {
                std::vector<Fit> fits;
                for (int i = 0; i < box->count(); ++i)
                    fits.push_back(editFit(*box->lineEdit(), box->itemText(i)));
                return fits;
            }};
}

Control textBox(const QString& name, ctl::SearchBox* box)
{
    return {name, [box] { return std::vector<Fit>{editFit(*box->editor(), box->Text())}; }};
}

// A column heading stands between 5 pixels from the column's left edge and 6
// from its right one.
Control columns(const QString& name, ctl::grid::CellGrid* grid)
{
    return {name, [grid] {
                std::vector<Fit> fits;
                const QFontMetrics metrics(grid->FontHeader());
                const auto& model = grid->model();
                for (int col = 0; col < model.Cols(); ++col)
                    if (model.ColVisible(col))
                        fits.push_back(widthFit(model.ColHeading(col), metrics.horizontalAdvance(model.ColHeading(col)),
                                                model.ColWidthPx(col) - 11));
                return fits;
            }};
}

template <std::size_t N, class Widget>
void addArray(std::vector<Control>& list, const QString& name, const std::array<Widget*, N>& widgets,
              Control (*make)(const QString&, Widget*))
{
    for (std::size_t i = 0; i < N; ++i)
        list.push_back(make(QStringLiteral("%1(%2)").arg(name).arg(i), widgets[i]));
}

std::vector<Control> everyCaption()
{
    std::vector<Control> list;
    FrmVTL& main = frmVTL();
    addArray(list, "FrmVTL.ChkCustom", main.ChkCustom, &sized<QCheckBox>);
    addArray(list, "FrmVTL.Opt", main.Opt, &sized<QRadioButton>);
    addArray(list, "FrmVTL.XPbtn", main.XPbtn, &button);
    addArray(list, "FrmVTL.FrameBox", main.FrameBox, &frame);
    list.push_back(sized("FrmVTL.LblLNG", main.LblLNG));
    list.push_back(languageBox("FrmVTL.CmbLNG", main.CmbLNG));

    FrmLicense& license = frmLicense();
    addArray(list, "FrmLicense.XPcmdOK", license.XPcmdOK, &button);
    list.push_back(sized("FrmLicense.ChkOK", license.ChkOK));
    list.push_back(languageBox("FrmLicense.CmbLNG", license.CmbLNG));

    FrmSplash& splash = frmSplash();
    list.push_back(sized("frmSplash.LblSplash", splash.LblSplash));
    list.push_back(sized("frmSplash.LabRev", splash.LabRev));
    list.push_back(sized("frmSplash.LblCR", splash.LblCR));

    vantrel::rules::FrmGrid& rules = vantrel::rules::frmGrid();
    addArray(list, "FrmGrid.OptP", rules.OptP, &sized<QRadioButton>);
    addArray(list, "FrmGrid.XPbtnGrid", rules.XPbtnGrid, &button);
    addArray(list, "FrmGrid.Lbldata", rules.Lbldata, &sized<QLabel>);
    addArray(list, "FrmGrid.TxtRules", rules.TxtRules, &textBox);
    addArray(list, "FrmGrid.CellGrid", rules.CellGrid, &columns);
    list.push_back(sized("FrmGrid.LblNFO", rules.LblNFO));
    list.push_back({"FrmGrid.aTab", [&rules] { return std::vector<Fit>{tabsFit(*rules.aTab)}; }});
    return list;
}

class Captions : public vantrel::app::testing::ProgramFolderTest {};

} // namespace

TEST_F(Captions, EveryCaptionFitsItsControlInEveryLanguage)
{
    write("eula.txt", "accepted\r\n");
    ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
    const std::vector<Control> controls = everyCaption();
    // The rules editor changes its texts as the user goes through it: the set
    // switch its info line, CONTINUE the captions of the new-rule page, back
    // to the main window those of view mode again.
    vantrel::rules::FrmGrid& rules = vantrel::rules::frmGrid();
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"as loaded", [] {}},
        {"default set", [&rules] { QTest::mouseClick(rules.OptP[0], Qt::LeftButton); }},
        {"custom set", [&rules] { QTest::mouseClick(rules.OptP[1], Qt::LeftButton); }},
        {"after CONTINUE", [&rules] { rules.XPbtnGrid_Click(0); }},
        {"back", [&rules] { rules.XPbtnGrid_Click(3); }},
    };
    for (const char* language : {"ENGLISH", "ITALIANO", "ESPANOL", "FRENCH"}) {
        // As the user chooses it in the agreement's language box; the options
        // page's APPLY then reloads the rules grids with their headings.
        FrmLicense& license = frmLicense();
        license.CmbLNG->setCurrentIndex(license.CmbLNG->findText(language));
        license.CmbLNG_Click();
        frmVTL().XPbtn_Click(4);
        ASSERT_TRUE(MyMod().LangFile.endsWith(chooseLanguage(language).languageFile)) << language;
        rules.showFromMain();
        for (const auto& [step, take] : steps) {
            take();
            for (const Control& control : controls)
                for (const Fit& fit : control.fits())
                    EXPECT_TRUE(fit.fits) << language << " " << step << " " << qPrintable(control.name) << " \""
                                          << qPrintable(fit.text) << "\": " << qPrintable(fit.measure);
        }
    }
}

// [Overlap] Every text a window shows stands clear of the other controls and
// pictures shown with it, on every window and each of its pages.
namespace {

// The tab of a frame's header style 6, at least 100 pixels wide.
QRect frameTab(const ctl::FrameBox& frame)
{
    const QFontMetrics metrics(frame.Font());
    return {0, 0, std::max(metrics.horizontalAdvance(frame.Caption()) + 10, 100), metrics.height() + 5};
}

// A check box's or option button's caption, after its indicator.
QRect buttonCaption(QAbstractButton& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room = button.style()->subElementRect(contents, &option, &button);
    return {room.left(), room.top(), std::min(room.width(), button.fontMetrics().horizontalAdvance(button.text())),
            room.height()};
}

// What a label paints: the ink of its text, or its picture; nothing else,
// since its background is its container's.
QRect labelPaint(const QLabel& label)
{
    const QRect room = label.contentsRect();
    const QFontMetrics metrics = label.fontMetrics();
    if (label.text().isEmpty()) {
        const QSize picture = label.pixmap().deviceIndependentSize().toSize();
        return QStyle::alignedRect(label.layoutDirection(), label.alignment(), picture, room) & room;
    }
    if (label.wordWrap())
        return metrics.boundingRect(room, int(label.alignment()) | Qt::TextWordWrap, label.text()) & room;
    const QRect line = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                           QSize(metrics.horizontalAdvance(label.text()), metrics.height()), room);
    return metrics.tightBoundingRect(label.text()).translated(line.left(), line.top() + metrics.ascent()) & room;
}

// Where a widget shows text of its own, in its own coordinates.
std::vector<QRect> textAreas(QWidget& widget)
{
    if (auto* button = qobject_cast<ctl::XPbtn*>(&widget))
        return button->Caption().isEmpty() ? std::vector<QRect>{} : std::vector<QRect>{buttonParts(*button).text};
    if (auto* frame = qobject_cast<ctl::FrameBox*>(&widget))
        return {frameTab(*frame)};
    if (auto* strip = qobject_cast<ctl::TabStrip*>(&widget)) {
        strip->grab();   // the tab geometry is that of the last paint
        const QFontMetrics metrics(strip->font());
        std::vector<QRect> captions;
        for (int i = 0; i < strip->Tabs(); ++i) {
            const auto& tab = strip->tabInfo(i);
            captions.emplace_back(tab.TextX, tab.TextY, metrics.horizontalAdvance(tab.Caption), metrics.height());
        }
        return captions;
    }
    if (auto* check = qobject_cast<QCheckBox*>(&widget))
        return {buttonCaption(*check, QStyle::SE_CheckBoxContents)};
    if (auto* option = qobject_cast<QRadioButton*>(&widget))
        return {buttonCaption(*option, QStyle::SE_RadioButtonContents)};
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return label->text().isEmpty() ? std::vector<QRect>{} : std::vector<QRect>{labelPaint(*label)};
    if (auto* grid = qobject_cast<ctl::grid::CellGrid*>(&widget))
        return {QRect(0, 0, grid->width(), grid->HeaderBottom())};
    if (auto* box = qobject_cast<ctl::SearchBox*>(&widget))
        return {box->editor()->geometry()};
    if (qobject_cast<QComboBox*>(&widget) || qobject_cast<QPlainTextEdit*>(&widget))
        return {widget.rect()};
    return {};
}

// What a widget paints over whatever lies beneath it, in its own
// coordinates: a label its ink or picture, a bare container its background
// only when it fills one, any other control its whole rectangle.
QRect paintedArea(const QWidget& widget)
{
    if (auto* label = qobject_cast<const QLabel*>(&widget))
        return labelPaint(*label);
    if (widget.metaObject() == &QWidget::staticMetaObject && !widget.autoFillBackground())
        return {};
    return widget.rect();
}

// Where the window shows a part of a widget: clipped by each container.
QRect inWindow(const QWidget& widget, const QRect& area)
{
    QRect shown = area.translated(widget.mapTo(widget.window(), QPoint(0, 0)));
    for (const QWidget* up = widget.parentWidget(); up && !up->isWindow(); up = up->parentWidget())
        shown &= QRect(up->mapTo(up->window(), QPoint(0, 0)), up->size());
    return shown;
}

// Whether a is painted after b: a child after its container, and of two
// widgets in different containers the one whose container comes later.
bool paintedAfter(const QWidget* a, const QWidget* b)
{
    if (a->isAncestorOf(b))
        return false;
    if (b->isAncestorOf(a))
        return true;
    for (const QWidget* up = b; up->parentWidget(); up = up->parentWidget()) {
        const QWidget* container = up->parentWidget();
        if (!container->isAncestorOf(a))
            continue;
        const QWidget* mine = a;
        while (mine->parentWidget() != container)
            mine = mine->parentWidget();
        const QObjectList& order = container->children();
        return order.indexOf(mine) > order.indexOf(up);
    }
    return false;
}

// Controls that paint their whole rectangle: text they paint after another
// control stays readable over it.
bool paintsItsBackground(const QWidget& widget)
{
    return widget.autoFillBackground() || qobject_cast<const ctl::XPbtn*>(&widget)
           || qobject_cast<const ctl::grid::CellGrid*>(&widget) || qobject_cast<const ctl::SearchBox*>(&widget)
           || qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget);
}

QString describe(const QWidget& widget)
{
    const QVariant text = widget.property("text");
    QString name = QString::fromLatin1(widget.metaObject()->className()).section(QStringLiteral("::"), -1);
    if (auto* button = qobject_cast<const ctl::XPbtn*>(&widget))
        name += QStringLiteral(" \"%1\"").arg(button->Caption());
    else if (auto* frame = qobject_cast<const ctl::FrameBox*>(&widget))
        name += QStringLiteral(" \"%1\"").arg(frame->Caption());
    else if (auto* label = qobject_cast<const QLabel*>(&widget); label && label->text().isEmpty())
        name += QStringLiteral(" (picture)");
    else if (text.isValid() && !text.toString().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.toString());
    return name + QLatin1Char(' ') + box(inWindow(widget, widget.rect()));
}

// Each text of the window's shown widgets against every other shown widget:
// a widget painted after it covers it; one painted before shows through it
// unless the text's control paints its own background. Left out: the text's
// containers and its control's own parts (a frame's and a tab strip's
// controls are theirs to show, not parts), a panel painted before the control
// that holds it whole (a frame drawn around it), and a control that another
// one painted after it hides whole (the editor grid beneath the view grid).
QStringList overlaps(QWidget& window)
{
    QList<QWidget*> shown;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (!widget->isWindow() && widget->isVisibleTo(&window) && !inWindow(*widget, widget->rect()).isEmpty())
            shown << widget;
    const auto hidden = [&shown](const QWidget* widget) {
        const QRect whole = inWindow(*widget, widget->rect());
        return std::any_of(shown.begin(), shown.end(), [&](const QWidget* other) {
            return other != widget && !other->isAncestorOf(widget) && !widget->isAncestorOf(other)
                   && paintedAfter(other, widget) && inWindow(*other, paintedArea(*other)).contains(whole);
        });
    };
    QStringList found;
    for (QWidget* owner : shown) {
        if (hidden(owner))
            continue;
        const QRect whole = inWindow(*owner, owner->rect());
        for (const QRect& local : textAreas(*owner)) {
            const QRect text = inWindow(*owner, local);
            for (QWidget* other : shown) {
                const bool ownPart = owner->isAncestorOf(other)
                                     && !qobject_cast<ctl::FrameBox*>(owner) && !qobject_cast<ctl::TabStrip*>(owner);
                if (other == owner || other->isAncestorOf(owner) || ownPart)
                    continue;
                const QRect painted = inWindow(*other, paintedArea(*other));
                const bool after = paintedAfter(other, owner);
                if (!after && (paintsItsBackground(*owner) || painted.contains(whole)))
                    continue;
                if (text.intersects(painted))
                    found << QStringLiteral("the text of %1 at %2 meets %3").arg(describe(*owner), box(text), describe(*other));
            }
        }
    }
    return found;
}

// Each window in each of its pages, as the program shows them.
struct Page {
    const char* name;
    QWidget* window;
    std::function<void()> show;
};

std::vector<Page> everyPage()
{
    FrmVTL& main = frmVTL();
    vantrel::rules::FrmGrid& rules = vantrel::rules::frmGrid();
    const auto mainPage = [&main](int page) {
        main.PicContainer[0]->setVisible(page == 0);
        main.PicContainer[1]->setVisible(page == 1);
    };
    // The rules editor as the main window opens it, in view mode or, after
    // CONTINUA, in editor mode, on either tab.
    const auto rulesPage = [&rules](bool editorMode, int tab) {
        rules.MostraFormPrincipale();
        rules.showFromMain();
        if (editorMode)
            rules.XPbtnGrid_Click(0);
        const int previous = rules.aTab->CurrentTab();
        rules.aTab->setCurrentTab(tab);
        rules.aTab_TabClick(previous);
    };
    return {
        {"FrmVTL, main page", &main, [mainPage] { mainPage(0); }},
        {"FrmVTL, options page", &main, [mainPage] { mainPage(1); }},
        {"FrmLicense", &frmLicense(), [] {}},
        {"frmSplash", &frmSplash(), [] {}},
        {"FrmGrid, view mode, grid tab", &rules, [rulesPage] { rulesPage(false, 0); }},
        {"FrmGrid, view mode, new-rule tab", &rules, [rulesPage] { rulesPage(false, 1); }},
        {"FrmGrid, editor mode, grid tab", &rules, [rulesPage] { rulesPage(true, 0); }},
        {"FrmGrid, editor mode, new-rule tab", &rules, [rulesPage] { rulesPage(true, 1); }},
    };
}

} // namespace

TEST_F(Captions, EveryTextStandsClearOfTheOtherControlsInEveryLanguage)
{
    write("eula.txt", "accepted\r\n");
    ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
    for (const char* language : {"ENGLISH", "ITALIANO", "ESPANOL", "FRENCH"}) {
        FrmLicense& license = frmLicense();
        license.CmbLNG->setCurrentIndex(license.CmbLNG->findText(language));
        license.CmbLNG_Click();
        frmVTL().XPbtn_Click(4);
        for (const Page& page : everyPage()) {
            page.show();
            for (const QString& overlap : overlaps(*page.window))
                ADD_FAILURE() << language << ", " << page.name << ": " << qPrintable(overlap);
        }
    }
}
