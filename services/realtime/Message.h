#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace vq {

/// Base of every friend-match message: on the wire one JSON object with `matchId`, `name` and the
/// members of its kind.
class Message {
public:
    Message() = default;
    explicit Message(std::string name) : name(std::move(name)) {}
    virtual ~Message() = default;
    Message(const Message&) = default;
    Message& operator=(const Message&) = default;

    std::string matchId;
    std::string name;

    nlohmann::json ToJson() const;

    /// Reads only the base members, to learn the kind; fails when `name` is absent or not a string.
    static std::optional<Message> FromJson(const nlohmann::json& json, std::string& error);

    /// Reads a message of kind `T`: `name` must be `T::kName` and every member of the kind must be of its
    /// type and within its limits. Absent members keep their defaults.
    template <typename T>
    static std::optional<T> Read(const nlohmann::json& json, std::string& error) {
        T message;
        Message& base = message;
        if (!base.ReadBase(json, T::kName, error) || !base.ReadMembers(json, error)) return std::nullopt;
        return message;
    }

protected:
    virtual void WriteMembers(nlohmann::json& out) const {}
    virtual bool ReadMembers(const nlohmann::json& in, std::string& error) { return true; }

private:
    bool ReadBase(const nlohmann::json& json, const char* kind, std::string& error);
};

}  // namespace vq
