#pragma once
// The prize bags of the store bonus tiles: 100 slots filled in order, shuffled, one slot picked at random.

#include <utility>
#include <vector>

namespace vq::store {

class BonusBags {
public:
    /// Coins of the 24-hour bonus: 20 in 35 slots, 30 in 15, 40 to 60 in 10 each, 70 to 100 in 5 each.
    static const std::vector<std::pair<int, int>>& CoinsRuns();
    /// Character of the three-hour bonus: 3 in 70 slots, 2 in 15, 1 in 10, 0 in 5.
    static const std::vector<std::pair<int, int>>& CharacterRuns();
    static int DrawCoins();
    static int DrawCharacter();
};

}  // namespace vq::store
