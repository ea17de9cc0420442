// The friend screen's pictures: the hearts of the code in red, green and blue, the round slot each heart
// sits in (and the empty slot of a heart not typed yet), the shine over a heart, and the keys of the code entry.

#include "Drawing.h"

namespace art {
namespace {

struct HeartColour {
    const char* name;
    Rgb color;
};
const HeartColour kHearts[] = {
    {"Red", {0.86f, 0.13f, 0.22f, 1}},
    {"Green", {0.16f, 0.68f, 0.3f, 1}},
    {"Blue", {0.16f, 0.42f, 0.9f, 1}},
};

/// A heart of half-width `r` around (cx, cy), the point down.
Shape Heart(float cx, float cy, float r) {
    return [=](float px, float py) {
        const float x = (px - cx) / r * 1.15f, y = -(py - cy) / r * 1.15f + 0.15f;
        const float a = x * x + y * y - 1;
        return a * a * a - x * x * y * y * y <= 0;
    };
}

void HeartPicture(const fs::path& res, const HeartColour& h) {
    Canvas c(160, 160);
    c.Fill(Heart(80, 82, 74), Darker(h.color, 0.55f));
    c.Fill(Heart(80, 82, 66), [=](float x, float y) { return Ramp(h.color, 0.35f, 0.8f, (x + y) / 320); });
    c.Fill(Ellipse(52, 52, 16, 10), Rgb{1, 1, 1, 0.55f});
    c.Save(res / "Friend" / ("Heart" + std::string(h.name) + ".png"));
}

/// The slot under a heart, tinted by the heart's colour.
void Slot(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(200, 200);
    c.Fill(Circle(100, 100, 98), Darker(color, 0.45f));
    c.Fill(Circle(100, 100, 90), [=](float, float y) { return Ramp(color, 0.6f, 0.75f, y / 200); });
    c.Save(res / "Friend" / ("Slot" + name + ".png"));
}

/// The sparkle over a shown heart.
void Shine(const fs::path& res, const HeartColour& h) {
    Canvas c(200, 200);
    const Rgb glow = Lighter(h.color, 0.7f);
    c.Fill([](float x, float y) { const float r = std::hypot(x - 100, y - 100); return r <= 98 && r >= 88; },
           Rgb{glow.r, glow.g, glow.b, 0.8f});
    for (auto [x, y, r] : {std::array<float, 3>{46, 40, 9}, {158, 56, 7}, {150, 160, 8}})
        c.Fill(Circle(x, y, r), kWhite);
    c.Save(res / "Friend" / ("Shine" + std::string(h.name) + ".png"));
}

/// A key of the code entry: the heart on a rounded button.
void Key(const fs::path& res, const HeartColour& h) {
    Canvas c(220, 220);
    c.Fill(RoundRect(0, 0, 220, 220, 40), Darker(h.color, 0.4f));
    c.Fill(RoundRect(8, 8, 212, 212, 34), [=](float, float y) { return Ramp(Lighter(h.color, 0.7f), 0.3f, 0.92f, y / 220); });
    c.Fill(Heart(110, 112, 78), Darker(h.color, 0.55f));
    c.Fill(Heart(110, 112, 70), [=](float x, float y) { return Ramp(h.color, 0.35f, 0.8f, (x + y) / 440); });
    c.Save(res / "Friend" / ("Key" + std::string(h.name) + ".png"));
}

/// The friend screen's emblem: two hearts side by side.
void Emblem(const fs::path& res) {
    Canvas c(360, 240);
    c.Fill(Heart(130, 124, 104), Darker(kHearts[0].color, 0.55f));
    c.Fill(Heart(130, 124, 94), [](float x, float y) { return Ramp(kHearts[0].color, 0.35f, 0.8f, (x + y) / 480); });
    c.Fill(Heart(236, 124, 104), Darker(kHearts[2].color, 0.55f));
    c.Fill(Heart(236, 124, 94), [](float x, float y) { return Ramp(kHearts[2].color, 0.35f, 0.8f, (x + y) / 480); });
    c.Save(res / "Friend" / "Emblem.png");
}

}  // namespace

int MakeFriendPictures(const fs::path& res) {
    int made = 0;
    for (const HeartColour& h : kHearts) {
        HeartPicture(res, h);
        Slot(res, h.name, h.color);
        Shine(res, h);
        Key(res, h);
        made += 4;
    }
    Slot(res, "Empty", {0.78f, 0.8f, 0.86f, 1});
    Emblem(res);
    return made + 2;
}

}  // namespace art
