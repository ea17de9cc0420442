/*
 * Moves the three score values to and from JSON under matching keys.
 */
#include "services/realtime/ScoreMessage.h"

#include <limits>

#include "services/realtime/MessageFields.h"

namespace vq {

void ScoreMessage::WriteMembers(nlohmann::json& out) const {
    out["score"] = score;
    out["specialScore"] = specialScore;
    out["attackScore"] = attackScore;
}

bool ScoreMessage::ReadMembers(const nlohmann::json& in, std::string& error) {
    MessageFields f(in, error);
    // The full int range is allowed, so negative scores pass. The chain below stops at the first
    // member that fails.
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return f.Int("score", score, lo, hi) && f.Int("specialScore", specialScore, lo, hi) &&
           f.Int("attackScore", attackScore, lo, hi);
}

}  // namespace vq
