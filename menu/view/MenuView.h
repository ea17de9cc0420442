#pragma once
// The menu screen (a singleton of the menu scene): the entry points of every game mode, the first-start name
// entry, the free-coins button, the local two-player game's settings, the small navigation operations and the
// forwarders other screens use to reach the menu frame and the daily hub.
//
// Screens that other modules fill in (friend screen, tournament, store, profile tab, daily hub, side menu)
// are held as scene objects and reached by method name (ScreenCalls): the tournament's "Open" takes a
// std::pair<int, bool> (players, VIP); "OnAdLoaded" and "SetFreeCoinsBtnState" take a bool;
// "OnPanelBtnClick" and "SwitchLeaderBoardTab" take an int.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/fx/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/base/MonoSingleton.h"
#include "menu/characters/BuyCharacterPack.h"
#include "match/trophies/TrophyManager.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/lobby/OnlineGamePopup.h"
#include "menu/rewards/LevelUpPopup.h"
#include "menu/rewards/ThreeAdsPopup.h"
#include "menu/rewards/WeekendPiggyPopup.h"
#include "menu/view/KeyedPopup.h"

namespace vq {

class MenuView : public MonoSingleton<MenuView> {
public:
    MenuView();

    // Panels.
    engine::Ref<engine::GameObject> SettingsPopup, LocalGamePopup, EnterNamePopup, ApplyNameErrorPopup,
        NoInternetConnectionPopup, CupsLimitPoup;
    /// Every menu popup, for closing them all.
    std::vector<engine::Ref<engine::GameObject>> AllPopups;
    /// The hint over the play button after the first start, and its arrow.
    engine::Ref<engine::GameObject> TutorialObj, TutorialArrow;
    /// The hidden panel of the debug handlers.
    engine::Ref<engine::GameObject> TestButtons;
    // Texts and inputs.
    engine::Ref<engine::InputField> EnterNameFiled;
    engine::Ref<engine::Text> ApplyNameErrorText, CupsLimitText;
    engine::Ref<engine::InputField> Player1Name, Player2Name;
    engine::Ref<engine::Image> Player1Img, Player2Img;
    engine::Ref<engine::GameObject> FreeCoinsBtn;
    // Screens.
    engine::Ref<vq::OnlineGamePopup> OnlineGamePopup;
    engine::Ref<engine::GameObject> FriendMatch, MenuTournament, DailyMissionsPopup;
    engine::Ref<BuyCharacterPack> BuyCharacterPopup;
    engine::Ref<engine::GameObject> ShopPopup, SideMenu, ProfilePopup;
    engine::Ref<vq::HeaderFooterElements> HeaderFooterElements;

    // The popup chain.
    /// The menu background and its pictures, picked by the hub's background id.
    engine::Ref<engine::Image> Bg;
    std::vector<std::shared_ptr<engine::Sprite>> BgSprites;
    /// Where popups loaded by key are made.
    engine::Ref<engine::GameObject> PopupsParent;
    /// The point the bonus character flies to.
    engine::Ref<engine::GameObject> CupsGO;
    /// The notice that the leagues are open to the player.
    engine::Ref<engine::GameObject> LeaguesReadyPopup;
    /// Screens of the chain that other modules fill in, reached by method name: the rate prompt ("OpenRatePopup")
    /// and the try-an-event popup ("Open").
    engine::Ref<engine::GameObject> RatePopup, TryEventPopup;
    /// The free-character offer, built beside the menu: opens the offer with the re-rolls it allows and returns
    /// false when it cannot open. Its claim animation's end runs CheckPopups.
    std::function<bool(int rerolls)> OpenFreeCharacterOffer;
    /// Trophies decided in the menu, counted once both rankings have loaded.
    std::unique_ptr<vq::TrophyManager> TrophyManager;

    /// The popups loaded by key, kept for the menu visit.
    KeyedPopup levelUpPopup{"LevelUpPopup"}, bonusCharacterPopup{"BonusCharacterPopup"},
        weekendPiggyPopup{"WeekendPiggyPopup"}, threeAdsPopup{"ThreeAdsPopup"};
    /// The coin-drop machine: a new instance each time its step fires, gone when it closes.
    KeyedPopup coinDropMachine{"CoinDropMachine"};

    // The daily reward control.
    /// Shown while today's chest is ready to collect.
    engine::Ref<engine::GameObject> DailyRewardTaken;
    /// Shown while the countdown to the next chest runs, with its label.
    engine::Ref<engine::GameObject> DailyRewardTimerBg;
    engine::Ref<engine::Text> DailyRewardTimer;

    /// The backend's answer to a name entry: ok and the stored name, or the error message.
    engine::Event<bool, const std::string&> ApplyNameCallback;
    /// A watched free-coins ad.
    engine::Event<> FreeCoinsCallback;

    // Start-up and daily state.
    void OpenEnterNamePopup();
    /// Menu music, name entry hidden, the 20-trophy milestone.
    void LoadMenu();
    void LoadTournament();
    /// The pulsing hint over the play button.
    void TutorialMatch();
    /// The world-tour season check: the daily tab when the season changed, else the popup chain.
    engine::Routine IsEndOfMonthlyEvent();
    void MonthlyEventLoaded();
    bool IsMonthlyEventLoaded() const { return isMonthlyEventLoaded; }
    /// The one-at-a-time popup chain: opens the popup of the first step whose condition holds.
    void CheckPopups();
    /// The steps of the chain, in priority order.
    enum class ChainStep { BonusCharacters, LevelUp, LeaguesReady, Rate, FreeCharacter, WeekendPiggy, ThreeAds,
                           TryEvent, CoinDrop, Count };
    /// The step whose popup the chain opened last (Count before the first).
    ChainStep LastChainStep() const { return lastStep_; }
    /// A popup of the chain (other than `except`) is loading or showing.
    bool IsChainPopupShown(const KeyedPopup* except = nullptr) const;
    /// A popup loaded by key closed: the chain runs again.
    void ChainPopupClosed(const KeyedPopup& closed);
    bool CheckBonusCharacters();
    bool CheckLevelUp();
    bool CheckWeekendPiggyPopup();
    void OpenLeaguesReadyPopup();
    void OnCloseLeagueReadyPopup();
    void ShowRatePopup();
    void OnLvlUpClosed();
    void OnBonusCharacterPopupClose();
    void OnWeekendPiggyPopupClosed();
    void OnThreeAdsPopupClosed();
    void OnRatePopupClosed();
    void OnCoinDropMachineClosed();
    /// Opens a popup loaded by key: loads it on first need, hooks its close event once, then opens it. When the
    /// load fails the step is skipped with a log line and the chain goes on from the next step.
    void OpenByKey(KeyedPopup& popup, PopupOpening opening, ChainStep step);
    /// The opening of a popup of type P whose close event `closed` runs `handler`; `open` opens it.
    template <class P>
    PopupOpening Opening(engine::Event<> P::*closed, void (MenuView::*handler)(), std::function<void(P&)> open) {
        return {[this, closed, handler](engine::GameObject& go) -> std::function<void()> {
                    P* popup = go.GetComponentInChildren<P>(true);
                    if (!popup) return {};
                    (popup->*closed).Add(this, handler);
                    engine::Ref<P> ref = popup;
                    return [ref, closed, handler, this] {
                        if (P* p = ref.get()) (p->*closed).Remove(this, handler);
                    };
                },
                [open](engine::GameObject& go) {
                    if (P* popup = go.GetComponentInChildren<P>(true)) open(*popup);
                }};
    }
    /// Starts the week again after a missed day or a finished week, then shows the ready mark or the countdown.
    void CheckDailyReward();
    /// The week from its first chest: yesterday's dates, day 0, no chest taken; saved.
    void ResetDailyReward();
    bool IsDailyRewardTimerActive() const { return isDailyRewardTimerActive; }

    // Debug handlers of the hidden test panel.
    /// One day on in the daily reward's week.
    void TEST_ADD_DAILY_REWRD_DAY();
    /// Opens the weekend piggy bank whatever its record says.
    void TEST_WeekendPiggyPopup();
    /// Opens the three-ads popup whatever its timer says.
    void TEST_ThreeAdsPopup();
    /// Makes the coin-drop step due.
    void TEST_ResetCoinDropMachine();
    /// The trophy check, run by both ranking-loaded events; counts on the second.
    void CheckTrtophy();
    void ShowLeagueIndicator();
    void ShowDailyMissionsIndicator();
    void ShowMonthlyEventIndicator();
    void HideMonthlyEventIndicator();
    void ResetDailyEvents();
    void RematchReady();
    void CancelRermatch();
    void UpdateHeaderCoins();
    void OnShowTestButtonsClick(bool show);

    // Mode entries.
    void OpenOnlineGamePopup();
    void OnMonthlyEventClick();
    void OnBlitzBtnClick();
    void OnOneVsOneCasualBtnClick();
    void OpenFriendMatch();
    void OpenTournamentPopup(int playersCount, bool isVIP);
    void OnBattleRoyaleBtnClick();
    void OpenBattleRoyale(int playersCount, bool isVIP);
    void OnPrcticeBtnClick();
    void TEST_BATTLE_ROYALE(int count);

    // Locks and notices.
    void OpenCupsLimitPopup(int cups);
    void CloseCupsLimitPopup();
    void OpenNoInternetConnectionPopup();
    void CloseNoInternetPopup();

    // Name entry.
    void OnApplyNameClick();
    void ApplyNameResult(bool isOk, const std::string& result);
    void CloseApplyNameErrorPopup();

    // Free coins.
    void OnFreeCoinsBtnClick();
    void FreeCoinsResult();
    void OnAdLoaded(bool isLoaded);

    // Settings and the local two-player game.
    void OpenSettings();
    void CloseSettings();
    void OpenLocalGamePopup();
    void SetPlayer1Character();
    void SetPlayer2Character();
    void UpdateCharacters();
    void SetPlayer1Name();
    void SetPlayer2Name();
    void CloseLocalGamePopup();

    // Navigation.
    void HeaderOnMenuBtnClick();
    void ShowSideMenu();
    void OpenBuyCharacterPopup(int id);
    void OnUpdateCharactersCount();
    void CloseOnlineGamePopup();
    void CloseAllMenuPopups();
    void OpenBattleRoyaleLeaderboard();
    void OpenMonthlyEventLeaderboard();
    void OnOpenHome();

    /// Coins a watched free-coins ad gives.
    static constexpr int FreeCoinsPrize = 10;

    void OnStart() override;
    void OnDestroy() override;
    /// The daily reward's countdown, each frame while it runs.
    void OnUpdate() override;

private:
    /// The connection test of the online entries: the no-internet popup when offline.
    bool CheckOnline();
    /// Writes the game type (and the world-tour flag) and opens the lobby.
    void OpenLobby(GameType type, bool worldTour);
    void OpenLeaderboard(int board);

    /// Tests the steps from `first` on and acts on the first that holds.
    void RunChainFrom(int first);
    /// Tests one step; true when it acted (a popup opens, or is loading).
    bool RunStep(ChainStep step);
    /// A timer of the profile: due, waiting, or (when it lies beyond its period) brought back to now + period.
    bool IsDue(platform::DateTime& timer, double periodHours, const char* name);
    engine::Routine LoadByKey(KeyedPopup& popup, PopupOpening opening, ChainStep step);
    void StartNewLevelUp(int newLvl, int oldLevel);
    void OpenCoinDropMachine();
    PopupOpening WeekendPiggyOpening();
    PopupOpening ThreeAdsOpening();

    /// Shows the time left to the next chest; true when it is up.
    bool UpdateDailyRewardTimer();

    bool isMonthlyEventLoaded = false;
    bool isDailyRewardTimerActive = false;
    /// The local midnight the countdown of the daily reward runs to.
    platform::DateTime dailyRewardOpens_;
    ChainStep lastStep_ = ChainStep::Count;
    int loadCounter = 0;
};

}  // namespace vq
