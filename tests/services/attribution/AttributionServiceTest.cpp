/*
 * Sends milestone events through AttributionService and checks two records of each: the SDK's
 * file, which shows what was really sent, and the id list in the player's profile, which stops a
 * second sending. The two can differ, since an id is recorded even when the SDK drops its event.
 * The SDK has to be started, by StartInit or by InitSDK after its delay, before an event reaches
 * the file. Profile and saving are supplied as callbacks, so a test can take the profile away or
 * count the saves.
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
#include "services/attribution/AttributionService.h"

using namespace vq;
namespace fs = std::filesystem;

namespace {

class AttributionServiceTest : public ::testing::Test {
protected:
    AttributionServiceTest() {
        engine::Debug::SetStderrEnabled(false);
        dir = fs::temp_directory_path() / ("vq-attribution-service-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        sdk = std::make_shared<platform::AttributionSdk>(dir / platform::AttributionSdk::FileName);
        service = engine::GameObject::Create("AttributionService")->AddComponent<AttributionService>();
        service->SetSdk(sdk);
        // The service asks for the profile through this callback, so a test can set hasProfile to
        // false after the setup and still take effect.
        service->SetProfile(AttributionProfile{[this] { return hasProfile ? &player : nullptr; }, [this] { ++saves; }});
    }
    ~AttributionServiceTest() override {
        fs::remove_all(dir);
        engine::Debug::SetStderrEnabled(true);
    }

    /// The names of the events that reached the SDK's file.
    std::vector<std::string> SentNames() const {
        // The file is read again on each call, so the result includes whatever was sent up to that
        // moment.
        std::vector<std::string> names;
        std::ifstream in(sdk->file());
        for (std::string line; std::getline(in, line);)
            if (auto j = nlohmann::json::parse(line); j["kind"] == "event") names.push_back(j["name"]);
        return names;
    }

    engine::Engine eng{engine::EngineOptions{}};
    fs::path dir;
    std::shared_ptr<platform::AttributionSdk> sdk;
    AttributionService* service = nullptr;
    Player player;  ///< its sent-ids list absent, as in a profile stored before the list existed
    // Refers to the list inside player, so it shows what the service writes there. It has to be
    // declared after player, which it is bound to.
    List<int>& sentIds = player.TrakingEventsData.UniqueEventsSendIDs;
    bool hasProfile = true;
    int saves = 0;
};

}  // namespace

TEST_F(AttributionServiceTest, TheSdkStartsAfterTheGivenDelayOfGameTime) {
    service->InitSDK(1.0f);
    eng.RunFor(0.9);
    EXPECT_FALSE(sdk->started());
    // Total game time is now 1.1 seconds, just past the delay of 1.0; the check before it was at
    // 0.9.
    eng.RunFor(0.2);
    EXPECT_TRUE(sdk->started());
    EXPECT_EQ(service->transform()->parent()->gameObject()->name, "Orvane Games");
}

TEST_F(AttributionServiceTest, EachMilestoneIsSentOnceUnderItsNameAndRecordedInTheProfile) {
    service->StartInit();
    // The 2 and the 0 at the end repeat ids already sent, so nine calls give seven events.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 2, 0}) service->SendEvent(id, true, false);
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"Registered_Username", "Finished_Tutorial", "Completed_1_Game",
                                                      "Completed_3_Games", "Reached_20_Trophies", "Played_50_Games",
                                                      "Played_100_Games"}));
    ASSERT_TRUE(sentIds);
    EXPECT_EQ(*sentIds, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(saves, 0);  // the ids wait for the next profile save
}

TEST_F(AttributionServiceTest, AProfileWithoutTheListGetsAnEmptyOneOnFirstUse) {
    service->StartInit();
    // This call alone creates the missing list, without sending anything.
    service->CheckEventsInit();
    ASSERT_TRUE(sentIds);
    EXPECT_TRUE(sentIds->empty());
    // Takes the list away again to show that SendEvent creates it too and does not rely on
    // CheckEventsInit.
    sentIds.reset();
    service->SendEvent(2, true, false);
    ASSERT_TRUE(sentIds);
    EXPECT_EQ(*sentIds, (std::vector<int>{2}));
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"Completed_1_Game"}));
}

TEST_F(AttributionServiceTest, ASaveIsMadeOnlyWhenAskedAndOnlyForANewEvent) {
    service->StartInit();
    service->SendEvent(4, true, true);
    service->SendEvent(4, true, true);
    service->SendEvent(5, true, false);
    // Only the first call saves: the second repeats id 4, and the third sends a new event but asks
    // for no save.
    EXPECT_EQ(saves, 1);
}

TEST_F(AttributionServiceTest, ANonUniqueCallNeitherSendsNorRecords) {
    service->StartInit();
    service->SendEvent(1, false, true);
    EXPECT_TRUE(SentNames().empty());
    ASSERT_TRUE(sentIds);  // the list is made all the same
    EXPECT_TRUE(sentIds->empty());
    EXPECT_EQ(saves, 0);
}

TEST_F(AttributionServiceTest, TheTestEventGoesOutEveryTimeAndIsNeverRecorded) {
    service->StartInit();
    service->SendTestEvent();
    service->SendTestEvent();
    EXPECT_EQ(SentNames(), (std::vector<std::string>{"TestEvent", "TestEvent"}));
    // The list is still absent, so the test event does not go through the profile at all.
    EXPECT_FALSE(sentIds);
}

TEST_F(AttributionServiceTest, AnEventTheSdkDroppedStaysRecordedAndIsNotSentAgain) {
    service->SendEvent(1, true, false);  // before the start: dropped by the SDK
    service->StartInit();
    service->SendEvent(1, true, false);
    EXPECT_TRUE(SentNames().empty());
    // The id was recorded at the first call although the SDK was not running, and that record
    // blocks the second call. A milestone reached before the start is therefore lost to the SDK.
    EXPECT_EQ(*sentIds, (std::vector<int>{1}));
}

TEST_F(AttributionServiceTest, AnUnknownIdIsReportedAndNeitherRecordedNorSent) {
    engine::LogCapture log;
    service->StartInit();
    // The ids 7 and -1 lie just outside the valid range of 0 to 6 at either end.
    service->SendEvent(7, true, true);
    service->SendEvent(-1, true, true);
    EXPECT_TRUE(SentNames().empty());
    EXPECT_TRUE(sentIds->empty());
    // Both calls asked for a save, but with nothing recorded there is nothing to store.
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(log.Contains("no event with id 7"));
}

TEST_F(AttributionServiceTest, WithoutAProfileNothingIsSent) {
    engine::LogCapture log;
    hasProfile = false;
    service->StartInit();
    // The callback returns null here, so both this call and CheckEventsInit must cope without a
    // player. The problem is logged and no save is made, even though one is asked for.
    service->SendEvent(0, true, true);
    service->CheckEventsInit();
    EXPECT_TRUE(SentNames().empty());
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(log.Contains("no profile"));
}
