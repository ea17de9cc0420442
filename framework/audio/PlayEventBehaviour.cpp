/*
 * Turns the object's life and collision callbacks into activations: each passes its moment to
 * ActivateAt, and the one matching playEventAt runs Activate, which calls Play and schedules
 * repeats.
 */
#include "framework/audio/PlayEventBehaviour.h"

namespace vq {

PlayEventBehaviour::PlayEventBehaviour() {
    BindMethod("Play", &PlayEventBehaviour::Play);
    BindMethod("Activate", &PlayEventBehaviour::Activate);
}

void PlayEventBehaviour::Activate() {
    // An activation that comes too early is dropped, not kept for later, though its repeat is
    // still scheduled below.
    if (!waitForStart || started_) {
        if (delay > 0)
            Invoke("Play", delay);
        else
            Play();
    }
    if (repeatInterval > 0) {
        // Keeps a single repeat pending: with an interval of 5, activations at 0 and 3 lead to the
        // next at 8, not at 5.
        CancelInvoke("Activate");
        Invoke("Activate", repeatInterval);
    }
}

void PlayEventBehaviour::Awake() { ActivateAt(PlayEventAt::OnAwake); }

void PlayEventBehaviour::Start() {
    // Set before activating, or waitForStart would drop the OnStart moment itself.
    started_ = true;
    ActivateAt(PlayEventAt::OnStart);
}

void PlayEventBehaviour::OnDestroy() { ActivateAt(PlayEventAt::OnDestroy); }
void PlayEventBehaviour::OnEnable() { ActivateAt(PlayEventAt::OnEnable); }

void PlayEventBehaviour::OnDisable() {
    ActivateAt(PlayEventAt::OnDisable);
    // Comes after the activation so that a repeat it has just scheduled is cancelled too; a
    // delayed Play stays pending.
    if (repeatInterval > 0) CancelInvoke("Activate");
}

void PlayEventBehaviour::OnCollisionEnter2D(const engine::Collision2D&) { ActivateAt(PlayEventAt::OnCollisionEnter2D); }
void PlayEventBehaviour::OnCollisionExit2D(const engine::Collision2D&) { ActivateAt(PlayEventAt::OnCollisionExit2D); }
void PlayEventBehaviour::OnTriggerEnter2D(engine::Collider2D*) { ActivateAt(PlayEventAt::OnTriggerEnter2D); }
void PlayEventBehaviour::OnTriggerExit2D(engine::Collider2D*) { ActivateAt(PlayEventAt::OnTriggerExit2D); }

}  // namespace vq
