/*
 * Scales the frame while the popup object is switched on and off; closing finishes through a
 * delayed call on the owner.
 */
#include "menu/common/NotEnoughCoinsNotice.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "menu/common/MenuSounds.h"

namespace vq {

void NotEnoughCoinsNotice::Open(engine::GameObject* popup, engine::GameObject* frame) {
    if (popup) popup->SetActive(true);
    if (frame) engine::Tween::ScaleTo(frame, {.scale = engine::Vector3{1, 1, 1}, .time = OpenTime});
}

void NotEnoughCoinsNotice::Close(engine::Component& owner, engine::GameObject* frame) {
    MenuSounds::Play("CloseWindow");
    if (frame) engine::Tween::ScaleTo(frame, {.scale = engine::Vector3{0, 0, 0}, .time = CloseTime});
    // The delay of 0.25 s outlasts the 0.2 s shrink, so the popup stays on until the frame has
    // shrunk.
    owner.Invoke("HideNotEnoughCoinsPopup", HideDelay);
}

void NotEnoughCoinsNotice::Hide(engine::GameObject* popup) {
    if (popup) popup->SetActive(false);
}

}  // namespace vq
