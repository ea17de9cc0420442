#pragma once
// The menu screen (a singleton of the menu scene): the entry points of every game mode, the first-start name
// entry, the free-coins button, the local two-player game's settings, the small navigation operations and the
// forwarders other screens use to reach the menu frame and the daily hub.
//
// Screens that other modules fill in (friend screen, tournament, store, profile tab, daily hub, side menu)
// are held as scene objects and reached by method name (ScreenCalls): the tournament's "Open" takes a
// std::pair<int, bool> (players, VIP); "OnAdLoaded" and "SetFreeCoinsBtnState" take a bool;
// "OnPanelBtnClick" and "SwitchLeaderBoardTab" take an int.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/base/MonoSingleton.h"
#include "menu/characters/BuyCharacterPack.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/lobby/OnlineGamePopup.h"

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
    /// The one-at-a-time popup chain.
    void CheckPopups();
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

private:
    /// The connection test of the online entries: the no-internet popup when offline.
    bool CheckOnline();
    /// Writes the game type (and the world-tour flag) and opens the lobby.
    void OpenLobby(GameType type, bool worldTour);
    void OpenLeaderboard(int board);

    bool isMonthlyEventLoaded = false;
};

}  // namespace vq
