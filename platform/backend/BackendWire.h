#pragma once
// The JSON forms of the backend's requests and answers between a game and the backend server. The readers are
// strict: a member the form does not know, a member of the wrong type and a text, array or map past its bound are
// a WireError; a member left out keeps the record's default.

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/backend/BackendError.h"
#include "platform/backend/BackendRecords.h"

namespace platform::wire {

using Json = nlohmann::ordered_json;

/// A request or an answer that does not have its operation's form.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Each operation is a POST of its JSON request to "/Client/" + the operation's name (BackendOperation).
inline constexpr const char* TargetPrefix = "/Client/";
/// The header that carries a login's session ticket.
inline constexpr const char* SessionHeader = "X-Authorization";
/// The header that carries a login's entity token (the matchmaking calls).
inline constexpr const char* EntityTokenHeader = "X-EntityToken";

/// Bounds of the wire: larger bodies are refused before they are parsed.
inline constexpr std::size_t MaxRequestBytes = 4u << 20;
inline constexpr std::size_t MaxAnswerBytes = 32u << 20;
inline constexpr int MaxDepth = 8;
/// Ids, names, keys and other short texts.
inline constexpr std::size_t MaxShortText = 1000;
/// A user-data value (the store allows 1 MiB).
inline constexpr std::size_t MaxValueBytes = 1u << 20;
/// Matchmaking attributes as JSON text.
inline constexpr std::size_t MaxAttributesBytes = 16u << 10;
/// Keys, statistics, entries and members in one request or answer.
inline constexpr std::size_t MaxItems = 100;

/// The JSON text of an answer; text that is not UTF-8 is written with U+FFFD in its place.
std::string Text(const Json& value);
/// Parses a body within the wire's bounds; throws WireError.
Json Parse(std::string_view body, std::size_t maxBytes);

/// Reads the members of one JSON object; Done() refuses the members that were never asked for.
class Reader {
public:
    /// Throws WireError when `value` is not an object; `where` names it in errors.
    Reader(const Json& value, std::string where);

    std::string String(const char* key, std::size_t maxBytes = MaxShortText);
    bool Bool(const char* key);
    int Int(const char* key, long long min, long long max);
    /// True when the member is present (and not null).
    bool Has(const char* key) const;
    /// The member as a reader of its own object; a missing member reads as an empty object.
    Reader Object(const char* key);
    /// The member as an array of at most `maxItems` values; a missing member is an empty array.
    const Json& Array(const char* key, std::size_t maxItems = MaxItems);
    /// The member as an object of at most `maxItems` members with keys of at most MaxShortText bytes; a missing
    /// member is an empty object.
    const Json& Map(const char* key, std::size_t maxItems = MaxItems);
    /// The member as a map of strings (at most MaxItems keys of MaxShortText bytes, values of `maxValueBytes`).
    std::map<std::string, std::string> StringMap(const char* key, std::size_t maxValueBytes);
    std::vector<std::string> StringList(const char* key);
    /// Throws WireError naming the first member that was never read.
    void Done() const;
    const std::string& Where() const { return where_; }

private:
    const Json* Take(const char* key);

    static const Json empty_;
    const Json& value_;
    std::string where_;
    std::vector<std::string> read_;
};

Json ToJson(const ProfileConstraints& value);
Json ToJson(const InfoRequestParams& value);
Json ToJson(const EntityKey& value);
Json ToJson(const PlayerProfile& value);
Json ToJson(const LoginResult& value);
Json ToJson(const UserDataResult& value);
Json ToJson(const LeaderboardResult& value);
Json ToJson(const TitleDataResult& value);
Json ToJson(const CreateMatchmakingTicketResult& value);
Json ToJson(const MatchmakingTicketResult& value);
Json ToJson(const MatchResult& value);
Json ToJson(const BackendEmpty& value);
/// The display-name answer.
Json ToJson(const std::string& displayName);

void Read(Reader r, ProfileConstraints& out);
void Read(Reader r, InfoRequestParams& out);
void Read(Reader r, EntityKey& out);
void Read(Reader r, PlayerProfile& out);
void Read(Reader r, LoginResult& out);
void Read(Reader r, UserDataResult& out);
void Read(Reader r, LeaderboardResult& out);
void Read(Reader r, TitleDataResult& out);
void Read(Reader r, CreateMatchmakingTicketResult& out);
void Read(Reader r, MatchmakingTicketResult& out);
void Read(Reader r, MatchResult& out);
void Read(Reader r, BackendEmpty& out);
void Read(Reader r, std::string& displayName);

/// "Private" or "Public".
const char* PermissionName(UserDataPermission permission);
UserDataPermission ReadPermission(const std::string& text, const std::string& where);

/// An error answer's body; the report is not sent (the receiver makes its own).
Json ErrorToJson(const BackendError& error);
/// Reads an error answer of `operation`; its report is made from the operation and the fields.
BackendError ReadError(const Json& body, const std::string& operation);

}  // namespace platform::wire
