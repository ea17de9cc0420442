// What only the PostgreSQL store has: a connection string with a password, and a server that can go away.

#include <gtest/gtest.h>

#include "BackendTestSupport.h"
#include "platform/backend/PostgresBackendStore.h"
#include "platform/backend/PostgresDatabase.h"

namespace platform {
namespace {

using testing::PostgresCluster;

class BackendStorePostgres : public ::testing::Test {
protected:
    void SetUp() override {
        if (!cluster.Running()) GTEST_SKIP() << cluster.Problem();
    }

    /// The text of the error that opening `location` raises, or "" when it opened.
    static std::string OpenError(const std::string& location) {
        try {
            OpenBackendStore(location, testing::TestConfig());
        } catch (const SqlError& e) {
            return e.what();
        }
        return {};
    }

    PostgresCluster& cluster = PostgresCluster::Shared();
};

TEST_F(BackendStorePostgres, TheFactoryTellsTheStoresApartByTheLocation) {
    EXPECT_TRUE(PostgresBackendStore::IsConnectionString("postgresql://vq@db.example/vq"));
    EXPECT_TRUE(PostgresBackendStore::IsConnectionString("postgres://vq@db.example/vq"));
    EXPECT_FALSE(PostgresBackendStore::IsConnectionString("/var/lib/volquarin/postgresql://x"));
    EXPECT_FALSE(PostgresBackendStore::IsConnectionString("Backend.sqlite"));
    const auto store = OpenBackendStore(cluster.NewDatabase(), testing::TestConfig());
    EXPECT_NE(dynamic_cast<PostgresBackendStore*>(store.get()), nullptr);
    EXPECT_TRUE(store->OpenNotice().empty());
}

TEST_F(BackendStorePostgres, ThePasswordIsNeverTold) {
    const std::string database = cluster.NewDatabase();
    const std::string name = database.substr(database.rfind('/') + 1);
    const std::string hostPort = "127.0.0.1:" + std::to_string(cluster.Port());

    // The password in the string itself: the store works and describes itself without it.
    const auto store = OpenBackendStore("postgresql://vq:" + cluster.Password() + "@" + hostPort + "/" + name,
                                        testing::TestConfig());
    EXPECT_EQ(store->Describe(), "the PostgreSQL database " + name + " as user vq on 127.0.0.1:" +
                                         std::to_string(cluster.Port()));
    EXPECT_TRUE(testing::LoginOn(*store, "device-a").NewlyCreated);

    struct Case {
        const char* name;
        std::string location;
        const char* says;
    };
    const Case cases[] = {
            {"a wrong password", "postgresql://vq:Wrong-Secret-1@" + hostPort + "/" + name, "password authentication"},
            {"no server there", "postgresql://vq:Wrong-Secret-2@127.0.0.1:1/" + name, "cannot connect"},
            {"a string that cannot be read", "postgresql://vq:Wrong-Secret-3@" + hostPort + "/" + name + "?nosuch=1",
             "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = OpenError(c.location);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find("Wrong-Secret"), std::string::npos) << error;
    }
}

TEST_F(BackendStorePostgres, AStoreOutlivesARestartOfTheServer) {
    const auto store = OpenBackendStore(cluster.NewDatabase(), testing::TestConfig());
    const auto a = testing::LoginOn(*store, "device-a");
    ASSERT_TRUE(store->UpdatePlayerStatistics(a.SessionTicket, {{"Total", 7}}).Ok());
    ASSERT_TRUE(cluster.Restart());
    // The connection is made again; nothing was lost.
    const auto board = store->GetLeaderboard(a.SessionTicket, {"Total", 0, 10, {}, {}});
    const auto again = board.Ok() ? board : store->GetLeaderboard(a.SessionTicket, {"Total", 0, 10, {}, {}});
    ASSERT_TRUE(again.Ok()) << again.Error().Report;
    EXPECT_EQ(again.Value().Leaderboard.at(0).StatValue, 7);
    EXPECT_TRUE(store->UpdatePlayerStatistics(a.SessionTicket, {{"Total", 8}}).Ok());
}

TEST_F(BackendStorePostgres, TextTheDatabaseCannotKeepIsARefusedRequest) {
    const auto store = OpenBackendStore(cluster.NewDatabase(), testing::TestConfig());
    // A NUL would cut a value short on its way to the server, and the database is UTF-8.
    for (const std::string& session : {std::string("abc\0def", 7), std::string("\xFF\xFE")}) {
        const auto result = store->GetPlayerProfile(session, "", {});
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.Error().Code, BackendErrorCode::InvalidRequest) << result.Error().Report;
    }
}

}  // namespace
}  // namespace platform
