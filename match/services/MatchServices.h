#pragma once
// The services a match calls: sounds and music, interstitial ads, attribution milestones and the friend-match
// link. Each call goes to the scene's service singleton when there is one and does nothing otherwise, so a
// headless match runs without them; tests override the calls they watch.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/audio/AudioSourceController.h"
#include "match/services/FriendMessages.h"
#include "services/realtime/Message.h"

namespace vq {

class MatchServices {
public:
    MatchServices() = default;
    virtual ~MatchServices();
    MatchServices(const MatchServices&) = delete;
    MatchServices& operator=(const MatchServices&) = delete;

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
    /// Friend games: the match has taken the friend's "ready" (false), so that the next one is news.
    virtual void SetIsOpponentReady(bool ready);
    virtual void SetIsRematch(bool isRematch);
    virtual void DisconnectFromServer();

    /// Friend games: the messages of the friend's device, raised while the match listens.
    FriendMessages& Friend() { return friend_; }
    /// Friend games: passes the real-time client's messages on to Friend() (true), or stops (false).
    virtual void ListenToFriend(bool on);

    /// Stops a kept effect handle (when it still plays) and clears it.
    static void Stop(engine::Ref<AudioSourceController>& handle);

private:
    FriendMessages friend_;
    /// Undoes each subscription to the real-time client.
    std::vector<std::function<void()>> unlisten_;
};

}  // namespace vq
