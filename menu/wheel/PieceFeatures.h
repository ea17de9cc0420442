#pragma once
// The wheel's editor data: one piece of a wheel table, the icon of each prize kind, and the two kinds of prize
// (values equal to the prize id).

#include <memory>
#include <string>

#include "engine/fx/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace vq::FortuneWheel {

enum class RewardEnum { Coins10, Coins20, Coins30, Coins40, Coins100, Coins500, Coins1000, Molex1, Owlx1, Pigx1,
                        Hippox1, Charactersx4 };
enum class SpecialRewardEnum { Coins500, Coins1000, Coins1100, Coins1200, Coins1300, Coins1400, Coins1500, Coins1800,
                               Coins2000, Coins2500, Coins6000, Coins10000 };

struct PieceFeatures {
    RewardEnum rewardCategory = RewardEnum::Coins10;
    SpecialRewardEnum specialRewardCategory = SpecialRewardEnum::Coins500;
    engine::Color backgroundColor = engine::Color::white();
    std::shared_ptr<engine::Sprite> backgroundSprite;
    /// Rewritten from the category icons when the wheel is built.
    std::shared_ptr<engine::Sprite> rewardIcon;
    int rewardAmount = 0;
    float rewardChance = 0;
    /// The picture the confetti throws.
    std::string confetiIcon;
};

struct CategoryIcons {
    RewardEnum category = RewardEnum::Coins10;
    SpecialRewardEnum specialCategory = SpecialRewardEnum::Coins500;
    std::shared_ptr<engine::Sprite> rewardIcon;
};

/// The icon size of a category: special form 128 × 128; normal form by category, as the wheel is built (0 to 6
/// coins 128 × 128, 7 to 10 one character 130 × 222, 11 all four 185 × 145) or as the pointer shows it
/// (121 × 207 and 242 × 190).
engine::Vector2 IconSize(bool special, int category, bool atPointer);

}  // namespace vq::FortuneWheel
