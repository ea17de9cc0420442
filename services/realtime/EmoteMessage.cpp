/*
 * Writes and reads the emote's number and its player's side.
 */
#include "services/realtime/EmoteMessage.h"

#include <limits>

#include "services/realtime/MessageFields.h"
#include "services/realtime/MessageLimits.h"

namespace vq {

void EmoteMessage::WriteMembers(nlohmann::json& out) const {
    out["emoteId"] = emoteId;
    out["playerId"] = playerId;
}

bool EmoteMessage::ReadMembers(const nlohmann::json& in, std::string& error) {
    MessageFields f(in, error);
    // The && stops at the first bad member, so error describes that one; an absent member passes
    // and stays 0.
    return f.Int("emoteId", emoteId, 0, std::numeric_limits<int>::max()) &&
           f.Int("playerId", playerId, 0, MessageLimits::kSides - 1);
}

}  // namespace vq
