#pragma once

#include "engine/math/Vector.h"
#include "services/realtime/Message.h"

namespace vq {

/// A throw: `id` is the thrower's side as the receiver numbers it, (`x`, `y`, `z`) the direction.
class ShootMessage : public Message {
public:
    static constexpr const char* kName = "shoot";

    ShootMessage() = default;
    ShootMessage(int id, bool showTrail, engine::Vector3 direction)
        : Message(kName), id(id), x(direction.x), y(direction.y), z(direction.z), showTrail(showTrail) {}

    int id = 0;
    float x = 0;
    float y = 0;
    float z = 0;
    bool showTrail = false;

protected:
    void WriteMembers(nlohmann::json& out) const override;
    bool ReadMembers(const nlohmann::json& in, std::string& error) override;
};

}  // namespace vq
