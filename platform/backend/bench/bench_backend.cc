// Benchmarks of the backend's stores: leaderboard reads with 100,000 players stored, and statistic updates, on
// a SQLite file and on a PostgreSQL database (a throwaway cluster on this machine, reached over loopback).
// Built as bench_backend beside the other benchmarks (see this module's CMakeLists.txt).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendStoreFactory.h"
#include "platform/backend/ManualBackendDispatcher.h"
#include "platform/backend/PostgresDatabase.h"
#include "platform/backend/SqliteDatabase.h"
// The tests' throwaway cluster (tests/platform/backend).
#include "platform/backend/PostgresCluster.h"

namespace {

using namespace platform;

// Also the upper bound of the generated ids: players run from P0 to P99999.
constexpr int PlayerCount = 100000;

// The title id "B" is repeated in the login requests and in the client below, and the statistic
// names in the inserted rows and the updates; change them together.
const char* ConfigJson = R"({"TitleId": "B", "Statistics": [
    {"Name": "Total", "Aggregation": "Last"}, {"Name": "Weekly", "Aggregation": "Sum", "Reset": "Weekly"}]})";

enum class Kind { Sqlite, Postgres };

/// One store with PlayerCount players on the "Total" board, made once per run and kind.
struct Backend {
    std::filesystem::path folder;
    std::shared_ptr<BackendStore> store;
    LoginResult login;
    // Set when the PostgreSQL cluster is not running. The store is then null, so Shared has to
    // test this before it hands the backend out.
    std::string problem;

    explicit Backend(Kind kind) {
        // mkdtemp replaces the X's in place, hence a writable string rather than a literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        // The same location opens the store and, further down, the separate connection that
        // inserts the rows, so both work on one database.
        std::string location = (folder / "backend.sqlite").string();
        if (kind == Kind::Postgres) {
            auto& cluster = testing::PostgresCluster::Shared();
            if (!cluster.Running()) {
                problem = cluster.Problem();
                return;
            }
            location = cluster.NewDatabase();
        }
        // Nothing in this constructor creates tables, so the store has to be opened before the
        // rows go in.
        store = OpenBackendStore(location, BackendConfig::Parse(ConfigJson));
        login = store->LoginWithDeviceId({"B", "bench", "", "", true, {}}, "US").Value();
        // Bulk fixture: written straight into the database in one transaction, as the operator's data would be.
        std::unique_ptr<SqlDatabase> db;
        if (kind == Kind::Postgres) db = std::make_unique<PostgresDatabase>(location);
        else db = std::make_unique<SqliteDatabase>(location);
        SqlTransaction tx(*db);
        // Yields 0 to PlayerCount - 1: the last step is taken from i = 99998, which gives 99999
        // and so 100,000 rows.
        const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                    std::to_string(PlayerCount - 1) + ") ";
        db->Execute("INSERT INTO accounts(player_id, device_id, display_name, name_key, avatar_url, country, created) " +
                    numbers + "SELECT 'P' || i, 'P' || i, 'Player ' || i, 'player ' || i, '' || (i % 14), 'US', 0 FROM n");
        // 7919 shares no factor with 50000, so the 100,000 players spread evenly and every score
        // from 0 to 49999 occurs twice, which puts ties on the board. The largest product, 99999 *
        // 7919 = 791892081, still fits a 32-bit integer. rank_key is the negated score, so
        // ascending order puts the highest score first.
        db->Execute("INSERT INTO stat_values(name, version, player_id, value, rank_key, seq) " + numbers +
                    "SELECT 'Total', 0, 'P' || i, (i * 7919) % 50000, -((i * 7919) % 50000), i + 1 FROM n");
        tx.Commit();
        // Refreshes the planner's statistics once the rows are committed; otherwise queries could
        // be planned as if the tables were still nearly empty.
        db->Execute("ANALYZE");
    }
    ~Backend() {
        // Lets go of the store before its folder is deleted. The error_code overload of remove_all
        // keeps a failed deletion from throwing out of the destructor.
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// Builds each kind's backend on first request and keeps it until the program ends, because the
// library may call a benchmark function several times while it settles the iteration count, and
// each call would otherwise load 100,000 players again. Null means the run is already marked as
// skipped and the caller has to return at once.
Backend* Shared(benchmark::State& state, Kind kind) {
    static std::map<Kind, std::unique_ptr<Backend>> backends;
    auto& backend = backends[kind];
    if (!backend) backend = std::make_unique<Backend>(kind);
    if (!backend->problem.empty()) {
        state.SkipWithError(backend->problem.c_str());
        return nullptr;
    }
    return backend.get();
}

// The request is built outside the loop so that only the read is timed. An answer that does not
// hold exactly 100 rows marks the run as failed, so a short and therefore quick read does not pass
// as a good time.
void BM_LeaderboardTop100(benchmark::State& state, Kind kind) {
    auto* b = Shared(state, kind);
    if (!b) return;
    const LeaderboardRequest request{"Total", static_cast<int>(state.range(0)), 100, {true, true, true}, {}};
    for (auto _ : state) {
        auto result = b->store->GetLeaderboard(b->login.SessionTicket, request);
        if (!result.Ok() || result.Value().Leaderboard.size() != 100) state.SkipWithError("short leaderboard");
        // Keeps the compiler from dropping a result that nothing else uses.
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(BM_LeaderboardTop100, sqlite, Kind::Sqlite)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeaderboardTop100, postgres, Kind::Postgres)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

// The arguments pick generated players: P3 with score 3 * 7919 = 23757 and P99999 with score
// 791892081 % 50000 = 42081, so the two reads land in different parts of the board.
void BM_LeaderboardAroundPlayer(benchmark::State& state, Kind kind) {
    auto* b = Shared(state, kind);
    if (!b) return;
    // Appended rather than "P" + ...: GCC 12 warns falsely (-Wrestrict) about that form when optimising.
    std::string player = "P";
    player += std::to_string(state.range(0));
    const LeaderboardAroundPlayerRequest request{"Total", player, 1, {true, true, true}, {}};
    for (auto _ : state) {
        auto result = b->store->GetLeaderboardAroundPlayer(b->login.SessionTicket, request);
        if (!result.Ok()) state.SkipWithError("around-player read failed");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(BM_LeaderboardAroundPlayer, sqlite, Kind::Sqlite)
        ->Arg(3)
        ->Arg(PlayerCount - 1)
        ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LeaderboardAroundPlayer, postgres, Kind::Postgres)
        ->Arg(3)
        ->Arg(PlayerCount - 1)
        ->Unit(benchmark::kMillisecond);

// Each pass sends a new "Total" and adds 1 to "Weekly". `value` starts again at 0 on every call,
// while the shared store keeps what earlier calls wrote.
void BM_StatisticUpdate(benchmark::State& state, Kind kind) {
    auto* b = Shared(state, kind);
    if (!b) return;
    int value = 0;
    for (auto _ : state) {
        auto result = b->store->UpdatePlayerStatistics(b->login.SessionTicket, {{"Total", ++value}, {"Weekly", 1}});
        if (!result.Ok()) state.SkipWithError("update failed");
    }
}
BENCHMARK_CAPTURE(BM_StatisticUpdate, sqlite, Kind::Sqlite)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StatisticUpdate, postgres, Kind::Postgres)->Unit(benchmark::kMicrosecond);

// Measures an update through the client, with the dispatcher run by hand on this thread. The login
// is issued and run before timing starts.
void BM_StatisticUpdateThroughClient(benchmark::State& state) {
    auto* b = Shared(state, Kind::Sqlite);
    if (!b) return;
    ManualBackendDispatcher dispatcher;
    BackendClient client(b->store, dispatcher, "B", "US");
    client.LoginWithDeviceId({"B", "bench", "", "", true, {}}, {}, {});
    dispatcher.RunDue();
    int value = 0, answered = 0;
    for (auto _ : state) {
        client.UpdatePlayerStatistics({{"Total", ++value}}, [&](const BackendEmpty&) { ++answered; }, {});
        // Part of the timed pass, so that handling the answer is measured too.
        dispatcher.RunDue();
    }
    // `value` counts the updates sent and `answered` the success callbacks; a difference means
    // that some update failed or was still waiting.
    if (answered != value) state.SkipWithError("an update was not answered");
}
BENCHMARK(BM_StatisticUpdateThroughClient)->Unit(benchmark::kMicrosecond);

}  // namespace
