/*
 * Runs AdsService on the engine's clock against a mediation whose behaviour each test picks
 * through its settings, and checks when a caller hears back, when sounds pause and resume, and
 * when new ads are requested. StartService wires the service to its mediation, attribution SDK and
 * recording hooks, then steps the engine so that it starts. Reports reach the service in two ways:
 * from the mediation as time runs, or raised by hand on its events when a test needs an exact
 * order. The results gather in calls, sounds and adLoaded, which tests clear before a new phase.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioSourceController.h"
#include "services/ads/AdsService.h"

using namespace vq;
using platform::AdMediation;
using platform::AdMediationSettings;
using platform::AdRewardOrder;
using platform::AdTestMode;
using platform::AdUnit;
namespace fs = std::filesystem;

namespace {

class AdsServiceTest : public ::testing::Test {
protected:
    AdsServiceTest() {
        engine::Debug::SetStderrEnabled(false);
        // The process id keeps test processes that run at the same time out of each other's files.
        // The removal below clears what an earlier process with the same id may have left.
        dir = fs::temp_directory_path() / ("vq-ads-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        attribution = std::make_shared<platform::AttributionSdk>(dir / platform::AttributionSdk::FileName);
        attribution->Start();
    }
    ~AdsServiceTest() override {
        fs::remove_all(dir);
        engine::Debug::SetStderrEnabled(true);
    }

    /// Places the service as the boot scene does and lets it start.
    AdsService* StartService(AdMediationSettings settings = {}) {
        // Each call makes a new mediation, so its request counts start again from zero. Tests that
        // call this in a loop destroy the previous service first.
        mediation = AdMediation::Create(settings);
        auto* go = engine::GameObject::Create("AdsService");
        service = go->AddComponent<AdsService>();
        // The mediation, attribution, audio hooks and listener all have to be in place before the
        // Step below, because the service initialises the mediation when it starts.
        service->SetMediation(mediation);
        service->SetAttribution(attribution);
        service->SetAudio(AdsAudio{[this] { sounds.push_back("pause"); }, [this] { sounds.push_back("resume"); }});
        service->AdLoaded.Add([this](bool loaded) { adLoaded.push_back(loaded); });
        // A step of zero length lets the component start without moving the clock, so the times in
        // the tests count from here.
        eng.Step(0.0f);
        return service;
    }
    /// Runs until a rewarded ad is on offer.
    void RunUntilLoaded() { ASSERT_TRUE(eng.RunUntil([this] { return service->IsRewardedAdLoaded(); }, 10)); }

    // Declared first, so it exists before the constructor body runs and outlives the members
    // below, which are destroyed in reverse order.
    engine::Engine eng{engine::EngineOptions{}};
    fs::path dir;
    std::shared_ptr<platform::AttributionSdk> attribution;
    std::shared_ptr<AdMediation> mediation;
    // Belongs to its game object, not to the fixture. After a Destroy it must not be used until
    // StartService sets it again.
    AdsService* service = nullptr;
    std::vector<std::string> sounds;
    std::vector<bool> adLoaded;
    int calls = 0;
    // Shared by the tests as the caller's callback. It counts into the fixture, so calls must be
    // reset wherever a test expects a fresh count.
    std::function<void()> countCall = [this] { ++calls; };
};

}  // namespace

TEST_F(AdsServiceTest, StartInitialisesTheMediationWithTheAppKeyAndOffersTheFirstRewardedAd) {
    StartService();
    EXPECT_EQ(mediation->appKey(), "8d03f7b1c");
    EXPECT_EQ(service->gameId(), "8d03f7b1c");
    EXPECT_EQ(mediation->initCalls(), 1);
    EXPECT_EQ(service->transform()->parent()->gameObject()->name, "Orvane Games");
    eng.RunFor(1.0);
    EXPECT_TRUE(mediation->integrationValidated());
    EXPECT_FALSE(mediation->networkStateTracked());
    // One second is enough for the initialisation but not for the first ad, which RunUntilLoaded
    // then waits for.
    EXPECT_FALSE(service->IsRewardedAdLoaded());
    RunUntilLoaded();
    EXPECT_EQ(adLoaded, (std::vector<bool>{true}));
    // The first ad arrives without the service asking for it, so later tests can read this counter
    // as extra requests only.
    EXPECT_EQ(mediation->loadRequests(AdUnit::RewardedVideo), 0);
}

TEST_F(AdsServiceTest, AWatchedRewardedAdCallsBackOnceAfterBothReportsInEitherOrder) {
    for (AdRewardOrder order : {AdRewardOrder::RewardThenClose, AdRewardOrder::CloseThenReward}) {
        SCOPED_TRACE(static_cast<int>(order));
        AdMediationSettings s;
        s.rewardOrder = order;
        StartService(s);
        RunUntilLoaded();
        calls = 0;
        // Loading the ad has already recorded a true in adLoaded. Clearing the records leaves just
        // what the show itself causes.
        sounds.clear();
        adLoaded.clear();

        service->ShowRewardedAd(countCall, false);
        // The offer is withdrawn as soon as the ad is shown, not when it closes.
        EXPECT_EQ(adLoaded, (std::vector<bool>{false}));
        EXPECT_EQ(sounds, (std::vector<std::string>{"pause"}));
        // The ad ends between 4.0 and 5.5 seconds after the show, so these two runs check just
        // before and just after its end.
        eng.RunFor(4.0);
        EXPECT_EQ(calls, 0);  // still on screen
        eng.RunFor(1.5);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(sounds, (std::vector<std::string>{"pause", "resume"}));
        eng.RunFor(5.0);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(service->IsRewardedAdLoaded());  // the next one
        // The old service has to go before the next round creates its own with the other report
        // order.
        engine::Object::Destroy(service->gameObject());
        eng.Step(0.0f);
    }
}

TEST_F(AdsServiceTest, TheCallbackWaitsForTheSecondOfTheTwoReports) {
    struct Case {
        const char* first;
        const char* second;
    };
    StartService();
    RunUntilLoaded();
    for (const Case& c : {Case{"rewarded", "closed"}, Case{"closed", "rewarded"}}) {
        SCOPED_TRACE(c.first);
        // Raises a report directly on the mediation. No engine step runs inside the loop, so the
        // mediation's own timed reports cannot mix with these.
        auto report = [&](const std::string& which) {
            if (which == "rewarded")
                mediation->RewardedAdRewarded.Invoke();
            else
                mediation->RewardedAdClosed.Invoke();
        };
        calls = 0;
        sounds.clear();
        // The previous show used up the offer, so the second round needs a new one before it can
        // show anything.
        mediation->RewardedAdAvailable.Invoke();
        service->ShowRewardedAd(countCall, false);
        report(c.first);
        EXPECT_EQ(calls, 0);
        report(c.second);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(sounds, (std::vector<std::string>{"pause", "resume"}));  // the close resumed them
        // The two stray reports together form a full pair, yet calls stays at 1. They must not be
        // remembered either: a kept "rewarded" from the first round would make the second round
        // pay at its first "closed".
        report(c.second);  // a stray report pays nothing more
        report(c.first);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(AdsServiceTest, ARewardedAdClosedEarlyNeverCallsBackButResumesTheSounds) {
    AdMediationSettings s;
    s.mode = AdTestMode::ClosedEarly;
    StartService(s);
    RunUntilLoaded();
    sounds.clear();
    // An answer is asked for here, which shows that the request covers ads that could not be shown
    // and not one the user closed early.
    service->ShowRewardedAd(countCall, true);
    eng.RunFor(8.0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(sounds, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_TRUE(service->IsRewardedAdLoaded());  // the buttons come back with the next ad
}

TEST_F(AdsServiceTest, WithoutALoadedRewardedAdOnlyACallerAskingForAnAnswerIsCalledBack) {
    AdMediationSettings s;
    s.mode = AdTestMode::NeverLoaded;
    StartService(s);
    eng.RunFor(8.0);
    ASSERT_FALSE(service->IsRewardedAdLoaded());
    for (bool isNeedResponse : {false, true}) {
        calls = 0;
        service->ShowRewardedAd(countCall, isNeedResponse);
        // A null callback must be accepted in both cases. It adds nothing to calls, so the
        // expected count of 1 comes from the line above alone.
        service->ShowRewardedAd(nullptr, isNeedResponse);
        EXPECT_EQ(calls, isNeedResponse ? 1 : 0);
    }
    // No ad was shown, so the sounds must not be paused: no close would follow to resume them.
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(mediation->showRequests(AdUnit::RewardedVideo), 0);
}

// A rewarded ad that fails to show was not watched, so it pays nothing unless the caller asked to hear back
// in any case.
TEST_F(AdsServiceTest, ARewardedAdThatFailsToShowCallsBackOnlyACallerAskingForAnAnswer) {
    for (bool isNeedResponse : {false, true}) {
        SCOPED_TRACE(isNeedResponse);
        AdMediationSettings s;
        s.mode = AdTestMode::FailToShow;
        StartService(s);
        RunUntilLoaded();
        calls = 0;
        sounds.clear();
        service->ShowRewardedAd(countCall, isNeedResponse);
        eng.Step(0.1f);
        EXPECT_EQ(calls, isNeedResponse ? 1 : 0);
        // The pause comes with the attempt to show, so the failure has to resume the sounds just
        // as a close does.
        EXPECT_EQ(sounds, (std::vector<std::string>{"pause", "resume"}));
        // A late report of the failed ad pays nothing either.
        mediation->RewardedAdRewarded.Invoke();
        // Reward and close together would complete a watched ad, so this pair shows that the
        // failure dropped the waiting callback.
        mediation->RewardedAdClosed.Invoke();
        EXPECT_EQ(calls, isNeedResponse ? 1 : 0);
        RunUntilLoaded();  // another ad is offered
        engine::Object::Destroy(service->gameObject());
        eng.Step(0.0f);
    }
}

TEST_F(AdsServiceTest, TwoUnavailableReportsInARowMakeExactlyOneExtraRequest) {
    AdMediationSettings s;
    s.mode = AdTestMode::NeverLoaded;
    StartService(s);
    eng.RunFor(30.0);
    // The first unavailable report is answered with a request. The second, which adds the other
    // false to adLoaded, is not, and 30 seconds bring no more, so a lack of ads cannot cause
    // endless requests.
    EXPECT_EQ(mediation->loadRequests(AdUnit::RewardedVideo), 1);
    EXPECT_EQ(adLoaded, (std::vector<bool>{false, false}));
    // An ad arriving later clears the guard, so the next unavailable report is answered again.
    mediation->RewardedAdAvailable.Invoke();
    // With the guard cleared this report is answered like the first one, taking the count from 1
    // to 2.
    mediation->RewardedAdUnavailable.Invoke();
    EXPECT_EQ(mediation->loadRequests(AdUnit::RewardedVideo), 2);
}

TEST_F(AdsServiceTest, InterstitialsCallBackWhenClosedFailedOrAtOnceWhenNoneIsLoaded) {
    StartService();
    eng.RunFor(1.0);
    // With no ad loaded the callback runs inside the call, so a caller that waits for it can go
    // on. The call without a callback just returns.
    service->ShowInterstitialAd(countCall);
    service->ShowInterstitialAd();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(sounds.empty());

    // Unlike rewarded ads, an interstitial has to be requested before each show.
    service->LoadInterstitialAd();
    EXPECT_EQ(mediation->loadRequests(AdUnit::Interstitial), 1);
    ASSERT_TRUE(eng.RunUntil([&] { return service->IsInterstitialAdLoaded(); }, 10));
    service->ShowInterstitialAd(countCall);
    EXPECT_FALSE(service->IsInterstitialAdLoaded());
    EXPECT_EQ(sounds, (std::vector<std::string>{"pause"}));
    eng.RunFor(4.0);
    // Still the 1 from the call without an ad. The close of this ad makes it 2.
    EXPECT_EQ(calls, 1);
    eng.RunFor(1.5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(sounds, (std::vector<std::string>{"pause", "resume"}));
    // Nothing loads the next one by itself.
    eng.RunFor(10.0);
    EXPECT_FALSE(service->IsInterstitialAdLoaded());
}

TEST_F(AdsServiceTest, AnInterstitialThatFailsToShowStillCallsBackAndALoadFailureClearsTheFlag) {
    AdMediationSettings s;
    s.mode = AdTestMode::FailToShow;
    StartService(s);
    eng.RunFor(1.0);
    service->LoadInterstitialAd();
    ASSERT_TRUE(eng.RunUntil([&] { return service->IsInterstitialAdLoaded(); }, 10));
    service->ShowInterstitialAd(countCall);
    eng.Step(0.1f);
    // A failed interstitial calls back without being asked to, whereas a rewarded ad does so only
    // with isNeedResponse.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"pause", "resume"}));

    // Set by hand so that the load failure has a flag to clear.
    service->SetIsInterstitialAdLoaded(true);
    mediation->InterstitialLoadFailed.Invoke("no fill");
    EXPECT_FALSE(service->IsInterstitialAdLoaded());
}

TEST_F(AdsServiceTest, RestartClearsTheRewardedFlagSilentlyAndAsksAgainOnInitialisationAndFiveSecondsLater) {
    AdMediationSettings s;
    s.loadSeconds = 100;  // the first ad never arrives in this test
    StartService(s);
    eng.RunFor(1.0);
    mediation->RewardedAdAvailable.Invoke();  // pretend one had arrived
    adLoaded.clear();

    service->InitSDK();
    EXPECT_FALSE(service->IsRewardedAdLoaded());
    // The flag drops without an AdLoaded event, so listeners are not told of the restart.
    EXPECT_TRUE(adLoaded.empty());
    EXPECT_EQ(mediation->initCalls(), 2);
    EXPECT_EQ(mediation->loadRequests(AdUnit::RewardedVideo), 0);
    eng.RunFor(1.0);  // the mediation reports its initialisation
    EXPECT_EQ(mediation->loadRequests(AdUnit::RewardedVideo), 1);
    // Time since the restart is now 4.5 seconds, and the next run takes it to 5.5. The delayed
    // check at 5 seconds falls between the two.
    eng.RunFor(3.5);
    EXPECT_EQ(mediation->loadRequests(AdUnit::RewardedVideo), 1);
    eng.RunFor(1.0);  // 5 s after the restart, still none
    EXPECT_EQ(mediation->loadRequests(AdUnit::RewardedVideo), 2);
}

TEST_F(AdsServiceTest, RestartMakesNoSecondRequestWhenAnAdArrivedMeanwhile) {
    StartService();
    RunUntilLoaded();
    service->InitSDK();
    // Long enough to pass the check at 5 seconds, which finds an ad loaded and makes no request.
    eng.RunFor(6.0);
    EXPECT_TRUE(service->IsRewardedAdLoaded());
    EXPECT_EQ(mediation->loadRequests(AdUnit::RewardedVideo), 1);  // only the one on initialisation
}

TEST_F(AdsServiceTest, EveryImpressionsRevenueGoesToTheAttributionSdkInUsd) {
    AdMediationSettings s;
    s.mode = AdTestMode::AlwaysLoaded;
    StartService(s);
    RunUntilLoaded();
    service->ShowRewardedAd(countCall, false);
    eng.RunFor(6.0);
    service->LoadInterstitialAd();
    eng.RunFor(0.5);
    service->ShowInterstitialAd();
    eng.RunFor(6.0);

    std::ifstream in(attribution->file());
    std::vector<nlohmann::json> revenue;
    // The SDK's file holds one JSON object per line. Lines of other kinds are skipped, so the
    // count covers ad revenue alone.
    for (std::string line; std::getline(in, line);)
        if (auto j = nlohmann::json::parse(line); j["kind"] == "adRevenue") revenue.push_back(j);
    ASSERT_EQ(revenue.size(), 2u);
    EXPECT_EQ(revenue[0]["adPlatform"], "LocalMediation");
    EXPECT_EQ(revenue[0]["currency"], "USD");
    // The entries follow the order of showing: the rewarded ad first, then the interstitial.
    EXPECT_DOUBLE_EQ(revenue[0]["revenue"].get<double>(), 0.012);
    EXPECT_DOUBLE_EQ(revenue[1]["revenue"].get<double>(), 0.006);
}

TEST_F(AdsServiceTest, ByDefaultTheAudioControllersEffectsAndMusicArePausedWhileAnAdShows) {
    auto* audio = engine::GameObject::Create("AudioController")->AddComponent<AudioController>();
    auto* music = engine::GameObject::Create("music")->AddComponent<AudioSourceController>();
    auto* effect = engine::GameObject::Create("effect")->AddComponent<AudioSourceController>();
    audio->soundtrackSource = music;
    audio->nowPlaying.push_back(effect);
    std::vector<std::string> seen;
    music->onPaused.Add([&](AudioSourceController*) { seen.push_back("music paused"); });
    music->onUnPaused.Add([&](AudioSourceController*) { seen.push_back("music resumed"); });
    effect->onPaused.Add([&](AudioSourceController*) { seen.push_back("effect paused"); });
    effect->onUnPaused.Add([&](AudioSourceController*) { seen.push_back("effect resumed"); });

    AdMediationSettings s;
    s.mode = AdTestMode::AlwaysLoaded;
    StartService(s);
    // StartService installed the recording hooks, so they are emptied after it. Without hooks the
    // service turns to the AudioController.
    service->SetAudio({});
    RunUntilLoaded();
    service->ShowRewardedAd(countCall, false);
    // Both the pause and the resume handle the effects before the music.
    EXPECT_EQ(seen, (std::vector<std::string>{"effect paused", "music paused"}));
    eng.RunFor(6.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"effect paused", "music paused", "effect resumed", "music resumed"}));
}
