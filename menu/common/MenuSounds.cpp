/*
 * Looks the audio controller up anew on each call and forwards to it, so no pointer is kept here
 * between scenes.
 */
#include "menu/common/MenuSounds.h"

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/audio/AudioController.h"

namespace vq {

void MenuSounds::Play(const std::string& name) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySFX(name);
}

void MenuSounds::PlayMusic(const std::string& name, float fadeInTime) {
    if (AudioController* audio = AudioController::Instance()) audio->PlayMusic(name, fadeInTime);
}

void MenuSounds::Vibrate() {
    // A preference that was never stored reads as 0, so vibration starts out on.
    if (engine::PlayerPrefs::GetInt("mutedVibration", 0) != 1) engine::Handheld::Vibrate();
}

}  // namespace vq
