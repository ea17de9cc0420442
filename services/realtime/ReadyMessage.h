#pragma once

#include "services/realtime/Message.h"

namespace vq {

/// The sender is ready to play; `id` is its character id.
class ReadyMessage : public Message {
public:
    static constexpr const char* kName = "ready";

    ReadyMessage() = default;
    explicit ReadyMessage(int id) : Message(kName), id(id) {}

    int id = 0;

protected:
    void WriteMembers(nlohmann::json& out) const override;
    bool ReadMembers(const nlohmann::json& in, std::string& error) override;
};

}  // namespace vq
