/*
 * Gives league tests a repeatable world: a seeded engine, characters and leagues parsed from the
 * game's own assets, and short name and country lists. Tests build a table with NewLeague, then
 * ask for later moments with At, both counted from the same `start`.
 */
#pragma once
// A seeded engine, the authored characters and league data, and a profile ready for the weekly league.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/profile/Player.h"
#include "app/records/DataAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "menu/leagues/WeeklyLeague.h"
#include "menu/rivals/LeagueRivals.h"

namespace vq::testing {

// A file that can't be opened gives an empty string, not an error here.
inline std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::string(VQ_ASSETS_DIR) + "/Resources/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LeagueFixture : public ::testing::Test {
protected:
    LeagueFixture() {
        profile.Name = "Tourist";
        profile.Country = "DE";
        profile.CharacterId = 3;
        // Not carried into the league: the user's row starts at 0 cups.
        profile.Cups = 120;
    }

    /// A fresh league of `division` started at `start`.
    LeaguesData NewLeague(LeagueDivisions division = LeagueDivisions::ChallengerI) {
        LeaguesData league;
        // Set before InitLeague, which is given the division only through the league itself.
        league.LeagueDivision = division;
        WeeklyLeague::InitLeague(league, profile, names, countries, characters, start);
        return league;
    }
    platform::DateTime At(double hours) const { return start + platform::TimeSpan::FromHours(hours); }

    engine::Engine eng{engine::EngineOptions{.seed = 2024}};
    platform::DateTime start{2026, 3, 2, 9, 0, 0, platform::DateTimeKind::Local};
    Player profile;
    std::vector<Character> characters = DataAssets::ParseCharacters(ReadAsset("Data/Characters.json"));
    std::vector<LeagueInfo> leagues = DataAssets::ParseLeagues(ReadAsset("Data/Leagues.json"));
    // The line ends are intended: tables must show "Arlo" and "FR" without them.
    std::vector<std::string> names = {"Arlo\r\n", "Bex", "Cato", "Dune"};
    std::vector<std::string> countries = {"FR\r", "JP", "BR"};
};

}  // namespace vq::testing
