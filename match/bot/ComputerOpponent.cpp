/*
 * Plays the computer's side of a match: it throws after a thinking pause, shows emotes and may
 * give up. A throw runs as a coroutine that waits out active magics, checks the turn again, picks
 * a direction by the side's strength and hands it to the controller's MoveBall. Turn, score and
 * end of game live in the controller's GameModel, which the waits give time to change. Emotes draw
 * from emoteRandom_, while aiming uses engine::Random and PercentBag.
 */
#include "match/bot/ComputerOpponent.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/random/RandomExtensions.h"
#include "match/models/GameModel.h"
#include "services/realtime/EmoteMessage.h"

namespace vq {

using engine::Vector3;
using engine::WaitForSeconds;

// Indexes into the controller's winForces for a weak bot's aimed throws. Holes 0 and 2, which the
// super strong bot favours, are left out.
const std::vector<int> ComputerOpponent::WeakTargetHoles = {1, 3, 4, 5, 6};

namespace {

bool IsOneOf(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool ReactsToTurns(GameType t) {
    return t == GameType::OneVsOne || t == GameType::Tournament || t == GameType::Blitz || t == GameType::OneVsOneCasual;
}

}  // namespace

// Links both ways: the bot reaches the match through controller, and the controller reaches the
// bot through opponent. The bot's controller is set only after AddComponent returns, so Awake must
// not rely on it.
ComputerOpponent* AddComputerOpponent(GameController& controller) {
    auto* bot = controller.gameObject()->AddComponent<ComputerOpponent>();
    bot->controller = &controller;
    controller.opponent = bot;
    return bot;
}

void ComputerOpponent::Awake() {
    // A seeded run replays its emotes; an unseeded one takes its stream from the engine's random byte source.
    const engine::Engine* e = engine::Engine::TryCurrent();
    // The XOR makes the emote seed differ from the run's own seed while still following from it.
    emoteRandom_ = e && e->seed() ? engine::SystemRandom(static_cast<int>(*e->seed()) ^ 0x5bd1e995) : engine::SystemRandom();
}

GameModel* ComputerOpponent::Model() const {
    GameController* c = controller.get();
    return c ? c->gameModel.get() : nullptr;
}

// An empty range gives 0 without a draw, so callers must check for an empty list before using the
// result as an index.
int ComputerOpponent::EmoteDraw(int maxExclusive) { return maxExclusive <= 0 ? 0 : emoteRandom_.Next(maxExclusive); }

// Throws -------------------------------------------------------------------------------------------------

void ComputerOpponent::BotThrow(int botId) { StartCoroutine(BotThrowRoutine(botId)); }

engine::Routine ComputerOpponent::BotThrowRoutine(int botId) {
    GameController* c = controller.get();
    GameModel* m = Model();
    if (!c || !m || botId < 0 || botId >= static_cast<int>(m->Players.size())) co_return;
    PlayerModel& bot = m->Player(botId);
    const GameType type = m->GameType;
    const int balls = bot.BallsLeft();

    // The pause is short except at particular counts of balls left. Blitz waits 2 s at 20 balls,
    // and round 4 of BattleRoyale waits 10 s at 45.
    float think = 0.25f;
    if (type == GameType::Blitz) {
        think = balls == 20 ? 2.0f : 0.25f;
    } else {
        think = engine::Random::Range(0.25f, 0.35f);
        if (type == GameType::BattleRoyale) {
            const int round = m->Round();
            if ((round == 1 && balls == 17) || (round == 2 && balls == 14) || (round == 3 && balls == 13)) think = 2.0f;
            if (round == 4 && balls == 45) think = 10.0f;
        } else if (balls == (type == GameType::OneVsOneCasual ? 5 : 7)) {
            think = 2.0f;
        }
    }
    co_await WaitForSeconds{think};

    if (c->isAttackMagicActive) {
        const int attackerId = GameModel::GetOpponentId(botId);
        // An opponent id past the end of the player list gives -1, which is not among the long
        // magics, so the wait is 2 s.
        const int attack = attackerId < static_cast<int>(m->Players.size()) ? m->Player(attackerId).Player->AttackMagicId : -1;
        const float wait = IsOneOf(attack, {4, 8, 9, 10, 12, 13}) ? 3.5f : 2.0f;
        co_await WaitForSeconds{wait};
    } else {
        // The turn may have passed or the match ended during the pause. The special magic is tried
        // only while the clock still has time.
        if (!bot.IsMoveTurn() || m->IsGameFinished) co_return;
        if (c->timer > 0 && c->magics) c->magics->OnActivateSpecialMagicClick(m->PlayerTurnId());
    }
    // Tested after the click above, so a special magic which that click made active is waited out
    // before the throw.
    if (c->isSpecialMagicActive) {
        const float wait = m->Player(m->PlayerTurnId()).Player->SpecialMagicId == 8 ? 3.75f : 2.0f;
        co_await WaitForSeconds{wait};
    }
    // A magic's routine that ends in this very frame still holds the lane: the throw waits for it.
    while (c->isWaitState && bot.IsMoveTurn() && !m->IsGameFinished) co_await WaitForSeconds{0.05f};
    // The waits above can outlast the turn, so it is tested once more; a disabled timer also drops
    // the throw.
    if (!bot.IsMoveTurn() || !c->isTimerEnabled) co_return;
    const Vector3 direction = ChooseDirection(botId);
    if (m->IsGameFinished) co_return;
    c->MoveBall(direction, m->Player(m->PlayerTurnId()).isBallTrailActive);
}

// Picks one of the hole's stored throws at random. A hole out of range, such as the -1 from
// StrongTarget, or one with no stored throws becomes a random throw.
Vector3 ComputerOpponent::AimAt(int hole) const {
    const GameController* c = controller.get();
    if (!c || hole < 0 || hole >= static_cast<int>(c->winForces.size()) || c->winForces[static_cast<std::size_t>(hole)].empty())
        return RandomThrow();
    const auto& list = c->winForces[static_cast<std::size_t>(hole)];
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// x stays within 0.3 of the middle and z is at least 0.75, so z always outweighs x.
Vector3 ComputerOpponent::RandomThrow() const {
    const float x = engine::Random::Range(-0.3f, 0.3f);
    const float z = engine::Random::Range(0.75f, 1.0f);
    return Vector3(x, 0, z);
}

// Draws evenly among the non-negative holes with ids up to 4. It returns -1 when there are none or
// no view exists, which AimAt accepts.
int ComputerOpponent::StrongTarget() const {
    std::vector<int> targets;
    if (const GameController* c = controller.get(); c && c->GameView)
        for (Hole* h : c->GameView->Holes())
            if (h && h->id <= 4 && !h->IsNegative) targets.push_back(h->id);
    if (targets.empty()) return -1;
    return targets[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(targets.size())))];
}

// A strength set for side 0 or 1 overrides the model's flags. Among the flags the first one set
// wins, in the order strong, super strong, weak.
ComputerOpponent::SideStrength ComputerOpponent::StrengthOf(int botId) const {
    if (botId >= 0 && botId < 2 && SideStrengths[static_cast<std::size_t>(botId)])
        return *SideStrengths[static_cast<std::size_t>(botId)];
    const GameModel* m = Model();
    if (!m) return {};
    if (m->IsBotStrong) return {Strength::Strong, 0};
    if (m->IsBotSuperStrong) return {Strength::SuperStrong, 0};
    if (m->IsBotWeak) return {Strength::Weak, m->WeakBotTotalScoreLimit};
    return {Strength::Normal, 0};
}

Vector3 ComputerOpponent::ChooseDirection(int botId) {
    GameModel* m = Model();
    if (!m || botId < 0 || botId >= static_cast<int>(m->Players.size())) return RandomThrow();
    const SideStrength side = StrengthOf(botId);
    switch (side.strength) {
        case Strength::Strong:
            if (PercentBag::Chance(85)) return AimAt(StrongTarget());
            return RandomThrow();
        case Strength::SuperStrong:
            // When Chance(51) hits, holes 0 and 2 are equally likely; otherwise the throw is aimed
            // as a strong bot's would be.
            if (PercentBag::Chance(51)) return AimAt(engine::Random::Range(0, 2) == 0 ? 0 : 2);
            return AimAt(StrongTarget());
        case Strength::Weak: {
            const int score = m->Player(botId).Score();
            const int limit = side.weakLimit;
            // Holds the score to a share of the limit that grows by round. With limit 400 in round
            // 2 the bar is 2 * 100 = 200, so the bot aims only below 170, and then on one draw in
            // three. Everything else is a random throw.
            if (score < limit && score + 30 < m->Round() * (limit / 4) && engine::Random::Range(0, 3) == 2) {
                const int pick = engine::Random::Range(0, static_cast<int>(WeakTargetHoles.size()));
                return AimAt(WeakTargetHoles[static_cast<std::size_t>(pick)]);
            }
            return RandomThrow();
        }
        case Strength::Normal:
            break;
    }
    // Half of the normal throws are random, and the rest spread evenly over the holes. The 7
    // applies only without a controller, where AimAt falls back to a random throw anyway.
    if (engine::Random::Range(0, 2) == 0) return RandomThrow();
    const GameController* c = controller.get();
    return AimAt(engine::Random::Range(0, c ? static_cast<int>(c->winForces.size()) : 7));
}

void ComputerOpponent::Start() {
    if (PlaysBothSides) TakeOverSideZero();
}

void ComputerOpponent::Update() {
    // Start can come before the model has its two players, so the takeover is tried on each update
    // until it succeeds.
    if (PlaysBothSides && !sideZeroTaken_) TakeOverSideZero();
}

void ComputerOpponent::TakeOverSideZero() {
    GameModel* m = Model();
    if (!m || m->Players.size() < 2) return;
    // Set only once both players exist; setting it before the check would end the retries in
    // Update too early.
    sideZeroTaken_ = true;
    m->Player(0).SetIsBot(true);
    // The intro's turn check has already passed a human opener by; its throws start here.
    if (m->Player(0).IsMoveTurn()) BotThrow(0);
}

// Emotes -------------------------------------------------------------------------------------------------

int ComputerOpponent::EmotesCount() const {
    const GameController* c = controller.get();
    return c && c->GameView ? c->GameView->EmotesCount() : 0;
}

void ComputerOpponent::ShowEmote(int side, int emoteId) {
    if (GameController* c = controller.get(); c && c->GameView) c->GameView->ShowEmote(side, emoteId);
}

void ComputerOpponent::SendBotEmote() {
    GameModel* m = Model();
    if (!m || m->Players.size() < 2) return;
    const GameType type = m->GameType;
    if (type != GameType::OneVsOne && type != GameType::Tournament && type != GameType::Blitz) return;
    PlayerModel& mover = m->Player(m->PlayerTurnId());
    // When the mover is not a bot, the waiting side is taken as the bot.
    PlayerModel& bot = mover.IsBot() ? mover : m->Player(m->PlayerWaitId());
    // Both allowances must have something left before the even draw is made, and a shown emote
    // uses one of each. CheckBotEmote and the replies do not touch these allowances.
    if (bot.EmotionsLeftTotal > 0 && bot.EmotionsLeftInRound > 0 && EmoteDraw(2) == 1) {
        ShowEmote(bot.Id(), EmoteDraw(EmotesCount()));
        --bot.EmotionsLeftTotal;
        --bot.EmotionsLeftInRound;
    }
}

void ComputerOpponent::CheckBotEmote(bool isScorePriority) {
    GameModel* m = Model();
    GameController* c = controller.get();
    if (!m || !c || m->Players.size() < 2 || !ReactsToTurns(m->GameType)) return;
    if (EmoteDraw(2) != 1) return;
    const PlayerModel& mover = m->Player(m->PlayerTurnId());
    const PlayerModel& waiting = m->Player(m->PlayerWaitId());
    const bool botMoves = mover.IsBot();
    const PlayerModel& bot = botMoves ? mover : waiting;
    const PlayerModel& player = botMoves ? waiting : mover;
    const int lead = bot.Score() - player.Score();
    const bool lastRoundsFirstTurn = m->Round() == 4 && m->Turn() == 7;
    // Bot 700 against player 1100 is a lead of -400 and gives the second list. A lead between -399
    // and 299 gives no emote.
    auto closing = [&]() -> std::vector<int> {
        if (lead >= 300) return {8, 17, 9, 12, 10};
        if (-lead >= 400) return {3, 13, 14, 15};
        return {};
    };
    std::vector<int> ids;
    if (botMoves) {
        if (bot.ScorePerRound >= 400 && isScorePriority)
            ids = {8, 10, 19, 21};
        else if (lastRoundsFirstTurn)
            ids = closing();
    } else {
        // The first match wins: a clock at 3 or less comes before the round score, unless score
        // has priority. The closing lists are reached only with a round score from 121 to 349.
        if (c->timer <= 3 && !isScorePriority)
            ids = {4, 22};
        else if (player.ScorePerRound >= 350)
            ids = {3, 14, 15, 7};
        else if (player.ScorePerRound <= 120)
            ids = {12, 6, 17, 16};
        else if (lastRoundsFirstTurn)
            ids = closing();
    }
    // Needed before the draw, since EmoteDraw(0) returns 0 and ids[0] would not exist.
    if (ids.empty()) return;
    ShowEmote(bot.Id(), ids[static_cast<std::size_t>(EmoteDraw(static_cast<int>(ids.size())))]);
}

// Possible answers to an emote. An id without a group, such as 1, gives an empty list, which
// OnEmoteSend takes as no reply.
std::vector<int> ComputerOpponent::ReplyIds(int emoteId) {
    if (emoteId == 0) return {1, 18, 16, 17, 20};
    if (emoteId == 2) return {11, 22, 2, 20};
    if (IsOneOf(emoteId, {3, 13, 14, 15})) return {32, 28, 21, 23, 26, 29};
    if (IsOneOf(emoteId, {6, 12, 16, 17})) return {23, 26, 29, 30, 3, 13, 14, 9, 12, 15};
    if (IsOneOf(emoteId, {8, 9, 10, 21})) return {12, 13, 15, 9, 23, 28, 29, 32};
    return {};
}

void ComputerOpponent::OnEmoteSend(int emoteId, int playerID) {
    GameModel* m = Model();
    GameController* c = controller.get();
    if (!m || !c || playerID < 0 || playerID >= static_cast<int>(m->Players.size())) return;
    const GameType type = m->GameType;
    if (ReactsToTurns(type)) {
        // A bot's emote gets no answer, so two computer sides do not keep replying to each other.
        if (m->Player(playerID).IsBot()) return;
        if (EmoteDraw(2) != 1) return;
        const std::vector<int> replies = ReplyIds(emoteId);
        if (replies.empty()) return;
        const int reply = replies[static_cast<std::size_t>(EmoteDraw(static_cast<int>(replies.size())))];
        StartCoroutine(ShowBotEmoteResponse(reply, GameModel::GetOpponentId(playerID)));
    } else if (type == GameType::FriendGame && playerID == 0 && c->services) {
        c->services->SendMessage(EmoteMessage(emoteId, 1));
    }
}

engine::Routine ComputerOpponent::ShowBotEmoteResponse(int emoteId, int botId) {
    // Waits from 2.5 s to just under 4.5 s; a draw of 0.4 gives 3.3 s.
    co_await WaitForSeconds{2.5f + static_cast<float>(emoteRandom_.NextDouble()) * 2.0f};
    ShowEmote(botId, emoteId);
}

// Giving up ----------------------------------------------------------------------------------------------

void ComputerOpponent::CheckBotSurrender() {
    GameController* c = controller.get();
    GameModel* m = Model();
    if (!c || !m || c->isSurrenderChecked) return;
    // Set before the conditions are tested, so a check that ends without surrender is used up too.
    c->isSurrenderChecked = true;
    // Only the side that moves, trailing by 600 or more, gives up; with the computer on both sides the
    // clock's check can also come while the mover leads.
    if (m->Players.size() < 2 || m->Player(m->PlayerWaitId()).Score() - m->Player(m->PlayerTurnId()).Score() < 600) return;
    if (!PercentBag::Chance(6)) return;
    // Ends the match before the winner routine starts, so a pending BotThrowRoutine stops at its
    // next check. The waiting side wins because the mover gives up.
    m->IsGameFinished = true;
    m->Player(m->PlayerWaitId()).IsWin = true;
    c->StartCoroutine(c->SetWinner(true));
}

}  // namespace vq
