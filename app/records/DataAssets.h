#pragma once
// Reads the authored data assets (characters, balls, emotes, leagues) from their data files under
// assets/Resources/Data/. A file that is missing or breaks a rule of the table (an id that is
// not its index, a missing field) throws DataAssetError naming the entry.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/records/BallConfig.h"
#include "app/records/Character.h"
#include "app/records/EmoteConfig.h"
#include "app/records/LeagueInfo.h"

namespace vq {

class DataAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataAssets {
public:
    /// Fourteen characters, index = id; ids 0-3 are the basic ones.
    static std::vector<Character> ParseCharacters(std::string_view json);
    /// Balls with id i at position i.
    static BallConfig ParseBalls(std::string_view json);
    static EmoteConfig ParseEmotes(std::string_view json);
    /// One division each, 0-11, in data order.
    static std::vector<LeagueInfo> ParseLeagues(std::string_view json);

    // The same from the resources "Data/Characters", "Data/Balls", "Data/Emotes" and "Data/Leagues".
    static std::vector<Character> LoadCharacters();
    static BallConfig LoadBalls();
    static EmoteConfig LoadEmotes();
    static std::vector<LeagueInfo> LoadLeagues();

    static constexpr int CharacterCount = 14;
    static constexpr int LeagueCount = 12;
};

}  // namespace vq
