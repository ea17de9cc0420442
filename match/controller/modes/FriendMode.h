#pragma once
// The friend match over the real-time server: both devices start when both are ready, a throw crosses as a
// "shoot", a turn's end as the totals and the host's turn change, and leaving, losing the focus or quitting
// gives up; after the result the players may ask for a rematch.

#include "match/controller/MatchMode.h"

namespace vq {

class FriendMode : public MatchMode {
public:
    explicit FriendMode(GameController& controller) : MatchMode(controller) {}

    /// Sends "ready" and waits for the friend's.
    void OpenMatch() override;
    /// The friend's turn is thrown on the friend's device.
    bool AcceptsSwipe() const override;
    void OnMainBallLaunch(engine::Vector3 dir, bool showTrail) override;
    /// Without the host's turn change yet: the totals cross, and the host passes the turn.
    Script TurnEnds(int& nextMover) override;
    void ChangeTurn(int nextMover) override;
    Script AfterResults(bool isOpponentSurrender) override;
    void OnFocus(bool isPause) override;
    void OnSurrender(Player& player1) override;
    void OnLeave() override;
    void OnQuit() override;
};

}  // namespace vq
