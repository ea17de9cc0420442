/*
 * Draws a character in two stages, first a group and then an id within it. Draw builds the pool
 * from the profile, DrawGroup turns the odds into a bag of group values and picks one, and Draw
 * then picks from that group's ids. All randomness comes through the passed source, so a seeded
 * source repeats its results for the same input and the same order of calls.
 */
#include "menu/characters/FreeCharacterDraw.h"

#include "framework/random/RandomExtensions.h"

namespace vq {

void GameDrawRandom::Shuffle(std::vector<int>& list) { RandomExtensions::Shuffle(list); }

int GameDrawRandom::Index(int count) { return engine::Random::Range(0, count); }

void SeededDrawRandom::Shuffle(std::vector<int>& list) { RandomExtensions::Shuffle(generator_, list); }

int SeededDrawRandom::Index(int count) { return generator_.Next(count); }

const std::vector<int>& CharacterPool::Of(CharacterGroup group) const {
    switch (group) {
        case CharacterGroup::Mid: return mid;
        case CharacterGroup::Top: return top;
        case CharacterGroup::Low: break;
    }
    return low;
}

// The higher bound is tested first: 10 is Top, 9 and 4 are Mid, 3 is Low.
CharacterGroup FreeCharacterDraw::GroupOf(int id) {
    if (id >= FirstTop) return CharacterGroup::Top;
    return id >= FirstMid ? CharacterGroup::Mid : CharacterGroup::Low;
}

// Leaving out the previous id keeps a re-roll from offering the same character again. An id in
// both lists is added twice and so weighs double: in a low group of 0, 1 and 1, character 1 has
// two chances in three.
CharacterPool FreeCharacterDraw::Pool(const Player& player, int previousId, int characterCount) {
    CharacterPool pool;
    for (const List<int>* list : {&player.UnlockedCharacters, &player.FreeUnlockedCharactersReceived}) {
        if (!*list) continue;
        for (int id : **list) {
            // The lists come from the profile file or the cloud copy: an id the game has no character for is
            // not offered.
            if (id == previousId || id < 0 || id >= characterCount) continue;
            switch (GroupOf(id)) {
                case CharacterGroup::Low: pool.low.push_back(id); break;
                case CharacterGroup::Mid: pool.mid.push_back(id); break;
                case CharacterGroup::Top: pool.top.push_back(id); break;
            }
        }
    }
    return pool;
}

std::vector<std::pair<CharacterGroup, int>> FreeCharacterDraw::Odds(const CharacterPool& pool, int rerollsLeft) {
    using G = CharacterGroup;
    if (pool.mid.empty() && pool.top.empty()) return {{G::Low, 100}};
    if (pool.top.empty()) {
        // Every value but 0 and 1 falls to the last case, so two or more re-rolls left give 85 low
        // and 15 middle.
        const int low = rerollsLeft == 0 ? 50 : rerollsLeft == 1 ? 60 : 85;
        return {{G::Low, low}, {G::Mid, 100 - low}};
    }
    // These are running bounds, not shares: the middle group gets the gap between them. One
    // re-roll left gives 50 and 90, so 50 low, 40 middle and 10 top; none left gives 30, 50 and
    // 20.
    const int a = rerollsLeft == 0 ? 30 : rerollsLeft == 1 ? 50 : 80;
    const int b = rerollsLeft == 0 ? 80 : rerollsLeft == 1 ? 90 : 95;
    // Top characters without middle ones: the middle share goes to the starters, the top keeps its odds.
    if (pool.mid.empty()) return {{G::Low, b}, {G::Top, 100 - b}};
    return {{G::Low, a}, {G::Mid, b - a}, {G::Top, 100 - b}};
}

CharacterGroup FreeCharacterDraw::DrawGroup(const CharacterPool& pool, int rerollsLeft, CharacterDrawRandom& random) {
    const auto odds = Odds(pool, rerollsLeft);
    // A single group needs no draw, so the random source is not advanced here.
    if (odds.size() == 1) return odds.front().first;
    std::vector<int> bag;
    bag.reserve(100);
    for (auto [group, slots] : odds) bag.insert(bag.end(), static_cast<std::size_t>(slots), static_cast<int>(group));
    random.Shuffle(bag);
    return static_cast<CharacterGroup>(bag[static_cast<std::size_t>(random.Index(static_cast<int>(bag.size())))]);
}

std::optional<int> FreeCharacterDraw::Draw(const Player& player, int previousId, int rerollsLeft, int characterCount,
                                           CharacterDrawRandom& random) {
    const CharacterPool pool = Pool(player, previousId, characterCount);
    std::vector<int> group = pool.Of(DrawGroup(pool, rerollsLeft, random));
    // The low group keeps its slots even when it has no ids, so the drawn group can be empty, and
    // Index needs a count above 0.
    if (group.empty()) return std::nullopt;
    random.Shuffle(group);
    return group[static_cast<std::size_t>(random.Index(static_cast<int>(group.size())))];
}

}  // namespace vq
