#include "match/controller/modes/BattleRoyaleMode.h"

#include <memory>

#include "engine/core/Transform.h"
#include "match/controller/GameController.h"

namespace vq {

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
        View().SetupBattleRoyaleBots();
        c.StartCheckTurn(0);
    });
    s.Wait(1.0f);
    return s;
}

void BattleRoyaleMode::RecordMatchStart(Player& player1) {
    switch (Hub().BattleRoyale().PlayersCount) {
        case 10: ++player1.BattleRoyale10MatchPlayed; break;
        case 20: ++player1.BattleRoyale20MatchPlayed; break;
        case 40: ++player1.BattleRoyale40MatchPlayed; break;
        default: break;
    }
    Services().LoadInterstitial();
}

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

void BattleRoyaleMode::EndBattleRoyale() {
    GameModel& m = Model();
    c.isBattleRoyaleRoundMagicActive = false;
    c.isShakeActive = false;
    if (c.Camera) c.Camera->transform()->SetPosition(c.cameraStartPos);
    MatchServices::Stop(c.roundEffectSound);
    View().SetRainEffect(false);
    View().SetCobraBlock(false);
    m.IsGameFinished = true;
    c.isWaitState = true;
    if (View().RankBattleRoyale()) m.Player(0).IsWin = true;
    StartSetWinner();
    Player& player1 = Hub().Player1();
    const int best = m.Player(0).ScorePerRound;
    int* top = nullptr;
    switch (Hub().BattleRoyale().PlayersCount) {
        case 10: top = &player1.BattleRoyale10Round4TopScore; break;
        case 20: top = &player1.BattleRoyale20Round4TopScore; break;
        case 40: top = &player1.BattleRoyale40Round4TopScore; break;
        default: break;
    }
    if (top && best > *top) *top = best;
}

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
        m.SetRound(m.Round() + 1);
        if (View().IsLocalPlayerEliminated()) {
            c.isWaitState = true;
            m.IsGameFinished = true;
            m.Player(1).IsWin = true;
            StartSetWinner();
        }
        *announce = m.Round() != 4 && !m.IsGameFinished;
    });
    // The new round's announcement.
    s.Step([this, announce] {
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
        Rounds().SetupRound();
    });
    return s;
}

void BattleRoyaleMode::OnClockSecond(int n) {
    GameModel& m = Model();
    if (n == 10 && m.Round() == 2 && !c.isBattleRoyaleRoundMagicActive) {
        c.isBattleRoyaleRoundMagicActive = true;
        View().SetStormEffect(true);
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
        View().EndUnlimitedThrowsView();
        DestroyExtraBalls();
        m.IsBattleRoyaleDropActive = true;
        Drops().SpawnDrop(&m, 0, false, false);
        if (c.ball) c.ball->gameObject()->SetActive(true);
    }
    if (n == 66 && !c.isBattleRoyaleRoundMagicActive) Rounds().StartUnlimitedThrowsPreparation();
}

void BattleRoyaleMode::OnBallRunEnded() {
    GameModel& m = Model();
    if (m.Round() == 4) Drops().SpawnDrop(&m, 0, false, false);
    if (m.Round() == 3) View().SetTwoRandomBlueHoles();
}

void BattleRoyaleMode::OnPointsScored(int points) { View().AddBattleRoyaleScore(points); }

Script BattleRoyaleMode::AfterResults(bool isOpponentSurrender) {
    Script s;
    s.Step([] { return Script::Stop(); });
    return s;
}

}  // namespace vq

