#pragma once
// Starts the social SDK, reports the app's activation to it, and stops game time while the SDK's own screens
// hide the game.

#include <memory>

#include "framework/base/MonoSingleton.h"
#include "platform/social/SocialSdk.h"

namespace vq {

class SocialSdkService : public MonoSingleton<SocialSdkService> {
public:
    static constexpr bool CanCreateSingleton = false;
    static constexpr bool AddToSingletonsRoot = true;

    /// Starts or activates the social SDK (the process-wide one).
    void OnInit() override;

private:
    void InitCallback();
    /// Game time runs only while the game is shown.
    void OnHideGame(bool isGameShown);

    std::shared_ptr<platform::SocialSdk> sdk_;
};

}  // namespace vq
