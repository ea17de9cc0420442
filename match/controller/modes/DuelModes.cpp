/*
 * Holds the rules the matches against the computer share, and what the 1v1, casual and tournament
 * matches change. RecordMatchStart updates counters and decides when an ad is loaded,
 * BeforeTurnChange and OnClockSecond act during play, and AfterResults and OnSurrender close the
 * match. The isRankedDuel_ flag switches the ranked parts of the shared rules on.
 */
#include "match/controller/modes/DuelModes.h"

#include <memory>

#include "match/controller/GameController.h"
#include "platform/time/DateTime.h"

namespace vq {

// Every match against the computer -----------------------------------------------------------------------

void ComputerDuelMode::RecordMatchStart(Player& player1) {
    // The short-circuit keeps unranked matches from raising the counter. An ad is loaded once the
    // count reaches 3.
    if (isRankedDuel_ && ++player1.GamesPlayedToAd >= 3) Services().LoadInterstitial();
}

// Must run while the model still names the side that just finished, since its round score is
// compared here. Only a human's new best causes a save.
void ComputerDuelMode::BeforeTurnChange() {
    GameModel& m = Model();
    Opponent().CheckBotEmote(true);
    const PlayerModel& finished = m.Player(m.PlayerTurnId());
    Player& player1 = Hub().Player1();
    if (!finished.IsBot() && finished.ScorePerRound > player1.BestMoveScore) {
        player1.BestMoveScore = finished.ScorePerRound;
        Hub().SaveProfileData();
    }
}

void ComputerDuelMode::OnClockSecond(int second) {
    if (!isRankedDuel_) return;
    GameModel& m = Model();
    if (m.Player(m.PlayerTurnId()).IsBot() && second == m.BotTimer && m.Round() == m.BotRound) {
        const int human = m.GetPlayerId();
        // Checked at one second of one round, and only in the bot's turn. A human at 1500 against
        // a bot at 900 leads by exactly 600, which is enough.
        if (m.Player(human).Score() - m.Player(m.GetBotId()).Score() >= 600) Opponent().CheckBotSurrender();
    }
}

Script ComputerDuelMode::AfterResults(bool isOpponentSurrender) {
    Script s;
    s.Step([] { return Script::Stop(); });
    return s;
}

// A surrender breaks the streaks, but the points scored so far still count towards the totals and
// the highest score. The save comes last so that it covers every change above it.
void ComputerDuelMode::OnSurrender(Player& player1) {
    GameModel& m = Model();
    player1.CurrentWinStreak = 0;
    if (isRankedDuel_) player1.WinStreak1vs1Blitz = 0;
    const int human = m.Player(m.GetPlayerId()).Score();
    player1.AllGamesScore += human;
    if (human > player1.HighestGameScore) player1.HighestGameScore = human;
    // Only a 1v1 can be a world-tour game.
    if (m.IsMonthlyEventGame) {
        player1.MonthlyEventData.TotalScoreGot += human;
        player1.MonthlyEventData.TotalScoreAIGot += m.Player(m.GetBotId()).Score();
    }
    Hub().SaveProfileData();
}

// The 1v1 ------------------------------------------------------------------------------------------------

void DuelMode::OnWorldTourGame(Player& player1) {
    MonthlyEventData& tour = player1.MonthlyEventData;
    tour.Date = platform::DateTime::UtcNow().Date();
    // The list may not exist yet and has to be created before its size is read below.
    if (!tour.MonthlyEventGameResults) tour.MonthlyEventGameResults = NewList<MonthlyEventGameResult>();
    // The day's game counts as lost until it is won; the season counts UTC days, as the date above.
    if (static_cast<int>(tour.MonthlyEventGameResults->size()) != platform::DateTime::UtcNow().Day())
        tour.MonthlyEventGameResults->push_back(MonthlyEventGameResult::Loose);
    // Cycles through 0 to 3: a value of 3 becomes 4 and wraps to 0.
    if (++tour.GamesToChangeAI > 3) tour.GamesToChangeAI = 0;
}

void DuelMode::OnHit(int holeId) {
    GameModel& m = Model();
    m.Player(m.PlayerTurnId()).HitHolesId.push_back(holeId);
}

// The casual 1v1 -----------------------------------------------------------------------------------------

void CasualMode::RecordMatchStart(Player& player1) {
    GameModel& m = Model();
    ++player1.GamesPlayedToAdCasual;
    ++player1.Casual1VS1GamesPlayed;
    ++player1.GamesPlayedToStrongAICasual;
    bool strong = false;
    // Counts 1 to 5 give a normal bot; the sixth match gives the strong one and restarts the
    // count, which is saved at once.
    if (player1.GamesPlayedToStrongAICasual > 5) {
        player1.GamesPlayedToStrongAICasual = 0;
        Hub().SaveProfileData();
        strong = true;
    }
    // All three strength flags are written, so none keeps an earlier value.
    m.IsBotStrong = strong;
    m.IsBotSuperStrong = false;
    m.IsBotWeak = false;
    if (player1.GamesPlayedToAdCasual > 1) Services().LoadInterstitial();
}

// The tournament's matches -------------------------------------------------------------------------------

void TournamentMode::RecordMatchStart(Player& player1) {
    const vq::Tournament& t = Hub().Tournament();
    // Counting only in round 0 counts a tournament once instead of once per match.
    if (t.Round == 0) {
        if (t.PlayersCount == 16) ++player1.Tournament16Played;
        if (t.PlayersCount == 32) ++player1.Tournament32Played;
    }
    Services().LoadInterstitial();
}

Script TournamentMode::AfterResults(bool isOpponentSurrender) {
    Script s;
    auto adShown = std::make_shared<bool>(false);
    s.Wait(5.0f);
    s.Step([this, adShown] {
        const vq::Tournament& t = Hub().Tournament();
        const bool won = Hub().Player1().TournamentData.IsWinTournamentRound;
        // With 16 or 32 players an ad follows a won round, except round 4 or 5 respectively; with
        // 8 players it follows any result. A win in round 3 of 16 qualifies, a loss there does
        // not.
        const bool adMoment = (t.PlayersCount == 32 && won && t.Round != 5) ||
                              (t.PlayersCount == 16 && won && t.Round != 4) || t.PlayersCount == 8;
        if (!adMoment || !Services().IsInterstitialLoaded()) return Script::Go();
        *adShown = true;
        View().SetAdPopup(true);
        return Script::WaitFor(2.0f);
    });
    s.Step([this, adShown] {
        if (!*adShown) return Script::Go();
        // The ad's close loads the menu.
        View().SetAdPopup(false);
        ShowInterstitial();
        return Script::Stop();
    });
    return s;
}

void TournamentMode::OnSurrender(Player& player1) {
    // Cleared ahead of the shared surrender rules, which end by saving the profile.
    Hub().Tournament().IsActive = false;
    ComputerDuelMode::OnSurrender(player1);
}

}  // namespace vq
