/*
 * Plays both sides through the controller's MoveBall. Update waits until the match can take a
 * throw, lets thinkTime pass without a break and throws where PickDirection points. Each side has
 * its own aims, but both draw from one generator, so every pick shifts the ones after it.
 */
#include "scenes/game/ScriptedThrower.h"

#include "engine/core/Time.h"

namespace vq::scenes {

// Walks through the chances hole by hole: with 10, 10, 10, 20 a roll of 35 drops to 25, 15 and 5,
// and 5 < 20 picks hole 3. A roll beyond the sum, or a hole with no listed forces, ends in a
// random forward throw.
engine::Vector3 ScriptedThrower::PickDirection(int side) {
    const Aim& aim = aims[static_cast<std::size_t>(side)];
    int roll = random_.Next(100);
    const auto& table = controller->winForces;
    for (int hole = 0; hole < 7 && hole < static_cast<int>(table.size()); ++hole) {
        if (roll < aim[static_cast<std::size_t>(hole)]) {
            const auto& list = table[static_cast<std::size_t>(hole)];
            if (!list.empty()) return list[static_cast<std::size_t>(random_.Next(static_cast<int>(list.size())))];
            break;
        }
        roll -= aim[static_cast<std::size_t>(hole)];
    }
    const float x = static_cast<float>(random_.NextDouble() * 0.6 - 0.3);
    const float z = static_cast<float>(0.7 + random_.NextDouble() * 0.3);
    return {x, 0, z};
}

void ScriptedThrower::Update() {
    GameController* c = controller.get();
    if (!c || !c->gameModel) return;
    GameModel& m = *c->gameModel;
    const bool free = !m.IsGameFinished && !c->isWaitState && c->isTimerEnabled && c->balls.empty() && c->ball &&
                      !c->ball->IsMoving && m.Player(m.PlayerTurnId()).BallsLeft() > 0;
    if (!free) {
        waited_ = 0;
        return;
    }
    waited_ += engine::Time::deltaTime();
    if (waited_ < thinkTime) return;
    waited_ = 0;
    const int side = m.PlayerTurnId();
    c->MoveBall(PickDirection(side), m.Player(side).isBallTrailActive);
    ++throws[static_cast<std::size_t>(side)];
}

}  // namespace vq::scenes
