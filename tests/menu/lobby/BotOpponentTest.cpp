/*
 * Checks the random and rule-based choices made for a bot opponent: trophies, VIP flag, strength,
 * character, ball, country, name and league badge. Random choices are drawn hundreds or thousands
 * of times through the fixture's Draws and judged by their extremes, the set of values seen or
 * their share, while fixed rules are compared with tables of cases. The fixture builds an engine
 * with a set seed and loads the character and league tables, so some expectations rest on that
 * loaded data as well as on the code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/records/DataAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "menu/lobby/BotOpponent.h"

using namespace vq;

namespace {

// Members are built before the constructor body and in declaration order, so the engine already
// exists when the two tables load, and stderr is silenced only after both are done. The destructor
// body turns stderr on again before the members go.
class BotOpponentTest : public ::testing::Test {
protected:
    BotOpponentTest() { engine::Debug::SetStderrEnabled(false); }
    ~BotOpponentTest() override { engine::Debug::SetStderrEnabled(true); }

    // The element type is whatever the draw returns, so one helper serves numbers, flags and
    // strings. The draws come back in the order they were made.
    template <class F>
    auto Draws(int n, F draw) {
        std::vector<decltype(draw())> out;
        for (int i = 0; i < n; ++i) out.push_back(draw());
        return out;
    }

    engine::Engine eng{engine::EngineOptions{.seed = 7}};
    std::vector<Character> characters = DataAssets::LoadCharacters();
    std::vector<LeagueInfo> leagues = DataAssets::LoadLeagues();
};

}  // namespace

TEST_F(BotOpponentTest, TrophiesLieAroundThePlayersOrBetweenOneAndAHundred) {
    // From 120 the window is 120 - 50 = 70 up to 120 + 49 = 169. At 51 that rule and the low range
    // agree on 1 to 100. At 50 the window would begin at 0, so the fixed low range has to take
    // over.
    struct Case {
        int player, min, max;
    } cases[] = {{0, 1, 100}, {50, 1, 100}, {51, 1, 100}, {120, 70, 169}};
    for (auto c : cases) {
        // The exact ends are expected, not just bounds. With a hundred equally likely values, the
        // chance that 3000 draws miss a given one is about 0.99 to the power 3000, which is
        // negligible.
        auto d = Draws(3000, [&] { return BotOpponent::DrawCups(c.player); });
        EXPECT_EQ(*std::min_element(d.begin(), d.end()), c.min) << c.player;
        EXPECT_EQ(*std::max_element(d.begin(), d.end()), c.max) << c.player;
    }
    auto vip = Draws(5000, [] { return BotOpponent::DrawVip(); });
    // At a true share of 0.2, the spread over 5000 draws is about 0.006, so the tolerance of 0.03
    // leaves some five times that.
    EXPECT_NEAR(std::count(vip.begin(), vip.end(), true) / 5000.0, 0.2, 0.03);
}

TEST_F(BotOpponentTest, TheStrongBotComesAtItsStreaksFromFiftyTrophiesAndNeverInCasual) {
    for (int s = 0; s < 60; ++s) {
        // The counts must match exactly: 14 applies while 13 and 15 do not. A rule of the form
        // "from this streak on" would fail here.
        const bool streak = s == 9 || s == 14 || s == 17 || s == 24 || s == 28 || s == 32 || s == 45;
        EXPECT_EQ(BotOpponent::StrongBotApplies(60, GameType::OneVsOne, s), streak) << s;
    }
    // A streak of 14 is on the list, so only the trophies and the game type decide these four: 49
    // is too few, 50 is enough, and casual play refuses even 500.
    EXPECT_FALSE(BotOpponent::StrongBotApplies(49, GameType::OneVsOne, 14));
    EXPECT_TRUE(BotOpponent::StrongBotApplies(50, GameType::Blitz, 14));
    EXPECT_TRUE(BotOpponent::StrongBotApplies(50, GameType::BattleRoyale, 14));
    EXPECT_FALSE(BotOpponent::StrongBotApplies(500, GameType::OneVsOneCasual, 14));
}

TEST_F(BotOpponentTest, PremiumChanceByCharacterAndTrophies) {
    // The rows sit on both sides of each step. Characters 0 to 3 go by trophies, so 29 gives 11
    // and 30 gives 13. Characters 4 to 13 are tried with no trophies at all, so their chance has
    // to come from the character. No value means there is no chance to roll, which also covers
    // character 14 and the negative id despite its 500 trophies.
    struct Case {
        int character, cups;
        std::optional<int> p;
    } cases[] = {{0, 20, std::nullopt},
                 {3, 21, 11},
                 {0, 29, 11},
                 {0, 30, 13},
                 {1, 49, 13},
                 {2, 50, 15},
                 {0, 69, 15},
                 {0, 70, 17},
                 {0, 99, 17},
                 {0, 100, 20},
                 {0, 149, 20},
                 {0, 150, 25},
                 {0, 199, 25},
                 {0, 200, 33},
                 {0, 299, 33},
                 {0, 300, 50},
                 {4, 0, 20},
                 {9, 0, 20},
                 {10, 0, 33},
                 {11, 0, 50},
                 {12, 0, 100},
                 {13, 0, 100},
                 {14, 0, std::nullopt},
                 {-1, 500, std::nullopt}};
    for (auto c : cases)
        EXPECT_EQ(BotOpponent::PremiumChance(c.character, c.cups), c.p) << c.character << "/" << c.cups;
}

TEST_F(BotOpponentTest, TheOpponentsCharacterFollowsTheChanceTable) {
    // Character 12 always tries a premium one: those the bot's trophies reach, else a basic one.
    auto d = Draws(400, [&] { return BotOpponent::ChooseCharacter(GameType::OneVsOne, 12, 30, 250, characters); });
    // A full set comparison proves two things at once: both premium characters within reach of 250
    // trophies turn up, and nothing else does.
    std::set<int> seen(d.begin(), d.end());
    EXPECT_EQ(seen, (std::set<int>{4, 5}));
    // With only 50 trophies for the bot no premium character is in reach, so the certain premium
    // try has to end among the basic ids 0 to 3.
    d = Draws(200, [&] { return BotOpponent::ChooseCharacter(GameType::OneVsOne, 13, 30, 50, characters); });
    EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](int id) { return id >= 0 && id <= 3; }));
    // From character 14 on, or a new player on a basic one: always basic.
    d = Draws(200, [&] { return BotOpponent::ChooseCharacter(GameType::OneVsOne, 14, 3000, 3000, characters); });
    EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](int id) { return id <= 3; }));
    // The player's 10 trophies lie below the 21 where the chance table begins for a basic
    // character, so the bot's 3000 trophies make no difference.
    d = Draws(200, [&] { return BotOpponent::ChooseCharacter(GameType::OneVsOneCasual, 2, 10, 3000, characters); });
    EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](int id) { return id <= 3; }));
    // Blitz: half the time the player's own character, else any.
    d = Draws(2000, [&] { return BotOpponent::ChooseCharacter(GameType::Blitz, 9, 10, 10, characters); });
    const double own = std::count(d.begin(), d.end(), 9) / 2000.0;
    // The player's own character can also come out of the draw among all 14, so its share is 0.5 +
    // 0.5 / 14, about 0.536, rather than one half.
    EXPECT_NEAR(own, 0.5 + 0.5 / 14, 0.04);
    EXPECT_EQ(std::set<int>(d.begin(), d.end()).size(), 14u);
}

TEST_F(BotOpponentTest, TheBallComesFromTheSpecialOrTheCommonPoolAndStaysWhenThePoolIsEmpty) {
    BallConfig balls;
    auto ball = [](int id, bool free, bool premium, bool event, int cups) {
        return BallSO({.id = id, .isFree = free, .isPremium = premium, .isEvent = event, .cupsPrice = cups});
    };
    balls.Balls = {ball(0, true, false, false, 0),  ball(1, false, false, false, 0),  ball(2, false, false, false, 300),
                   ball(3, false, true, false, 50), ball(4, false, true, false, 500), ball(5, false, false, true, 0)};
    // At 120 trophies, balls 2 and 4 are priced out at 300 and 500, and ball 0 is free and not
    // offered. That leaves ball 1 as the common pool and balls 3 and 5 as the special one.
    auto d = Draws(600, [&] { return BotOpponent::ChooseBall(balls, 120, 0); });
    std::map<int, int> count;
    for (int id : d) ++count[id];
    EXPECT_EQ(std::set<int>(d.begin(), d.end()), (std::set<int>{1, 3, 5}));
    // Balls 3 and 5 are counted together because the 0.33 is the chance of the special pool as a
    // whole, not of either ball.
    EXPECT_NEAR((count[3] + count[5]) / 600.0, 0.33, 0.06);
    // Below 100 trophies the event ball is out; a pool left empty keeps the ball the record has.
    BallConfig premiumOnly;
    // One ball is free and the other costs 900 against 20 trophies, so neither can be drawn. The
    // current id 7 is in no entry, so seeing it proves that the argument was handed back.
    premiumOnly.Balls = {ball(0, true, false, false, 0), ball(1, false, true, false, 900)};
    d = Draws(100, [&] { return BotOpponent::ChooseBall(premiumOnly, 20, 7); });
    EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](int id) { return id == 7; }));
}

TEST_F(BotOpponentTest, CountriesAndNamesAreBoundedWithTheirFallbacks) {
    EXPECT_EQ(BotOpponent::ChooseCountry({}), "US");
    // The trailing line-end characters imitate lines read from a text file. They must be gone from
    // the result, or the set below would hold "DE\r" instead of "DE".
    auto d = Draws(2000, [] { return BotOpponent::ChooseCountry({"DE\r", "FR\n"}); });
    const double us = std::count(d.begin(), d.end(), "US") / 2000.0;
    // US is not in the list given, so this quarter comes from the choice itself; DE and FR share
    // the other three quarters.
    EXPECT_NEAR(us, 0.25, 0.04);
    EXPECT_EQ(std::set<std::string>(d.begin(), d.end()), (std::set<std::string>{"US", "DE", "FR"}));
    // Neither entry has the form of a country code, so the fallback has to come out on every draw.
    d = Draws(50, [] { return BotOpponent::ChooseCountry({"../../etc/passwd", ""}); });
    EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](const std::string& c) { return c == "US"; }));

    EXPECT_EQ(BotOpponent::ChooseName({}), "Tobri");
    // An entry that is empty once its line end is stripped counts as no name, so the fallback
    // applies to it just as to an empty list.
    EXPECT_EQ(BotOpponent::ChooseName({"\r\n"}), "Tobri");
    EXPECT_EQ(BotOpponent::ChooseName({"Alba\r"}), "Alba");
}

TEST_F(BotOpponentTest, TheLeagueBadgeIsTheFirstLeagueThatReachesTheTrophies) {
    // A league's reach includes its own limit: 40 still belongs to the first league and 41 opens
    // the next. Below 20 there is no badge, and 950 stays with the last league.
    struct Case {
        int cups;
        std::optional<LeagueDivisions> league;
    } cases[] = {{19, std::nullopt},
                 {20, LeagueDivisions::ChallengerI},
                 {40, LeagueDivisions::ChallengerI},
                 {41, LeagueDivisions::ChallengerII},
                 {900, LeagueDivisions::UltimateChampion},
                 {950, LeagueDivisions::UltimateChampion}};
    for (auto c : cases) EXPECT_EQ(BotOpponent::League(leagues, c.cups), c.league) << c.cups;
    // A table whose last league stops short of 900 still gives a badge to every bot.
    std::vector<LeagueInfo> short_{LeagueInfo({.division = LeagueDivisions::ChallengerI, .botCups = 100})};
    EXPECT_EQ(BotOpponent::League(short_, 500), LeagueDivisions::ChallengerI);
}
