#pragma once

#include "services/realtime/Message.h"

namespace vq {

/// The side whose turn has just ended, in the host's numbering.
class ChangeTurnMessage : public Message {
public:
    static constexpr const char* kName = "changeTurn";

    ChangeTurnMessage() = default;
    explicit ChangeTurnMessage(int id) : Message(kName), id(id) {}

    int id = 0;

protected:
    void WriteMembers(nlohmann::json& out) const override;
    bool ReadMembers(const nlohmann::json& in, std::string& error) override;
};

}  // namespace vq
