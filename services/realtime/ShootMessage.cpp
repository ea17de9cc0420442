/*
 * Moves a throw to and from JSON, passing the direction's floats through Wire on the way out.
 */
#include "services/realtime/ShootMessage.h"

#include "services/realtime/MessageFields.h"
#include "services/realtime/MessageLimits.h"

namespace vq {

void ShootMessage::WriteMembers(nlohmann::json& out) const {
    out["id"] = id;
    out["x"] = MessageFields::Wire(x);
    out["y"] = MessageFields::Wire(y);
    out["z"] = MessageFields::Wire(z);
    out["showTrail"] = showTrail;
}

// With two sides, id may be 0 or 1. Reading stops at the first bad member.
bool ShootMessage::ReadMembers(const nlohmann::json& in, std::string& error) {
    MessageFields f(in, error);
    return f.Int("id", id, 0, MessageLimits::kSides - 1) && f.Float("x", x) && f.Float("y", y) && f.Float("z", z) &&
           f.Bool("showTrail", showTrail);
}

}  // namespace vq
