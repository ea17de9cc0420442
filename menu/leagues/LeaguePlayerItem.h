#pragma once
// One row of the league table: place (or a place badge for the top three), name, flag, portrait and cups,
// styled for first place, second place, every other rival or the user.

#include <memory>
#include <vector>

#include "app/profile/LeaguePlayer.h"
#include "app/records/Character.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq {

class LeaguePlayerItem : public engine::Component {
public:
    engine::Ref<engine::Text> Position, Name, Cups, BadgeTxt;
    engine::Ref<engine::Image> Portrait, Frame, NameBg, CupsBg, Bg, Flag, Badge;
    /// Four styles each: 0 first place, 1 second place, 2 every other rival, 3 the user.
    std::vector<std::shared_ptr<engine::Sprite>> BgSprites, NameBgSprites, CupsBgSprites, FrameSprites;
    /// The three place badges.
    std::vector<std::shared_ptr<engine::Sprite>> Badges;
    /// A copy of the row shown.
    LeaguePlayer Player;

    /// Shows `row` at the 0-based place `pos`; the user's row shows the profile's current name and character.
    void Setup(const LeaguePlayer& row, int pos, const std::string& profileName, int profileCharacterId,
               const std::vector<Character>& characters);
    /// Shows the code's flag, or hides the flag when there is no picture for it.
    void LoadCountrySprite(const Text& country);

    /// The style a row takes at a place.
    static int StyleOf(const LeaguePlayer& row, int pos);
    /// The portrait of a character id; an id outside the table shows a random character.
    static std::shared_ptr<engine::Sprite> PortraitOf(int id, const std::vector<Character>& characters);
};

}  // namespace vq
