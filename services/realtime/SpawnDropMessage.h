#pragma once

#include "engine/math/Vector.h"
#include "services/realtime/Message.h"

namespace vq {

/// A drop placed by the host: type, target hole and start point. For a multiplier set (type 10) the hole
/// member carries the multiplier, 3 or 5.
class SpawnDropMessage : public Message {
public:
    static constexpr const char* kName = "spawnDrop";

    SpawnDropMessage() = default;
    SpawnDropMessage(int dropType, int holeId, engine::Vector3 start)
        : Message(kName), x(start.x), y(start.y), z(start.z), holeId(holeId), dropType(dropType) {}

    float x = 0;
    float y = 0;
    float z = 0;
    int holeId = 0;
    int dropType = 0;

protected:
    void WriteMembers(nlohmann::json& out) const override;
    bool ReadMembers(const nlohmann::json& in, std::string& error) override;
};

}  // namespace vq
