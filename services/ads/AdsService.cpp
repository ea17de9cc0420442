/*
 * Turns the mediation's separate reports into one callback per ad shown. Showing an ad stores the
 * caller's callback, pauses the sounds and hands over to the mediation; the report handlers later
 * resume the sounds and settle the callback. Rewarded and interstitial ads share that single slot,
 * so one ad must be finished before another is shown. OnStart subscribes the handlers and then
 * initialises the mediation, and InitSDK repeats the initialisation without subscribing again.
 */
#include "services/ads/AdsService.h"

#include <utility>

#include "framework/audio/AudioController.h"

namespace vq {

using platform::AdMediation;
using platform::AdUnit;

void AdsService::SetIsRewardedAdLoaded(bool value) {
    // The flag is set before the event so that a listener asking IsRewardedAdLoaded sees the new
    // value. Setting an unchanged value still raises the event.
    isRewardedAdLoaded = value;
    AdLoaded.Invoke(value);
}

void AdsService::OnStart() {
    // A mediation or attribution SDK supplied beforehand is kept. Subscribing comes before
    // initialising so that no early report is missed.
    if (!mediation_) mediation_ = AdMediation::Current();
    if (!attribution_) attribution_ = platform::AttributionSdk::Current();
    Subscribe(true);
    _gameId = _androidGameId;
    InitMediation();
}

void AdsService::OnReleaseResources() { Subscribe(false); }

void AdsService::Subscribe(bool on) {
    // Repeating the current state does nothing, so handlers are not added twice. Adding and
    // removing run through the same list, which keeps the two in step.
    if (!mediation_ || subscribed_ == on) return;
    subscribed_ = on;
    AdMediation& m = *mediation_;
    auto wire = [this, on](auto& event, auto handler) {
        if (on)
            event.Add(this, handler);
        else
            event.Remove(this, handler);
    };
    wire(m.ImpressionDataReady, &AdsService::ImpressionDataReadyEvent);
    wire(m.InitializationCompleted, &AdsService::SdkInitializationCompletedEvent);
    wire(m.RewardedAdOpened, &AdsService::RewardedVideoOnAdOpenedEvent);
    wire(m.RewardedAdClosed, &AdsService::RewardedVideoOnAdClosedEvent);
    wire(m.RewardedAdAvailable, &AdsService::RewardedVideoOnAdAvailable);
    wire(m.RewardedAdUnavailable, &AdsService::RewardedVideoOnAdUnavailable);
    wire(m.RewardedAdShowFailed, &AdsService::RewardedVideoOnAdShowFailedEvent);
    wire(m.RewardedAdRewarded, &AdsService::RewardedVideoOnAdRewardedEvent);
    wire(m.RewardedAdClicked, &AdsService::RewardedVideoOnAdClickedEvent);
    wire(m.InterstitialReady, &AdsService::InterstitialOnAdReadyEvent);
    wire(m.InterstitialLoadFailed, &AdsService::InterstitialOnAdLoadFailed);
    wire(m.InterstitialOpened, &AdsService::InterstitialOnAdOpenedEvent);
    wire(m.InterstitialClicked, &AdsService::InterstitialOnAdClickedEvent);
    wire(m.InterstitialShowSucceeded, &AdsService::InterstitialOnAdShowSucceededEvent);
    wire(m.InterstitialShowFailed, &AdsService::InterstitialOnAdShowFailedEvent);
    wire(m.InterstitialClosed, &AdsService::InterstitialOnAdClosedEvent);
}

void AdsService::InitMediation() { mediation_->Init(_gameId, {AdUnit::RewardedVideo, AdUnit::Interstitial}); }

void AdsService::SdkInitializationCompletedEvent() {
    mediation_->ValidateIntegration();
    mediation_->SetNetworkStateTracking(false);
    // Set by InitSDK, so an ordinary start requests no rewarded ad here. Clearing it first limits
    // each restart to one request from this handler.
    if (isLoadRewardAd) {
        isLoadRewardAd = false;
        mediation_->LoadRewardedVideo();
    }
}

void AdsService::InitSDK() {
    if (!mediation_) return;  // not started yet: the start initialises it
    // Must be set before InitMediation, since the completion report reads it to decide whether to
    // load.
    isLoadRewardAd = true;
    isRewardedAdLoaded = false;  // no AdLoaded event
    InitMediation();
    StartCoroutine(LoadRewardedWhenStillMissing());
}

engine::Routine AdsService::LoadRewardedWhenStillMissing() {
    co_await engine::WaitForSeconds{5};
    // A second chance after a restart: if no ad has been reported available within five seconds,
    // it is requested again, whether or not the initialisation report arrived.
    if (!isRewardedAdLoaded) mediation_->LoadRewardedVideo();
}

void AdsService::PauseSounds() {
    // A supplied hook replaces the audio controller entirely. Pause and resume check their hooks
    // separately, so supply both to keep them on the same route.
    if (audio_.PauseAll) return audio_.PauseAll();
    if (AudioController* audio = AudioController::Instance()) {
        audio->PauseAllSFXs();
        audio->PauseMusic();
    }
}

void AdsService::ResumeSounds() {
    if (audio_.ResumeAll) return audio_.ResumeAll();
    if (AudioController* audio = AudioController::Instance()) {
        audio->UnpauseAllSFXs();
        audio->UnpauseMusic();
    }
}

void AdsService::CallKeptCallBack() {
    // The slot is emptied before the call, so a callback that shows another ad can store a new one
    // without losing it, and a repeated report finds nothing to run.
    auto kept = std::exchange(callBack, nullptr);
    if (kept) kept();
}

// Rewarded ads --------------------------------------------------------------------------------------------

void AdsService::ShowRewardedAd(std::function<void()> callBack, bool isNeedResponse) {
    if (isRewardedAdLoaded && mediation_) {
        SetIsRewardedAdLoaded(false);
        this->callBack = std::move(callBack);
        callBackOnFailure = isNeedResponse;
        // Clears what the previous ad may have left behind. An ad closed without a reward leaves
        // this true, and the next ad's first report would then count as its second.
        isFirstActionComplete = false;
        PauseSounds();
        mediation_->ShowRewardedVideo();
        return;
    }
    if (callBack && isNeedResponse) callBack();
}

void AdsService::RewardedVideoOnAdAvailable() {
    SetIsRewardedAdLoaded(true);
    tryLoadAd = false;
}

void AdsService::RewardedVideoOnAdUnavailable() {
    SetIsRewardedAdLoaded(false);
    // Consecutive unavailable reports alternate: the first requests an ad, the second only resets
    // the flag, a third would request again. An available report also resets it.
    if (tryLoadAd) {
        tryLoadAd = false;
        return;
    }
    tryLoadAd = true;
    mediation_->LoadRewardedVideo();
}

void AdsService::RewardedVideoOnAdRewardedEvent() {
    // Reward and close may arrive in either order. The first sets the flag, the second finds it
    // set and runs the callback; a close with no reward therefore grants nothing.
    if (!isFirstActionComplete) {
        isFirstActionComplete = true;
        return;
    }
    isFirstActionComplete = false;
    CallKeptCallBack();
}

void AdsService::RewardedVideoOnAdClosedEvent() {
    // Resumed before the check, so the sounds return even when no reward was reported.
    ResumeSounds();
    if (!isFirstActionComplete) {
        isFirstActionComplete = true;
        return;
    }
    isFirstActionComplete = false;
    CallKeptCallBack();
}

void AdsService::RewardedVideoOnAdShowFailedEvent(const std::string&) {
    // No ad was watched: only a caller that asked for an answer in any case hears of it.
    auto kept = std::exchange(callBack, nullptr);
    if (kept && callBackOnFailure) kept();
    ResumeSounds();
}

// Interstitials -------------------------------------------------------------------------------------------

void AdsService::LoadInterstitialAd() {
    // Allows loading before OnStart, which then keeps the mediation fetched here.
    if (!mediation_) mediation_ = AdMediation::Current();
    mediation_->LoadInterstitial();
}

void AdsService::ShowInterstitialAd(std::function<void()> callBack) {
    if (isInterstitialAdLoaded && mediation_) {
        this->callBack = std::move(callBack);
        callBackOnFailure = true;
        // Cleared before showing, so a second call meanwhile runs its own callback at once and
        // leaves the stored one alone.
        isInterstitialAdLoaded = false;
        PauseSounds();
        mediation_->ShowInterstitial();
        return;
    }
    if (callBack) callBack();
}

void AdsService::InterstitialOnAdReadyEvent() { isInterstitialAdLoaded = true; }

// Unlike the rewarded ad, a failed load is not retried here; the caller has to ask again.
void AdsService::InterstitialOnAdLoadFailed(const std::string&) { isInterstitialAdLoaded = false; }

void AdsService::InterstitialOnAdShowFailedEvent(const std::string&) {
    CallKeptCallBack();
    ResumeSounds();
}

void AdsService::InterstitialOnAdClosedEvent() {
    CallKeptCallBack();
    ResumeSounds();
}

// Revenue -------------------------------------------------------------------------------------------------

void AdsService::ImpressionDataReadyEvent(const platform::ImpressionData& data) {
    // Without an attribution SDK the revenue report is dropped and ads work as before.
    if (attribution_) attribution_->TrackAdRevenue(mediation_->platformName(), data.revenue, "USD");
}

}  // namespace vq
