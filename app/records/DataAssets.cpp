/*
 * Turns the authored JSON tables into character, ball, emote and league records. Each Load method
 * fetches a text resource and hands it to the matching Parse method, which walks the list through
 * EachEntry and reads every field through an Entry. Checks on a single entry run inside the
 * callback, and checks on the whole table run after the walk. A broken rule throws DataAssetError,
 * so a caller gets a complete table or none.
 */
#include "app/records/DataAssets.h"

#include <set>

#include "engine/core/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonError.h"
#include "platform/json/ObjectReader.h"

namespace vq {
namespace {

using platform::json::ObjectReader;

// Reads required members of one entry of a table.
class Entry {
public:
    // The reader is built from the member where_, not from the parameter, which has been moved
    // from by then. This relies on where_ being declared before r_, as members are initialised in
    // declaration order.
    Entry(const nlohmann::ordered_json& j, std::string where) : where_(std::move(where)), r_(j, where_) {}
    // Without explicit bounds the range is 0 to INT32_MAX, so negative prices and limits are
    // refused. Callers pass a minimum of 1 where zero is not allowed, or a maximum where the value
    // is an id.
    int Int(const char* key, int min = 0, int max = INT32_MAX) const {
        int32_t v = 0;
        r_.Int32(Require(key), v);
        if (v < min || v > max) throw DataAssetError(where_ + "." + key + " out of range");
        return v;
    }
    bool Bool(const char* key) const {
        bool v = false;
        r_.Bool(Require(key), v);
        return v;
    }
    std::string Str(const char* key) const {
        // The optional tells a JSON null, which leaves it without a value and throws, from an
        // empty string, which is accepted.
        std::optional<std::string> v;
        r_.String(Require(key), v);
        if (!v) throw DataAssetError(where_ + "." + key + " is null");
        return *v;
    }

private:
    // Returns the key so that the check can sit inside the read call. An absent member therefore
    // throws instead of leaving the local default of 0 or false in the record.
    const char* Require(const char* key) const {
        if (!r_.Member(key)) throw DataAssetError(where_ + " lacks " + key);
        return key;
    }
    std::string where_;
    ObjectReader r_;
};

// Calls f with each entry and its index, in file order. The entry's label, such as "Balls[3]",
// becomes the prefix of its error messages. The callback runs inside the try block, so a JsonError
// raised while reading a field is converted as well as one from parsing; a DataAssetError passes
// through unchanged.
template <class F>
void EachEntry(std::string_view json, const char* table, F f) {
    try {
        nlohmann::ordered_json all = platform::json::Parse(json);
        if (!all.is_array()) throw DataAssetError(std::string(table) + " is not a list");
        for (size_t i = 0; i < all.size(); ++i) f(Entry(all[i], std::string(table) + "[" + std::to_string(i) + "]"), static_cast<int>(i));
    } catch (const platform::json::JsonError& e) {
        throw DataAssetError(e.what());
    }
}

std::string Resource(const char* path) {
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) throw DataAssetError(std::string("missing data asset ") + path);
    return asset->text();
}

// Keeps the rule that a record's id is its position in the vector, which lets callers index by id.
// It also rules out gaps, repeats and reordered entries.
void ExpectIdIsIndex(int id, int index, const char* table) {
    if (id != index) throw DataAssetError(std::string(table) + ": entry " + std::to_string(index) + " has id " + std::to_string(id));
}

}  // namespace

std::vector<Character> DataAssets::ParseCharacters(std::string_view json) {
    std::vector<Character> out;
    EachEntry(json, "Characters", [&](const Entry& e, int i) {
        Character::Data d;
        d.id = e.Int("id");
        ExpectIdIsIndex(d.id, i, "Characters");
        d.attackMagicLimit = e.Int("attackMagicLimit", 1);
        d.commonSpecialMagicLimit = e.Int("commonSpecialMagicLimit", 1);
        d.blitzSpecialMagicLimit = e.Int("blitzSpecialMagicLimit", 1);
        // Magic ids share the range of character ids, 0 to 13.
        d.attackMagicId = e.Int("attackMagicId", 0, CharacterCount - 1);
        d.specialMagicId = e.Int("specialMagicId", 0, CharacterCount - 1);
        d.cupsLimit = e.Int("cupsLimit");
        d.price = e.Int("price");
        d.packPrice = e.Int("packPrice");
        d.bgId = e.Int("bgId");
        d.characterName = e.Str("characterName");
        d.avatarImg = e.Str("avatarImg");
        d.portraitImg = e.Str("portraitImg");
        d.fullImg = e.Str("fullImg");
        out.emplace_back(std::move(d));
    });
    // As every id already equals its index, a count of 14 proves that ids 0 to 13 are each present
    // once.
    if (out.size() != CharacterCount) throw DataAssetError("Characters: expected 14 entries");
    return out;
}

BallConfig DataAssets::ParseBalls(std::string_view json) {
    BallConfig config;
    EachEntry(json, "Balls", [&](const Entry& e, int i) {
        BallSO::Data d;
        d.id = e.Int("id");
        ExpectIdIsIndex(d.id, i, "Balls");
        d.isFree = e.Bool("isFree");
        d.isPremium = e.Bool("isPremium");
        d.isEvent = e.Bool("isEvent");
        d.coinsPrice = e.Int("coinsPrice");
        d.cupsPrice = e.Int("cupsPrice");
        d.eventsPrice = e.Int("eventsPrice");
        d.ballImg = e.Str("ballImg");
        d.ballName = e.Str("ballName");
        config.Balls.emplace_back(std::move(d));
    });
    // Ids match positions, so a list that is not empty is sure to hold ball 0.
    if (config.Balls.empty()) throw DataAssetError("Balls: the default ball 0 is missing");
    return config;
}

EmoteConfig DataAssets::ParseEmotes(std::string_view json) {
    EmoteConfig config;
    std::set<int> ids;
    EachEntry(json, "Emotes", [&](const Entry& e, int) {
        EmoteSO::Data d;
        d.id = e.Int("id");
        // Emote ids need not match positions, only be unique; insert reports false in second when
        // the id was already there.
        if (!ids.insert(d.id).second) throw DataAssetError("Emotes: id " + std::to_string(d.id) + " repeats");
        d.isFree = e.Bool("isFree");
        d.coinsPrice = e.Int("coinsPrice");
        d.emoteImg = e.Str("emoteImg");
        config.Emotes.emplace_back(std::move(d));
    });
    return config;
}

std::vector<LeagueInfo> DataAssets::ParseLeagues(std::string_view json) {
    std::vector<LeagueInfo> out;
    std::set<int> divisions;
    EachEntry(json, "Leagues", [&](const Entry& e, int) {
        LeagueInfo::Data d;
        int division = e.Int("division", 0, LeagueCount - 1);
        // Divisions may come in any order, and the output keeps the order of the file, so a
        // position in it is not a division number.
        if (!divisions.insert(division).second) throw DataAssetError("Leagues: division " + std::to_string(division) + " repeats");
        d.division = static_cast<LeagueDivisions>(division);
        d.divisionName = e.Str("divisionName");
        d.additionalText = e.Str("additionalText");
        d.stayPrize = e.Int("stayPrize");
        d.promotePrize = e.Int("promotePrize");
        d.botCups = e.Int("botCups");
        d.leagueImg = e.Str("leagueImg");
        out.emplace_back(std::move(d));
    });
    // Twelve distinct values within 0 to 11 mean that each division appears exactly once.
    if (out.size() != LeagueCount) throw DataAssetError("Leagues: expected 12 divisions");
    return out;
}

// Resource throws when the asset is absent, so the parser is never run on missing text.
std::vector<Character> DataAssets::LoadCharacters() { return ParseCharacters(Resource("Data/Characters")); }
BallConfig DataAssets::LoadBalls() { return ParseBalls(Resource("Data/Balls")); }
EmoteConfig DataAssets::LoadEmotes() { return ParseEmotes(Resource("Data/Emotes")); }
std::vector<LeagueInfo> DataAssets::LoadLeagues() { return ParseLeagues(Resource("Data/Leagues")); }

}  // namespace vq
