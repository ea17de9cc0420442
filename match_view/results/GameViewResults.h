#pragma once
// The match view's end of a match: once the winner is known it advances the daily missions, shows the win or
// lose banner with its sounds, updates the profile's statistics and streaks, the tournament, world-tour and
// battle-royale records, posts world-tour points and battle-royale wins, counts trophies, saves, and hands over
// to the game type's reward popup, with an interstitial ad first when one is due. Friend matches end in the
// rematch prompt. The match view owns one and calls BeginResultSequence when the match controller ends the
// match; it runs once per match.

#include <functional>
#include <memory>
#include <vector>

#include "app/records/BallSO.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "match/controller/MatchView.h"
#include "match/hub/MatchHub.h"
#include "match/models/GameModel.h"
#include "match/trophies/TrophyManager.h"
#include "match_view/results/RematchPopup.h"
#include "match_view/results/ResultServices.h"
#include "match_view/results/RewardPopup.h"
#include "match_view/results/WinPopup.h"

namespace vq {

class GameViewResults : public engine::Component {
public:
    // Scene references -----------------------------------------------------------------------------------
    engine::Ref<vq::WinPopup> WinPopup;
    engine::Ref<vq::RematchPopup> RematchPopup;
    /// The reward popups: 1v1 and Blitz, casual, battle royale.
    engine::Ref<RewardPopup> EndGamePopup, EndGamePopupCasual, EndGamePopupBattleRoyale;
    /// The notice shown before an interstitial.
    engine::Ref<engine::GameObject> AdPopup;
    /// Opens the battle royale's eliminated stamp (set by the battle-royale screen).
    std::function<void()> OpenEliminatedStamp;
    /// Raised when the interstitial this sequence showed is over; OnAdsWatched is subscribed.
    engine::Event<> adCallBack;

    // Wiring (Bind) ----------------------------------------------------------------------------------------
    MatchHub* hub = nullptr;
    ResultServices* services = nullptr;
    /// The match view, whose loaded animations are released before a reward popup opens.
    MatchView* view = nullptr;
    GameModel* gameModel = nullptr;
    /// The battle-royale participants in table order (none outside a battle royale).
    TrophyManager::BattleRoyaleRows* BattleRoyalePlayers = nullptr;
    std::unique_ptr<TrophyManager> trophyManager;

    /// Binds the match: its model, the hub, the services, the view, the battle-royale table and the ball table
    /// the trophy rules read; makes the trophy rules and hands the hub and services to the reward popups.
    void Bind(GameModel* model, MatchHub* matchHub, ResultServices* resultServices, MatchView* matchView,
              TrophyManager::BattleRoyaleRows* battleRoyalePlayers, const std::vector<BallSO>* balls);

    /// Starts ShowWinPopup, once per match; later calls do nothing.
    void BeginResultSequence();
    engine::Routine ShowWinPopup();
    /// Hides the banner (before the rematch prompt opens).
    void CloseWinPopup();
    /// Advances the daily missions from the finished match.
    void CheckDailyMissions();
    /// The interstitial is over (or failed): the game type's reward popup opens.
    void OnAdsWatched();

    bool isSequenceStarted() const { return started_; }

    void Awake() override;
    void OnDestroy() override;

private:
    /// How the end of a match differs by game type; the rows are in GameViewResultRules.cpp.
    struct Rules {
        /// The banner alone: no missions, records or popup (practice).
        bool bannerOnly = false;
        /// The local side's banner and sounds, no records (the friend match).
        bool friendBanner = false;
        /// Wins and losses count in the profile's statistics and records.
        bool ranked = false;
        /// The 1v1's and Blitz's win streak.
        bool winStreak = false;
        /// The battle royale's end: the eliminated stamp on a loss, its ad before the last round's popup.
        bool battleRoyale = false;
        /// On one device the profile earns only the trophies of its own side.
        bool ownSideTrophies = false;
        /// The daily missions a match of this type advances (the test-tube mission counts in every type).
        std::vector<DailyMissionsType> missions{};
        /// Games since the last ad on the profile and how many make one due before the reward popup; none: the
        /// popup does not open here (unless it is the battle royale's).
        int Player::*adCounter = nullptr;
        int adDue = 0;
        /// The reward popup of the type.
        engine::Ref<RewardPopup> GameViewResults::*popup = &GameViewResults::EndGamePopup;
        /// The type's own records of a win and of a loss.
        void (GameViewResults::*onWin)(int winner, int loser) = nullptr;
        void (GameViewResults::*onLoss)(int loser, int winner) = nullptr;
    };
    static const Rules& RulesOf(GameType type);
    const Rules& ModelRules() const;
    bool Advances(DailyMissionsType mission) const;

    void OpenBanner(const PlayerModel& row, bool isWin);
    void PlayWinSounds();
    void RecordLoss(int loser, int winner);
    void RecordWin(int winner, int loser);
    void RecordTournamentWin();
    // The records of one game type.
    void TournamentWin(int winner, int loser);
    void TournamentLoss(int loser, int winner);
    void WorldTourWin(int winner, int loser);
    void WorldTourLoss(int loser, int winner);
    void CasualWin(int winner, int loser);
    void BattleRoyaleWin(int winner, int loser);
    void AddWorldTourTotals();
    void PostWorldTourPoints(int points);
    void OpenRewardPopup();
    engine::Routine ShowAdThenPopup(float waitBefore);
    ResultServices& Services();

    bool started_ = false;
    ResultServices fallback_;
};

}  // namespace vq
