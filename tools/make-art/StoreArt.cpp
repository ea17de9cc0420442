// The pictures of the store and the lucky wheel: the three panels' backgrounds, the ball and emote cards (the
// card, its requirement strip bought / required / free, its price strip priced / free, the event calendar), the
// balls panel's sub-tab buttons, the paging arrows, the three store bonus tiles with their cover, the premium
// spin's and the menu's wheel icons; the wheel's pieces in both forms, its ring, rays and pointer, and the prize
// icons (coins, premium coins, all four characters).

#include <cmath>
#include <string>

#include "Drawing.h"

namespace art {
namespace {

// These colours are private to this file. The tournament pictures use some of the same names with
// other values, kNavy for one, so a change here does not reach them.
const Rgb kGold{0.98f, 0.76f, 0.18f, 1}, kNavy{0.1f, 0.16f, 0.36f, 1}, kGreen{0.1f, 0.5f, 0.2f, 1};
const Rgb kGrey{0.5f, 0.52f, 0.58f, 1}, kPurple{0.45f, 0.25f, 0.72f, 1}, kRed{0.78f, 0.2f, 0.18f, 1};
const Rgb kTeal{0.1f, 0.55f, 0.6f, 1}, kOrange{0.95f, 0.5f, 0.1f, 1};
constexpr float kPi = 3.14159265f;

// The folder is a parameter because these pictures are split between Store and Wheel.
fs::path At(const fs::path& res, const std::string& dir, const std::string& name) {
    return res / dir / (name + ".png");
}

void Background(const fs::path& res, const std::string& name, Rgb top, Rgb bottom) {
    Canvas c(520, 640);
    c.Fill(RoundRect(0, 0, 520, 640, 26), [=](float, float y) { return Mix(top, bottom, y / 640); });
    // Slanted stripes 8 wide in every 90, almost clear at 0.04 opacity. In the top row they start
    // at x 0, 90, 180; at y 100 the sum is already 60, so the next one starts at x 30.
    c.Fill([](float x, float y) { return std::fmod(x + y * 0.6f, 90.0f) < 8; }, Rgb{1, 1, 1, 0.04f});
    c.Save(At(res, "Store", name));
}

/// A coin: a gold disc with a rim and a star.
void Coin(Canvas& c, float x, float y, float r, Rgb gold) {
    c.Fill(Circle(x, y, r), Darker(gold, 0.6f));
    // The face is smaller than the rim and raised by 0.06 r, so more rim shows below than above:
    // for r 30, 6 against 2.4. The shading runs from 0 at the top of the rim to 1 at its bottom;
    // py is the pixel's height, as y is already the centre.
    c.Fill(Circle(x, y - r * 0.06f, r * 0.86f), [=](float, float py) { return Ramp(gold, 0.45f, 0.85f, (py - y + r) / (2 * r)); });
    c.Fill(Star(x, y - r * 0.06f, r * 0.45f, r * 0.2f), Lighter(gold, 0.55f));
}

void CoinPile(const fs::path& res, const std::string& dir, const std::string& name, Rgb gold, int rows) {
    Canvas c(200, 200);
    for (int row = 0; row < rows; ++row)
        for (int k = 0; k <= row; ++k) {
            // Row n holds n + 1 coins centred on x 100, so three rows make 6 coins and four make
            // 10. The 2.0f matters: row 1 lands on 78 and 122, while integer division would push
            // it to 100 and 144.
            const float x = 100 + (k - row / 2.0f) * 44, y = 60 + row * 40.0f;
            // Neighbours are 44 and 40 apart but 60 wide, so each coin overlaps the ones before
            // it, and lower rows lie in front.
            Coin(c, x, y, 30, gold);
        }
    c.Save(At(res, dir, name));
}

void Card(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(280, 420);
    // The darker full-size shape shows as a rim of 6 round the lighter face drawn over it.
    c.Fill(RoundRect(0, 0, 280, 420, 24), Darker(color, 0.55f));
    c.Fill(RoundRect(6, 6, 274, 414, 20), [=](float, float y) { return Ramp(color, 0.55f, 0.2f, y / 420); });
    c.Save(At(res, "Store", name));
}

/// A strip across a card: dark enough for white letters.
void Strip(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(280, 90);
    c.Fill(RoundRect(0, 0, 280, 90, 18), Darker(color, 0.5f));
    c.Fill(RoundRect(4, 4, 276, 86, 15), [=](float, float y) { return Ramp(color, 0.05f, 0.75f, y / 90); });
    c.Save(At(res, "Store", name));
}

void Calendar(const fs::path& res, Fonts& fonts) {
    Canvas c(96, 96);
    c.Fill(RoundRect(8, 14, 88, 90, 10), Rgb{1, 1, 1, 1});
    // The red heading is painted over the top 24 of the white sheet, and the two rings after it,
    // since they reach from 8 above the sheet down into the heading.
    c.Fill(RoundRect(8, 14, 88, 38, 8), kRed);
    for (float x : {28.0f, 68.0f}) c.Fill(RoundRect(x - 5, 6, x + 5, 24, 4), Darker(kGrey, 0.6f));
    c.Text(fonts.At(34), "W", 48, 64, Darker(kNavy, 0.9f), false);
    c.Save(At(res, "Store", "Calendar"));
}

void Arrow(const fs::path& res, const std::string& name, bool right) {
    Canvas c(90, 160);
    c.Fill(RoundRect(0, 0, 90, 160, 20), Darker(kNavy, 0.8f));
    c.Fill([right](float x, float y) {
        // The test is written for an arrow pointing right; the left one reads the same shape
        // mirrored about the middle of the 90 wide canvas.
        const float px = right ? x : 90 - x;
        // A triangle with its flat side at px 28, where it reaches 53.2 above and below the
        // middle, narrowing to nothing at px 66. The left arrow's tip is therefore at x 24.
        return px > 28 && px < 66 && std::fabs(y - 80) < (66 - px) * 1.4f;
    }, kGold);
    c.Save(At(res, "Store", name));
}

/// The tile of a store bonus, with its picture.
void BonusTile(const fs::path& res, const std::string& name, Rgb color, int kind) {
    Canvas c(200, 200);
    c.Fill(Circle(100, 100, 96), Darker(color, 0.55f));
    c.Fill(Circle(100, 100, 90), [=](float, float y) { return Ramp(color, 0.35f, 0.45f, y / 200); });
    // The kind picks the picture: 0 the chest, 1 the silhouette, and any other value a single
    // large coin.
    if (kind == 0) {
        // A chest of coins.
        c.Fill(RoundRect(40, 90, 160, 160, 12), Darker(kOrange, 0.6f));
        c.Fill(RoundRect(46, 96, 154, 154, 9), [](float, float y) { return Ramp(kOrange, 0.2f, 0.6f, (y - 96) / 58); });
        // The coins come after the chest, so their lower edges, down to y 100, lie over its top at
        // 90.
        for (float x : {70.0f, 100.0f, 130.0f}) Coin(c, x, 80, 20, kGold);
        c.Fill(RoundRect(90, 110, 110, 134, 5), kGold);
    } else if (kind == 1) {
        // A character's silhouette with a star.
        c.Fill(Circle(100, 78, 30), Lighter(color, 0.85f));
        c.Fill(Ellipse(100, 150, 52, 36), Lighter(color, 0.85f));
        c.Fill(Star(150, 52, 24, 10), kGold);
    } else {
        Coin(c, 100, 100, 56, kGold);
    }
    c.Save(At(res, "Store", name));
}

void Block(const fs::path& res) {
    Canvas c(320, 380);
    // At 0.55 opacity whatever lies beneath still shows through, darkened.
    c.Fill(RoundRect(0, 0, 320, 380, 22), Rgb{0.05f, 0.07f, 0.12f, 0.55f});
    c.Save(At(res, "Store", "Block"));
}

void SubTab(const fs::path& res, const std::string& name, Rgb color) {
    Canvas c(320, 100);
    c.Fill(RoundRect(0, 0, 320, 100, 30), Darker(color, 0.55f));
    c.Fill(RoundRect(4, 4, 316, 96, 27), [=](float, float y) { return Ramp(color, 0.1f, 0.7f, y / 100); });
    c.Save(At(res, "Store", name));
}

/// A wheel of twelve pieces as an icon.
void WheelIcon(Canvas& c, float cx, float cy, float r, Rgb a, Rgb b) {
    c.Fill(Circle(cx, cy, r), Darker(a, 0.45f));
    // The coloured disc stops at 0.92 of the radius, which leaves the dark circle under it visible
    // as a rim.
    c.Fill([=](float x, float y) { return std::hypot(x - cx, y - cy) < r * 0.92f; },
           [=](float x, float y) {
               const float angle = std::atan2(y - cy, x - cx) + kPi;
               // The angle runs from 0 to 2 pi, so dividing by pi / 6 and cutting off the fraction
               // gives the piece's number. An angle of 3.24 gives 6, even, so colour b. With
               // twelve pieces the two colours alternate all the way round; the exact end value 12
               // is even like piece 0, which it meets.
               return static_cast<int>(angle / (kPi / 6)) % 2 ? a : b;
           });
    c.Fill(Circle(cx, cy, r * 0.16f), kGold);
}

void WheelIcons(const fs::path& res) {
    {
        Canvas c(220, 220);
        c.Fill(Circle(110, 110, 108), Rgb{1, 0.9f, 0.5f, 0.3f});
        // The wheel's top edge is at y 24, so the star drawn next, centred at y 22, sits across
        // it.
        WheelIcon(c, 110, 114, 90, kPurple, Lighter(kGold, 0.3f));
        c.Fill(Star(110, 22, 22, 9), kGold);
        c.Save(At(res, "Store", "PremiumWheel"));
    }
    {
        Canvas c(120, 120);
        WheelIcon(c, 60, 62, 54, kRed, Lighter(kGold, 0.5f));
        // This icon goes to the Wheel folder, while the premium one above goes to Store.
        c.Save(At(res, "Wheel", "Icon"));
    }
}

/// One piece of the wheel: a 30-degree wedge whose point is the middle of the picture's right edge, so the
/// picture is the left half of the wheel's width and a little over a quarter of it high.
void Piece(const fs::path& res, const std::string& name, Rgb color) {
    constexpr float W = 410, H = 220, R = W - 2;
    // The full wedge is about 211 high at its widest (2 x 408 x sin 15 degrees), so it fits the
    // height of 220. A larger radius needs a taller canvas.
    Canvas c(static_cast<int>(W), static_cast<int>(H));
    auto wedge = [=](float inset) {
        return [=](float x, float y) {
            const float dx = W - x, dy = y - H / 2;
            const float d = std::hypot(dx, dy);
            // The distance runs from the point and the angle from the horizontal through it, 15
            // degrees to either side. Dividing the inset by R turns it into an angle, so the side
            // margin is about as wide as the inset at the outer edge and thinner towards the
            // point.
            return d < R - inset && d > inset && std::fabs(std::atan2(dy, dx)) < kPi / 12 - inset / R;
        };
    };
    c.Fill(wedge(0), Darker(color, 0.6f));
    // An inset of 4 leaves distances 4 to 404 and a half angle of about 0.252 instead of 0.262, so
    // the darker wedge below shows as an outline.
    c.Fill(wedge(4), [=](float x, float) { return Ramp(color, 0.1f, 0.45f, x / W); });
    c.Save(At(res, "Wheel", name));
}

void Ring(const fs::path& res) {
    constexpr float S = 440, C = S / 2;
    Canvas c(static_cast<int>(S), static_cast<int>(S));
    c.Fill([=](float x, float y) {
        const float d = std::hypot(x - C, y - C);
        return d < C - 2 && d > C - 24;
    }, Rgb{1, 1, 1, 1});
    for (int k = 0; k < 24; ++k) {
        const float a = k * kPi / 12;
        // The studs are 15 degrees apart on radius 207, the middle of the band from 196 to 218.
        // Their radius of 6 keeps them inside it. The first is at 427, 220.
        c.Fill(Circle(C + std::cos(a) * (C - 13), C + std::sin(a) * (C - 13), 6), Rgb{1, 0.95f, 0.7f, 1});
    }
    c.Save(At(res, "Wheel", "Ring"));
}

void Rays(const fs::path& res) {
    constexpr float S = 500, C = S / 2;
    Canvas c(static_cast<int>(S), static_cast<int>(S));
    c.Fill([=](float x, float y) {
        const float d = std::hypot(x - C, y - C);
        const float a = std::atan2(y - C, x - C);
        // Sixteen rays, each lit for half of a 22.5 degree step. The added 10 only turns the
        // pattern; kPi alone already keeps the angle from going negative. As sixteen steps make a
        // full turn, the pattern meets itself where atan2 jumps.
        return d < C - 4 && std::fmod(a + kPi + 10, kPi / 8) < kPi / 16;
    }, [=](float x, float y) {
        const float d = std::hypot(x - C, y - C) / C;
        // Here d is a share of the half width, not pixels as in the test above: halfway out the
        // opacity is 0.4.
        return Rgb{1, 1, 1, 0.8f * (1 - d)};
    });
    c.Save(At(res, "Wheel", "Rays"));
}

void Pointer(const fs::path& res) {
    Canvas c(90, 120);
    c.Fill([](float x, float y) { return y > 40 && y < 116 && std::fabs(x - 45) < (116 - y) * 0.55f; }, Darker(kRed, 0.6f));
    // Both triangles point down; this one ends at y 108 and the dark one at 116, which leaves a
    // dark edge around the red.
    c.Fill([](float x, float y) { return y > 46 && y < 108 && std::fabs(x - 45) < (108 - y) * 0.5f; }, kRed);
    // The knob follows the triangles because it hides their flat top edges at y 40 and 46.
    c.Fill(Circle(45, 38, 34), Darker(kGold, 0.6f));
    c.Fill(Circle(45, 36, 28), kGold);
    c.Save(At(res, "Wheel", "Pointer"));
}

void AllCharacters(const fs::path& res) {
    Canvas c(185, 145);
    const Rgb colors[] = {kTeal, kOrange, kPurple, kGreen};
    for (int k = 0; k < 4; ++k) {
        // Centres at x 36, 74, 112 and 150, alternately low and high. With radius 34 the row spans
        // x 2 to 184, just inside the width of 185, and each head overlaps the one before.
        const float x = 36 + k * 38.0f, y = k % 2 ? 60 : 84;
        c.Fill(Circle(x, y, 34), Darker(colors[k], 0.55f));
        c.Fill(Circle(x, y - 2, 29), Lighter(colors[k], 0.2f));
        c.Fill(Circle(x - 9, y - 8, 5), Rgb{1, 1, 1, 1});
        c.Fill(Circle(x + 9, y - 8, 5), Rgb{1, 1, 1, 1});
    }
    c.Fill(Star(150, 26, 20, 8), kGold);
    c.Save(At(res, "Wheel", "AllCharacters"));
}

}  // namespace

int MakeStoreArt(const fs::path& res, Fonts& fonts) {
    Background(res, "PanelCoins", Lighter(kNavy, 0.15f), Darker(kNavy, 0.7f));
    Background(res, "PanelEmotes", Darker(kTeal, 0.7f), Darker(kTeal, 0.35f));
    Background(res, "PanelBalls", Darker(kPurple, 0.7f), Darker(kPurple, 0.35f));
    Card(res, "CardBg", Lighter(kNavy, 0.35f));
    Strip(res, "TopBought", kGreen);
    Strip(res, "TopRequired", Darker(kRed, 0.9f));
    Strip(res, "TopFree", Darker(kTeal, 0.9f));
    Strip(res, "PriceStrip", Darker(kOrange, 0.62f));
    Strip(res, "NoPrice", kGrey);
    Strip(res, "Bought", kGreen);
    Calendar(res, fonts);
    Arrow(res, "ArrowLeft", false);
    Arrow(res, "ArrowRight", true);
    BonusTile(res, "BonusCoins", kTeal, 0);
    BonusTile(res, "BonusCharacter", kPurple, 1);
    BonusTile(res, "BonusAnyTime", kOrange, 2);
    Block(res);
    // The two tabs differ in colour alone; the shape comes from the same call.
    SubTab(res, "SubTabOff", Darker(kGrey, 0.75f));
    SubTab(res, "SubTabOn", Darker(kOrange, 0.62f));
    WheelIcons(res);
    Piece(res, "PieceA", kRed);
    Piece(res, "PieceB", kOrange);
    Piece(res, "PiecePremiumA", kPurple);
    Piece(res, "PiecePremiumB", Darker(kTeal, 0.9f));
    Ring(res);
    Rays(res);
    Pointer(res);
    // The last argument is the number of rows, so the premium pile has 10 coins against 6 here, as
    // well as a lighter gold.
    CoinPile(res, "Wheel", "Coins", kGold, 3);
    CoinPile(res, "Wheel", "CoinsPremium", Lighter(kGold, 0.35f), 4);
    AllCharacters(res);
    // In order: backgrounds, card with six strips, calendar, arrows, bonus tiles, cover, sub-tabs,
    // wheel icons, pieces, then ring, rays and pointer, and last the two coin piles with the
    // characters: 31. A new picture must be added here by hand.
    return 3 + 7 + 1 + 2 + 3 + 1 + 2 + 2 + 4 + 3 + 3;
}

}  // namespace art
