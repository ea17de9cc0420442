#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

using namespace engine;

namespace {

/// Every code point half its size wide, lines 1.2 sizes apart, ascent 0.8 sizes; bold twice as wide.
class FixedMetrics : public TextLayout::Metrics {
public:
    float Width(std::string_view text, const RichText::Style& s) override {
        float n = 0;
        for (std::size_t i = 0; i < text.size(); i += TextLayout::CodePointLength(text, i)) ++n;
        return n * s.size * (s.bold ? 1.0f : 0.5f);
    }
    float LineHeight(int size) override { return size * 1.2f; }
    float Ascent(int size) override { return size * 0.8f; }
};

RichText::Style Plain(int size = 10) {
    RichText::Style s;
    s.size = size;
    return s;
}

std::vector<std::string> Lines(const TextLayout::Result& r) {
    // Pieces on one line share their top (with one size in play).
    std::vector<std::string> out;
    float top = -1e9f;
    for (auto& p : r.pieces) {
        if (std::fabs(p.position.y - top) > 0.01f) {
            out.emplace_back();
            top = p.position.y;
        }
        out.back() += p.text;
    }
    return out;
}

}  // namespace

TEST(TextLayoutTest, WrapsWordsAtTheWidthAndCutsOnlyWordsWiderThanALine) {
    FixedMetrics m;
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // A character is 5 wide at size 10.
    const Case cases[] = {
        {"hello world", 100, {"hello world"}},
        {"hello world", 40, {"hello", "world"}},          // the space at the break goes away
        {"aa bb cc", 25, {"aa bb", "cc"}},                // "aa bb" is exactly 25
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},       // wider than any line: cut between characters
        {"one\ntwo", 100, {"one", "two"}},                // explicit break
        {"  indented", 100, {"  indented"}},              // leading spaces stay
        {"\xC3\xA9\xC3\xA9\xC3\xA9", 10, {"\xC3\xA9\xC3\xA9", "\xC3\xA9"}},  // two-byte characters stay whole
    };
    for (const auto& c : cases) {
        auto r = TextLayout::Layout({{c.text, Plain()}}, {c.width, 100}, TextAnchor::UpperLeft, 1, true, m);
        EXPECT_EQ(Lines(r), c.lines) << c.text << " in " << c.width;
        EXPECT_LE(r.size.x, std::max(c.width, 5.0f) + 0.01f) << c.text;
    }
    auto unwrapped = TextLayout::Layout({{"hello world", Plain()}}, {20, 100}, TextAnchor::UpperLeft, 1, false, m);
    EXPECT_EQ(Lines(unwrapped), std::vector<std::string>{"hello world"});
}

TEST(TextLayoutTest, AnchorsPlaceTheBlockInTheBox) {
    FixedMetrics m;
    // "ab" is 10 wide and 12 high in a 100 x 60 box.
    struct Case {
        TextAnchor anchor;
        Vector2 at;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 0}},     {TextAnchor::UpperCenter, {45, 0}},  {TextAnchor::UpperRight, {90, 0}},
        {TextAnchor::MiddleLeft, {0, 24}},   {TextAnchor::MiddleCenter, {45, 24}}, {TextAnchor::MiddleRight, {90, 24}},
        {TextAnchor::LowerLeft, {0, 48}},    {TextAnchor::LowerCenter, {45, 48}},  {TextAnchor::LowerRight, {90, 48}},
    };
    for (const auto& c : cases) {
        auto r = TextLayout::Layout({{"ab", Plain()}}, {100, 60}, c.anchor, 1, true, m);
        ASSERT_EQ(r.pieces.size(), 1u);
        EXPECT_NEAR(r.pieces[0].position.x, c.at.x, 1e-3) << static_cast<int>(c.anchor);
        EXPECT_NEAR(r.pieces[0].position.y, c.at.y, 1e-3) << static_cast<int>(c.anchor);
    }
    // Each line is aligned on its own.
    auto two = TextLayout::Layout({{"abcd\nab", Plain()}}, {100, 60}, TextAnchor::UpperRight, 1, true, m);
    ASSERT_EQ(two.pieces.size(), 2u);
    EXPECT_NEAR(two.pieces[0].position.x, 80, 1e-3);
    EXPECT_NEAR(two.pieces[1].position.x, 90, 1e-3);
    EXPECT_EQ(two.lines, 2);
}

TEST(TextLayoutTest, StylesKeepTheirRunsAndShareTheBaseline) {
    FixedMetrics m;
    RichText::Style big = Plain(20), bold = Plain();
    bold.bold = true;
    // Neighbours of one style merge (across spaces); a different style starts a new piece.
    auto r = TextLayout::Layout({{"a b ", Plain()}, {"c", Plain()}, {"D", bold}, {"x", big}}, {500, 100},
                                TextAnchor::UpperLeft, 1, true, m);
    ASSERT_EQ(r.pieces.size(), 3u);
    EXPECT_EQ(r.pieces[0].text, "a b c");
    EXPECT_EQ(r.pieces[1].text, "D");
    EXPECT_NEAR(r.pieces[1].position.x, 25, 1e-3);
    EXPECT_NEAR(r.pieces[2].position.x, 35, 1e-3);  // bold D is 10 wide
    // Baselines line up: top + ascent is the same for every piece.
    float baseline = r.pieces[2].position.y + 16;
    EXPECT_NEAR(r.pieces[0].position.y + 8, baseline, 1e-3);
    EXPECT_NEAR(r.size.y, 24, 1e-3);  // the tallest size sets the line's height

    // Line spacing spreads the lines; an empty line keeps its height.
    auto spaced = TextLayout::Layout({{"a\n\nb", Plain()}}, {100, 100}, TextAnchor::UpperLeft, 2, true, m);
    ASSERT_EQ(spaced.pieces.size(), 2u);
    EXPECT_NEAR(spaced.pieces[1].position.y, 48, 1e-3);
    EXPECT_EQ(spaced.lines, 3);
    EXPECT_TRUE(TextLayout::Layout({}, {100, 100}, TextAnchor::UpperLeft, 1, true, m).pieces.empty());
}
