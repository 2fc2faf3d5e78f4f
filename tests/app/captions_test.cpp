// Every caption of every window, in each interface language, fits the room
// its control gives it: the main window (both pages), the agreement, the
// splash window and the rules editor, loaded as the program loads them, and
// the rules editor again after each step that sets texts of its own.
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
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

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

// A button's caption is cut when the button's own layout puts the caption's
// text (its rectangle without the side margins the button adds) or the
// picture beyond the face, or the one over the other.
Fit buttonFit(ctl::XPbtn& button)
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
    const QRect text = layout.caption.adjusted(margin, 0, -margin, 0);
    const QRect picture = input.hasPicture ? layout.picture : QRect();
    const QRect faceRect(QPoint(0, 0), face);
    const bool fits = faceRect.contains(text) && (picture.isNull() || faceRect.contains(picture))
                      && !text.intersects(picture);
    const auto box = [](const QRect& r) {
        return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return {button.Caption(), fits,
            QStringLiteral("text at %1, picture at %2, face %3x%4")
                .arg(box(text), picture.isNull() ? QStringLiteral("none") : box(picture))
                .arg(face.width())
                .arg(face.height())};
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
