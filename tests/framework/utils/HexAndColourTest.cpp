/*
 * Checks the conversions between numbers, colours and hexadecimal text, and between RGB and HSV.
 * Tables hold each input beside its expected result, and separate lines cover the input that must
 * be refused. The type of the exception is part of what is checked, so a malformed text and a
 * value that is too large stay distinguishable. The tests share no state and build no engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/utils/ColorUtils.h"
#include "framework/utils/MathUtil.h"

using engine::Color32;
using vq::ColorUtils;
using vq::MathUtil;

TEST(MathUtil, Sign) {
    // The expected sign is 1 or -1, with no 0. Both zeros count as positive, and NaN gives -1, as
    // a test for value >= 0 would, since that is false for NaN.
    struct Case {
        double value;
        int sign;
    } cases[] = {{0.0, 1},        {-0.0, 1}, {2.5, 1}, {-1e-300, -1}, {std::numeric_limits<double>::quiet_NaN(), -1},
                 {-INFINITY, -1}, {INFINITY, 1}};
    for (const Case& c : cases) EXPECT_EQ(MathUtil::sign(c.value), c.sign) << c.value;
}

TEST(MathUtil, HexadecimalTextRoundTrips) {
    struct Case {
        std::uint32_t value;
        const char* text;
    } cases[] = {{0, "0"}, {255, "FF"}, {0x1A2B, "1A2B"}, {0x80000000u, "80000000"}, {4294967295u, "FFFFFFFF"}};
    for (const Case& c : cases) {
        EXPECT_EQ(MathUtil::IntToHex(c.value), c.text);
        EXPECT_EQ(MathUtil::HexToInt(c.text), c.value);
    }
    EXPECT_EQ(MathUtil::HexToInt("ff"), 255u);
    // Leading zeros are free: ten digits are accepted because the value still fits. Overflow
    // depends on the value, so 100000000, which is 2 to the power 32, is the first one refused.
    EXPECT_EQ(MathUtil::HexToInt("00000000ff"), 255u);

    for (const char* bad : {"", " FF", "FF ", "0x10", "G1", "-1", "1 2"})
        EXPECT_THROW(MathUtil::HexToInt(bad), std::invalid_argument) << '"' << bad << '"';
    EXPECT_THROW(MathUtil::HexToInt("100000000"), std::overflow_error);
}

TEST(ColorUtils, ColourToHexText) {
    EXPECT_EQ(ColorUtils::ColorToHex(Color32(255, 128, 0, 255)), "FF8000FF");
    EXPECT_EQ(ColorUtils::ColorToHex(Color32(0, 0, 0, 0)), "00000000");
    // Each channel takes exactly two digits in the order r, g, b, a, so 1 must come out as "01" or
    // the later channels would shift.
    EXPECT_EQ(ColorUtils::ColorToHex(Color32(1, 0xAB, 0x10, 0xFE)), "01AB10FE");
}

TEST(ColorUtils, HexTextToColour) {
    struct Case {
        const char* text;
        float r, g, b, a;
    } cases[] = {
        {"FF000080", 1, 0, 0, 128 / 255.0f},
        {"ff8000ff", 1, 128 / 255.0f, 0, 1},
        {"00000000", 0, 0, 0, 0},
        {"FF8000FFjunk", 1, 128 / 255.0f, 0, 1},  // past eight characters nothing is read
        {" F0 0\t2 ", 15 / 255.0f, 0, 0, 2 / 255.0f},  // pairs " F", "0 ", "0\t", "2 "
    };
    for (const Case& c : cases) {
        engine::Color color = ColorUtils::HexToColor(c.text);
        EXPECT_FLOAT_EQ(color.r, c.r) << c.text;
        EXPECT_FLOAT_EQ(color.g, c.g) << c.text;
        EXPECT_FLOAT_EQ(color.b, c.b) << c.text;
        EXPECT_FLOAT_EQ(color.a, c.a) << c.text;
    }
    EXPECT_THROW(ColorUtils::HexToColor("FF0000"), std::out_of_range);
    EXPECT_THROW(ColorUtils::HexToColor("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"), std::out_of_range);  // 8 bytes, 4 characters
    // Eight characters pass the length check although they take nine bytes, so the error comes
    // from the digits.
    EXPECT_THROW(ColorUtils::HexToColor("\xC3\xA9" "0000000"), std::invalid_argument);
    EXPECT_THROW(ColorUtils::HexToColor("#FF00008"), std::invalid_argument);
    // One blank beside a digit is tolerated, but here the third pair is two blanks and holds no
    // digit at all.
    EXPECT_THROW(ColorUtils::HexToColor("FF00  80"), std::invalid_argument);
    EXPECT_THROW(ColorUtils::HexToColor("FG000080"), std::invalid_argument);
}

TEST(ColorUtilsHsv, ConvertsBothWaysAndWrapsTheHue) {
    struct Case {
        engine::Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn, so magenta at 300 degrees is 5/6. Grey has no hue and must
    // report 0. For (0.5, 0.25, 0.25) the value is 0.5 and the saturation (0.5 - 0.25) / 0.5 =
    // 0.5.
    const Case cases[] = {
        {{1, 0, 0, 1}, 0, 1, 1},        {{0, 1, 0, 1}, 1.0f / 3, 1, 1}, {{0, 0, 1, 1}, 2.0f / 3, 1, 1},
        {{1, 0, 1, 1}, 5.0f / 6, 1, 1}, {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f}, {{0.5f, 0.25f, 0.25f, 1}, 0, 0.5f, 0.5f},
    };
    for (const Case& k : cases) {
        // Starting from -1, which no row expects, shows up an output that was never written.
        float h = -1, s = -1, v = -1;
        vq::ColorUtils::RGBToHSV(k.rgb, h, s, v);
        EXPECT_NEAR(h, k.h, 1e-5f);
        EXPECT_NEAR(s, k.s, 1e-5f);
        EXPECT_NEAR(v, k.v, 1e-5f);
        const engine::Color back = vq::ColorUtils::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, k.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, k.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, k.rgb.b, 1e-5f);
    }
    // A hue past 1 starts round again.
    const engine::Color wrapped = vq::ColorUtils::HSVToRGB(1.25f, 1, 1), plain = vq::ColorUtils::HSVToRGB(0.25f, 1, 1);
    EXPECT_NEAR(wrapped.r, plain.r, 1e-5f);
    EXPECT_NEAR(wrapped.g, plain.g, 1e-5f);
    EXPECT_NEAR(wrapped.b, plain.b, 1e-5f);
}
