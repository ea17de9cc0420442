/*
 * Holds the authored resource texts to the rules the game counts on, and checks that the parsers
 * refuse tables that break them. Authored loads a text through the engine's resource cache; the
 * tests then give it to a DataAssets parser or cut it up with Lines. Several refusal cases start
 * from valid text and spoil one detail, so that the detail is what causes the refusal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/records/DataAssets.h"
#include "engine/core/Resources.h"

using namespace vq;

namespace {

// Takes a path relative to the Resources folder, without an extension. A missing asset throws with
// its path, so the test fails on the cause and not on some later parse of empty text.
std::string Authored(const std::string& path) {
    engine::ResourceCache cache(std::string(VQ_ASSETS_DIR) + "/Resources");
    auto asset = cache.Load<engine::TextAsset>(path);
    if (!asset) throw std::runtime_error("missing " + path);
    return asset->text();
}

TEST(DataAssetsTest, TheAuthoredCharactersFitTheGame) {
    auto characters = DataAssets::ParseCharacters(Authored("Data/Characters"));
    // Has to stop the test on a wrong size, since the loop below indexes 14 entries.
    ASSERT_EQ(characters.size(), 14u);
    for (int i = 0; i < 14; ++i) {
        const Character& c = characters[i];
        EXPECT_EQ(c.Id(), i);
        EXPECT_EQ(c.AttackMagicId(), i);
        EXPECT_EQ(c.SpecialMagicId(), i);
        EXPECT_LT(c.BlitzSpecialMagicLimit(), c.CommonSpecialMagicLimit());
        EXPECT_GT(c.PackPrice(), c.Price());
        // With a price of 30, the two checks together allow a pack price from 31 to 89.
        EXPECT_LT(c.PackPrice(), 3 * c.Price());  // a pack of three is cheaper than three plays
        EXPECT_FALSE(c.AvatarImg().empty());
        if (i < 4) {
            EXPECT_EQ(c.CupsLimit(), 0) << "basic characters are open from the start";
            EXPECT_EQ(c.BgId(), 1);
        } else {
            // Strictly rising from the first locked character on: character 4 is compared with
            // character 3, whose limit is 0, so it needs at least 1 cup.
            EXPECT_GT(c.CupsLimit(), characters[i - 1].CupsLimit());
            EXPECT_TRUE(c.BgId() == 2 || c.BgId() == 3);
        }
    }
}

TEST(DataAssetsTest, TheAuthoredBallsEmotesAndLeaguesFitTheGame) {
    BallConfig balls = DataAssets::ParseBalls(Authored("Data/Balls"));
    ASSERT_GE(balls.Balls.size(), 31u);  // tournament bots draw from ids 0-30
    EXPECT_TRUE(balls.Balls[0].IsFree());
    int commonAtZeroCups = 0, premiumAtZeroCups = 0;
    for (const BallSO& b : balls.Balls) {
        if (!b.IsFree() && !b.IsPremium() && !b.IsEvent() && b.CupsPrice() == 0) ++commonAtZeroCups;
        // This count goes by id and does not ask IsPremium, so one ball can raise both counters.
        if (b.Id() >= 26 && b.Id() <= 30 && b.CupsPrice() == 0) ++premiumAtZeroCups;
        if (b.IsEvent()) {
            EXPECT_GT(b.EventsPrice(), 0);
        }
    }
    EXPECT_GT(commonAtZeroCups, 0) << "a bot with no trophies needs a common ball";
    EXPECT_GT(premiumAtZeroCups, 0) << "a bot with no trophies needs a ball among ids 26-30";

    EmoteConfig emotes = DataAssets::ParseEmotes(Authored("Data/Emotes"));
    ASSERT_GE(emotes.Emotes.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(emotes.Emotes[i].IsFree());  // a new profile owns 0-2

    auto leagues = DataAssets::ParseLeagues(Authored("Data/Leagues"));
    ASSERT_EQ(leagues.size(), 12u);
    // Starts at 1 because each league is compared with the one before it. Bot cups must rise at
    // every step, while neighbouring leagues may share a promotion prize.
    for (size_t i = 1; i < leagues.size(); ++i) {
        EXPECT_GT(leagues[i].BotCups(), leagues[i - 1].BotCups());
        EXPECT_GE(leagues[i].PromotePrize(), leagues[i - 1].PromotePrize());
    }
    EXPECT_EQ(leagues.back().BotCups(), 900);  // above 900 cups bots show the last badge
    EXPECT_GE(leagues.front().BotCups(), 20);  // below 20 cups bots show none
}

TEST(DataAssetsTest, TablesThatBreakTheirRulesAreRefused) {
    const std::string character =
        R"({"id":0,"attackMagicLimit":1,"commonSpecialMagicLimit":1,"blitzSpecialMagicLimit":1,"attackMagicId":0,)"
        R"("specialMagicId":0,"cupsLimit":0,"price":1,"packPrice":2,"bgId":1,"characterName":"A","avatarImg":"a",)"
        R"("portraitImg":"p","fullImg":"f"})";
    // Builds a list of 14 characters with ids 0-13, using the patched record at index `at`. An
    // index of -1 matches no position and gives a fully valid list.
    auto fourteen = [&](std::string patched, int at) {
        std::string all = "[";
        for (int i = 0; i < 14; ++i) {
            std::string c = i == at ? patched : character;
            // Renumbers the record so that its id equals its index. The opening quote in the
            // pattern keeps the search off "attackMagicId":0 and "specialMagicId":0. A patched
            // record must keep its "id":0, or replace throws std::out_of_range.
            c.replace(c.find("\"id\":0"), 6, "\"id\":" + std::to_string(i));
            all += (i ? "," : "") + c;
        }
        return all + "]";
    };
    // Proves that the unspoiled list is accepted; without this, the refusals below could come from
    // a flaw in the sample itself.
    EXPECT_EQ(DataAssets::ParseCharacters(fourteen(character, -1)).size(), 14u);
    // Edits a copy, so no case sees the changes of another.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string c = character;
        c.replace(c.find(from), from.size(), to);
        return c;
    };
    const std::pair<const char*, std::string> bad[] = {
        {"thirteen", "[" + character + "]"},
        {"id not its index", [&] {
             std::string all = fourteen(character, -1);
             // Index 3 now claims id 4, while the list still has 14 records.
             return all.replace(all.find("\"id\":3"), 6, "\"id\":4");
         }()},
        {"missing field", fourteen(replace("\"price\":1,", ""), 5)},
        {"magic id past 13", fourteen(replace("\"attackMagicId\":0", "\"attackMagicId\":14"), 2)},
        {"text as number", fourteen(replace("\"price\":1", "\"price\":\"1\""), 1)},
        {"not a list", "{}"},
        {"not JSON", "[{"},
    };
    for (const auto& [what, json] : bad) EXPECT_THROW(DataAssets::ParseCharacters(json), DataAssetError) << what;

    EXPECT_THROW(DataAssets::ParseBalls("[]"), DataAssetError);
    EXPECT_THROW(DataAssets::ParseBalls(R"([{"id":1,"isFree":true,"isPremium":false,"isEvent":false,"coinsPrice":0,)"
                                        R"("cupsPrice":0,"eventsPrice":0,"ballImg":"","ballName":""}])"),
                 DataAssetError);
    EXPECT_THROW(DataAssets::ParseEmotes(R"([{"id":1,"isFree":true,"coinsPrice":0,"emoteImg":""},)"
                                         R"({"id":1,"isFree":true,"coinsPrice":0,"emoteImg":""}])"),
                 DataAssetError);
    std::string leagues = Authored("Data/Leagues");
    std::string repeated = leagues;
    // The pattern relies on the authored file's spacing after the colon. If the file were written
    // without that space, find would fail and replace would throw std::out_of_range before the
    // parser is reached.
    repeated.replace(repeated.find("\"division\": 1"), 13, "\"division\": 0");
    EXPECT_THROW(DataAssets::ParseLeagues(repeated), DataAssetError);
}

}  // namespace

namespace {

// The end of the text counts as a line end, so a last line without a line feed is kept. A text
// that ends in a line feed gives one more, empty line: "a\n" becomes "a" and "".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

TEST(TextResourcesTest, NamesCountriesAndLevelsAreUsable) {
    auto names = Lines(Authored("Names"));
    EXPECT_GE(names.size(), 200u);
    std::set<std::string> unique(names.begin(), names.end());
    // The set drops repeats, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(unique.size(), names.size());
    for (const auto& n : names) {
        EXPECT_GE(n.size(), 3u) << "a bot name must read like a name: \"" << n << "\"";
        // A carriage return here means the file was saved with Windows line ends, since Lines cuts
        // at the line feed only.
        EXPECT_EQ(n.find_first_of("\r\t "), std::string::npos) << n;
    }

    auto countries = Lines(Authored("Countries"));
    EXPECT_GE(countries.size(), 20u);
    EXPECT_NE(std::find(countries.begin(), countries.end(), "US"), countries.end());
    for (const auto& c : countries) {
        ASSERT_EQ(c.size(), 2u) << c;
        // The casts are needed because isupper is undefined for a negative char.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c[0])) && std::isupper(static_cast<unsigned char>(c[1]))) << c;
    }

    // A header line, then rows whose second field is the level and third the cups it needs.
    auto rows = Lines(Authored("Levels"));
    ASSERT_GT(rows.size(), 2u);
    // Starting lastCups at -1 lets the first row pass the strict comparison with 0 cups; in
    // firstCups, -1 means that no row has been read yet.
    int expectedLevel = 1, lastCups = -1, firstCups = -1;
    for (size_t i = 1; i < rows.size(); ++i) {
        std::vector<std::string> fields;
        size_t start = 0;
        // Each single space or tab ends a field, so two in a row leave an empty field between them
        // and shift the later ones.
        for (size_t k = 0; k <= rows[i].size(); ++k)
            if (k == rows[i].size() || std::isspace(static_cast<unsigned char>(rows[i][k]))) {
                fields.push_back(rows[i].substr(start, k - start));
                start = k + 1;
            }
        // Passes over short rows, such as the empty line after a final line feed, before stoi
        // could throw on them.
        if (fields.size() < 3) continue;
        EXPECT_EQ(std::stoi(fields[1]), expectedLevel++) << rows[i];
        int cups = std::stoi(fields[2]);
        if (firstCups < 0) firstCups = cups;
        EXPECT_GT(cups, lastCups) << rows[i];
        lastCups = cups;
    }
    // The counter ends one past the last level, so 20 here means at least 19 levels.
    EXPECT_GE(expectedLevel, 20);
    EXPECT_EQ(firstCups, 0);  // level 1 needs no cups
}

}  // namespace
