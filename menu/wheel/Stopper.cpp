/*
 * Follows the wheel's angle frame by frame and nods briefly for each new piece during a turn; the
 * nod's timer runs on after the turn ends, so the pointer still comes back upright.
 */
#include "menu/wheel/Stopper.h"

#include <cmath>

#include "engine/core/Time.h"
#include "menu/wheel/GameController.h"

namespace vq::FortuneWheel {

int Stopper::PieceUnderPointer(float angle) {
    // Rounds to the nearest 30-degree step: -100 gives piece 0, -110 gives piece 1, and 0 gives
    // step -3, which wraps to 9.
    const int steps = static_cast<int>(std::lround((-angle - 90.0f) / 30.0f));
    return ((steps % 12) + 12) % 12;
}

void Stopper::Update() {
    GameController* wheel = WheelController.get();
    if (!wheel) return;
    const int piece = PieceUnderPointer(wheel->CurrentAngle());
    if (wheel->isStarted && piece != lastPiece_) {
        lastPiece_ = piece;
        isPlay = true;
        nod_ = 0.12f;
        wheel->ShowHeader(piece, true);
    }
    if (nod_ > 0) {
        nod_ -= engine::Time::deltaTime();
        if (nod_ <= 0) isPlay = false;
    }
    transform()->SetLocalEulerAngles({0, 0, isPlay ? 12.0f : 0.0f});
}

}  // namespace vq::FortuneWheel
