/*
 * Turns the backend's records into JSON and back; the member names in a record's ToJson and Read
 * must stay in step. Incoming text goes through Parse, which caps its size and depth. A Reader
 * then takes members out by key with type and size checks, and its Done refuses members that were
 * not asked for. A nested object gets a Reader of its own and so needs its own Done. Failed checks
 * throw WireError, and as a Read fills its output step by step, a throw can leave that output half
 * written.
 */
#include "platform/backend/BackendWire.h"

#include <algorithm>
#include <cstdint>

#include "platform/json/Json.h"
#include "platform/json/JsonError.h"

namespace platform::wire {

// Object uses this for an absent or null member, so a missing nested record reads as one whose
// members are all absent.
const Json Reader::empty_ = Json::object();

// Writes compact text. The replace handler swaps invalid UTF-8 for U+FFFD, where the library's
// default handler would throw on such a string.
std::string Text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json Parse(std::string_view body, std::size_t maxBytes) {
    // Checked before parsing, so an oversized body costs no parsing work.
    if (body.size() > maxBytes) throw WireError("the body is larger than " + std::to_string(maxBytes) + " bytes");
    try {
        return platform::json::Parse(body, maxBytes, MaxDepth);
    } catch (const platform::json::JsonError& e) {
        // Rewrapped so that callers meet the same exception type whether the text or one of its
        // members is at fault.
        throw WireError(std::string("the body is not JSON of the expected size and depth (") + e.what() + ")");
    }
}

// `where` is the path shown in error texts and grows with nesting: a Reader named "answer" gives
// its child "answer.EntityToken", whose own child is "answer.EntityToken.Entity".
Reader::Reader(const Json& value, std::string where) : value_(value), where_(std::move(where)) {
    if (!value_.is_object()) throw WireError(where_ + " must be an object");
}

const Json* Reader::Take(const char* key) {
    // Noted before the lookup, so a member that is present but null reads as absent and still
    // counts as known to Done.
    read_.emplace_back(key);
    auto it = value_.find(key);
    if (it == value_.end() || it->is_null()) return nullptr;
    return &*it;
}

// Unlike Take, this leaves no note in `read_`: a member only tested here is still unknown to Done.
bool Reader::Has(const char* key) const {
    auto it = value_.find(key);
    return it != value_.end() && !it->is_null();
}

std::string Reader::String(const char* key, std::size_t maxBytes) {
    const Json* v = Take(key);
    if (!v) return {};
    if (!v->is_string()) throw WireError(where_ + "." + key + " must be a string");
    const auto& text = v->get_ref<const std::string&>();
    // The limit counts bytes, not characters, and is tested on the string in place, before the
    // copy is made.
    if (text.size() > maxBytes)
        throw WireError(where_ + "." + key + " is longer than " + std::to_string(maxBytes) + " bytes");
    return text;
}

bool Reader::Bool(const char* key) {
    const Json* v = Take(key);
    if (!v) return false;
    if (!v->is_boolean()) throw WireError(where_ + "." + key + " must be true or false");
    return v->get<bool>();
}

int Reader::Int(const char* key, long long min, long long max) {
    const Json* v = Take(key);
    // An absent number becomes zero moved into the range: 1 for a minimum of 1, 0 for INT32_MIN to
    // INT32_MAX.
    if (!v) return static_cast<int>(std::clamp(0LL, min, max));
    long long n = 0;
    // Compared as unsigned before the cast, because 18446744073709551615 would otherwise turn into
    // -1. A value above `max` fits neither branch and ends in the throw, as does a fraction such
    // as 1.5.
    if (v->is_number_unsigned() && v->get<unsigned long long>() <= static_cast<unsigned long long>(max)) {
        n = static_cast<long long>(v->get<unsigned long long>());
    } else if (v->is_number_integer() && !v->is_number_unsigned()) {
        n = v->get<long long>();
    } else {
        throw WireError(where_ + "." + key + " must be a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max));
    }
    if (n < min || n > max)
        throw WireError(where_ + "." + key + " must be a whole number from " + std::to_string(min) + " to " +
                        std::to_string(max));
    // Keeps the value only if `min` and `max` themselves lie within int, which is up to the
    // caller.
    return static_cast<int>(n);
}

Reader Reader::Object(const char* key) {
    const Json* v = Take(key);
    return Reader(v ? *v : empty_, where_ + "." + key);
}

const Json& Reader::Array(const char* key, std::size_t maxItems) {
    // Static because the method returns a reference; a plain local would be gone before the caller
    // could loop over it.
    static const Json none = Json::array();
    const Json* v = Take(key);
    if (!v) return none;
    if (!v->is_array()) throw WireError(where_ + "." + key + " must be an array");
    if (v->size() > maxItems)
        throw WireError(where_ + "." + key + " has more than " + std::to_string(maxItems) + " items");
    return *v;
}

const Json& Reader::Map(const char* key, std::size_t maxItems) {
    static const Json none = Json::object();
    const Json* v = Take(key);
    if (!v) return none;
    const std::string where = where_ + "." + key;
    if (!v->is_object()) throw WireError(where + " must be an object");
    if (v->size() > maxItems) throw WireError(where + " has more than " + std::to_string(maxItems) + " members");
    // Key lengths are checked here since String sees values only.
    for (const auto& [k, value] : v->items())
        if (k.size() > MaxShortText)
            throw WireError(where + " has a key longer than " + std::to_string(MaxShortText) + " bytes");
    return *v;
}

std::map<std::string, std::string> Reader::StringMap(const char* key, std::size_t maxValueBytes) {
    std::map<std::string, std::string> out;
    const std::string where = where_ + "." + key;
    for (const auto& [k, value] : Map(key).items()) {
        if (!value.is_string()) throw WireError(where + " must map keys to strings");
        if (value.get_ref<const std::string&>().size() > maxValueBytes)
            throw WireError(where + " has a value longer than " + std::to_string(maxValueBytes) + " bytes");
        out[k] = value.get<std::string>();
    }
    return out;
}

std::vector<std::string> Reader::StringList(const char* key) {
    const std::string where = where_ + "." + key;
    std::vector<std::string> out;
    for (const auto& item : Array(key)) {
        if (!item.is_string() || item.get_ref<const std::string&>().size() > MaxShortText)
            throw WireError(where + " must hold strings of at most " + std::to_string(MaxShortText) + " bytes");
        out.push_back(item.get<std::string>());
    }
    return out;
}

// Call it after the last read, or members still to be read are reported as unknown. An EntityKey
// sent with an extra "Kind" fails here, even if that member is null. The quoted name is cut to 40
// bytes to keep the message short.
void Reader::Done() const {
    for (const auto& [key, value] : value_.items())
        if (std::find(read_.begin(), read_.end(), key) == read_.end())
            throw WireError(where_ + " has an unknown member \"" + key.substr(0, 40) + "\"");
}

// Records ---------------------------------------------------------------------------------------------------------

Json ToJson(const ProfileConstraints& value) {
    return {{"ShowDisplayName", value.ShowDisplayName},
            {"ShowAvatarUrl", value.ShowAvatarUrl},
            {"ShowLocations", value.ShowLocations}};
}

// The Reader comes by value so that the temporary from Object can be passed straight in.
void Read(Reader r, ProfileConstraints& out) {
    out.ShowDisplayName = r.Bool("ShowDisplayName");
    out.ShowAvatarUrl = r.Bool("ShowAvatarUrl");
    out.ShowLocations = r.Bool("ShowLocations");
    r.Done();
}

Json ToJson(const InfoRequestParams& value) {
    return {{"GetPlayerProfile", value.GetPlayerProfile}, {"ProfileConstraints", ToJson(value.ProfileConstraints)}};
}

void Read(Reader r, InfoRequestParams& out) {
    out.GetPlayerProfile = r.Bool("GetPlayerProfile");
    Read(r.Object("ProfileConstraints"), out.ProfileConstraints);
    r.Done();
}

Json ToJson(const EntityKey& value) { return {{"Id", value.Id}, {"Type", value.Type}}; }

void Read(Reader r, EntityKey& out) {
    out.Id = r.String("Id");
    out.Type = r.String("Type");
    r.Done();
}

Json ToJson(const PlayerProfile& value) {
    // Starts as an array so that a profile without locations is written as [] and not as null.
    Json locations = Json::array();
    for (const auto& l : value.Locations) locations.push_back({{"CountryCode", l.CountryCode}});
    return {{"PlayerId", value.PlayerId},
            {"DisplayName", value.DisplayName},
            {"AvatarUrl", value.AvatarUrl},
            {"Locations", std::move(locations)}};
}

void Read(Reader r, PlayerProfile& out) {
    out.PlayerId = r.String("PlayerId");
    out.DisplayName = r.String("DisplayName");
    out.AvatarUrl = r.String("AvatarUrl");
    out.Locations.clear();
    for (const auto& item : r.Array("Locations")) {
        Reader l(item, r.Where() + ".Locations[]");
        out.Locations.push_back({l.String("CountryCode")});
        l.Done();
    }
    r.Done();
}

Json ToJson(const LoginResult& value) {
    Json j{
        {"PlayerId", value.PlayerId},
        {"SessionTicket", value.SessionTicket},
        {"EntityToken", {{"Entity", ToJson(value.EntityToken.Entity)}, {"EntityToken", value.EntityToken.EntityToken}}},
        {"NewlyCreated", value.NewlyCreated}};
    // Left out when unset, so the reading side can tell "no profile" from a profile with blank
    // fields.
    if (value.PlayerProfile) j["PlayerProfile"] = ToJson(*value.PlayerProfile);
    return j;
}

void Read(Reader r, LoginResult& out) {
    out.PlayerId = r.String("PlayerId");
    out.SessionTicket = r.String("SessionTicket");
    Reader token = r.Object("EntityToken");
    Read(token.Object("Entity"), out.EntityToken.Entity);
    out.EntityToken.EntityToken = token.String("EntityToken");
    token.Done();
    out.NewlyCreated = r.Bool("NewlyCreated");
    out.PlayerProfile.reset();
    // Has separates an absent profile from an empty one: {} yields a blank profile, null yields
    // none. The else branch reads nothing useful but notes the key, without which Done would
    // refuse a "PlayerProfile" of null.
    if (r.Has("PlayerProfile")) Read(r.Object("PlayerProfile"), out.PlayerProfile.emplace());
    else r.Object("PlayerProfile");
    // String answers an empty text for a missing member, so this one test covers absent, null and
    // empty alike.
    if (out.PlayerId.empty() || out.SessionTicket.empty() || out.EntityToken.EntityToken.empty())
        throw WireError(r.Where() + " lacks the player id, the session ticket or the entity token");
    r.Done();
}

const char* PermissionName(UserDataPermission permission) {
    return permission == UserDataPermission::Public ? "Public" : "Private";
}

UserDataPermission ReadPermission(const std::string& text, const std::string& where) {
    // A missing permission falls to the stricter choice, Private. The match is exact, so "public"
    // is refused.
    if (text.empty() || text == "Private") return UserDataPermission::Private;
    if (text == "Public") return UserDataPermission::Public;
    throw WireError(where + " must be \"Private\" or \"Public\"");
}

Json ToJson(const UserDataResult& value) {
    Json data = Json::object();
    for (const auto& [key, record] : value.Data)
        data[key] = {{"Value", record.Value}, {"Permission", PermissionName(record.Permission)}};
    return {{"Data", std::move(data)}};
}

void Read(Reader r, UserDataResult& out) {
    out.Data.clear();
    for (const auto& [key, item] : r.Map("Data").items()) {
        Reader record(item, r.Where() + ".Data[]");
        // The entry is created before its members are read, so a throw on this record leaves it in
        // the map unfinished.
        auto& stored = out.Data[key];
        // Values get their own cap; the other strings of the record use String's default.
        stored.Value = record.String("Value", MaxValueBytes);
        stored.Permission = ReadPermission(record.String("Permission"), record.Where() + ".Permission");
        record.Done();
    }
    r.Done();
}

Json ToJson(const LeaderboardResult& value) {
    Json entries = Json::array();
    for (const auto& e : value.Leaderboard)
        entries.push_back({{"PlayerId", e.PlayerId},
                           {"DisplayName", e.DisplayName},
                           {"Position", e.Position},
                           {"StatValue", e.StatValue},
                           {"Profile", ToJson(e.Profile)}});
    return {{"Leaderboard", std::move(entries)}, {"Version", value.Version}};
}

void Read(Reader r, LeaderboardResult& out) {
    out.Leaderboard.clear();
    for (const auto& item : r.Array("Leaderboard")) {
        Reader e(item, r.Where() + ".Leaderboard[]");
        LeaderboardEntry entry;
        entry.PlayerId = e.String("PlayerId");
        entry.DisplayName = e.String("DisplayName");
        entry.Position = e.Int("Position", 0, INT32_MAX);
        // Scores may be negative, so the whole 32-bit range is allowed, while a position starts at
        // 0. 3000000000 is refused, not wrapped.
        entry.StatValue = e.Int("StatValue", INT32_MIN, INT32_MAX);
        Read(e.Object("Profile"), entry.Profile);
        e.Done();
        out.Leaderboard.push_back(std::move(entry));
    }
    out.Version = r.Int("Version", 0, INT32_MAX);
    r.Done();
}

Json ToJson(const TitleDataResult& value) {
    Json data = Json::object();
    for (const auto& [key, text] : value.Data) data[key] = text;
    return {{"Data", std::move(data)}};
}

void Read(Reader r, TitleDataResult& out) {
    // StringMap builds the whole map before the assignment, so a bad value leaves the earlier data
    // in place.
    out.Data = r.StringMap("Data", MaxValueBytes);
    r.Done();
}

Json ToJson(const CreateMatchmakingTicketResult& value) { return {{"TicketId", value.TicketId}}; }

void Read(Reader r, CreateMatchmakingTicketResult& out) {
    out.TicketId = r.String("TicketId");
    if (out.TicketId.empty()) throw WireError(r.Where() + " lacks the ticket id");
    r.Done();
}

Json ToJson(const MatchmakingTicketResult& value) {
    return {{"TicketId", value.TicketId},
            {"QueueName", value.QueueName},
            {"Status", value.Status},
            {"MatchId", value.MatchId}};
}

void Read(Reader r, MatchmakingTicketResult& out) {
    out.TicketId = r.String("TicketId");
    out.QueueName = r.String("QueueName");
    // Taken as plain text and not compared with a list of known states; an absent status reads as
    // empty.
    out.Status = r.String("Status");
    out.MatchId = r.String("MatchId");
    r.Done();
}

Json ToJson(const MatchResult& value) {
    Json members = Json::array();
    for (const auto& m : value.Members) members.push_back({{"Entity", ToJson(m.Entity)}, {"Attributes", m.Attributes}});
    return {{"MatchId", value.MatchId}, {"Members", std::move(members)}};
}

void Read(Reader r, MatchResult& out) {
    out.MatchId = r.String("MatchId");
    out.Members.clear();
    for (const auto& item : r.Array("Members")) {
        Reader m(item, r.Where() + ".Members[]");
        MatchMember member;
        Read(m.Object("Entity"), member.Entity);
        // Attributes travel as one JSON string with a cap of their own, not as a nested object.
        member.Attributes = m.String("Attributes", MaxAttributesBytes);
        m.Done();
        out.Members.push_back(std::move(member));
    }
    r.Done();
}

Json ToJson(const BackendEmpty&) { return Json::object(); }

// Nothing is read before Done, so only an object without members passes.
void Read(Reader r, BackendEmpty&) { r.Done(); }

// This overload claims bare strings for the display name: another operation answering a
// std::string would get the "DisplayName" key too.
Json ToJson(const std::string& displayName) { return {{"DisplayName", displayName}}; }

void Read(Reader r, std::string& displayName) {
    displayName = r.String("DisplayName");
    r.Done();
}

// Errors ----------------------------------------------------------------------------------------------------------

Json ErrorToJson(const BackendError& error) {
    return {{"code", error.Code}, {"error", error.Error}, {"errorMessage", error.ErrorMessage}};
}

BackendError ReadError(const Json& body, const std::string& operation) {
    Reader r(body, "the error answer");
    // An absent code reads as 1, the lowest allowed, while an explicit 0 is refused.
    const int code = r.Int("code", 1, INT32_MAX);
    std::string error = r.String("error");
    std::string message = r.String("errorMessage");
    r.Done();
    if (error.empty()) throw WireError("the error answer lacks its error name");
    // The body does not carry the operation, so the caller supplies it. The message may be empty;
    // the name may not.
    return BackendError::Make(operation, code, std::move(error), std::move(message));
}

}  // namespace platform::wire
