/*
 * Forwards the calls to the backend, ads and scene singletons; the backend and ads instances are
 * looked up on each call and may be null.
 */
#include "match_view/results/ResultServices.h"

#include "engine/core/SceneManager.h"
#include "services/ads/AdsService.h"
#include "services/backend/BackendService.h"

namespace vq {

void ResultServices::UpdateLeaderboard() {
    if (BackendService* backend = BackendService::Instance()) backend->UpdateLeaderboard();
}

void ResultServices::UpdateWeeklyLeaderboard(int cups) {
    if (BackendService* backend = BackendService::Instance()) backend->UpdateWeeklyLeaderboard(cups);
}

void ResultServices::UpdateBattleRoyaleLeaderboard(int wins) {
    if (BackendService* backend = BackendService::Instance()) backend->UpdateBattleRoyaleLeaderboard(wins);
}

void ResultServices::UpdateMontlyEventLeaderboard(int score) {
    if (BackendService* backend = BackendService::Instance()) backend->UpdateMontlyEventLeaderboard(score);
}

bool ResultServices::IsRewardedAdLoaded() {
    AdsService* ads = AdsService::Instance();
    return ads && ads->IsRewardedAdLoaded();
}

void ResultServices::ShowRewardedAd(std::function<void()> callBack, bool isNeedResponse) {
    if (AdsService* ads = AdsService::Instance()) {
        ads->ShowRewardedAd(std::move(callBack), isNeedResponse);
        return;
    }
    // With no ads service, a caller that asked for a response gets its callback at once. With
    // isNeedResponse false nothing runs, so the reward popup's button then pays nothing.
    if (isNeedResponse && callBack) callBack();
}

engine::Event<bool>& ResultServices::AdLoaded() {
    AdsService* ads = AdsService::Instance();
    // The object's own event stands in when there is no ads service, so callers can add and remove
    // handlers without a null check.
    return ads ? ads->AdLoaded : noAds_;
}

void ResultServices::LoadScene(const std::string& name) { engine::SceneManager::LoadScene(name); }

}  // namespace vq
