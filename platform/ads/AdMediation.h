#pragma once
// The ad mediation stand-in: a rewarded-video unit and an interstitial unit that load after a delay, a
// full-screen card that a window can draw while an ad shows, and the mediation's reports. Every report is
// raised on the main thread from the frame driver, never inside the call that caused it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/AdMediationSettings.h"
#include "platform/ads/AdUnit.h"
#include "platform/ads/ImpressionData.h"

namespace engine {
class Engine;
}

namespace platform {

class AdMediation : public std::enable_shared_from_this<AdMediation> {
public:
    /// A mediation driven by the running engine's frames (when one runs).
    static std::shared_ptr<AdMediation> Create(AdMediationSettings settings = {});
    /// The one the game uses; made with default settings on first use.
    static std::shared_ptr<AdMediation> Current();
    /// Installs the one the game uses; null drops it.
    static void SetCurrent(std::shared_ptr<AdMediation> mediation);

    // Reports ---------------------------------------------------------------------------------------------
    engine::Event<const ImpressionData&> ImpressionDataReady;
    engine::Event<> InitializationCompleted;
    engine::Event<> RewardedAdOpened;
    engine::Event<> RewardedAdClosed;
    engine::Event<> RewardedAdAvailable;
    engine::Event<> RewardedAdUnavailable;
    engine::Event<const std::string&> RewardedAdShowFailed;
    engine::Event<> RewardedAdRewarded;
    engine::Event<> RewardedAdClicked;
    engine::Event<> InterstitialReady;
    engine::Event<const std::string&> InterstitialLoadFailed;
    engine::Event<> InterstitialOpened;
    engine::Event<> InterstitialClicked;
    engine::Event<> InterstitialShowSucceeded;
    engine::Event<const std::string&> InterstitialShowFailed;
    engine::Event<> InterstitialClosed;

    // Calls -----------------------------------------------------------------------------------------------
    /// Starts (or restarts) the mediation; the rewarded unit then loads by itself.
    void Init(const std::string& appKey, const std::vector<AdUnit>& units);
    void ValidateIntegration();
    void SetNetworkStateTracking(bool on);
    void LoadRewardedVideo();
    void ShowRewardedVideo();
    bool IsRewardedVideoAvailable() const { return rewarded_.loaded; }
    void LoadInterstitial();
    void ShowInterstitial();
    bool IsInterstitialReady() const { return interstitial_.loaded; }
    /// The app's pause notice; timers stand still while paused.
    void OnApplicationPause(bool paused);

    // The card --------------------------------------------------------------------------------------------
    const std::optional<AdCard>& card() const { return card_; }
    /// The card's close button: false while it cannot be closed yet. A rewarded ad closed before its end pays
    /// nothing.
    bool CloseCard();
    void ClickCard();

    // Driver ----------------------------------------------------------------------------------------------
    /// Advances the mediation's clock and raises the reports that are due.
    void Update(double seconds);
    /// Lets the engine's frames drive Update with the unscaled frame time.
    void AttachTo(engine::Engine& engine);

    // State for tests and diagnostics ---------------------------------------------------------------------
    AdMediationSettings& settings() { return settings_; }
    /// The name the mediation reports itself by.
    const std::string& platformName() const { return settings_.platformName; }
    bool initialised() const { return initialised_; }
    bool integrationValidated() const { return integrationValidated_; }
    bool networkStateTracked() const { return networkStateTracked_; }
    bool paused() const { return paused_; }
    const std::string& appKey() const { return appKey_; }
    int initCalls() const { return initCalls_; }
    /// Load calls made by the caller (the mediation's own reloads not counted).
    int loadRequests(AdUnit unit) const { return state(unit).loadRequests; }
    int showRequests(AdUnit unit) const { return state(unit).showRequests; }
    /// Reports scheduled and not yet raised.
    std::size_t pendingReports() const { return scheduled_.size(); }

private:
    explicit AdMediation(AdMediationSettings settings) : settings_(std::move(settings)) {}

    struct UnitState {
        bool loaded = false;
        bool loading = false;
        int loadRequests = 0;
        int showRequests = 0;
    };
    struct Scheduled {
        double due;
        std::uint64_t order;
        std::function<void()> action;
    };

    UnitState& state(AdUnit unit) { return unit == AdUnit::RewardedVideo ? rewarded_ : interstitial_; }
    const UnitState& state(AdUnit unit) const { return unit == AdUnit::RewardedVideo ? rewarded_ : interstitial_; }
    bool Serves(AdUnit unit) const;
    void Schedule(double delay, std::function<void()> action);
    void StartLoad(AdUnit unit);
    void Show(AdUnit unit);
    void ReportShowFailed(AdUnit unit, std::string reason);
    void EndCard(bool watched);

    AdMediationSettings settings_;
    UnitState rewarded_;
    UnitState interstitial_;
    std::optional<AdCard> card_;
    std::vector<Scheduled> scheduled_;
    std::uint64_t nextOrder_ = 0;
    double now_ = 0;
    std::string appKey_;
    std::vector<AdUnit> units_;
    bool initialised_ = false;
    bool integrationValidated_ = false;
    bool networkStateTracked_ = true;
    bool paused_ = false;
    int initCalls_ = 0;
    engine::Engine* attached_ = nullptr;

    static inline std::shared_ptr<AdMediation> current_;
};

}  // namespace platform
