// The magics' pictures on the lane: the fury's fire ball, the tiger's paw and scratch marks, the rain, storm and
// snow over the lane, the primal slam's burst, and the slow-and-steady projectile and its explosion.

#include "Drawing.h"

namespace art {
namespace {

// The extension is joined to the name before the path is built, so callers pass the bare name,
// such as "Rain".
fs::path At(const fs::path& res, const std::string& name) { return res / "Magic" / (name + ".png"); }

/// A number from 0 to 1 for the i-th mark of a picture (the same on every run).
float Spread(const std::string& name, int i) { return static_cast<float>(Hash(name + std::to_string(i)) % 10007) / 10007.0f; }

void FireBall(const fs::path& res) {
    Canvas c(160, 160);
    c.Fill(Circle(80, 80, 76), Rgb{1, 0.35f, 0.05f, 0.35f});
    c.Fill(Circle(80, 80, 62), [](float x, float y) {
        // The bright spot is at (70, 70), up and to the left of the ball's centre at (80, 80). The
        // far rim is therefore about 76 away, giving 76 / 62 = 1.23, and the clamp below keeps the
        // mix from running past its second colour.
        const float d = std::hypot(x - 70, y - 70) / 62;
        return Mix(Rgb{1, 0.95f, 0.55f, 1}, Rgb{0.95f, 0.25f, 0.05f, 1}, std::clamp(d, 0.0f, 1.0f));
    });
    c.Save(At(res, "FireBall"));
}

void TigerPaw(const fs::path& res) {
    const Rgb fur{0.95f, 0.6f, 0.15f, 1}, pad{0.35f, 0.2f, 0.12f, 1};
    Canvas c(320, 320);
    c.Fill(Ellipse(160, 200, 110, 95), fur);
    c.Fill(Ellipse(160, 215, 60, 48), pad);
    for (int i = 0; i < 4; ++i) {
        // The toes stand at x = 70, 130, 190 and 250. The two outer ones sit 30 pixels lower,
        // which gives the arc of a paw.
        const float x = 70 + 60 * static_cast<float>(i), y = i == 0 || i == 3 ? 115 : 85;
        c.Fill(Ellipse(x, y, 34, 40), fur);
        c.Fill(Ellipse(x, y + 4, 20, 24), pad);
        // The claw starts 30 above the toe's centre, inside the toe's height of 40, so no gap
        // shows between them.
        c.Fill(Capsule(x, y - 30, x + 6, y - 62, 6), kWhite);
    }
    c.Save(At(res, "TigerPaw"));
}

void TigerScratch(const fs::path& res) {
    Canvas c(760, 560);
    for (int i = 0; i < 4; ++i) {
        const float x = 160 + 140 * static_cast<float>(i);
        c.Fill(Capsule(x, 40, x + 180, 520, 18), Rgb{0.35f, 0.02f, 0.02f, 0.9f});
        // Thinner than the dark stroke and 20 pixels shorter at each end, so the dark red is left
        // as a border all round.
        c.Fill(Capsule(x + 4, 60, x + 176, 500, 8), Rgb{0.85f, 0.1f, 0.08f, 1});
    }
    c.Save(At(res, "TigerScratch"));
}

/// Streaks, flakes or clouds laid over the lane.
void Weather(const fs::path& res) {
    Canvas rain(540, 650);
    for (int i = 0; i < 90; ++i) {
        // The two coordinates need different names. With the same name both would get the same
        // fraction, and the marks would all lie on the picture's diagonal.
        const float x = 540 * Spread("rain", i), y = 650 * Spread("rainy", i);
        rain.Fill(Capsule(x, y, x - 10, y + 46, 2.5f), Rgb{0.7f, 0.8f, 1, 0.75f});
    }
    rain.Save(At(res, "Rain"));

    Canvas storm(540, 650);
    // Radius 0 makes a plain rectangle, so the dark veil reaches into the corners.
    storm.Fill(RoundRect(0, 0, 540, 650, 0), Rgb{0.15f, 0.18f, 0.3f, 0.35f});
    for (int i = 0; i < 7; ++i) {
        // The height spreads over 80 pixels only, so the cloud centres stay between y = 40 and
        // 120, near the top edge.
        const float x = 540 * Spread("cloud", i), y = 80 * Spread("cloudy", i);
        storm.Fill(Ellipse(x, y + 40, 120, 60), Rgb{0.32f, 0.35f, 0.45f, 0.9f});
    }
    for (int i = 0; i < 140; ++i) {
        const float x = 540 * Spread("storm", i), y = 650 * Spread("stormy", i);
        // These streaks go 40 sideways for 18 down, while the plain rain goes 10 sideways for 46
        // down, so the storm looks wind-driven.
        storm.Fill(Capsule(x, y, x - 40, y + 18, 3), Rgb{0.95f, 0.97f, 1, 0.85f});
    }
    // The bolt is three strokes, each starting where the one before it ends, at (250, 300) and
    // (320, 300). Moving a joint means changing both strokes. They come last, so the streaks do
    // not cross them.
    storm.Fill(Capsule(300, 120, 250, 300, 7), Rgb{1, 0.95f, 0.5f, 1});
    storm.Fill(Capsule(250, 300, 320, 300, 7), Rgb{1, 0.95f, 0.5f, 1});
    storm.Fill(Capsule(320, 300, 260, 470, 7), Rgb{1, 0.95f, 0.5f, 1});
    storm.Save(At(res, "Storm"));

    Canvas snow(540, 650);
    for (int i = 0; i < 70; ++i) {
        // A third name keeps a flake's size unrelated to its place. The size r runs from 5 to just
        // under 14; at r = 10 the star's radii are 14 and 6, and the white centre of 5 stays
        // inside it.
        const float x = 540 * Spread("snow", i), y = 650 * Spread("snowy", i), r = 5 + 9 * Spread("flake", i);
        snow.Fill(Star(x, y, r * 1.4f, r * 0.6f), Rgb{1, 1, 1, 0.9f});
        snow.Fill(Circle(x, y, r * 0.5f), kWhite);
    }
    snow.Save(At(res, "Snow"));
}

void PrimalSlam(const fs::path& res) {
    Canvas c(410, 410);
    c.Fill(Star(205, 205, 200, 95), Rgb{0.95f, 0.55f, 0.1f, 0.85f});
    c.Fill(Star(205, 205, 140, 70), Rgb{1, 0.85f, 0.25f, 1});
    // Radius 60 is smaller than the yellow star's inner radius of 70, so yellow still shows all
    // round the disc.
    c.Fill(Circle(205, 205, 60), Rgb{0.45f, 0.3f, 0.2f, 1});
    c.Save(At(res, "PrimalSlam"));
}

void SlowAndSteady(const fs::path& res) {
    // The shell and the explosion are separate pictures with their own canvas sizes and files.
    Canvas shell(170, 170);
    shell.Fill(Ellipse(85, 85, 78, 64), Rgb{0.2f, 0.45f, 0.2f, 1});
    shell.Fill(Ellipse(85, 85, 58, 46), Rgb{0.45f, 0.7f, 0.3f, 1});
    shell.Fill(Star(85, 85, 34, 20), Rgb{0.25f, 0.5f, 0.2f, 1});
    shell.Save(At(res, "Projectile"));
    Canvas boom(260, 260);
    boom.Fill(Circle(130, 130, 126), Rgb{0.5f, 0.85f, 1, 0.35f});
    boom.Fill(Star(130, 130, 120, 60), Rgb{0.6f, 0.95f, 1, 0.8f});
    boom.Fill(Circle(130, 130, 44), Rgb{1, 1, 1, 0.95f});
    boom.Save(At(res, "Explosion"));
}

}  // namespace

// Each call draws on its own canvases and writes under its own names, so the calls can run in any
// order.
int MakeMagicArt(const fs::path& res) {
    FireBall(res);
    TigerPaw(res);
    TigerScratch(res);
    Weather(res);
    PrimalSlam(res);
    SlowAndSteady(res);
    return 10;
}

}  // namespace art
