/*
 * Links a random draw to the place where the wheel stops. Draw picks a prize id, SectorAngles
 * gives that prize's angle, and PieceAtAngle with PrizeOfPiece leads back from a resting angle to
 * the prize. The tables are indexed by prize id, so their order must stay in step.
 */
#include "menu/wheel/WheelPrizes.h"

#include <algorithm>
#include <cmath>

namespace vq::FortuneWheel {

const std::array<int, WheelPrizes::Count>& WheelPrizes::PrizeCount() {
    static const std::array<int, Count> counts = {10, 20, 30, 40, 100, 500, 1000, 1, 1, 1, 1, 1};
    return counts;
}

const std::array<int, WheelPrizes::Count>& WheelPrizes::PrizeCountSpecial() {
    static const std::array<int, Count> counts = {500, 1000, 1100, 1200, 1300, 1400, 1500, 1800, 2000, 2500, 6000, 10000};
    return counts;
}

const std::array<float, WheelPrizes::Count>& WheelPrizes::Weights(bool special) {
    static const std::array<float, Count> normal = {0.30f, 0.30f, 0.15f, 0.05f, 0.03f, 0.01f,
                                                    0.005f, 0.05f, 0.05f, 0.02f, 0.02f, 0.015f};
    static const std::array<float, Count> premium = {0.02f, 0.03f, 0.05f, 0.15f, 0.15f, 0.30f,
                                                     0.10f, 0.08f, 0.07f, 0.043f, 0.005f, 0.002f};
    return special ? premium : normal;
}

const std::array<float, WheelPrizes::Count>& WheelPrizes::SectorAngles() {
    static const std::array<float, Count> angles = {-90, -150, -210, -270, -330, -360, -60, -30, -180, -240, -300, -120};
    return angles;
}

// On the normal wheel the running sums go 0.30, 0.60, 0.75, so a draw of 0.7 gives prize 2.
int WheelPrizes::Draw(float r, bool special) {
    const auto& weights = Weights(special);
    float total = 0;
    for (float w : weights) total += w;
    // The weights add up to a little under 1 in single precision: a draw near 1 is taken within their total, so
    // it lands on the last prize instead of on none.
    const float target = std::clamp(r, 0.0f, 1.0f) * total;
    float sum = 0;
    for (int i = 0; i < Count; ++i) {
        sum += weights[static_cast<std::size_t>(i)];
        if (target <= sum) return i;
    }
    return Count - 1;
}

std::optional<int> WheelPrizes::PieceAtAngle(float angle) {
    // Truncation goes toward zero: -90.7 counts as -90 and gives piece 0, while -89.9 becomes -89
    // and gives none.
    const int a = static_cast<int>(angle);
    if (a > 0 || a < -360 || a % 30 != 0) return std::nullopt;
    // Angles above -90 make a negative step, hence the added Count: 0 gives -3, then 9, the same
    // piece as -360.
    return ((-a - 90) / 30 % Count + Count) % Count;
}

int WheelPrizes::PrizeOfPiece(int piece) {
    for (int id = 0; id < Count; ++id)
        if (PieceAtAngle(SectorAngles()[static_cast<std::size_t>(id)]) == piece) return id;
    return -1;
}

// The remainder keeps the sign: -1890 rests at -90, and -2160 at 0.
float WheelPrizes::RestingAngle(float finalAngle) { return std::fmod(finalAngle, 360.0f); }

float WheelPrizes::Ease(float t, int randomChange) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Halfway through the time, choice 0 has covered 0.75 of the turn and the others 0.5.
    const float e = randomChange == 0 ? 1 - (1 - t) * (1 - t) : t * t * t * (t * (6 * t - 15) + 10);
    return std::clamp(e, 0.0f, 1.0f);
}

}  // namespace vq::FortuneWheel
