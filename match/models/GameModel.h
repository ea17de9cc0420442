#pragma once
// The whole state of one running match: the sides, round, turn, clock length, the computer opponent's
// strength and the drop and magic effects in force. Built for a game type from the hub's hand-over fields.

#include <memory>
#include <vector>

#include "app/records/Enums.h"
#include "framework/observable/Observable.h"
#include "match/hub/MatchHub.h"
#include "match/models/PlayerModel.h"

namespace vq {

class GameModel : public Observable {
public:
    GameModel(vq::GameType gameType, MatchHub& hub);

    int Round() const { return round; }
    void SetRound(int v);
    int Turn() const { return turn; }
    void SetTurn(int v);

    /// Index 0 is the local player, 1 the opponent; one-side games hold index 0 only.
    std::vector<std::unique_ptr<PlayerModel>> Players;
    /// The match has a result (or is being ended).
    bool IsGameFinished = false;
    /// Seconds on the clock for one turn.
    int RoundTime = 35;
    vq::GameType GameType = vq::GameType::OneVsOne;
    /// Daily challenge: prize coins won, tries used, and the target hole 0 to 4.
    int DailyChallageWin = 0;
    int DailyChallageTrys = 0;
    int DailyChallangeWinHoleId = 0;
    /// Whole second of the clock at which the computer may send an emote in this turn.
    int EmoteTimer = 0;
    /// Shake amount of the earthquake effects.
    float EarthquakePower = 0.035f;
    /// Whole second of the clock at which a trailing computer opponent may surrender, and in which round.
    int BotTimer = 0;
    int BotRound = 0;
    bool IsBotStrong = false;
    bool IsBotSuperStrong = false;
    bool IsBotWeak = false;
    /// Total score a weak opponent aims to stay under.
    int WeakBotTotalScoreLimit = 0;
    // A tube of that colour was caught and its effect is armed, then in force.
    bool IsGreenTubeActive = false;
    bool IsPurpleTubeActive = false;
    bool IsYellowTubeActive = false;
    bool IsOrangeTubeActive = false;
    bool IsGreenTubeEffectActivated = false;
    bool IsPurpleTubeEffectActivated = false;
    bool IsYellowTubeEffectActivated = false;
    bool IsOrangeTubeEffectActivated = false;
    /// Attack magic 10 is in force: holes score a fixed base.
    bool IsGorillaAttackMagicActivated = false;
    /// A ball-splitting special magic waits for the next throw.
    bool IsBallSplitMagicActive = false;
    /// Battle royale round 4: the drop phase runs.
    bool IsBattleRoyaleDropActive = false;
    /// Mirage balls the mover still throws.
    int MirageBallsCount = 0;
    /// This 1v1 match is a world-tour game.
    bool IsMonthlyEventGame = false;
    int MonthlyEventGameScore = 0;

    PlayerModel& Player(int index) { return *Players.at(static_cast<std::size_t>(index)); }
    const PlayerModel& Player(int index) const { return *Players.at(static_cast<std::size_t>(index)); }

    /// 0 when side 0 moves, else 1.
    int PlayerTurnId() const;
    /// The other one.
    int PlayerWaitId() const;
    /// 0 when side 0 won, else 1.
    int PlayerWinId() const;
    static int GetOpponentId(int id) { return id == 0 ? 1 : 0; }
    /// The human side: 1 when side 0 is the computer, else 0.
    int GetPlayerId() const;
    int GetBotId() const;

    /// Passes the turn to the other side with the balls of the game type.
    void ChangeTurn();
    /// Gives the turn to side id with 7 balls (friend games).
    void ChangeTurnById(int id);
    /// Decides the winner unless the scores are equal.
    void CheckWinner();

    /// Balls a new mover gets in this game type and round.
    int TurnBalls() const;
    /// Balls each side starts with once the view binds the model; 0: the sides keep theirs.
    int OpeningBalls() const;
    /// Sets the side's special-magic limit for this game type (Blitz has limits of its own).
    void ApplySpecialMagicLimit(PlayerModel& side) const;

private:
    struct TypeRules;
    /// The row of the game type in the table of per-type rules.
    static const TypeRules& RulesOf(vq::GameType type);

    // The sides and the computer's strength of each game type.
    void SetupDuel(MatchHub& hub);
    void SetupBlitz(MatchHub& hub);
    void SetupCasual(MatchHub& hub);
    void SetupTournament(MatchHub& hub);
    void SetupFriend(MatchHub& hub);
    void SetupTutorial(MatchHub& hub);
    /// The local player's side alone (practice, the daily challenge).
    void SetupLocalSide(MatchHub& hub);
    void SetupBattleRoyale(MatchHub& hub);
    void SetupLocalGame(MatchHub& hub);
    void SetupBot(MatchHub& hub);
    void SetupTournamentBot(const vq::Tournament& tournament);
    void SetupTwoSides(MatchHub& hub);
    void AddSide(vq::Player* record, int id, bool isTurn, bool isBot);
    void GiveTurn(PlayerModel& mover, int balls);

    int round = 1;
    int turn = 1;
};

}  // namespace vq
