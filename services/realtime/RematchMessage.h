/*
 * Holds a yes-or-no rematch answer with its JSON hooks; only the bool constructor hands kName to
 * the base, so build outgoing answers with it.
 */
#pragma once

#include "services/realtime/Message.h"

namespace vq {

/// The sender's answer to the rematch question.
class RematchMessage : public Message {
public:
    static constexpr const char* kName = "rematch";

    RematchMessage() = default;
    explicit RematchMessage(bool rematch) : Message(kName), rematch(rematch) {}

    bool rematch = false;

protected:
    void WriteMembers(nlohmann::json& out) const override;
    bool ReadMembers(const nlohmann::json& in, std::string& error) override;
};

}  // namespace vq
