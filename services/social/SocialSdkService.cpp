/*
 * Brings up the process-wide social SDK and ties game time to whether the game is shown. OnInit
 * either activates an SDK that is already running or starts it and leaves activation to
 * InitCallback.
 */
#include "services/social/SocialSdkService.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace vq {

void SocialSdkService::OnInit() {
    sdk_ = platform::SocialSdk::Current();
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return;
    }
    engine::Ref<SocialSdkService> self(this);
    sdk_->Init(
        [self] {
            if (auto* s = self.get()) s->InitCallback();
        },
        [self](bool isGameShown) {
            if (auto* s = self.get()) s->OnHideGame(isGameShown);
        });
}

// The callback carries no result, so the SDK's state is asked again before activating.
void SocialSdkService::InitCallback() {
    if (sdk_->IsInitialized())
        sdk_->ActivateApp();
    else
        engine::Debug::Log("Failed to initialise the social SDK");
}

void SocialSdkService::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace vq
