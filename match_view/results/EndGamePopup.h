#pragma once
// The reward popup of 1v1 (world-tour games included) and Blitz matches: both player cards, a title by result
// and margin, one to three stars, the cups and coins won, the bonus windows, and a rewarded ad that pays the
// base coins once more (10 coins straight to the profile after a loss).

#include <array>
#include <memory>

#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "match_view/results/RewardPopup.h"
#include "match_view/results/StarController.h"

namespace vq {

class EndGamePopup : public RewardPopup {
public:
    EndGamePopup();

    engine::Ref<engine::GameObject> FreeCoinsTxt, DoubleRewardTxt, Prize;
    engine::Ref<engine::Text> WorldTourScore;
    engine::Ref<vq::StarController> StarController;
    engine::Ref<engine::Image> Title;
    /// 0 lost, 1 won by a small margin, 2 won by a large margin.
    std::array<std::shared_ptr<engine::Sprite>, 3> TitleSprites;

    static constexpr int monthlyEventPrize = 30;

    int stars = 1;
    /// The match was lost: the ad pays free coins.
    bool isFreeCoins = false;

    void Open(GameModel* model) override;
    /// Delayed call, 1 s after opening: lights the stars.
    void ShowStars();
    void OnRewardTaken() override;

    /// A bonus window is open while the minutes within the hour of (its end - now) are 1 or more.
    static bool IsWindowOpen(const platform::DateTime& end, const platform::DateTime& now);
};

}  // namespace vq
