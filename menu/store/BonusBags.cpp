/*
 * Keeps the two prize tables as pairs of value and slot count, built once on first use, and draws
 * from them through PercentBag.
 */
#include "menu/store/BonusBags.h"

#include "framework/random/RandomExtensions.h"

namespace vq::store {

const std::vector<std::pair<int, int>>& BonusBags::CoinsRuns() {
    // The counts add up to 100, so raising one means lowering another.
    static const std::vector<std::pair<int, int>> runs = {{20, 35}, {30, 15}, {40, 10}, {50, 10}, {60, 10},
                                                          {70, 5},  {80, 5},  {90, 5},  {100, 5}};
    return runs;
}

const std::vector<std::pair<int, int>>& BonusBags::CharacterRuns() {
    static const std::vector<std::pair<int, int>> runs = {{3, 70}, {2, 15}, {1, 10}, {0, 5}};
    return runs;
}

int BonusBags::DrawCoins() { return PercentBag::Pick(CoinsRuns()); }
int BonusBags::DrawCharacter() { return PercentBag::Pick(CharacterRuns()); }

}  // namespace vq::store
