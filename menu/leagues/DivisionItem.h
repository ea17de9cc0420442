#pragma once
// One division card: its name, side text, the stay and promotion prizes and its badge; in the list of
// divisions also the prize icon (coins, or a chest from Champion up) and the user's marker on the user's
// division.

#include <memory>
#include <vector>

#include "app/records/Character.h"
#include "app/records/Enums.h"
#include "app/records/LeagueInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq {

class DivisionItem : public engine::Component {
public:
    LeagueDivisions Division = LeagueDivisions::ChallengerI;
    engine::Ref<engine::Text> DivisionTxt, SideText, StayPrixeTxt, PromotePrizeTxt;
    /// The marker of the user's own division and the prize icons.
    engine::Ref<engine::GameObject> Player, Coins, Chest;
    engine::Ref<engine::Image> Icon, PlayerIcon;
    /// The card above the table (true) or a card of the divisions list (false).
    bool IsLeagueItem = false;

    /// Fills the card from its division's league data; `isPlayer` marks the user's division.
    void Setup(bool isPlayer, const std::vector<LeagueInfo>& leagues, int profileCharacterId,
               const std::vector<Character>& characters);
};

}  // namespace vq
