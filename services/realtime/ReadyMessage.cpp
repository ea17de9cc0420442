/*
 * Writes and reads the character id of a ready message under one JSON key.
 */
#include "services/realtime/ReadyMessage.h"

#include "services/realtime/MessageFields.h"
#include "services/realtime/MessageLimits.h"

namespace vq {

void ReadyMessage::WriteMembers(nlohmann::json& out) const { out["id"] = id; }

// With 14 characters, 13 is accepted and 14 refused.
bool ReadyMessage::ReadMembers(const nlohmann::json& in, std::string& error) {
    return MessageFields(in, error).Int("id", id, 0, MessageLimits::kCharacterCount - 1);
}

}  // namespace vq
