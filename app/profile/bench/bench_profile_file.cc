// Encoding and decoding a full profile (45 trophies, missions, events, a league of ten; about
// 12 KB) in memory, a whole save to disk, and the same graph through the base library's formatter.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/profile/PlayerFile.h"
#include "app/profile/ProfileStore.h"
#include "engine/core/Engine.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace {

std::vector<uint8_t> FullProfileBytes() {
    std::ifstream in(std::string(VQ_SOURCE_DIR) + "/tests/app/profile/fixtures/full.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void BM_EncodeProfile(benchmark::State& state) {
    auto player = vq::PlayerFile::Read(FullProfileBytes());
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = vq::PlayerFile::Write(*player);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeProfile)->Unit(benchmark::kMicrosecond);

void BM_DecodeProfile(benchmark::State& state) {
    auto bytes = FullProfileBytes();
    for (auto _ : state) benchmark::DoNotOptimize(vq::PlayerFile::Read(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeProfile)->Unit(benchmark::kMicrosecond);

// The object-graph codec alone, without turning the graph into the profile record.
void BM_DecodeGraphOnly(benchmark::State& state) {
    auto bytes = FullProfileBytes();
    for (auto _ : state) benchmark::DoNotOptimize(platform::nrbf::NrbfReader::Read(bytes));
}
BENCHMARK(BM_DecodeGraphOnly)->Unit(benchmark::kMicrosecond);

void BM_EncodeGraphOnly(benchmark::State& state) {
    auto graph = platform::nrbf::NrbfReader::Read(FullProfileBytes()).root.AsObject();
    for (auto _ : state) benchmark::DoNotOptimize(platform::nrbf::NrbfWriter::Write(graph));
}
BENCHMARK(BM_EncodeGraphOnly)->Unit(benchmark::kMicrosecond);

// Version increment, encoding, temporary file, flush to storage, rename.
void BM_SaveProfileToDisk(benchmark::State& state) {
    engine::EngineOptions options;
    engine::Engine eng(options);
    engine::Application::facts().reachability = engine::NetworkReachability::NotReachable;
    auto player = vq::PlayerFile::Read(FullProfileBytes());
    vq::ProfileStore store(engine::Application::persistentDataPath());
    for (auto _ : state) benchmark::DoNotOptimize(store.SaveProfileData(*player));
}
BENCHMARK(BM_SaveProfileToDisk)->Unit(benchmark::kMicrosecond);

// Times the base library's formatter (Mono, through the fixture harness) and this codec on the same
// file in the same run; reports milliseconds per operation and how many times faster the codec is.
void BM_AgainstBaseLibraryFormatter(benchmark::State& state) {
    if (std::system("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1") != 0) {
        state.SkipWithError("Mono is not installed");
        return;
    }
    auto dir = std::filesystem::temp_directory_path() / ("vq-bench-" + std::to_string(::getpid()));
    std::string build = std::string(VQ_SOURCE_DIR) + "/tools/nrbf-fixtures/build.sh " + dir.string();
    if (std::system(build.c_str()) != 0) {
        state.SkipWithError("the harness did not build");
        return;
    }
    const int n = 2000;
    std::string file = std::string(VQ_SOURCE_DIR) + "/tests/app/profile/fixtures/full.bin";
    std::string cmd = "TZ=UTC mono " + (dir / "Volquarin.exe").string() + " bench " + file + " " + std::to_string(n);
    double monoRead = 0, monoWrite = 0, cppRead = 0, cppWrite = 0;
    auto bytes = FullProfileBytes();
    for (auto _ : state) {
        FILE* pipe = ::popen(cmd.c_str(), "r");
        if (!pipe || std::fscanf(pipe, "read_ms=%lf write_ms=%lf", &monoRead, &monoWrite) != 2) {
            if (pipe) ::pclose(pipe);
            state.SkipWithError("the harness gave no timing");
            break;
        }
        ::pclose(pipe);
        auto player = vq::PlayerFile::Read(bytes);
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(vq::PlayerFile::Read(bytes));
        auto mid = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(vq::PlayerFile::Write(*player));
        auto end = std::chrono::steady_clock::now();
        cppRead = std::chrono::duration<double, std::milli>(mid - start).count() / n;
        cppWrite = std::chrono::duration<double, std::milli>(end - mid).count() / n;
    }
    std::filesystem::remove_all(dir);
    state.counters["mono_read_ms"] = monoRead;
    state.counters["mono_write_ms"] = monoWrite;
    state.counters["read_ms"] = cppRead;
    state.counters["write_ms"] = cppWrite;
    if (cppRead > 0 && cppWrite > 0) {
        state.counters["read_speedup"] = monoRead / cppRead;
        state.counters["write_speedup"] = monoWrite / cppWrite;
    }
}
BENCHMARK(BM_AgainstBaseLibraryFormatter)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
