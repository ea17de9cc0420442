/*
 * Runs the menu's mode entries, name entry, free coins, local two-player game and navigation. The
 * lobby modes test the connection, write the game type to the application hub and then open the
 * lobby, so the hub carries the choice onward. Results of the name request and the rewarded ad
 * come back through the view's own events, which OnStart subscribes and OnDestroy removes; the two
 * lists must stay matched. Other screens are called by method name through ScreenCalls, so those
 * strings are part of the contract with them.
 */
#include "menu/view/MenuView.h"

#include <optional>
#include <utility>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"
#include "framework/utils/Utf8.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "menu/common/MenuSprites.h"
#include "menu/common/ScreenCalls.h"
#include "platform/backend/DisplayNameRule.h"
#include "services/ads/AdsService.h"
#include "services/attribution/AttributionService.h"
#include "services/backend/BackendService.h"

namespace vq {
namespace {

// Takes unset references, so handlers can switch optional panels without testing each one.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

/// A typed name trimmed and checked as the backend checks display names; none when it is refused.
std::optional<std::string> AcceptedName(const std::string& typed) {
    // Check returns the refusal, so a filled result means the name is bad and an empty one lets it
    // through. Trimming comes first, so outer blanks are neither judged nor stored.
    std::string name = platform::DisplayNameRule::Trim(typed);
    if (platform::DisplayNameRule::Check(name)) return std::nullopt;
    return name;
}

}  // namespace

MenuView::MenuView() {}

void MenuView::OnStart() {
    ApplicationController* hub = MenuHub::Hub();
    // An id outside the list leaves the picture already on Bg: with three pictures, only 0 to 2
    // change it.
    if (Bg && hub && hub->BackgroundId >= 0 && hub->BackgroundId < static_cast<int>(BgSprites.size()))
        Bg->SetSprite(BgSprites[hub->BackgroundId]);
    ScreenCalls::Call(ShopPopup.get(), "Init");
    CheckDailyReward();
    ApplyNameCallback.Add(this, &MenuView::ApplyNameResult);
    FreeCoinsCallback.Add(this, &MenuView::FreeCoinsResult);
    if (BuyCharacterPopup) BuyCharacterPopup->UpdateCharactersCount.Add(this, &MenuView::OnUpdateCharactersCount);
    if (AdsService* ads = AdsService::Instance()) ads->AdLoaded.Add(this, &MenuView::OnAdLoaded);
    if (BackendService* backend = BackendService::Instance()) {
        backend->MonthlyEventLoaded.Add(this, &MenuView::MonthlyEventLoaded);
        backend->WeeklyRankingLoaded.Add(this, &MenuView::CheckTrtophy);
        backend->WorldRankingLoaded.Add(this, &MenuView::CheckTrtophy);
    }
    if (HeaderFooterElements) HeaderFooterElements->OpenHome.Add(this, &MenuView::OnOpenHome);
    AdsService* ads = AdsService::Instance();
    // AdLoaded tells only of changes after the subscription above, so an ad that was ready earlier
    // has to be asked for here.
    Show(FreeCoinsBtn, ads && ads->IsRewardedAdLoaded());
    if (!TrophyManager) TrophyManager = std::make_unique<vq::TrophyManager>();
}

// Mirrors OnStart. The ads and backend services are looked up again and may be gone by now, in
// which case there is nothing to unsubscribe from.
void MenuView::OnDestroy() {
    ApplyNameCallback.Remove(this, &MenuView::ApplyNameResult);
    FreeCoinsCallback.Remove(this, &MenuView::FreeCoinsResult);
    if (BuyCharacterPopup) BuyCharacterPopup->UpdateCharactersCount.Remove(this, &MenuView::OnUpdateCharactersCount);
    if (AdsService* ads = AdsService::Instance()) ads->AdLoaded.Remove(this, &MenuView::OnAdLoaded);
    if (BackendService* backend = BackendService::Instance()) {
        backend->MonthlyEventLoaded.Remove(this, &MenuView::MonthlyEventLoaded);
        backend->WeeklyRankingLoaded.Remove(this, &MenuView::CheckTrtophy);
        backend->WorldRankingLoaded.Remove(this, &MenuView::CheckTrtophy);
    }
    if (HeaderFooterElements) HeaderFooterElements->OpenHome.Remove(this, &MenuView::OnOpenHome);
    // The popups loaded for this visit go with the menu.
    for (KeyedPopup* popup :
         {&levelUpPopup, &bonusCharacterPopup, &weekendPiggyPopup, &threeAdsPopup, &coinDropMachine})
        popup->Release();
    // The base class ends the singleton's part last, after the view's own subscriptions and popups
    // are gone.
    MonoSingleton<MenuView>::OnDestroy();
}

// Start-up and daily state --------------------------------------------------------------------------------

void MenuView::OpenEnterNamePopup() {
    // The first start waits here for a name: the menu's music plays from the first moment, as on every start.
    MenuSounds::PlayMusic("Menu", 1.0f);
    Show(EnterNamePopup, true);
}

void MenuView::LoadMenu() {
    MenuSounds::PlayMusic("Menu", 1.0f);
    Show(EnterNamePopup, false);
    Player* p = MenuHub::Player1();
    // The milestone is tested at each menu load and no record of it is kept here: 19 cups send
    // nothing, 20 or more make the call every time.
    if (p && p->Cups >= 20)
        if (AttributionService* attribution = AttributionService::Instance()) attribution->SendEvent(4, true, false);
}

void MenuView::LoadTournament() {
    Show(MenuTournament, true);
    ScreenCalls::Call(MenuTournament.get(), "ContinueTournament");
}

void MenuView::TutorialMatch() {
    MenuSounds::Play("LetsPlay");
    Show(TutorialObj, true);
    // The arrow grows to 1.35 in 0.75 seconds and shrinks back in the same time, a pulse of 1.5
    // seconds that repeats.
    if (TutorialArrow)
        engine::Tween::ScaleTo(TutorialArrow.get(), {.scale = engine::Vector3{1.35f, 1.35f, 1.35f},
                                                     .time = 0.75f,
                                                     .ease = engine::EaseType::Linear,
                                                     .loop = engine::LoopType::PingPong});
}

// Decides what the player meets first: the tab with index 3 when the season has moved on, or else
// the popup chain. Without a hub or a profile neither happens.
engine::Routine MenuView::IsEndOfMonthlyEvent() {
    ApplicationController* hub = MenuHub::Hub();
    Player* p = MenuHub::Player1();
    if (!hub || !p) co_return;
    // With no results from an earlier season there is nothing to compare, so the chain starts
    // without waiting for the backend.
    if (!p->MonthlyEventData.MonthlyEventGameResults) {
        CheckPopups();
        co_return;
    }
    // The wait is bounded: steps of 0.1 from 4.0 make about 40 polls, roughly four seconds. After
    // that the code goes on with whatever has arrived.
    float wait = 4.0f;
    while (!isMonthlyEventLoaded && wait > 0) {
        co_await engine::WaitForSeconds{0.1f};
        wait -= 0.1f;
    }
    // The profile is fetched again because it may have been replaced or dropped while the routine
    // was suspended.
    p = MenuHub::Player1();
    // Results kept for table 6 against a board of version 7 mean a new season. A board that never
    // arrived counts as no change and falls through to the chain.
    if (p && hub->MonthlyEventLeaderBoardData &&
        hub->MonthlyEventLeaderBoardData->Version != p->MonthlyEventData.CurrentTableId) {
        if (HeaderFooterElements) HeaderFooterElements->OnBtnClick(3);
        co_return;
    }
    CheckPopups();
}

void MenuView::MonthlyEventLoaded() { isMonthlyEventLoaded = true; }

void MenuView::ShowLeagueIndicator() {
    if (HeaderFooterElements) HeaderFooterElements->ShowLeagueIndicator();
}
void MenuView::ShowDailyMissionsIndicator() {
    if (HeaderFooterElements) HeaderFooterElements->ShowDailyMissionsIndicator();
}
void MenuView::ShowMonthlyEventIndicator() {
    if (HeaderFooterElements) HeaderFooterElements->ShowMonthlyEventIndicator();
}
void MenuView::HideMonthlyEventIndicator() {
    if (HeaderFooterElements) HeaderFooterElements->HideMonthlyEventIndicator();
}
void MenuView::ResetDailyEvents() { ScreenCalls::Call(DailyMissionsPopup.get(), "ResetDailyEvents"); }
void MenuView::RematchReady() { ScreenCalls::Call(FriendMatch.get(), "RematchReady"); }
// The friend screen's method is called "RematchCanceled", which differs from this forwarder's
// name; the string is what has to match.
void MenuView::CancelRermatch() { ScreenCalls::Call(FriendMatch.get(), "RematchCanceled"); }

void MenuView::UpdateHeaderCoins() {
    if (HeaderFooterElements) HeaderFooterElements->UpdateCoinsText(true);
}

void MenuView::OnShowTestButtonsClick(bool show) { Show(TestButtons, show); }

// Mode entries ---------------------------------------------------------------------------------------------

bool MenuView::CheckOnline() {
    // When this returns false the notice is already on screen, so callers just return.
    if (MenuHub::IsOnline()) return true;
    OpenNoInternetConnectionPopup();
    return false;
}

// The common way into the lobby for four entries. The hub is written only after the connection
// test passes, so a refused click leaves the earlier mode in place.
void MenuView::OpenLobby(GameType type, bool worldTour) {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub || !CheckOnline()) return;
    hub->GameType = type;
    // The plain one-on-one game and the world tour share one game type and differ only in this
    // flag. It is written both ways, so opening the plain game clears what a world-tour entry left
    // behind.
    if (type == GameType::OneVsOne) hub->IsMonthlyEventGame = worldTour;
    if (!OnlineGamePopup) return;
    OnlineGamePopup->gameObject()->SetActive(true);
    OnlineGamePopup->Open();
}

void MenuView::OpenOnlineGamePopup() { OpenLobby(GameType::OneVsOne, false); }
void MenuView::OnMonthlyEventClick() { OpenLobby(GameType::OneVsOne, true); }
void MenuView::OnBlitzBtnClick() { OpenLobby(GameType::Blitz, false); }
void MenuView::OnOneVsOneCasualBtnClick() { OpenLobby(GameType::OneVsOneCasual, false); }

void MenuView::OpenFriendMatch() {
    if (!CheckOnline()) return;
    Show(FriendMatch, true);
    ScreenCalls::Call(FriendMatch.get(), "Open");
}

void MenuView::OpenTournamentPopup(int playersCount, bool isVIP) {
    if (!CheckOnline()) return;
    Show(MenuTournament, true);
    // The argument is spelled out as std::pair<int, bool> because the receiver expects exactly
    // that type.
    ScreenCalls::Call(MenuTournament.get(), "Open", std::pair<int, bool>(playersCount, isVIP));
}

void MenuView::OnBattleRoyaleBtnClick() {
    if (!CheckOnline()) return;
    OpenBattleRoyale(10, false);
}

// Replaces the hub's battle royale with a new one built from the given size and the hub's mode
// settings, before the lobby opens on it. The connection test is left to the caller.
void MenuView::OpenBattleRoyale(int playersCount, bool isVIP) {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) return;
    hub->GameType = GameType::BattleRoyale;
    hub->BattleRoyale = vq::BattleRoyale(playersCount, isVIP, hub->GameModsSettings);
    if (OnlineGamePopup) OnlineGamePopup->OpenBattleRoyale();
}

void MenuView::OnPrcticeBtnClick() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) return;
    MenuSounds::Play("Click");
    // Practice needs neither connection nor lobby. The mode is written before the load so that it
    // is in place when the game scene starts.
    hub->GameType = GameType::PracticeMode;
    engine::SceneManager::LoadScene("GameScene");
}

void MenuView::TEST_BATTLE_ROYALE(int count) {
    if (!CheckOnline()) return;
    OpenBattleRoyale(count, false);
}

// Locks and notices --------------------------------------------------------------------------------------

void MenuView::OpenCupsLimitPopup(int cups) {
    Show(CupsLimitPoup, true);
    if (!CupsLimitText) return;
    // The -1 here is the same mark MenuButton uses in CupsLimit. Any other number is put into the
    // sentence, so 50 shows as a red 50 through the rich-text tag, which needs rich text on in
    // this label.
    CupsLimitText->SetText(cups == -1 ? std::string("THIS GAME MODE IS COMING SOON")
                                      : "YOU NEED TO EARN <color=red>" + std::to_string(cups) +
                                            "</color> TROPHIES TO PLAY THIS GAME MODE");
}

void MenuView::CloseCupsLimitPopup() {
    Show(CupsLimitPoup, false);
    MenuSounds::Play("CloseWindow");
}

void MenuView::OpenNoInternetConnectionPopup() { Show(NoInternetConnectionPopup, true); }

void MenuView::CloseNoInternetPopup() {
    Show(NoInternetConnectionPopup, false);
    MenuSounds::Play("CloseWindow");
}

// Name entry -----------------------------------------------------------------------------------------------

void MenuView::OnApplyNameClick() {
    if (!EnterNameFiled) return;
    // The length is counted in characters, not bytes, so a two-byte letter counts once. A name
    // that is too short gets only the click sound: this test comes before Check, and so no error
    // popup opens for it.
    const std::string name = platform::DisplayNameRule::Trim(EnterNameFiled->text());
    if (Utf8::CountChars(name) < static_cast<std::size_t>(platform::DisplayNameRule::MinLength)) {
        MenuSounds::Play("Click");
        return;
    }
    // Names the backend would refuse never leave the device; the player sees why at once.
    if (auto refusal = platform::DisplayNameRule::Check(name)) {
        // Local refusals skip the event and go straight to the result handler, which shows them
        // just like a refusal from the backend.
        ApplyNameResult(false, *refusal);
        return;
    }
    BackendService* backend = BackendService::Instance();
    if (!backend) {
        ApplyNameResult(false, "No connection to the game server.");
        return;
    }
    // The request can outlive the menu, so the callback holds a Ref instead of a bare this. The
    // answer is raised as an event, and OnStart has subscribed ApplyNameResult to it.
    engine::Ref<MenuView> self = this;
    backend->UpdateDisplayName(name, [self](bool ok, const std::string& result) {
        // An answer that comes after the menu is gone has no screen to go to.
        if (MenuView* view = self.get()) view->ApplyNameCallback.Invoke(ok, result);
    });
}

// The string has two meanings: the stored name on success, the message to show on failure. A
// failure leaves the name entry open under the error popup, so the player can try again.
void MenuView::ApplyNameResult(bool isOk, const std::string& result) {
    if (!isOk) {
        if (ApplyNameErrorText) {
            // The message may come from the backend, so it is shown literally; any tags in it are
            // not read as markup.
            ApplyNameErrorText->SetSupportRichText(false);
            ApplyNameErrorText->SetText(result);
        }
        Show(ApplyNameErrorPopup, true);
        return;
    }
    ApplicationController* hub = MenuHub::Hub();
    Player* p = MenuHub::Player1();
    Show(EnterNamePopup, false);
    MenuSounds::Play("CloseWindow");
    if (AttributionService* attribution = AttributionService::Instance()) attribution->SendEvent(0, true, false);
    // The profile is saved before the scene change below, so the new name is stored before the
    // tutorial starts.
    if (p) {
        p->Name = result;
        MenuHub::SaveProfile();
    }
    // A missing key reads as 0 and means the first start. The flag is saved before the scene
    // loads, so the tutorial starts from here once only; later name changes stay in the menu.
    if (engine::PlayerPrefs::GetInt("firstStart", 0) == 0) {
        engine::PlayerPrefs::SetInt("firstStart", 1);
        engine::PlayerPrefs::Save();
        if (hub) {
            hub->GameType = GameType::Tutorial;
            engine::SceneManager::LoadScene("GameScene");
        }
    }
    // The field takes the accepted name, which can differ from what was typed, if only by the
    // trimmed blanks.
    if (EnterNameFiled) EnterNameFiled->SetText(result);
}

void MenuView::CloseApplyNameErrorPopup() { Show(ApplyNameErrorPopup, false); }

// Free coins -----------------------------------------------------------------------------------------------

void MenuView::OnFreeCoinsBtnClick() {
    AdsService* ads = AdsService::Instance();
    if (!ads) return;
    // The ad may end after the menu has gone, so the view is looked up again when the reward
    // arrives. The coins themselves are added in FreeCoinsResult, reached through the event.
    engine::Ref<MenuView> self = this;
    ads->ShowRewardedAd(
        [self] {
            if (MenuView* view = self.get()) view->FreeCoinsCallback.Invoke();
        },
        false);
}

void MenuView::FreeCoinsResult() {
    Player* p = MenuHub::Player1();
    if (!p) return;
    // 90 coins become 100. The profile is saved before the header is refreshed, so the number on
    // screen is one already handed to the save.
    p->Coins += FreeCoinsPrize;
    MenuHub::SaveProfile();
    if (HeaderFooterElements) HeaderFooterElements->UpdateCoinsText(true);
}

// One handler keeps the menu's button, the store and the side menu in agreement about whether an
// ad can be watched.
void MenuView::OnAdLoaded(bool isLoaded) {
    Show(FreeCoinsBtn, isLoaded);
    ScreenCalls::Call(ShopPopup.get(), "OnAdLoaded", isLoaded);
    ScreenCalls::Call(SideMenu.get(), "SetFreeCoinsBtnState", isLoaded);
}

// Settings and the local two-player game ----------------------------------------------------------------------

void MenuView::OpenSettings() {
    Show(SettingsPopup, true);
    ScreenCalls::Call(SettingsPopup.get(), "OpenOptions");
}

// The panel is reached by the name "CLoseOptions", odd capitals included; correcting the spelling
// here alone would break the match.
void MenuView::CloseSettings() {
    // The settings panel closes itself (its sound, its shrinking); a bare panel is just hidden.
    if (ScreenCalls::Call(SettingsPopup.get(), "CLoseOptions")) return;
    // Reached only when the call above reports that it found nothing to run.
    MenuSounds::Play("Click");
    Show(SettingsPopup, false);
}

void MenuView::OpenLocalGamePopup() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub || !hub->Player1) return;
    Show(LocalGamePopup, true);
    // The second player starts as a full copy of the first, so both begin with the same character.
    // The copy is made anew at each opening, which drops any name or character chosen for the
    // second player before.
    hub->Player2 = std::make_shared<Player>(*hub->Player1);
    hub->Player2->Name = "Player2";
    // Filling the fields without notifying keeps their change handlers from running as if the
    // player had typed.
    if (Player1Name) Player1Name->SetTextWithoutNotify(hub->Player1->Name.value_or(""));
    if (Player2Name) Player2Name->SetTextWithoutNotify("Player2");
    UpdateCharacters();
}

namespace {
// Steps through the ids 0 to 3 and wraps: 2 gives 3, 3 gives 0. An id beyond the four, such as 7,
// also goes to 0.
int NextStarter(int id) { return id + 1 < 4 ? id + 1 : 0; }
}  // namespace

void MenuView::SetPlayer1Character() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub || !hub->Player1) return;
    MenuSounds::Play("Click");
    // The change goes through the hub's setter, and the pictures are redrawn afterwards from the
    // players' avatars.
    hub->SetPlayer1Character(NextStarter(hub->Player1->CharacterId));
    UpdateCharacters();
}

void MenuView::SetPlayer2Character() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub || !hub->Player2) return;
    MenuSounds::Play("Click");
    hub->SetPlayer2Character(NextStarter(hub->Player2->CharacterId));
    UpdateCharacters();
}

// Redraws both pictures whichever player changed, each only when its image and its player exist.
void MenuView::UpdateCharacters() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) return;
    if (Player1Img && hub->Player1) Player1Img->SetSprite(MenuSprites::Picture(hub->Player1->AvatarImg));
    if (Player2Img && hub->Player2) Player2Img->SetSprite(MenuSprites::Picture(hub->Player2->AvatarImg));
}

// This edits the real profile, so an accepted name is saved at once. A refused one changes
// nothing: the old name stays in the profile while the field keeps what was typed.
void MenuView::SetPlayer1Name() {
    Player* p = MenuHub::Player1();
    if (!p || !Player1Name) return;
    // The stored name reaches other players and the backend: it passes the same test as the name entry.
    if (auto name = AcceptedName(Player1Name->text())) {
        p->Name = *name;
        MenuHub::SaveProfile();
    }
}

void MenuView::SetPlayer2Name() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub || !hub->Player2 || !Player2Name) return;
    // The second player lives only on the hub for the local game, so the name is set without
    // saving the profile.
    if (auto name = AcceptedName(Player2Name->text())) hub->Player2->Name = *name;
}

void MenuView::CloseLocalGamePopup() {
    MenuSounds::Play("Click");
    Show(LocalGamePopup, false);
}

// Navigation ---------------------------------------------------------------------------------------------------

void MenuView::HeaderOnMenuBtnClick() {
    if (HeaderFooterElements) HeaderFooterElements->OnMenuBtnClick();
}

void MenuView::ShowSideMenu() { ScreenCalls::Call(SideMenu.get(), "ShowSideMenu"); }

void MenuView::OpenBuyCharacterPopup(int id) {
    MenuSounds::Play("Click");
    if (BuyCharacterPopup) BuyCharacterPopup->Open(id);
}

// A changed character collection has to reach three screens that offer characters. The
// tournament's method is "SetCharacter", in the singular, unlike the other two.
void MenuView::OnUpdateCharactersCount() {
    if (OnlineGamePopup) OnlineGamePopup->SetCharacters();
    ScreenCalls::Call(FriendMatch.get(), "SetCharacters");
    ScreenCalls::Call(MenuTournament.get(), "SetCharacter");
}

void MenuView::CloseOnlineGamePopup() {
    if (OnlineGamePopup) OnlineGamePopup->gameObject()->SetActive(false);
}

// Only hides the panels: no close method is called and no sound is played here. A popup that is
// not in AllPopups stays open.
void MenuView::CloseAllMenuPopups() {
    for (auto& popup : AllPopups) Show(popup, false);
}

// Goes to footer tab 2 and clears the popups before it opens the profile's panel 3 and then picks
// the board inside it, so the board is chosen on a panel that has already been selected. Board 2
// is the battle royale's, board 3 the monthly event's.
void MenuView::OpenLeaderboard(int board) {
    if (HeaderFooterElements) HeaderFooterElements->OnBtnClick(2);
    CloseAllMenuPopups();
    ScreenCalls::Call(ProfilePopup.get(), "OnPanelBtnClick", 3);
    ScreenCalls::Call(ProfilePopup.get(), "SwitchLeaderBoardTab", board);
    MenuSounds::Play("Click");
}

void MenuView::OpenBattleRoyaleLeaderboard() { OpenLeaderboard(2); }
void MenuView::OpenMonthlyEventLeaderboard() { OpenLeaderboard(3); }

void MenuView::OnOpenHome() {}

}  // namespace vq
