#pragma once
// What the end-of-match reward popups share: the prize won, the ad button that follows the rewarded ad's
// availability, and the grant: cups and coins fly to the counters, the profile receives them (and the own
// league row the cups), the profile is saved, the trophy leaderboards updated and the menu loaded. Each grant
// happens once: a second close, a second ad report or a second opening pays nothing more.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/TweenArgs.h"
#include "engine/ui/Text.h"
#include "match/hub/MatchHub.h"
#include "match/models/GameModel.h"
#include "match_view/card/MenuPlayer.h"
#include "match_view/results/ResultServices.h"

namespace vq {

class RewardPopup : public engine::Component {
public:
    RewardPopup();

    // Scene references -----------------------------------------------------------------------------------
    engine::Ref<engine::GameObject> DoubleRewardBtn;
    /// Template keys of one flying cup and one flying coin.
    std::string CupTemplate, CoinTemplate;
    engine::Ref<engine::GameObject> CupsStartPoint, CoinsStartpoint, CupsEndPoint, CoinsEndtpoint;
    /// The profile's counters.
    engine::Ref<engine::Text> PlayerCups, PlayerCoins;
    engine::Ref<engine::Text> WinCups, WinCoins;
    engine::Ref<engine::ParticleSystem> Stars;
    engine::Ref<MenuPlayer> Player1, Player2;

    static constexpr int cupsLimitForCoins = 40;
    /// Flying coins of one grant.
    static constexpr int CoinsFlown = 30;

    // Wiring -----------------------------------------------------------------------------------------------
    MatchHub* hub = nullptr;
    ResultServices* services = nullptr;

    // State ------------------------------------------------------------------------------------------------
    int winCups = 0;
    int winCoins = 0;
    std::vector<engine::Ref<engine::GameObject>> cups;
    std::vector<engine::Ref<engine::GameObject>> coins;
    /// The figures the counters show while the prize flies.
    int cupsCount = 0;
    int coinsCount = 0;
    /// The grant has started.
    bool isAnimActive = false;
    /// The ad button may still show (it has not been used).
    bool isShowBtn = true;
    /// Holds the handler of the ad's reward.
    engine::Event<> callBack;
    GameModel* gameModel = nullptr;

    /// Fills and shows the popup for the finished match; once per match, later calls are refused.
    virtual void Open(GameModel* model) = 0;
    /// Ad button: shows a rewarded ad whose reward is OnRewardTaken.
    virtual void OnDoubleRewardBtnClick();
    /// The ad's reward; paid once.
    virtual void OnRewardTaken() = 0;
    /// Close button: starts the grant (once).
    void OnCloseBtnClick(engine::GameObject* button);
    engine::Routine CoinsFlyAnim();
    /// Tween completion of a flying cup or coin: {"isCups": flag, "item": the object}.
    void OnMoveComplete(engine::TweenParams params);
    /// While the ad button may show, it follows the rewarded ad's availability.
    void OnAdLoaded(bool isLoaded);

    /// The prize has reached the profile.
    bool isGranted() const { return granted_; }

    void OnDestroy() override;

protected:
    /// Opening steps every popup shares: refuses a second opening, keeps the model, wires the ad handlers,
    /// shows the popup and sets the counters and the prize to the profile's and 0. False when refused.
    bool BeginOpen(GameModel* model);
    /// The grant's one-time claim on the ad reward; false when it was already taken.
    bool TakeReward();
    /// 20 coins below 40 cups, else 10.
    int BaseCoins() const;
    /// The price of the character of a row's player in the character table (0 for an unknown one).
    int CharacterPrice(int row) const;
    /// The local row: 1 when row 0 is the computer, else 0.
    int LocalRow() const;
    /// The local player lost: the other row won.
    bool IsLost() const;
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    ResultServices& Services();

private:
    void Grant();
    void Pulse(engine::Text* counter, float time);
    /// Sends a cup or coin to the world position of its counter's anchor.
    void Fly(engine::GameObject* item, const engine::Ref<engine::GameObject>& to, float time, bool isCups);

    bool opened_ = false;
    bool rewardTaken_ = false;
    bool granted_ = false;
    engine::Connection adLoaded_;
    /// Scatter of the flying coins; apart from the rules' stream.
    engine::SystemRandom scatter_{47};
    ResultServices fallback_;
};

}  // namespace vq
