/*
 * Opens and closes the options panel and switches music and effects on or off. A switch press goes
 * through Audio() to the mute functions, which store the choice, and then SetButtonsState reads
 * the preferences back to choose which look to show. The preferences are thus the one source of
 * the switches' state, and storing must come before showing.
 */
#include "match_view/options/GameOptions.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioController.h"

namespace vq {

using engine::Vector3;

void OptionsAudio::PlayClick() {
    if (AudioController* a = AudioController::Instance()) a->PlaySFX("Click", 0, false, nullptr);
}

namespace {

/// Mutes or unmutes through the audio controller, which stores the switch; without one the switch is still
/// remembered.
void SetMuted(bool muted, const char* key, void (AudioController::*mute)(), void (AudioController::*unmute)()) {
    if (AudioController* a = AudioController::Instance()) {
        (a->*(muted ? mute : unmute))();
        // The controller has stored the switch itself, so the direct write below is for its
        // absence only.
        return;
    }
    engine::PlayerPrefs::SetInt(key, muted ? 1 : 0);
    engine::PlayerPrefs::Save();
}

}  // namespace

void OptionsAudio::SetMusicMuted(bool muted) {
    SetMuted(muted, AudioController::kMutedMusicKey, &AudioController::MuteMusic, &AudioController::UnmuteMusic);
}

void OptionsAudio::SetSfxMuted(bool muted) {
    SetMuted(muted, AudioController::kMutedSfxKey, &AudioController::MuteSFX, &AudioController::UnmuteSFX);
}

OptionsAudio& GameOptions::Audio() {
    // One shared default serves the panels that were given no sound; a given one is not owned and
    // must outlive its use here.
    static OptionsAudio standard;
    return audio ? *audio : standard;
}

void GameOptions::Start() {
    SetButtonsState();
    TakePresses();
}

// Called after each change of isOpen. Presses follow the flag at once, while the scaling still
// runs for 0.3 seconds.
void GameOptions::TakePresses() {
    // Shrunk to nothing the panel would still answer presses anywhere on the screen.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetBlocksRaycasts(isOpen);
}

void GameOptions::ShowSwitch(engine::GameObject* on, engine::GameObject* off, const char* key) {
    // A key never stored reads as 0, so both switches start as on.
    const bool muted = engine::PlayerPrefs::GetInt(key, 0) == 1;
    if (on) on->SetActive(!muted);
    if (off) off->SetActive(muted);
}

void GameOptions::SetButtonsState() {
    ShowSwitch(MusicOn.get(), MusicOff.get(), AudioController::kMutedMusicKey);
    ShowSwitch(SFXOn.get(), SFXOff.get(), AudioController::kMutedSfxKey);
}

void GameOptions::OpenOptions() {
    Audio().PlayClick();
    engine::Tween::ScaleTo(gameObject(), Vector3(1, 1, 1), 0.3f);
    isOpen = true;
    TakePresses();
}

void GameOptions::CLoseOptions() {
    Audio().PlayClick();
    engine::Tween::ScaleTo(gameObject(), Vector3::zero(), 0.3f);
    isOpen = false;
    TakePresses();
}

void GameOptions::ChangeMusicState(bool activate) {
    // The click is requested before the switch changes, so it is played under the old setting.
    Audio().PlayClick();
    Audio().SetMusicMuted(!activate);
    SetButtonsState();
}

void GameOptions::ChangeSFXState(bool activate) {
    Audio().PlayClick();
    Audio().SetSfxMuted(!activate);
    SetButtonsState();
}

}  // namespace vq
