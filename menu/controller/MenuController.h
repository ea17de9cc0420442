#pragma once
// Runs the menu scene when it starts: brings the profile up to date for the day (trophy table, finished daily
// missions, expired daily events, day counters), starts the online reads, advances the league rivals, asks a
// new player for a name, runs the win-rate correction and hands over to the screen the previous scene asked
// for, or to the world-tour season check and the popup chain. While the menu is shown it hears the friend's
// "ready" and "rematch" answers.

#include "engine/core/Component.h"
#include "menu/view/MenuView.h"
#include "services/realtime/ReadyMessage.h"
#include "services/realtime/RematchMessage.h"

namespace vq {

class MenuController : public engine::Component {
public:
    MenuController();

    engine::Ref<vq::MenuView> MenuView;

    /// Win rate (whole percent) from which the correction switches on, with at least CorrectionCups trophies.
    static constexpr int CorrectionOnRate = 66;
    static constexpr int CorrectionCups = 100;
    /// While on, the correction stays from this rate up and switches off below it.
    static constexpr int CorrectionKeepRate = 63;
    /// Chance in percent of a strong opponent while the correction is on.
    static constexpr int StrongBotPercent = 34;

    /// Finished daily missions, expired daily events, the world-tour badge and the day counters.
    void CheckDailyMissionsAndEvents();
    /// The league rivals' steps at menu start, with a re-roll of a first step that gained nothing.
    void AddCupsToPlayers();
    /// Sets every league row back to its first update and runs the rivals' steps again.
    void ResetFirstUpdate();
    void CheckWinRate();
    void LoadLeaderboards();
    void OnReady(const ReadyMessage& message);
    void OnRematch(const RematchMessage& message);

    // Controls of the home view.
    void OnDailyChallangeClick();
    void OnPlayBtnClick();
    void OnStartBtnClick();
    void LoadGame();
    void OnSettingsBtnClick();

    // Debug handlers of the hidden test panel.
    void TUTORIALTEST();
    void TEST_FINISH_CURRENT_DAILY_MISSION();
    void SET_STRONG_BOT();
    void TEST_SETUP_SUPER_HARD_BOT();
    void SHOW_BLITZ_TUTORIAL();
    void TEST_RESAVE_TROPHY();
    void TEST_RESET_DAY_GAME_FOR_MONTHLY_EVENT();
    void TEST_SHOW_MAGIC_READY_ANIM();
    void TEST_SEND_TEST_EVENT();

    void Start() override;
    void OnDestroy() override;

private:
    void MigrateTrophyTable();
    void CheckLeague();
    void HandOver();
    /// One pass of the rivals' steps; `mayRepeat` allows the re-roll.
    void RivalsPass(bool mayRepeat);
    engine::Routine DailyChallenge();

    bool subscribed_ = false;
    bool dailyChallengeStarting_ = false;
};

}  // namespace vq
