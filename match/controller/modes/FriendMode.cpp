#include "match/controller/modes/FriendMode.h"

#include "match/controller/GameController.h"
#include "services/realtime/ChangeTurnMessage.h"
#include "services/realtime/ReadyMessage.h"
#include "services/realtime/ScoreMessage.h"
#include "services/realtime/ShootMessage.h"
#include "services/realtime/SurrenderMessage.h"

namespace vq {

void FriendMode::OpenMatch() {
    Services().SendMessage(ReadyMessage(Model().Player(0).Player->CharacterId));
    c.isReady = true;
    c.isWaitState = true;
    View().SetWaitForPlayerPopup(true);
    if (Services().IsOpponentReady()) c.StartCoroutine(c.WaitStateActive());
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
    s.Step([this, &nextMover] {
        // The friend's device learns this side's totals; only the host changes the turn.
        GameModel& m = Model();
        const PlayerModel& me = m.Player(0);
        Services().SendMessage(ScoreMessage(me.Score(), me.SpecialPoints(), me.AttackPoints()));
        if (!me.IsHost) return Script::Stop();
        Services().SendMessage(ChangeTurnMessage(m.PlayerTurnId()));
        nextMover = m.PlayerWaitId();
        return Script::WaitFor(0.5f);
    });
    return s;
}

void FriendMode::ChangeTurn(int nextMover) { Model().ChangeTurnById(nextMover); }

Script FriendMode::AfterResults(bool isOpponentSurrender) {
    Script s;
    s.Wait(5.0f);
    s.Step([this, isOpponentSurrender] {
        if (!isOpponentSurrender) {
            View().OpenRematchPopup();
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

}  // namespace vq
