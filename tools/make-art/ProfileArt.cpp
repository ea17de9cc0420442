// The pictures of the Profile tab and the menu's small panels: the leaderboard rows' backgrounds and portrait
// frames in the four place styles, the medals of places 1 to 3, the battle-royale and world-tour board
// icons, the chosen-ball ring, the side menu's invite, support and free-coins icons, the rate prompt's stars
// and the settings panel's vibration switch.

#include <string>

#include "Drawing.h"

namespace art {
namespace {

const Rgb kGold{0.98f, 0.76f, 0.18f, 1}, kSilver{0.78f, 0.8f, 0.86f, 1}, kBronze{0.8f, 0.5f, 0.25f, 1};
// Apart from the gold, these belong to the row bodies, icons and marks; kNavy is also the dark
// base that RowBg mixes with a place's colour.
const Rgb kNavy{0.1f, 0.16f, 0.36f, 1}, kSky{0.2f, 0.5f, 0.85f, 1}, kGreen{0.15f, 0.6f, 0.25f, 1};

fs::path At(const fs::path& res, const std::string& name) { return res / "Profile" / (name + ".png"); }

/// The colour of a place style: 1, 2, 3, then every other place.
Rgb PlaceColor(int style) {
    // The index counts from zero: 0 is first place and 3 stands for the places after the third.
    // The order must match the file numbers, which are this index plus one.
    static const Rgb colors[] = {kGold, kSilver, kBronze, {0.32f, 0.42f, 0.62f, 1}};
    // The index is not checked, so callers must stay within 0 to 3. RowBg and RowFrame get exactly
    // that range, and Medal passes its place less one, 0 to 2.
    return colors[style];
}

void RowBg(const fs::path& res, int style) {
    const Rgb c0 = PlaceColor(style);
    Canvas c(900, 140);
    // A dark body, so that the white names and gold values read on every place, framed in the place's colour.
    const Rgb body = Mix(kNavy, c0, 0.18f);
    c.Fill(RoundRect(0, 0, 900, 140, 24), [=](float, float y) { return Ramp(c0, 0.3f, 0.6f, y / 140); });
    // Set in by 6 pixels on each side, so that much of the place's colour is left as the frame.
    c.Fill(RoundRect(6, 6, 894, 134, 19), [=](float, float y) { return Ramp(body, 0.08f, 0.75f, y / 140); });
    // A translucent tint over the left end, from x = 6 to 190. Its alpha of 0.35 lets the dark
    // body's shading through.
    c.Fill(RoundRect(6, 6, 190, 134, 19), Rgb{c0.r, c0.g, c0.b, 0.35f});
    c.Save(At(res, "RowBg" + std::to_string(style + 1)));
}

void RowFrame(const fs::path& res, int style) {
    const Rgb c0 = PlaceColor(style);
    Canvas c(128, 128);
    c.Fill(RoundRect(0, 0, 128, 128, 20), Darker(c0, 0.5f));
    c.Fill(RoundRect(6, 6, 122, 122, 16), [=](float, float y) { return Ramp(c0, 0.45f, 0.6f, y / 128); });
    // The middle is filled with an opaque near-white, not left clear, so a portrait has to be laid
    // over this picture and would be hidden behind it.
    c.Fill(RoundRect(14, 14, 114, 114, 12), Rgb{0.95f, 0.95f, 0.97f, 1});
    c.Save(At(res, "RowFrame" + std::to_string(style + 1)));
}

void Medal(const fs::path& res, int place, Fonts& fonts) {
    const Rgb c0 = PlaceColor(place - 1);
    Canvas c(120, 120);
    // The star's inner radius of 46 is just outside the disc of 44 drawn next, so its points show
    // as a jagged rim around the medal.
    c.Fill(Star(60, 60, 58, 46), Darker(c0, 0.55f));
    c.Fill(Circle(60, 60, 44), Darker(c0, 0.6f));
    c.Fill(Circle(60, 60, 40), [=](float, float y) { return Ramp(c0, 0.4f, 0.7f, y / 120); });
    c.Text(fonts.At(48), std::to_string(place), 60, 62, kWhite);
    c.Save(At(res, "Place" + std::to_string(place)));
}

void RoyaleIcon(const fs::path& res) {
    Canvas c(120, 120);
    c.Fill(Circle(60, 60, 58), Darker(kNavy, 0.9f));
    // A crowned bird's head: the royale's winner.
    c.Fill(Ellipse(60, 72, 34, 30), [](float, float y) { return Ramp({0.98f, 0.9f, 0.6f, 1}, 0.2f, 0.8f, y / 120); });
    c.Fill(Capsule(92, 72, 106, 78, 7), Rgb{0.95f, 0.55f, 0.12f, 1});
    c.Fill(Circle(72, 64, 6), kNavy);
    // The crown is a solid band below y = 36 with teeth above it. The remainder of (x - 36) / 16
    // is under 8 for x from 36 to 44, 52 to 60 and 68 to 76, which gives three teeth with gaps of
    // the same width.
    c.Fill([](float x, float y) { return y > 24 && y < 44 && x > 36 && x < 84 && (y > 36 || std::fmod(x - 36, 16.0f) < 8); },
           kGold);
    c.Save(At(res, "RoyaleIcon"));
}

void WorldIcon(const fs::path& res) {
    Canvas c(120, 120);
    c.Fill(Circle(60, 60, 58), Darker(kNavy, 0.9f));
    c.Fill(Circle(60, 60, 48), [](float, float y) { return Ramp(kSky, 0.3f, 0.7f, y / 120); });
    // Two waves added together make irregular land wherever the sum passes 0.9. At (71, 41) it is
    // about 2, so land; at (60, 60) it is about -0.5, so sea. And keeps the green within the
    // globe, since the waves alone would spread over the whole canvas.
    c.Fill(And(Circle(60, 60, 48), [](float x, float y) {
               return (std::sin(x * 0.11f) + std::cos(y * 0.13f + 1.0f)) > 0.9f;
           }),
           [](float, float y) { return Ramp(kGreen, 0.3f, 0.6f, y / 120); });
    // A 5-pixel ring centred on the globe's edge, drawn last to cover the rims of sea and land.
    // The loop has a single radius; another value in the list would add another ring.
    for (float r : {48.0f}) c.Fill([r](float x, float y) { return std::fabs(std::hypot(x - 60, y - 60) - r) < 2.5f; }, kWhite);
    c.Save(At(res, "WorldIcon"));
}

void Selector(const fs::path& res) {
    Canvas c(200, 200);
    // A band from radius 79 to 97. The picture's middle is left unpainted, so whatever lies behind
    // the ring stays visible.
    c.Fill([](float x, float y) { return std::fabs(std::hypot(x - 100, y - 100) - 88) < 9; }, kGold);
    c.Fill([](float x, float y) { return std::fabs(std::hypot(x - 100, y - 100) - 88) < 4; }, Lighter(kGold, 0.5f));
    c.Fill(Circle(100, 18, 16), Darker(kGreen, 0.8f));
    // The tick's centre line goes down from the left to about y = 25 at x = 100, then up to y = 11
    // at x = 110. The + 7 makes the halves meet: the left one arrives at 18 + 7.2 and the right
    // one starts at 18 + 7.
    c.Fill([](float x, float y) { return std::fabs(y - (18 + (x < 100 ? (x - 92) * 0.9f : (100 - x) * 1.4f + 7))) < 3 && x > 90 && x < 110; },
           kWhite);
    c.Save(At(res, "Selector"));
}

/// A round icon of the side menu.
void SideIcon(const fs::path& res, const std::string& name, Rgb color, const std::function<void(Canvas&)>& mark) {
    Canvas c(128, 128);
    c.Fill(Circle(64, 64, 62), Darker(color, 0.55f));
    c.Fill(Circle(64, 64, 56), [=](float, float y) { return Ramp(color, 0.35f, 0.7f, y / 128); });
    // The mark is drawn after the discs so that it lies on top, and before the save. It works in
    // this canvas's 128 by 128 coordinates, with the centre at (64, 64).
    mark(c);
    c.Save(At(res, name));
}

void Stars(const fs::path& res) {
    Canvas c(520, 110);
    for (int i = 0; i < 5; ++i) {
        // Each star has a slot of 520 / 5 = 104 pixels and stands in its middle: 52, 156, 260, 364
        // and 468. The radius of 50 leaves 4 pixels between neighbours.
        const float x = 52 + 104.0f * i;
        c.Fill(Star(x, 56, 50, 22), Darker(kGold, 0.55f));
        c.Fill(Star(x, 54, 46, 20), [](float, float y) { return Ramp(kGold, 0.45f, 0.75f, y / 110); });
    }
    c.Save(At(res, "RateStars"));
}

void VibrationSwitch(const fs::path& res, bool on, Fonts& fonts) {
    const Rgb body = on ? kGreen : Rgb{0.55f, 0.57f, 0.62f, 1};
    Canvas c(220, 110);
    // The radius is half the height of 110, which makes the ends full half circles.
    c.Fill(RoundRect(0, 0, 220, 110, 55), Darker(body, 0.6f));
    c.Fill(RoundRect(5, 5, 215, 105, 50), [=](float, float y) { return Ramp(body, 0.3f, 0.7f, y / 110); });
    // The knob and the label swap sides with the state: on puts the knob right and the word left,
    // off the reverse, so the knob does not cover the word.
    c.Fill(Circle(on ? 165.0f : 55.0f, 55, 42), kWhite);
    c.Text(fonts.At(36), on ? "ON" : "OFF", on ? 72.0f : 150.0f, 56, kWhite);
    c.Save(At(res, on ? "VibrationOn" : "VibrationOff"));
}

}  // namespace

int MakeProfileArt(const fs::path& res, Fonts& fonts) {
    int made = 0;
    for (int style = 0; style < 4; ++style) {
        RowBg(res, style);
        RowFrame(res, style);
        made += 2;
    }
    // The comma keeps the count inside the loop without braces, so each medal adds one.
    for (int place = 1; place <= 3; ++place) Medal(res, place, fonts), ++made;
    RoyaleIcon(res);
    WorldIcon(res);
    Selector(res);
    Stars(res);
    made += 4;
    SideIcon(res, "Invite", {0.85f, 0.35f, 0.55f, 1}, [](Canvas& c) {
        for (auto [x, y] : {std::pair{44.0f, 64.0f}, {84.0f, 40.0f}, {84.0f, 88.0f}}) c.Fill(Circle(x, y, 12), kWhite);
        c.Fill(Capsule(44, 64, 84, 40, 4), kWhite);
        c.Fill(Capsule(44, 64, 84, 88, 4), kWhite);
    });
    // The drawing function receives only the canvas, so the fonts come in by capture. A reference
    // is enough because SideIcon calls it before returning.
    SideIcon(res, "Support", kSky, [&fonts](Canvas& c) { c.Text(fonts.At(70), "?", 64, 66, kWhite); });
    SideIcon(res, "FreeCoins", kGold, [](Canvas& c) {
        c.Fill(Circle(64, 64, 34), Darker(kGold, 0.6f));
        c.Fill(Circle(64, 62, 30), Lighter(kGold, 0.35f));
        // A triangle pointing right: half its height is (82 - x) * 0.6, which is 16.8 at x = 54
        // and 0 at the tip. It is centred on y = 62, like the bright disc under it.
        c.Fill([](float x, float y) { return x > 54 && x < 82 && std::fabs(y - 62) < (82 - x) * 0.6f; }, kGreen);
    });
    made += 3;
    VibrationSwitch(res, true, fonts);
    VibrationSwitch(res, false, fonts);
    made += 2;
    return made;
}

}  // namespace art
