#pragma once
// The friend match over the real-time server: both devices start when both are ready, a throw crosses as a
// "shoot", a turn's end as the totals and the host's turn change, and leaving, losing the focus or quitting
// gives up; after the result the players may ask for a rematch.
//
// What the friend's device sends is data from another device: each handler checks it against what this match
// can take (the moment, the sender's role, the ranges) and drops anything else with one log line; the match
// goes on. Nothing received does anything once the match has ended, but the surrender and the rematch answer.

#include <deque>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "match/controller/MatchMode.h"
#include "match/services/FriendMessages.h"
#include "services/realtime/ScoreMessage.h"

namespace vq {

class FriendMode : public MatchMode {
public:
    /// Seconds between two "ready" messages while the friend's has not come.
    static constexpr float ReadyRepeatSeconds = 1.0f;
    /// Seconds the host waits, past the pause after a turn, for the friend's totals of that turn (longer than a
    /// ball may run) before it passes the turn on its own count.
    static constexpr float FriendTotalsWaitSeconds = 15.0f;
    /// Seconds the guest waits, after it sent a turn's totals, for the host's turn change before it takes the
    /// host's game as gone and wins, as after a surrender (the host passes the turn well within this).
    static constexpr float HostTurnChangeWaitSeconds = 30.0f;

    explicit FriendMode(GameController& controller) : MatchMode(controller) {}

    /// Sends "ready" and waits for the friend's.
    void OpenMatch() override;
    /// The friend's turn is thrown on the friend's device.
    bool AcceptsSwipe() const override;
    void OnMainBallLaunch(engine::Vector3 dir, bool showTrail) override;
    /// Without the host's turn change yet: the totals cross, and the host passes the turn once it has the
    /// friend's totals of the turn.
    Script TurnEnds(int& nextMover) override;
    void ChangeTurn(int nextMover) override;
    Script AfterResults(bool isOpponentSurrender) override;
    void OnFocus(bool isPause) override;
    void OnSurrender(Player& player1) override;
    void OnLeave() override;
    void OnQuit() override;
    /// Hears the friend's messages from the scene's start to its end.
    void Listen(bool on) override;

    // The friend's messages ------------------------------------------------------------------------------
    /// Both are ready once this side has sent its own: the intro starts.
    void OnReady(const ReadyMessage& message);
    /// The friend's throw, launched for side 1 (kept until the ball in play has ended).
    void OnShoot(const ShootMessage& message);
    /// The friend's totals after a turn.
    void OnScore(const ScoreMessage& message);
    /// The host's turn change (on the guest only).
    void OnChangeTurn(const ChangeTurnMessage& message);
    void OnEmote(const EmoteMessage& message);
    /// The host's hole colours of the round (on the guest only).
    void OnSetHolesColor(const SetHolesColorMessage& message);
    /// The host's drop, handed to the drop spawner (on the guest only).
    void OnSpawnDrop(const SpawnDropMessage& message);
    /// The friend's special magic, handed to the magics.
    void OnMagic(const MagicMessage& message);
    void OnSurrenderMessage();
    void OnRematch(const RematchMessage& message);

    /// A throw direction a device sends: finite, each part from -1 to 1, and up the lane.
    static bool IsThrowDirection(engine::Vector3 dir);
    /// Throws of the friend that wait for the ball in play to end.
    std::size_t QueuedThrows() const { return queuedThrows_.size(); }

private:
    /// Logs why a message of this kind was not taken.
    static void Drop(const char* kind, const std::string& why);
    /// Starts the intro once.
    void StartIntro();
    void SendReady();
    /// This side's totals to the friend.
    void SendTotals();
    /// On the guest: a host that has not passed the turn (`turnChanges` changes so far) in time is gone.
    engine::Routine AwaitHostsTurnChange(int turnChanges);
    /// The friend's totals on side 1.
    void ApplyFriendTotals(const ScoreMessage& message);
    /// Sends "ready" again while the friend's has not come.
    engine::Routine RepeatReady();
    /// The main ball is at the start and side 1 moves.
    bool FriendThrowCanGo() const;
    void LaunchFriendThrow(const ShootMessage& message);
    engine::Routine LaunchQueuedThrows();
    /// Leaves the ended match for the menu, the friend gone.
    void FriendLeft();

    bool introStarted_ = false;
    bool launching_ = false;
    /// The host sent its turn change and the turn has not changed here yet.
    bool turnPassed_ = false;
    bool friendLeft_ = false;
    /// The friend refused the rematch before this side's result; it shows with the rematch question.
    bool friendRefused_ = false;
    /// The friend's "ready" that came after the intro had started was answered.
    bool readyAnswered_ = false;
    /// Turn changes taken from the host.
    int turnChanges_ = 0;
    std::deque<ShootMessage> queuedThrows_;
    /// The friend's totals received in this turn.
    std::optional<ScoreMessage> friendTotals_;
    static constexpr float kTotalsPollSeconds = 0.1f;
    bool listening_ = false;
};

}  // namespace vq
