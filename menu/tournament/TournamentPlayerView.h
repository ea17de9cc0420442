#pragma once
// One slot of the tournament bracket: the seated entrant's portrait, name and flag, or the question mark of an
// empty slot; the search look while a stage is being filled; the win or lose mark once the pair is decided.

#include <memory>

#include "app/profile/Player.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq {

class TournamentPlayerView : public engine::Component {
public:
    engine::Ref<engine::Image> Portrait;
    engine::Ref<engine::GameObject> FrameFound, QuestionMark, LooseMark, WinMark, SearchAnim;
    engine::Ref<engine::Text> Name;
    /// The entrant's country flag (hidden while the slot is empty).
    engine::Ref<engine::Image> Flag;
    /// The picture of an empty slot.
    std::shared_ptr<engine::Sprite> NotFoundAvatar;
    /// The seated entrant.
    std::shared_ptr<vq::Player> Player;

    /// Stores the entrant, nothing else.
    void SetPlayer(std::shared_ptr<vq::Player> player) { Player = std::move(player); }
    /// The found look (portrait, frame, name) or the empty one (question mark); the search look on request.
    void ChangeState(bool found, bool isSearchAnimActive);
    /// The win mark when the entrant won the stage of `round` in a tournament of `playersCount`, else the
    /// lose mark.
    void SetWinState(int round, int playersCount);
    /// Both marks hidden.
    void ClearWinState();
};

}  // namespace vq
