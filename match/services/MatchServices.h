#pragma once
// The services a match calls: sounds and music, interstitial ads, attribution milestones and the friend-match
// link. Each call goes to the scene's service singleton when there is one and does nothing otherwise, so a
// headless match runs without them; tests override the calls they watch.

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "framework/audio/AudioSourceController.h"
#include "services/realtime/Message.h"

namespace vq {

class MatchServices {
public:
    virtual ~MatchServices() = default;

    /// Plays an effect by name; the handle is none when nothing plays.
    virtual AudioSourceController* PlaySFX(const std::string& name);
    virtual void PlayMusic(const std::string& name, float fadeInTime);
    /// Stops every effect and the music at once.
    virtual void StopAllSounds();
    virtual void StopAllMusic();

    virtual void LoadInterstitial();
    virtual bool IsInterstitialLoaded();
    /// Shows an interstitial ad; `closed` runs when it is over, at once when none is loaded.
    virtual void ShowInterstitial(std::function<void()> closed);

    /// Sends a one-time attribution milestone by its id.
    virtual void SendAttributionEvent(int id);

    /// Friend games: sends a message to the friend's device. The client stamps the match id on the message, so
    /// callers pass messages they made for the purpose.
    virtual void SendMessage(const Message& message);
    /// Friend games: the friend's "ready" has arrived.
    virtual bool IsOpponentReady();
    virtual void SetIsRematch(bool isRematch);
    virtual void DisconnectFromServer();

    /// Stops a kept effect handle (when it still plays) and clears it.
    static void Stop(engine::Ref<AudioSourceController>& handle);
};

}  // namespace vq
