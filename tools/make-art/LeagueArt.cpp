// The pictures of the weekly league and the trophy room: the table rows' backgrounds, frames and name and cups
// strips in four styles (first place, second place, another rival, the user), the three place badges, the
// divisions' chest, the result popups' ribbons, and the 45 trophies (emblems, medals, legendary, epic and rare
// cups, each numbered) with the count badge and the detail popup's glow.

#include <string>

#include "Drawing.h"

namespace art {
namespace {

const Rgb kGold{0.98f, 0.76f, 0.18f, 1}, kSilver{0.74f, 0.77f, 0.82f, 1}, kBronze{0.78f, 0.48f, 0.24f, 1};
const Rgb kNavy{0.1f, 0.16f, 0.36f, 1}, kGreen{0.12f, 0.55f, 0.25f, 1}, kRed{0.8f, 0.2f, 0.2f, 1};

/// The colour of each row style: first, second, any other rival, the user.
const Rgb kStyles[4] = {kGold, kSilver, {0.28f, 0.42f, 0.7f, 1}, kGreen};

fs::path At(const fs::path& res, const std::string& folder, const std::string& name) {
    return res / folder / (name + ".png");
}

// style indexes kStyles unchecked, so it must be 0 to 3; the same number ends the file name.
void RowBg(const fs::path& res, int style) {
    Canvas c(1000, 90);
    const Rgb base = kStyles[style];
    c.Fill(RoundRect(0, 0, 1000, 90, 18), [=](float, float y) { return Ramp(base, 0.15f, 0.55f, y / 90); });
    c.Save(At(res, "Leagues", "RowBg" + std::to_string(style)));
}

void RowFrame(const fs::path& res, int style) {
    Canvas c(100, 100);
    const Rgb base = kStyles[style];
    c.Fill(Circle(50, 50, 48), Darker(base, 0.5f));
    c.Fill(Circle(50, 50, 42), Lighter(base, 0.3f));
    // The translucent black darkens the middle and leaves a light ring four pixels wide, between
    // radius 38 and 42.
    c.Fill(Circle(50, 50, 38), Rgb{0, 0, 0, 0.25f});
    c.Save(At(res, "Leagues", "RowFrame" + std::to_string(style)));
}

// The height is fixed and only the width varies, so one function serves both the name strip and
// the cups strip. The corner radius of 30 on a height of 64 gives nearly round ends.
void Strip(const fs::path& res, const std::string& name, int style, int w) {
    Canvas c(w, 64);
    // Dark enough for white letters on every style.
    c.Fill(RoundRect(0, 0, static_cast<float>(w), 64, 30), Darker(kStyles[style], 0.4f));
    c.Save(At(res, "Leagues", name + std::to_string(style)));
}

void PlaceBadge(const fs::path& res, int place, Fonts& fonts) {
    const Rgb colors[3] = {kGold, kSilver, kBronze};
    // place counts from 1, so only 1 to 3 are valid. The colours are a separate list because
    // kStyles holds blue, not bronze, in third position.
    const Rgb base = colors[place - 1];
    Canvas c(96, 96);
    c.Fill(Star(48, 50, 46, 30), Darker(base, 0.55f));
    c.Fill(Star(48, 49, 40, 26), [=](float, float y) { return Ramp(base, 0.3f, 0.8f, y / 96); });
    c.Fill(Circle(48, 50, 22), Darker(base, 0.6f));
    c.Text(fonts.At(26), std::to_string(place), 48, 50, kWhite);
    c.Save(At(res, "Leagues", "Place" + std::to_string(place)));
}

void Chest(const fs::path& res) {
    Canvas c(96, 96);
    c.Fill(RoundRect(10, 20, 86, 48, 12), [](float, float y) { return Ramp(kBronze, 0.3f, 0.7f, (y - 20) / 28); });
    // Starts at y = 44, above the lid's lower edge at 48, so no gap shows between them. The clasp
    // is drawn last because it spans that seam.
    c.Fill(RoundRect(8, 44, 88, 86, 8), Darker(kBronze, 0.5f));
    c.Fill(RoundRect(12, 48, 84, 82, 6), [](float, float y) { return Ramp(kBronze, 0.2f, 0.7f, (y - 48) / 34); });
    c.Fill(RoundRect(40, 38, 56, 62, 4), kGold);
    c.Save(At(res, "Leagues", "Chest"));
}

/// The ribbon at the top of a result popup.
void Ribbon(const fs::path& res, const std::string& name, Rgb base, const std::string& caption, Fonts& fonts) {
    Canvas c(760, 140);
    // The tails go down first; the band drawn next hides their middle, leaving them visible at
    // both sides and below y = 110.
    c.Fill([](float x, float y) { return y > 30 && y < 120 && (x > 40 || y > 75 - x) && (x < 720 || y > x - 645); },
           Darker(base, 0.45f));
    c.Fill(RoundRect(60, 10, 700, 110, 24), [=](float, float y) { return Ramp(base, 0.2f, 0.7f, y / 110); });
    c.Text(fonts.At(56), caption, 380, 60, kWhite);
    c.Save(At(res, "Leagues", name));
}

/// One trophy: its shape by type, in the type's colours, with its number.
void Trophy(const fs::path& res, const std::string& type, int id, Fonts& fonts) {
    Canvas c(160, 160);
    // id counts from 0 but the printed number from 1: Medal0.png shows "1".
    const std::string label = std::to_string(id + 1);
    // Emblem and Medal are matched by name, and any other string falls through to the cup.
    if (type == "Emblem") {
        // Hues step by 48 from 20, so the six emblems run from 20 to 260 without repeating.
        const Rgb base = Hsv(20.0f + id * 48.0f, 0.55f, 0.85f);
        // Builds the shield shrunk by a margin, so one formula gives both the dark rim and the
        // face. The inner lambda copies the margin because it is used after the outer call has
        // returned.
        auto shield = [](float in) {
            return [in](float x, float y) {
                if (y < 14 + in || x < 24 + in || x > 136 - in) return false;
                if (y <= 84) return true;
                // Half the width at height y below the straight part, narrowing to the point. With
                // no margin it is 56 at y = 84, matching the sides above, 28 at y = 117 and 0 at y
                // = 150. Further down it is negative, so the comparison fails and the shape ends
                // there without another test.
                const float half = (112 - 2 * in) / 2 * (1 - (y - 84) / (150 - in - 84));
                return std::fabs(x - 80) <= half;
            };
        };
        c.Fill(shield(0), Darker(base, 0.5f));
        c.Fill(shield(7), [=](float, float y) { return Ramp(base, 0.35f, 0.8f, y / 160); });
        c.Fill(Star(80, 70, 30, 13), Lighter(kGold, 0.2f));
        c.Text(fonts.At(26), label, 80, 118, kWhite);
    } else if (type == "Medal") {
        const Rgb ribbon = Hsv(200.0f + id * 30.0f, 0.6f, 0.75f);
        // The band's centre slides from x = 62 at the top to 42.5 at y = 78, and the next band
        // moves the other way. The disc is drawn afterwards to cover part of their lower ends.
        c.Fill([](float x, float y) { return y < 78 && std::fabs(x - 62 + y * 0.25f) < 16; }, ribbon);
        c.Fill([](float x, float y) { return y < 78 && std::fabs(x - 98 - y * 0.25f) < 16; }, Darker(ribbon, 0.75f));
        c.Fill(Circle(80, 102, 48), Darker(kGold, 0.55f));
        c.Fill(Circle(80, 102, 41), [](float, float y) { return Ramp(kGold, 0.35f, 0.75f, (y - 60) / 90); });
        c.Text(fonts.At(38), label, 80, 102, kWhite);
    } else {
        // The blue is the fallback: RareTrophy is never compared by name, so a misspelt type would
        // also give a blue cup.
        const Rgb base = type == "LegendaryTrophy" ? kGold : type == "EpicTrophy" ? Rgb{0.62f, 0.36f, 0.9f, 1}
                                                                                : Rgb{0.25f, 0.6f, 0.92f, 1};
        const Rgb dark = Darker(base, 0.5f);
        // Handles, bowl, stem and base of a cup.
        c.Fill(Capsule(34, 38, 30, 74, 10), dark);
        c.Fill(Capsule(126, 38, 130, 74, 10), dark);
        // The bowl tapers from a half-width of 48 at the rim to about 19 at the bottom. The
        // lighter bowl on top starts six pixels lower and is narrower, leaving a dark edge.
        c.Fill([](float x, float y) { return y >= 20 && y <= 96 && std::fabs(x - 80) <= 48 - (y - 20) * 0.38f; }, dark);
        c.Fill([](float x, float y) { return y >= 26 && y <= 92 && std::fabs(x - 80) <= 42 - (y - 26) * 0.36f; },
               [=](float, float y) { return Ramp(base, 0.4f, 0.75f, (y - 26) / 70); });
        // The stem overlaps both the bowl and the foot by two pixels, so the parts join without a
        // gap.
        c.Fill(RoundRect(70, 94, 90, 120, 4), dark);
        c.Fill(RoundRect(44, 118, 116, 146, 8), dark);
        c.Fill(RoundRect(48, 122, 112, 142, 6), base);
        c.Text(fonts.At(30), label, 80, 56, kWhite);
    }
    c.Save(At(res, "Trophies", type + std::to_string(id)));
}

// A plain disc with no digits in it.
void CountBadge(const fs::path& res) {
    Canvas c(64, 64);
    c.Fill(Circle(32, 32, 30), Darker(kRed, 0.6f));
    c.Fill(Circle(32, 32, 26), kRed);
    c.Save(At(res, "Trophies", "CountBg"));
}

void Glow(const fs::path& res) {
    Canvas c(400, 400);
    c.Fill(Circle(200, 200, 196), [](float x, float y) {
        const float d = std::hypot(x - 200, y - 200) / 196;
        // Opacity falls evenly from 0.55 at the centre to 0.275 halfway and 0 at the rim. The
        // circle keeps d at 1 or less, so opacity does not go negative.
        return Rgb{1, 0.9f, 0.45f, 0.55f * (1 - d)};
    });
    c.Save(At(res, "Trophies", "Glow"));
}

// Translucent rays around the centre, cut off at radius 196.
void Orange(const fs::path& res) {
    Canvas c(400, 400);
    c.Fill([](float x, float y) {
        const float a = std::atan2(x - 200, y - 200);
        // The pattern repeats every 0.25 radians and fills 0.4 of each turn: an angle of 0 gives
        // |0 - 1| = 1, empty, while 0.125 gives |1 - 1| = 0, filled. Adding 40 keeps the fmod
        // argument positive for negative angles, as fmod keeps the sign; being even, it does not
        // shift the rays.
        return std::hypot(x - 200, y - 200) < 196 && std::fabs(std::fmod(a * 8 + 40, 2.0f) - 1) < 0.4f;
    }, Rgb{0.98f, 0.55f, 0.12f, 0.35f});
    c.Save(At(res, "Trophies", "Orange"));
}

}  // namespace

// The total is 16 + 3 + 4 + 45 + 3 = 71, again counted beside the calls, so the two must change
// together.
int MakeLeagueArt(const fs::path& res, Fonts& fonts) {
    int made = 0;
    for (int s = 0; s < 4; ++s) {
        RowBg(res, s);
        RowFrame(res, s);
        Strip(res, "NameBg", s, 420);
        Strip(res, "CupsBg", s, 160);
        made += 4;
    }
    for (int p = 1; p <= 3; ++p) PlaceBadge(res, p, fonts), ++made;
    Chest(res);
    Ribbon(res, "RibbonPromote", kGreen, "PROMOTED!", fonts);
    Ribbon(res, "RibbonStay", {0.2f, 0.42f, 0.8f, 1}, "LEAGUE OVER", fonts);
    Ribbon(res, "RibbonRelegate", kRed, "RELEGATED", fonts);
    made += 4;
    // These strings both select the shape in Trophy and start the file names, so renaming one
    // affects both.
    const std::pair<const char*, int> types[] = {
        {"Emblem", 6}, {"Medal", 9}, {"LegendaryTrophy", 6}, {"EpicTrophy", 9}, {"RareTrophy", 15}};
    for (auto [type, count] : types)
        for (int id = 0; id < count; ++id) Trophy(res, type, id, fonts), ++made;
    CountBadge(res);
    Glow(res);
    Orange(res);
    // The 3 stands for the count badge, the glow and the rays.
    return made + 3;
}

}  // namespace art
