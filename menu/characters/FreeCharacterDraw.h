#pragma once
// The draw of the free-character offer: the characters the player has, put into the starters ("low", ids 0
// to 3), the middle group (4 to 9) and the top group (10 and above); a group drawn from a bag of 100 whose
// odds lean toward the rarer groups as the re-rolls run out; then one character of that group.

#include <optional>
#include <utility>
#include <vector>

#include "app/profile/Player.h"
#include "engine/core/Random.h"

namespace vq {

/// The random source of the draw: a shuffle and an index, as every pick from a list.
class CharacterDrawRandom {
public:
    virtual ~CharacterDrawRandom() = default;
    /// Shuffles the list in place.
    virtual void Shuffle(std::vector<int>& list) = 0;
    /// An index from 0 to count - 1 (count > 0).
    virtual int Index(int count) = 0;
};

/// The game's own streams: the cryptographic shuffle and the engine generator, both seeded in a seeded run.
class GameDrawRandom final : public CharacterDrawRandom {
public:
    void Shuffle(std::vector<int>& list) override;
    int Index(int count) override;
};

/// A generator with a seed of its own.
class SeededDrawRandom final : public CharacterDrawRandom {
public:
    explicit SeededDrawRandom(int seed) : generator_(seed) {}
    void Shuffle(std::vector<int>& list) override;
    int Index(int count) override;

private:
    engine::SystemRandom generator_;
};

enum class CharacterGroup { Low, Mid, Top };

/// The ids the offer draws from, by group; an id the player holds twice stands twice.
struct CharacterPool {
    std::vector<int> low, mid, top;
    const std::vector<int>& Of(CharacterGroup group) const;
};

class FreeCharacterDraw {
public:
    static CharacterGroup GroupOf(int id);
    /// `UnlockedCharacters`, then `FreeUnlockedCharactersReceived`, in list order, without `previousId` and
    /// without ids outside the character table (0 to `characterCount` - 1).
    static CharacterPool Pool(const Player& player, int previousId, int characterCount);
    /// The bag of 100 outcomes for these groups and re-rolls left: (group, slots) runs in slot order.
    static std::vector<std::pair<CharacterGroup, int>> Odds(const CharacterPool& pool, int rerollsLeft);
    static CharacterGroup DrawGroup(const CharacterPool& pool, int rerollsLeft, CharacterDrawRandom& random);
    /// The offered character; none when the drawn group is empty (a profile without its starters).
    static std::optional<int> Draw(const Player& player, int previousId, int rerollsLeft, int characterCount,
                                   CharacterDrawRandom& random);

    /// The first ids of the middle and the top group.
    static constexpr int FirstMid = 4;
    static constexpr int FirstTop = 10;
};

}  // namespace vq
