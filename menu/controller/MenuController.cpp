/*
 * Start runs the profile through its daily and league checks, then passes control to MenuView,
 * which opens the screens. The hub carries what outlives a scene: the game type, the
 * strong-opponent flag and the requests HandOver reads. Results that must last go into the profile
 * and are saved at the point of change. Button handlers play a sound and then open a popup or set
 * the hub's game type before loading "GameScene", since the type has to be in place when that
 * scene begins. Messages from a friend arrive through handlers that Start adds and OnDestroy
 * removes.
 */
#include "menu/controller/MenuController.h"

#include <algorithm>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "framework/random/RandomExtensions.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "menu/controller/TrophyTableMigration.h"
#include "menu/dailyreward/DailyCalendar.h"
#include "menu/rivals/LeagueRivals.h"
#include "platform/time/DateTime.h"
#include "services/attribution/AttributionService.h"
#include "services/backend/BackendService.h"
#include "services/realtime/NetworkClient.h"

namespace vq {

MenuController::MenuController() {
    // Invoke finds its target by name: Start delays "LoadLeaderboards" and OnStartBtnClick delays
    // "LoadGame", so both names must be bound here and stay the same in those calls.
    BindMethod("LoadLeaderboards", &MenuController::LoadLeaderboards);
    BindMethod("LoadGame", &MenuController::LoadGame);
}

void MenuController::Start() {
    ApplicationController* hub = MenuHub::Hub();
    // Without a hub or a profile the whole start is skipped, the subscriptions included.
    if (!hub || !hub->Player1) return;
    // The table is completed first, so the later steps and their saves work on a migrated profile.
    MigrateTrophyTable();
    if (NetworkClient* client = NetworkClient::Instance()) {
        client->Ready.Add(this, &MenuController::OnReady);
        client->Rematch.Add(this, &MenuController::OnRematch);
        // Remembered so that OnDestroy removes the handlers just when they were added.
        subscribed_ = true;
    }
    hub->LoadGameTheme(-1);
    CheckDailyMissionsAndEvents();
    if (hub->CheckConnectionState()) {
        Invoke("LoadLeaderboards", 1.0f);
        if (BackendService* backend = BackendService::Instance()) {
            backend->GetHallOfFame();
            backend->SavePublicProfile();
        }
    }
    CheckLeague();
    // A first start ends at the name popup: the win-rate check, LoadMenu and the hand-over do not
    // run in this Start.
    if (engine::PlayerPrefs::GetInt("firstStart", 0) == 0) {
        if (MenuView) MenuView->OpenEnterNamePopup();
        return;
    }
    // The strong-opponent flag is drawn before HandOver, which may open a match screen straight
    // away.
    CheckWinRate();
    if (MenuView) MenuView->LoadMenu();
    HandOver();
}

void MenuController::OnDestroy() {
    if (!subscribed_) return;
    // The client is looked up again because it may be gone by now; if it is still there, it must
    // not keep handlers to a destroyed component.
    if (NetworkClient* client = NetworkClient::Instance()) {
        client->Ready.Remove(this, &MenuController::OnReady);
        client->Rematch.Remove(this, &MenuController::OnRematch);
    }
}

void MenuController::MigrateTrophyTable() {
    Player* p = MenuHub::Player1();
    if (!p) return;
    // One save for each step that changed the table. A table lacking Emblem 5 and Rare 13 gives 2
    // steps and 2 saves; a complete one gives 0 and no save.
    for (int steps = TrophyTableMigration::Migrate(p->TrophyRoomData); steps > 0; --steps) MenuHub::SaveProfile();
}

void MenuController::CheckLeague() {
    Player* p = MenuHub::Player1();
    if (!p || !p->LeaguesData || !p->LeaguesData->Players || p->LeaguesData->Players->empty()) return;
    // The rivals' pass comes before the age test, so a league that has run its seven days still
    // gets this pass before it is marked as over.
    AddCupsToPlayers();
    if ((platform::DateTime::Now() - p->LeaguesData->LeagueStartTime).Days() >= 7) {
        // The flag is cleared and saved once, while the indicator is shown again at each menu
        // start for as long as the old league data stays.
        if (p->LeaguesData->IsLeagueActive) {
            p->LeaguesData->IsLeagueActive = false;
            MenuHub::SaveProfile();
        }
        if (MenuView) MenuView->ShowLeagueIndicator();
    }
}

void MenuController::HandOver() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub || !MenuView) return;
    NetworkClient* client = NetworkClient::Instance();
    // The branches are in order of priority: an active tournament wins over a rematch, and a
    // rematch over a casual match. Only when none of them applies does the monthly event check
    // start.
    if (hub->Tournament.IsActive) {
        MenuView->LoadTournament();
    } else if (client && client->IsRematch) {
        MenuView->OpenFriendMatch();
    } else if (hub->IsCasualMatchActivated) {
        MenuView->OnOneVsOneCasualBtnClick();
    } else {
        // This request does not replace the check below: the popup and TutorialMatch come first,
        // and the coroutine starts in either case.
        if (hub->IsLoadingCharactersChooseScreen) {
            MenuView->OpenOnlineGamePopup();
            MenuView->TutorialMatch();
        }
        StartCoroutine(MenuView->IsEndOfMonthlyEvent());
    }
}

// Daily rollover ---------------------------------------------------------------------------------------------

void MenuController::CheckDailyMissionsAndEvents() {
    Player* p = MenuHub::Player1();
    if (!p) return;
    if (p->DailyMissionsData && p->DailyMissionsData->Missions) {
        auto& missions = *p->DailyMissionsData->Missions;
        for (std::size_t i = 0; i < missions.size(); ++i) {
            DailyMission* m = missions[i].get();
            // A mission counts as done once its progress reaches the limit, so 5 of 5 goes on and
            // 4 of 5 is skipped.
            if (!m || m->Progress < m->Limit) continue;
            // IsFinished makes the unlocking and the save happen once per mission, however often
            // this check runs.
            if (!m->IsFinished) {
                m->IsFinished = true;
                // The next mission is activated before the loop reaches it. If its progress is
                // already at its limit, it is finished in the same pass and activates the one
                // after it.
                if (i + 1 < missions.size() && missions[i + 1]) missions[i + 1]->IsActive = true;
                MenuHub::SaveProfile();
            }
            // This stands outside the block above, so a mission finished on an earlier day keeps
            // the indicator until its prize is taken.
            if (!m->IsPrizeTaken && MenuView) MenuView->ShowDailyMissionsIndicator();
        }
    }
    // Negative ticks mean that the end time has passed; at the exact end time the set still
    // stands.
    if (p->DailyEventsData && p->DailyEventsData->Events &&
        (p->DailyEventsData->EventsEndTime - platform::DateTime::Now()).Ticks() < 0 && MenuView)
        MenuView->ResetDailyEvents();
    if (p->Cups >= 60 && MenuView) {
        // The monthly event is compared by the UTC date, unlike the day counters below, so the two
        // may change day at different hours.
        if (p->MonthlyEventData.Date.Date() == platform::DateTime::UtcNow().Date())
            MenuView->HideMonthlyEventIndicator();
        else
            MenuView->ShowMonthlyEventIndicator();
    }
    const platform::DateTime today = platform::DateTime::Today();
    DailyGamesData& games = p->DailyGamesData;
    if (games.Date.Date() != today) {
        // A gap of one day continues the run and a longer one restarts it. With DaysPlayed at 4, a
        // last date of yesterday gives 5; a last date three days ago gives 0 here and 1 after the
        // increment.
        if ((today - games.Date.Date()).Days() >= 2) games.DaysPlayed = 0;
        // Storing today's date closes the block for the rest of the day, so a second check does
        // not count the day twice.
        games.Date = today;
        games.GamesPlayed = 0;
        games.GamesWon = 0;
        games.DaysPlayed += 1;
        MenuHub::SaveProfile();
    }
}

// League rivals ----------------------------------------------------------------------------------------------

void MenuController::AddCupsToPlayers() { RivalsPass(true); }

void MenuController::ResetFirstUpdate() {
    Player* p = MenuHub::Player1();
    if (!p || !p->LeaguesData || !p->LeaguesData->Players) return;
    // With every row back at the start point, the next pass treats the league as at its first
    // update.
    for (LeaguePlayer& row : *p->LeaguesData->Players) row.UpdatePoint = LeagueRivals::StartPoint;
    // Passing false ends the mutual calls: RivalsPass can come here once, and the pass started
    // here cannot come back.
    RivalsPass(false);
}

void MenuController::RivalsPass(bool mayRepeat) {
    Player* p = MenuHub::Player1();
    if (!p || !p->LeaguesData) return;
    LeaguesData& league = *p->LeaguesData;
    const LeagueRivals::Result result = LeagueRivals::AddCupsToPlayers(league, platform::DateTime::Now());
    // A first update that moved nobody is rolled again once, while some rival can still gain; a pass that
    // nobody can win from would otherwise repeat without end.
    if (result.firstUpdate && !result.gained && mayRepeat && LeagueRivals::AnyRivalBelowTarget(league)) {
        // The repeated pass shows the indicator and saves by its own result, so this one returns
        // without doing either.
        ResetFirstUpdate();
        return;
    }
    if (result.gained && MenuView) MenuView->ShowLeagueIndicator();
    if (result.stepCompleted) MenuHub::SaveProfile();
}

// Win-rate correction ----------------------------------------------------------------------------------------

void MenuController::CheckWinRate() {
    ApplicationController* hub = MenuHub::Hub();
    Player* p = MenuHub::Player1();
    // The check for played games also keeps the division below from dividing by zero.
    if (!hub || !p || p->GamesPlayed <= 0) return;
    // The product is widened so that it cannot overflow an int, and the division drops the
    // fraction: 2 wins in 3 games give 66 and reach the threshold, while 197 in 300 give 65 and do
    // not.
    const long long rate = static_cast<long long>(p->Wins) * 100 / p->GamesPlayed;
    if (p->IsWinRateCorrectionActive) {
        // The gap between the two thresholds keeps the correction from flipping on small changes:
        // at 64 percent it stays on if it was on, but does not switch on. Trophies matter for
        // switching on, not for staying on.
        if (rate >= CorrectionKeepRate) {
            // Drawn anew at each menu start, so the correction brings a strong opponent in about a
            // third of them, not in all.
            hub->IsStrongBot = PercentBag::Chance(StrongBotPercent);
        } else {
            p->IsWinRateCorrectionActive = false;
            MenuHub::SaveProfile();
        }
    } else if (rate >= CorrectionOnRate && p->Cups >= CorrectionCups) {
        p->IsWinRateCorrectionActive = true;
        hub->IsStrongBot = PercentBag::Chance(StrongBotPercent);
        MenuHub::SaveProfile();
    }
}

void MenuController::LoadLeaderboards() {
    if (BackendService* backend = BackendService::Instance()) backend->RequestLeaderboard();
}

// Friend answers ---------------------------------------------------------------------------------------------

void MenuController::OnReady(const ReadyMessage& message) {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) return;
    // The id comes from the other device: only a character of the table is taken.
    if (message.id < 0 || message.id >= static_cast<int>(hub->Characters.size())) return;
    // The choice is in the hub before the view is told, so the view can read it there.
    hub->SetPlayer2Character(message.id);
    if (MenuView) MenuView->RematchReady();
}

void MenuController::OnRematch(const RematchMessage& message) {
    // Agreement needs nothing here; what follows deals with a refusal.
    if (message.rematch) return;
    if (NetworkClient* client = NetworkClient::Instance()) {
        client->IsReady = false;
        // HandOver opens the friend match while this is set, so a refused rematch must clear it
        // before the menu starts again.
        client->IsRematch = false;
        client->DisconnectFromServer();
    }
    if (MenuView) MenuView->CancelRermatch();
}

// Controls of the home view ----------------------------------------------------------------------------------

void MenuController::OnDailyChallangeClick() {
    Player* p = MenuHub::Player1();
    // The flag turns away further taps during the one-second wait before the scene loads.
    if (!p || dailyChallengeStarting_) return;
    // Once in the 24 hours after the last challenge began; a last challenge dated ahead of now (a clock set
    // back) is brought back to now, so the wait never runs past a day.
    const platform::DateTime now = platform::DateTime::Now();
    if (daily::ChallengeClock::BringBack(p->DailyChallengeTime, now)) MenuHub::SaveProfile();
    if (!daily::ChallengeClock::CanPlay(p->DailyChallengeTime, now)) return;
    MenuSounds::Play("DailyChallenge");
    dailyChallengeStarting_ = true;
    StartCoroutine(DailyChallenge());
}

engine::Routine MenuController::DailyChallenge() {
    co_await engine::WaitForSeconds{1.0f};
    // The hub is fetched after the wait, not before it, as it may have gone in between.
    if (ApplicationController* hub = MenuHub::Hub()) {
        hub->GameType = GameType::DailyChallenge;
        engine::SceneManager::LoadScene("GameScene");
    }
}

void MenuController::OnPlayBtnClick() {
    MenuSounds::Play("Click");
    if (MenuView) MenuView->OpenLocalGamePopup();
}

void MenuController::OnStartBtnClick() {
    MenuSounds::Play("PlayButton");
    Invoke("LoadGame", 0.1f);
}

void MenuController::LoadGame() {
    if (ApplicationController* hub = MenuHub::Hub()) {
        hub->GameType = GameType::LocalGame;
        engine::SceneManager::LoadScene("GameScene");
    }
}

void MenuController::OnSettingsBtnClick() {
    MenuSounds::Play("Click");
    if (MenuView) MenuView->OpenSettings();
}

// Debug handlers ---------------------------------------------------------------------------------------------

void MenuController::TUTORIALTEST() {
    if (ApplicationController* hub = MenuHub::Hub()) {
        hub->GameType = GameType::Tutorial;
        engine::SceneManager::LoadScene("GameScene");
    }
}

void MenuController::TEST_FINISH_CURRENT_DAILY_MISSION() {
    Player* p = MenuHub::Player1();
    if (!p || !p->DailyMissionsData || !p->DailyMissionsData->Missions) return;
    // Progress is raised for all active missions before the check runs. The check then finishes
    // them, activates their successors and saves, just as in normal play; a mission activated
    // there keeps its own progress.
    for (auto& m : *p->DailyMissionsData->Missions)
        if (m && m->IsActive && !m->IsFinished) m->Progress = m->Limit;
    CheckDailyMissionsAndEvents();
}

void MenuController::SET_STRONG_BOT() {
    if (ApplicationController* hub = MenuHub::Hub()) hub->IsStrongBot = true;
}

void MenuController::TEST_SETUP_SUPER_HARD_BOT() {
    if (ApplicationController* hub = MenuHub::Hub()) hub->IsSuperStrongBot = true;
}

void MenuController::SHOW_BLITZ_TUTORIAL() {
    if (Player* p = MenuHub::Player1()) p->IsBlitzTutorialShowed = false;
}

void MenuController::TEST_RESAVE_TROPHY() {
    Player* p = MenuHub::Player1();
    if (!p || !p->TrophyRoomData) return;
    // By trophy, not by list position, so that the table's layout cannot shift the values onto other trophies.
    for (TrophyRoomItem& t : *p->TrophyRoomData) {
        const bool counted20 = t.TrophyType == TrophyType::LegendaryTrophy && t.Id == 5;
        const bool counted40 = t.TrophyType == TrophyType::EpicTrophy && t.Id == 4;
        const bool counted100 = t.TrophyType == TrophyType::RareTrophy && t.Id == 5;
        // Three trophies need 20, 40 or 100 counts; the others are received at the first one.
        t.CountToReceive = counted20 ? 20 : counted40 ? 40 : counted100 ? 100 : 1;
        // The flag is only ever set here: a trophy outside this list keeps the value it had.
        if (t.TrophyType == TrophyType::Emblem || counted20 || counted40 || counted100 ||
            (t.TrophyType == TrophyType::RareTrophy && (t.Id == 13 || t.Id == 14)))
            t.IsAccumulative = true;
    }
    MenuHub::SaveProfile();
}

void MenuController::TEST_RESET_DAY_GAME_FOR_MONTHLY_EVENT() {
    Player* p = MenuHub::Player1();
    if (!p) return;
    MonthlyEventData& data = p->MonthlyEventData;
    if (data.Date.Date() != platform::DateTime::UtcNow().Date()) return;
    // Two days back, the date no longer equals the current UTC date, so the daily check shows the
    // event's indicator again. The last stored result goes with it.
    data.Date = data.Date.AddDays(-2);
    if (data.MonthlyEventGameResults && !data.MonthlyEventGameResults->empty())
        data.MonthlyEventGameResults->pop_back();
}

void MenuController::TEST_SHOW_MAGIC_READY_ANIM() {
    engine::PlayerPrefs::SetInt("useMagic", 1);
    engine::PlayerPrefs::Save();
}

void MenuController::TEST_SEND_TEST_EVENT() {
    if (AttributionService* attribution = AttributionService::Instance()) attribution->SendTestEvent();
}

}  // namespace vq
