/*
 * Handles the members shared by every message kind and leaves the rest to WriteMembers and
 * ReadMembers. FromJson reads just the shared part, so a caller can learn the name and then read
 * the same object as the matching kind.
 */
#include "services/realtime/Message.h"

#include "services/realtime/MessageFields.h"
#include "services/realtime/MessageLimits.h"

namespace vq {

nlohmann::json Message::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    out["matchId"] = matchId;
    out["name"] = name;
    // Runs last, so a kind writing its own "name" or "matchId" would replace the values above.
    WriteMembers(out);
    return out;
}

bool Message::ReadBase(const nlohmann::json& json, const char* kind, std::string& error) {
    if (!json.is_object()) {
        error = "not an object";
        return false;
    }
    auto it = json.find("name");
    if (it == json.end() || !it->is_string()) {
        error = "no name";
        return false;
    }
    // A null kind accepts any name, which FromJson relies on.
    if (kind != nullptr && it->get_ref<const std::string&>() != kind) {
        error = "not a \"" + std::string(kind) + "\" message";
        return false;
    }
    name = it->get<std::string>();
    // An absent matchId passes and stays empty; only the name is required.
    return MessageFields(json, error).String("matchId", matchId, MessageLimits::kMaxMatchIdLength);
}

std::optional<Message> Message::FromJson(const nlohmann::json& json, std::string& error) {
    Message message;
    if (!message.ReadBase(json, nullptr, error)) return std::nullopt;
    return message;
}

}  // namespace vq
