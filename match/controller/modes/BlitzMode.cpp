/*
 * Implements a duel in which balls are thrown without waiting for the main ball. Throw launches an
 * extra ball for each throw until one is left, and the main ball goes last. PrepareThrow spawns
 * the drops once, and the two hit hooks replace what was taken.
 */
#include "match/controller/modes/BlitzMode.h"

#include "match/controller/GameController.h"

namespace vq {

bool BlitzMode::Throw(engine::Vector3 dir, bool showTrail) {
    // An off-lane throw is rejected before any ball is spent.
    if (GameController::IsOffLane(dir)) return false;
    GameModel& m = Model();
    const int moverId = m.PlayerTurnId();
    PlayerModel& mover = m.Player(moverId);
    const std::vector<std::string>& premium = c.PremiumBalls;
    if (mover.BallsLeft() >= 2) {
        vq::Ball* extra = nullptr;
        bool viperThrow = false;
        // Mirage balls come before a viper ball. They use the last premium entry and the viper the
        // one before it, hence the two size checks.
        if (m.MirageBallsCount >= 1 && !premium.empty()) {
            extra = c.CreateExtraBall(premium.back());
            if (extra) extra->IsMirageBall = true;
            if (--m.MirageBallsCount == 0) View().ShowNormalBalls(moverId);
        } else if (c.ball && c.ball->IsViperBall && premium.size() >= 2) {
            extra = c.CreateExtraBall(premium[premium.size() - 2]);
            if (extra) extra->IsViperBall = true;
            viperThrow = true;
        } else {
            extra = c.CreateExtraBall(c.BallTemplateOf(moverId));
            c.ApplyBallTheme(extra, moverId);
        }
        if (c.ball) c.ball->gameObject()->SetActive(false);
        LaunchBall(extra, showTrail);
        mover.SetBallsLeft(mover.BallsLeft() - 1);
        // The viper magic ends after the launch, since c.ball's viper mark chose this ball.
        if (viperThrow) Magics().DisableSpecialMagic();
    } else {
        // The last ball is the main ball.
        if (c.ball) c.ball->gameObject()->SetActive(true);
        LaunchBall(c.ball.get(), showTrail);
        mover.SetBallsLeft(mover.BallsLeft() - 1);
    }
    return true;
}

bool BlitzMode::KeepsSpecialMagic(const PlayerModel& mover) const { return mover.Player->SpecialMagicId == 4; }

void BlitzMode::ChangeTurn(int nextMover) {
    Model().ChangeTurn();
    Drops().ClearDrops();
}

void BlitzMode::PrepareThrow(bool turnSwitched) {
    GameModel& m = Model();
    PlayerModel& mover = m.Player(m.PlayerTurnId());
    // The flag limits the spawn to once, however often a throw is prepared.
    if (mover.IsPrizeAndBombSpawned) return;
    mover.IsPrizeAndBombSpawned = true;
    Drops().SpawnDrop(&m, 0, true, true);
}

void BlitzMode::OnTimeUp() { c.isWaitState = true; }

// A prize taken in hole 0 passes hole 2, and one from another hole passes 0, so the argument never
// equals the hole just hit.
void BlitzMode::OnPrizeTaken(int holeId) { Drops().SpawnDrop(&Model(), holeId == 0 ? 2 : 0, false, true); }

void BlitzMode::OnMultiplierHit(int holeId) { Drops().SpawnDrop(&Model(), holeId, true, false); }

}  // namespace vq
