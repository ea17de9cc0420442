#pragma once
// The lucky wheel's twelve prizes: what each pays in the normal and the special form, how likely each is, and
// where the wheel must stop for it. The prize is drawn first; the wheel then turns five whole turns beyond the
// prize's sector angle, so the prize's piece stops under the pointer.

#include <array>
#include <optional>

namespace vq::FortuneWheel {

class WheelPrizes {
public:
    static constexpr int Count = 12;
    /// Coins (ids 0 to 6) or character plays (ids 7 to 11) of the normal wheel.
    static const std::array<int, Count>& PrizeCount();
    /// Coins of the special wheel.
    static const std::array<int, Count>& PrizeCountSpecial();
    static const std::array<float, Count>& Weights(bool special);
    /// The wheel's resting angle (degrees) that puts the prize's piece under the pointer.
    static const std::array<float, Count>& SectorAngles();

    /// The prize for a draw `r` in [0, 1]: the weights are added in prize order and the first prize at which r
    /// (scaled to the weights' total) is reached wins. Every r gives a prize: the weights need not add to 1.
    static int Draw(float r, bool special);
    /// The piece under the pointer for a resting angle (truncated to whole degrees): ((−angle − 90) / 30) mod 12
    /// for the thirteen angles 0, −30, ..., −360; none for any other.
    static std::optional<int> PieceAtAngle(float angle);
    /// The prize whose sector angle brings `piece` under the pointer.
    static int PrizeOfPiece(int piece);
    /// The angle a spin ends at: the prize's sector angle five whole turns further on.
    static float FinalAngle(int prizeId) { return SectorAngles()[static_cast<std::size_t>(prizeId)] - 1800.0f; }
    /// The angle a finished spin rests at for the next one: `finalAngle` mod 360 with its sign, in (−360, 0].
    static float RestingAngle(float finalAngle);
    /// The turn's eased progress at t in [0, 1]: smootherstep for easing choices 1 and 2, ease-out quadratic for 0.
    static float Ease(float t, int randomChange);
};

}  // namespace vq::FortuneWheel
