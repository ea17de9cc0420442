#pragma once
// Sounds, music and vibration of the menu screens, through the scene's audio controller when there is one.

#include <string>

namespace vq {

class MenuSounds {
public:
    /// Plays an effect by name ("Click", "CloseWindow", ...); nothing without an audio controller.
    static void Play(const std::string& name);
    static void PlayMusic(const std::string& name, float fadeInTime);
    /// Vibrates the device unless the stored preference "mutedVibration" is 1.
    static void Vibrate();
};

}  // namespace vq
