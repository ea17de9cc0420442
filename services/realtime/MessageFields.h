#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vq {

/// Reads and writes the members of a message object. A missing member keeps the value it was given; a
/// member of the wrong type or outside its range makes the read fail with `error` set.
class MessageFields {
public:
    explicit MessageFields(const nlohmann::json& object, std::string& error) : object_(object), error_(error) {}

    /// Accepts any JSON number with a whole value in [min, max].
    bool Int(const char* key, int& out, int min, int max);
    /// Accepts any JSON number that a float holds finitely.
    bool Float(const char* key, float& out);
    bool Bool(const char* key, bool& out);
    bool String(const char* key, std::string& out, std::size_t maxLength);
    bool FloatArray(const char* key, std::vector<float>& out, std::size_t maxLength);
    bool BoolArray(const char* key, std::vector<bool>& out, std::size_t maxLength);

    /// The shortest decimal that reads back as `value`, so that 0.12f goes out as 0.12.
    static double Wire(float value);
    static nlohmann::json WireArray(const std::vector<float>& values);

private:
    bool Fail(const char* key, const std::string& why);
    static bool ToFloat(const nlohmann::json& value, float& out);
    template <typename T, typename Convert>
    bool Array(const char* key, std::vector<T>& out, std::size_t maxLength, const char* what, Convert convert);

    const nlohmann::json& object_;
    std::string& error_;
};

}  // namespace vq
