/*
 * Drives BackendClient through a dispatcher whose time moves only when a test says so. A call on
 * the client queues its answer, and RunDue, or Advance followed by RunDue, or RunAll delivers it
 * to the success or failure callback, which typically adds a word to a shared log that the test
 * compares. The first fixture builds clients directly on a ready store; the second goes through
 * BackendClient::Open with settings, a configuration file and a database file on disk. A login
 * counts only once its answer has been delivered, so tests run the dispatcher before they make
 * calls that need a session.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "BackendTestSupport.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendOperation.h"
#include "platform/backend/ManualBackendDispatcher.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::StoreFixture;
namespace Op = BackendOperation;

class BackendClientTest : public ::testing::Test, public StoreFixture {
protected:
    // The dispatcher is declared before the client because members are built in this order and the
    // client's initializer uses it. The store comes from the base class and therefore exists
    // before both.
    ManualBackendDispatcher dispatcher;
    BackendClient client{store, dispatcher, "T1", "US"};
    std::vector<std::string> log;

    // The callback keeps its own copy of the tag but writes to this fixture's log, so it must run
    // while the fixture lives. Fail("title") with code 1010 logs "title failed 1010".
    BackendClient::Failure Fail(const std::string& tag) {
        return [this, tag](const BackendError& e) { log.push_back(tag + " failed " + std::to_string(e.Code)); };
    }
    template <class T>
    BackendClient::Success<T> Done(const std::string& tag) {
        return [this, tag](const T&) { log.push_back(tag); };
    }

    // The assertion leaves only this helper, not the test that called it. The dispatcher has to
    // run first, because the client is logged in only after the answer arrives.
    void LogIn(BackendClient& c, const std::string& device) {
        c.LoginWithDeviceId({c.TitleId(), device, "", "", true, {}}, {}, Fail("login"));
        dispatcher.RunAll();
        ASSERT_TRUE(c.IsLoggedIn());
    }
};

TEST_F(BackendClientTest, AnswersComeInALaterFrameNeverInsideTheCall) {
    bool answered = false;
    client.LoginWithDeviceId({"T1", "dev", "", "", true, {}}, [&](const LoginResult&) { answered = true; }, {});
    EXPECT_FALSE(answered);
    EXPECT_FALSE(client.IsLoggedIn());
    EXPECT_EQ(dispatcher.RunDue(), 1);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(client.IsLoggedIn());

    // An answer posted while a frame runs waits for the next frame, even with no delay.
    bool second = false;
    client.GetTitleData({},
                        [&](const TitleDataResult&) {
                            client.GetTitleData({}, [&](const TitleDataResult&) { second = true; }, {});
                        },
                        {});
    // RunDue returns how many answers it ran. The outer answer queues the inner one while it runs,
    // and the count stays 1, which shows that the inner one was left for the next call.
    EXPECT_EQ(dispatcher.RunDue(), 1);
    EXPECT_FALSE(second);
    EXPECT_EQ(dispatcher.RunDue(), 1);
    EXPECT_TRUE(second);
}

TEST_F(BackendClientTest, DelaysDecideTheOrderOfAnswers) {
    LogIn(client, "dev");
    // Set after the login, so the login itself is not delayed. The rules below win over this
    // default for the calls they match.
    client.Harness().SetDefaultDelay(20ms);
    client.Harness().DelayCalls({Op::GetUserData, 0}, 500ms);
    // The number picks one call of the operation, here the second GetLeaderboard, while the 0
    // above picks no particular one. The answers are then due at 500 ms for data, 20 ms for
    // profile and board 1, and 5 ms for board 2.
    client.Harness().DelayCalls({Op::GetLeaderboard, 2}, 5ms);
    client.GetUserData("", {"A"}, Done<UserDataResult>("data"), Fail("data"));
    client.GetPlayerProfile("", {}, Done<PlayerProfile>("profile"), Fail("profile"));
    client.GetLeaderboard({"Total", 0, 10, {}, {}}, Done<LeaderboardResult>("board 1"), Fail("board 1"));
    client.GetLeaderboard({"Total", 0, 10, {}, {}}, Done<LeaderboardResult>("board 2"), Fail("board 2"));

    dispatcher.Advance(19ms);
    dispatcher.RunDue();
    EXPECT_EQ(log, std::vector<std::string>{"board 2"});
    dispatcher.Advance(1ms);
    dispatcher.RunDue();
    // Profile and board 1 are both due at 20 ms, so the order in which they were requested
    // decides.
    EXPECT_EQ(log, (std::vector<std::string>{"board 2", "profile", "board 1"}));
    dispatcher.Advance(479ms);
    // 19 + 1 + 479 makes 499 ms, one short of the 500 ms rule. The next millisecond releases the
    // data.
    EXPECT_EQ(dispatcher.RunDue(), 0);
    dispatcher.Advance(1ms);
    dispatcher.RunDue();
    EXPECT_EQ(log.back(), "data");
}

TEST_F(BackendClientTest, FaultRulesChooseTheCallAndTheError) {
    LogIn(client, "dev");
    BackendError refused{BackendErrorCode::NameNotAvailable, "NameNotAvailable", "Try another name.", ""};
    // Only the second UpdateDisplayName matches, so "First" and "Third" succeed around it. The
    // login before it does not shift the count, as it is another operation.
    client.Harness().FailCalls({Op::UpdateDisplayName, 2}, refused);
    std::vector<BackendError> errors;
    std::vector<std::string> names;
    for (const char* name : {"First", "Second", "Third"})
        client.UpdateDisplayName(
                name, [&](const std::string& n) { names.push_back(n); },
                [&](const BackendError& e) { errors.push_back(e); });
    dispatcher.RunAll();
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Third"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Code, BackendErrorCode::NameNotAvailable);
    EXPECT_EQ(errors[0].ErrorMessage, "Try another name.");
    // The rule left the report empty, so it is built from the operation, the error's name, its
    // code and its message. The rule further down brings its own report, which is passed on
    // unchanged.
    EXPECT_EQ(errors[0].Report, "UpdateDisplayName failed: NameNotAvailable (1004): Try another name.");

    // A failed call changes nothing in the backend.
    client.Harness().FailCalls({Op::UpdateUserData, 0}, {1277, "", "", "custom report"});
    client.UpdateUserData({{"K", "lost"}}, UserDataPermission::Private, Done<BackendEmpty>("saved"),
                          [&](const BackendError& e) { log.push_back(e.Report + " " + std::to_string(e.Code)); });
    dispatcher.RunAll();
    EXPECT_EQ(log, std::vector<std::string>{"custom report 1277"});
    // Clearing the rules leaves the call counters alone: the three name updates are still counted
    // at the end, the refused one among them.
    client.Harness().ClearRules();
    client.GetUserData("", {"K"}, [&](const UserDataResult& r) { log.push_back(std::to_string(r.Data.size())); }, {});
    dispatcher.RunAll();
    EXPECT_EQ(log.back(), "0");
    EXPECT_EQ(client.Harness().Calls(Op::UpdateDisplayName), 3);
}

TEST_F(BackendClientTest, ARuleWithoutAnOperationCoversEveryCall) {
    // With an empty operation the number counts calls across operations: the login is 1 and the
    // first GetTitleData is 2. No error is given, so the rule's default one arrives, with code
    // 1010.
    client.Harness().FailCalls({"", 2});
    client.LoginWithDeviceId({"T1", "dev", "", "", true, {}}, Done<LoginResult>("login"), Fail("login"));
    client.GetTitleData({}, Done<TitleDataResult>("title"), Fail("title"));
    client.GetTitleData({}, Done<TitleDataResult>("title"), Fail("title"));
    dispatcher.RunAll();
    // The third call is answered "not logged in": it was made before the login's answer arrived.
    EXPECT_EQ(log, (std::vector<std::string>{"login", "title failed 1010", "title failed 1001"}));
}

TEST_F(BackendClientTest, TwoClientsOnOneBackendSeePublicButNotPrivateData) {
    BackendClient other{store, dispatcher, "T1", "FR"};
    LogIn(client, "a");
    LogIn(other, "b");
    client.UpdateUserData({{"Profile" + client.PlayerId(), "private json"}}, UserDataPermission::Private, {},
                          Fail("save"));
    client.UpdateUserData({{"PublicProfile" + client.PlayerId(), "public json"}}, UserDataPermission::Public, {},
                          Fail("save"));
    client.UpdatePlayerStatistics({{"Total", 40}}, {}, Fail("stat"));
    other.UpdatePlayerStatistics({{"Total", 60}}, {}, Fail("stat"));
    dispatcher.RunAll();

    std::map<std::string, UserDataRecord> seen;
    other.GetUserData(
            client.PlayerId(), {"Profile" + client.PlayerId(), "PublicProfile" + client.PlayerId()},
            [&](const UserDataResult& r) { seen = r.Data; }, Fail("read"));
    LeaderboardResult board;
    client.GetLeaderboard(
            {"Total", 0, 100, {false, false, true}, {}}, [&](const LeaderboardResult& r) { board = r; }, Fail("board"));
    dispatcher.RunAll();
    // The tags in the log come from failures alone here, since the saves pass no success callback.
    // log.front() is evaluated only when the check fails, so it is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    // The private key was asked for by name as well. It is left out of the answer and does not
    // turn the read into an error.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen.begin()->second.Value, "public json");
    ASSERT_EQ(board.Leaderboard.size(), 2u);
    // 60 ranks above 40, so the other player leads. The constraints ask for the location alone,
    // and its "FR" is the country the other client was constructed with.
    EXPECT_EQ(board.Leaderboard[0].PlayerId, other.PlayerId());
    EXPECT_EQ(board.Leaderboard[0].Profile.Locations[0].CountryCode, "FR");
}

TEST_F(BackendClientTest, AnswersOutliveTheirClient) {
    auto shortLived = std::make_unique<BackendClient>(store, dispatcher, "T1", "US");
    bool answered = false;
    shortLived->LoginWithDeviceId({"T1", "dev", "", "", true, {}}, [&](const LoginResult&) { answered = true; }, {});
    // The client is gone while its answer still waits in the dispatcher, so the queued work must
    // not reach back into the client. The callback writes to a local that outlives RunAll.
    shortLived.reset();
    dispatcher.RunAll();
    EXPECT_TRUE(answered);
}

class BackendClientOpen : public ::testing::Test {
protected:
    testing::TempFolder folder;
    ManualBackendDispatcher dispatcher;
    BackendSettings settings;

    void SetUp() override {
        settings.File = folder / "shared.sqlite";
        settings.ConfigFile = folder / "config.json";
        settings.Delay = 40ms;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test opens it.
        std::ofstream(settings.ConfigFile) << testing::TestConfigJson;
    }

    /// Logs in and answers the error code, or 0 on success.
    int TryLogin(BackendClient& client) {
        // -1 remains if no callback ran, so a lost answer cannot pass for success. The callbacks
        // hold a reference to this local, which is fine because RunAll delivers them before the
        // return.
        int code = -1;
        client.LoginWithDeviceId(
                {client.TitleId(), "dev", "", "", true, {}}, [&](const LoginResult&) { code = 0; },
                [&](const BackendError& e) { code = e.Code; });
        dispatcher.RunAll();
        return code;
    }
};

TEST_F(BackendClientOpen, SettingsNameTheFileTheDelayAndTheTitle) {
    auto client = BackendClient::Open(settings, dispatcher);
    EXPECT_TRUE(client->OpenReport().empty());
    EXPECT_EQ(client->TitleId(), "T1");
    bool answered = false;
    client->LoginWithDeviceId({"T1", "dev", "", "", true, {}}, [&](const LoginResult&) { answered = true; }, {});
    // The delay in the settings is 40 ms: nothing arrives at 39 ms, and one millisecond more
    // brings the answer.
    dispatcher.Advance(39ms);
    dispatcher.RunDue();
    EXPECT_FALSE(answered);
    dispatcher.Advance(1ms);
    dispatcher.RunDue();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(std::filesystem::exists(settings.File));
}

TEST_F(BackendClientOpen, ThePeriodsNamedInTheSettingsEndAsTheFileOpens) {
    // The temporary client lives until the end of the statement, long enough for the version to be
    // copied into the int. The setting is still empty at this point, so this opening ends no
    // period.
    const int before = BackendClient::Open(settings, dispatcher)->Store()->CurrentStatisticVersion("Season").Value();
    settings.EndPeriodsOnOpen = {"Season"};
    auto client = BackendClient::Open(settings, dispatcher);
    EXPECT_TRUE(client->OpenReport().empty()) << client->OpenReport();
    // If the season stood at version 0, this opening would make it 1 and the next one 2. The
    // version is kept in the file, so the count goes on from one opening to the next.
    EXPECT_EQ(client->Store()->CurrentStatisticVersion("Season").Value(), before + 1);
    EXPECT_EQ(BackendClient::Open(settings, dispatcher)->Store()->CurrentStatisticVersion("Season").Value(),
              before + 2)
        << "every opening with the setting ends one more";
    settings.EndPeriodsOnOpen = {"Nope"};
    client = BackendClient::Open(settings, dispatcher);
    EXPECT_NE(client->OpenReport().find("The period of Nope cannot be ended"), std::string::npos)
        << client->OpenReport();
    EXPECT_EQ(TryLogin(*client), 0) << "the backend is still usable";
}

TEST_F(BackendClientOpen, OfflineFailsEveryCall) {
    settings.Offline = true;
    auto client = BackendClient::Open(settings, dispatcher);
    EXPECT_EQ(TryLogin(*client), BackendErrorCode::ServiceUnavailable);
}

TEST_F(BackendClientOpen, AnUnusableBackendIsReportedAndEveryCallFails) {
    settings.ConfigFile = folder / "missing.json";
    // Open still hands back a client when the configuration cannot be read. The reason is in the
    // report, and calls are answered with an error instead of needing a null check.
    auto client = BackendClient::Open(settings, dispatcher);
    EXPECT_NE(client->OpenReport().find("missing.json"), std::string::npos);
    EXPECT_EQ(TryLogin(*client), BackendErrorCode::ServiceUnavailable);
}

TEST_F(BackendClientOpen, ADamagedFileIsReported) {
    // 2048 letters do not begin like a SQLite file. The report names a second file ending in
    // .damaged, and the login afterwards succeeds because a usable database has taken the old
    // one's place.
    std::ofstream(settings.File, std::ios::binary) << std::string(2048, 'Q');
    auto client = BackendClient::Open(settings, dispatcher);
    EXPECT_NE(client->OpenReport().find("shared.sqlite.damaged"), std::string::npos);
    EXPECT_NE(client->OpenReport().find("does not start as a database"), std::string::npos) << client->OpenReport();
    EXPECT_EQ(TryLogin(*client), 0);
}

TEST_F(BackendClientOpen, AFileThatCannotBeOpenedIsToldWithWhereAndWhatToDo) {
    settings.FileOption = "--backend FILE";
    struct Case {
        const char* name;
        std::filesystem::path file;
        bool folder;
        const char* says;
    } cases[] = {
            {"a folder", folder / "a-folder", true, "is a folder, not a file. Name another file with --backend FILE"},
            {"a missing folder", folder / "none" / "b.sqlite", false,
             "Check that its folder exists and can be written"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the first case makes a folder at the very path of the database. In the second the
        // parent "none" is left missing.
        if (c.folder) std::filesystem::create_directories(c.file);
        settings.File = c.file;
        auto client = BackendClient::Open(settings, dispatcher);
        // The store is null although the client is not, so code that goes through Store() has to
        // check it after a failed opening.
        EXPECT_EQ(client->Store(), nullptr);
        EXPECT_NE(client->OpenReport().find(c.file.string()), std::string::npos) << client->OpenReport();
        EXPECT_NE(client->OpenReport().find(c.says), std::string::npos) << client->OpenReport();
        EXPECT_EQ(TryLogin(*client), BackendErrorCode::ServiceUnavailable);
    }
}

}  // namespace
}  // namespace platform
