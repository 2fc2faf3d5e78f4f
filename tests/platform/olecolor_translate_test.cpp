#include "platform/olecolor.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vantrel::platform;

TEST(OleColor, OleTranslateColorWithoutPalette)
{
    struct Case {
        OleColor color;
        std::optional<OleColor> expected;
    };
    const Case cases[] = {
        {0x00123456u, 0x123456u},                        // plain RGB
        {0x02123456u, 0x123456u},                        // palette-relative RGB is the RGB itself
        {vbButtonFace, translateColor(vbButtonFace)},    // system colour: its current value
        {0x8000001Eu, translateColor(0x8000001Eu)},      // the last system index (menu bar)
        {0x8000001Fu, std::nullopt},                     // past the system colours
        {0x80000063u, std::nullopt},
        {0x01000005u, std::nullopt},                     // a palette index needs a palette
        {0x05000000u, std::nullopt},                     // no such kind of colour
        {0xFFFFFFFFu, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(oleTranslateColor(c.color), c.expected) << std::hex << c.color;
}
