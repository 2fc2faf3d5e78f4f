/*
 * Tests SetTransparency and the two timers of the splash window. The timer handlers are called
 * directly, so each call is one tick and no test waits for real time. TmrGlass raises the opacity
 * step by step, while TmrSplash counts down MyMod().SplashTime, which is set before show, and then
 * opens the main window.
 */
#include "app/frmsplash.h"

#include "app/main/frmvtl.h"
#include "app/main/programfolder.h"
#include "app/mymod.h"
#include "app/windowregistry.h"

#include <gtest/gtest.h>

using namespace vantrel::app;

namespace {

class Splash : public vantrel::app::testing::ProgramFolderTest {
public:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // Written before StartupChecks, so that the checks find the agreement already accepted.
        write("eula.txt", "accepted\r\n");
        ASSERT_TRUE(StartupChecks(paths(), lockFolder()));
    }
};

} // namespace

TEST(SetTransparency, ReturnsItsCodesAndChangesOnlyValidOpacities)
{
    QWidget window;
    struct Case { int opacity; int code; double after; };
    // The cases share one window and depend on their order: -1 and 256 must leave the opacity of
    // 128 set by the first.
    const Case cases[] = {{128, 0, 128 / 255.0}, {-1, 1, 128 / 255.0}, {256, 1, 128 / 255.0},
                          {0, 0, 0.0}, {255, 0, 1.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SetTransparency(&window, c.opacity), c.code) << c.opacity;
        EXPECT_NEAR(window.windowOpacity(), c.after, 0.01) << c.opacity;
    }
    EXPECT_EQ(SetTransparency(nullptr, 10), 2);
}

TEST_F(Splash, FadesInStepByStepAndStopsAt250)
{
    FrmSplash& splash = frmSplash();
    MyMod().SplashTime = 6;
    splash.show();
    EXPECT_TRUE(splash.TmrGlass.isActive());
    EXPECT_TRUE(splash.TmrSplash.isActive());
    EXPECT_EQ(splash.LabRev->text(), "0.1.201");
    EXPECT_EQ(splash.LblCR->text(), MyMod().T(24));
    int ticks = 0;
    // The limit of 100 ends the loop if the timer never stops.
    while (splash.TmrGlass.isActive() && ticks < 100) {
        const int alpha = splash.Alpha();
        splash.TmrGlass_Timer();
        ++ticks;
        if (splash.TmrGlass.isActive()) {
            EXPECT_EQ(splash.Alpha(), alpha + 10);
        }
    }
    // The first 26 ticks add 10 each, and the 27th is the one that stops the timer.
    EXPECT_EQ(ticks, 27);
    EXPECT_TRUE(splash.FadeOut());
    EXPECT_NEAR(splash.windowOpacity(), 250 / 255.0, 0.01);
}

TEST_F(Splash, CountsDownAndThenOpensTheMainWindow)
{
    for (const int seconds : {1, 6}) {
        FrmSplash& splash = frmSplash();
        MyMod().SplashTime = seconds;
        splash.show();
        // With 6 seconds, five ticks leave the window open and the sixth closes it. With 1 the
        // loop does not run.
        for (int tick = 1; tick < seconds; ++tick) {
            splash.TmrSplash_Timer();
            EXPECT_TRUE(splash.isVisible()) << seconds << " " << tick;
        }
        EXPECT_FALSE(frmVTL().isVisible());
        splash.TmrSplash_Timer();
        EXPECT_FALSE(isWindowLoaded("frmSplash"));
        EXPECT_TRUE(splash.isHidden());
        EXPECT_FALSE(splash.TmrSplash.isActive());
        EXPECT_TRUE(frmVTL().isVisible());
        // Hidden again, or the second round would find the main window already visible.
        frmVTL().hide();
    }
}
