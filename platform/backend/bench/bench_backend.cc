// Benchmarks of the embedded backend: leaderboard reads with 100,000 players stored, and statistic updates.
// Built as bench_backend beside the other benchmarks (see this module's CMakeLists.txt).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendStore.h"
#include "platform/backend/ManualBackendDispatcher.h"
#include "platform/backend/SqliteDatabase.h"

namespace {

using namespace platform;

constexpr int PlayerCount = 100000;

const char* ConfigJson = R"({"TitleId": "B", "Statistics": [
  {"Name": "Total", "Aggregation": "Last"}, {"Name": "Weekly", "Aggregation": "Sum", "Reset": "Weekly"}]})";

/// One backend file with PlayerCount players on the "Total" board, made once per run.
struct Backend {
    std::filesystem::path folder;
    std::unique_ptr<BackendStore> store;
    LoginResult login;

    Backend() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder = pattern;
        const auto file = folder / "backend.sqlite";
        store = std::make_unique<BackendStore>(file, BackendConfig::Parse(ConfigJson));
        login = store->LoginWithDeviceId({"B", "bench", "", "", true, {}}, "US").Value();
        // Bulk fixture: written straight into the file in one transaction, as the operator's data would be.
        SqliteDatabase db(file);
        SqliteTransaction tx(db);
        SqliteStatement account(
                db,
                "INSERT INTO accounts(player_id, device_id, display_name, name_key, avatar_url, country, "
                "created) VALUES(?1, ?1, ?2, ?2, ?3, 'US', 0)");
        SqliteStatement value(db,
                              "INSERT INTO stat_values(name, version, player_id, value, rank_key, seq) "
                              "VALUES('Total', 0, ?1, ?2, -?2, ?3)");
        for (int i = 0; i < PlayerCount; ++i) {
            const std::string id = "P" + std::to_string(i);
            account.Bind(1, id).Bind(2, "Player " + std::to_string(i)).Bind(3, std::to_string(i % 14)).Run();
            account.Reset();
            value.Bind(1, id).Bind(2, static_cast<std::int64_t>((i * 7919LL) % 50000)).Bind(3, i + 1).Run();
            value.Reset();
        }
        tx.Commit();
    }
    ~Backend() {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Backend& Shared() {
    static Backend backend;
    return backend;
}

void BM_LeaderboardTop100(benchmark::State& state) {
    auto& b = Shared();
    const LeaderboardRequest request{"Total", static_cast<int>(state.range(0)), 100, {true, true, true}, {}};
    for (auto _ : state) {
        auto result = b.store->GetLeaderboard(b.login.SessionTicket, request);
        if (!result.Ok() || result.Value().Leaderboard.size() != 100) state.SkipWithError("short leaderboard");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LeaderboardTop100)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_LeaderboardAroundPlayer(benchmark::State& state) {
    auto& b = Shared();
    const LeaderboardAroundPlayerRequest request{
            "Total", "P" + std::to_string(state.range(0)), 1, {true, true, true}, {}};
    for (auto _ : state) {
        auto result = b.store->GetLeaderboardAroundPlayer(b.login.SessionTicket, request);
        if (!result.Ok()) state.SkipWithError("around-player read failed");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_LeaderboardAroundPlayer)->Arg(3)->Arg(PlayerCount - 1)->Unit(benchmark::kMillisecond);

void BM_StatisticUpdate(benchmark::State& state) {
    auto& b = Shared();
    int value = 0;
    for (auto _ : state) {
        auto result = b.store->UpdatePlayerStatistics(b.login.SessionTicket, {{"Total", ++value}, {"Weekly", 1}});
        if (!result.Ok()) state.SkipWithError("update failed");
    }
}
BENCHMARK(BM_StatisticUpdate)->Unit(benchmark::kMicrosecond);

void BM_StatisticUpdateThroughClient(benchmark::State& state) {
    auto& b = Shared();
    std::shared_ptr<BackendStore> store(b.store.get(), [](BackendStore*) {});
    ManualBackendDispatcher dispatcher;
    BackendClient client(store, dispatcher, "B", "US");
    client.LoginWithDeviceId({"B", "bench", "", "", true, {}}, {}, {});
    dispatcher.RunDue();
    int value = 0, answered = 0;
    for (auto _ : state) {
        client.UpdatePlayerStatistics({{"Total", ++value}}, [&](const BackendEmpty&) { ++answered; }, {});
        dispatcher.RunDue();
    }
    if (answered != value) state.SkipWithError("an update was not answered");
}
BENCHMARK(BM_StatisticUpdateThroughClient)->Unit(benchmark::kMicrosecond);

}  // namespace
