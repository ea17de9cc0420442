#pragma once
// One row of the Profile tab's leaderboards: the place, the player's name, portrait and flag, and the value
// of the board. Everything in a row comes from other players, so each part is checked before it is shown.
// Pressing the row asks for that player's statistics.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/ICell.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/backend/BackendRecords.h"

namespace vq::profile {

class LeaderboardItem : public engine::Component, public engine::ICell {
public:
    /// Raised with the row's entry when the row is pressed.
    engine::Event<const platform::LeaderboardEntry&> OnPlayerInfo;
    /// The battle-royale and world-tour board icons.
    engine::Ref<engine::GameObject> Chicken, World;
    engine::Ref<engine::Text> Position, Name, Cups;
    engine::Ref<engine::Image> Portrait, Frame, Bg, Flag, PositionImg;
    /// Four styles: places 1, 2, 3 and all others.
    std::vector<std::shared_ptr<engine::Sprite>> BgSprites, FrameSprites;
    /// The frames of places 1 to 3.
    std::vector<std::shared_ptr<engine::Sprite>> PositionFrames;
    /// The entry shown.
    platform::LeaderboardEntry Player;
    /// The scene's pictures: a character's portrait, a flag by its lower-case code (none when there is no such
    /// picture).
    std::function<std::shared_ptr<engine::Sprite>(int)> LoadPortrait;
    std::function<std::shared_ptr<engine::Sprite>(const std::string&)> LoadFlag;

    /// Fills the row for board `leaderboardId` with the character `portraitId` (see PortraitId).
    void Setup(const platform::LeaderboardEntry& entry, int leaderboardId, int portraitId);
    void SetState(bool shown);
    void OnBtnCLick();

    /// The character of a row: the avatar text as a whole number (0 when it is not one); a number outside the
    /// character table gets `randomIndex(count)`.
    static int PortraitId(const std::string& avatar, int count, const std::function<int(int)>& randomIndex);
    /// The flag's code of a row: the first location's country code in lower case when it is two ASCII letters.
    static std::optional<std::string> FlagCode(const platform::PlayerProfile& profile);
};

}  // namespace vq::profile
