#pragma once

#include <vector>

#include "services/realtime/Message.h"

namespace vq {

/// The host's colour flag of each hole, in hole order (true = red).
class SetHolesColorMessage : public Message {
public:
    static constexpr const char* kName = "holesColor";

    SetHolesColorMessage() = default;
    /// Keeps its own copy of the flags.
    explicit SetHolesColorMessage(std::vector<bool> colors) : Message(kName), colors(std::move(colors)) {}

    std::vector<bool> colors;

protected:
    void WriteMembers(nlohmann::json& out) const override;
    bool ReadMembers(const nlohmann::json& in, std::string& error) override;
};

}  // namespace vq
