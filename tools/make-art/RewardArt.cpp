// The pictures of the menu's reward popups: the level-up badge, the weekend piggy bank whole and broken, and
// the three-ads ladder's ad and done marks.

#include "Drawing.h"

namespace art {
namespace {

const Rgb kGold{0.98f, 0.76f, 0.18f, 1}, kPink{0.95f, 0.55f, 0.68f, 1}, kGreen{0.2f, 0.66f, 0.3f, 1};
const Rgb kNavy{0.1f, 0.16f, 0.36f, 1};

void LevelUpStar(const fs::path& res, Fonts& fonts) {
    Canvas c(256, 256);
    c.Fill(Circle(128, 128, 124), Darker(kNavy, 0.9f));
    c.Fill(Circle(128, 128, 112), [](float, float y) { return Ramp({0.25f, 0.45f, 0.9f, 1}, 0.3f, 0.7f, y / 256); });
    // Larger than the bright star and 4 pixels lower, so the dark edge is heavier underneath and
    // looks like a shadow.
    c.Fill(Star(128, 132, 100, 46), Darker(kGold, 0.6f));
    c.Fill(Star(128, 128, 94, 42), [](float, float y) { return Ramp(kGold, 0.4f, 0.8f, y / 256); });
    c.Text(fonts.At(54), "UP", 128, 136, Darker(kGold, 0.45f), false);
    c.Save(res / "Menu" / "LevelUpStar.png");
}

/// The piggy bank's body, ears, snout, eye and legs; `broken` splits it with a crack and coins spill out.
void Piggy(const fs::path& res, const std::string& name, bool broken, Fonts& fonts) {
    Canvas c(256, 256);
    const Rgb dark = Darker(kPink, 0.7f);
    // The legs come before the body, which then covers their tops. They reach y = 226, below the
    // body's lowest point at 214.
    for (float x : {70.0f, 110.0f, 150.0f, 186.0f}) c.Fill(RoundRect(x - 12, 180, x + 12, 226, 8), dark);
    c.Fill(Ellipse(128, 140, 100, 74), [](float, float y) { return Ramp(kPink, 0.35f, 0.8f, y / 256); });
    // The ear is a triangle with its tip at (92, 52), widening by 0.6 on each side per row down to
    // y = 90.
    c.Fill([](float x, float y) { return y < 90 && y > 52 && std::fabs(x - 92) < (y - 52) * 0.6f; }, dark);
    c.Fill(Ellipse(226, 138, 20, 26), dark);
    c.Fill(Circle(220, 130, 5), kNavy), c.Fill(Circle(230, 146, 5), kNavy);
    c.Fill(Circle(182, 112, 9), kNavy);
    c.Fill(RoundRect(104, 70, 152, 80, 4), Darker(kPink, 0.45f));
    if (broken) {
        // A zigzag crack through the body, and coins in front of it.
        c.Fill([](float x, float y) {
            // The crack's x swings between 120 and 139.6, turning every 14 rows. At y = 84 the
            // remainder is 0, so x = 120 + 14 * 1.4 = 139.6; at y = 98 the remainder is 14 and x =
            // 120.
            const float zig = 120 + std::fabs(std::fmod(y, 28.0f) - 14) * 1.4f;
            return y > 70 && y < 214 && std::fabs(x - zig) < 4;
        }, Darker(kPink, 0.35f));
        for (auto [x, y] : {std::pair{70.0f, 214.0f}, {128.0f, 224.0f}, {186.0f, 214.0f}}) {
            c.Fill(Circle(x, y, 26), Darker(kGold, 0.6f));
            // As y is already the coin's centre, the picture's height is called py. The shade
            // follows py, so the three coins share one ramp.
            c.Fill(Circle(x, y - 2, 22), [](float, float py) { return Ramp(kGold, 0.35f, 0.8f, py / 256); });
            c.Text(fonts.At(24), "$", x, y - 2, Darker(kGold, 0.5f), false);
        }
    }
    c.Save(res / "Menu" / (name + ".png"));
}

void AdStep(const fs::path& res) {
    Canvas c(192, 192);
    c.Fill(RoundRect(10, 30, 182, 150, 18), Darker(kNavy, 0.8f));
    c.Fill(RoundRect(20, 40, 172, 140, 12), [](float, float y) { return Ramp({0.3f, 0.55f, 0.95f, 1}, 0.3f, 0.6f, y / 192); });
    // The play sign is 60 high at x = 76 and closes to a point at x = 126. Its centre, y = 90, is
    // the middle of the screen, which spans 40 to 140.
    c.Fill([](float x, float y) { return x > 76 && x < 126 && std::fabs(y - 90) < (126 - x) * 0.6f; }, kWhite);
    c.Fill(RoundRect(70, 150, 122, 162, 4), Darker(kNavy, 0.8f));
    // The foot starts at y = 160, above the neck's end at 162, so the stand has no gap.
    c.Fill(RoundRect(50, 160, 142, 172, 6), Darker(kNavy, 0.8f));
    c.Save(res / "Menu" / "AdStep.png");
}

void StepDone(const fs::path& res) {
    Canvas c(192, 192);
    c.Fill(Circle(96, 96, 90), Darker(kGreen, 0.6f));
    c.Fill(Circle(96, 96, 80), [](float, float y) { return Ramp(kGreen, 0.3f, 0.75f, y / 192); });
    // The tick's two strokes share the end (84, 132), and their round ends fill the corner there.
    c.Fill(Capsule(52, 100, 84, 132, 12), kWhite);
    c.Fill(Capsule(84, 132, 144, 66, 12), kWhite);
    c.Save(res / "Menu" / "StepDone.png");
}

}  // namespace

int MakeRewardArt(const fs::path& res, Fonts& fonts) {
    LevelUpStar(res, fonts);
    // Whole and broken come from the same drawing, so the two pictures line up exactly. The fonts
    // are used only for the broken one's coins.
    Piggy(res, "PiggyFull", false, fonts);
    Piggy(res, "PiggyBroken", true, fonts);
    AdStep(res);
    StepDone(res);
    // Piggy accounts for two of these. The number is fixed here and is not gathered from the
    // saves.
    return 5;
}

}  // namespace art
