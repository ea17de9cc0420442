/*
 * Drives the backend service through login, cloud profile, public profile, display name and avatar
 * calls, and checks what reaches its fields, the hub flags and the captured log. A request returns
 * before its answer arrives, so a test issues calls, lets time run with Until, Settle or
 * eng.RunFor, and checks afterwards. Rules set through Harness() make chosen operations fail or
 * answer late, and it counts the calls. The store can also be written directly, which stands in
 * for other players. Tests after the login ones begin with LogIn(), so that a session and player
 * id exist.
 */
#include "BackendServiceFixture.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/PlayerPrefs.h"

namespace vq {
namespace {

using namespace std::chrono_literals;
using testing::BackendServiceTest;
namespace Op = platform::BackendOperation;

// Tests compare the whole vector, which pins the count and order of errors as well as their text,
// so one unexpected error fails them.
std::vector<std::string> Errors(const engine::LogCapture& log) { return log.Messages(engine::LogType::Error); }

TEST_F(BackendServiceTest, LoginCreatesTheAccountThenFindsIt) {
    // Only compared with null after the callback; the result behind it is not read later, so the
    // test does not depend on how long it lives.
    const platform::LoginResult* seen = nullptr;
    bool called = false;
    service->GuestAuthenticate([&](const platform::LoginResult* r) {
        called = true;
        seen = r;
    });
    EXPECT_FALSE(called);  // never answered inside the call
    ASSERT_TRUE(Until([&] { return called; }));
    ASSERT_NE(seen, nullptr);
    const std::string first = service->BackendPlayerId();
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(BackendService::EntityId, first);
    EXPECT_FALSE(BackendService::SessionTicket.empty());
    EXPECT_FALSE(BackendService::EntityToken.empty());
    // The key is the word followed by the player id, here 7 + 16 = 23 characters.
    EXPECT_EQ(service->GetCombinedProfileKey(), "Profile" + first);

    // The device id is kept in the data folder, so the next start finds the same account.
    bool newly = true;
    // The flag drops only when an answer reports an existing account. The wait therefore proves
    // that the answer came and that no second account was made; a new account would time out.
    service->GuestAuthenticate([&](const platform::LoginResult* r) { newly = r->NewlyCreated; });
    ASSERT_TRUE(Until([&] { return !newly; }));
    EXPECT_EQ(service->BackendPlayerId(), first);
}

TEST_F(BackendServiceTest, AFailedLoginGivesNullAndLogsTheReport) {
    // The number beside the operation picks the call to fail: 0 covers every call, while the retry
    // test below uses 1 to hit the first alone. Of the error's fields, the last one, the report,
    // is what the log shows.
    Harness().FailCalls({Op::LoginWithDeviceId, 0}, {1010, "ServiceUnavailable", "No network.", "login report"});
    bool called = false;
    // A non-null dummy, never dereferenced. Starting from null would let the check below pass even
    // if the callback had handed over something else.
    const platform::LoginResult* seen = reinterpret_cast<const platform::LoginResult*>(1);
    service->GuestAuthenticate([&](const platform::LoginResult* r) {
        called = true;
        seen = r;
    });
    ASSERT_TRUE(Until([&] { return called; }));
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(Errors(log), std::vector<std::string>{"login report"});
    EXPECT_TRUE(service->BackendPlayerId().empty());
}

TEST_F(BackendServiceTest, CustomIdLoginKeepsItsGuidInThePreferences) {
    bool done = false;
    service->AuthenticateByCustomID([&](const platform::LoginResult* r) { done = r != nullptr; });
    // Read before the login has been answered: the id must be in the preferences as soon as the
    // call returns.
    const std::string guid = engine::PlayerPrefs::GetString("device_customID");
    ASSERT_EQ(guid.size(), 36u);
    // A guid in 8-4-4-4-12 form has 32 digits and 4 dashes, 36 characters, which puts the dashes
    // at 8, 13, 18 and 23.
    for (int i : {8, 13, 18, 23}) EXPECT_EQ(guid[i], '-');
    ASSERT_TRUE(Until([&] { return done; }));
    const std::string first = service->BackendPlayerId();
    // Without this reset the next wait would end at once on the first login's result.
    done = false;
    service->AuthenticateByCustomID([&](const platform::LoginResult* r) { done = r != nullptr; });
    ASSERT_TRUE(Until([&] { return done; }));
    EXPECT_EQ(engine::PlayerPrefs::GetString("device_customID"), guid);
    EXPECT_EQ(service->BackendPlayerId(), first);
}

TEST_F(BackendServiceTest, ANewAccountHasNoCloudProfile) {
    LogIn();
    hub->LoadingData = true;  // set by the start-up before it logs in
    service->LoadProfile();
    EXPECT_TRUE(hub->LoadingProfile);
    // Two reads run side by side, each with its own flag: LoadingProfile for the player profile,
    // LoadingData for the user data. Both must drop before the fields are checked.
    ASSERT_TRUE(Until([&] { return !hub->LoadingProfile && !hub->LoadingData; }));
    // A missing cloud copy is a normal result: the text stays empty, and neither the error flag
    // nor the log records a failure.
    EXPECT_TRUE(service->Profile.empty());
    EXPECT_EQ(service->Country, "US");
    EXPECT_TRUE(service->DisplayName.empty());
    EXPECT_FALSE(hub->BackendLoadingError);
    EXPECT_TRUE(Errors(log).empty());
}

TEST_F(BackendServiceTest, TheCloudCopyIsWrittenAndReadBack) {
    LogIn();
    service->UpdateDisplayName("Pilot");
    service->SaveProfile(R"({"Name":"Pilot","Cups":12})");
    // The writes must be finished before the read starts, or LoadProfile could miss them.
    Settle();
    EXPECT_TRUE(log.Contains("Saved"));
    service->LoadProfile();
    // LoadingProfile covers only the player profile read, so the stored text is awaited
    // separately.
    ASSERT_TRUE(Until([&] { return !hub->LoadingProfile && !service->Profile.empty(); }));
    EXPECT_EQ(service->Profile, R"({"Name":"Pilot","Cups":12})");
    EXPECT_EQ(service->DisplayName, "Pilot");

    Harness().FailCalls({Op::UpdateUserData, 0}, {1010, "", "", "save report"});
    service->SaveProfile("{}");
    Settle();
    // The list holds this one entry, so the successful save and load before it logged no error.
    EXPECT_EQ(Errors(log), std::vector<std::string>{"ERROR: save report"});
}

TEST_F(BackendServiceTest, AFailedReadIsRetriedOnceAfterThreeSeconds) {
    LogIn();
    service->UpdateDisplayName("Pilot");
    // Only the first call fails, which leaves the retry free to succeed.
    Harness().FailCalls({Op::GetPlayerProfile, 1}, {1010, "", "", "profile report"});
    service->LoadProfile();
    Settle();
    // The flag stays up while the retry is pending, so anyone waiting on it keeps waiting.
    EXPECT_TRUE(hub->LoadingProfile);
    EXPECT_EQ(Harness().Calls(Op::GetPlayerProfile), 1);
    EXPECT_EQ(Errors(log), std::vector<std::string>{"ERROR: profile report"});
    // Stops just short of the three second delay, to show that the retry does not come early.
    eng.RunFor(1.9);  // 2.9 s since the failure
    EXPECT_EQ(Harness().Calls(Op::GetPlayerProfile), 1);
    ASSERT_TRUE(Until([&] { return !hub->LoadingProfile; }));
    EXPECT_EQ(Harness().Calls(Op::GetPlayerProfile), 2);
    // The retry takes the country only: the display name stays empty, so the start-up sends the name again.
    EXPECT_EQ(service->Country, "US");
    EXPECT_TRUE(service->DisplayName.empty());
    EXPECT_FALSE(hub->BackendLoadingError);
}

TEST_F(BackendServiceTest, ReadsThatFailTwiceSetTheLoadingError) {
    struct Case {
        const char* operation;
        // A pointer to member lets one loop body check a different hub flag for each operation.
        bool BackendHub::*flag;
    };
    LogIn();
    for (const Case& c : {Case{Op::GetPlayerProfile, &BackendHub::LoadingProfile}, Case{Op::GetUserData, &BackendHub::LoadingData}}) {
        log.Clear();
        // State left by the previous pass has to go: a raised error flag would satisfy the check
        // below by itself, and an old rule would fail the other read too.
        hub->BackendLoadingError = false;
        hub->LoadingData = true;
        Harness().ClearRules();
        Harness().FailCalls({c.operation, 0}, {1010, "", "", "read report"});
        // Both passes call both reads, so the count is taken as a difference.
        const int before = Harness().Calls(c.operation);
        service->LoadProfile();
        // The failures fall at about 0 and 3 seconds. A further attempt at the same spacing would
        // come near 6, well inside this window, and raise the count to 3.
        eng.RunFor(10.0);
        EXPECT_TRUE(hub->BackendLoadingError) << c.operation;
        EXPECT_FALSE(hub->*c.flag) << c.operation;
        EXPECT_EQ(Errors(log), (std::vector<std::string>{"ERROR: read report", "ERROR: read report"})) << c.operation;
        EXPECT_EQ(Harness().Calls(c.operation) - before, 2) << c.operation << ": one retry, never a second";
    }
}

TEST_F(BackendServiceTest, OthersReadThePublicProfileButNeverThePrivateOne) {
    LogIn();
    hub->Player1.Name = "Pilot";
    hub->Player1.Cups = 321;
    service->SaveProfile(R"({"Secret":true})");
    service->SavePublicProfile();
    Settle();
    EXPECT_TRUE(log.Contains("Public Saved"));
    const std::string me = service->BackendPlayerId();

    // A second client on the same file, as another player's game would be.
    auto other = NewClient("FR");
    bool read = false;
    other->LoginWithDeviceId({store->Config().TitleId, "friend", "", "", true, {}}, {}, {});
    std::map<std::string, platform::UserDataRecord> seen;
    // Lets the second client's login finish before it asks for data.
    Settle();
    other->GetUserData(me, {"Profile" + me, "PublicProfile" + me}, [&](const platform::UserDataResult& r) {
        seen = r.Data;
        read = true;
    }, {});
    ASSERT_TRUE(Until([&] { return read; }));
    // Both keys were requested. The private one is simply left out of the answer instead of
    // failing the whole read.
    ASSERT_EQ(seen.size(), 1u);
    const auto publicJson = nlohmann::json::parse(seen.at("PublicProfile" + me).Value);
    EXPECT_EQ(publicJson["Name"], "Pilot");
    EXPECT_EQ(publicJson["Cups"], 321);
    EXPECT_FALSE(publicJson.contains("$type"));

    // And the service reads another player's public profile, or nothing when there is none.
    const auto friendLogin = OtherPlayer("friend");
    service->LoadPublicPlayerData(friendLogin.PlayerId);
    EXPECT_TRUE(service->Loading);
    ASSERT_TRUE(Until([&] { return !service->Loading; }));
    EXPECT_TRUE(service->CustomPlayerData.empty());
    // Written with the friend's own session and marked public, so that our service may read it.
    ASSERT_TRUE(store->UpdateUserData(friendLogin.SessionTicket, {{"PublicProfile" + friendLogin.PlayerId, "{\"Cups\":5}"}},
                                      platform::UserDataPermission::Public).Ok());
    service->LoadPublicPlayerData(friendLogin.PlayerId);
    ASSERT_TRUE(Until([&] { return !service->Loading; }));
    EXPECT_EQ(service->CustomPlayerData, "{\"Cups\":5}");

    Harness().FailCalls({Op::GetUserData, 0}, {1010, "", "", "public report"});
    service->LoadPublicPlayerData(friendLogin.PlayerId);
    ASSERT_TRUE(Until([&] { return !service->Loading; }));
    // The field held the Cups text from the read before; a failed read must clear it, or old data
    // would pass for the new answer.
    EXPECT_TRUE(service->CustomPlayerData.empty());
    EXPECT_EQ(Errors(log).back(), "ERROR: public report");
}

TEST_F(BackendServiceTest, DisplayNameAnswersWithTheStoredNameOrTheBackendsMessage) {
    LogIn();
    OtherPlayer("other", "Taken");
    std::vector<std::pair<bool, std::string>> answers;
    auto record = [&](bool ok, const std::string& text) { answers.emplace_back(ok, text); };
    service->UpdateDisplayName("  Pilot  ", record);
    // Differs from the other player's name only in case, and is still refused.
    service->UpdateDisplayName("taken", record);
    service->UpdateDisplayName("ab", record);
    service->UpdateDisplayName("Silent");  // no callback: nothing reported, nothing logged
    Settle();
    // Four requests give three answers, checked in the order in which they were sent.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], std::make_pair(true, std::string("Pilot")));
    EXPECT_EQ(answers[1], std::make_pair(false, std::string("This name is already taken.")));
    EXPECT_EQ(answers[2], std::make_pair(false, std::string("The name must be 3 to 25 characters long.")));
    // Refusals go to the callback and not to the log, so the log stays empty.
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(BackendServiceTest, TheCharacterIsStoredAsTheAvatarUrl) {
    LogIn();
    service->UpdateCharacter(7);
    Settle();
    const auto viewer = OtherPlayer("viewer");
    EXPECT_EQ(store->GetPlayerProfile(viewer.SessionTicket, service->BackendPlayerId(), {false, true, false}).Value().AvatarUrl, "7");

    Harness().FailCalls({Op::UpdateAvatarUrl, 0}, {1010, "", "", "avatar report"});
    service->UpdateCharacter(8);
    Settle();
    EXPECT_EQ(log.Messages(engine::LogType::Warning),
              std::vector<std::string>{"Something went wrong with your API call. Here's some debug information:"});
    // This report is logged without the "ERROR: " prefix that failed saves and reads carry.
    EXPECT_EQ(Errors(log), std::vector<std::string>{"avatar report"});
}

TEST_F(BackendServiceTest, EachPublicProfileReadAnswersItsOwnCaller) {
    LogIn();
    const auto a = OtherPlayer("alder");
    const auto b = OtherPlayer("birch");
    ASSERT_TRUE(store->UpdateUserData(a.SessionTicket, {{"PublicProfile" + a.PlayerId, "{\"Cups\":1}"}},
                                      platform::UserDataPermission::Public).Ok());
    ASSERT_TRUE(store->UpdateUserData(b.SessionTicket, {{"PublicProfile" + b.PlayerId, "{\"Cups\":2}"}},
                                      platform::UserDataPermission::Public).Ok());
    // The first read answers late: both are in flight together, as after two quick presses.
    Harness().DelayCalls({Op::GetUserData, Harness().Calls(Op::GetUserData) + 1}, std::chrono::milliseconds(300));
    std::vector<std::string> answers;
    // Each callback adds its own letter, so an answer delivered to the wrong caller would show up
    // as a mismatched pair such as a with Cups 2.
    service->LoadPublicPlayerData(a.PlayerId, [&](const std::string& json) { answers.push_back("a " + json); });
    service->LoadPublicPlayerData(b.PlayerId, [&](const std::string& json) { answers.push_back("b " + json); });
    service->LoadPublicPlayerData("no-such-player", [&](const std::string& json) { answers.push_back("none " + json); });
    ASSERT_TRUE(Until([&] { return answers.size() == 3; }));
    // The delayed read finishes out of turn; sorting makes the comparison independent of arrival
    // order.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"a {\"Cups\":1}", "b {\"Cups\":2}", "none "}));

    Harness().FailCalls({Op::GetUserData, 0});
    answers.clear();
    service->LoadPublicPlayerData(a.PlayerId, [&](const std::string& json) { answers.push_back("failed " + json); });
    ASSERT_TRUE(Until([&] { return answers.size() == 1; }));
    // A failed read still calls back, with the same empty text as a player without a profile, so
    // the caller is not left waiting.
    EXPECT_EQ(answers[0], "failed ");
}

TEST_F(BackendServiceTest, AnswersAfterTheServiceIsGoneAreDropped) {
    LogIn();
    service->LoadPublicPlayerData(service->BackendPlayerId());
    // Destroyed while the read is in flight; the second that follows gives the answer time to
    // arrive with nobody to take it.
    engine::Object::Destroy(service->gameObject());
    eng.RunFor(1.0);
    EXPECT_TRUE(Errors(log).empty());
}

}  // namespace
}  // namespace vq
