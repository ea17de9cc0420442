#pragma once

#include <string>

#include "app/records/Text.h"

namespace vq {

/// The public attributes a friend-match ticket carries; the other side reads them as its `Opponent`.
struct MatchmakingAttributes {
    /// The six-letter code both tickets share.
    std::string password;
    Text displayName;
    int cups = 0;
    /// 0 for the match's creator (the host), 1 for the joiner.
    int id = 0;
    int characterId = 0;
    Text country;
    int ballId = 0;

    /// The attribute object as JSON text, members in the order above.
    std::string ToJson() const;
};

}  // namespace vq
