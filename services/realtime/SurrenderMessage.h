#pragma once

#include "services/realtime/Message.h"

namespace vq {

/// The sender gives up; the message carries nothing beyond the base members.
class SurrenderMessage : public Message {
public:
    static constexpr const char* kName = "surrender";

    SurrenderMessage() : Message(kName) {}
};

}  // namespace vq
