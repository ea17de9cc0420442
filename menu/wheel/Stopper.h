#pragma once
// The wheel's pointer: as each piece passes under it during a turn it nods and the header shows that piece's
// icon and amount. Which piece is under it is read from the wheel's angle (piece i sits at 30·i degrees).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vq::FortuneWheel {

class GameController;

class Stopper : public engine::Component {
public:
    engine::Ref<GameController> WheelController;
    /// The pointer nods while a piece's pin passes it.
    bool isPlay = false;

    /// The piece nearest the pointer at a wheel angle.
    static int PieceUnderPointer(float angle);

    void Update() override;

private:
    int lastPiece_ = -1;
    float nod_ = 0;
};

}  // namespace vq::FortuneWheel
