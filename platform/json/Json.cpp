/*
 * Parses JSON text under a size and a depth limit, then reads typed members out of the resulting
 * objects. An ObjectReader wraps one object of a parsed document; its typed readers find a member
 * by key, check its type and range, and assign to the field last, so a failed read leaves the
 * field as it was. Problems are raised as JsonError, with the context and key in the text for
 * member errors.
 */
#include "platform/json/Json.h"

#include "platform/json/JsonError.h"
#include "platform/json/ObjectReader.h"

namespace platform::json {

nlohmann::ordered_json Parse(std::string_view text, size_t maxBytes, int maxDepth) {
    if (text.size() > maxBytes) throw JsonError("text too large");
    // Runs during parsing, so text nested too deep is given up on the way instead of being built
    // in full first. Returning true keeps the value. The JsonError thrown here is not a library
    // exception and passes the catch below unchanged.
    auto limit = [maxDepth](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
        if (depth > maxDepth) throw JsonError("nested too deep");
        return true;
    };
    try {
        return nlohmann::ordered_json::parse(text.begin(), text.end(), limit);
    } catch (const nlohmann::ordered_json::exception& e) {
        throw JsonError(e.what());
    }
}

nlohmann::ordered_json FromDateTime(DateTime value) { return value.ToRoundtripString(); }

// Keeps a reference, not a copy: the JSON value has to outlive the reader.
ObjectReader::ObjectReader(const nlohmann::ordered_json& value, std::string context)
    : value_(value), context_(std::move(context)) {
    if (!value_.is_object()) throw JsonError(context_ + " is not an object");
}

// A member that holds null gives a valid pointer to a null value; only a missing key gives
// nullptr. The pointer leads into the document and lives no longer than it does.
const nlohmann::ordered_json* ObjectReader::Member(const char* key) const {
    auto it = value_.find(key);
    return it == value_.end() ? nullptr : &*it;
}

// With context "player" and key "level" the text reads "json: player.level: " and then `what`.
void ObjectReader::Fail(const char* key, const std::string& what) const {
    throw JsonError(context_ + "." + key + ": " + what);
}

// The parser stores non-negative whole numbers as unsigned and negative ones as signed, hence two
// range checks. 3000000000 fails the first and falls through to the range error; 1.0 is a
// floating-point value and is refused as not whole.
int32_t ObjectReader::ToInt32(const nlohmann::ordered_json& v, const std::string& where) {
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() <= INT32_MAX) return static_cast<int32_t>(v.get<uint64_t>());
    } else if (v.is_number_integer()) {
        int64_t n = v.get<int64_t>();
        if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int32_t>(n);
    } else {
        throw JsonError(where + ": not a whole number");
    }
    throw JsonError(where + ": outside the 32-bit range");
}

bool ObjectReader::ToBool(const nlohmann::ordered_json& v, const std::string& where) {
    if (!v.is_boolean()) throw JsonError(where + ": not true or false");
    return v.get<bool>();
}

void ObjectReader::Int32(const char* key, int32_t& out) const {
    if (const auto* v = Member(key)) out = ToInt32(*v, context_ + "." + key);
}

void ObjectReader::UInt32(const char* key, uint32_t& out) const {
    const auto* v = Member(key);
    if (!v) return;
    // A number stored as signed is refused even when it is positive, as happens when a document is
    // built in code from a plain int.
    if (!v->is_number_unsigned() || v->get<uint64_t>() > UINT32_MAX) Fail(key, "not an unsigned 32-bit number");
    out = static_cast<uint32_t>(v->get<uint64_t>());
}

void ObjectReader::Bool(const char* key, bool& out) const {
    if (const auto* v = Member(key)) out = ToBool(*v, context_ + "." + key);
}

void ObjectReader::String(const char* key, std::optional<std::string>& out, size_t maxBytes) const {
    const auto* v = Member(key);
    if (!v) return;
    // Null clears the field here, while the other typed readers reject it.
    if (v->is_null()) {
        out.reset();
        return;
    }
    if (!v->is_string()) Fail(key, "not a string");
    // The limit counts UTF-8 bytes, not characters. Looking through a reference avoids copying a
    // text that is then refused.
    if (v->get_ref<const std::string&>().size() > maxBytes) Fail(key, "text too long");
    out = v->get<std::string>();
}

void ObjectReader::DateTime(const char* key, platform::DateTime& out) const {
    const auto* v = Member(key);
    if (!v) return;
    if (!v->is_string()) Fail(key, "not a date-time text");
    auto parsed = platform::DateTime::ParseRoundtrip(v->get_ref<const std::string&>());
    if (!parsed) Fail(key, "not a date-time text");
    out = *parsed;
}

}  // namespace platform::json
