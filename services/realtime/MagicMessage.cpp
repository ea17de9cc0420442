/*
 * Sends a list of points as three parallel float arrays and refuses arrays of unequal length on
 * reading, so an index valid in one is valid in all three.
 */
#include "services/realtime/MagicMessage.h"

#include "services/realtime/MessageFields.h"
#include "services/realtime/MessageLimits.h"

namespace vq {

MagicMessage::MagicMessage(const std::vector<engine::Vector3>& positions)
    : Message(kName), x(positions.size()), y(positions.size()), z(positions.size()) {
    // The arrays already have their full size from the initializer list, so plain indexing is in
    // range.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        x[i] = positions[i].x;
        y[i] = positions[i].y;
        z[i] = positions[i].z;
    }
}

void MagicMessage::WriteMembers(nlohmann::json& out) const {
    out["x"] = MessageFields::WireArray(x);
    out["y"] = MessageFields::WireArray(y);
    out["z"] = MessageFields::WireArray(z);
}

bool MagicMessage::ReadMembers(const nlohmann::json& in, std::string& error) {
    MessageFields f(in, error);
    const std::size_t most = MessageLimits::kMaxMagicPoints;
    if (!f.FloatArray("x", x, most) || !f.FloatArray("y", y, most) || !f.FloatArray("z", z, most)) return false;
    // An absent array stays empty: a message without all three passes as zero points, while two x
    // entries alone fail as 2 against 0.
    if (x.size() != y.size() || x.size() != z.size()) {
        error = "\"x\", \"y\" and \"z\" differ in length";
        return false;
    }
    return true;
}

}  // namespace vq
