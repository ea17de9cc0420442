#pragma once
// The reward popups of the battle royale and of the casual 1v1 match. The battle royale's shows the podium of
// the first three places with their prizes, the player's place, and music by place; its ad adds 100 coins and
// starts the grant. The casual one pays one cup and the character's price plus 10 coins for a win, and its
// play-again button (or its ad's reward) asks the menu for the next casual match. The ad button of either hides
// only itself: an ad closed before its reward leaves the other buttons to go on with.

#include <array>
#include <memory>
#include <vector>

#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "match/trophies/TrophyManager.h"
#include "match_view/results/RewardPopup.h"

namespace vq {

/// One podium row of the battle royale's reward popup.
class BattleRoyaleEndPopupPlayer : public engine::Component {
public:
    /// Where the row's prize flies from.
    engine::Ref<engine::GameObject> CupsPos, CoinsPos;
    engine::Ref<engine::Text> Name, Cups, Coins, Score;
    engine::Ref<engine::Image> Position, Flag, Avatar, Frame;
    /// This row is the local player.
    bool IsPlayer = false;
    /// Portraits by character id.
    const std::vector<Character>* characters = nullptr;

    void Init(const BattleRoyalePlayerModel& player, int cups, int coins, bool isPlayer);
    void SetCoins(int count);
    /// The flag of the country (hidden when there is none).
    void LoadCountrySprite(const Text& country);
};

class EndGamePopupBattleRoyale : public RewardPopup {
public:
    engine::Ref<engine::GameObject> CloseBtn, Chicken, TitleImg, EliminatedBg;
    engine::Ref<engine::Text> Title, EliminatedTxt;
    engine::Ref<engine::Image> Type;
    /// The line-up sizes' pictures: 10, 20 and 40 players.
    std::array<std::shared_ptr<engine::Sprite>, 3> TypeSprites;
    std::vector<engine::Ref<BattleRoyaleEndPopupPlayer>> Players;
    /// The match's table rows; set before Open.
    TrophyManager::BattleRoyaleRows* battleRoyalePlayers = nullptr;

    /// The player's place in the table (0 before Open).
    int place = 0;

    void Open(GameModel* model) override;
    void OnRewardTaken() override;
    /// Close button: hides the ad button and starts the grant (once).
    void OnCloseClick();
};

class EndGamePopupCasual : public RewardPopup {
public:
    engine::Ref<engine::GameObject> PlayAgainBtn, CloseBtn, Prize;
    engine::Ref<engine::Image> Title;
    /// 0 lost, 1 won.
    std::array<std::shared_ptr<engine::Sprite>, 2> TitleSprites;

    void Open(GameModel* model) override;
    void OnRewardTaken() override;
    /// The next casual match: the menu starts its search.
    void OnPlayAgainBtnClick();
    void OnCloseClick();

private:
    /// Hides the three buttons and starts the grant (once); false while it runs.
    bool StartGrant();
};

}  // namespace vq
