#pragma once
// The swipe hint: a hand that rises over the lane and fades while a player has not touched the screen at the
// start of a turn.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace vq {

class Hint : public engine::Component {
public:
    /// The hand image.
    engine::Ref<engine::Image> Hand;

    /// Where the hand starts, in the hint's space.
    static constexpr engine::Vector3 HandStart{0, -700, 0};

    /// Shows the hand at its start, rising 40 units over 3 s and fading out over 4 s.
    void ShowHint();
    /// Stops the hand, makes it opaque again and hides the hint.
    void HideHint();
    bool Shown() const { return gameObject()->activeSelf(); }
};

}  // namespace vq
