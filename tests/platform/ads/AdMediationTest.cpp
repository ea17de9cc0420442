#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "platform/ads/AdMediation.h"

using namespace platform;

namespace {

/// Writes every report of a mediation into one log line each.
class ReportLog {
public:
    // The handlers capture this and are not removed, so the log must stay in place and the
    // mediation must not be updated once the log is gone.
    explicit ReportLog(AdMediation& m) {
        m.InitializationCompleted.Add([this] { lines.push_back("init"); });
        m.RewardedAdAvailable.Add([this] { lines.push_back("r.available"); });
        m.RewardedAdUnavailable.Add([this] { lines.push_back("r.unavailable"); });
        m.RewardedAdOpened.Add([this] { lines.push_back("r.opened"); });
        m.RewardedAdRewarded.Add([this] { lines.push_back("r.rewarded"); });
        m.RewardedAdClosed.Add([this] { lines.push_back("r.closed"); });
        m.RewardedAdClicked.Add([this] { lines.push_back("r.clicked"); });
        m.RewardedAdShowFailed.Add([this](const std::string& why) { lines.push_back("r.showFailed:" + why); });
        m.InterstitialReady.Add([this] { lines.push_back("i.ready"); });
        m.InterstitialLoadFailed.Add([this](const std::string& why) { lines.push_back("i.loadFailed:" + why); });
        m.InterstitialOpened.Add([this] { lines.push_back("i.opened"); });
        m.InterstitialShowSucceeded.Add([this] { lines.push_back("i.shown"); });
        m.InterstitialClicked.Add([this] { lines.push_back("i.clicked"); });
        m.InterstitialShowFailed.Add([this](const std::string& why) { lines.push_back("i.showFailed:" + why); });
        m.InterstitialClosed.Add([this] { lines.push_back("i.closed"); });
        m.ImpressionDataReady.Add([this](const ImpressionData& d) {
            // std::to_string prints six decimals, so a revenue of 0.012 appears as 0.012000 in the
            // expected lists.
            lines.push_back("impression:" + d.adUnit + ":" + d.adNetwork + ":" + std::to_string(d.revenue));
        });
    }
    std::vector<std::string> lines;
};

/// Advances the mediation in frames of 0.1 s.
void Advance(AdMediation& m, double seconds) {
    // The small margin keeps the frame count exact. Ten additions of 0.1 give slightly less than
    // 1, so without it Advance(m, 1) would run an eleventh frame.
    for (double t = 0; t < seconds - 1e-9; t += 0.1) m.Update(0.1);
}

// Init only starts the clock on initialisation. A log attached to the returned object, before its
// first Update, still receives the init report.
std::shared_ptr<AdMediation> Started(AdMediationSettings s) {
    auto m = AdMediation::Create(s);
    m->Init("8d03f7b1c", {AdUnit::RewardedVideo, AdUnit::Interstitial});
    return m;
}

class AdMediationTest : public ::testing::Test {
protected:
    // The switch is shared by the whole process, so the destructor turns it back on for other
    // tests.
    AdMediationTest() { engine::Debug::SetStderrEnabled(false); }
    ~AdMediationTest() override { engine::Debug::SetStderrEnabled(true); }
};

}  // namespace

TEST_F(AdMediationTest, RewardedUnitLoadsByItselfAfterInitialisationAndTheLoadDelay) {
    AdMediationSettings s;
    s.initSeconds = 0.5;
    s.loadSeconds = 3;
    auto m = Started(s);
    ReportLog log(*m);
    Advance(*m, 0.4);
    EXPECT_TRUE(log.lines.empty());
    Advance(*m, 0.2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"init"}));
    EXPECT_TRUE(m->initialised());
    Advance(*m, 2.8);
    EXPECT_FALSE(m->IsRewardedVideoAvailable());
    Advance(*m, 0.3);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"init", "r.available"}));
    EXPECT_TRUE(m->IsRewardedVideoAvailable());
    // Only the caller's own loads count as requests.
    EXPECT_EQ(m->loadRequests(AdUnit::RewardedVideo), 0);
}

struct ModeCase {
    const char* name;
    AdTestMode mode;
    AdUnit unit;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of its
// raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class AdModeTest : public AdMediationTest, public ::testing::WithParamInterface<ModeCase> {};

// Load, show, and let the card run out untouched: the reports each test mode gives, in order.
TEST_P(AdModeTest, ShowingOneAdGivesTheModesReports) {
    const ModeCase& c = GetParam();
    AdMediationSettings s;
    s.mode = c.mode;
    auto m = Started(s);
    ReportLog log(*m);
    Advance(*m, 0.6);
    // The rewarded unit loads by itself once initialised, but an interstitial has to be asked for,
    // and only after initialisation.
    if (c.unit == AdUnit::Interstitial) m->LoadInterstitial();
    Advance(*m, 3.5);
    if (c.unit == AdUnit::RewardedVideo)
        m->ShowRewardedVideo();
    else
        m->ShowInterstitial();
    // Long enough for the card to run out and for a following rewarded ad to load, which is why
    // the rewarded lists end in r.available when an ad was loaded.
    Advance(*m, 10);
    EXPECT_EQ(log.lines, c.expected);
    EXPECT_FALSE(m->card().has_value());
}

// Both units are initialised in each case, so interstitial lists also carry a report about the
// rewarded one. Closing early removes r.rewarded from the rewarded list but leaves the
// interstitial list the same as in normal mode, since an interstitial has no reward to lose. A
// failed show gives no opened, impression or closed report. The last argument names each case, and
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Modes, AdModeTest,
    ::testing::Values(
        ModeCase{"NormalRewarded", AdTestMode::Normal, AdUnit::RewardedVideo,
                 {"init", "r.available", "r.opened", "impression:rewarded_video:LocalMediation:0.012000", "r.rewarded",
                  "r.closed", "r.available"}},
        ModeCase{"AlwaysLoadedRewarded", AdTestMode::AlwaysLoaded, AdUnit::RewardedVideo,
                 {"init", "r.available", "r.opened", "impression:rewarded_video:LocalMediation:0.012000", "r.rewarded",
                  "r.closed", "r.available"}},
        ModeCase{"NeverLoadedRewarded", AdTestMode::NeverLoaded, AdUnit::RewardedVideo,
                 {"init", "r.unavailable", "r.showFailed:no ad loaded"}},
        ModeCase{"FailToShowRewarded", AdTestMode::FailToShow, AdUnit::RewardedVideo,
                 {"init", "r.available", "r.showFailed:the ad could not be shown", "r.available"}},
        ModeCase{"ClosedEarlyRewarded", AdTestMode::ClosedEarly, AdUnit::RewardedVideo,
                 {"init", "r.available", "r.opened", "impression:rewarded_video:LocalMediation:0.012000", "r.closed",
                  "r.available"}},
        ModeCase{"NormalInterstitial", AdTestMode::Normal, AdUnit::Interstitial,
                 {"init", "r.available", "i.ready", "i.opened", "i.shown",
                  "impression:interstitial:LocalMediation:0.006000", "i.closed"}},
        ModeCase{"NeverLoadedInterstitial", AdTestMode::NeverLoaded, AdUnit::Interstitial,
                 {"init", "r.unavailable", "i.loadFailed:no fill", "i.showFailed:no ad loaded"}},
        ModeCase{"FailToShowInterstitial", AdTestMode::FailToShow, AdUnit::Interstitial,
                 {"init", "r.available", "i.ready", "i.showFailed:the ad could not be shown"}},
        ModeCase{"ClosedEarlyInterstitial", AdTestMode::ClosedEarly, AdUnit::Interstitial,
                 {"init", "r.available", "i.ready", "i.opened", "i.shown",
                  "impression:interstitial:LocalMediation:0.006000", "i.closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMediationTest, CloseThenRewardOrderReportsTheCloseFirst) {
    AdMediationSettings s;
    s.mode = AdTestMode::AlwaysLoaded;
    s.rewardOrder = AdRewardOrder::CloseThenReward;
    auto m = Started(s);
    // The ad is loaded by now and the log comes after, so its lines start with r.opened and the
    // impression. That puts the close at index 2 and the reward at index 3.
    Advance(*m, 0.7);
    ReportLog log(*m);
    m->ShowRewardedVideo();
    Advance(*m, 6);
    ASSERT_GE(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[2], "r.closed");
    EXPECT_EQ(log.lines[3], "r.rewarded");
}

TEST_F(AdMediationTest, CardOpensClosableOnlyAfterTheShortTimeAndAnEarlyCloseWithholdsTheReward) {
    AdMediationSettings s;
    s.mode = AdTestMode::AlwaysLoaded;
    s.cardSeconds = 5;
    s.closableAfterSeconds = 2;
    auto m = Started(s);
    Advance(*m, 0.7);
    ReportLog log(*m);
    m->ShowRewardedVideo();
    ASSERT_TRUE(m->card().has_value());
    EXPECT_EQ(m->card()->unit, AdUnit::RewardedVideo);
    Advance(*m, 1.5);
    EXPECT_FALSE(m->card()->closable());
    EXPECT_NEAR(m->card()->secondsLeft(), 3.5, 1e-6);
    EXPECT_FALSE(m->CloseCard());
    ASSERT_TRUE(m->card().has_value());
    Advance(*m, 0.6);
    m->ClickCard();
    EXPECT_TRUE(m->CloseCard());
    // The card is gone as soon as CloseCard returns, while the matching r.closed waits for the
    // next Update.
    EXPECT_FALSE(m->card().has_value());
    Advance(*m, 0.1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"r.opened", "impression:rewarded_video:LocalMediation:0.012000",
                                                   "r.clicked", "r.closed", "r.available"}));
}

// A handler thus cannot run in the middle of the code that asked for the ad. Update(0) shows that
// delivery needs a call to Update but no passing time.
TEST_F(AdMediationTest, ReportsNeverComeInsideTheCallThatCausedThem) {
    AdMediationSettings s;
    s.mode = AdTestMode::AlwaysLoaded;
    auto m = Started(s);
    Advance(*m, 0.7);
    ReportLog log(*m);
    m->ShowRewardedVideo();
    m->LoadInterstitial();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_GT(m->pendingReports(), 0u);
    m->Update(0);
    EXPECT_FALSE(log.lines.empty());
}

// Goes through the refusals in order: a show before Init, a load before initialisation has
// finished, and a show while another ad's card is up.
TEST_F(AdMediationTest, ShowFailsBeforeInitialisationAndWhileAnotherAdShows) {
    AdMediationSettings s;
    s.mode = AdTestMode::AlwaysLoaded;
    auto m = AdMediation::Create(s);
    ReportLog log(*m);
    m->ShowRewardedVideo();
    m->Update(0.1);
    m->Init("8d03f7b1c", {AdUnit::RewardedVideo, AdUnit::Interstitial});
    m->LoadInterstitial();  // too early: not initialised yet
    Advance(*m, 0.6);
    // The early load was refused rather than kept for later, so it has to be asked for again.
    m->LoadInterstitial();
    Advance(*m, 0.1);
    m->ShowRewardedVideo();
    m->ShowInterstitial();
    m->Update(0.1);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"r.showFailed:mediation not initialised",
                                        "i.loadFailed:mediation not initialised", "init", "r.available", "i.ready",
                                        "r.opened", "impression:rewarded_video:LocalMediation:0.012000",
                                        "i.showFailed:another ad is showing"}));
    // The interstitial that could not show is still there for later.
    EXPECT_TRUE(m->IsInterstitialReady());
}

// The load request is still counted, but it ends in r.unavailable, and five more seconds bring no
// ad.
TEST_F(AdMediationTest, UnitsLeftOutOfInitialisationNeverLoad) {
    auto m = AdMediation::Create();
    ReportLog log(*m);
    m->Init("8d03f7b1c", {AdUnit::Interstitial});
    Advance(*m, 0.6);
    m->LoadRewardedVideo();
    Advance(*m, 5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"init", "r.unavailable"}));
    EXPECT_EQ(m->loadRequests(AdUnit::RewardedVideo), 1);
}

// The second request joins the load already under way, so one i.ready comes out. Once the ad is
// loaded, a further request starts nothing and repeats the report at the next Update. The counter
// goes up with each call, so it reads 3.
TEST_F(AdMediationTest, LoadingTwiceMakesOneLoadAndALoadedAdIsReportedAgain) {
    auto m = AdMediation::Create();
    m->Init("8d03f7b1c", {AdUnit::Interstitial});
    Advance(*m, 0.6);
    ReportLog log(*m);
    m->LoadInterstitial();
    Advance(*m, 1);
    m->LoadInterstitial();
    Advance(*m, 2.5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"i.ready"}));
    m->LoadInterstitial();
    m->Update(0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"i.ready", "i.ready"}));
    EXPECT_EQ(m->loadRequests(AdUnit::Interstitial), 3);
}

TEST_F(AdMediationTest, InitialisationWithoutAKeyIsRefused) {
    // The capture has to exist before Init to catch the message. The refusal shows up there alone:
    // listeners hear nothing, however long they wait.
    engine::LogCapture capture;
    auto m = AdMediation::Create();
    ReportLog log(*m);
    m->Init("", {AdUnit::RewardedVideo});
    Advance(*m, 5);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(m->initialised());
    EXPECT_TRUE(capture.Contains("without an app key"));
}

// Ten seconds of frames pass during the pause, more than initialisation and load need together, so
// any counted time would show as a report. After the pause, 3.6 s bring both.
TEST_F(AdMediationTest, TimeStandsStillWhileTheAppIsPaused) {
    auto m = Started({});
    ReportLog log(*m);
    m->OnApplicationPause(true);
    Advance(*m, 10);
    EXPECT_TRUE(log.lines.empty());
    m->OnApplicationPause(false);
    Advance(*m, 3.6);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"init", "r.available"}));
}

// Tracking starts switched on and validation starts unset; the key and the number of Init calls
// can be read back as well.
TEST_F(AdMediationTest, ValidationAndNetworkTrackingAreRecorded) {
    auto m = Started({});
    EXPECT_FALSE(m->integrationValidated());
    EXPECT_TRUE(m->networkStateTracked());
    m->ValidateIntegration();
    m->SetNetworkStateTracking(false);
    EXPECT_TRUE(m->integrationValidated());
    EXPECT_FALSE(m->networkStateTracked());
    EXPECT_EQ(m->appKey(), "8d03f7b1c");
    EXPECT_EQ(m->initCalls(), 1);
}

// There is no Update call here: the running engine's frames advance the mediation. With the time
// scale at 0, scaled time would stay at zero and the list would be empty.
TEST_F(AdMediationTest, EngineFramesDriveItOnUnscaledTimeEvenWhenGameTimeStandsStill) {
    engine::Engine eng{engine::EngineOptions{}};
    auto m = Started({});
    ReportLog log(*m);
    engine::Time::SetTimeScale(0);
    eng.RunFor(4.0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"init", "r.available"}));
    // A dropped mediation leaves the engine running.
    m.reset();
    eng.RunFor(1.0);
}

// The pointers are compared by address. The local mine keeps its object alive to the end, so a
// newly made current one cannot take over its address and pass for it. Setting null also stops the
// shared slot from holding this test's object.
TEST_F(AdMediationTest, CurrentIsMadeOnceAndCanBeReplaced) {
    auto first = AdMediation::Current();
    EXPECT_EQ(AdMediation::Current(), first);
    auto mine = AdMediation::Create();
    AdMediation::SetCurrent(mine);
    EXPECT_EQ(AdMediation::Current(), mine);
    AdMediation::SetCurrent(nullptr);
    EXPECT_NE(AdMediation::Current(), mine);
}
