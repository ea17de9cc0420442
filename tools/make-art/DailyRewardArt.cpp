// The pictures of the daily reward: the popup's backgrounds (ordinary and seventh day), each chest closed and
// open in its day's colour, the chest item's background and frame (closed and open), the sparkles behind an
// open chest, the collect control (off and on), and the daily challenge button's play pill.

#include <string>
#include <tuple>

#include "Drawing.h"

namespace art {
namespace {

const Rgb kGold{0.98f, 0.76f, 0.18f, 1}, kNavy{0.1f, 0.16f, 0.36f, 1}, kGreen{0.08f, 0.4f, 0.14f, 1};
const Rgb kGrey{0.55f, 0.57f, 0.62f, 1}, kSlate{0.3f, 0.32f, 0.37f, 1}, kPurple{0.5f, 0.28f, 0.78f, 1};

fs::path At(const fs::path& res, const std::string& name) { return res / "DailyReward" / (name + ".png"); }

/// The chest's colour on each day: cool to warm through the week, gold on the seventh.
Rgb DayColor(int day) {
    static const Rgb colors[] = {{0.3f, 0.55f, 0.9f, 1},  {0.25f, 0.7f, 0.75f, 1}, {0.35f, 0.72f, 0.35f, 1},
                                 {0.75f, 0.72f, 0.25f, 1}, {0.9f, 0.52f, 0.22f, 1}, {0.85f, 0.3f, 0.35f, 1},
                                 {0.98f, 0.76f, 0.18f, 1}};
    return colors[day - 1];
}

void Background(const fs::path& res, const std::string& name, Rgb top, Rgb bottom) {
    Canvas c(250, 390);
    c.Fill(RoundRect(0, 0, 250, 390, 20), [=](float, float y) { return Mix(top, bottom, y / 390); });
    // Soft rays from the top middle.
    c.Fill([](float x, float y) {
        const float a = std::atan2(x - 125, y + 40);
        return std::fabs(std::fmod(a * 12 + 20, 2.0f) - 1) < 0.35f;
    }, Rgb{1, 1, 1, 0.07f});
    c.Save(At(res, name));
}

/// A chest: its body with bands and a lock; an open one shows its lid raised over a glow of coins.
void Chest(const fs::path& res, int day, bool open, Fonts& fonts) {
    const Rgb wood = DayColor(day), dark = Darker(wood, 0.55f), band = Darker(kGold, 0.8f);
    Canvas c(256, 256);
    if (open) {
        c.Fill(Circle(128, 118, 100), Rgb{1, 0.92f, 0.5f, 0.35f});
        c.Fill(RoundRect(44, 40, 212, 104, 20), [=](float, float y) { return Ramp(wood, 0.35f, 0.7f, (y - 40) / 64); });
        c.Fill(RoundRect(44, 40, 212, 52, 6), band);
        for (auto [x, y] : {std::pair{92.0f, 128.0f}, {128.0f, 120.0f}, {164.0f, 128.0f}}) {
            c.Fill(Circle(x, y, 22), Darker(kGold, 0.6f));
            c.Fill(Circle(x, y - 2, 18), [](float, float py) { return Ramp(kGold, 0.4f, 0.8f, py / 256); });
        }
    } else {
        c.Fill(RoundRect(40, 62, 216, 136, 28), [=](float, float y) { return Ramp(wood, 0.4f, 0.75f, (y - 62) / 74); });
    }
    c.Fill(RoundRect(36, 128, 220, 226, 14), dark);
    c.Fill(RoundRect(42, 134, 214, 220, 10), [=](float, float y) { return Ramp(wood, 0.3f, 0.7f, (y - 134) / 86); });
    for (float x : {72.0f, 184.0f}) c.Fill(RoundRect(x - 9, 128, x + 9, 226, 4), band);
    c.Fill(RoundRect(108, open ? 128 : 112, 148, 168, 8), kGold);
    c.Fill(Circle(128, open ? 146 : 138, 6), dark);
    c.Text(fonts.At(34), std::to_string(day), 128, 196, kWhite);
    c.Save(At(res, "Chest" + std::to_string(day) + (open ? "Open" : "")));
}

/// Light enough all the way down for dark letters.
void ItemBg(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(150, 220);
    c.Fill(RoundRect(0, 0, 150, 220, 18), [=](float, float y) { return Ramp(color, 0.5f, 0.95f, y / 220); });
    c.Save(At(res, name));
}

void ItemFrame(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(150, 220);
    c.Fill([](float x, float y) { return RoundRect(0, 0, 150, 220, 18)(x, y) && !RoundRect(7, 7, 143, 213, 12)(x, y); },
           color);
    c.Save(At(res, name));
}

void Stars(const fs::path& res) {
    Canvas c(256, 256);
    for (auto [x, y, r] : {std::tuple{40.0f, 46.0f, 20.0f}, {214.0f, 60.0f, 16.0f}, {200.0f, 200.0f, 22.0f},
                           {54.0f, 196.0f, 14.0f}, {128.0f, 22.0f, 12.0f}}) {
        c.Fill(Star(x, y, r, r * 0.42f), Darker(kGold, 0.7f));
        c.Fill(Star(x, y - 1, r * 0.85f, r * 0.36f), Lighter(kGold, 0.4f));
    }
    c.Save(At(res, "Stars"));
}

/// A pill-shaped control face in a colour, a little lighter at the top (dark enough for white letters).
void Pill(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(240, 70);
    c.Fill(RoundRect(0, 0, 240, 70, 34), Darker(color, 0.6f));
    c.Fill(RoundRect(4, 4, 236, 66, 30), [=](float, float y) { return Ramp(color, 0.08f, 0.85f, y / 70); });
    c.Save(At(res, name));
}

}  // namespace

int MakeDailyRewardArt(const fs::path& res, Fonts& fonts) {
    // Dark enough for white letters at the top.
    Background(res, "Background", Lighter(kNavy, 0.1f), Darker(kNavy, 0.8f));
    Background(res, "BackgroundDay7", Darker(kPurple, 0.6f), Darker(kPurple, 0.35f));
    for (int day = 1; day <= 7; ++day) {
        Chest(res, day, false, fonts);
        Chest(res, day, true, fonts);
    }
    ItemBg(res, "ItemBgInactive", Lighter(kGrey, 0.45f));
    ItemBg(res, "ItemBgActive", kGold);
    ItemFrame(res, "ItemFrameInactive", Darker(kGrey, 0.7f));
    ItemFrame(res, "ItemFrameActive", Darker(kGold, 0.75f));
    Stars(res);
    Pill(res, "CollectOff", kSlate);
    Pill(res, "CollectOn", kGreen);
    Pill(res, "TimerPill", Darker(kNavy, 0.9f));
    Pill(res, "PlayPill", kGreen);
    return 2 + 14 + 4 + 1 + 4;
}

}  // namespace art
