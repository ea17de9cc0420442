// The profile file's own codec (straight from and to the bytes) held to the general object-graph
// reader and writer: the same bytes written, the same profile read, the same refusal of damage.
#include <algorithm>
#include <functional>
#include <random>

#include "PlayerGraph.h"
#include "ProfileTestSupport.h"
#include "app/profile/PlayerFile.h"
#include "app/profile/ProfileFileError.h"
#include "app/profile/RecordSchema.h"
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/NrbfWriter.h"

using namespace vq;
using platform::DateTime;
using namespace platform::nrbf;

namespace {

class PlayerCodecTest : public FixedTimeTest {};

// Stems of the .bin files under FixtureDir(). The truncation and flipped-byte tests list their own
// subset, so a name added here reaches only the first test.
const char* const Fixtures[] = {"new", "full", "empty", "tail"};

// What a read gave: the profile in every stored bit (its file as the general writer writes it,
// and its cloud form), or the refusal's message.
struct Outcome {
    // Empty means the read succeeded. A refusal leaves stored empty and cloud null, so two
    // refusals are equal exactly when their messages are.
    std::string error;
    std::vector<uint8_t> stored;
    nlohmann::json cloud;
    bool operator==(const Outcome&) const = default;
};
// Printed when a comparison fails. Only the byte count is shown, so two reads of equal length that
// differ in content print the same text.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << (o.error.empty() ? "read " + std::to_string(o.stored.size()) + " stored bytes" : "refused: " + o.error);
}

// Only ProfileFileError counts as a refusal. An exception of another type leaves this function and
// fails the test, even if both readers would throw it.
Outcome Attempt(const std::function<std::shared_ptr<Player>()>& read) {
    try {
        auto p = read();
        // Whichever reader produced the profile, the general writer stores it, so a difference
        // between two outcomes comes from the reading and not from two writers.
        return {"", graph::Write(*p), Canonical(*p)};
    } catch (const ProfileFileError& e) {
        return {e.what(), {}, nullptr};
    }
}
Outcome Direct(std::span<const uint8_t> bytes) { return Attempt([&] { return PlayerFile::Read(bytes); }); }
Outcome General(std::span<const uint8_t> bytes) { return Attempt([&] { return graph::Read(bytes); }); }

// Fills every stored field of a record with seeded random values: absent and empty collections,
// every date kind, texts with multi-byte characters and long ones, empty slots in record lists.
class Randomizer {
public:
    // The seed settles the whole sequence of draws, so the seed printed by a failing test builds
    // the same profile again in the same build.
    explicit Randomizer(uint32_t seed) : rng_(seed) {}

    // One text in five is absent. Of the others, one in four gets 130 to 429 extra letters, which
    // takes it past 127 bytes, where the length prefix in the file needs a second byte.
    void Field(const char*, Text& t) {
        static const char* texts[] = {"", "a", "WIN", "Zo\xC3\xAB", "\xF0\x9F\x8E\xAF \xE4\xB8\xAD", "line\nfeed \"q\" \\"};
        if (Pick(5) == 0) return t.reset();
        t = std::string(texts[Pick(6)]) + std::string(Pick(4) ? 0 : 130 + Pick(300), 'x');
    }
    // Two thirds of the draws cover the full 32-bit range, negatives included; the rest stay
    // between -2 and 2, so that zero and its neighbours turn up often.
    void Field(const char*, int& v) { v = Pick(3) ? static_cast<int>(rng_()) : Pick(5) - 2; }
    void Field(const char*, uint32_t& v) { v = rng_(); }
    void Field(const char*, bool& v) { v = Pick(2); }
    void Field(const char*, DateTime& v) {
        // Two 32-bit draws make one 64-bit number, and the remainder by MaxTicks + 1 brings it
        // into 0 to MaxTicks, both ends possible. A larger tick count would be outside what
        // DateTime accepts.
        uint64_t ticks = ((uint64_t{rng_()} << 32) | rng_()) % (static_cast<uint64_t>(DateTime::MaxTicks) + 1);
        // The kind sits in the top two bits, above the ticks, so the four values of Pick(4) give
        // the four kinds.
        v = DateTime::FromRaw(ticks | (static_cast<uint64_t>(Pick(4)) << 62));
    }
    template <class E>
        requires StoredEnum<E>
    void Field(const char*, E& e) {
        // Takes 0 to 5 whatever enumerators E declares. The number itself is what gets stored, so
        // one without a name has to survive as well.
        e = static_cast<E>(Pick(6));
    }
    // A record held by value is visited with this same object, which brings the walk back to the
    // Field and Array overloads for its members, to whatever depth the records nest.
    template <class R>
        requires StoredRecord<R>
    void Field(const char*, R& r) {
        Record<R>::Visit(*this, r);
    }
    template <class R>
    void Field(const char* n, std::shared_ptr<R>& r) {
        // One record in four is absent. Otherwise a new one is made first, since the overload for
        // plain records needs an object to fill.
        if (Pick(4) == 0) return r.reset();
        r = std::make_shared<R>();
        Field(n, *r);
    }
    template <class T>
    void Field(const char* n, List<T>& list) {
        if (Pick(4) == 0) return list.reset();
        list = NewList<T>();
        for (int i = Pick(7); i > 0; --i) {
            T e{};
            // Elements that have a reset() can be empty, and a third of them are left so. For
            // record pointers the Field call then empties one in four of the rest, which makes 1/3
            // + 2/3 * 1/4, or half of the slots, empty.
            if constexpr (requires { e.reset(); }) {
                if (Pick(3)) Field(n, e);
            } else {
                Field(n, e);
            }
            list->push_back(std::move(e));
        }
    }
    // Besides absent maps this makes present ones without entries, which are stored with a
    // different set of members than filled ones. Keys run from -1000 to 999, and a key drawn twice
    // overwrites its value, so the map may end up smaller than the count drawn.
    void Field(const char*, Dictionary<int, int>& map) {
        if (Pick(4) == 0) return map.reset();
        map = NewDictionary<int, int>();
        for (int i = Pick(20); i > 0; --i) (*map)[static_cast<int>(rng_() % 2000) - 1000] = static_cast<int>(rng_());
    }
    // The schema calls Array instead of Field for flags stored as a bare array, without the list
    // object and its size member around it.
    void Array(const char*, List<bool>& flags) {
        if (Pick(3) == 0) return flags.reset();
        flags = NewList<bool>();
        for (int i = Pick(9); i > 0; --i) flags->push_back(Pick(2));
    }

private:
    // Gives 0 to n - 1, so n must be above zero.
    int Pick(int n) { return static_cast<int>(rng_() % n); }
    std::mt19937 rng_;
};

TEST_F(PlayerCodecTest, TheFixturesReadAndWriteAsThroughTheGraph) {
    for (const char* name : Fixtures) {
        auto bytes = ReadBytes(FixtureDir() / (std::string(name) + ".bin"));
        ASSERT_FALSE(bytes.empty()) << name;
        Outcome direct = Direct(bytes);
        ASSERT_TRUE(direct.error.empty()) << name << ": " << direct.error;
        EXPECT_EQ(direct, General(bytes)) << name;
        // An Outcome holds bytes from the general writer only, so the direct writer needs this
        // comparison of its own.
        auto p = PlayerFile::Read(bytes);
        EXPECT_EQ(PlayerFile::Write(*p), graph::Write(*p)) << name;
    }
}

TEST_F(PlayerCodecTest, RandomProfilesWriteTheSameBytesAndReadTheSameFields) {
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        Player p;
        Randomizer r(seed);
        Record<Player>::Visit(r, p);
        auto bytes = PlayerFile::Write(p);
        // Stops at the first seed that differs. Once the bytes agree, the reads below start from a
        // file that both writers stand behind.
        ASSERT_EQ(bytes, graph::Write(p)) << "seed " << seed;
        Outcome direct = Direct(bytes);
        ASSERT_TRUE(direct.error.empty()) << "seed " << seed << ": " << direct.error;
        EXPECT_EQ(direct, General(bytes)) << "seed " << seed;
        EXPECT_EQ(direct.stored, bytes) << "seed " << seed;  // what was read writes back the same
    }
}

// Cut anywhere, a file is refused, with the general reader's message.
TEST_F(PlayerCodecTest, TruncatedFilesAreRefusedAlike) {
    for (const char* name : {"new", "full"}) {
        auto bytes = ReadBytes(FixtureDir() / (std::string(name) + ".bin"));
        // The first 64 bytes are cut at each position, then each seventh: 63, 64, 71, 78. The
        // length stays below the full size, so the whole file is not among the cuts.
        for (size_t n = 0; n < bytes.size(); n += n < 64 ? 1 : 7) {
            auto cut = std::span(bytes).first(n);
            Outcome direct = Direct(cut);
            EXPECT_FALSE(direct.error.empty()) << name << " cut at " << n;
            EXPECT_EQ(direct, General(cut)) << name << " cut at " << n;
        }
    }
}

// Bytes changed at random: either both read the same profile or both refuse with one message.
TEST_F(PlayerCodecTest, FlippedBytesGiveTheSameOutcome) {
    // A fixed seed gives the same damage on each run, so the round number in a failure message is
    // enough to find the case again.
    std::mt19937 rng(99);
    int refused = 0, read = 0;
    for (const char* name : {"new", "full", "empty"}) {
        const auto original = ReadBytes(FixtureDir() / (std::string(name) + ".bin"));
        for (int round = 0; round < 300; ++round) {
            auto bytes = original;
            // One to three changes a round. They may hit the same byte and even cancel out, which
            // does no harm, since the test asks only that both readers agree.
            for (int k = 1 + rng() % 3; k > 0; --k) {
                uint8_t& b = bytes[rng() % bytes.size()];
                // Half of the changes put in a random byte, the other half flip a single bit,
                // which leaves a value close to the valid one.
                b = rng() % 2 ? static_cast<uint8_t>(rng()) : static_cast<uint8_t>(b ^ (1u << (rng() % 8)));
            }
            Outcome direct = Direct(bytes);
            ASSERT_EQ(direct, General(bytes)) << name << " round " << round;
            (direct.error.empty() ? read : refused)++;
        }
    }
    EXPECT_GT(refused, 50);  // both kinds of outcome were met
    EXPECT_GT(read, 50);
}

// Damage shaped in the graph: wrong counts, wrong types, foreign classes, broken references.
TEST_F(PlayerCodecTest, DamagedGraphsAreRefusedAlike) {
    // The cases below follow paths and take elements[0] without checking, so this profile must
    // hold a list, a filled map, an events record, a flag array and one trophy.
    Player p("X", SampleCharacter(1));
    p.OwnedBalls = NewList<int>({1, 2});
    p.AvailableCharacters = NewDictionary<int, int>();
    (*p.AvailableCharacters)[0] = 2;
    p.DailyEventsData = std::make_shared<DailyEventsData>();
    p.DailyRewardData.RewardTaken = NewList<bool>({true, false});
    p.TrophyRoomData = NewList<TrophyRoomItem>({TrophyRoomItem()});

    // Follows a dotted path and returns the last member's value by reference: "OwnedBalls._size"
    // steps into OwnedBalls, then yields _size. Assigning to it replaces the value alone; a case
    // that needs another declared type calls Set, which takes one. Each name on the path must
    // exist, as the result of Find is dereferenced unchecked.
    auto member = [](ClassObject& g, const char* path) -> Value& {
        ClassObject* o = &g;
        std::string rest = path;
        for (size_t dot; (dot = rest.find('.')) != std::string::npos; rest = rest.substr(dot + 1))
            o = o->Find(rest.substr(0, dot))->AsObject().get();
        return *o->Find(rest);
    };
    struct Case {
        const char* what;
        std::function<void(ClassObject&)> reshape;
    };
    // OwnedBalls has two items, so a size of 3 is the smallest one that runs past them. In the
    // cases with wrong types the number or text often looks right, so that the type alone has to
    // cause the refusal.
    const Case cases[] = {
        {"foreign root class", [](ClassObject& g) { g.SetName("Gadget"); }},
        {"foreign library", [](ClassObject& g) { g.SetLibrary("Other, Version=1.0.0.0"); }},
        {"coins as text", [](ClassObject& g) { g.Set("Coins", MemberType::OfString(), Value::String("300")); }},
        {"version as a signed number", [](ClassObject& g) { g.Set("Version", MemberType::OfPrimitive(PrimitiveType::Int32), Value::Int32(1)); }},
        {"a flag as a number", [](ClassObject& g) { g.Set("IsVIP", MemberType::OfPrimitive(PrimitiveType::Int32), Value::Int32(1)); }},
        {"a date as a number", [](ClassObject& g) { g.Set("LuckyWheelTime", MemberType::OfPrimitive(PrimitiveType::Int64), Value::Int64(1)); }},
        {"a date past the calendar", [&](ClassObject& g) { member(g, "LuckyWheelTime") = Value::DateTimeRaw(uint64_t(DateTime::MaxTicks) + 1); }},
        {"a name as a number", [](ClassObject& g) { g.Set("Name", MemberType::OfPrimitive(PrimitiveType::Int32), Value::Int32(5)); }},
        {"a value record missing", [&](ClassObject& g) { member(g, "BonusData") = Value(); }},
        {"a value record as text", [&](ClassObject& g) { member(g, "BonusData") = Value::String("b"); }},
        {"list size beyond its items", [&](ClassObject& g) { member(g, "OwnedBalls._size") = Value::Int32(3); }},
        {"negative list size", [&](ClassObject& g) { member(g, "OwnedBalls._size") = Value::Int32(-1); }},
        {"list size as text", [&](ClassObject& g) { g.Find("OwnedBalls")->AsObject()->Set("_size", MemberType::OfString(), Value::String("2")); }},
        {"list without items", [&](ClassObject& g) { g.Find("OwnedBalls")->AsObject()->Remove("_items"); }},
        {"list items as text", [&](ClassObject& g) { member(g, "OwnedBalls._items") = Value::String("1,2"); }},
        {"numbers as flags", [&](ClassObject& g) {
             // The flag array now hangs in two places. It is right for RewardTaken, so only its
             // use as the items of a number list can be refused.
             auto flags = member(g, "DailyRewardData.RewardTaken").AsArray();
             member(g, "OwnedBalls._items") = Value::Array(flags);
         }},
        {"trophies holding numbers", [&](ClassObject& g) { member(g, "TrophyRoomData._items").AsArray()->elements[0] = Value::String("4"); }},
        {"an enum as a number", [&](ClassObject& g) {
             // An enum is stored as an object with a value__ member, so a bare Int32 has the wrong
             // shape even when its number fits.
             member(g, "TrophyRoomData._items").AsArray()->elements[0].AsObject()->Set("TrophyType", MemberType::OfPrimitive(PrimitiveType::Int32), Value::Int32(1));
         }},
        {"an enum of another class", [&](ClassObject& g) {
             auto& trophy = *member(g, "TrophyRoomData._items").AsArray()->elements[0].AsObject();
             // The value__ member stays as it was, so only a check of the class name can catch
             // this.
             trophy.Find("TrophyType")->AsObject()->SetName("LeaguePosition");
         }},
        {"an enum value as text", [&](ClassObject& g) {
             auto& trophy = *member(g, "TrophyRoomData._items").AsArray()->elements[0].AsObject();
             trophy.Find("TrophyType")->AsObject()->Set("value__", MemberType::OfString(), Value::String("1"));
         }},
        {"a key twice", [&](ClassObject& g) {
             // The same pair object is listed a second time, so key 0 arrives twice. The reader
             // has to refuse it instead of letting the later entry win.
             auto pairs = member(g, "AvailableCharacters.KeyValuePairs").AsArray();
             pairs->elements.push_back(pairs->elements[0]);
         }},
        {"a key as text", [&](ClassObject& g) {
             member(g, "AvailableCharacters.KeyValuePairs").AsArray()->elements[0].AsObject()->Set("key", MemberType::OfString(), Value::String("0"));
         }},
        {"pairs as text", [&](ClassObject& g) { member(g, "AvailableCharacters.KeyValuePairs") = Value::String("0=2"); }},
        {"an empty pair slot", [&](ClassObject& g) { member(g, "AvailableCharacters.KeyValuePairs").AsArray()->elements.push_back(Value()); }},
        {"flags as numbers", [&](ClassObject& g) {
             // A well-formed array whose 1 and 0 could pass for true and false, yet must not be
             // converted.
             auto numbers = std::make_shared<ArrayObject>(MemberType::OfPrimitive(PrimitiveType::Int32));
             numbers->elements = {Value::Int32(1), Value::Int32(0)};
             member(g, "DailyRewardData.RewardTaken") = Value::Array(numbers);
         }},
        {"flags as text", [&](ClassObject& g) { member(g, "DailyRewardData.RewardTaken") = Value::String("tf"); }},
        {"a list where a record belongs", [](ClassObject& g) { *g.Find("DailyEventsData") = *g.Find("OwnedBalls"); }},
        {"a record where a list belongs", [](ClassObject& g) { *g.Find("OwnedBalls") = *g.Find("DailyEventsData"); }},
        {"the map where a list belongs", [](ClassObject& g) { *g.Find("OwnedBalls") = *g.Find("AvailableCharacters"); }},
    };
    for (const Case& c : cases) {
        // Built anew for each case, because reshape edits the graph in place and the damage would
        // otherwise pile up.
        auto g = graph::ToGraph(p);
        c.reshape(*g);
        auto bytes = NrbfWriter::Write(g);
        Outcome direct = Direct(bytes);
        EXPECT_FALSE(direct.error.empty()) << c.what;
        EXPECT_EQ(direct, General(bytes)) << c.what;
    }
    // A reference cycle through the root, and inline records nested past the limit.
    p.DailyEventsData->Events = NewList<std::shared_ptr<DailyEvent>>({std::make_shared<DailyEvent>()});
    auto cyclic = graph::ToGraph(p);
    // The root now owns itself through its own members, so its reference count cannot fall to zero
    // until the link is cut at the end.
    member(*cyclic, "DailyEventsData.Events._items").AsArray()->elements[0] = Value::Object(cyclic);
    auto deep = graph::ToGraph(p);
    std::shared_ptr<ClassObject> chain;
    // Built from the inside out: the first object has no members, and each later one holds the
    // previous as Inner, which makes ten levels. The true flag marks them as value records.
    for (int i = 0; i < 10; ++i) {
        auto outer = std::make_shared<ClassObject>("BonusData", PlayerFile::AssemblyName, true);
        if (chain) outer->Add("Inner", MemberType::OfClass("BonusData", PlayerFile::AssemblyName), Value::Object(chain));
        chain = outer;
    }
    // BonusData is a class the profile uses itself, so its name gives no ground for refusal and
    // the nesting has to be what is refused.
    deep->Add("Deep", MemberType::OfClass("BonusData", PlayerFile::AssemblyName), Value::Object(chain));
    for (const auto& broken : {cyclic, deep}) {
        auto bytes = NrbfWriter::Write(broken);
        Outcome direct = Direct(bytes);
        EXPECT_FALSE(direct.error.empty());
        EXPECT_EQ(direct, General(bytes));
    }
    cyclic->Clear();  // let the cycle go

    // Reordered, missing and unknown members read the same too.
    auto g = graph::ToGraph(p);
    // Name moves from the front to the back, so a reader that only walks forward would lose it or
    // the members after it. IsVIP is missing altogether, and Retired must be skipped.
    g->Remove("IsVIP");
    g->Remove("Name");
    g->Add("Name", MemberType::OfString(), Value::String("Last"));
    g->Add("Retired", MemberType::OfPrimitive(PrimitiveType::Int64), Value::Int64(7));
    auto bytes = NrbfWriter::Write(g);
    Outcome direct = Direct(bytes);
    EXPECT_TRUE(direct.error.empty()) << direct.error;
    EXPECT_EQ(direct, General(bytes));
    EXPECT_EQ(PlayerFile::Read(bytes)->Name, "Last");
}

// Hand-made streams the graph itself cannot express: bad record types, ids and references.
TEST_F(PlayerCodecTest, BrokenStreamsAreRefusedAlike) {
    auto bytes = PlayerFile::Write(Player("X", SampleCharacter(1)));
    // Overwrites bytes in a copy without changing its length, so the offsets behind the patch stay
    // valid. The patch must fit inside the stream.
    auto patched = [&](size_t at, std::initializer_list<uint8_t> with) {
        auto b = bytes;
        std::copy(with.begin(), with.end(), b.begin() + at);
        return b;
    };
    // Offsets: 17 the library record, 17+5+len the root record; the root's first member value
    // (its Name, a string record) follows the member table.
    size_t root = 17 + 5 + 1 + std::string(PlayerFile::AssemblyName).size();
    // Offset 1 is the root id in the header, 13 the minor version and 18 the library's id. In the
    // root record the object id starts at +1 and the member count at +5+1+6, behind the length
    // byte and the six letters of Player.
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"no header", patched(0, {1})},
        {"another format version", patched(13, {1})},
        {"a record type not produced", patched(root, {2})},
        {"root id missing", patched(1, {7, 7, 0, 0})},
        {"object id 0", patched(root + 1, {0, 0, 0, 0})},
        {"member count beyond the stream", patched(root + 5 + 1 + 6, {0xFF, 0xFF, 0, 0})},
        {"negative member count", patched(root + 5 + 1 + 6, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"unknown library id", patched(18, {9})},
        {"a root that is a string", patched(1, {3, 0, 0, 0})},
    };
    // The Name text record (id 3) and, after Country and eight numbers, OwnedBalls' reference.
    const uint8_t name[] = {6, 3, 0, 0, 0, 1, 'X'};
    // A failed search gives bytes.size(), which the check below turns into a test failure before
    // an offset built on it is used.
    size_t at = std::search(bytes.begin(), bytes.end(), std::begin(name), std::end(name)) - bytes.begin();
    ASSERT_LT(at, bytes.size());
    // Skips the 7 bytes of the Name record, 1 byte for the null Country and eight numbers of 4
    // bytes. The two checks below fail if the schema's order changes and the offset no longer
    // lands on a reference.
    size_t ref = at + sizeof name + 1 + 32;
    ASSERT_EQ(bytes[at + sizeof name], 10);  // no country
    ASSERT_EQ(bytes[ref], 9);
    // The first patch turns the text's id 3 into 1, which is taken. The second makes the
    // reference's low bytes 0x7777, or 30583, far above the ids in so small a file. Four bytes of
    // 0xFF read as -1.
    const std::pair<const char*, std::vector<uint8_t>> more[] = {
        {"a duplicate id", patched(at + 1, {1})},
        {"a reference to nothing", patched(ref + 1, {0x77, 0x77})},
        {"a reference to the root's value record", patched(ref + 1, {0xFF, 0xFF, 0xFF, 0xFF})},
    };
    for (const auto& [what, b] : more) {
        Outcome direct = Direct(b);
        EXPECT_FALSE(direct.error.empty()) << what;
        EXPECT_EQ(direct, General(b)) << what;
    }
    for (const auto& [what, b] : cases) {
        Outcome direct = Direct(b);
        EXPECT_FALSE(direct.error.empty()) << what;
        EXPECT_EQ(direct, General(b)) << what;
    }
}

// One stored mission shared by thousands of list slots would be copied into every slot; the
// reader refuses such a file instead of growing without bound.
TEST_F(PlayerCodecTest, ASharedRecordCannotMultiplyWithoutBound) {
    Player p("X", SampleCharacter(1));
    auto mission = std::make_shared<DailyMission>();
    mission->CharactersPlayed = NewList<int>();
    mission->CharactersPlayed->assign(300, 4);
    p.DailyMissionsData = std::make_shared<DailyMissionsData>();
    p.DailyMissionsData->Missions = NewList<std::shared_ptr<DailyMission>>({mission});
    auto g = graph::ToGraph(p);
    auto missions = g->Find("DailyMissionsData")->AsObject()->Find("Missions")->AsObject();
    auto items = missions->Find("_items")->AsArray();
    items->elements.assign(1000, items->elements[0]);  // one object, written once, referenced 1000 times
    *missions->Find("_size") = Value::Int32(1000);
    auto bytes = NrbfWriter::Write(g);
    // The 300 numbers take about 1,200 bytes once and each reference 5 more, so a small file
    // proves that the mission was shared. Copied into 1000 slots, it would grow to 300,000
    // numbers.
    ASSERT_LT(bytes.size(), 20'000u);
    EXPECT_THROW(PlayerFile::Read(bytes), ProfileFileError);
    // Shared a few times, as a list of the same mission twice, it reads.
    items->elements.resize(2);
    *missions->Find("_size") = Value::Int32(2);
    // The second slot holds only a reference in the file, yet must come back with all 300 numbers.
    auto two = PlayerFile::Read(NrbfWriter::Write(g));
    ASSERT_EQ(two->DailyMissionsData->Missions->size(), 2u);
    EXPECT_EQ((*two->DailyMissionsData->Missions)[1]->CharactersPlayed->size(), 300u);
}

}  // namespace
