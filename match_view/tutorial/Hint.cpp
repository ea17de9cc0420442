/*
 * Plays and resets the swipe hint's hand animation.
 */
#include "match_view/tutorial/Hint.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace vq {

void Hint::ShowHint() {
    gameObject()->SetActive(true);
    engine::Image* hand = Hand.get();
    if (!hand) return;
    // Old tweens must go before the reset, or they would keep changing the colour and position.
    // MoveBy is relative, so without the reset repeated hints would climb higher.
    engine::Tween::Stop(hand->gameObject());
    hand->SetColor(engine::Color::white());
    hand->transform()->SetLocalPosition(HandStart);
    engine::Tween::MoveBy(hand->gameObject(), {.amount = engine::Vector3{0, 40, 0},
                                               .time = 3.0f,
                                               .ease = engine::EaseType::Linear,
                                               .isLocal = true});
    engine::Tween::FadeTo(hand->gameObject(), {.alpha = 0.0f, .time = 4.0f});
}

void Hint::HideHint() {
    if (engine::Image* hand = Hand.get()) {
        // Stopped first so the fade cannot undo the white colour.
        engine::Tween::Stop(hand->gameObject());
        hand->SetColor(engine::Color::white());
    }
    gameObject()->SetActive(false);
}

}  // namespace vq
