/*
 * Holds PlayerFile::Read and PlayerFile::Write to known answers and to each other. Fixture files
 * are read and compared with JSON that states their content, while random and sample profiles are
 * written, read back and compared in their canonical JSON form. For old or damaged files a written
 * profile is turned into a graph, reshaped and written again; missing or unknown members must be
 * tolerated, and wrong ones must throw ProfileFileError. The last test goes the other way and lets
 * Mono's formatter read what PlayerFile wrote.
 */
#include <array>
#include <cstdio>
#include <random>

#include "ProfileTestSupport.h"
#include "app/profile/PlayerFile.h"
#include "app/profile/ProfileFileError.h"
#include "app/records/TrophyTable.h"
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

using namespace vq;
using platform::DateTime;
using platform::DateTimeKind;
namespace fs = std::filesystem;

namespace {

class PlayerFileTest : public FixedTimeTest {};

// Each name stands for a pair of files: the .bin to read and the .json that says what it holds. A
// new name needs both.
const char* const Fixtures[] = {"new", "full", "empty", "tail"};

// The Player part is copied into the result before the parsed document, a temporary, is destroyed.
// A document without that key gives null.
nlohmann::json ExpectedPlayer(const std::string& name) {
    return nlohmann::json::parse(ReadText(FixtureDir() / (name + ".json")))["Player"];
}

// Files written by the base library's formatter read back field for field.
TEST_F(PlayerFileTest, ReadsWhatTheBaseLibraryWrote) {
    for (const char* name : Fixtures) {
        auto bytes = ReadBytes(FixtureDir() / (std::string(name) + ".bin"));
        ASSERT_FALSE(bytes.empty()) << name;
        std::shared_ptr<Player> p = PlayerFile::Read(bytes);
        EXPECT_EQ(Canonical(*p), ExpectedPlayer(name)) << name;
    }
    auto full = PlayerFile::Read(ReadBytes(FixtureDir() / "full.bin"));
    // The JSON keeps this date's raw 64 bits beside the Player object, so the comparison covers
    // the two kind bits as well as the ticks.
    auto raw = nlohmann::json::parse(ReadText(FixtureDir() / "full.json"))["BonusCupsTimeRaw"].get<uint64_t>();
    EXPECT_EQ(full->BonusData.BonusCupsTime.ToRaw(), raw);
    EXPECT_TRUE(full->BonusData.BonusCupsTime.IsAmbiguousDaylight());
    ASSERT_EQ(full->DailyMissionsData->Missions->size(), 3u);
    EXPECT_FALSE((*full->DailyMissionsData->Missions)[1]);  // an empty slot stays empty
    EXPECT_EQ((*full->DailyMissionsData->Missions)[2]->Name, "WIN");  // a name stored by reference
    ASSERT_EQ(full->AvailableCharacters->Count(), 14);
    EXPECT_EQ(full->AvailableCharacters->begin()->first, 5);  // insertion order kept
    auto empty = PlayerFile::Read(ReadBytes(FixtureDir() / "empty.bin"));
    // Present but empty is a different state from absent, so the pointer is checked before the
    // count.
    ASSERT_TRUE(empty->AvailableCharacters);
    EXPECT_EQ(empty->AvailableCharacters->Count(), 0);  // a map never filled
}

TEST_F(PlayerFileTest, WritingIsDeterministicAndReadsBack) {
    for (const char* name : Fixtures) {
        auto p = PlayerFile::Read(ReadBytes(FixtureDir() / (std::string(name) + ".bin")));
        auto bytes = PlayerFile::Write(*p);
        // The written bytes are compared with a second write and not with the fixture, so the test
        // asks for repeatable output, not for the layout the other formatter chose.
        EXPECT_EQ(PlayerFile::Write(*p), bytes);
        EXPECT_EQ(Canonical(*PlayerFile::Read(bytes)), Canonical(*p)) << name;
    }
}

// Random profiles (absent and empty collections, every date kind, odd texts) survive a write and a read.
TEST_F(PlayerFileTest, RandomProfilesRoundTrip) {
    std::mt19937 rng(1234);
    auto pick = [&](int n) { return static_cast<int>(rng() % n); };
    // Absent, empty and filled are three distinct stored forms, drawn equally often. The filled
    // one holds a number that is zero or negative and the largest int.
    auto maybeList = [&]() -> List<int> {
        switch (pick(3)) {
            case 0: return nullptr;
            case 1: return NewList<int>();
            default: return NewList<int>({pick(100), -pick(100), INT32_MAX});
        }
    };
    auto anyTime = [&] {
        // The shift by 30 gives a number of at most 62 bits, and the remainder keeps it below
        // MaxTicks. The top two bits are therefore still clear when the kind is put there.
        uint64_t ticks = (static_cast<uint64_t>(rng()) << 30 ^ rng()) % static_cast<uint64_t>(DateTime::MaxTicks);
        return DateTime::FromRaw(ticks | (static_cast<uint64_t>(pick(4)) << 62));
    };
    auto anyText = [&]() -> Text {
        static const char* texts[] = {"", "a", "Zo\xC3\xAB", "\xF0\x9F\x8E\xAF", "line\nfeed \"q\" \\"};
        if (pick(4) == 0) return std::nullopt;
        return std::string(texts[pick(5)]) + std::string(pick(3) ? 0 : 300, 'x');
    };
    for (int round = 0; round < 40; ++round) {
        Player p;
        p.Name = anyText();
        p.Country = anyText();
        p.Coins = static_cast<int>(rng());
        p.Version = rng();
        p.OwnedBalls = maybeList();
        p.UnlockedCharacters = maybeList();
        p.TrakingEventsData.UniqueEventsSendIDs = maybeList();
        p.DailyChallengeTime = anyTime();
        p.BonusData.BonusCupsTime = anyTime();
        p.MonthlyEventData.Date = anyTime();
        p.MonthlyEventData.SeasonName = anyText();
        if (pick(2)) p.DailyRewardData.RewardTaken = NewList<bool>({true, false, bool(pick(2))});
        if (pick(2)) {
            p.AvailableCharacters = NewDictionary<int, int>();
            for (int i = pick(20); i > 0; --i) (*p.AvailableCharacters)[pick(1000) - 500] = pick(9);
        }
        if (pick(2)) p.TrophyRoomData = NewList(std::initializer_list<TrophyRoomItem>{});
        // An absent list has no object to assign into, so it is skipped and stays absent.
        if (p.TrophyRoomData) *p.TrophyRoomData = TrophyTable::Create();
        if (pick(2)) {
            p.LeaguesData = std::make_shared<LeaguesData>();
            p.LeaguesData->LeagueDivision = static_cast<LeagueDivisions>(pick(12));
            // Adds 0 to 10 players. This relies on a new LeaguesData already having its Players
            // list, as the pointer is used unchecked.
            for (int i = pick(11); i > 0; --i) p.LeaguesData->Players->emplace_back("n", "c", i, i, i, LeaguePosition::Mid, 1, 2);
        }
        if (pick(2)) {
            p.DailyMissionsData = std::make_shared<DailyMissionsData>();
            // The null comes first, so the reader must carry an empty slot and still put the
            // mission in the second place.
            if (pick(2)) p.DailyMissionsData->Missions = NewList<std::shared_ptr<DailyMission>>({nullptr, std::make_shared<DailyMission>()});
        }
        p.IsVIP = pick(2);
        auto bytes = PlayerFile::Write(p);
        auto back = PlayerFile::Read(bytes);
        ASSERT_EQ(Canonical(*back), Canonical(p)) << round;
        // ToRaw returns ticks and kind together, so a date that kept its time but changed its kind
        // fails here.
        EXPECT_EQ(back->DailyChallengeTime.ToRaw(), p.DailyChallengeTime.ToRaw());
        EXPECT_EQ(back->BonusData.BonusCupsTime.ToRaw(), p.BonusData.BonusCupsTime.ToRaw());
    }
}

// The graph of a written profile, for tests that reshape it.
std::shared_ptr<platform::nrbf::ClassObject> Graph(const Player& p) {
    auto bytes = PlayerFile::Write(p);
    return platform::nrbf::NrbfReader::Read(bytes).root.AsObject();
}

TEST_F(PlayerFileTest, OlderFilesWithoutLaterFieldsKeepTheDefaults) {
    Player p("Old", SampleCharacter(3));
    // Both fields are set away from what the test expects after their removal, so a false flag and
    // an absent list below can only be the defaults.
    p.IsVIP = true;
    p.TrophyRoomData = NewList<TrophyRoomItem>();
    auto g = Graph(p);
    for (const char* n : {"IsVIP", "CoinDropPopupTime", "TrophyRoomData", "FreeUnlockedCharactersReceived"}) g->Remove(n);
    g->Add("SomethingRetired", platform::nrbf::MemberType::OfString(), platform::nrbf::Value::String("x"));
    auto back = PlayerFile::Read(platform::nrbf::NrbfWriter::Write(g));
    EXPECT_EQ(back->Name, "Old");
    EXPECT_FALSE(back->IsVIP);
    EXPECT_EQ(back->CoinDropPopupTime, DateTime::MinValue());
    EXPECT_FALSE(back->TrophyRoomData);
    EXPECT_FALSE(back->FreeUnlockedCharactersReceived);
    // This member was not removed, so it shows that the gaps left by the others do not shift what
    // is read after them.
    EXPECT_EQ(back->WeekendPiggyData.Date, p.WeekendPiggyData.Date);
}

TEST_F(PlayerFileTest, ATailAfterTheGraphIsIgnored) {
    Player p("Short", SampleCharacter(0));
    auto bytes = PlayerFile::Write(p);
    auto longer = ReadBytes(FixtureDir() / "full.bin");
    ASSERT_GT(longer.size(), bytes.size());
    // Only the front is overwritten, and the rest remains full.bin's own bytes. The size check
    // above is needed because the copy would otherwise run past the end of longer.
    std::copy(bytes.begin(), bytes.end(), longer.begin());
    EXPECT_EQ(Canonical(*PlayerFile::Read(longer)), Canonical(p));
}

TEST_F(PlayerFileTest, FilesThatAreNotProfilesAreErrors) {
    using namespace platform::nrbf;
    Player p("X", SampleCharacter(1));
    p.OwnedBalls = NewList<int>({1, 2});
    p.AvailableCharacters = NewDictionary<int, int>();
    (*p.AvailableCharacters)[0] = 2;
    p.DailyEventsData = std::make_shared<DailyEventsData>();

    struct Case {
        const char* what;
        std::function<void(ClassObject&)> reshape;
    };
    const Case cases[] = {
        {"foreign root class", [](ClassObject& g) { g.SetName("Gadget"); }},
        {"foreign library", [](ClassObject& g) { g.SetLibrary("Other, Version=1.0.0.0"); }},
        {"coins as text", [](ClassObject& g) {
             g.Set("Coins", MemberType::OfString(), Value::String("300"));
         }},
        {"list size beyond its items", [](ClassObject& g) {
             *g.Find("OwnedBalls")->AsObject()->Find("_size") = Value::Int32(3);
         }},
        {"negative list size", [](ClassObject& g) {
             *g.Find("OwnedBalls")->AsObject()->Find("_size") = Value::Int32(-1);
         }},
        {"a key twice", [](ClassObject& g) {
             auto& d = *g.Find("AvailableCharacters")->AsObject();
             auto pairs = d.Find("KeyValuePairs")->AsArray();
             pairs->elements.push_back(pairs->elements[0]);
         }},
        {"a list where a record belongs", [](ClassObject& g) {
             *g.Find("DailyEventsData") = *g.Find("OwnedBalls");
         }},
        {"a date past the calendar", [](ClassObject& g) {
             *g.Find("LuckyWheelTime") = Value::DateTimeRaw(uint64_t(DateTime::MaxTicks) + 1);
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from a new graph, as reshape changes it in place.
        auto g = Graph(p);
        c.reshape(*g);
        EXPECT_THROW(PlayerFile::Read(NrbfWriter::Write(g)), ProfileFileError) << c.what;
    }
    // A graph of another accepted class is not a profile either.
    auto event = Graph(p)->Find("DailyEventsData")->AsObject();
    EXPECT_THROW(PlayerFile::Read(NrbfWriter::Write(event)), ProfileFileError);
    auto bytes = PlayerFile::Write(p);
    // 0 is an empty file, 17 is the header alone, and the last length lacks just the end marker,
    // so a graph that is otherwise complete is refused too.
    for (size_t n : {size_t(0), size_t(1), size_t(17), bytes.size() / 2, bytes.size() - 1})
        EXPECT_THROW(PlayerFile::Read(std::span(bytes).first(n)), ProfileFileError) << n;
}

TEST_F(MonoInterop, TheFormatterReadsWhatTheGameWrites) {
    std::vector<std::shared_ptr<Player>> profiles;
    for (const char* name : Fixtures) profiles.push_back(PlayerFile::Read(ReadBytes(FixtureDir() / (std::string(name) + ".bin"))));
    auto own = std::make_shared<Player>("Made \xE2\x9C\x93", SampleCharacter(2));
    own->AvailableCharacters = NewDictionary<int, int>();
    // Keys go in from 13 down to 0, so the insertion order is the reverse of the sorted order and
    // a map that was sorted on the way can be told apart.
    for (int i = 13; i >= 0; --i) own->AvailableCharacters->Add(i, i % 3);
    own->TrophyRoomData = NewList<TrophyRoomItem>();
    *own->TrophyRoomData = TrophyTable::Create();
    // Sets both kind bits above the ticks, the pattern for a local time in the ambiguous
    // daylight-saving hour. The raw value is compared separately below.
    own->BonusData.BonusCupsTime = DateTime::FromRaw((uint64_t{3} << 62) | 638'455'734'000'000'000ULL);
    own->Version = 7;
    profiles.push_back(own);
    for (const auto& p : profiles) {
        // A null dump means that the formatter refused the file, so it is checked before its
        // members are looked up.
        nlohmann::json dump = MonoDump(PlayerFile::Write(*p));
        ASSERT_FALSE(dump.is_null()) << "the formatter refused the file";
        EXPECT_EQ(dump["Player"], Canonical(*p));
        EXPECT_EQ(dump["BonusCupsTimeRaw"].get<uint64_t>(), p->BonusData.BonusCupsTime.ToRaw());
    }
}

}  // namespace
