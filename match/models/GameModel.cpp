/*
 * Builds the sides of a match for its game type and keeps the turn, the computer's strength and
 * the result. The constructor looks up the type's row in a table, takes the clock from it and runs
 * the row's setup method, which adds the sides through AddSide. Later calls read the same table
 * again through GameType, for the balls of a turn, the magic limit and the end of a turn.
 * ChangeTurn and ChangeTurnById take the turn from one side before they give it to the other, and
 * the id methods derive who moves from the flag of side 0.
 */
#include "match/models/GameModel.h"
#include "match/models/SetObserved.h"

#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "framework/random/RandomExtensions.h"

namespace vq {

/// What differs between game types in the model.
struct GameModel::TypeRules {
    /// Seconds on the clock for one turn.
    int roundTime;
    /// Balls a new mover gets (a battle royale's by round, below).
    int turnBalls;
    /// Balls each side starts with once the view binds the model; 0: the sides keep theirs.
    int openingBalls;
    /// The sides' special magic fills to their Blitz limit.
    bool blitzMagicLimit;
    /// The turn always passes to the local side (the battle royale's computer participants play in the table).
    bool localSideAlwaysMoves;
    /// A turn's end records whether the mover hit a hole with every ball (the 1v1's no-miss records).
    bool tracksNoMissTurns;
    /// Builds the sides and the computer's strength.
    void (GameModel::*setup)(MatchHub&);
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The fallback needs the LocalGame row: without it, at() would throw for an unlisted
// type.
const GameModel::TypeRules& GameModel::RulesOf(vq::GameType type) {
    using T = vq::GameType;
    // clang-format off
    static const std::map<T, TypeRules> rules = {
        //                    clock  turn  open  Blitz  local  no-miss  sides
        {T::OneVsOne,        {50,    7,    0,    false, false, true,    &GameModel::SetupDuel}},
        {T::Blitz,           {60,    20,   20,   true,  false, false,   &GameModel::SetupBlitz}},
        {T::OneVsOneCasual,  {20,    5,    5,    false, false, false,   &GameModel::SetupCasual}},
        {T::Tournament,      {35,    7,    0,    false, false, false,   &GameModel::SetupTournament}},
        {T::FriendGame,      {35,    7,    0,    false, false, false,   &GameModel::SetupFriend}},
        {T::Tutorial,        {20,    7,    0,    false, false, false,   &GameModel::SetupTutorial}},
        {T::DailyChallenge,  {20,    7,    1,    false, false, false,   &GameModel::SetupLocalSide}},
        {T::PracticeMode,    {300,   7,    0,    false, false, false,   &GameModel::SetupLocalSide}},
        {T::BattleRoyale,    {45,    17,   17,   false, true,  false,   &GameModel::SetupBattleRoyale}},
        {T::LocalGame,       {35,    7,    0,    false, false, false,   &GameModel::SetupLocalGame}},
    };
    // clang-format on
    const auto it = rules.find(type);
    // A type without a row plays as a local two-player game.
    return it != rules.end() ? it->second : rules.at(T::LocalGame);
}

// GameType is stored only after the setup method has run. Setup code must therefore not call
// TurnBalls, OpeningBalls or ApplySpecialMagicLimit, which look up their row by that field.
GameModel::GameModel(vq::GameType gameType, MatchHub& hub) {
    EarthquakePower = 0.035f;
    BotTimer = engine::Random::Range(5, 30);
    BotRound = engine::Random::Range(2, 4);
    const TypeRules& rules = RulesOf(gameType);
    RoundTime = rules.roundTime;
    (this->*rules.setup)(hub);
    round = 1;
    turn = 1;
    GameType = gameType;
}

void GameModel::SetupDuel(MatchHub& hub) {
    // Has to be set before SetupBot, which reads it to decide whether the event's strength
    // applies.
    IsMonthlyEventGame = hub.IsMonthlyEventGame();
    SetupBot(hub);
    if (hub.Player1().IsWinRateCorrectionActive && !IsMonthlyEventGame) IsBotStrong = true;
    SetupTwoSides(hub);
}

void GameModel::SetupBlitz(MatchHub& hub) {
    // The chance is drawn even when the computer is already strong. The flag is only ever raised
    // here, so a failed draw does not weaken it.
    const bool drawn = PercentBag::Chance(25);
    if (!IsBotStrong) IsBotStrong = drawn;
    if (hub.Player1().IsWinRateCorrectionActive) IsBotStrong = true;
    SetupTwoSides(hub);
}

void GameModel::SetupCasual(MatchHub& hub) {
    SetupTwoSides(hub);
    // Side 0 exists only once SetupTwoSides has added it, so this adjustment cannot come earlier.
    if (Player(0).Player->CharacterId == 11) Player(0).Player->AttackMagicLimit = 180;
}

void GameModel::SetupTournament(MatchHub& hub) {
    vq::Player& player1 = hub.Player1();
    vq::Tournament& tournament = hub.Tournament();
    // One flag decides both sides: the opponent gets its opposite, so exactly one of them starts
    // with the turn.
    const bool first = player1.TournamentData.IsFirstMove;
    // A tournament without an opponent record plays against the opponent record of the hub.
    vq::Player* opponent = tournament.Opponent ? tournament.Opponent.get() : &hub.Player2();
    AddSide(&player1, 0, first, false);
    AddSide(opponent, 1, !first, true);
    player1.TournamentData.IsWinTournamentRound = false;
    if (player1.IsWinRateCorrectionActive) IsBotStrong = true;
    // Runs last because a matching row of its table rewrites the strength flags, including the one
    // raised just above.
    SetupTournamentBot(tournament);
}

void GameModel::SetupFriend(MatchHub& hub) {
    // An opponent id of 1 makes the local side the host, and the host moves first. With another id
    // the friend is host and opens the game.
    const bool isHost = hub.FriendOpponentId() == 1;
    AddSide(&hub.Player1(), 0, isHost, false);
    Player(0).IsHost = isHost;
    AddSide(&hub.Player2(), 1, !isHost, false);
    Player(1).IsHost = !isHost;
}

void GameModel::SetupTutorial(MatchHub& hub) {
    vq::Player& player1 = hub.Player1();
    if (!hub.Characters().empty()) player1.ApplyCharacter(hub.Characters().front());
    AddSide(&player1, 0, true, false);
}

void GameModel::SetupLocalSide(MatchHub& hub) { AddSide(&hub.Player1(), 0, true, false); }

void GameModel::SetupBattleRoyale(MatchHub& hub) {
    AddSide(&hub.Player1(), 0, true, false);
    AddSide(&hub.Player2(), 1, false, true);
}

void GameModel::SetupLocalGame(MatchHub& hub) {
    AddSide(&hub.Player1(), 0, true, false);
    AddSide(&hub.Player2(), 1, false, false);
}

int GameModel::OpeningBalls() const { return RulesOf(GameType).openingBalls; }

void GameModel::ApplySpecialMagicLimit(PlayerModel& side) const {
    vq::Player& p = *side.Player;
    p.SpecialMagicLimit = RulesOf(GameType).blitzMagicLimit ? p.BlitzSpecialMagicLimit : p.CommonSpecialMagicLimit;
}

void GameModel::SetupTwoSides(MatchHub& hub) {
    // New players always open the game: up to 5 games the computer never starts, from 6 to 15 it
    // does so with a chance of 20 percent, and after that with 40.
    const int gamesPlayed = hub.Player1().GamesPlayed;
    bool botFirst = false;
    if (gamesPlayed <= 5)
        botFirst = false;
    else if (gamesPlayed <= 15)
        botFirst = PercentBag::Chance(20);
    else
        botFirst = PercentBag::Chance(40);
    AddSide(&hub.Player1(), 0, !botFirst, false);
    AddSide(&hub.Player2(), 1, botFirst, true);
    if (hub.IsStrongBot()) {
        // The request holds for one match, so it is cleared as soon as it is used.
        hub.IsStrongBot() = false;
        IsBotStrong = true;
    }
}

// Later steps override earlier ones: first the number of games played, then the monthly event,
// then the one-time request for a very strong computer. A player with 5 games gets a weak computer
// with a score limit from the second range; from 10 games on, the limit is not touched.
void GameModel::SetupBot(MatchHub& hub) {
    const vq::Player& player1 = hub.Player1();
    IsBotWeak = false;
    const int games = player1.GamesPlayed;
    if (games <= 3) {
        IsBotWeak = true;
        WeakBotTotalScoreLimit = engine::Random::Range(380, 499);
    } else if (games <= 6) {
        IsBotWeak = true;
        WeakBotTotalScoreLimit = engine::Random::Range(500, 649);
    } else if (games <= 9) {
        IsBotWeak = true;
        WeakBotTotalScoreLimit = engine::Random::Range(650, 899);
    }
    if (IsMonthlyEventGame) {
        switch (player1.MonthlyEventData.GamesToChangeAI) {
            case 0: IsBotWeak = true; IsBotStrong = false; IsBotSuperStrong = false; break;
            case 1: IsBotWeak = false; IsBotStrong = false; IsBotSuperStrong = false; break;
            case 2: IsBotWeak = false; IsBotStrong = true; IsBotSuperStrong = false; break;
            case 3: IsBotWeak = false; IsBotStrong = false; IsBotSuperStrong = true; break;
            // Other values keep the strength chosen by the number of games.
            default: break;
        }
    }
    // Comes last so that it beats both choices above, and is cleared so that it counts for one
    // match only.
    if (hub.IsSuperStrongBot()) {
        hub.IsSuperStrongBot() = false;
        IsBotWeak = false;
        IsBotStrong = false;
        IsBotSuperStrong = true;
    }
}

void GameModel::SetupTournamentBot(const vq::Tournament& tournament) {
    enum class Strength { Weak, Normal, Strong, SuperStrong, Keep };
    // Keep means that no row matched and the flags stay as they are. The round is checked against
    // the table's length before it is used as an index: round 4 is valid with 32 players but not
    // with 16.
    Strength s = Strength::Keep;
    const int r = tournament.Round;
    if (tournament.PlayersCount == 16 && r >= 0 && r <= 3) {
        static constexpr Strength rows[] = {Strength::Weak, Strength::Normal, Strength::Strong, Strength::SuperStrong};
        s = rows[r];
    } else if (tournament.PlayersCount == 32 && r >= 0 && r <= 4) {
        static constexpr Strength rows[] = {Strength::Weak, Strength::Normal, Strength::Strong, Strength::Strong,
                                            Strength::SuperStrong};
        s = rows[r];
    } else if (tournament.IsVIP) {
        // Reached only when neither table applies. It raises one flag and leaves the other two
        // alone.
        IsBotStrong = true;
        return;
    }
    if (s == Strength::Keep) return;
    // All three flags are written, so at most one is set afterwards, and Normal clears them all.
    IsBotWeak = s == Strength::Weak;
    IsBotStrong = s == Strength::Strong;
    IsBotSuperStrong = s == Strength::SuperStrong;
}

void GameModel::AddSide(vq::Player* record, int id, bool isTurn, bool isBot) {
    // Sides must be added in the order of their ids, because an id also serves as the index into
    // Players.
    Players.push_back(std::make_unique<PlayerModel>(record, id, isTurn, isBot));
}

void GameModel::SetRound(int v) { SetObserved(*this, round, v); }
void GameModel::SetTurn(int v) { SetObserved(*this, turn, v); }

// Only side 0 is asked: if it does not have the turn, the answer is 1, even when there is no
// second side. Code for one-side games has to allow for that.
int GameModel::PlayerTurnId() const { return Player(0).IsMoveTurn() ? 0 : 1; }
int GameModel::PlayerWaitId() const { return Player(0).IsMoveTurn() ? 1 : 0; }
// Also gives 1 when nobody has won, so the answer means something only once CheckWinner has found
// a winner.
int GameModel::PlayerWinId() const { return Player(0).IsWin ? 0 : 1; }
int GameModel::GetPlayerId() const { return Player(0).IsBot() ? 1 : 0; }
int GameModel::GetBotId() const { return GetOpponentId(GetPlayerId()); }

int GameModel::TurnBalls() const {
    if (RulesOf(GameType).localSideAlwaysMoves) {
        // Each round of a battle royale has its own count.
        switch (round) {
            case 1: return 17;
            case 2: return 14;
            case 3: return 13;
            case 4: return 45;
            default: return 7;
        }
    }
    return RulesOf(GameType).turnBalls;
}

void GameModel::GiveTurn(PlayerModel& mover, int balls) {
    // Balls are set before the turn flag, so whoever reacts to the new turn already finds the new
    // count. The spawn marks are cleared so that these items can appear again in this turn.
    mover.SetBallsLeft(balls);
    mover.SetIsMoveTurn(true);
    mover.IsLightningSpawned = false;
    mover.IsPrizeAndBombSpawned = false;
    mover.IsGreenTubeSpawned = false;
    mover.IsPurpleTubeSpawned = false;
    mover.IsYellowTubeSpawned = false;
    mover.isOrangeTubeSpawned = false;
}

void GameModel::ChangeTurn() {
    // Read before anything changes, so the count belongs to the round in which the turn passes: 14
    // in round 2 of a battle royale.
    const int balls = TurnBalls();
    // In a battle royale the local side always receives the turn.
    int oldId = RulesOf(GameType).localSideAlwaysMoves ? 1 : PlayerTurnId();
    // A one-side game keeps the turn on its only side.
    if (Players.size() < 2) oldId = 0;
    const int newId = Players.size() < 2 ? 0 : GetOpponentId(oldId);
    PlayerModel& oldMover = Player(oldId);
    // Taking comes before giving. In a one-side game both ids are 0, and the reverse order would
    // leave the only side without the turn.
    oldMover.SetIsMoveTurn(false);
    oldMover.ScorePerRound = 0;
    GiveTurn(Player(newId), balls);
    ++turn;
    SetChanged();
    // The shortest clock in the table is 20 seconds, which gives the range 7 to 14, so the lower
    // bound stays below the upper one.
    EmoteTimer = engine::Random::Range(7, RoundTime - 6);
    if (RulesOf(GameType).tracksNoMissTurns) {
        auto& hits = oldMover.HitHolesId;
        // Needs at least seven recorded hits and no 6 among them: 1, 2, 3, 4, 5, 1, 2 counts,
        // while six hits or a single 6 do not. The list is cleared right after, so each turn is
        // judged by itself.
        const bool perfect = hits.size() > 6 && std::find(hits.begin(), hits.end(), 6) == hits.end();
        hits.clear();
        if (perfect) {
            oldMover.IsNotMissInRound = true;
            oldMover.IsNotMissInGame = true;
        } else {
            oldMover.IsNotMissInGame = false;
        }
    }
}

void GameModel::ChangeTurnById(int id) {
    const int other = GetOpponentId(id);
    // A one-side game has no such side, so the step is skipped there.
    if (other < static_cast<int>(Players.size())) {
        Player(other).SetIsMoveTurn(false);
        Player(other).ScorePerRound = 0;
    }
    // Always gives 7 balls, whatever the game type or round, unlike ChangeTurn, which asks
    // TurnBalls.
    if (id >= 0 && id < static_cast<int>(Players.size())) GiveTurn(Player(id), 7);
    ++turn;
    SetChanged();
}

void GameModel::CheckWinner() {
    if (Players.size() < 2) return;
    PlayerModel& a = Player(0);
    PlayerModel& b = Player(1);
    // A draw, such as 450 to 450, sets neither a winner nor the finished flag, so the match stays
    // open. One-side games leave even earlier and are not decided here.
    if (a.Score() == b.Score()) return;
    IsGameFinished = true;
    (a.Score() > b.Score() ? a : b).IsWin = true;
}

}  // namespace vq
