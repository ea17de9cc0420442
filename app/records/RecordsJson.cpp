/*
 * Converts trophy items, friend-match opponents and hall-of-fame seasons to and from JSON. Writers
 * fill ordered objects, so members come out in the order they are assigned. Readers wrap each
 * object in an ObjectReader with a path such as HallOfFame.Hall[2], fill a default-constructed
 * record and then check ranges. Bad input surfaces as a JsonError that leaves the reader, except
 * inside a hall-of-fame season, where it costs only that season.
 */
#include "app/records/RecordsJson.h"

#include "app/records/DataAssets.h"
#include "engine/core/Debug.h"
#include "platform/json/Json.h"
#include "platform/json/JsonError.h"
#include "platform/json/ObjectReader.h"

namespace vq {
namespace {

using platform::json::JsonError;
using platform::json::ObjectReader;

// An absent text becomes JSON null and not "", so the two states stay distinct. Both branches are
// built as ordered_json to give the conditional a single type.
nlohmann::ordered_json TextJson(const Text& t) { return t ? nlohmann::ordered_json(*t) : nlohmann::ordered_json(nullptr); }

// Both bounds are inclusive: with 0 and 1, as for Opponent.id, the values 0 and 1 pass while -1
// and 2 throw.
void CheckRange(int v, int min, int max, const std::string& where) {
    if (v < min || v > max) throw JsonError(where + " out of range");
}

// A missing or null member gives nullptr, which the callers treat as an empty list; a member of
// another type throws. The result is borrowed, not a copy, so the parsed document must outlive its
// use.
const nlohmann::ordered_json* ArrayMember(const ObjectReader& r, const char* key, const std::string& where) {
    const nlohmann::ordered_json* a = r.Member(key);
    if (!a || a->is_null()) return nullptr;
    if (!a->is_array()) throw JsonError(where + "." + key + " is not a list");
    // A list of exactly 1000 entries is accepted; 1001 throws before any entry is read.
    if (a->size() > RecordsJson::MaxListLength) throw JsonError(where + "." + key + " too long");
    return a;
}

}  // namespace

nlohmann::ordered_json RecordsJson::ToJson(const TrophyRoomItem& item) {
    nlohmann::ordered_json j;
    // The enum is stored as its number, so renumbering TrophyType would change the meaning of data
    // already written.
    j["TrophyType"] = static_cast<int>(item.TrophyType);
    j["Id"] = item.Id;
    j["Count"] = item.Count;
    j["CountToReceive"] = item.CountToReceive;
    j["IsAccumulative"] = item.IsAccumulative;
    return j;
}

TrophyRoomItem RecordsJson::TrophyRoomItemFromJson(const nlohmann::ordered_json& j, const std::string& where) {
    ObjectReader r(j, where);
    TrophyRoomItem item;
    r.Enum("TrophyType", item.TrophyType);
    r.Int32("Id", item.Id);
    r.Int32("Count", item.Count);
    r.Int32("CountToReceive", item.CountToReceive);
    r.Bool("IsAccumulative", item.IsAccumulative);
    return item;
}

std::string RecordsJson::OpponentToJson(const Opponent& o) {
    nlohmann::ordered_json j;
    j["password"] = TextJson(o.password);
    j["displayName"] = TextJson(o.displayName);
    j["cups"] = o.cups;
    j["id"] = o.id;
    j["characterId"] = o.characterId;
    j["country"] = TextJson(o.country);
    j["ballId"] = o.ballId;
    // Gives compact text on one line. dump() throws on strings that are not valid UTF-8, so the
    // names must be UTF-8.
    return j.dump();
}

Opponent RecordsJson::OpponentFromJson(std::string_view text) {
    nlohmann::ordered_json j = platform::json::Parse(text, 64 * 1024, 8);
    ObjectReader r(j, "Opponent");
    Opponent o;
    r.String("password", o.password, MaxNameBytes);
    r.String("displayName", o.displayName, MaxNameBytes);
    r.Int32("cups", o.cups);
    r.Int32("id", o.id);
    r.Int32("characterId", o.characterId);
    r.String("country", o.country, MaxNameBytes);
    r.Int32("ballId", o.ballId);
    // INT32_MAX is the top of the type, so this check and the ballId one reject only negative
    // numbers.
    CheckRange(o.cups, 0, INT32_MAX, "Opponent.cups");
    CheckRange(o.id, 0, 1, "Opponent.id");
    // Character ids start at 0, hence the last valid one is CharacterCount - 1.
    CheckRange(o.characterId, 0, DataAssets::CharacterCount - 1, "Opponent.characterId");
    CheckRange(o.ballId, 0, INT32_MAX, "Opponent.ballId");
    return o;
}

std::string RecordsJson::HallOfFameToJson(const HallOfFame& h) {
    // Created explicitly as an array so that an empty hall is written as [] and not as null.
    nlohmann::ordered_json hall = nlohmann::ordered_json::array();
    for (const SeasonData& s : h.Hall) {
        nlohmann::ordered_json players = nlohmann::ordered_json::array();
        for (const HallPlayers& p : s.HallPlayers) {
            nlohmann::ordered_json pj;
            pj["Id"] = TextJson(p.Id);
            pj["Flag"] = TextJson(p.Flag);
            pj["Name"] = TextJson(p.Name);
            pj["AvatarId"] = p.AvatarId;
            pj["Pos"] = p.Pos;
            pj["Score"] = p.Score;
            players.push_back(std::move(pj));
        }
        nlohmann::ordered_json sj;
        sj["SeasonName"] = TextJson(s.SeasonName);
        sj["HallPlayers"] = std::move(players);
        hall.push_back(std::move(sj));
    }
    nlohmann::ordered_json j;
    j["Hall"] = std::move(hall);
    return j.dump();
}

// A Hall that is not a list, or is too long, throws to the caller; a missing or null Hall gives an
// empty record.
HallOfFame RecordsJson::HallOfFameFromJson(std::string_view text) {
    nlohmann::ordered_json j = platform::json::Parse(text);
    ObjectReader r(j, "HallOfFame");
    HallOfFame h;
    if (const nlohmann::ordered_json* hall = ArrayMember(r, "Hall", "HallOfFame")) {
        for (size_t i = 0; i < hall->size(); ++i) {
            // The index is the position in the input, not in the result: if season 1 is skipped,
            // season 2 lands at position 1 but its messages still say Hall[2].
            std::string where = "HallOfFame.Hall[" + std::to_string(i) + "]";
            // The title data is written by hand: a season that cannot be read is left out, the others stay.
            try {
                ObjectReader sr((*hall)[i], where);
                SeasonData s;
                sr.String("SeasonName", s.SeasonName, MaxNameBytes);
                if (const nlohmann::ordered_json* players = ArrayMember(sr, "HallPlayers", where)) {
                    for (size_t k = 0; k < players->size(); ++k) {
                        std::string pw = where + ".HallPlayers[" + std::to_string(k) + "]";
                        ObjectReader pr((*players)[k], pw);
                        HallPlayers p;
                        pr.String("Id", p.Id, MaxNameBytes);
                        pr.String("Flag", p.Flag, MaxNameBytes);
                        pr.String("Name", p.Name, MaxNameBytes);
                        pr.Int32("AvatarId", p.AvatarId);
                        pr.Int32("Pos", p.Pos);
                        pr.Int32("Score", p.Score);
                        // One bad avatar id throws out of the player loop and so drops the whole
                        // season, including the players already read.
                        CheckRange(p.AvatarId, 0, DataAssets::CharacterCount - 1, pw + ".AvatarId");
                        s.HallPlayers.push_back(std::move(p));
                    }
                }
                // Reached only when every player has passed, so a half-read season never enters
                // the result.
                h.Hall.push_back(std::move(s));
            } catch (const platform::json::JsonError& e) {
                engine::Debug::LogWarning(std::string("The hall of fame skips a season: ") + e.what());
            }
        }
    }
    return h;
}

}  // namespace vq
