#include "match/models/GameModel.h"
#include "match/models/SetObserved.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/random/RandomExtensions.h"

namespace vq {

GameModel::GameModel(vq::GameType gameType, MatchHub& hub) {
    RoundTime = 35;
    EarthquakePower = 0.035f;
    BotTimer = engine::Random::Range(5, 30);
    BotRound = engine::Random::Range(2, 4);

    vq::Player& player1 = hub.Player1();
    switch (gameType) {
        case vq::GameType::OneVsOne:
            RoundTime = 50;
            IsMonthlyEventGame = hub.IsMonthlyEventGame();
            SetupBot(hub);
            if (player1.IsWinRateCorrectionActive && !IsMonthlyEventGame) IsBotStrong = true;
            SetupTwoSides(hub);
            break;
        case vq::GameType::Blitz: {
            RoundTime = 60;
            const bool drawn = PercentBag::Chance(25);
            if (!IsBotStrong) IsBotStrong = drawn;
            if (player1.IsWinRateCorrectionActive) IsBotStrong = true;
            SetupTwoSides(hub);
            break;
        }
        case vq::GameType::OneVsOneCasual:
            SetupTwoSides(hub);
            RoundTime = 20;
            if (Player(0).Player->CharacterId == 11) Player(0).Player->AttackMagicLimit = 180;
            break;
        case vq::GameType::Tournament: {
            vq::Tournament& tournament = hub.Tournament();
            const bool first = player1.TournamentData.IsFirstMove;
            // A tournament without an opponent record plays against the opponent record of the hub.
            vq::Player* opponent = tournament.Opponent ? tournament.Opponent.get() : &hub.Player2();
            AddSide(&player1, 0, first, false);
            AddSide(opponent, 1, !first, true);
            player1.TournamentData.IsWinTournamentRound = false;
            if (player1.IsWinRateCorrectionActive) IsBotStrong = true;
            SetupTournamentBot(tournament);
            break;
        }
        case vq::GameType::FriendGame: {
            const bool isHost = hub.FriendOpponentId() == 1;
            AddSide(&player1, 0, isHost, false);
            Player(0).IsHost = isHost;
            AddSide(&hub.Player2(), 1, !isHost, false);
            Player(1).IsHost = !isHost;
            break;
        }
        case vq::GameType::Tutorial:
            if (!hub.Characters().empty()) player1.ApplyCharacter(hub.Characters().front());
            AddSide(&player1, 0, true, false);
            RoundTime = 20;
            break;
        case vq::GameType::DailyChallenge:
            AddSide(&player1, 0, true, false);
            RoundTime = 20;
            break;
        case vq::GameType::PracticeMode:
            AddSide(&player1, 0, true, false);
            RoundTime = 300;
            break;
        case vq::GameType::BattleRoyale:
            RoundTime = 45;
            AddSide(&player1, 0, true, false);
            AddSide(&hub.Player2(), 1, false, true);
            break;
        case vq::GameType::LocalGame:
        default:
            AddSide(&player1, 0, true, false);
            AddSide(&hub.Player2(), 1, false, false);
            break;
    }
    round = 1;
    turn = 1;
    GameType = gameType;
}

void GameModel::SetupTwoSides(MatchHub& hub) {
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
        hub.IsStrongBot() = false;
        IsBotStrong = true;
    }
}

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
            default: break;
        }
    }
    if (hub.IsSuperStrongBot()) {
        hub.IsSuperStrongBot() = false;
        IsBotWeak = false;
        IsBotStrong = false;
        IsBotSuperStrong = true;
    }
}

void GameModel::SetupTournamentBot(const vq::Tournament& tournament) {
    enum class Strength { Weak, Normal, Strong, SuperStrong, Keep };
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
        IsBotStrong = true;
        return;
    }
    if (s == Strength::Keep) return;
    IsBotWeak = s == Strength::Weak;
    IsBotStrong = s == Strength::Strong;
    IsBotSuperStrong = s == Strength::SuperStrong;
}

void GameModel::AddSide(vq::Player* record, int id, bool isTurn, bool isBot) {
    Players.push_back(std::make_unique<PlayerModel>(record, id, isTurn, isBot));
}

void GameModel::SetRound(int v) { SetObserved(*this, round, v); }
void GameModel::SetTurn(int v) { SetObserved(*this, turn, v); }

int GameModel::PlayerTurnId() const { return Player(0).IsMoveTurn() ? 0 : 1; }
int GameModel::PlayerWaitId() const { return Player(0).IsMoveTurn() ? 1 : 0; }
int GameModel::PlayerWinId() const { return Player(0).IsWin ? 0 : 1; }
int GameModel::GetPlayerId() const { return Player(0).IsBot() ? 1 : 0; }
int GameModel::GetBotId() const { return GetOpponentId(GetPlayerId()); }

int GameModel::TurnBalls() const {
    switch (GameType) {
        case vq::GameType::Blitz: return 20;
        case vq::GameType::OneVsOneCasual: return 5;
        case vq::GameType::BattleRoyale:
            switch (round) {
                case 1: return 17;
                case 2: return 14;
                case 3: return 13;
                case 4: return 45;
                default: return 7;
            }
        default: return 7;
    }
}

void GameModel::GiveTurn(PlayerModel& mover, int balls) {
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
    const int balls = TurnBalls();
    // In a battle royale the local side always receives the turn.
    int oldId = GameType == vq::GameType::BattleRoyale ? 1 : PlayerTurnId();
    // A one-side game keeps the turn on its only side.
    if (Players.size() < 2) oldId = 0;
    const int newId = Players.size() < 2 ? 0 : GetOpponentId(oldId);
    PlayerModel& oldMover = Player(oldId);
    oldMover.SetIsMoveTurn(false);
    oldMover.ScorePerRound = 0;
    GiveTurn(Player(newId), balls);
    ++turn;
    SetChanged();
    EmoteTimer = engine::Random::Range(7, RoundTime - 6);
    if (GameType == vq::GameType::OneVsOne) {
        auto& hits = oldMover.HitHolesId;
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
    if (other < static_cast<int>(Players.size())) {
        Player(other).SetIsMoveTurn(false);
        Player(other).ScorePerRound = 0;
    }
    if (id >= 0 && id < static_cast<int>(Players.size())) GiveTurn(Player(id), 7);
    ++turn;
    SetChanged();
}

void GameModel::CheckWinner() {
    if (Players.size() < 2) return;
    PlayerModel& a = Player(0);
    PlayerModel& b = Player(1);
    if (a.Score() == b.Score()) return;
    IsGameFinished = true;
    (a.Score() > b.Score() ? a : b).IsWin = true;
}

}  // namespace vq
