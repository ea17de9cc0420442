#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "services/realtime/Message.h"

namespace vq {

/// Start points of a special magic's balls; point i is (`x[i]`, `y[i]`, `z[i]`).
class MagicMessage : public Message {
public:
    static constexpr const char* kName = "magic";

    MagicMessage() = default;
    explicit MagicMessage(const std::vector<engine::Vector3>& positions);

    std::vector<float> x;
    std::vector<float> y;
    std::vector<float> z;

protected:
    void WriteMembers(nlohmann::json& out) const override;
    bool ReadMembers(const nlohmann::json& in, std::string& error) override;
};

}  // namespace vq
