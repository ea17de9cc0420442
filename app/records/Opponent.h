#pragma once

#include <string>

#include "app/records/Text.h"

namespace vq {

/// The other player of a friend match, as its matchmaking attributes describe it.
struct Opponent {
    Text password;  ///< the six-letter match code
    Text displayName;
    int cups = 0;
    int id = 0;  ///< 0 for the match creator, 1 for the joiner
    int characterId = 0;
    Text country;
    int ballId = 0;

    Opponent() = default;
    Opponent(std::string password, std::string displayName, int cups, int id, int characterId, std::string country, int ballId)
        : password(std::move(password)), displayName(std::move(displayName)), cups(cups), id(id),
          characterId(characterId), country(std::move(country)), ballId(ballId) {}
};

}  // namespace vq
