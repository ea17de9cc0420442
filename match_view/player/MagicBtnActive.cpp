/*
 * Pulses a button's glow, with isShown keeping repeated calls from restarting the pulse until
 * HideBtn clears it.
 */
#include "match_view/player/MagicBtnActive.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace vq {

void MagicBtnActive::ShowBtn() {
    if (isShown) return;
    isShown = true;
    engine::Image* glow = Glow.get();
    if (!glow) return;
    // An earlier fade is dropped and the glow made opaque first, so the new one runs from full
    // opacity to 0.
    engine::Tween::Stop(glow->gameObject());
    glow->SetColor(engine::Color::white());
    engine::TweenArgs fade;
    fade.alpha = 0.0f;
    fade.time = 0.5f;
    fade.ease = engine::EaseType::Linear;
    fade.loop = engine::LoopType::PingPong;
    engine::Tween::FadeTo(glow->gameObject(), fade);
}

void MagicBtnActive::HideBtn() {
    if (engine::Image* glow = Glow.get()) {
        engine::Tween::Stop(glow->gameObject());
        glow->SetColor(engine::Color::white());
    }
    isShown = false;
}

}  // namespace vq
