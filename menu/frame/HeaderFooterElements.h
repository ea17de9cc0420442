#pragma once
// The fixed frame of the menu scene: the header with the cups and coins counters, the bottom bar of five tabs
// (0 Shop, 1 Home, 2 Profile, 3 DailyMissions, 4 Leagues) that switch the menu's main windows, the tab badges
// and the coin count that every menu screen runs after it has paid or taken coins.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace vq {

class HeaderFooterElements : public engine::Component {
public:
    HeaderFooterElements();

    /// Raised after every refresh of the counters.
    engine::Event<> UpdateCupsAndCoins;
    /// Raised when the Home tab is chosen.
    engine::Event<> OpenHome;

    engine::Ref<engine::Text> CupsTxt;
    engine::Ref<engine::Text> CoinsTxt;
    /// Divider lines shown only on the plain home view.
    engine::Ref<engine::GameObject> Lines;
    engine::Ref<engine::GameObject> ShopInactiveBtn, HomeInactiveBtn, ProfileInactiveBtn, DailyMissionsInactiveBtn,
        LeaguesInactiveBtn;
    engine::Ref<engine::GameObject> ShopActiceBtn, HomeActiceBtn, ProfileActiceBtn, DailyMissionsActiveBtn,
        LeaguesActiveBtn;
    engine::Ref<engine::GameObject> LeagueIndicator;
    engine::Ref<engine::GameObject> StoreIndicator;
    engine::Ref<engine::GameObject> ShopWindow;
    engine::Ref<engine::GameObject> HomeWindow;
    engine::Ref<engine::GameObject> ProfileWindow;
    engine::Ref<engine::GameObject> DailyMissionsWindow;
    engine::Ref<engine::GameObject> LeaguesWindow;
    engine::Ref<engine::ParticleSystem> BlickParticleCup;
    engine::Ref<engine::ParticleSystem> BlickParticleCoin;
    /// Badges of the Daily missions tab; element 0 doubles as the world-tour badge.
    std::vector<engine::Ref<engine::GameObject>> DailyMissionsIndicators;

    /// Refreshes both counters from the profile; with `useAnim` the coins counter counts to the new value.
    void UpdateCoinsText(bool useAnim);
    /// Selects tab `id` (0-4).
    void OnBtnClick(int id);
    /// Back to the plain home view.
    void OnMenuBtnClick();
    void OnAddCoinsBtnClick();
    void OnSelectEmoteBtnClick();
    void OnSelectBallBtnClick();
    void ShowLeagueIndicator();
    void ChangeStoreIndicatorState(bool isActive);
    void ShowDailyMissionsIndicator();
    void HideDailyMissionsIndicator();
    void ShowMonthlyEventIndicator();
    /// Hides the world-tour badge unless the daily-missions badges are on.
    void HideMonthlyEventIndicator();
    void EmitCupParticle();
    void EmitCoinsParticle();
    /// Length of the ball catalogue.
    int GetBallsCount() const;

    /// A coin count is running.
    bool IsCountRunning() const { return isAnimActive; }
    bool IsDailyMissionsIndicatorActive() const { return isDailyMissionsIndicatorActive; }

    void Start() override;

private:
    engine::GameObject* InactiveButton(int id) const;
    engine::GameObject* ActiveButton(int id) const;
    engine::GameObject* Window(int id) const;
    void ShowStorePanel(int panel);
    engine::Routine CoinsTextAnim();

    engine::Coroutine coinsAnim;
    bool isAnimActive = false;
    int newCoins = 0;
    bool isDailyMissionsIndicatorActive = false;
};

}  // namespace vq
