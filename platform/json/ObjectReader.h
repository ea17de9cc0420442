#pragma once
// Reads the members of one JSON object into record fields with strict types. A member that is
// absent keeps the field's value; a member of the wrong type or range is a JsonError. Members the
// record does not know, type-name members ("$type") among them, are never looked at.

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/time/DateTime.h"

namespace platform::json {

class ObjectReader {
public:
    /// Throws JsonError when `value` is not an object; `context` names it in errors.
    ObjectReader(const nlohmann::ordered_json& value, std::string context);

    /// The member, or nullptr when it is absent.
    const nlohmann::ordered_json* Member(const char* key) const;
    void Int32(const char* key, int32_t& out) const;
    void UInt32(const char* key, uint32_t& out) const;
    void Bool(const char* key, bool& out) const;
    /// null reads as absent text (nullopt); longer than `maxBytes` is an error.
    void String(const char* key, std::optional<std::string>& out, size_t maxBytes = SIZE_MAX) const;
    void DateTime(const char* key, platform::DateTime& out) const;
    /// An int32 member for an enumeration field.
    template <class E>
    void Enum(const char* key, E& out) const {
        int32_t v = static_cast<int32_t>(out);
        Int32(key, v);
        out = static_cast<E>(v);
    }
    /// Error text naming the member.
    [[noreturn]] void Fail(const char* key, const std::string& what) const;

    static int32_t ToInt32(const nlohmann::ordered_json& v, const std::string& where);
    static bool ToBool(const nlohmann::ordered_json& v, const std::string& where);

private:
    const nlohmann::ordered_json& value_;
    std::string context_;
};

}  // namespace platform::json
