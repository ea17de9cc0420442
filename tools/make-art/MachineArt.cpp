// The pictures of the coin-drop machine (its board, a peg, the walls and slot dividers, and the pile of gold
// each slot shows as its prize) and of the claw machine (its glass case and prize bed, the claw's head, arms and
// cable, the store's picture of the machine, and the prizes that are not coins or cards).

#include "Drawing.h"

namespace art {
namespace {

// Base tints that the pictures below shade with Darker, Lighter and Ramp, so a change here
// recolours each picture that uses the tint. The unnamed namespace keeps this kGold apart from the
// constants of the same name in the sibling files.
const Rgb kGold{0.98f, 0.76f, 0.18f, 1}, kSteel{0.62f, 0.68f, 0.78f, 1}, kBoard{0.16f, 0.24f, 0.5f, 1};

// Later fills paint over earlier ones, so the plain board has to come first. The second fill marks
// points whose x + y is within 1.5 of 25, 75, 125 and so on. The corners have the sums 0, 250, 350
// and 600, each 25 away from the nearest line, so no line runs into a corner cut away by the
// radius of 18.
void Board(const fs::path& res) {
    Canvas c(250, 350);
    c.Fill(RoundRect(0, 0, 250, 350, 18), [](float, float y) { return Ramp(kBoard, 0.25f, 0.7f, y / 350); });
    // Faint diamonds behind the pegs.
    c.Fill([](float x, float y) { return std::fabs(std::fmod(x + y, 50.0f) - 25) < 1.5f; }, Lighter(kBoard, 0.15f));
    c.Save(res / "CoinDrop" / "Board.png");
}

void Peg(const fs::path& res) {
    Canvas c(64, 64);
    c.Fill(Circle(32, 32, 31), Darker(kSteel, 0.5f));
    // On this 64-pixel canvas x + y runs from 0 to 128, so dividing by 128 shades the face along
    // the diagonal. Radius 27 inside 31 leaves a 4-pixel dark rim.
    c.Fill(Circle(32, 32, 27), [](float x, float y) { return Ramp(kSteel, 0.6f, 0.75f, (x + y) / 128); });
    c.Fill(Circle(24, 23, 8), Lighter(kSteel, 0.8f));
    c.Save(res / "CoinDrop" / "Peg.png");
}

void Wall(const fs::path& res) {
    Canvas c(64, 64);
    c.Fill(RoundRect(0, 0, 64, 64, 6), Darker(kSteel, 0.55f));
    c.Fill(RoundRect(4, 4, 60, 60, 4), [](float x, float) { return Ramp(kSteel, 0.4f, 0.8f, x / 64); });
    c.Save(res / "CoinDrop" / "Wall.png");
}

void GoldPile(const fs::path& res, Fonts& fonts) {
    Canvas c(192, 192);
    // The coins are listed from the bottom row up, so each higher coin overlaps the ones below it.
    // The first element has to name std::pair: bare braces alone would give the list no type to
    // deduce.
    for (auto [x, y] : {std::pair{56.0f, 132.0f}, {136.0f, 132.0f}, {96.0f, 140.0f}, {76.0f, 92.0f}, {116.0f, 92.0f},
                        {96.0f, 56.0f}}) {
        c.Fill(Circle(x, y, 36), Darker(kGold, 0.55f));
        // The shade depends on yy, the height in the whole picture, not on the coin's own centre.
        // The pile is therefore lit as one body: the top coin's centre is at 56 / 192 = 0.29 of
        // the ramp, the lowest one's at 140 / 192 = 0.73.
        c.Fill(Circle(x, y, 30), [](float, float yy) { return Ramp(kGold, 0.45f, 0.8f, yy / 192); });
    }
    // Drawn after the loop, so the sign lies on the last coin, whose centre is (96, 56).
    c.Text(fonts.At(30), "$", 96, 58, Darker(kGold, 0.45f), false);
    c.Save(res / "CoinDrop" / "GoldPile.png");
}

const Rgb kGlass{0.55f, 0.78f, 0.92f, 1}, kRed{0.86f, 0.2f, 0.22f, 1}, kInk{0.12f, 0.12f, 0.16f, 1},
    kPurple{0.56f, 0.3f, 0.8f, 1}, kGreen{0.22f, 0.7f, 0.36f, 1};

void Case(const fs::path& res) {
    Canvas c(300, 383);
    c.Fill(RoundRect(0, 0, 300, 383, 12), [](float, float y) { return Ramp(kGlass, 0.1f, 0.55f, y / 383); });
    // Glints on the glass.
    c.Fill([](float x, float y) { return std::fabs(x - 0.4f * y - 40) < 6 && y < 300; }, {1, 1, 1, 0.18f});
    // The same slope of 0.4 as the glint above keeps the two parallel. This one is centred on x =
    // 70 at the top and on x = 174 where it ends at y = 260; the low alpha lets the glass show
    // through.
    c.Fill([](float x, float y) { return std::fabs(x - 0.4f * y - 70) < 3 && y < 260; }, {1, 1, 1, 0.14f});
    c.Save(res / "ClawMachine" / "Case.png");
}

void Bed(const fs::path& res) {
    Canvas c(300, 54);
    c.Fill(RoundRect(0, 0, 300, 54, 4), [](float, float y) { return Ramp(kRed, 0.15f, 0.55f, y / 54); });
    c.Fill([](float, float y) { return y < 5; }, Lighter(kGold, 0.3f));
    // The remainder of x / 30 is 15 at x = 15, 45 and so on up to 285, which gives ten grooves.
    // Starting below y = 14 keeps them clear of the gold trim.
    c.Fill([](float x, float y) { return y > 14 && std::fabs(std::fmod(x, 30.0f) - 15) < 1.2f; }, Darker(kRed, 0.6f));
    c.Save(res / "ClawMachine" / "Bed.png");
}

void Head(const fs::path& res) {
    Canvas c(150, 80);
    c.Fill(RoundRect(0, 0, 150, 80, 18), Darker(kSteel, 0.45f));
    c.Fill(RoundRect(4, 4, 146, 76, 15), [](float, float y) { return Ramp(kSteel, 0.55f, 0.6f, y / 80); });
    c.Fill(Circle(20, 62, 8), Darker(kSteel, 0.35f));
    c.Fill(Circle(130, 62, 8), Darker(kSteel, 0.35f));
    c.Fill(RoundRect(55, 18, 95, 34, 6), Lighter(kSteel, 0.7f));
    c.Save(res / "ClawMachine" / "Head.png");
}

/// An arm: the bar down from its hinge and the foot turned inwards (to the right for the left arm).
void Arm(const fs::path& res, bool left) {
    Canvas c(70, 200);
    // Both arms are described in the left arm's coordinates, and the sampled x is mirrored for the
    // right one. For the right arm x = 60 becomes 10 and so falls on the bar. The mirroring is its
    // own inverse, so it also places the hinge below.
    auto mx = [left](float x) { return left ? x : 70 - x; };
    Shape bar = [=](float x, float y) { return Capsule(10, 8, 10, 188, 9)(mx(x), y); };
    Shape foot = [=](float x, float y) { return Capsule(10, 188, 62, 178, 9)(mx(x), y); };
    for (const Shape& s : {bar, foot}) {
        c.Fill(s, Darker(kSteel, 0.4f));
        // The comparison y > 176 counts as 0 or 1, so the reach from the bar's axis is 9 above
        // that row and 59 below it. A foot point such as (62, 172) stays dark because 52 is not
        // under 9, while (62, 180) gets the bright ramp because 52 is under 59. The ramp takes the
        // unmirrored x, so both arms are shaded from left to right alike.
        c.Fill([=](float x, float y) { return s(x, y) && std::fabs(mx(x) - 10) < 9 + 50 * (y > 176); },
               [](float x, float) { return Ramp(kSteel, 0.5f, 0.5f, x / 70); });
    }
    c.Fill(Circle(mx(10), 10, 7), Lighter(kSteel, 0.6f));
    c.Save(res / "ClawMachine" / (left ? "ArmL.png" : "ArmR.png"));
}

void Cable(const fs::path& res) {
    Canvas c(14, 200);
    c.Fill(RoundRect(2, 0, 12, 200, 3), [](float x, float) { return Ramp(kSteel, 0.3f, 0.6f, x / 14); });
    // A 2-pixel band at the start of each 12 rows. It spans the full canvas width of 14, so it
    // stands out 2 pixels on each side of the 10-pixel cable.
    c.Fill([](float, float y) { return std::fmod(y, 12.0f) < 2; }, Darker(kSteel, 0.4f));
    c.Save(res / "ClawMachine" / "Cable.png");
}

void Bomb(const fs::path& res) {
    Canvas c(128, 128);
    c.Fill(Circle(60, 72, 48), kInk);
    c.Fill(Circle(46, 58, 12), {1, 1, 1, 0.3f});
    // The cap goes over the top of the body, the fuse starts inside the cap at (80, 20), and the
    // spark covers the fuse's far end, so these fills must keep their order.
    c.Fill(RoundRect(68, 18, 88, 34, 4), Darker(kSteel, 0.6f));
    c.Fill(Capsule(80, 20, 100, 8, 3), {0.75f, 0.55f, 0.3f, 1});
    c.Fill(Star(106, 8, 10, 4), kGold);
    c.Save(res / "ClawMachine" / "Bomb.png");
}

void Magnet(const fs::path& res) {
    Canvas c(128, 128);
    // A half ring below y = 58 and two straight legs above it. The legs' edges come from the
    // ring's radii: 64 - 50 = 14, 64 - 22 = 42, 64 + 22 = 86 and 64 + 50 = 114. Changing a radius
    // means changing these too, or the legs no longer meet the ring flush.
    Shape u = [](float x, float y) {
        float d = std::hypot(x - 64, y - 58);
        return (y >= 58 && d <= 50 && d >= 22) || (y < 58 && y > 12 && ((x > 14 && x < 42) || (x > 86 && x < 114)));
    };
    c.Fill(u, [](float, float y) { return Ramp(kRed, 0.2f, 0.4f, y / 128); });
    c.Fill([&](float x, float y) { return u(x, y) && y < 30; }, Lighter(kSteel, 0.4f));
    c.Save(res / "ClawMachine" / "Magnet.png");
}

void Matching(const fs::path& res) {
    Canvas c(128, 160);
    c.Fill(RoundRect(8, 30, 78, 130, 10), Darker(kPurple, 0.5f));
    c.Fill(RoundRect(12, 34, 74, 126, 8), kPurple);
    // Painted second, so this card hides the purple one where they overlap, from x = 50 to 78. The
    // star below sits at its centre, (85, 70).
    c.Fill(RoundRect(50, 20, 120, 120, 10), Darker(kGreen, 0.5f));
    c.Fill(RoundRect(54, 24, 116, 116, 8), kGreen);
    c.Fill(Star(85, 70, 24, 10), Lighter(kGold, 0.2f));
    c.Save(res / "ClawMachine" / "Matching.png");
}

void Moves(const fs::path& res, Fonts& fonts) {
    Canvas c(128, 160);
    c.Fill(RoundRect(6, 6, 122, 154, 16), Darker(kGreen, 0.5f));
    c.Fill(RoundRect(10, 10, 118, 150, 13), [](float, float y) { return Ramp(kGreen, 0.3f, 0.4f, y / 160); });
    // An arrow curving round.
    c.Fill([](float x, float y) { float d = std::hypot(x - 64, y - 84); return d > 26 && d < 40 && !(x > 64 && y < 84); },
           {1, 1, 1, 1});
    // The arrowhead joins the ring's open end at x = 64. Its two slanted limits are x < 30 + y and
    // x < 140 - y, which cross at y = 55 and put the tip at x = 85.
    c.Fill([](float x, float y) { return y > 34 && y < 62 && x > 64 && x < 64 + (y - 34) && x < 64 + (62 - y) + 14; }, {1, 1, 1, 1});
    c.Text(fonts.At(30), "+3", 64, 134, {1, 1, 1, 1});
    c.Save(res / "ClawMachine" / "Moves.png");
}

/// The store's picture of the machine: the case on its cabinet with the claw over a few prizes.
void Icon(const fs::path& res) {
    Canvas c(256, 256);
    c.Fill(RoundRect(28, 8, 228, 248, 20), Darker(kRed, 0.5f));
    c.Fill(RoundRect(34, 14, 222, 242, 16), kRed);
    c.Fill(RoundRect(48, 40, 208, 178, 8), [](float, float y) { return Ramp(kGlass, 0.2f, 0.4f, y / 180); });
    c.Fill(RoundRect(126, 40, 130, 96, 2), Darker(kSteel, 0.6f));
    // The claw's head covers the lower end of the cable, which runs on to y = 96. Head, cable and
    // both arms are symmetric about x = 128, so they have to move together.
    c.Fill(RoundRect(108, 92, 148, 110, 6), kSteel);
    c.Fill(Capsule(112, 108, 100, 138, 4), Darker(kSteel, 0.5f));
    c.Fill(Capsule(144, 108, 156, 138, 4), Darker(kSteel, 0.5f));
    c.Fill(Circle(84, 160, 16), kGold);
    c.Fill(Circle(170, 162, 14), kPurple);
    c.Fill(RoundRect(120, 146, 146, 178, 4), kGreen);
    // The ledge starts at y = 178, just under the prizes, whose lowest points are at 176 and 178,
    // so they seem to rest on it.
    c.Fill(RoundRect(48, 178, 208, 196, 2), Darker(kRed, 0.7f));
    c.Fill(RoundRect(76, 206, 116, 226, 8), kGold);
    c.Fill(Circle(170, 216, 12), kGreen);
    c.Save(res / "ClawMachine" / "Icon.png");
}

}  // namespace

int MakeMachineArt(const fs::path& res, Fonts& fonts) {
    Board(res);
    Peg(res);
    Wall(res);
    GoldPile(res, fonts);
    Case(res);
    Bed(res);
    Head(res);
    Arm(res, true);
    Arm(res, false);
    Cable(res);
    Bomb(res);
    Magnet(res);
    Matching(res);
    Moves(res, fonts);
    Icon(res);
    // The number of pictures saved above, one for each call, with Arm called twice. It is written
    // by hand, so a new picture needs it raised.
    return 15;
}

}  // namespace art
