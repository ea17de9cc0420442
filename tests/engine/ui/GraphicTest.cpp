/*
 * Checks what images and labels would draw without rendering anything: the outline of a filled
 * image, the size taken from a sprite, the styled runs parsed from rich text, and the measured
 * size of a label. Filled shapes are compared by area and by one required vertex, since neither
 * alone settles the shape. The text tests go from the parser itself to labels that use it, and
 * then to the measuring function, which is shared state that a test has to put back.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

using namespace engine;

namespace {
// Shoelace formula: the cross products of neighbouring points, closed by the wrap from last to
// first, add up to twice the area. The absolute value makes the winding direction irrelevant, and
// an empty list gives 0.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) / 2;
}
// Compares by distance because the vertices are computed floats and may miss the exact corner
// slightly.
bool Has(const std::vector<Vector2>& p, Vector2 q) {
    return std::any_of(p.begin(), p.end(), [&](Vector2 v) { return (v - q).magnitude() < 1e-4f; });
}
}  // namespace

TEST_F(UiTest, FilledImagesShowTheirShare) {
    auto* image = Box("bar", root, {100, 100})->gameObject()->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    // The area alone cannot tell a left quarter from a right one, so each case also names a vertex
    // found only if origin and direction are right.
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        Vector2 mustHave;  // a vertex the shape must have
    };
    using M = Image::FillMethod;
    // Shapes lie in a unit square with y pointing up, whatever the size of the box. Filling 0.3
    // from the right covers x from 0.7 to 1, hence the vertex (0.7, 0). The radial amounts are
    // chosen so that the share of the angle equals the share of the area; an eighth from the top
    // ends at the corner, a triangle of 0.5 * 0.5 / 2 = 0.125. Most other angles cut a square
    // unevenly.
    const Case cases[] = {
        {M::Horizontal, Image::OriginLeft, true, 0.3f, 0.3f, {0.3f, 1}},
        {M::Horizontal, Image::OriginRight, true, 0.3f, 0.3f, {0.7f, 0}},
        {M::Vertical, Image::OriginTop, true, 0.25f, 0.25f, {0, 0.75f}},
        {M::Radial360, Image::Top360, true, 0.25f, 0.25f, {1, 1}},     // top, clockwise to the right
        {M::Radial360, Image::Top360, false, 0.25f, 0.25f, {0, 1}},    // top, anticlockwise to the left
        {M::Radial360, Image::Bottom360, true, 0.5f, 0.5f, {0, 1}},    // bottom through the left side
        {M::Radial360, Image::Top360, true, 0.125f, 0.125f, {1, 1}},  // a corner exactly
        {M::Radial360, Image::Top360, true, 0.75f, 0.75f, {0, 0}},
        {M::Radial180, Image::Bottom180, true, 0.5f, 0.5f, {0, 1}},
        {M::Radial90, Image::BottomLeft, true, 0.5f, 0.5f, {1, 1}},
    };
    // One image serves all cases, so each case sets all four properties and inherits nothing from
    // the one before.
    for (const auto& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        auto shape = image->FilledShape();
        EXPECT_NEAR(Area(shape), c.area, 1e-4f) << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
        EXPECT_TRUE(Has(shape, c.mustHave)) << static_cast<int>(c.method) << " " << c.origin << " " << c.amount;
    }
    image->SetFillAmount(0);
    EXPECT_TRUE(image->FilledShape().empty());
    image->SetFillAmount(7);  // clamped
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_NEAR(Area(image->FilledShape()), 1, 1e-6f);
}

TEST_F(UiTest, NativeSizeComesFromTheSprite) {
    // The box starts stretched over its parent, which lets the test see whether the anchors were
    // touched.
    auto* r = Box("flag", root, {10, 10}, {}, {0, 0}, {1, 1});
    auto* image = r->gameObject()->AddComponent<Image>();
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(r->anchorMax(), Vector2(1, 1));
    image->SetSprite(Sprite::Create("flag", 64, 48));
    image->SetNativeSize();
    EXPECT_EQ(r->rect().size(), Vector2(64, 48));
    // The anchors must collapse to a point, otherwise the size would still depend on the parent.
    EXPECT_EQ(r->anchorMax(), r->anchorMin());
    image->SetSprite(nullptr);  // cleared
    EXPECT_EQ(image->overrideSprite(), nullptr);
}

TEST(RichTextTest, TagsBecomeStyledRunsAndEverythingElseStaysText) {
    RichText::Style base;
    base.color = Color::black();
    base.size = 20;
    struct Case {
        const char* text;
        std::vector<std::string> pieces;  // each run's text
        const char* visible;
    };
    // A tag counts only when it has a valid value and a matching close; otherwise its characters
    // stay visible. In the crossed case the italic pair wins, and both bold tags remain as text.
    const Case cases[] = {
        {"plain", {"plain"}, "plain"},
        {"a <b>bold</b> word", {"a ", "bold", " word"}, "a bold word"},
        {"<color=#FF000080>red</color>", {"red"}, "red"},
        {"<color=\"yellow\">y</color><size=40>big</size>", {"y", "big"}, "ybig"},
        {"<b>not closed", {"<b>not closed"}, "<b>not closed"},
        {"closed </b> only", {"closed </b> only"}, "closed </b> only"},
        {"<color=nope>x</color>", {"<color=nope>x</color>"}, "<color=nope>x</color>"},
        {"<size=-3>x</size>", {"<size=-3>x</size>"}, "<size=-3>x</size>"},
        {"1 < 2 > 0", {"1 < 2 > 0"}, "1 < 2 > 0"},
        {"<b><i>both</i></b>", {"both"}, "both"},
        {"<b>x<i>y</b>z</i>", {"<b>x", "y</b>z"}, "<b>xy</b>z"},
    };
    for (const auto& c : cases) {
        auto runs = RichText::Parse(c.text, base);
        std::vector<std::string> pieces;
        for (auto& r : runs) pieces.push_back(r.text);
        EXPECT_EQ(pieces, c.pieces) << c.text;
        EXPECT_EQ(RichText::Strip(c.text), c.visible) << c.text;
    }
    auto runs = RichText::Parse("a <b>b</b> <color=#FF000080>c</color> <size=40><i>d</i></size>", base);
    // The spaces between the tags are runs of their own: "a ", "b", " ", "c", " ", "d". The check
    // must stop the test, as the lines below index up to 5.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_TRUE(runs[1].style.bold);
    EXPECT_FALSE(runs[2].style.bold);
    // The last two hex digits are the alpha, and 80 hex is 128.
    EXPECT_EQ(Color32::From(runs[3].style.color), Color32(255, 0, 0, 128));
    EXPECT_EQ(runs[5].style.size, 40);
    EXPECT_TRUE(runs[5].style.italic);
    // After a closing tag the style falls back to the base in full.
    EXPECT_EQ(runs[4].style, base);
}

TEST_F(UiTest, PlayerNamesStayLiteralWhenRichTextIsOff) {
    auto* label = Box("name", root, {300, 50})->gameObject()->AddComponent<Text>();
    label->SetText("<color=red>Hacker</color>");
    EXPECT_EQ(label->visibleText(), "Hacker");
    // The text is not set again, so the switch itself must make the label work out its runs anew.
    label->SetSupportRichText(false);
    EXPECT_EQ(label->visibleText(), "<color=red>Hacker</color>");
    ASSERT_EQ(label->runs().size(), 1u);
    EXPECT_EQ(label->runs()[0].style.color, label->color());
}

TEST_F(UiTest, TextMeasuresCodePointsAndLines) {
    auto* label = Box("label", root, {300, 50})->gameObject()->AddComponent<Text>();
    label->SetFontSize(20);
    label->SetText("héllo");  // five characters, six bytes
    // The built-in measure gives half the font size per character and 1.2 times it per line: 5 *
    // 10 by 24.
    EXPECT_EQ(label->preferredSize(), Vector2(50, 24));
    label->SetText("<b>ab</b>\nabcd");
    // The widest line counts, 4 * 10, and the two lines stack to 2 * 24. The tags take up no room.
    EXPECT_EQ(label->preferredSize(), Vector2(40, 48));
    TextMetrics::SetMeasure([](std::string_view t, int size, bool, float) { return Vector2(float(t.size()), float(size)); });
    EXPECT_EQ(label->preferredSize(), Vector2(7, 20));
    // An empty function brings the built-in measure back. The setting is not tied to this label,
    // so leaving it would affect later tests.
    TextMetrics::SetMeasure({});
    EXPECT_EQ(label->preferredSize(), Vector2(40, 48));
}
