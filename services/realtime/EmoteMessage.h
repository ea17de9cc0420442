#pragma once

#include "services/realtime/Message.h"

namespace vq {

/// An emote shown by the sender; `playerId` is the sender as the receiver numbers it.
class EmoteMessage : public Message {
public:
    static constexpr const char* kName = "emote";

    EmoteMessage() = default;
    EmoteMessage(int emoteId, int playerId) : Message(kName), emoteId(emoteId), playerId(playerId) {}

    int emoteId = 0;
    int playerId = 0;

protected:
    void WriteMembers(nlohmann::json& out) const override;
    bool ReadMembers(const nlohmann::json& in, std::string& error) override;
};

}  // namespace vq
