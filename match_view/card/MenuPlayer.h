#pragma once
// The player card: name, cups, character portrait (in a golden frame for a VIP), country flag, the match score
// counting up, a league badge, and the slot-machine search look that runs while an opponent is sought and stops
// on the found one. The name, cups, score, flag and VIP frame elements are optional; the card fills those it has.

#include <array>
#include <memory>
#include <vector>

#include "app/profile/Player.h"
#include "app/records/Character.h"
#include "app/records/Enums.h"
#include "app/records/LeagueInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Sprite.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq {

class MenuPlayer : public engine::Component {
public:
    // Scene references -----------------------------------------------------------------------------------
    engine::Ref<engine::Image> Flag, Avatar, DecalFrame, Frame, LeagueIcon;
    /// The golden frame around the portrait of a VIP record; optional.
    engine::Ref<engine::Image> VipFrame;
    /// `Wins` shows the cups.
    engine::Ref<engine::Text> Name, Wins, Score, LeagueTxt;
    engine::Ref<engine::GameObject> Search, Glass, PlayerInfo, LeagueBg;
    engine::Ref<engine::ParticleSystem> Stars;
    /// Portraits of the search reel, standing 240 apart.
    std::vector<engine::Ref<engine::Image>> ReelImgs;
    /// Index 0 searching, 1 found.
    std::array<std::shared_ptr<engine::Sprite>, 2> FrameSprites;
    std::array<std::shared_ptr<engine::Sprite>, 2> DecalFrameSprites;

    /// League icon widths by division; the height is always 75.
    static constexpr std::array<float, 12> leagueImageWidth = {75, 75, 75, 125, 125, 125, 125, 125, 125, 90, 90, 90};

    // Wiring -----------------------------------------------------------------------------------------------
    /// The character table; the application hub's when none is set.
    const std::vector<Character>* characters = nullptr;
    /// The league table; the application hub's when none is set.
    const std::vector<LeagueInfo>* leagues = nullptr;

    /// Raised when the reel has stopped on the found opponent.
    engine::Event<> SearchAnimFinished;

    /// Fills the card from a player record.
    void SetPlayer(std::shared_ptr<Player> data);
    /// Hides the info and starts the orbiting magnifier and the reel; a new search forgets an earlier find.
    void StartSearchAnim();
    /// Stops both animations and shows the info again.
    void StopSearchAnim();
    /// Marks the opponent found and fills the card; the reel stops at its next pass.
    void OpponentFound(std::shared_ptr<Player> data);
    /// Frame look of the found (or searching) state; the stars play while found.
    void ChangeState(bool found);
    void SetLeague(LeagueDivisions league);

    /// The record shown.
    const std::shared_ptr<Player>& player() const { return player_; }
    bool isSearching() const { return isReelAnimationActive; }
    bool isFound() const { return isOpponentFound; }

    void Update() override;

private:
    engine::Routine ScoreCounter(int target);
    const std::vector<Character>& Characters() const;
    const std::vector<LeagueInfo>& Leagues() const;

    engine::Vector3 rotationCenter{50, 60, 0};
    float posX = 0, posY = 0;
    /// Orbit angle in radians.
    float angle = 0;
    bool isGlassAnimActive = false;
    bool isReelAnimationActive = false;
    bool isOpponentFound = false;
    std::shared_ptr<Player> player_;
    engine::Coroutine scoreCounter_;
    /// Picks a portrait for a record whose character the table does not hold; apart from the rules' stream.
    engine::SystemRandom portraitRandom_{29};
};

}  // namespace vq
