#pragma once

#include <functional>

namespace vq {

/// How the ads service silences the game while an ad is on screen: pause every sound effect and the music,
/// then resume them.
struct AdsAudio {
    std::function<void()> PauseAll;
    std::function<void()> ResumeAll;
};

}  // namespace vq
