/*
 * Carries the ended side as the single member "id".
 */
#include "services/realtime/ChangeTurnMessage.h"

#include "services/realtime/MessageFields.h"
#include "services/realtime/MessageLimits.h"

namespace vq {

void ChangeTurnMessage::WriteMembers(nlohmann::json& out) const { out["id"] = id; }

// An absent id passes and leaves 0; a present one must lie below kSides.
bool ChangeTurnMessage::ReadMembers(const nlohmann::json& in, std::string& error) {
    return MessageFields(in, error).Int("id", id, 0, MessageLimits::kSides - 1);
}

}  // namespace vq
