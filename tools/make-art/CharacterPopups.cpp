// The character popups' pictures: the golden glow of rays behind a portrait that is given away, and the
// video mark of a button that plays a rewarded ad.

#include "Drawing.h"

namespace art {
namespace {

const Rgb kRayGold{0.98f, 0.68f, 0.12f, 1};

/// Sixteen soft rays around the middle that fade out toward the edge, over a round glow.
void CharacterRays(const fs::path& res) {
    const int side = 560;
    const float mid = side / 2.0f, pi = 3.14159265f;
    Canvas c(side, side);
    c.Fill(Circle(mid, mid, mid), [=](float x, float y) {
        const float d = std::hypot(x - mid, y - mid) / mid;
        Rgb glow = Lighter(kRayGold, 0.5f);
        glow.a = 0.8f * (1 - d) * (1 - d);
        return glow;
    });
    c.Fill(
        [=](float x, float y) {
            const float a = std::atan2(y - mid, x - mid) + pi;
            const float t = std::fmod(a / (2 * pi) * 16, 1.0f);
            return std::hypot(x - mid, y - mid) <= mid && t < 0.42f;
        },
        [=](float x, float y) {
            const float d = std::hypot(x - mid, y - mid) / mid;
            Rgb ray = kRayGold;
            ray.a = 0.9f * std::clamp(1.2f - d, 0.0f, 1.0f);
            return ray;
        });
    c.Save(res / "Menu" / "CharacterRays.png");
}

/// A white screen with a play sign, for the buttons that show a rewarded ad.
void AdVideo(const fs::path& res) {
    Canvas c(90, 70);
    c.Fill(RoundRect(2, 4, 88, 66, 12), {0.55f, 0.25f, 0.02f, 1});
    c.Fill(RoundRect(6, 8, 84, 62, 9), kWhite);
    c.Fill([](float x, float y) { return x >= 35 && x <= 60 && std::fabs(y - 35) <= (60 - x) * 0.62f; },
           {0.86f, 0.35f, 0.05f, 1});
    c.Save(res / "Menu" / "AdVideo.png");
}

}  // namespace

int MakeCharacterPopupArt(const fs::path& res) {
    CharacterRays(res);
    AdVideo(res);
    return 2;
}

}  // namespace art
