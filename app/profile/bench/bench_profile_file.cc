// Encoding and decoding a full profile (45 trophies, missions, events, a league of ten; about
// 12 KB) in memory, a whole save to disk, and the general object-graph codec on the same file.
// The comparison with the base library's formatter is benchmarks/bench_profile_codec.cpp.
#include <benchmark/benchmark.h>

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

}  // namespace
