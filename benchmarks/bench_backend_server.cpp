// The backend server's benchmarks: the top-100 read with 100,000 players over the loopback network beside the
// same read in this process, and how many statistic updates one server answers per second.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/BackendOperations.h"
#include "platform/backend/BackendStoreFactory.h"
#include "platform/backend/HttpBackendOperations.h"
#include "tools/backend-server/BackendServer.h"

namespace {

using namespace platform;

constexpr int PlayerCount = 100000;

/// A backend file with PlayerCount players on the "Total" board and one logged-in player, served on a free
/// loopback port; made once per run.
struct Served {
    std::filesystem::path folder = MakeFolder();
    std::shared_ptr<BackendStore> store =
        OpenBackendStore((folder / "backend.sqlite").string(),
                         BackendConfig::Parse(R"({"TitleId": "B", "Statistics": [{"Name": "Total"}]})"));
    LoginResult login = store->LoginWithDeviceId({"B", "bench", "", "", true, {}}, "US").Value();
    backend_server::BackendServer server{std::make_shared<StoreOperations>(store), {}, {}};

    Served() {
        Fill();
        server.Start();
    }
    ~Served() {
        server.Stop();
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    BackendUrl Url() const { return {false, "127.0.0.1", server.Port()}; }

    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-bench-server-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }
    /// The players written straight into the file in one transaction, as the operator's data would be.
    void Fill() {
        sqlite3* db = nullptr;
        if (sqlite3_open((folder / "backend.sqlite").c_str(), &db) != SQLITE_OK) std::abort();
        sqlite3_busy_timeout(db, 5000);
        const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                    std::to_string(PlayerCount - 1) + ") ";
        const std::string fill =
            "BEGIN; INSERT INTO accounts(player_id, device_id, display_name, name_key, avatar_url, country, created) " +
            numbers +
            "SELECT 'P' || i, 'P' || i, 'Player ' || i, 'player ' || i, '' || (i % 14), 'US', 0 FROM n; "
            "INSERT INTO stat_values(name, version, player_id, value, rank_key, seq) " +
            numbers + "SELECT 'Total', 0, 'P' || i, (i * 7919) % 50000, -((i * 7919) % 50000), i + 1 FROM n; COMMIT;";
        if (sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
        sqlite3_close(db);
    }
};

Served& Shared() {
    static Served served;
    return served;
}

const LeaderboardRequest TopHundred{"Total", 0, 100, {true, true, true}, {}};

void BM_TopHundredInProcess(benchmark::State& state) {
    auto& s = Shared();
    for (auto _ : state) {
        auto result = s.store->GetLeaderboard(s.login.SessionTicket, TopHundred);
        if (!result.Ok() || result.Value().Leaderboard.size() != 100) state.SkipWithError("short leaderboard");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_TopHundredInProcess)->Unit(benchmark::kMillisecond);

void BM_TopHundredOverLoopback(benchmark::State& state) {
    auto& s = Shared();
    HttpBackendOperations client(s.Url());
    for (auto _ : state) {
        auto result = client.GetLeaderboard(s.login.SessionTicket, TopHundred);
        if (!result.Ok() || result.Value().Leaderboard.size() != 100) state.SkipWithError("short leaderboard");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_TopHundredOverLoopback)->Unit(benchmark::kMillisecond);

/// Each benchmark thread is one player posting one statistic after the other on its own connection; the rate is
/// the server's.
void BM_StatisticUpdatesOverLoopback(benchmark::State& state) {
    auto& s = Shared();
    HttpBackendOperations client(s.Url());
    auto login =
        client.LoginWithDeviceId({"B", "poster" + std::to_string(state.thread_index()), "", "", true, {}}, "US");
    if (!login.Ok()) {
        state.SkipWithError("login failed");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        auto result = client.UpdatePlayerStatistics(login.Value().SessionTicket, {{"Total", ++value}});
        if (!result.Ok()) state.SkipWithError("update failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StatisticUpdatesOverLoopback)->Threads(1)->Threads(8)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
