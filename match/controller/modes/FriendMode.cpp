#include "match/controller/modes/FriendMode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "match/controller/GameController.h"
#include "services/realtime/ChangeTurnMessage.h"
#include "services/realtime/MessageLimits.h"
#include "services/realtime/ReadyMessage.h"
#include "services/realtime/ScoreMessage.h"
#include "services/realtime/ShootMessage.h"
#include "services/realtime/SurrenderMessage.h"

namespace vq {

namespace {

/// Throws of the friend that may wait for this device at once: a turn's balls and its prizes.
constexpr std::size_t kMaxQueuedThrows = 10;

}  // namespace

void FriendMode::OpenMatch() {
    SendReady();
    c.isReady = true;
    c.isWaitState = true;
    View().SetWaitForPlayerPopup(true);
    if (Services().IsOpponentReady())
        StartIntro();
    else
        c.StartCoroutine(RepeatReady());
}

void FriendMode::SendReady() { Services().SendMessage(ReadyMessage(Model().Player(0).Player->CharacterId)); }

engine::Routine FriendMode::RepeatReady() {
    // The first "ready" is lost when the friend's game has not joined the room yet (the backend tells the two
    // games of their match up to a ticket poll apart): it goes again until the friend's comes.
    for (;;) {
        co_await engine::WaitForSeconds{ReadyRepeatSeconds};
        if (introStarted_ || Model().IsGameFinished) co_return;
        SendReady();
    }
}

void FriendMode::StartIntro() {
    if (introStarted_) return;
    introStarted_ = true;
    // The friend's "ready" is taken: one that comes later (the rematch's, in the menu) is news again.
    Services().SetIsOpponentReady(false);
    c.StartCoroutine(c.WaitStateActive());
}

bool FriendMode::AcceptsSwipe() const { return Model().PlayerTurnId() != 1; }

void FriendMode::OnMainBallLaunch(engine::Vector3 dir, bool showTrail) {
    Services().SendMessage(ShootMessage(1, showTrail, dir));
}

Script FriendMode::TurnEnds(int& nextMover) {
    Script s;
    if (c.changeTurn) {
        s.Wait(0.5f);
        return s;
    }
    s.Wait(4.0f);
    s.Step([this] {
        // The guest sends its totals and waits for the host's turn change; only the host changes the turn.
        if (Model().Player(0).IsHost) return Script::Go();
        SendTotals();
        c.StartCoroutine(AwaitHostsTurnChange(turnChanges_));
        return Script::Stop();
    });
    // The host passes the turn on the friend's own count of its totals, not on this device's replay of the
    // friend's throws (the two can differ): it waits for the friend's "score" of this turn, for a while.
    s.Step([this, &nextMover, waited = 0.0f]() mutable {
        GameModel& m = Model();
        if (m.IsGameFinished) return Script::Stop();
        if (!friendTotals_ && waited < FriendTotalsWaitSeconds) {
            waited += kTotalsPollSeconds;
            return Script::RepeatAfter(kTotalsPollSeconds);
        }
        if (friendTotals_)
            ApplyFriendTotals(*friendTotals_);
        else
            engine::Debug::LogWarning("No totals came from the friend for this turn: it passes on this device's count");
        SendTotals();
        Services().SendMessage(ChangeTurnMessage(m.PlayerTurnId()));
        turnPassed_ = true;
        nextMover = m.PlayerWaitId();
        return Script::WaitFor(0.5f);
    });
    return s;
}

void FriendMode::SendTotals() {
    const PlayerModel& me = Model().Player(0);
    Services().SendMessage(ScoreMessage(me.Score(), me.SpecialPoints(), me.AttackPoints()));
}

engine::Routine FriendMode::AwaitHostsTurnChange(int turnChanges) {
    co_await engine::WaitForSeconds{HostTurnChangeWaitSeconds};
    if (turnChanges_ != turnChanges || Model().IsGameFinished) co_return;
    // Without a word from the host the match would wait for ever: a lost connection ends it as a surrender.
    engine::Debug::LogWarning("No turn change came from the host in " +
                              std::to_string(static_cast<int>(HostTurnChangeWaitSeconds)) +
                              " s: its game is taken to be gone");
    OnSurrenderMessage();
}

void FriendMode::ApplyFriendTotals(const ScoreMessage& message) {
    PlayerModel& friendSide = Model().Player(1);
    friendSide.SetScore(message.score);
    friendSide.SetSpecialPoints(message.specialScore);
    friendSide.SetAttackPoints(message.attackScore);
}

void FriendMode::ChangeTurn(int nextMover) {
    turnPassed_ = false;
    friendTotals_.reset();
    Model().ChangeTurnById(nextMover);
}

Script FriendMode::AfterResults(bool isOpponentSurrender) {
    Script s;
    s.Wait(5.0f);
    s.Step([this, isOpponentSurrender] {
        if (!isOpponentSurrender) {
            View().OpenRematchPopup();
            if (friendRefused_) FriendLeft();
            return Script::Stop();
        }
        Services().DisconnectFromServer();
        return Script::Go();
    });
    return s;
}

void FriendMode::OnFocus(bool isPause) { c.OnSurrenderBtnClick(); }

void FriendMode::OnSurrender(Player& player1) { Services().SendMessage(SurrenderMessage()); }

void FriendMode::OnLeave() { Services().DisconnectFromServer(); }

void FriendMode::OnQuit() { Services().SendMessage(SurrenderMessage()); }

// The friend's messages --------------------------------------------------------------------------------------

void FriendMode::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    FriendMessages& in = Services().Friend();
    if (on) {
        Services().ListenToFriend(true);
        in.Ready.Add(this, &FriendMode::OnReady);
        in.Shoot.Add(this, &FriendMode::OnShoot);
        in.Score.Add(this, &FriendMode::OnScore);
        in.ChangeTurn.Add(this, &FriendMode::OnChangeTurn);
        in.Emote.Add(this, &FriendMode::OnEmote);
        in.SetHolesColor.Add(this, &FriendMode::OnSetHolesColor);
        in.SpawnDrop.Add(this, &FriendMode::OnSpawnDrop);
        in.Magic.Add(this, &FriendMode::OnMagic);
        in.Surrender.Add(this, &FriendMode::OnSurrenderMessage);
        in.Rematch.Add(this, &FriendMode::OnRematch);
        return;
    }
    in.Ready.Remove(this, &FriendMode::OnReady);
    in.Shoot.Remove(this, &FriendMode::OnShoot);
    in.Score.Remove(this, &FriendMode::OnScore);
    in.ChangeTurn.Remove(this, &FriendMode::OnChangeTurn);
    in.Emote.Remove(this, &FriendMode::OnEmote);
    in.SetHolesColor.Remove(this, &FriendMode::OnSetHolesColor);
    in.SpawnDrop.Remove(this, &FriendMode::OnSpawnDrop);
    in.Magic.Remove(this, &FriendMode::OnMagic);
    in.Surrender.Remove(this, &FriendMode::OnSurrenderMessage);
    in.Rematch.Remove(this, &FriendMode::OnRematch);
    Services().ListenToFriend(false);
}

void FriendMode::Drop(const char* kind, const std::string& why) {
    engine::Debug::LogWarning(std::string("The friend's \"") + kind + "\" was dropped: " + why);
}

bool FriendMode::IsThrowDirection(engine::Vector3 dir) {
    for (float v : {dir.x, dir.y, dir.z})
        if (!std::isfinite(v) || v < -1.0f || v > 1.0f) return false;
    return !GameController::IsOffLane(dir);
}

void FriendMode::OnReady(const ReadyMessage&) {
    if (Model().IsGameFinished || !c.isReady) return;
    if (introStarted_) {
        // The friend is still waiting: this side's "ready" was lost on its way. It goes once more.
        if (!readyAnswered_) SendReady();
        readyAnswered_ = true;
        return;
    }
    StartIntro();
}

void FriendMode::OnShoot(const ShootMessage& message) {
    GameModel& m = Model();
    if (m.IsGameFinished) return;
    if (message.id != 1) return Drop("shoot", "it names this side as the thrower");
    if (!IsThrowDirection({message.x, message.y, message.z})) return Drop("shoot", "its direction is no throw");
    // Between turns a throw of the friend's next turn may come before this device has passed the turn.
    if (m.PlayerTurnId() != 1 && !c.isWaitState) return Drop("shoot", "this side is throwing");
    if (queuedThrows_.size() >= kMaxQueuedThrows) return Drop("shoot", "too many throws are waiting");
    queuedThrows_.push_back(message);
    if (!launching_) c.StartCoroutine(LaunchQueuedThrows());
}

bool FriendMode::FriendThrowCanGo() const {
    return Model().PlayerTurnId() == 1 && c.ball && !c.ball->IsMoving && c.balls.empty();
}

engine::Routine FriendMode::LaunchQueuedThrows() {
    launching_ = true;
    // The ball of the friend's last throw may still run here: the next one starts once it has ended.
    while (!queuedThrows_.empty()) {
        if (!FriendThrowCanGo())
            co_await engine::WaitUntil{[this] { return Model().IsGameFinished || FriendThrowCanGo(); }};
        if (Model().IsGameFinished) break;
        const ShootMessage next = queuedThrows_.front();
        queuedThrows_.pop_front();
        LaunchFriendThrow(next);
    }
    queuedThrows_.clear();
    launching_ = false;
}

void FriendMode::LaunchFriendThrow(const ShootMessage& message) {
    GameModel& m = Model();
    PlayerModel& mover = m.Player(1);
    // The host has told the guest that this turn is over: a later throw would split the two matches.
    if (turnPassed_) return Drop("shoot", "the turn was passed already");
    if (c.checkTurnRoutine && (mover.BallsLeft() <= 0 || !c.isTimerEnabled)) c.StopCoroutine(c.checkTurnRoutine);
    c.direction = engine::Vector3(message.x, message.y, message.z);
    LaunchBall(c.ball.get(), message.showTrail);
    mover.SetBallsLeft(std::max(0, mover.BallsLeft() - 1));
}

void FriendMode::OnScore(const ScoreMessage& message) {
    if (Model().IsGameFinished) return;
    if (message.score < 0 || message.specialScore < 0 || message.attackScore < 0)
        return Drop("score", "a total is below zero");
    friendTotals_ = message;
    ApplyFriendTotals(message);
}

void FriendMode::OnChangeTurn(const ChangeTurnMessage& message) {
    if (Model().IsGameFinished) return;
    if (Model().Player(0).IsHost) return Drop("changeTurn", "this side hosts and passes the turns itself");
    ++turnChanges_;
    // The host's totals came just before: they hold over this device's replay of the host's throws.
    if (friendTotals_) ApplyFriendTotals(*friendTotals_);
    c.changeTurn = true;
    c.StartCheckTurn(message.id);
}

void FriendMode::OnEmote(const EmoteMessage& message) {
    if (Model().IsGameFinished) return;
    if (message.playerId != 1) return Drop("emote", "it names this side as the sender");
    if (message.emoteId >= View().EmotesCount()) return Drop("emote", "no emote has that id");
    View().ShowEmote(1, message.emoteId);
}

void FriendMode::OnSetHolesColor(const SetHolesColorMessage& message) {
    if (Model().IsGameFinished) return;
    if (Model().Player(0).IsHost) return Drop("holesColor", "this side hosts and colours the holes itself");
    if (message.colors.size() != static_cast<std::size_t>(MessageLimits::kHoleColorCount))
        return Drop("holesColor", "it needs one colour per hole");
    View().SetRoundColorMap(message.colors);
    View().RestoreHolesRoundColor();
}

void FriendMode::OnSpawnDrop(const SpawnDropMessage& message) {
    if (Model().IsGameFinished) return;
    if (Model().Player(0).IsHost) return Drop("spawnDrop", "this side hosts and places the drops itself");
    Drops().OnSpawnDrop(message);
}

void FriendMode::OnMagic(const MagicMessage& message) {
    if (Model().IsGameFinished) return;
    if (Model().PlayerTurnId() != 1) return Drop("magic", "this side is throwing");
    Magics().OnMagicActivate(message);
}

void FriendMode::OnSurrenderMessage() {
    GameModel& m = Model();
    if (m.IsGameFinished) return FriendLeft();
    m.IsGameFinished = true;
    m.Player(0).IsWin = true;
    c.StartCoroutine(c.SetWinner(true));
}

void FriendMode::OnRematch(const RematchMessage& message) {
    if (!Model().IsGameFinished) {
        // The friend's device reached the result first: its answer waits for this side's result (a refusal
        // would otherwise end this side's match before it has ended).
        if (message.rematch)
            c.isRematchReady = true;
        else
            friendRefused_ = true;
        return;
    }
    if (!message.rematch) return FriendLeft();
    if (c.isRematchReady)
        StopAllAndLoadMenu();
    else
        c.isRematchReady = true;
}

void FriendMode::FriendLeft() {
    if (friendLeft_) return;
    friendLeft_ = true;
    Services().SetIsRematch(false);
    View().ShowRematchLeft();
    c.Invoke("LoadMenu", 3.0f);
}

}  // namespace vq
