/*
 * Rolls the traits of a computer opponent through static functions that keep no state of their
 * own: each takes plain values or data lists and returns its pick. The bot's trophies have to be
 * drawn first, because the character, ball and league picks all filter by them. Lists that are
 * empty, or that leave nothing after filtering, lead to a fixed fallback or to no value.
 */
#include "menu/lobby/BotOpponent.h"

#include "engine/core/Random.h"
#include "framework/random/RandomExtensions.h"
#include "menu/common/ShownText.h"

namespace vq {

// The lower bound never falls below 1: a player with 51 trophies gets 1 to 100, the same span as
// the fallback for 50 and fewer.
int BotOpponent::DrawCups(int playerCups) {
    if (playerCups > 50) return engine::Random::Range(playerCups - 50, playerCups + 50);
    return engine::Random::Range(1, 101);
}

bool BotOpponent::DrawVip() { return engine::Random::Range(0, 5) == 0; }

bool BotOpponent::IsStrongBotStreak(int s) {
    return s == 9 || s == 14 || s == 17 || s == 24 || s == 28 || s == 32 || s == 45;
}

bool BotOpponent::StrongBotApplies(int playerCups, GameType type, int winStreak1vs1Blitz) {
    return playerCups >= 50 && type != GameType::OneVsOneCasual && IsStrongBotStreak(winStreak1vs1Blitz);
}

// Each limit belongs to the next band: for characters 0 to 3, 49 trophies give 13 and 50 give 15.
// From character 4 on, the trophies no longer matter.
std::optional<int> BotOpponent::PremiumChance(int id, int cups) {
    if (id >= 0 && id <= 3) {
        if (cups < 21) return std::nullopt;
        if (cups < 30) return 11;
        if (cups < 50) return 13;
        if (cups < 70) return 15;
        if (cups < 100) return 17;
        if (cups < 150) return 20;
        if (cups < 200) return 25;
        if (cups < 300) return 33;
        return 50;
    }
    if (id >= 4 && id <= 9) return 20;
    if (id == 10) return 33;
    if (id == 11) return 50;
    if (id == 12 || id == 13) return 100;
    return std::nullopt;
}

int BotOpponent::ChooseCharacter(GameType type, int playerCharacterId, int playerCups, int botCups,
                                 const std::vector<Character>& characters) {
    const int count = static_cast<int>(characters.size());
    if (type == GameType::Blitz) {
        if (PercentBag::Chance(50)) return playerCharacterId;
        // The draw covers the whole list, so it can land on the player's character too. The
        // position is returned as the id, which needs characters stored in id order.
        return engine::Random::Range(0, count);
    }
    auto basic = [] { return engine::Random::Range(0, 4); };
    auto chance = PremiumChance(playerCharacterId, playerCups);
    if (!chance || !PercentBag::Chance(*chance)) return basic();
    std::vector<int> premium;
    // The bot's trophies, not the player's, decide here: a bot with 60 can get a character with a
    // limit of 60 but not 61.
    for (const Character& c : characters)
        if (c.Id() >= 4 && c.CupsLimit() <= botCups) premium.push_back(c.Id());
    if (premium.empty()) return basic();
    RandomExtensions::Shuffle(premium);
    return premium[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(premium.size())))];
}

int BotOpponent::ChooseBall(const BallConfig& balls, int botCups, int current) {
    std::vector<int> pool;
    // Exactly one pool is built. If it stays empty, the other is not tried. Event balls need 100
    // bot trophies whatever their price.
    if (PercentBag::Chance(33)) {
        for (const BallSO& b : balls.Balls)
            if ((b.IsEvent() && botCups >= 100) || (b.IsPremium() && b.CupsPrice() <= botCups)) pool.push_back(b.Id());
    } else {
        for (const BallSO& b : balls.Balls)
            if (!b.IsPremium() && !b.IsEvent() && !b.IsFree() && b.CupsPrice() <= botCups) pool.push_back(b.Id());
    }
    if (pool.empty()) return current;
    return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

std::string BotOpponent::ChooseCountry(const std::vector<std::string>& countries) {
    if (countries.empty() || PercentBag::Chance(25)) return "US";
    const auto& entry =
        countries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(countries.size())))];
    return ShownText::CountryCode(entry).value_or("US");
}

std::string BotOpponent::ChooseName(const std::vector<std::string>& names) {
    if (names.empty()) return ShownText::FallbackBotName;
    std::string name =
        ShownText::CleanName(names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())))]);
    return name.empty() ? std::string(ShownText::FallbackBotName) : name;
}

std::optional<LeagueDivisions> BotOpponent::League(const std::vector<LeagueInfo>& leagues, int cups) {
    if (cups < 20 || leagues.empty()) return std::nullopt;
    // Relies on leagues sorted by rising bot trophies. With limits 50, 100 and 200, a bot with 100
    // gets the second league and one with 101 the third.
    if (cups <= 900)
        for (const LeagueInfo& l : leagues)
            if (l.BotCups() >= cups) return l.Division();
    return leagues.back().Division();
}

}  // namespace vq
