/*
 * Moves a drop to and from JSON, where the meaning and range of holeId depend on the drop type.
 */
#include "services/realtime/SpawnDropMessage.h"

#include "services/realtime/MessageFields.h"
#include "services/realtime/MessageLimits.h"

namespace vq {

void SpawnDropMessage::WriteMembers(nlohmann::json& out) const {
    out["x"] = MessageFields::Wire(x);
    out["y"] = MessageFields::Wire(y);
    out["z"] = MessageFields::Wire(z);
    out["holeId"] = holeId;
    out["dropType"] = dropType;
}

bool SpawnDropMessage::ReadMembers(const nlohmann::json& in, std::string& error) {
    MessageFields f(in, error);
    // dropType has to be read before holeId, because it selects the check that holeId must pass.
    if (!f.Float("x", x) || !f.Float("y", y) || !f.Float("z", z) ||
        !f.Int("dropType", dropType, 0, MessageLimits::kDropTypeCount - 1)) {
        return false;
    }
    if (dropType == MessageLimits::kMultiplierDropType) {
        // The hole member carries the multiplier of the set, and an absent one is no multiplier.
        if (!f.Int("holeId", holeId, 0, MessageLimits::kBigMultiplier)) return false;
        // The range check above still lets 0, 1, 2 and 4 through. So type 10 with holeId 3 passes
        // here, while holeId 4 is refused.
        if (holeId != MessageLimits::kSmallMultiplier && holeId != MessageLimits::kBigMultiplier) {
            error = "\"holeId\": a multiplier set is 3 or 5";
            return false;
        }
        return true;
    }
    return f.Int("holeId", holeId, 0, MessageLimits::kDropHoleCount - 1);
}

}  // namespace vq
