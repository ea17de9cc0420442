/*
 * Plays the part of an ad service on a clock of its own: ads load after a set delay, show as a
 * timed card and report back through events. Requests queue their reports with Schedule; Update
 * advances the clock, ends a finished card and runs what is due, so no event is raised from inside
 * the request that caused it. The usual path is Init, a load, a show that uses up the loaded ad,
 * then EndCard, after which a rewarded unit loads again by itself.
 */
#include "platform/ads/AdMediation.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace platform {

std::shared_ptr<AdMediation> AdMediation::Create(AdMediationSettings settings) {
    std::shared_ptr<AdMediation> m(new AdMediation(std::move(settings)));
    // With no engine running yet, the clock stands still until AttachTo hooks it up.
    if (engine::Engine* e = engine::Engine::TryCurrent()) m->AttachTo(*e);
    return m;
}

std::shared_ptr<AdMediation> AdMediation::Current() {
    if (!current_) current_ = Create();
    return current_;
}

void AdMediation::SetCurrent(std::shared_ptr<AdMediation> mediation) { current_ = std::move(mediation); }

void AdMediation::AttachTo(engine::Engine& engine) {
    // A second hook on the same engine would run Update twice a frame and double the ad clock's
    // speed.
    if (attached_ == &engine) return;
    attached_ = &engine;
    // The hook holds only a weak pointer, so it does not keep the mediation alive; the lock does
    // so while Update runs, even if a handler replaces the current one.
    std::weak_ptr<AdMediation> self = weak_from_this();
    engine.AddFrameStartHook([self] {
        if (auto m = self.lock()) m->Update(engine::Time::unscaledDeltaTime());
    });
}

bool AdMediation::Serves(AdUnit unit) const { return std::find(units_.begin(), units_.end(), unit) != units_.end(); }

void AdMediation::Schedule(double delay, std::function<void()> action) {
    // The order number separates actions due at the same time, so they run as they were queued.
    scheduled_.push_back(Scheduled{now_ + std::max(0.0, delay), nextOrder_++, std::move(action)});
}

void AdMediation::Init(const std::string& appKey, const std::vector<AdUnit>& units) {
    ++initCalls_;
    if (appKey.empty()) {
        engine::Debug::LogError("Ad mediation: cannot initialise without an app key");
        return;
    }
    appKey_ = appKey;
    units_ = units;
    engine::Debug::Log("Ad mediation: initialising with app key " + appKey);
    Schedule(settings_.initSeconds, [this] {
        // Set before the event, so a handler can start a load straight away; only the rewarded
        // unit loads unasked.
        initialised_ = true;
        InitializationCompleted.Invoke();
        if (Serves(AdUnit::RewardedVideo)) StartLoad(AdUnit::RewardedVideo);
    });
}

void AdMediation::ValidateIntegration() {
    integrationValidated_ = true;
    std::string units;
    for (AdUnit u : units_) units += (units.empty() ? "" : ", ") + std::string(AdUnitName(u));
    engine::Debug::Log("Ad mediation: integration checked (units: " + (units.empty() ? "none" : units) + ")");
}

void AdMediation::SetNetworkStateTracking(bool on) { networkStateTracked_ = on; }

void AdMediation::LoadRewardedVideo() {
    // Automatic loads call StartLoad directly and are not counted here.
    ++rewarded_.loadRequests;
    StartLoad(AdUnit::RewardedVideo);
}

void AdMediation::LoadInterstitial() {
    ++interstitial_.loadRequests;
    StartLoad(AdUnit::Interstitial);
}

void AdMediation::StartLoad(AdUnit unit) {
    UnitState& s = state(unit);
    const bool rewarded = unit == AdUnit::RewardedVideo;
    if (!initialised_ || !Serves(unit)) {
        const std::string reason = initialised_ ? "unit not initialised" : "mediation not initialised";
        Schedule(0, [this, rewarded, reason] {
            if (rewarded)
                RewardedAdUnavailable.Invoke();
            else
                InterstitialLoadFailed.Invoke(reason);
        });
        return;
    }
    if (s.loaded) {
        Schedule(0, [this, rewarded] {
            if (rewarded)
                RewardedAdAvailable.Invoke();
            else
                InterstitialReady.Invoke();
        });
        return;
    }
    // The load under way answers this request too, with a single report.
    if (s.loading) return;
    s.loading = true;
    const double delay = settings_.mode == AdTestMode::AlwaysLoaded ? 0.0 : settings_.loadSeconds;
    Schedule(delay, [this, unit, rewarded] {
        UnitState& st = state(unit);
        // Cleared on failure as well, or a later request would be taken for one already under way.
        st.loading = false;
        if (settings_.mode == AdTestMode::NeverLoaded) {
            if (rewarded)
                RewardedAdUnavailable.Invoke();
            else
                InterstitialLoadFailed.Invoke("no fill");
            return;
        }
        st.loaded = true;
        if (rewarded)
            RewardedAdAvailable.Invoke();
        else
            InterstitialReady.Invoke();
    });
}

void AdMediation::ShowRewardedVideo() {
    ++rewarded_.showRequests;
    Show(AdUnit::RewardedVideo);
}

void AdMediation::ShowInterstitial() {
    ++interstitial_.showRequests;
    Show(AdUnit::Interstitial);
}

void AdMediation::ReportShowFailed(AdUnit unit, std::string reason) {
    Schedule(0, [this, unit, reason] {
        if (unit == AdUnit::RewardedVideo)
            RewardedAdShowFailed.Invoke(reason);
        else
            InterstitialShowFailed.Invoke(reason);
    });
}

void AdMediation::Show(AdUnit unit) {
    UnitState& s = state(unit);
    if (!initialised_) return ReportShowFailed(unit, "mediation not initialised");
    // card_ is set as soon as a show is accepted, before the opened event goes out, so a second
    // show in the same frame fails here.
    if (card_) return ReportShowFailed(unit, "another ad is showing");
    if (!s.loaded) return ReportShowFailed(unit, "no ad loaded");
    // The ad is used up even when showing it then fails.
    s.loaded = false;
    if (settings_.mode == AdTestMode::FailToShow) {
        ReportShowFailed(unit, "the ad could not be shown");
        // The spoilt ad is dropped; a rewarded unit loads the next one by itself.
        if (unit == AdUnit::RewardedVideo) StartLoad(unit);
        return;
    }
    card_ = AdCard{unit, 0, settings_.cardSeconds, settings_.closableAfterSeconds};
    const bool rewarded = unit == AdUnit::RewardedVideo;
    ImpressionData impression{std::string(AdUnitName(unit)), settings_.platformName, "DefaultPlacement",
                              rewarded ? settings_.rewardedRevenue : settings_.interstitialRevenue};
    Schedule(0, [this, rewarded, impression] {
        if (rewarded) {
            RewardedAdOpened.Invoke();
        } else {
            InterstitialOpened.Invoke();
            InterstitialShowSucceeded.Invoke();
        }
        ImpressionDataReady.Invoke(impression);
    });
}

void AdMediation::EndCard(bool watched) {
    if (!card_) return;
    // Read before the reset, which in turn comes before the reports so that handlers find no card
    // in the way of another ad.
    const bool rewarded = card_->unit == AdUnit::RewardedVideo;
    card_.reset();
    if (!rewarded) {
        Schedule(0, [this] { InterstitialClosed.Invoke(); });
        return;
    }
    const bool rewardFirst = settings_.rewardOrder == AdRewardOrder::RewardThenClose;
    Schedule(0, [this, watched, rewardFirst] {
        if (watched && rewardFirst) RewardedAdRewarded.Invoke();
        RewardedAdClosed.Invoke();
        if (watched && !rewardFirst) RewardedAdRewarded.Invoke();
    });
    // Queued after the close report, so even a load with no delay is reported after it.
    StartLoad(AdUnit::RewardedVideo);
}

bool AdMediation::CloseCard() {
    if (!card_ || !card_->closable()) return false;
    // Closing early earns nothing: a 30-second card closable after 5 and closed at 12 ends
    // unwatched.
    EndCard(card_->elapsedSeconds >= card_->durationSeconds);
    return true;
}

void AdMediation::ClickCard() {
    if (!card_) return;
    const bool rewarded = card_->unit == AdUnit::RewardedVideo;
    Schedule(0, [this, rewarded] {
        if (rewarded)
            RewardedAdClicked.Invoke();
        else
            InterstitialClicked.Invoke();
    });
}

void AdMediation::OnApplicationPause(bool paused) {
    paused_ = paused;
    engine::Debug::Log(std::string("Ad mediation: app ") + (paused ? "paused" : "resumed"));
}

void AdMediation::Update(double seconds) {
    // While paused the clock stands still, so neither the card nor a queued report moves on.
    if (paused_ || seconds < 0) return;
    now_ += seconds;
    if (card_) {
        card_->elapsedSeconds += seconds;
        // Tested first, so in this mode a step that reaches both limits still ends unwatched.
        if (settings_.mode == AdTestMode::ClosedEarly && card_->closable())
            EndCard(false);
        else if (card_->elapsedSeconds >= card_->durationSeconds)
            EndCard(true);
    }
    // Reports scheduled while these run wait for the next frame.
    const std::uint64_t limit = nextOrder_;
    // Each pass takes the earliest due action, then the lowest order: with the clock at 1.2, one
    // due at 0.5 runs before one due at 1.0. The search restarts because an action may add to the
    // list.
    while (true) {
        auto next = scheduled_.end();
        for (auto it = scheduled_.begin(); it != scheduled_.end(); ++it) {
            if (it->order >= limit || it->due > now_) continue;
            if (next == scheduled_.end() || it->due < next->due || (it->due == next->due && it->order < next->order))
                next = it;
        }
        if (next == scheduled_.end()) break;
        // Moved out and erased first, as the action may itself change scheduled_ while it runs.
        auto action = std::move(next->action);
        scheduled_.erase(next);
        action();
    }
}

}  // namespace platform
