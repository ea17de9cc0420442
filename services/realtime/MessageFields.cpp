/*
 * Converts between JSON members and typed values for the message kinds. Each reader looks up its
 * key, accepts its absence, checks type and limits and only then writes to out, so a failed read
 * leaves that value as it was. Failures go through Fail, which sets the caller's error text and
 * returns false, so reads can be chained with &&.
 */
#include "services/realtime/MessageFields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace vq {

using nlohmann::json;

bool MessageFields::Fail(const char* key, const std::string& why) {
    error_ = std::string("\"") + key + "\": " + why;
    return false;
}

bool MessageFields::Int(const char* key, int& out, int min, int max) {
    auto it = object_.find(key);
    if (it == object_.end()) return true;
    if (!it->is_number()) return Fail(key, "not a number");
    long long value = 0;
    // Compared while still unsigned: 18446744073709551615 would turn into -1 as a long long and
    // could pass a range that allows negatives.
    if (it->is_number_unsigned()) {
        const auto u = it->get<unsigned long long>();
        if (u > static_cast<unsigned long long>(max)) return Fail(key, "out of range");
        value = static_cast<long long>(u);
    } else if (it->is_number_integer()) {
        value = it->get<long long>();
    } else {
        // Numbers written with a fraction or exponent land here: 3.0 is accepted as 3, 3.5 is
        // refused.
        const double d = it->get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) return Fail(key, "not a whole number");
        // Checked before the cast, because converting a double beyond the range of long long is
        // undefined behaviour.
        if (d < min || d > max) return Fail(key, "out of range");
        value = static_cast<long long>(d);
    }
    if (value < min || value > max) return Fail(key, "out of range");
    out = static_cast<int>(value);
    return true;
}

bool MessageFields::ToFloat(const json& value, float& out) {
    if (!value.is_number()) return false;
    const double d = value.get<double>();
    // 1e39 is finite as a double but above the largest float, about 3.4e38, so it is refused
    // before the cast.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool MessageFields::Float(const char* key, float& out) {
    auto it = object_.find(key);
    if (it == object_.end()) return true;
    return ToFloat(*it, out) || Fail(key, "not a finite number");
}

bool MessageFields::Bool(const char* key, bool& out) {
    auto it = object_.find(key);
    if (it == object_.end()) return true;
    if (!it->is_boolean()) return Fail(key, "not a flag");
    out = it->get<bool>();
    return true;
}

bool MessageFields::String(const char* key, std::string& out, std::size_t maxLength) {
    auto it = object_.find(key);
    if (it == object_.end()) return true;
    if (!it->is_string()) return Fail(key, "not a string");
    // The limit counts bytes, so a non-ASCII character in UTF-8 uses up two to four of it.
    if (it->get_ref<const std::string&>().size() > maxLength) return Fail(key, "too long");
    out = it->get<std::string>();
    return true;
}

template <typename T, typename Convert>
bool MessageFields::Array(const char* key, std::vector<T>& out, std::size_t maxLength, const char* what,
                          Convert convert) {
    auto it = object_.find(key);
    if (it == object_.end()) return true;
    if (!it->is_array()) return Fail(key, "not an array");
    if (it->size() > maxLength) return Fail(key, "too many entries");
    // Filled aside and moved into out at the end, so a bad entry halfway leaves out unchanged.
    std::vector<T> values(it->size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A local T is needed because std::vector<bool> packs its entries and has no bool that a
        // bool& could bind to.
        T value{};
        if (!convert((*it)[i], value)) return Fail(key, "entry " + std::to_string(i) + " not " + what);
        values[i] = value;
    }
    out = std::move(values);
    return true;
}

bool MessageFields::FloatArray(const char* key, std::vector<float>& out, std::size_t maxLength) {
    return Array(key, out, maxLength, "a finite number", &ToFloat);
}

bool MessageFields::BoolArray(const char* key, std::vector<bool>& out, std::size_t maxLength) {
    return Array(key, out, maxLength, "a flag", [](const json& v, bool& b) {
        if (!v.is_boolean()) return false;
        b = v.get<bool>();
        return true;
    });
}

double MessageFields::Wire(float value) {
    if (!std::isfinite(value)) return value;  // written as null, which no reader accepts
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0.0;
    // Parsed as a double on purpose: widening 0.12f directly gives about 0.1199999973, and those
    // digits would be sent, while the text "0.12" gives the double that prints as 0.12.
    std::from_chars(text, end, shortest);
    return shortest;
}

json MessageFields::WireArray(const std::vector<float>& values) {
    json out = json::array();
    for (float v : values) out.push_back(Wire(v));
    return out;
}

}  // namespace vq
