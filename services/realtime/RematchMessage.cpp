/*
 * Moves the rematch answer to and from JSON; a failed Bool read makes the whole message invalid.
 */
#include "services/realtime/RematchMessage.h"

#include "services/realtime/MessageFields.h"

namespace vq {

void RematchMessage::WriteMembers(nlohmann::json& out) const { out["rematch"] = rematch; }

bool RematchMessage::ReadMembers(const nlohmann::json& in, std::string& error) {
    return MessageFields(in, error).Bool("rematch", rematch);
}

}  // namespace vq
