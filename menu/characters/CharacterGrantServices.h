#pragma once
// The services the character grants of the menu call: the local profile and its save, rewarded ads and
// sounds. Each call goes to the scene's service singleton when there is one and does
// nothing otherwise; tests override the calls they watch.

#include <functional>
#include <string>

#include "app/profile/Player.h"

namespace vq {

class CharacterGrantServices {
public:
    virtual ~CharacterGrantServices() = default;

    /// The local profile; none while the hub (or its profile) is not there.
    virtual Player* Player1();
    virtual void SaveProfile();
    virtual bool IsRewardedAdLoaded();
    /// Shows a rewarded ad; `callBack` runs once it has paid out (see the ads service for a failed show).
    virtual void ShowRewardedAd(std::function<void()> callBack, bool isNeedResponse);
    virtual void PlaySFX(const std::string& name);

    /// The services of the running game.
    static CharacterGrantServices& Game();
};

}  // namespace vq
