/*
 * Checks accounts, sessions, user data, names, profiles and title data directly on the store,
 * without a client or dispatcher, so results come back at once as a value or an error. The suite
 * is parameterized, and its tests run against each store that testing::EveryStore supplies, which
 * holds them to the same behaviour. A test usually logs in first and passes the session ticket
 * from that login to the later calls. Two devices stand for two players wherever one must not see
 * or take what belongs to the other.
 */
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "BackendTestSupport.h"
#include "platform/backend/BackendOperation.h"

namespace platform {
namespace {


// Adds nothing to its base; it gives the tests a suite name of their own, which the instantiation
// at the end refers to.
class BackendStoreAccounts : public testing::StoreTest {};

TEST_P(BackendStoreAccounts, FirstLoginCreatesTheAccountAndLaterLoginsFindIt) {
    const LoginResult first = Login("device-a");
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_EQ(first.PlayerId.size(), 16u);
    EXPECT_EQ(first.EntityToken.Entity.Id, first.PlayerId);
    EXPECT_EQ(first.EntityToken.Entity.Type, "title_player_account");

    const LoginResult again = Login("device-a");
    EXPECT_FALSE(again.NewlyCreated);
    EXPECT_EQ(again.PlayerId, first.PlayerId);
    // A repeated login finds the same account but hands out a fresh session ticket and entity
    // token, so neither may be used to recognise a player.
    EXPECT_NE(again.SessionTicket, first.SessionTicket);
    EXPECT_NE(again.EntityToken.EntityToken, first.EntityToken.EntityToken);

    EXPECT_NE(Login("device-b").PlayerId, first.PlayerId);
}

TEST_P(BackendStoreAccounts, CustomIdLoginsHaveTheirOwnAccounts) {
    CustomIdLoginRequest request{"T1", "0f8fad5b-d9cb-469f-a165-70867728950e", true, {}};
    const auto first = store->LoginWithCustomId(request, "US").Value();
    EXPECT_TRUE(first.NewlyCreated);
    EXPECT_EQ(store->LoginWithCustomId(request, "US").Value().PlayerId, first.PlayerId);
    // The same text used as a device id leads to a different account, so the two kinds of login
    // must not share one key space.
    EXPECT_NE(Login("0f8fad5b-d9cb-469f-a165-70867728950e").PlayerId, first.PlayerId);
}

TEST_P(BackendStoreAccounts, RefusedLogins) {
    struct Case {
        const char* name;
        DeviceLoginRequest request;
        int code;
    };
    // The unknown device is refused only because its creation flag is false; the other requests
    // allow creation and fail on the title or the id itself. The overlong id has 101 characters.
    const Case cases[] = {
            {"unknown device without creation", {"T1", "nobody", "", "", false, {}}, BackendErrorCode::AccountNotFound},
            {"another title", {"T2", "device-a", "", "", true, {}}, BackendErrorCode::WrongTitle},
            {"empty device id", {"T1", "", "", "", true, {}}, BackendErrorCode::InvalidRequest},
            {"control character in the id", {"T1", "dev\nice", "", "", true, {}}, BackendErrorCode::InvalidRequest},
            {"overlong id", {"T1", std::string(101, 'x'), "", "", true, {}}, BackendErrorCode::InvalidRequest},
    };
    for (const auto& c : cases) {
        const auto result = store->LoginWithDeviceId(c.request, "US");
        ASSERT_FALSE(result.Ok()) << c.name;
        EXPECT_EQ(result.Error().Code, c.code) << c.name;
        // The report names the operation, so a logged error shows which call it came from.
        EXPECT_NE(result.Error().Report.find("LoginWithDeviceId"), std::string::npos) << c.name;
    }
}

TEST_P(BackendStoreAccounts, LoginCanCarryTheProfile) {
    // The first flag asks for the profile at all, and the three inside it ask for name, avatar and
    // location. Turning off the first leaves the optional empty although the inner three stay set.
    DeviceLoginRequest request{"T1", "device-a", "Model", "Linux", true, {true, {true, true, true}}};
    const auto result = store->LoginWithDeviceId(request, "DE").Value();
    ASSERT_TRUE(result.PlayerProfile.has_value());
    EXPECT_EQ(result.PlayerProfile->PlayerId, result.PlayerId);
    ASSERT_EQ(result.PlayerProfile->Locations.size(), 1u);
    EXPECT_EQ(result.PlayerProfile->Locations[0].CountryCode, "DE");
    request.InfoRequestParameters.GetPlayerProfile = false;
    EXPECT_FALSE(store->LoginWithDeviceId(request, "DE").Value().PlayerProfile.has_value());
}

TEST_P(BackendStoreAccounts, EveryCallButTheLoginsNeedsAValidSession) {
    Login("device-a");
    const std::string forged = "00000000000000000000000000000000";
    // Each entry wraps one operation so that the loop only has to vary the ticket. Several name
    // things that do not exist, such as the match "x", and still expect NotLoggedIn: the session
    // must be checked before the other arguments. A new store operation that needs a session
    // belongs in this list.
    const std::vector<std::pair<const char*, std::function<BackendError(const std::string&)>>> calls = {
            {"profile", [&](const std::string& s) { return store->GetPlayerProfile(s, "", {}).Error(); }},
            {"user data", [&](const std::string& s) { return store->GetUserData(s, "", {}).Error(); }},
            {"write data",
             [&](const std::string& s) {
                 return store->UpdateUserData(s, {{"k", "v"}}, UserDataPermission::Private).Error();
             }},
            {"name", [&](const std::string& s) { return store->UpdateDisplayName(s, "Someone").Error(); }},
            {"avatar", [&](const std::string& s) { return store->UpdateAvatarUrl(s, "3").Error(); }},
            {"statistics",
             [&](const std::string& s) {
                 return store->UpdatePlayerStatistics(s, {{"Total", 1}}).Error();
             }},
            {"leaderboard",
             [&](const std::string& s) {
                 return store->GetLeaderboard(s, {"Total", 0, 10, {}, {}}).Error();
             }},
            {"around",
             [&](const std::string& s) {
                 return store->GetLeaderboardAroundPlayer(s, {"Total", "", 1, {}, {}}).Error();
             }},
            {"title data", [&](const std::string& s) { return store->GetTitleData(s, {}).Error(); }},
            {"ticket", [&](const std::string& s) { return store->GetMatchmakingTicket(s, "x", "Pairs").Error(); }},
            {"match", [&](const std::string& s) { return store->GetMatch(s, "x", "Pairs", true).Error(); }},
            {"cancel",
             [&](const std::string& s) {
                 return store->CancelAllMatchmakingTickets(s, {"x", "title_player_account"}, "Pairs").Error();
             }},
    };
    for (const auto& [name, call] : calls) {
        EXPECT_EQ(call("").Code, BackendErrorCode::NotLoggedIn) << name;
        EXPECT_EQ(call(forged).Code, BackendErrorCode::NotLoggedIn) << name;
    }
}

TEST_P(BackendStoreAccounts, AnotherPlayerReadsOnlyPublicKeys) {
    const auto a = Login("device-a");
    const auto b = Login("device-b");
    ASSERT_TRUE(store->UpdateUserData(a.SessionTicket, {{"Secret" + a.PlayerId, "{\"Coins\":5}"}},
                                      UserDataPermission::Private)
                        .Ok());
    ASSERT_TRUE(
            store->UpdateUserData(a.SessionTicket, {{"Shown" + a.PlayerId, "{\"Cups\":7}"}}, UserDataPermission::Public)
                    .Ok());

    const auto own =
            store->GetUserData(a.SessionTicket, a.PlayerId, {"Secret" + a.PlayerId, "Shown" + a.PlayerId}).Value();
    // The owner gets both keys whatever their permission, which proves that the private one was
    // stored before the other player fails to see it.
    ASSERT_EQ(own.Data.size(), 2u);
    EXPECT_EQ(own.Data.at("Secret" + a.PlayerId).Value, "{\"Coins\":5}");
    EXPECT_EQ(own.Data.at("Secret" + a.PlayerId).Permission, UserDataPermission::Private);

    // Asking by name for the private key, or for everything, never shows it to someone else.
    const auto named = store->GetUserData(b.SessionTicket, a.PlayerId, {"Secret" + a.PlayerId}).Value();
    // The answer is an empty success, the same as for a key that was never written, so the reader
    // cannot tell that a private key exists.
    EXPECT_TRUE(named.Data.empty());
    const auto all = store->GetUserData(b.SessionTicket, a.PlayerId, {}).Value();
    ASSERT_EQ(all.Data.size(), 1u);
    EXPECT_EQ(all.Data.at("Shown" + a.PlayerId).Value, "{\"Cups\":7}");

    // A key made private again stops being readable.
    ASSERT_TRUE(
            store->UpdateUserData(a.SessionTicket, {{"Shown" + a.PlayerId, "x"}}, UserDataPermission::Private).Ok());
    // The permission is replaced together with the value on each write. "Shown" was the one public
    // key, so nothing is left for the other player.
    EXPECT_TRUE(store->GetUserData(b.SessionTicket, a.PlayerId, {}).Value().Data.empty());
}

TEST_P(BackendStoreAccounts, UserDataIsReplacedAndMissingKeysAreNoError) {
    const auto a = Login("device-a");
    // An empty player id stands for the player who owns the session.
    EXPECT_TRUE(store->GetUserData(a.SessionTicket, "", {"Nothing"}).Value().Data.empty());
    ASSERT_TRUE(store->UpdateUserData(a.SessionTicket, {{"P", "one"}}, UserDataPermission::Private).Ok());
    ASSERT_TRUE(store->UpdateUserData(a.SessionTicket, {{"P", "two"}}, UserDataPermission::Private).Ok());
    EXPECT_EQ(store->GetUserData(a.SessionTicket, "", {"P"}).Value().Data.at("P").Value, "two");
    // Keys are values, never SQL.
    const std::string odd = "x') OR 1=1 --";
    ASSERT_TRUE(store->UpdateUserData(a.SessionTicket, {{odd, "v"}}, UserDataPermission::Private).Ok());
    // The account also holds "P". If the key became part of the statement, its OR 1=1 would match
    // that row too and the count would be 2.
    EXPECT_EQ(store->GetUserData(a.SessionTicket, "", {odd}).Value().Data.size(), 1u);
}

TEST_P(BackendStoreAccounts, UserDataLimits) {
    const auto a = Login("device-a");
    // 1048577 bytes, one more than 1 MiB.
    const auto tooBig = std::string((1 << 20) + 1, 'x');
    EXPECT_EQ(store->UpdateUserData(a.SessionTicket, {}, UserDataPermission::Private).Error().Code,
              BackendErrorCode::InvalidRequest);
    EXPECT_EQ(store->UpdateUserData(a.SessionTicket, {{"", "v"}}, UserDataPermission::Private).Error().Code,
              BackendErrorCode::InvalidRequest);
    EXPECT_EQ(store->UpdateUserData(a.SessionTicket, {{"k", tooBig}}, UserDataPermission::Private).Error().Code,
              BackendErrorCode::InvalidRequest);
    EXPECT_EQ(store->GetUserData(a.SessionTicket, "NOSUCHPLAYER", {}).Error().Code, BackendErrorCode::AccountNotFound);
    // Every store keeps text as UTF-8 without NUL characters; anything else is refused, not cut or mangled.
    for (const std::string& bad : {std::string("a\0b", 3), std::string("\xFF"), std::string("ab\xC3")}) {
        // The three texts are a NUL in the middle, a byte that UTF-8 never uses, and a lead byte
        // with its second byte missing. The first needs its length of 3 spelled out, since a plain
        // literal would end at the NUL. Each is tried as a value, as a key and as an avatar.
        EXPECT_EQ(store->UpdateUserData(a.SessionTicket, {{"k", bad}}, UserDataPermission::Private).Error().Code,
                  BackendErrorCode::InvalidRequest);
        EXPECT_EQ(store->UpdateUserData(a.SessionTicket, {{bad, "v"}}, UserDataPermission::Private).Error().Code,
                  BackendErrorCode::InvalidRequest);
        EXPECT_EQ(store->UpdateAvatarUrl(a.SessionTicket, bad).Error().Code, BackendErrorCode::InvalidRequest);
    }
    // None of the refused writes above may leave anything behind, not even an empty record under
    // "k".
    EXPECT_TRUE(store->GetUserData(a.SessionTicket, "", {}).Value().Data.empty());
    // Holds two letters of two bytes and one character of four bytes, so a store limited to
    // three-byte sequences would not return it unchanged.
    const std::string word = "Gr\xC3\xBC\xC3\x9F \xF0\x9F\x8E\xB3";
    ASSERT_TRUE(store->UpdateUserData(a.SessionTicket, {{"k", word}}, UserDataPermission::Private).Ok());
    EXPECT_EQ(store->GetUserData(a.SessionTicket, "", {"k"}).Value().Data.at("k").Value, word);
}

TEST_P(BackendStoreAccounts, DisplayNameRules) {
    const auto a = Login("device-a");
    const auto b = Login("device-b");
    ASSERT_EQ(store->UpdateDisplayName(b.SessionTicket, "Taken Name").Value(), "Taken Name");
    const std::string length = "The name must be 3 to 25 characters long.";
    const std::string printable = "The name may only contain printable characters.";
    const std::string taken = "This name is already taken.";
    struct Case {
        std::string name;
        std::string stored;   // empty: refused
        std::string message;  // for a refusal
    };
    // Spaces at the ends are removed before the other rules apply: "  ab  " has six characters but
    // counts as two and is too short. Length is counted in characters, not bytes. Some literals
    // are split before "cd" because a hex escape would otherwise take in the c and d as further
    // digits.
    const Case cases[] = {
            {"  Bob  ", "Bob", ""},
            {"  ab  ", "", length},
            {std::string(25, 'z'), std::string(25, 'z'), ""},
            {std::string(26, 'z'), "", length},
            {"\xC3\xA4\xC3\xB6\xC3\xBC", "\xC3\xA4\xC3\xB6\xC3\xBC", ""},  // three letters, six bytes
            {"ab\x01"
             "cd",
             "", printable},
            {"ab\xFF"
             "cd",
             "", printable},
            {"ab\xC3", "", printable},
            {"taken name", "", taken},
            {"Taken Name ", "", taken},
    };
    // The cases run in order on one account, so an accepted name replaces the one before it. The
    // last accepted one is the three-letter name, and the refusals after it must leave it in
    // place.
    for (const auto& c : cases) {
        const auto result = store->UpdateDisplayName(a.SessionTicket, c.name);
        if (c.stored.empty()) {
            ASSERT_FALSE(result.Ok()) << c.name;
            EXPECT_EQ(result.Error().ErrorMessage, c.message) << c.name;
        } else {
            ASSERT_TRUE(result.Ok()) << c.name;
            EXPECT_EQ(result.Value(), c.stored);
        }
    }
    // The last accepted name stays; a player may set its own name again.
    EXPECT_EQ(store->GetPlayerProfile(b.SessionTicket, a.PlayerId, {true, false, false}).Value().DisplayName,
              "\xC3\xA4\xC3\xB6\xC3\xBC");
    // Names are compared without regard to case, as the refusal of "taken name" shows. This
    // spelling matches only the player's own entry, so it must not count as taken.
    EXPECT_TRUE(store->UpdateDisplayName(b.SessionTicket, "TAKEN NAME").Ok());
}

TEST_P(BackendStoreAccounts, ProfileCarriesWhatTheConstraintsAskFor) {
    const auto a = Login("device-a", "FR");
    ASSERT_TRUE(store->UpdateDisplayName(a.SessionTicket, "Anna").Ok());
    ASSERT_TRUE(store->UpdateAvatarUrl(a.SessionTicket, "7").Ok());

    const auto full = store->GetPlayerProfile(a.SessionTicket, a.PlayerId, {true, true, true}).Value();
    EXPECT_EQ(full.DisplayName, "Anna");
    EXPECT_EQ(full.AvatarUrl, "7");
    ASSERT_EQ(full.Locations.size(), 1u);
    EXPECT_EQ(full.Locations[0].CountryCode, "FR");

    const auto bare = store->GetPlayerProfile(a.SessionTicket, a.PlayerId, {}).Value();
    // The player id is filled in even when the constraints ask for nothing; the other fields then
    // stay empty instead of causing an error.
    EXPECT_EQ(bare.PlayerId, a.PlayerId);
    EXPECT_TRUE(bare.DisplayName.empty());
    EXPECT_TRUE(bare.AvatarUrl.empty());
    EXPECT_TRUE(bare.Locations.empty());

    // The country follows the client the player last logged in from.
    Login("device-a", "IT");
    // Uses the ticket of the first login on purpose: a second login by the same player changes the
    // country but does not end the earlier session.
    EXPECT_EQ(store->GetPlayerProfile(a.SessionTicket, "", {false, false, true}).Value().Locations[0].CountryCode,
              "IT");
    EXPECT_EQ(store->GetPlayerProfile(a.SessionTicket, "NOSUCHPLAYER", {}).Error().Code,
              BackendErrorCode::AccountNotFound);
}

TEST_P(BackendStoreAccounts, TitleDataComesFromTheConfiguration) {
    const auto a = Login("device-a");
    const auto all = store->GetTitleData(a.SessionTicket, {}).Value();
    ASSERT_EQ(all.Data.size(), 2u);
    EXPECT_EQ(all.Data.at("Plain"), "text");
    // Title data is handed out as text even where the configuration holds an object. Both sides
    // are parsed, so spacing in the stored text does not matter.
    EXPECT_EQ(nlohmann::json::parse(all.Data.at("Board")), nlohmann::json::parse(R"({"Rows":[1,2]})"));
    const auto some = store->GetTitleData(a.SessionTicket, {"Board", "Missing"}).Value();
    // The key that does not exist is left out without an error, so a caller has to look before
    // using at().
    EXPECT_EQ(some.Data.size(), 1u);
    EXPECT_EQ(some.Data.count("Board"), 1u);

    // Reopened with a configuration that drops a key and changes another, the file follows it.
    auto config = testing::TestConfig();
    config.TitleData.erase("Board");
    config.TitleData["Plain"] = "changed";
    // Lets go of the old store before the new one opens, so the two never hold the same storage at
    // once.
    store.reset();
    store = Open(config);
    // Logs in again to get a ticket from the reopened store. The comparison covers the whole map,
    // so a leftover "Board" would fail it as surely as the old "Plain".
    const auto after = store->GetTitleData(Login("device-a").SessionTicket, {}).Value();
    EXPECT_EQ(after.Data, (std::map<std::string, std::string>{{"Plain", "changed"}}));
}

// Tests written with TEST_P run only through an instantiation like this one. StoreName forms the
// last part of each test's name, which tells a failure in one store from the same failure in
// another.
INSTANTIATE_TEST_SUITE_P(Stores, BackendStoreAccounts, testing::EveryStore, testing::StoreName);

}  // namespace
}  // namespace platform
