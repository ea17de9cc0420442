// The battle royale's pictures: the ranking table's row frames, place badges and eliminated overlay, the
// round-4 popup and its timer, the infinity sign, the spotlight, the light flash, the cobra block, the
// eliminated stamp, and the podium popup's rows, title, chicken and eliminated panel.

#include "Drawing.h"

namespace art {
namespace {

const Rgb kGold{0.98f, 0.76f, 0.18f, 1}, kSilverMedal{0.75f, 0.78f, 0.84f, 1}, kBronze{0.8f, 0.5f, 0.25f, 1};
const Rgb kNight{0.07f, 0.09f, 0.2f, 1}, kBlood{0.78f, 0.1f, 0.1f, 1};

fs::path At(const fs::path& res, const std::string& name) { return res / "BattleRoyale" / (name + ".png"); }

/// A dark rounded panel with a light rim: the backing of rows and popups.
void Panel(Canvas& c, Rgb rim, Rgb inside, float r) {
    // The size is taken from the canvas, so one routine backs pictures of any shape. The fill then
    // covers the canvas from edge to edge, and whatever goes on the panel must be drawn after it.
    const float w = static_cast<float>(c.w()), h = static_cast<float>(c.h());
    c.Fill(RoundRect(0, 0, w, h, r), rim);
    c.Fill(RoundRect(4, 4, w - 4, h - 4, r - 3), [=](float, float y) { return Ramp(inside, 0.12f, 0.75f, y / h); });
}

void RowFrames(const fs::path& res) {
    Canvas bot(300, 96);
    Panel(bot, {0.85f, 0.87f, 0.95f, 1}, kNight, 16);
    bot.Save(At(res, "RowFrameBot"));
    Canvas me(300, 96);
    Panel(me, kWhite, {0.1f, 0.16f, 0.12f, 1}, 16);
    // A white bar at the left end sets the player's row apart from the others.
    me.Fill(RoundRect(4, 4, 12, 92, 4), kWhite);
    me.Save(At(res, "RowFramePlayer"));
    // Laid over a row that went out: a dark veil with a red cross through it.
    Canvas out(300, 96);
    // The same size and corner radius as the two frames above, so it covers a row exactly. Its
    // alpha of 0.55 leaves the row readable underneath.
    out.Fill(RoundRect(0, 0, 300, 96, 16), Rgb{0.05f, 0.02f, 0.02f, 0.55f});
    // The colour is rebuilt from kBlood's channels because only the alpha differs, 0.8 in place of
    // 1.
    out.Fill(Capsule(40, 14, 260, 82, 5), Rgb{kBlood.r, kBlood.g, kBlood.b, 0.8f});
    out.Fill(Capsule(40, 82, 260, 14, 5), Rgb{kBlood.r, kBlood.g, kBlood.b, 0.8f});
    out.Save(At(res, "RowEliminated"));
}

void Places(const fs::path& res, Fonts& fonts) {
    const Rgb medals[] = {kGold, kSilverMedal, kBronze};
    // Here i counts from zero for the colour, while the number drawn and the file name use i + 1.
    for (int i = 0; i < 3; ++i) {
        Canvas c(90, 90);
        c.Fill(Circle(45, 45, 44), Darker(medals[i], 0.45f));
        c.Fill(Circle(45, 45, 38), [=](float, float y) { return Ramp(medals[i], 0.3f, 0.75f, y / 90); });
        c.Text(fonts.At(48), std::to_string(i + 1), 45, 45, Darker(medals[i], 0.3f), false);
        c.Save(At(res, "Place" + std::to_string(i + 1)));
    }
}

void Popup(const fs::path& res) {
    Canvas c(800, 420);
    Panel(c, {0.95f, 0.6f, 0.12f, 1}, {0.35f, 0.06f, 0.1f, 1}, 40);
    c.Save(At(res, "PopupBg"));
    Canvas t(720, 200);
    Panel(t, {0.95f, 0.6f, 0.12f, 1}, kNight, 30);
    t.Save(At(res, "TimerBg"));
}

void Infinity(const fs::path& res) {
    Canvas c(180, 90);
    const auto ring = [](float cx) {
        // The inner function must copy cx, which is a parameter of ring and is gone once ring
        // returns; a reference to it would dangle.
        return [cx](float x, float y) {
            const float d = std::hypot(x - cx, y - 45);
            return d <= 36 && d >= 20;
        };
    };
    c.Fill(ring(52), Rgb{0.2f, 0.85f, 1, 1});
    c.Fill(ring(128), Rgb{0.2f, 0.85f, 1, 1});
    c.Save(At(res, "Infinity"));
}

void Lights(const fs::path& res) {
    // The spotlight: a soft disc with beams, turned by the screen.
    Canvas p(380, 380);
    p.Fill(Circle(190, 190, 188), [](float x, float y) {
        const float d = std::hypot(x - 190, y - 190) / 188;
        // The alpha fades evenly from 0.5 at the centre to 0 at the rim. The max stops it going
        // negative if d comes out slightly above 1.
        return Rgb{1, 0.95f, 0.7f, std::max(0.0f, 0.5f * (1 - d))};
    });
    for (int i = 0; i < 6; ++i) {
        // Steps of a third of pi, or 60 degrees, spread the six beams over the full circle. The
        // first points right to (370, 190), the second ends near (280, 346).
        const float a = i * 3.14159265f / 3;
        p.Fill(Capsule(190, 190, 190 + 180 * std::cos(a), 190 + 180 * std::sin(a), 14), Rgb{1, 1, 0.85f, 0.35f});
    }
    p.Save(At(res, "Projector"));
    Canvas f(160, 160);
    f.Fill(Circle(80, 80, 78), [](float x, float y) {
        const float d = std::hypot(x - 80, y - 80) / 78;
        // Squaring d keeps the middle bright for longer than an even fade would: halfway out the
        // alpha is 0.9 * 0.75 = 0.675, where an even fade would give 0.45.
        return Rgb{1, 1, 1, std::max(0.0f, 0.9f * (1 - d * d))};
    });
    f.Save(At(res, "Flash"));
}

void Cobra(const fs::path& res) {
    Canvas c(360, 150);
    const Rgb scales{0.2f, 0.55f, 0.2f, 1};
    c.Fill(RoundRect(0, 40, 360, 150, 24), Darker(scales, 0.5f));
    // The distance from the middle column, divided by 180, is 0 at x = 180 and nears 1 at both
    // ends, so the body is shaded alike to left and right.
    c.Fill(RoundRect(6, 46, 354, 144, 20), [=](float x, float) { return Ramp(scales, 0.3f, 0.6f, std::fabs(x - 180) / 180); });
    // The head is centred on the body's top edge at y = 40, so its upper half rises above the
    // block. That is why the body leaves the top 40 rows of the canvas free.
    c.Fill(Ellipse(300, 40, 46, 34), Darker(scales, 0.7f));
    c.Fill(Circle(286, 32, 6), kGold);
    c.Fill(Circle(314, 32, 6), kGold);
    c.Save(At(res, "CobraBlock"));
}

void Stamp(const fs::path& res, Fonts& fonts) {
    Canvas frame(600, 300);
    frame.Fill([](float x, float y) {
        const bool outer = x >= 8 && x <= 592 && y >= 8 && y <= 292;
        const bool inner = x >= 28 && x <= 572 && y >= 28 && y <= 272;
        // Taking the inner rectangle out of the outer one leaves a border 20 pixels thick with a
        // clear middle, so what is under the stamp can be seen through it.
        return outer && !inner;
    }, kBlood);
    frame.Save(At(res, "StampFrame"));
    Canvas word(520, 150);
    word.Fill(RoundRect(0, 0, 520, 150, 20), Rgb{1, 1, 1, 0.9f});
    // Centred at half the canvas's width and height, so a change of canvas size has to be followed
    // here.
    word.Text(fonts.At(74), "ELIMINATED", 260, 75, kBlood, false);
    word.Save(At(res, "StampWord"));
}

void Podium(const fs::path& res, Fonts& fonts) {
    Canvas row(900, 170);
    Panel(row, {0.85f, 0.87f, 0.95f, 1}, kNight, 26);
    row.Save(At(res, "PodiumRow"));
    // The title: the crossed knife and fork over a plate.
    Canvas t(300, 170);
    t.Fill(Ellipse(150, 95, 110, 66), Rgb{0.9f, 0.92f, 0.97f, 1});
    t.Fill(Ellipse(150, 95, 80, 46), Rgb{0.75f, 0.78f, 0.86f, 1});
    t.Fill(Capsule(60, 20, 240, 160, 9), Darker(kSilverMedal, 0.8f));
    // The mirror image of the stroke above about x = 150. The two cross at (150, 90), close to the
    // plate's centre.
    t.Fill(Capsule(240, 20, 60, 160, 9), Darker(kSilverMedal, 0.8f));
    t.Save(At(res, "TitleImg"));
    // The winner's chicken.
    Canvas ch(210, 210);
    const Rgb roast{0.82f, 0.45f, 0.12f, 1};
    // The plate is painted first so that the bird covers its middle and appears to lie on it.
    ch.Fill(Ellipse(105, 150, 100, 40), Rgb{0.9f, 0.92f, 0.97f, 1});
    ch.Fill(Ellipse(105, 115, 78, 60), [=](float, float y) { return Ramp(roast, 0.35f, 0.6f, y / 210); });
    ch.Fill(Capsule(40, 80, 14, 40, 12), roast);
    ch.Fill(Capsule(170, 80, 196, 40, 12), roast);
    // The white bone ends come after the legs so that they cap the tips.
    ch.Fill(Circle(14, 38, 12), kWhite);
    ch.Fill(Circle(196, 38, 12), kWhite);
    ch.Save(At(res, "Chicken"));
    Canvas out(900, 520);
    Panel(out, kBlood, {0.2f, 0.05f, 0.07f, 1}, 36);
    out.Save(At(res, "EliminatedBg"));
    (void)fonts;
}

}  // namespace

int MakeRoyaleArt(const fs::path& res, Fonts& fonts) {
    RowFrames(res);
    Places(res, fonts);
    Popup(res);
    Infinity(res);
    Lights(res);
    Cobra(res);
    Stamp(res, fonts);
    Podium(res, fonts);
    // One term for each call above, in the same order, 18 in all. When a function gains or loses a
    // picture, its own term is the one to change.
    return 3 + 3 + 2 + 1 + 2 + 1 + 2 + 4;
}

}  // namespace art
