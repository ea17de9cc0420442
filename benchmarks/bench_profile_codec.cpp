// The profile file's codec against the base library's binary formatter (Mono, through the C#
// harness of tools/nrbf-fixtures compiled with mcs), in one run on the same file: the full
// fixture profile at 1x, and with every list and the map 10x and 100x as long. Both sides read
// the same bytes and write the profile they read; each side times several rounds and gives its
// median round. Counters: milliseconds per read and write on each side and how many times faster
// this codec is, by elapsed time and (the *_cpu ones, steadier on a loaded machine) by the
// processor time of the process.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/profile/PlayerFile.h"

namespace {

namespace fs = std::filesystem;
constexpr int Rounds = 5;

std::vector<uint8_t> FullProfileBytes() {
    std::ifstream in(std::string(VQ_SOURCE_DIR) + "/tests/app/profile/fixtures/full.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

template <class T>
void Repeat(vq::List<T>& list, int times) {
    if (!list) return;
    std::vector<T> once = *list;
    for (int i = 1; i < times; ++i) list->insert(list->end(), once.begin(), once.end());
}

// The fixture profile with every list `times` as long (records copied, not shared) and the map
// holding `times` as many characters.
std::shared_ptr<vq::Player> Scaled(int times) {
    auto p = vq::PlayerFile::Read(FullProfileBytes());
    for (auto* l : {&p->OwnedBalls, &p->OwnedEmotes, &p->UnlockedCharacters, &p->FreeUnlockedCharactersReceived,
                    &p->TrakingEventsData.UniqueEventsSendIDs})
        Repeat(*l, times);
    Repeat(p->TrophyRoomData, times);
    Repeat(p->MonthlyEventData.MonthlyEventGameResults, times);
    Repeat(p->LeaguesData->Players, times);
    Repeat(p->DailyMissionsData->Missions, times);
    for (auto& m : *p->DailyMissionsData->Missions)
        if (m) m = std::make_shared<vq::DailyMission>(*m);
    Repeat(p->DailyEventsData->Events, times);
    for (auto& e : *p->DailyEventsData->Events) e = std::make_shared<vq::DailyEvent>(*e);
    int characters = p->AvailableCharacters->Count();
    for (int id = characters; id < characters * times; ++id) p->AvailableCharacters->Add(id + 1000, id % 3);
    return p;
}

double ProcessCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Harness {
    fs::path dir;
    bool ok = false;
    Harness() {
        if (std::system("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1") != 0) return;
        dir = fs::temp_directory_path() / ("vq-bench-codec-" + std::to_string(::getpid()));
        ok = std::system((std::string(VQ_SOURCE_DIR) + "/tools/nrbf-fixtures/build.sh " + dir.string()).c_str()) == 0;
    }
    ~Harness() {
        if (!dir.empty()) fs::remove_all(dir);
    }
};

void BM_CodecAgainstMono(benchmark::State& state) {
    static Harness harness;
    if (!harness.ok) {
        state.SkipWithError("Mono is not installed or the harness did not build");
        return;
    }
    const int times = static_cast<int>(state.range(0));
    const int n = std::max(4, 400 / times);
    auto player = Scaled(times);
    auto bytes = vq::PlayerFile::Write(*player);
    fs::path file = harness.dir / ("profile-" + std::to_string(times) + "x.bin");
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string cmd = "TZ=UTC mono " + (harness.dir / "Volquarin.exe").string() + " bench " + file.string() + " " +
                      std::to_string(n) + " " + std::to_string(Rounds);
    double monoRead = 0, monoWrite = 0, monoReadCpu = 0, monoWriteCpu = 0;
    double cppRead = 0, cppWrite = 0, cppReadCpu = 0, cppWriteCpu = 0;
    for (auto _ : state) {
        FILE* pipe = ::popen(cmd.c_str(), "r");
        if (!pipe || std::fscanf(pipe, "read_ms=%lf write_ms=%lf read_cpu_ms=%lf write_cpu_ms=%lf", &monoRead, &monoWrite,
                                 &monoReadCpu, &monoWriteCpu) != 4) {
            if (pipe) ::pclose(pipe);
            state.SkipWithError("the harness gave no timing");
            break;
        }
        ::pclose(pipe);
        for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(vq::PlayerFile::Write(*vq::PlayerFile::Read(bytes)));  // warm-up
        std::vector<double> reads, writes, readsCpu, writesCpu;
        for (int r = 0; r < Rounds; ++r) {
            double cpu = ProcessCpuMs();
            auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(vq::PlayerFile::Read(bytes));
            auto mid = std::chrono::steady_clock::now();
            double cpuMid = ProcessCpuMs();
            for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(vq::PlayerFile::Write(*player));
            auto end = std::chrono::steady_clock::now();
            reads.push_back(std::chrono::duration<double, std::milli>(mid - start).count() / n);
            writes.push_back(std::chrono::duration<double, std::milli>(end - mid).count() / n);
            readsCpu.push_back((cpuMid - cpu) / n);
            writesCpu.push_back((ProcessCpuMs() - cpuMid) / n);
        }
        cppRead = Median(reads);
        cppWrite = Median(writes);
        cppReadCpu = Median(readsCpu);
        cppWriteCpu = Median(writesCpu);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["mono_read_ms"] = monoRead;
    state.counters["mono_write_ms"] = monoWrite;
    state.counters["read_ms"] = cppRead;
    state.counters["write_ms"] = cppWrite;
    state.counters["mono_read_cpu_ms"] = monoReadCpu;
    state.counters["mono_write_cpu_ms"] = monoWriteCpu;
    state.counters["read_cpu_ms"] = cppReadCpu;
    state.counters["write_cpu_ms"] = cppWriteCpu;
    if (cppRead > 0 && cppWrite > 0) {
        state.counters["read_speedup"] = monoRead / cppRead;
        state.counters["write_speedup"] = monoWrite / cppWrite;
    }
    if (cppReadCpu > 0 && cppWriteCpu > 0) {
        state.counters["read_cpu_speedup"] = monoReadCpu / cppReadCpu;
        state.counters["write_cpu_speedup"] = monoWriteCpu / cppWriteCpu;
    }
}
BENCHMARK(BM_CodecAgainstMono)->ArgName("size")->Arg(1)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
