/*
 * Runs the end of a match once: banner, records, trophies and save, then an interstitial or a
 * pause, and for some game types a reward popup. Bind has to come first, as the sequence won't
 * start without a model and a hub. ShowWinPopup sets the order, and the game type's rules row
 * decides which steps apply, including the handlers that RecordWin and RecordLoss call last. After
 * an ad, control comes back through adCallBack to OnAdsWatched, which opens the popup.
 */
#include "match_view/results/GameViewResults.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "match_view/results/BattleRoyaleRewardPopups.h"

namespace vq {

namespace {

constexpr const char* MenuScene = "Menu";

/// The tournament's final round index (before the win is counted) for its size; -1 for an unknown size.
int FinalRound(int playersCount) {
    // Rounds count from 0, so 8 players play rounds 0, 1 and 2, and each doubling of the size adds
    // one round.
    switch (playersCount) {
        case 8: return 2;
        case 16: return 3;
        case 32: return 4;
        default: return -1;
    }
}

}  // namespace

// Without bound services the fallback member answers, so callers need no null test.
ResultServices& GameViewResults::Services() { return services ? *services : fallback_; }

// OnDestroy removes this same pair of object and method; the two calls have to stay in step.
void GameViewResults::Awake() { adCallBack.Add(this, &GameViewResults::OnAdsWatched); }

void GameViewResults::OnDestroy() { adCallBack.Remove(this, &GameViewResults::OnAdsWatched); }

void GameViewResults::Bind(GameModel* model, MatchHub* matchHub, ResultServices* resultServices, MatchView* matchView,
                           TrophyManager::BattleRoyaleRows* battleRoyalePlayers, const std::vector<BallSO>* balls) {
    gameModel = model;
    hub = matchHub;
    services = resultServices;
    view = matchView;
    BattleRoyalePlayers = battleRoyalePlayers;
    // Built only with a hub, which supplies its sources. ShowWinPopup therefore tests the pointer
    // before it awards trophies.
    if (hub) trophyManager = std::make_unique<TrophyManager>(model, battleRoyalePlayers, TrophySources::FromMatch(*hub, balls));
    // The popups read the hub and services when they open, so they get them here, ahead of the
    // sequence. A popup that isn't set is skipped.
    for (const auto& ref : {EndGamePopup, EndGamePopupCasual, EndGamePopupBattleRoyale}) {
        if (RewardPopup* popup = ref.get()) {
            popup->hub = hub;
            popup->services = services;
        }
    }
    // The table rows belong to the battle royale's popup alone, so they are handed over only if
    // the cast succeeds.
    if (auto* royale = dynamic_cast<vq::EndGamePopupBattleRoyale*>(EndGamePopupBattleRoyale.get()))
        royale->battleRoyalePlayers = battleRoyalePlayers;
}

void GameViewResults::BeginResultSequence() {
    if (started_) {
        engine::Debug::LogWarning("The result sequence of this match has already started");
        return;
    }
    if (!gameModel || !hub) {
        engine::Debug::LogError("The result sequence needs a bound match");
        return;
    }
    // Set before the coroutine starts, so a second call during the sequence is turned away. A call
    // refused for lack of a binding leaves it false and can be repeated after Bind.
    started_ = true;
    StartCoroutine(ShowWinPopup());
}

void GameViewResults::CloseWinPopup() {
    if (vq::WinPopup* banner = WinPopup.get()) banner->gameObject()->SetActive(false);
}

void GameViewResults::OpenBanner(const PlayerModel& row, bool isWin) {
    vq::WinPopup* banner = WinPopup.get();
    if (!banner) return;
    banner->gameObject()->SetActive(true);
    // A row without a player record still gets its banner, with an empty name.
    banner->Open(row.Player ? row.Player->Name.value_or("") : "", isWin);
}

// Moves the active, unfinished missions on by this match's result. It changes Progress but doesn't
// set IsFinished, and it leaves saving to the caller.
void GameViewResults::CheckDailyMissions() {
    Player& profile = hub->Player1();
    if (!profile.DailyMissionsData || !profile.DailyMissionsData->Missions) return;
    GameModel& m = *gameModel;
    // With fewer than two rows there is no winner or loser, and of the missions below only
    // TestTube can still advance.
    const bool twoRows = m.Players.size() >= 2;
    const PlayerModel* winner = twoRows ? &m.Player(m.PlayerWinId()) : nullptr;
    const PlayerModel* loser = twoRows ? &m.Player(GameModel::GetOpponentId(m.PlayerWinId())) : nullptr;
    const PlayerModel& local = m.Player(m.GetPlayerId());
    // True only with two rows, so the cases below may use winner and loser without a null test
    // once it holds.
    const bool localWon = winner && !winner->IsBot();

    for (const auto& mission : *profile.DailyMissionsData->Missions) {
        if (!mission || !mission->IsActive || mission->IsFinished) continue;
        // TestTube missions advance whatever the game type; the others need their kind listed in
        // the type's rules row.
        if (mission->MissionType != DailyMissionsType::TestTube && !Advances(mission->MissionType)) continue;
        switch (mission->MissionType) {
            case DailyMissionsType::Wins:
                if (localWon) ++mission->Progress;
                break;
            case DailyMissionsType::Points:
                // Assigned, not added: the progress is the score of this won match alone.
                // ScoreMoreOpponent treats its margin the same way.
                if (localWon) mission->Progress = winner->Score();
                break;
            case DailyMissionsType::Characters: {
                if (!localWon || !winner->Player) break;
                // The list is created at the first win that needs it. It holds each character
                // once, so a second win with the same one adds no progress.
                if (!mission->CharactersPlayed) mission->CharactersPlayed = NewList<int>();
                auto& played = *mission->CharactersPlayed;
                const int id = winner->Player->CharacterId;
                if (std::find(played.begin(), played.end(), id) != played.end()) break;
                played.push_back(id);
                ++mission->Progress;
                break;
            }
            case DailyMissionsType::ScoreMoreOpponent:
                if (localWon) mission->Progress = winner->Score() - loser->Score();
                break;
            case DailyMissionsType::FriendMatch:
                if (twoRows && m.PlayerWinId() == 0) mission->Progress = 1;
                break;
            case DailyMissionsType::TestTube:
                mission->Progress = local.TestTubesActivatedCount;
                break;
            case DailyMissionsType::Tournament: {
                if (!twoRows) break;
                const vq::Tournament& t = hub->Tournament();
                // Counts a tournament when it ends for the player, by a loss or by winning the
                // final. With 16 players a win in round 1 adds nothing, while a win in round 3
                // adds one.
                const bool wonFinal = localWon && t.Round == FinalRound(t.PlayersCount);
                if (!localWon || wonFinal) ++mission->Progress;
                break;
            }
            case DailyMissionsType::BlitzMatch:
                if (localWon) ++mission->Progress;
                break;
        }
    }
}

void GameViewResults::AddWorldTourTotals() {
    GameModel& m = *gameModel;
    MonthlyEventData& tour = hub->Player1().MonthlyEventData;
    // Both sides' scores are summed, after a win as after a loss.
    tour.TotalScoreGot += m.Player(m.GetPlayerId()).Score();
    tour.TotalScoreAIGot += m.Player(m.GetBotId()).Score();
}

void GameViewResults::PostWorldTourPoints(int points) {
    hub->Player1().MonthlyEventData.CurrentScore += points;
    Services().UpdateMontlyEventLeaderboard(points);
    // The popup reads this field for its world-tour score line, so it has to be set before the
    // popup opens.
    gameModel->MonthlyEventGameScore = points;
}

void GameViewResults::RecordLoss(int loser, int winner) {
    GameModel& m = *gameModel;
    Player& profile = hub->Player1();
    const Rules& rules = ModelRules();
    const int lost = m.Player(loser).Score();
    ++profile.WeekendPiggyData.GamesPlayed;
    // This streak ends only in game types that count it, while CurrentWinStreak ends with each
    // recorded loss.
    if (rules.winStreak) profile.WinStreak1vs1Blitz = 0;
    profile.CurrentWinStreak = 0;
    profile.AllGamesScore += lost;
    profile.HighestGameScore = std::max(profile.HighestGameScore, lost);
    // A pointer to a member function, null for types without records of their own. It runs after
    // the general counters are done.
    if (rules.onLoss) (this->*rules.onLoss)(loser, winner);
}

void GameViewResults::TournamentLoss(int loser, int winner) {
    GameModel& m = *gameModel;
    vq::Tournament& t = hub->Tournament();
    // The tournament's own score adds up over its matches, while the two players' scores below
    // hold this match alone.
    t.TournamentScore += m.Player(m.GetPlayerId()).Score();
    hub->Player1().TournamentData.TournamentScore = m.Player(loser).Score();
    if (t.Opponent) t.Opponent->TournamentData.TournamentScore = m.Player(winner).Score();
    // The round moves on after a loss too, so anything that needs the round just played must read
    // it before this line.
    ++t.Round;
}

void GameViewResults::WorldTourLoss(int loser, int winner) {
    GameModel& m = *gameModel;
    if (!m.IsMonthlyEventGame) return;
    AddWorldTourTotals();
    const int behind = m.Player(m.GetBotId()).Score() - m.Player(m.GetPlayerId()).Score();
    // A loss pays 50 points less one for each full 100 behind: 1230 behind gives 50 - 12 = 38. At
    // 5099 the result is 0, and from 5100 on the formula would go negative, so 0 is given instead.
    PostWorldTourPoints(behind < 5100 ? 50 - behind / 100 : 0);
}

void GameViewResults::RecordTournamentWin() {
    Player& profile = hub->Player1();
    const vq::Tournament& t = hub->Tournament();
    TournamentData& d = profile.TournamentData;
    d.IsWinTournamentRound = true;
    // Each round won sets the flag of the stage it opens; the final won counts the tournament.
    const int final = FinalRound(t.PlayersCount);
    // The final counts the tournament and sets no stage flag. A size of 8 adds to TournamentsWon
    // only; 16 and 32 also raise their own counter and EventsWonTotal.
    if (t.Round == final) {
        ++profile.TournamentsWon;
        if (t.PlayersCount == 16) ++profile.Tournament16Wins;
        if (t.PlayersCount == 32) ++profile.Tournament32Wins;
        if (t.PlayersCount != 8) ++profile.EventsWonTotal;
        return;
    }
    // Stage reached, counted back from the final: semi-final, quarter-final, group of 16, group of 32.
    switch (final - t.Round) {
        // With 16 players the final is round 3, so a win in round 1 gives 3 - 1 = 2 and sets
        // IsWinQuartetFinal. An unknown size gives a negative difference and sets no flag.
        case 1: d.IsWinSemiFinal = true; break;
        case 2: d.IsWinQuartetFinal = true; break;
        case 3: d.IsWinGroup16 = true; break;
        case 4: d.IsWinGroup32 = true; break;
        default: break;
    }
}

void GameViewResults::RecordWin(int winner, int loser) {
    GameModel& m = *gameModel;
    Player& profile = hub->Player1();
    const Rules& rules = ModelRules();
    const int won = m.Player(winner).Score();
    ++profile.Wins;
    ++profile.DailyGamesData.GamesWon;
    ++profile.WeekendPiggyData.GamesPlayed;
    if (rules.winStreak) ++profile.WinStreak1vs1Blitz;
    ++profile.CurrentWinStreak;
    // Compared after the streak was raised, so this win counts towards the longest one.
    profile.LongestWinStreak = std::max(profile.LongestWinStreak, profile.CurrentWinStreak);
    profile.AllGamesScore += won;
    profile.HighestGameScore = std::max(profile.HighestGameScore, won);
    if (rules.onWin) (this->*rules.onWin)(winner, loser);
}

void GameViewResults::TournamentWin(int winner, int loser) {
    GameModel& m = *gameModel;
    const int won = m.Player(winner).Score();
    // Has to come before the round is raised at the end, since it compares the round just played
    // with the final.
    RecordTournamentWin();
    vq::Tournament& t = hub->Tournament();
    t.TournamentScore += won;
    hub->Player1().TournamentData.TournamentScore = won;
    if (t.Opponent) t.Opponent->TournamentData.TournamentScore = m.Player(loser).Score();
    ++t.Round;
}

// Takes the two row ids only to fit the handler type that the rules table stores.
void GameViewResults::CasualWin(int winner, int loser) { ++hub->Player1().Casual1VS1Wins; }

void GameViewResults::WorldTourWin(int winner, int loser) {
    GameModel& m = *gameModel;
    if (!m.IsMonthlyEventGame) return;
    AddWorldTourTotals();
    MonthlyEventData& tour = hub->Player1().MonthlyEventData;
    // The match start entered the day as lost.
    if (tour.MonthlyEventGameResults && !tour.MonthlyEventGameResults->empty())
        tour.MonthlyEventGameResults->back() = MonthlyEventGameResult::Win;
    ++tour.GamesWon;
    // A win pays 100 points plus a tenth of the margin, rounded down: 455 to 300 gives 115.
    PostWorldTourPoints((m.Player(m.GetPlayerId()).Score() - m.Player(m.GetBotId()).Score()) / 10 + 100);
}

void GameViewResults::BattleRoyaleWin(int winner, int loser) {
    Player& profile = hub->Player1();
    OpenBanner(gameModel->Player(0), true);
    // Each line-up size has its own win count and streak. Only 20 and 40 players also raise
    // EventsWonTotal.
    switch (hub->BattleRoyale().PlayersCount) {
        case 10:
            ++profile.BattleRoyale10MatchWon;
            ++profile.BattleRoyale10WinInRow;
            break;
        case 20:
            ++profile.BattleRoyale20MatchWon;
            ++profile.BattleRoyale20WinInRow;
            ++profile.EventsWonTotal;
            break;
        case 40:
            ++profile.BattleRoyale40MatchWon;
            ++profile.BattleRoyale40WinInRow;
            ++profile.EventsWonTotal;
            break;
        default: break;
    }
    // The leaderboard gets the sum over all three sizes, so it is sent after this win was counted.
    Services().UpdateBattleRoyaleLeaderboard(profile.BattleRoyale10MatchWon + profile.BattleRoyale20MatchWon +
                                             profile.BattleRoyale40MatchWon);
}

engine::Routine GameViewResults::ShowWinPopup() {
    GameModel& m = *gameModel;
    Player& profile = hub->Player1();
    const Rules& rules = ModelRules();

    // Ends here with the banner alone: no missions, records, trophies or save.
    if (rules.bannerOnly) {
        OpenBanner(m.Player(0), true);
        co_return;
    }
    // Must stay ahead of RecordWin and RecordLoss: the tournament mission compares the current
    // round with the final, and those two move the round on.
    if (profile.DailyMissionsData && profile.DailyMissionsData->Missions) CheckDailyMissions();
    if (m.Players.size() < 2) {
        engine::Debug::LogWarning("A one-sided match has no result banner");
        co_return;
    }
    const int winner = m.PlayerWinId();
    const int loser = GameModel::GetOpponentId(winner);

    if (rules.friendBanner) {
        // Row 0 is shown whoever won: if row 1 is the winner, the loser is row 0 and its banner
        // says lost.
        const bool won = winner == 0;
        OpenBanner(m.Player(won ? winner : loser), won);
        Services().PlaySFX(won ? "Win" : "Loose");
        co_await engine::WaitForSeconds{2.0f};
        Services().PlaySFX(won ? "YouWin" : "YouLoose");
        // The match's mission progress is kept as every other result is.
        hub->SaveProfileData();
        co_return;
    }

    const bool ranked = rules.ranked;
    // A bot as winner means the local player lost. Records depend on the ranked rule, but trophies
    // are handled either way.
    if (m.Player(winner).IsBot()) {
        if (ranked) RecordLoss(loser, winner);
        if (trophyManager) trophyManager->AddTrpohy(false, m.Player(m.GetPlayerId()));
        if (rules.battleRoyale) {
            // Only the streak of the line-up size just played is broken; the other two go on.
            switch (hub->BattleRoyale().PlayersCount) {
                case 10: profile.BattleRoyale10WinInRow = 0; break;
                case 20: profile.BattleRoyale20WinInRow = 0; break;
                case 40: profile.BattleRoyale40WinInRow = 0; break;
                default: break;
            }
            Services().PlaySFX("StampEliminated");
            // The stamp is an optional callback; without it the sounds and the pause still run.
            if (OpenEliminatedStamp) OpenEliminatedStamp();
            co_await engine::WaitForSeconds{0.5f};
            Services().PlaySFX("Eliminated");
        } else {
            OpenBanner(m.Player(loser), false);
            Services().PlaySFX("Loose");
            co_await engine::WaitForSeconds{2.0f};
            Services().PlaySFX("YouLoose");
        }
    } else {
        OpenBanner(m.Player(winner), true);
        if (ranked) RecordWin(winner, loser);
        if (trophyManager) {
            // In a two-player game on one device the profile earns only what its own side did.
            if (rules.ownSideTrophies)
                trophyManager->AddTrpohy(winner == 0, m.Player(0));
            else
                trophyManager->AddTrpohy(true, m.Player(winner));
        }
        Services().PlaySFX("Win");
        co_await engine::WaitForSeconds{2.0f};
        Services().PlaySFX("YouWin");
    }

    // Saved before the ad or the pause, so leaving the game during either loses none of this
    // result.
    hub->SaveProfileData();
    // Types with neither an ad counter nor the battle royale rule, such as the tournament, end
    // after the save and open no reward popup.
    if (rules.adCounter) {
        int& plays = profile.*rules.adCounter;
        // Here plays refers to the profile's own counter, so its reset needs a second save. With
        // adDue 3, a count of 2 leads to the short pause and the popup. A count that is due with
        // no ad loaded is kept, so the ad can come after a later match.
        if (Services().IsInterstitialLoaded() && plays >= rules.adDue) {
            plays = 0;
            hub->SaveProfileData();
            co_await ShowAdThenPopup(0);
        } else {
            co_await engine::WaitForSeconds{1.5f};
            OpenRewardPopup();
        }
    } else if (rules.battleRoyale) {
        // The ad needs both a loaded interstitial and round 4; in all other cases the popup
        // follows after 3 s.
        if (Services().IsInterstitialLoaded() && m.Round() == 4) {
            co_await ShowAdThenPopup(2.0f);
        } else {
            co_await engine::WaitForSeconds{3.0f};
            OpenRewardPopup();
        }
    }
}

engine::Routine GameViewResults::ShowAdThenPopup(float waitBefore) {
    if (waitBefore > 0) co_await engine::WaitForSeconds{waitBefore};
    if (engine::GameObject* notice = AdPopup.get()) notice->SetActive(true);
    co_await engine::WaitForSeconds{2.0f};
    // The reference is resolved again after the wait, because the notice may have been destroyed
    // in those two seconds.
    if (engine::GameObject* notice = AdPopup.get()) notice->SetActive(false);
    engine::Ref<GameViewResults> self(this);
    // The popup is opened by this callback, not by the coroutine, which ends here. The callback
    // does nothing if the results object is gone by then.
    Services().ShowInterstitial([self] {
        if (GameViewResults* results = self.get()) results->adCallBack.Invoke();
    });
}

void GameViewResults::OpenRewardPopup() {
    // The rules row holds a pointer to one of this object's popup fields, so the choice follows
    // the game type without a switch.
    RewardPopup* popup = (this->*ModelRules().popup).get();
    if (!popup) {
        // Without its popup the match could never be left.
        engine::Debug::LogError("No reward popup for this game type; back to the menu");
        Services().LoadScene(MenuScene);
        return;
    }
    // The popup says how the match ended; the banner behind it would only show through faintly.
    CloseWinPopup();
    popup->Open(gameModel);
}

void GameViewResults::OnAdsWatched() {
    if (view) view->ReleaseMagicAnimations();
    // The popup is chosen by the model's game type, so without a model there is nothing to open.
    // The view's animations are released in either case.
    if (!gameModel) return;
    OpenRewardPopup();
}

}  // namespace vq
