/*
 * Drives a four-round match of one human against a ranked table, through hooks the controller
 * calls and scripts it runs. OpenMatch binds the table or refuses the match, and Intro rolls the
 * first bot scores and starts the turn. After rounds 1 to 3 RoundEnds advances the round, ranks
 * the table and sets up the next round; in round 4 FinalTurnEnded closes the match instead.
 * Meanwhile OnClockSecond starts and stops the hazards. They share one latch,
 * isBattleRoyaleRoundMagicActive, and one sound handle, roundEffectSound, which has to be stopped
 * before it is overwritten or the old sound can no longer be reached.
 */
#include "match/controller/modes/BattleRoyaleMode.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "match/controller/GameController.h"

namespace vq {

namespace {

/// The win-in-row counter and the best score of a round (1 to 4) of a line-up size; null for another size.
int* WinInRow(Player& p, int count) {
    switch (count) {
        case 10: return &p.BattleRoyale10WinInRow;
        case 20: return &p.BattleRoyale20WinInRow;
        case 40: return &p.BattleRoyale40WinInRow;
        default: return nullptr;
    }
}

int* TopScore(Player& p, int count, int round) {
    int* const rows[3][4] = {
        {&p.BattleRoyale10Round1TopScore, &p.BattleRoyale10Round2TopScore, &p.BattleRoyale10Round3TopScore,
         &p.BattleRoyale10Round4TopScore},
        {&p.BattleRoyale20Round1TopScore, &p.BattleRoyale20Round2TopScore, &p.BattleRoyale20Round3TopScore,
         &p.BattleRoyale20Round4TopScore},
        {&p.BattleRoyale40Round1TopScore, &p.BattleRoyale40Round2TopScore, &p.BattleRoyale40Round3TopScore,
         &p.BattleRoyale40Round4TopScore},
    };
    // Maps the line-up size to a row and the round to a column: size 20 in round 3 gives
    // rows[1][2], the field BattleRoyale20Round3TopScore. Another size gives -1, which the next
    // check turns into null before the array is indexed.
    const int size = count == 10 ? 0 : count == 20 ? 1 : count == 40 ? 2 : -1;
    if (size < 0 || round < 1 || round > 4) return nullptr;
    return rows[size][round - 1];
}

/// The bound tables, read once per run.
const BattleRoyaleBotTables* Tables(std::string& error) {
    // The static is initialised on the first call and keeps a failure as well as a success, so a
    // BattleRoyaleTablesError is reported again on later calls without a second load.
    static const auto loaded = []() -> std::pair<std::unique_ptr<BattleRoyaleBotTables>, std::string> {
        try {
            return {std::make_unique<BattleRoyaleBotTables>(BattleRoyaleBotTables::Load()), ""};
        } catch (const BattleRoyaleTablesError& e) {
            return {nullptr, e.what()};
        }
    }();
    error = loaded.second;
    return loaded.first.get();
}

}  // namespace

void BattleRoyaleMode::OpenMatch() {
    vq::BattleRoyale& lineUp = Hub().BattleRoyale();
    std::string why = BattleRoyaleTable::CheckLineUp(lineUp);
    // The tables are read only when the line-up check gave no reason to refuse. Either failure
    // leaves `tables` null and its reason in `why`, so one branch handles both.
    const BattleRoyaleBotTables* tables = why.empty() ? Tables(why) : nullptr;
    if (!tables) {
        engine::Debug::LogError("The battle royale cannot start (" + why + "); back to the menu");
        // Set before leaving, because CountsAsGamePlayed and RecordMatchStart read it to keep a
        // refused match out of the statistics. The early return also skips the base opening and
        // leaves table_ null, which the other methods check for.
        refused_ = true;
        Model().IsGameFinished = true;
        c.isWaitState = true;
        StopAllAndLoadMenu();
        return;
    }
    // A size without a counter yields null, and the bot score settings then get a streak of 0.
    const int* winInRow = WinInRow(Hub().Player1(), lineUp.PlayersCount);
    table_ = c.gameObject()->AddComponent<BattleRoyaleTable>();
    table_->Init(*lineUp.Players, BattleRoyaleBotScoreSettings(lineUp.PlayersCount, winInRow ? *winInRow : 0, *tables));
    View().battleRoyaleTable = table_;
    View().ShowBattleRoyaleTable();
    MatchMode::OpenMatch();
}

void BattleRoyaleMode::StartBotRound() {
    if (!table_) return;
    table_->SetBotRound(Model().Round(), Model().RoundTime);
    View().SetBattleRoyaleRedLine();
}

Script BattleRoyaleMode::Intro() {
    Script s;
    s.Do([this] {
        Services().PlaySFX("Round1");
        Services().PlayMusic("BattleRoyaleRound1", 1);
    });
    s.Wait(1.0f);
    s.Do([this] { Services().PlaySFX("BattleRoyale"); });
    s.Wait(2.0f);
    s.Do([this] {
        Services().PlaySFX("ReadyGo");
        // The bot scores are rolled before the turn check starts, so the table is ready when the
        // player's first turn begins, three seconds into the script.
        StartBotRound();
        c.StartCheckTurn(0);
    });
    s.Wait(1.0f);
    return s;
}

// A refused match neither counts nor loads an ad. A size other than 10, 20 or 40 counts nothing
// but still loads one.
void BattleRoyaleMode::RecordMatchStart(Player& player1) {
    if (refused_) return;
    switch (Hub().BattleRoyale().PlayersCount) {
        case 10: ++player1.BattleRoyale10MatchPlayed; break;
        case 20: ++player1.BattleRoyale20MatchPlayed; break;
        case 40: ++player1.BattleRoyale40MatchPlayed; break;
        default: break;
    }
    Services().LoadInterstitial();
}

// Returns true while the turn must stay open. Round 4 stays open as long as the clock runs,
// whatever balls are left; the other rounds do so only when the balls are gone, and show the
// notice. Once the clock has stopped the notice is closed and the turn may end.
bool BattleRoyaleMode::HoldsEndedTurn() {
    GameModel& m = Model();
    if (m.Round() == 4 && c.isTimerEnabled) return true;
    if (m.Player(m.PlayerTurnId()).BallsLeft() <= 0 && c.isTimerEnabled) {
        View().SetOutOfBallsPopup(true);
        return true;
    }
    if (!c.isTimerEnabled) View().SetOutOfBallsPopup(false);
    return false;
}

bool BattleRoyaleMode::FinalTurnEnded() {
    if (Model().Round() != 4) return false;
    EndBattleRoyale();
    return true;
}

// Reads ScorePerRound, so it must run before SetupBattleRoyaleRound clears that field. Only a
// strictly higher score is stored: with a best of 300, another 300 returns false. The change is
// made in memory, and saving is left to the caller.
bool BattleRoyaleMode::KeepBestScore(int round) {
    int* top = TopScore(Hub().Player1(), Hub().BattleRoyale().PlayersCount, round);
    const int score = Model().Player(0).ScorePerRound;
    if (!top || score <= *top) return false;
    *top = score;
    return true;
}

void BattleRoyaleMode::EndBattleRoyale() {
    GameModel& m = Model();
    c.isBattleRoyaleRoundMagicActive = false;
    c.isShakeActive = false;
    // The earthquake may have moved the camera, so it goes back to its start position once the
    // shake is off.
    if (c.Camera) c.Camera->transform()->SetPosition(c.cameraStartPos);
    MatchServices::Stop(c.roundEffectSound);
    View().SetRainEffect(false);
    View().SetCobraBlock(false);
    m.IsGameFinished = true;
    c.isWaitState = true;
    if (table_) {
        table_->CheckElimination(4);
        View().OnBattleRoyaleRanked();
        // The position is read after the final ranking, and the win is set before StartSetWinner
        // begins the result.
        if (table_->PlayerPosition() == 1) m.Player(0).IsWin = true;
    }
    StartSetWinner();
    // Saved with the result.
    KeepBestScore(4);
}

// Builds the script between two rounds: ranking, announcement, optional ad break, then the new
// round's set-up. The two flags live in shared pointers because the steps run after this method
// has returned, when plain locals would be gone.
Script BattleRoyaleMode::RoundEnds(bool& decided) {
    Script s;
    auto announce = std::make_shared<bool>(false);
    auto adBreak = std::make_shared<bool>(false);
    s.Do([this, announce] {
        GameModel& m = Model();
        if (c.isBattleRoyaleRoundMagicActive) {
            c.isBattleRoyaleRoundMagicActive = false;
            View().SetStormEffect(false);
            MatchServices::Stop(c.roundEffectSound);
        }
        // The round is advanced before the check, so after round 1 the table is asked with 2, and
        // the later steps all see the new round.
        m.SetRound(m.Round() + 1);
        const bool out = table_ && table_->CheckElimination(m.Round());
        View().OnBattleRoyaleRanked();
        if (out) {
            c.isWaitState = true;
            m.IsGameFinished = true;
            m.Player(1).IsWin = true;
            StartSetWinner();
        }
        *announce = m.Round() != 4 && !m.IsGameFinished;
    });
    // A player who went out sees nothing more of the script.
    s.Step([this] { return Model().IsGameFinished ? Script::Stop() : Script::Go(); });
    // The new round's announcement.
    s.Step([this, announce] {
        // Round 4 skips these steps because BattleRoyaleRound4Prepare makes its own announcement.
        // For rounds 2 and 3 the wait state holds through 1 + 2 + 1 = 4 seconds.
        if (!*announce) return Script::Go();
        const int round = Model().Round();
        c.isWaitState = true;
        View().ClearSharkAttack();
        Services().PlaySFX("Round" + std::to_string(round));
        Services().PlayMusic("BattleRoyaleRound" + std::to_string(round), 1);
        return Script::WaitFor(1.0f);
    });
    s.Step([this, announce] {
        if (!*announce) return Script::Go();
        Services().PlaySFX("BattleRoyale");
        return Script::WaitFor(2.0f);
    });
    s.Step([this, announce] {
        if (!*announce) return Script::Go();
        Services().PlaySFX("ReadyGo");
        return Script::WaitFor(1.0f);
    });
    s.Do([this, announce] {
        if (*announce) c.isWaitState = false;
    });
    // The ad break before the last round.
    s.Step([this, adBreak] {
        const GameModel& m = Model();
        // The break needs an ad that is already loaded; without one the script goes straight on to
        // the set-up. With one, it pauses two seconds, then shows the notice for two more before
        // the ad.
        if (!Services().IsInterstitialLoaded() || m.Round() != 4 || m.IsGameFinished) return Script::Go();
        *adBreak = true;
        c.isWaitState = true;
        return Script::WaitFor(2.0f);
    });
    s.Step([this, adBreak] {
        if (!*adBreak) return Script::Go();
        View().SetAdPopup(true);
        return Script::WaitFor(2.0f);
    });
    s.Do([this, adBreak] {
        if (!*adBreak) return;
        View().SetAdPopup(false);
        c.isAdWatched = true;
        ShowInterstitial();
    });
    // The ad's close clears the wait.
    s.Step([this, adBreak] { return *adBreak && c.isWaitState ? Script::RepeatAfter(0.5f) : Script::Go(); });
    s.Do([this, adBreak] {
        if (*adBreak) {
            c.isAdWatched = false;
            Services().LoadInterstitial();
        }
        // Runs last, with or without an ad, so the new round's clock and hazards do not start
        // behind it.
        SetupBattleRoyaleRound();
    });
    return s;
}

// Expects the round to be advanced already: case 2 stores the best score of round 1, and so on.
// Round 1 has no case, as Intro starts it.
void BattleRoyaleMode::SetupBattleRoyaleRound() {
    GameModel& m = Model();
    for (auto& p : m.Players) {
        p->SetSpecialPoints(0);
        p->IsSpecialMagicActive = false;
    }
    // A match that is already finished still gets its last best score stored, but no new hazards,
    // clock or bot scores.
    const bool finished = m.IsGameFinished;
    switch (m.Round()) {
        case 2:
            if (KeepBestScore(1)) Hub().SaveProfileData();
            if (finished) break;
            m.RoundTime = 35;
            View().StartSharkAttack();
            StartBotRound();
            break;
        case 3:
            View().ClearSharkAttack();
            if (KeepBestScore(2)) Hub().SaveProfileData();
            if (finished) break;
            m.RoundTime = 30;
            MatchServices::Stop(c.roundEffectSound);
            c.roundEffectSound = Services().PlaySFX("CobraAttackPlate");
            View().SetCobraBlock(true);
            StartBotRound();
            break;
        case 4:
            View().SetCobraBlock(false);
            MatchServices::Stop(c.roundEffectSound);
            if (!finished) {
                m.RoundTime = 110;
                c.isWaitState = true;
                // Only the waiting phase begins here; the hazards and bot scores of round 4 follow
                // at the end of that routine.
                c.StartCoroutine(BattleRoyaleRound4Prepare());
            }
            if (KeepBestScore(3)) Hub().SaveProfileData();
            break;
        default:
            break;
    }
    // Cleared last, after KeepBestScore has read the finished round's score.
    m.Player(0).ScorePerRound = 0;
}

engine::Routine BattleRoyaleMode::BattleRoyaleRound4Prepare() {
    View().BattleRoyalePopupFirstOpen(true);
    co_await engine::WaitForSeconds{5.0f};
    View().BattleRoyalePopupPrepare();
    View().BattleRoyalePopupSetTimer1(5);
    co_await engine::WaitForSeconds{1.0f};
    // The break at 1 is the loop's only exit. The popup already shows 5; the passes for n = 5, 4,
    // 3 and 2 show 4, 3, 2 and 1 for a second each. With the waits before it, the whole opening
    // takes 5 + 1 + 4 = 10 seconds.
    for (int n = 5;; --n) {
        if (n == 5) {
            Services().PlaySFX("Round4");
            Services().PlayMusic("BattleRoyaleRound4", 1);
        }
        if (n == 4) Services().PlaySFX("BattleRoyale");
        if (n == 2) Services().PlaySFX("ReadyGo");
        if (n == 1) break;
        View().BattleRoyalePopupSetTimer1(n - 1);
        co_await engine::WaitForSeconds{1.0f};
    }
    View().BattleRoyalePopupFirstOpen(false);
    // Throwing is released only after the countdown, together with the hazards and the bot scores.
    c.isWaitState = false;
    View().StartSharkAttack();
    MatchServices::Stop(c.roundEffectSound);
    c.roundEffectSound = Services().PlaySFX("CobraAttackPlate");
    View().SetCobraBlock(true);
    StartBotRound();
}

engine::Routine BattleRoyaleMode::BattleRoyaleUnlimitedPrepare() {
    c.isBattleRoyaleRoundMagicActive = true;
    c.isWaitState = true;
    View().ClearSharkAttack();
    View().SetCobraBlock(false);
    MatchServices::Stop(c.roundEffectSound);
    // Setting the clock to 61 leaves ten seconds of unlimited throws until OnClockSecond ends them
    // at 51.
    c.timer = 61;
    View().UpdateTimer(c.timer);
    View().BattleRoyalePopupSecondOpen(true);
    View().BattleRoyalePopupSetTimer1(5);
    // The numbers 5 to 1 stand for one second each, the last one through the wait after the loop.
    for (int n = 4; n >= 1; --n) {
        co_await engine::WaitForSeconds{1.0f};
        View().BattleRoyalePopupSetTimer1(n);
    }
    co_await engine::WaitForSeconds{1.0f};
    View().BattleRoyalePopupSecondOpen(false);
    View().BattleRoyalePopupThirdOpen(true);
    c.isWaitState = false;
    // The latch must be open again by second 51, or the branch that ends the unlimited throws
    // would be skipped.
    c.isBattleRoyaleRoundMagicActive = false;
    c.isUnlimitedThrows = true;
    View().ShowProjector();
    View().FlashActive(true);
    View().SetInfinitiSignState(true);
}

// The clock counts down, so round 4 meets these branches from the bottom up: 66, 51, 30, 20. The
// latch makes each start fire once and ties the phases together: 51 closes it, 30 opens it, and 20
// can then start the earthquake.
void BattleRoyaleMode::OnClockSecond(int n) {
    GameModel& m = Model();
    if (n == 10 && m.Round() == 2 && !c.isBattleRoyaleRoundMagicActive) {
        c.isBattleRoyaleRoundMagicActive = true;
        View().SetStormEffect(true);
        MatchServices::Stop(c.roundEffectSound);
        c.roundEffectSound = Services().PlaySFX("Storm");
    }
    if (m.Round() != 4) return;
    if (n == 20 && !c.isBattleRoyaleRoundMagicActive) {
        c.isBattleRoyaleRoundMagicActive = true;
        c.shakeAmount = m.EarthquakePower;
        c.isShakeActive = true;
        View().SetRainEffect(true);
        MatchServices::Stop(c.roundEffectSound);
        c.roundEffectSound = Services().PlaySFX("RainOwl");
        View().SetCobraBlock(true);
    }
    if (n == 30 && c.isBattleRoyaleRoundMagicActive) {
        m.IsBattleRoyaleDropActive = false;
        c.isBattleRoyaleRoundMagicActive = false;
        Drops().ClearAllDrops();
    }
    if (n == 51 && !c.isBattleRoyaleRoundMagicActive) {
        c.isBattleRoyaleRoundMagicActive = true;
        c.isUnlimitedThrows = false;
        View().BattleRoyalePopupThirdOpen(false);
        // The extra balls of the unlimited phase go away and the main ball, if there is one,
        // becomes active for normal throws again.
        DestroyExtraBalls();
        if (c.ball) c.ball->gameObject()->SetActive(true);
        m.IsBattleRoyaleDropActive = true;
        Drops().SpawnDrop(&m, 0, false, false);
        View().HideProjector();
        View().FlashActive(false);
        View().SetInfinitiSignState(false);
    }
    if (n == 66 && !c.isBattleRoyaleRoundMagicActive) c.StartCoroutine(BattleRoyaleUnlimitedPrepare());
}

void BattleRoyaleMode::OnBallRunEnded() {
    GameModel& m = Model();
    if (m.Round() == 4) Drops().SpawnDrop(&m, 0, false, false);
    if (m.Round() == 3) View().SetTwoRandomBlueHoles();
}

void BattleRoyaleMode::OnPointsScored(int points) {
    // Without a table, as in a refused match, the points are dropped.
    if (table_) table_->AddPlayerScore(points);
}

Script BattleRoyaleMode::AfterResults(bool isOpponentSurrender) {
    // The battle royale's reward popup leads back to the menu.
    Script s;
    // Stops the script at once, so no later step in it can run.
    s.Step([] { return Script::Stop(); });
    return s;
}

}  // namespace vq
