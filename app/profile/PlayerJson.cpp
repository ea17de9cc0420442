/*
 * Turns a Player or a PublicProfile into JSON text and back, using the same field lists for both
 * directions. Record<R>::Visit hands the members to a JsonWriter or JsonReader, and overloads on
 * the member's type do the conversion. Nested records go through Build or Fill again, each with a
 * new visitor for the nested object. When reading, the path of the current object and the list
 * limit are passed down, so errors name the place and one limit holds at every depth. A
 * PublicProfile gets further checks once it is filled.
 */
#include "app/profile/PlayerJson.h"

#include <charconv>

#include "app/profile/RecordSchema.h"
#include "app/records/DataAssets.h"
#include "platform/json/Json.h"
#include "platform/json/JsonError.h"
#include "platform/json/ObjectReader.h"

namespace vq {
namespace {

using nlohmann::ordered_json;
using platform::json::JsonError;
using platform::json::ObjectReader;

// Keeps only a reference to the object being filled; Build owns that object and outlives the
// writer. ordered_json keeps insertion order, so members appear in the order Visit gives them.
class JsonWriter {
public:
    explicit JsonWriter(ordered_json& j) : j_(j) {}

    void Field(const char* n, const Text& t) { j_[n] = t ? ordered_json(*t) : ordered_json(nullptr); }
    void Field(const char* n, const int& v) { j_[n] = v; }
    void Field(const char* n, const uint32_t& v) { j_[n] = v; }
    void Field(const char* n, const bool& v) { j_[n] = v; }
    void Field(const char* n, const platform::DateTime& v) { j_[n] = platform::json::FromDateTime(v); }
    template <class T>
        requires StoredEnum<T> || StoredRecord<T>
    void Field(const char* n, const T& v) {
        j_[n] = ToJson(v);
    }
    template <class R>
    void Field(const char* n, const std::shared_ptr<R>& r) {
        j_[n] = ToJson(r);
    }
    template <class T>
    void Field(const char* n, const List<T>& list) {
        // A null list becomes null and an empty one [], so the reader can tell them apart. The
        // void cast lets the assignment and the return share one statement.
        if (!list) return void(j_[n] = nullptr);
        ordered_json a = ordered_json::array();
        for (const T& e : *list) a.push_back(ToJson(e));
        j_[n] = std::move(a);
    }
    void Field(const char* n, const Dictionary<int, int>& map) {
        if (!map) return void(j_[n] = nullptr);
        ordered_json o = ordered_json::object();
        // JSON keys must be strings, so a pair 7 to 2 is written as "7":2 and parsed back to a
        // number on reading.
        for (const auto& [key, value] : *map) o[std::to_string(key)] = value;
        j_[n] = std::move(o);
    }
    void Array(const char* n, const List<bool>& flags) {
        if (!flags) return void(j_[n] = nullptr);
        ordered_json a = ordered_json::array();
        // Taking each flag as a plain bool turns the proxy object of std::vector<bool> into a
        // value that JSON can hold.
        for (bool f : *flags) a.push_back(f);
        j_[n] = std::move(a);
    }

    template <class R>
    static ordered_json Build(const R& r) {
        ordered_json j = ordered_json::object();
        JsonWriter w(j);
        Record<R>::Visit(w, r);
        return j;
    }

private:
    static ordered_json ToJson(int v) { return v; }
    template <class E>
        requires StoredEnum<E>
    static ordered_json ToJson(E e) {
        // Enum values are stored by number, not by name, so renumbering an enum changes what
        // existing text means.
        return static_cast<int32_t>(e);
    }
    template <class R>
        requires StoredRecord<R>
    static ordered_json ToJson(const R& r) {
        return Build(r);
    }
    template <class R>
    static ordered_json ToJson(const std::shared_ptr<R>& r) {
        return r ? Build(*r) : ordered_json(nullptr);
    }
    ordered_json& j_;
};

class JsonReader {
public:
    JsonReader(const nlohmann::ordered_json& j, std::string where, size_t maxList)
        : r_(j, where), where_(std::move(where)), maxList_(maxList) {}

    void Field(const char* n, Text& t) { r_.String(n, t, MaxText); }
    void Field(const char* n, int& v) { r_.Int32(n, v); }
    void Field(const char* n, uint32_t& v) { r_.UInt32(n, v); }
    void Field(const char* n, bool& v) { r_.Bool(n, v); }
    void Field(const char* n, platform::DateTime& v) { r_.DateTime(n, v); }
    template <class T>
        requires StoredEnum<T> || StoredRecord<T>
    void Field(const char* n, T& v) {
        // When Member gives no pointer, the field keeps the value it had before. The other
        // overloads that use Member do the same.
        if (const nlohmann::ordered_json* m = r_.Member(n)) From(*m, v, Where(n));
    }
    template <class R>
    void Field(const char* n, std::shared_ptr<R>& r) {
        if (const nlohmann::ordered_json* m = r_.Member(n)) From(*m, r, Where(n));
    }
    template <class T>
    void Field(const char* n, List<T>& list) {
        const nlohmann::ordered_json* a = ListMember(n);
        if (!a) return;
        if (a->is_null()) return list.reset();
        // Reading starts from a new list, so earlier contents are replaced and not added to.
        list = NewList<T>();
        for (size_t i = 0; i < a->size(); ++i) {
            // Value-initialised, so an item's plain numbers start at zero before it is read.
            T e{};
            From((*a)[i], e, Where(n) + "[" + std::to_string(i) + "]");
            list->push_back(std::move(e));
        }
    }
    void Field(const char* n, Dictionary<int, int>& map) {
        const nlohmann::ordered_json* o = r_.Member(n);
        if (!o) return;
        if (o->is_null()) return map.reset();
        if (!o->is_object() || o->size() > maxList_) throw JsonError(Where(n) + ": not a map or too large");
        map = NewDictionary<int, int>();
        for (const auto& [key, value] : o->items()) {
            int k = 0;
            // from_chars takes no leading space or plus sign and reports overflow through ec. It
            // stops at the first odd character, so "12a" parses as 12 but end falls short of the
            // key's end, and the key is refused.
            auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), k);
            if (ec != std::errc() || end != key.data() + key.size() || key.empty())
                throw JsonError(Where(n) + ": key \"" + key + "\" is not a whole number");
            // Compared as numbers, because different key texts can mean the same one: "7" and "07"
            // are both 7.
            if (map->ContainsKey(k)) throw JsonError(Where(n) + ": key " + key + " twice");
            map->Add(k, ObjectReader::ToInt32(value, Where(n) + "." + key));
        }
    }
    void Array(const char* n, List<bool>& flags) {
        const nlohmann::ordered_json* a = ListMember(n);
        if (!a) return;
        if (a->is_null()) return flags.reset();
        flags = NewList<bool>();
        for (const auto& e : *a) flags->push_back(ObjectReader::ToBool(e, Where(n)));
    }

    // Sets members on an existing r without clearing it first, so callers pass a newly made
    // record.
    template <class R>
    static void Fill(const nlohmann::ordered_json& j, R& r, const std::string& where, size_t maxList) {
        JsonReader reader(j, where, maxList);
        Record<R>::Visit(reader, r);
    }

private:
    static constexpr size_t MaxText = 4096;
    std::string Where(const char* n) const { return where_ + "." + n; }
    // Gives back null when there is no member and lets a JSON null through, which callers turn
    // into a null list. Anything else must be an array of at most maxList_ items: with a limit of
    // 100, 100 items pass and 101 throw.
    const nlohmann::ordered_json* ListMember(const char* n) const {
        const nlohmann::ordered_json* a = r_.Member(n);
        if (a && !a->is_null() && (!a->is_array() || a->size() > maxList_)) throw JsonError(Where(n) + ": not a list or too long");
        return a;
    }
    void From(const nlohmann::ordered_json& j, int& out, const std::string& where) const { out = ObjectReader::ToInt32(j, where); }
    template <class E>
        requires StoredEnum<E>
    void From(const nlohmann::ordered_json& j, E& out, const std::string& where) const {
        out = static_cast<E>(ObjectReader::ToInt32(j, where));
    }
    template <class R>
        requires StoredRecord<R>
    void From(const nlohmann::ordered_json& j, R& out, const std::string& where) const {
        Fill(j, out, where, maxList_);
    }
    template <class R>
    void From(const nlohmann::ordered_json& j, std::shared_ptr<R>& out, const std::string& where) const {
        // In a list of references, a JSON null leaves an empty slot, so the later items keep their
        // positions.
        if (j.is_null()) return out.reset();
        out = std::make_shared<R>();
        Fill(j, *out, where, maxList_);
    }

    // Must stay declared before where_. Members are initialised in this order, and the constructor
    // passes the path to r_ before moving it into where_.
    ObjectReader r_;
    std::string where_;
    size_t maxList_;
};

}  // namespace

// dump() without arguments gives compact text on one line, and throws if a string is not valid
// UTF-8.
std::string PlayerJson::ToJson(const Player& player) { return JsonWriter::Build(player).dump(); }

std::shared_ptr<Player> PlayerJson::PlayerFromJson(std::string_view text) {
    nlohmann::ordered_json j = platform::json::Parse(text, 4 << 20, 16);
    auto player = std::make_shared<Player>();
    // "Player" is the root of the paths in error messages. If a check throws, the partly filled
    // player is dropped and the caller gets none of it.
    JsonReader::Fill(j, *player, "Player", 10000);
    return player;
}

std::string PlayerJson::ToJson(const PublicProfile& profile) { return JsonWriter::Build(profile).dump(); }

PublicProfile PlayerJson::PublicProfileFromJson(std::string_view text) {
    nlohmann::ordered_json j = platform::json::Parse(text, 256 * 1024, 8);
    PublicProfile p;
    JsonReader::Fill(j, p, "PublicProfile", 100);
    // The id must be from 0 to CharacterCount - 1; the count itself is already out of range.
    if (p.CharacterId < 0 || p.CharacterId >= DataAssets::CharacterCount)
        throw JsonError("PublicProfile.CharacterId out of range");
    // A missing name is allowed. A size of 256 passes and 257 throws, which is tighter than the
    // MaxText given for text fields in general.
    if (p.Name && p.Name->size() > 256) throw JsonError("PublicProfile.Name too long");
    return p;
}

}  // namespace vq
