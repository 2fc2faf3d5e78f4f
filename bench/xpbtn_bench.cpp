// The push button and the text box: a full repaint at the sizes the windows
// use. A button repaints on every state change (hover, press, leave) and on
// every ForeColor change the windows make in MouseIn and MouseOut.
#include "benchapplication.h"
#include "controls/searchbox.h"
#include "controls/xpbtn.h"
#include "platform/propertybag.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <memory>

using vantrel::controls::SearchBox;
using vantrel::controls::XPbtn;
using vantrel::platform::Picture;

namespace {

Picture picture(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter(&image).fillRect(size / 4, size / 4, size / 2, size / 2, QColor(30, 140, 60));
    return Picture::bitmap(image);
}

// style, width, height, picture size, picture position
std::unique_ptr<XPbtn> button(int style, int width, int height, int pictureSize, int position)
{
    benchApplication();
    auto b = std::make_unique<XPbtn>();
    vantrel::platform::PropertyBag design;
    design.write(QStringLiteral("ButtonStyle"), style);
    design.write(QStringLiteral("Caption"), QStringLiteral("&APPLY"));
    design.write(QStringLiteral("PicturePosition"), position);
    design.write(QStringLiteral("PictureSize"), 3);
    design.write(QStringLiteral("PictureWidth"), pictureSize);
    design.write(QStringLiteral("PictureHeight"), pictureSize);
    design.write(QStringLiteral("Picture"), QVariant::fromValue(picture(pictureSize)));
    design.write(QStringLiteral("OriginalPicSizeW"), pictureSize);
    design.write(QStringLiteral("OriginalPicSizeH"), pictureSize);
    design.write(QStringLiteral("BackColor"), 0xFFFFFFu);
    design.write(QStringLiteral("Font"), QFont(QStringLiteral("Tahoma"), 8.25));
    b->readProperties(design);
    b->resize(width, height);
    return b;
}

// The windows' MouseIn / MouseOut pair: ForeColor blue, then black, each a
// full synchronous repaint.
void BM_XPbtnForeColorRepaint(benchmark::State& state)
{
    const auto b = button(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                          static_cast<int>(state.range(2)), static_cast<int>(state.range(3)), static_cast<int>(state.range(4)));
    bool blue = false;
    for (auto _ : state) {
        blue = !blue;
        b->setForeColor(blue ? 0xFF0000u : 0u);
        benchmark::DoNotOptimize(b->faceImage().constBits());
    }
}
BENCHMARK(BM_XPbtnForeColorRepaint)
    ->Args({1, 75, 23, 16, 1})     // a small button, picture left of the caption
    ->Args({4, 57, 121, 48, 0})    // the big APPLY button, 48 x 48 picture above
    ->Args({2, 90, 26, 16, 1})
    ->Args({3, 75, 23, 16, 1})
    ->Args({0, 75, 23, 16, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_SearchBoxRepaint(benchmark::State& state)
{
    benchApplication();
    SearchBox box;
    box.resize(249, 22);
    box.setText(QStringLiteral("/home/user/firefox"));
    QImage target(box.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        box.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_SearchBoxRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
