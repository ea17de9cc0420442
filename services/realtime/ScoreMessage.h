#pragma once

#include "services/realtime/Message.h"

namespace vq {

/// The sender's own score, special-magic points and attack-magic points after a turn.
class ScoreMessage : public Message {
public:
    static constexpr const char* kName = "score";

    ScoreMessage() = default;
    ScoreMessage(int score, int specialScore, int attackScore)
        : Message(kName), score(score), specialScore(specialScore), attackScore(attackScore) {}

    int score = 0;
    int specialScore = 0;
    int attackScore = 0;

protected:
    void WriteMembers(nlohmann::json& out) const override;
    bool ReadMembers(const nlohmann::json& in, std::string& error) override;
};

}  // namespace vq
