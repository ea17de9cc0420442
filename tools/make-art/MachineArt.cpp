// The pictures of the coin-drop machine: its board, a peg, the walls and slot dividers, and the pile of gold
// each slot shows as its prize.

#include "Drawing.h"

namespace art {
namespace {

const Rgb kGold{0.98f, 0.76f, 0.18f, 1}, kSteel{0.62f, 0.68f, 0.78f, 1}, kBoard{0.16f, 0.24f, 0.5f, 1};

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
    for (auto [x, y] : {std::pair{56.0f, 132.0f}, {136.0f, 132.0f}, {96.0f, 140.0f}, {76.0f, 92.0f}, {116.0f, 92.0f},
                        {96.0f, 56.0f}}) {
        c.Fill(Circle(x, y, 36), Darker(kGold, 0.55f));
        c.Fill(Circle(x, y, 30), [](float, float yy) { return Ramp(kGold, 0.45f, 0.8f, yy / 192); });
    }
    c.Text(fonts.At(30), "$", 96, 58, Darker(kGold, 0.45f), false);
    c.Save(res / "CoinDrop" / "GoldPile.png");
}

}  // namespace

int MakeMachineArt(const fs::path& res, Fonts& fonts) {
    Board(res);
    Peg(res);
    Wall(res);
    GoldPile(res, fonts);
    return 4;
}

}  // namespace art
