// The screens' small pictures: coins, cups, locks and badges of the menu, the first-match tip's arrow, the
// lobby's versus mark, search frames, unknown opponent and magnifying glass, the character cards' backgrounds,
// the match screen's balls left, emote button and charged magic cards, and the results' banners and stars.

#include "Drawing.h"

namespace art {
namespace {

const Rgb kGold{0.98f, 0.76f, 0.18f, 1}, kRed{0.86f, 0.2f, 0.2f, 1}, kBlue{0.22f, 0.45f, 0.92f, 1};
const Rgb kSilver{0.72f, 0.75f, 0.8f, 1}, kNavy{0.1f, 0.16f, 0.36f, 1};

void Coin(const fs::path& res, Fonts& fonts) {
    Canvas c(96, 96);
    c.Fill(Circle(48, 48, 46), Darker(kGold, 0.6f));
    c.Fill(Circle(48, 46, 42), [](float, float y) { return Ramp(kGold, 0.35f, 0.8f, y / 96); });
    c.Fill([](float x, float y) { const float d = std::hypot(x - 48, y - 46); return d <= 34 && d >= 30; },
           Darker(kGold, 0.75f));
    c.Text(fonts.At(44), "$", 48, 46, Darker(kGold, 0.55f), false);
    c.Save(res / "Common" / "Coin.png");
}

void Cup(const fs::path& res) {
    Canvas c(96, 96);
    const Rgb rim = Darker(kGold, 0.6f);
    // Handles, bowl, stem and foot.
    c.Fill([](float x, float y) { const float d = std::hypot(x - 22, y - 32); return d <= 16 && d >= 9; }, rim);
    c.Fill([](float x, float y) { const float d = std::hypot(x - 74, y - 32); return d <= 16 && d >= 9; }, rim);
    c.Fill([](float x, float y) { return y >= 10 && y <= 50 && std::fabs(x - 48) <= 30 - std::max(0.0f, y - 30) * 0.9f; },
           [](float x, float) { return Ramp(kGold, 0.45f, 0.75f, x / 96); });
    c.Fill(RoundRect(42, 48, 54, 70, 3), Darker(kGold, 0.8f));
    c.Fill(RoundRect(26, 70, 70, 86, 5), rim);
    c.Fill(Star(48, 30, 10, 5), Lighter(kGold, 0.7f));
    c.Save(res / "Common" / "Cup.png");
}

void Lock(const fs::path& res) {
    Canvas c(96, 96);
    const Rgb steel{0.78f, 0.8f, 0.86f, 1};
    c.Fill([](float x, float y) { const float d = std::hypot(x - 48, y - 40); return y <= 44 && d <= 26 && d >= 16; },
           Darker(steel, 0.7f));
    c.Fill(RoundRect(16, 40, 80, 90, 10), Darker(kGold, 0.55f));
    c.Fill(RoundRect(20, 44, 76, 86, 8), [](float, float y) { return Ramp(kGold, 0.3f, 0.8f, (y - 40) / 50); });
    c.Fill(Circle(48, 60, 7), kInk);
    c.Fill(Capsule(48, 62, 48, 74, 3.5f), kInk);
    c.Save(res / "Common" / "Lock.png");
}

/// A round badge with a mark: the tab bar's "something new" sign.
void Badge(const fs::path& res, Fonts& fonts) {
    Canvas c(48, 48);
    c.Fill(Circle(24, 24, 23), kWhite);
    c.Fill(Circle(24, 24, 19), [](float, float y) { return Ramp(kRed, 0.2f, 0.85f, y / 48); });
    c.Text(fonts.At(28), "!", 24, 24, kWhite, false);
    c.Save(res / "Common" / "Badge.png");
}

/// The tip's arrow, pointing down at what to tap.
void TipArrow(const fs::path& res) {
    Canvas c(96, 96);
    auto arrow = [](float inset) {
        return [inset](float x, float y) {
            if (y >= 8 + inset && y <= 50 && std::fabs(x - 48) <= 15 - inset) return true;
            return y > 46 && y <= 90 - inset * 1.6f && std::fabs(x - 48) <= (90 - inset * 1.6f - y) * 0.95f;
        };
    };
    c.Fill(arrow(0), Darker(kRed, 0.5f));
    c.Fill(arrow(4), [](float, float y) { return Ramp(kRed, 0.35f, 0.85f, y / 96); });
    c.Save(res / "Menu" / "TipArrow.png");
}

/// The lobby's mark between the two players: "VS", grey while searching, gold once an opponent is found.
void Versus(const fs::path& res, const std::string& name, Rgb color, Fonts& fonts) {
    Canvas c(160, 160);
    c.Fill(Circle(80, 80, 78), Darker(color, 0.5f));
    c.Fill(Circle(80, 80, 70), [=](float, float y) { return Ramp(color, 0.3f, 0.85f, y / 160); });
    c.Text(fonts.At(64), "VS", 80, 78, kWhite);
    c.Save(res / "Lobby" / (name + ".png"));
}

/// A player's card frame in the lobby, and the ring around the portrait.
void SearchFrame(const fs::path& res, const std::string& frame, const std::string& decal, Rgb color) {
    Canvas c(300, 420);
    c.Fill(RoundRect(0, 0, 300, 420, 28), Darker(color, 0.5f));
    c.Fill(RoundRect(8, 8, 292, 412, 22), [=](float x, float y) { return Ramp(color, 0.25f, 0.75f, (x + y) / 720); });
    c.Fill(RoundRect(20, 272, 280, 400, 16), Darker(color, 0.45f));
    c.Save(res / "Lobby" / (frame + ".png"));
    Canvas d(260, 260);
    d.Fill([](float x, float y) { const float r = std::hypot(x - 130, y - 130); return r <= 129 && r >= 116; },
           Lighter(color, 0.45f));
    d.Fill([](float x, float y) { const float r = std::hypot(x - 130, y - 130); return r < 116 && r >= 110; },
           Darker(color, 0.5f));
    d.Save(res / "Lobby" / (decal + ".png"));
}

/// The opponent's place before one is found: a shadow with a question mark.
void UnknownOpponent(const fs::path& res, Fonts& fonts) {
    Canvas c(240, 240);
    const Rgb shade{0.3f, 0.34f, 0.45f, 1};
    c.Fill(Circle(120, 120, 118), Darker(shade, 0.6f));
    c.Fill(Circle(120, 96, 50), shade);
    c.Fill(And(Ellipse(120, 230, 86, 70), Circle(120, 120, 118)), shade);
    c.Text(fonts.At(90), "?", 120, 100, kWhite);
    c.Save(res / "Lobby" / "OpponentUnknown.png");
}

void Glass(const fs::path& res) {
    Canvas c(90, 90);
    c.Fill(Capsule(56, 56, 82, 82, 8), Darker(kNavy, 0.8f));
    c.Fill([](float x, float y) { const float r = std::hypot(x - 38, y - 38); return r <= 32; }, Rgb{0.75f, 0.9f, 1, 0.45f});
    c.Fill([](float x, float y) { const float r = std::hypot(x - 38, y - 38); return r <= 34 && r >= 27; }, kWhite);
    c.Fill(Ellipse(28, 26, 9, 5), Rgb{1, 1, 1, 0.7f});
    c.Save(res / "Lobby" / "Glass.png");
}

/// A character card's background: plain, common, silver and gold.
void CardBackground(const fs::path& res, int index) {
    static const Rgb looks[4] = {{0.93f, 0.91f, 0.84f, 1}, {0.55f, 0.75f, 0.95f, 1}, kSilver, kGold};
    const Rgb color = looks[index];
    Canvas c(240, 330);
    c.Fill(RoundRect(0, 0, 240, 330, 24), Darker(color, 0.6f));
    c.Fill(RoundRect(6, 6, 234, 324, 19), [=](float x, float y) { return Ramp(color, 0.35f, 0.85f, (x + y) / 570); });
    // The name's strip at the top, light enough for dark letters.
    c.Fill(RoundRect(12, 10, 228, 50, 12), Lighter(color, 0.7f));
    c.Save(res / "CharacterCard" / ("Bg" + std::to_string(index) + ".png"));
}

/// One ball of the balls left to throw.
void BallLeft(const fs::path& res) {
    Canvas c(64, 64);
    c.Fill(Circle(32, 32, 30), Darker(kNavy, 0.9f));
    c.Fill(Circle(32, 32, 26), [](float x, float y) {
        return Ramp({0.95f, 0.95f, 0.98f, 1}, 0.2f, 0.55f, std::hypot(x - 24, y - 22) / 44);
    });
    c.Save(res / "Match" / "BallLeft.png");
}

/// The control that opens the emotes: a speech bubble with a smile.
void EmoteButton(const fs::path& res) {
    Canvas c(96, 96);
    c.Fill(RoundRect(4, 6, 92, 74, 22), Darker(kNavy, 0.7f));
    c.Fill([](float x, float y) { return y >= 68 && y <= 90 && x >= 22 && x <= 44 && x - 22 <= (90 - y) * 1.0f; },
           Darker(kNavy, 0.7f));
    c.Fill(RoundRect(9, 11, 87, 69, 18), Rgb{1, 0.85f, 0.25f, 1});
    c.Fill(Circle(34, 32, 6), kInk);
    c.Fill(Circle(62, 32, 6), kInk);
    for (float t = -1; t <= 1.0001f; t += 0.1f) c.Fill(Circle(48 + t * 18, 48 + 8 * (1 - t * t), 3.5f), kInk);
    c.Save(res / "Match" / "EmoteButton.png");
}

/// The glow around a charged magic card: a bright frame the card shows through.
void MagicGlow(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(120, 150);
    c.Fill([](float x, float y) { return RoundRect(0, 0, 120, 150, 16)(x, y) && !RoundRect(9, 9, 111, 141, 10)(x, y); },
           Lighter(color, 0.55f));
    c.Fill([](float x, float y) { return RoundRect(3, 3, 117, 147, 14)(x, y) && !RoundRect(7, 7, 113, 143, 11)(x, y); },
           kWhite);
    c.Save(res / "Match" / (name + ".png"));
}

/// The ribbon of the winner or loser's banner.
void Banner(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(1150, 300);
    const Rgb dark = Darker(color, 0.45f);
    // The ribbon's folded ends behind it.
    c.Fill([](float x, float y) { return y >= 90 && y <= 270 && ((x >= 0 && x <= 140 && x >= (std::fabs(y - 180) - 90) * 0.6f) ||
                                                              (x >= 1010 && x <= 1150 && 1150 - x >= (std::fabs(y - 180) - 90) * 0.6f)); },
           dark);
    c.Fill(RoundRect(70, 40, 1080, 250, 30), Darker(color, 0.6f));
    c.Fill(RoundRect(80, 48, 1070, 242, 26), [=](float, float y) { return Ramp(color, 0.05f, 0.75f, (y - 48) / 194); });
    c.Save(res / "Match" / (name + ".png"));
}

/// Three stars in a row, lit or grey.
void Stars(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(400, 120);
    for (int i = 0; i < 3; ++i) {
        const float cx = 80 + 120.0f * i, cy = i == 1 ? 56 : 66, r = i == 1 ? 54 : 44;
        c.Fill(Star(cx, cy, r, r * 0.5f), Darker(color, 0.55f));
        c.Fill(Star(cx, cy, r - 6, (r - 6) * 0.5f), [=](float, float y) { return Ramp(color, 0.35f, 0.85f, (y - cy + r) / (2 * r)); });
    }
    c.Save(res / "Match" / (name + ".png"));
}

void OneStar(const fs::path& res) {
    Canvas c(110, 110);
    c.Fill(Star(55, 58, 53, 26), Darker(kGold, 0.55f));
    c.Fill(Star(55, 58, 46, 23), [](float, float y) { return Ramp(kGold, 0.4f, 0.85f, y / 110); });
    c.Save(res / "Match" / "Star.png");
}

/// The ring drawn around what a tutorial step points at.
void Ring(const fs::path& res) {
    Canvas c(150, 150);
    c.Fill([](float x, float y) {
        const float r = std::hypot(x - 75, y - 75);
        const float a = std::atan2(y - 75, x - 75);
        return r <= 72 && r >= 62 && std::fmod(a + 3.2f, 0.7f) < 0.45f;
    }, kGold);
    c.Save(res / "Lobby" / "Ring.png");
}

/// A step of the blitz tutorial: what the tip under it speaks of, drawn at the middle of a lane-coloured panel.
void BlitzStep(const fs::path& res, int step, Fonts& fonts) {
    Canvas c(800, 500);
    c.Fill(RoundRect(0, 0, 800, 500, 30), Darker(kNavy, 0.8f));
    c.Fill(RoundRect(8, 8, 792, 492, 24), [](float, float y) { return Ramp({0.2f, 0.42f, 0.75f, 1}, 0.1f, 0.7f, y / 500); });
    const float cx = 400, cy = 310;
    auto ball = [&](float x, float y, float r) {
        c.Fill(Circle(x, y, r), Darker(kNavy, 0.9f));
        c.Fill(Circle(x, y, r - 4), [=](float px, float py) {
            return Ramp({0.95f, 0.95f, 0.98f, 1}, 0.2f, 0.55f, std::hypot(px - x + r * 0.3f, py - y + r * 0.3f) / (2 * r));
        });
    };
    switch (step) {
        case 0:  // holes in a row, the blue ones staying
            for (int i = 0; i < 5; ++i) {
                const float x = 160 + 120.0f * i;
                c.Fill(Ellipse(x, cy, 46, 26), Darker(kNavy, 0.6f));
                c.Fill(Ellipse(x, cy - 4, 40, 20), i % 2 ? Rgb{0.85f, 0.2f, 0.2f, 1} : kBlue);
            }
            break;
        case 1:  // the special magic card
            c.Fill(RoundRect(cx - 60, cy - 75, cx + 60, cy + 75, 14), Darker(kBlue, 0.5f));
            c.Fill(RoundRect(cx - 54, cy - 69, cx + 54, cy + 69, 10), kBlue);
            c.Fill(Star(cx, cy, 40, 18), Rgb{1, 0.9f, 0.35f, 1});
            break;
        case 2:  // twenty balls a round
            for (int i = 0; i < 10; ++i) ball(130 + 60.0f * i, cy + 40, 24);
            c.Text(fonts.At(80), "20", cx, cy - 50, kWhite);
            break;
        case 3:  // as many throws as the player likes
            for (int i = 0; i < 12; ++i) ball(180 + 40.0f * (i % 6) + 20.0f * (i / 6), cy - 60 + 70.0f * (i / 6) + 15.0f * (i % 2), 26);
            break;
        default:  // the drops that stay: plus and minus
            c.Fill(Circle(cx - 90, cy, 60), Rgb{0.15f, 0.6f, 0.25f, 1});
            c.Text(fonts.At(90), "+", cx - 90, cy - 4, kWhite, false);
            c.Fill(Circle(cx + 90, cy, 60), Rgb{0.8f, 0.2f, 0.2f, 1});
            c.Text(fonts.At(90), "-", cx + 90, cy - 8, kWhite, false);
            break;
    }
    c.Save(res / "Blitz" / ("Step" + std::to_string(step) + ".png"));
}

/// The battle royale's kind: a crowd of heads with the number of players.
void RoyaleKind(const fs::path& res, int players, Fonts& fonts) {
    Canvas c(300, 300);
    const Rgb color = players == 10 ? Rgb{0.2f, 0.55f, 0.3f, 1} : players == 20 ? Rgb{0.75f, 0.4f, 0.05f, 1} : Rgb{0.6f, 0.15f, 0.15f, 1};
    c.Fill(Circle(150, 150, 148), Darker(color, 0.5f));
    c.Fill(Circle(150, 150, 138), [=](float, float y) { return Ramp(color, 0.1f, 0.8f, y / 300); });
    for (int i = 0; i < 5; ++i) {
        const float x = 70 + 40.0f * i, y = i % 2 ? 96 : 84;
        c.Fill(Circle(x, y, 20), Darker(color, 0.4f));
        c.Fill(Ellipse(x, y + 44, 26, 22), Darker(color, 0.4f));
    }
    c.Text(fonts.At(96), std::to_string(players), 150, 200, kWhite);
    c.Save(res / "BattleRoyale" / ("Players" + std::to_string(players) + ".png"));
}

/// The world tour's search: a globe, and the plane that flies over it.
void Globe(const fs::path& res) {
    Canvas c(300, 300);
    c.Fill(Circle(150, 150, 146), Darker(kBlue, 0.5f));
    c.Fill(Circle(150, 150, 138), [](float x, float y) { return Ramp(kBlue, 0.25f, 0.7f, std::hypot(x - 110, y - 100) / 260); });
    const Rgb land{0.3f, 0.7f, 0.35f, 1};
    c.Fill(And(Ellipse(110, 120, 60, 40), Circle(150, 150, 138)), land);
    c.Fill(And(Ellipse(200, 190, 50, 70), Circle(150, 150, 138)), land);
    c.Fill(And(Ellipse(90, 220, 30, 20), Circle(150, 150, 138)), land);
    c.Save(res / "Lobby" / "Globe.png");
    Canvas p(120, 60);
    p.Fill(Capsule(12, 30, 108, 30, 9), kWhite);
    p.Fill([](float x, float y) { return x >= 46 && x <= 70 && std::fabs(y - 30) <= 28 - (x - 46) * 0.6f; }, kSilver);
    p.Fill([](float x, float y) { return x >= 8 && x <= 22 && y >= 12 && y <= 30; }, kSilver);
    p.Fill(Circle(100, 30, 4), kNavy);
    p.Save(res / "Lobby" / "Plane.png");
}

/// The battle royale's search: a knife and a fork either side of the plate.
void Cutlery(const fs::path& res) {
    const Rgb steel{0.82f, 0.84f, 0.9f, 1};
    Canvas k(40, 200);
    k.Fill(RoundRect(12, 120, 28, 198, 7), Darker(kNavy, 0.9f));
    k.Fill([](float x, float y) { return y >= 4 && y <= 122 && x >= 10 && x <= 30 - std::max(0.0f, 30 - y) * 0.5f; }, steel);
    k.Save(res / "Lobby" / "Knife.png");
    Canvas f(40, 200);
    f.Fill(RoundRect(14, 110, 26, 198, 6), Darker(kNavy, 0.9f));
    f.Fill(RoundRect(8, 60, 32, 116, 8), steel);
    for (float x : {10.0f, 18.0f, 26.0f}) f.Fill(RoundRect(x - 2, 4, x + 2, 70, 2), steel);
    f.Save(res / "Lobby" / "Fork.png");
}

}  // namespace

int MakeIcons(const fs::path& res, Fonts& fonts) {
    int made = 0;
    Coin(res, fonts), Cup(res), Lock(res), Badge(res, fonts), TipArrow(res);
    made += 5;
    Versus(res, "CenterSearching", {0.45f, 0.5f, 0.62f, 1}, fonts);
    Versus(res, "CenterFound", kGold, fonts);
    // Blue, not gold: a golden frame is the sign of a VIP player.
    SearchFrame(res, "FrameSearching", "DecalSearching", {0.25f, 0.3f, 0.5f, 1});
    SearchFrame(res, "FrameFound", "DecalFound", {0.18f, 0.5f, 0.78f, 1});
    UnknownOpponent(res, fonts);
    Glass(res);
    made += 8;
    for (int i = 0; i < 4; ++i) CardBackground(res, i), ++made;
    BallLeft(res), EmoteButton(res);
    MagicGlow(res, "GlowAttack", kRed);
    MagicGlow(res, "GlowSpecial", kBlue);
    Banner(res, "BannerWin", {0.76f, 0.36f, 0.03f, 1});
    Banner(res, "BannerLose", {0.3f, 0.33f, 0.42f, 1});
    Stars(res, "StarsWin", kGold);
    Stars(res, "StarsLose", {0.55f, 0.57f, 0.62f, 1});
    OneStar(res);
    Ring(res);
    made += 10;
    for (int s = 0; s < 5; ++s) BlitzStep(res, s, fonts), ++made;
    for (int players : {10, 20, 40}) RoyaleKind(res, players, fonts), ++made;
    Globe(res), Cutlery(res);
    made += 4;
    return made;
}

}  // namespace art
