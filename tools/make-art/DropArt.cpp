// The drops on the lane: the red and black bombs, the double-points and extra-throw prizes, the red and blue
// lightning, the four chemical tubes with their glows, and the multiplier badges (x3 to x10, plus and
// minus).

#include "Drawing.h"

namespace art {
namespace {

// Only joins the path. The name goes in without its extension and becomes the whole file name, so
// two pictures given the same name would land in the same file.
fs::path At(const fs::path& res, const std::string& name) { return res / "Drops" / (name + ".png"); }

const Rgb kRed{0.86f, 0.12f, 0.1f, 1}, kBlack{0.16f, 0.16f, 0.2f, 1}, kGift{0.95f, 0.72f, 0.1f, 1};
const Rgb kBlue{0.15f, 0.5f, 0.98f, 1}, kFuse{0.98f, 0.62f, 0.12f, 1};
/// Green, purple, yellow, orange: the tubes in drop-type order.
const Rgb kTubes[] = {{0.25f, 0.85f, 0.3f, 1}, {0.68f, 0.3f, 0.92f, 1}, {0.98f, 0.88f, 0.2f, 1}, {0.98f, 0.52f, 0.1f, 1}};

// Each Fill lies over the earlier ones, so the fuse, spark and cap come first and the body hides
// their lower ends.
void Bomb(const fs::path& res, const std::string& name, Rgb body) {
    Canvas c(128, 128);
    c.Fill(Capsule(78, 30, 96, 12, 4), kFuse);
    c.Fill(Star(98, 12, 12, 5), Rgb{1, 0.95f, 0.5f, 1});
    c.Fill(RoundRect(62, 26, 86, 44, 4), Darker(body, 0.6f));
    c.Fill(Circle(60, 74, 46), Darker(body, 0.5f));
    // Four pixels smaller than the dark disc under it, which leaves that disc showing as an
    // outline. The shade runs diagonally: t is about 0.11 at the upper left of the disc and 0.90
    // at the lower right.
    c.Fill(Circle(60, 74, 42), [=](float x, float y) { return Ramp(body, 0.35f, 0.6f, (x + y - 40) / 170); });
    c.Fill(Ellipse(44, 58, 12, 8), Rgb{1, 1, 1, 0.45f});
    c.Save(At(res, name));
}

void Gift(const fs::path& res, const std::string& name, const std::string& label, Fonts& fonts) {
    Canvas c(128, 128);
    c.Fill(RoundRect(14, 44, 114, 120, 10), Darker(kGift, 0.55f));
    c.Fill(RoundRect(18, 48, 110, 116, 8), [](float, float y) { return Ramp(kGift, 0.3f, 0.55f, (y - 48) / 70); });
    c.Fill(RoundRect(8, 30, 120, 52, 8), Darker(kRed, 0.9f));
    // Drawn after the box and the lid so that the upright band crosses both; the label goes on
    // last, over the band.
    c.Fill(RoundRect(56, 30, 72, 120, 3), kRed);
    c.Fill(Ellipse(46, 22, 18, 10), kRed);
    c.Fill(Ellipse(82, 22, 18, 10), kRed);
    c.Text(fonts.At(34), label, 64, 86, kWhite);
    c.Save(At(res, name));
}

void Lightning(const fs::path& res, const std::string& name, Rgb colour) {
    Canvas c(128, 128);
    c.Fill(Circle(64, 64, 60), Rgb{colour.r, colour.g, colour.b, 0.35f});
    // A zig-zag bolt as a polygon (even-odd rule).
    const float px[] = {72, 34, 58, 46, 94, 68, 88}, py[] = {6, 72, 72, 122, 50, 50, 6};
    // Even-odd test: each edge that a ray to the right of the point crosses flips the result. For
    // (64, 60) only the edge from (46, 122) to (94, 50) counts, crossing at x = 87.3, so one flip
    // means inside. The lambda refers to px and py, so it must not outlive this function.
    const auto bolt = [&](float x, float y) {
        bool in = false;
        // j trails i by one corner and starts at the last, which closes the outline. Level edges
        // fail the first half of the test below, so its division never has a zero divisor.
        for (int i = 0, j = 6; i < 7; j = i++)
            if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) in = !in;
        return in;
    };
    // The bolt shifted two pixels each way, joined into one dark shape; the unshifted bolt on top
    // leaves its rim as the outline.
    c.Fill([&](float x, float y) { return bolt(x - 2, y) || bolt(x + 2, y) || bolt(x, y - 2) || bolt(x, y + 2); },
           Darker(colour, 0.45f));
    c.Fill(bolt, [=](float, float y) { return Ramp(colour, 0.6f, 0.2f, y / 128); });
    c.Save(At(res, name));
}

void Tube(const fs::path& res, int i) {
    // i must be 0 to 3, as nothing checks it; it also numbers both files, so reordering kTubes
    // changes which colour each number means.
    const Rgb liquid = kTubes[i];
    Canvas c(96, 160);
    const Rgb glass{0.85f, 0.92f, 1, 0.55f};
    c.Fill(RoundRect(30, 8, 66, 22, 4), Rgb{0.55f, 0.4f, 0.3f, 1});
    c.Fill(RoundRect(28, 20, 68, 150, 20), glass);
    c.Fill(And(RoundRect(32, 60, 64, 146, 16), [](float, float y) { return y >= 60; }),
           [=](float, float y) { return Ramp(liquid, 0.3f, 0.4f, (y - 60) / 90); });
    // The bubbles climb to the right and shrink: (42, 120) with radius 4, (50, 100) with 3, (58,
    // 80) with 2.
    for (int b = 0; b < 3; ++b) c.Fill(Circle(42.0f + 8 * b, 120.0f - 20 * b, 4.0f - b), Rgb{1, 1, 1, 0.6f});
    c.Fill(RoundRect(34, 28, 40, 130, 3), Rgb{1, 1, 1, 0.35f});
    c.Save(At(res, "Tube" + std::to_string(i)));
    Canvas glow(160, 200);
    // Eight faint ellipses shrink from 78 by 98 to 36 by 56. All overlap in the middle and only
    // the first reaches the rim, which makes the soft falloff.
    for (int r = 0; r < 8; ++r) {
        const float k = 1 - r / 8.0f;
        glow.Fill(Ellipse(80, 100, 30 + 6 * k * 8, 50 + 6 * k * 8), Rgb{liquid.r, liquid.g, liquid.b, 0.07f});
    }
    glow.Save(At(res, "TubeGlow" + std::to_string(i)));
}

void Badge(const fs::path& res, int value, bool negative, Fonts& fonts) {
    const Rgb colour = negative ? kRed : Rgb{0.2f, 0.75f, 0.3f, 1};
    Canvas c(128, 128);
    c.Fill(Circle(64, 64, 60), Darker(colour, 0.5f));
    c.Fill(Circle(64, 64, 54), [=](float, float y) { return Ramp(colour, 0.35f, 0.5f, y / 128); });
    c.Fill(Circle(64, 64, 46), Rgb{1, 1, 1, 0.12f});
    // Two-digit values take the smaller font, since "-x10" is the longest label.
    c.Text(fonts.At(value >= 10 ? 44 : 52), std::string(negative ? "-x" : "x") + std::to_string(value), 64, 62, kWhite);
    c.Save(At(res, std::string(negative ? "Minus" : "Plus") + std::to_string(value)));
}

}  // namespace

// Returns a count added up by hand, 6 + 8 + 16 = 30, so a new picture needs its own increment.
int MakeDropArt(const fs::path& res, Fonts& fonts) {
    int made = 0;
    Bomb(res, "RedBomb", kRed);
    Bomb(res, "BlackBomb", kBlack);
    Gift(res, "PrizeX2", "x2", fonts);
    Gift(res, "PrizeExtraBall", "+1", fonts);
    Lightning(res, "RedLightning", kRed);
    Lightning(res, "BlueLightning", kBlue);
    made += 6;
    // The commas keep the count inside the loop body; each tube writes two files, itself and its
    // glow.
    for (int i = 0; i < 4; ++i) Tube(res, i), made += 2;
    for (int v = 3; v <= 10; ++v) Badge(res, v, false, fonts), Badge(res, v, true, fonts), made += 2;
    return made;
}

}  // namespace art
