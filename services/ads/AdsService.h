#pragma once
// The ads service: rewarded and interstitial ads from the ad mediation, with the game's sounds paused while
// one shows and every impression's revenue passed on to the attribution SDK.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/base/MonoSingleton.h"
#include "platform/ads/AdMediation.h"
#include "platform/attribution/AttributionSdk.h"
#include "services/ads/AdsAudio.h"

namespace vq {

class AdsService : public MonoSingleton<AdsService> {
public:
    static constexpr bool CanCreateSingleton = false;
    static constexpr bool AddToSingletonsRoot = true;

    /// Raised whenever the rewarded-ad availability is set: true when an ad became available, false when it
    /// became unavailable or started showing.
    engine::Event<bool> AdLoaded;

    bool IsRewardedAdLoaded() const { return isRewardedAdLoaded; }
    /// Sets the rewarded-ad availability and raises AdLoaded with it.
    void SetIsRewardedAdLoaded(bool value);
    bool IsInterstitialAdLoaded() const { return isInterstitialAdLoaded; }
    void SetIsInterstitialAdLoaded(bool value) { isInterstitialAdLoaded = value; }

    /// Shows a rewarded ad when one is loaded; `callBack` runs once the reward and the close have both been
    /// reported. When none is loaded, or showing fails, it runs at once only if `isNeedResponse` is true.
    void ShowRewardedAd(std::function<void()> callBack, bool isNeedResponse);
    /// Shows an interstitial when one is loaded; `callBack` runs when it closes or fails to show, or at once
    /// when none is loaded.
    void ShowInterstitialAd(std::function<void()> callBack = {});
    void LoadInterstitialAd();
    /// Starts the mediation again and reloads the rewarded ad (after a long pause of the app).
    void InitSDK();

    // Wiring (before the object starts) -------------------------------------------------------------------
    /// The mediation to use; the process-wide one when none is set.
    void SetMediation(std::shared_ptr<platform::AdMediation> mediation) { mediation_ = std::move(mediation); }
    /// The attribution SDK that hears of the ad revenue; the process-wide one when none is set.
    void SetAttribution(std::shared_ptr<platform::AttributionSdk> sdk) { attribution_ = std::move(sdk); }
    /// How sounds are paused and resumed while an ad shows; the audio controller's effects and music when none
    /// is set.
    void SetAudio(AdsAudio audio) { audio_ = std::move(audio); }

    platform::AdMediation* mediation() const { return mediation_.get(); }
    /// The app key in use.
    const std::string& gameId() const { return _gameId; }

    void OnStart() override;
    void OnReleaseResources() override;

private:
    void InitMediation();
    engine::Routine LoadRewardedWhenStillMissing();
    void PauseSounds();
    void ResumeSounds();
    /// Runs the kept callback once and forgets it.
    void CallKeptCallBack();

    // Mediation reports.
    void ImpressionDataReadyEvent(const platform::ImpressionData& data);
    void SdkInitializationCompletedEvent();
    void RewardedVideoOnAdOpenedEvent() {}
    void RewardedVideoOnAdClosedEvent();
    void RewardedVideoOnAdAvailable();
    void RewardedVideoOnAdUnavailable();
    void RewardedVideoOnAdShowFailedEvent(const std::string& error);
    void RewardedVideoOnAdRewardedEvent();
    void RewardedVideoOnAdClickedEvent() {}
    void InterstitialOnAdReadyEvent();
    void InterstitialOnAdLoadFailed(const std::string& error);
    void InterstitialOnAdOpenedEvent() {}
    void InterstitialOnAdClickedEvent() {}
    void InterstitialOnAdShowSucceededEvent() {}
    void InterstitialOnAdShowFailedEvent(const std::string& error);
    void InterstitialOnAdClosedEvent();
    void Subscribe(bool on);

    /// The mediation app key of the Android app.
    std::string _androidGameId = "8d03f7b1c";
    std::string _gameId;
    /// The callback of the ad now showing (one at a time, rewarded or interstitial).
    std::function<void()> callBack;
    /// The kept callback also runs when the rewarded ad fails to show.
    bool callBackOnFailure = false;
    /// A restart asked for a rewarded ad as soon as the mediation reports its initialisation.
    bool isLoadRewardAd = false;
    /// One of the two rewarded-ad reports (reward, close) has arrived.
    bool isFirstActionComplete = false;
    /// The one extra rewarded-ad request after an "unavailable" report has been made.
    bool tryLoadAd = false;
    bool isRewardedAdLoaded = false;
    bool isInterstitialAdLoaded = false;

    std::shared_ptr<platform::AdMediation> mediation_;
    std::shared_ptr<platform::AttributionSdk> attribution_;
    AdsAudio audio_;
    bool subscribed_ = false;
};

}  // namespace vq
