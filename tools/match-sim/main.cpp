// volquarin-sim: plays headless matches on the lane of "GameScene" with scripted throws on both sides, on the
// virtual clock, and prints each result, the ratio of game time to wall time and the cost of a frame.
//
//   volquarin-sim [--type NAME|all] [--matches N] [--seed N] [--players 10|20|40] [--calibrate]
//
// With the same seed a match replays identically; the first match of each run is played twice to show it.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "match/hub/LocalMatchHub.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/LaneProbe.h"
#include "scenes/game/SimulatedMatch.h"

namespace {

using vq::GameType;

// Keyed by the exact, case-sensitive text that --type accepts. A std::map iterates in name order,
// so "all" starts with BattleRoyale and ends with Tournament, whatever the order written here.
// That also makes BattleRoyale the type whose first match is replayed under "all".
const std::map<std::string, GameType> kTypes = {
    {"OneVsOne", GameType::OneVsOne},       {"Tournament", GameType::Tournament},
    {"LocalGame", GameType::LocalGame},     {"Blitz", GameType::Blitz},
    {"OneVsOneCasual", GameType::OneVsOneCasual}, {"BattleRoyale", GameType::BattleRoyale},
    {"PracticeMode", GameType::PracticeMode},
};

// Searches the map by value. The returned pointer stays valid because it points into a key of the
// constant map, not into a copy.
const char* NameOf(GameType t) {
    for (auto& [name, type] : kTypes)
        if (type == t) return name.c_str();
    return "?";
}

using Result = vq::scenes::SimulatedMatch;

/// The battle royale's line-up size.
int g_players = 10;

Result PlayMatch(GameType type, int seed) { return vq::scenes::PlaySimulatedMatch(type, seed, g_players); }

// Throws every aim-table direction of holes 0 to 6, then a sweep of straight throws, in one
// practice scene. The hub is declared before the engine, so it is destroyed after it and the
// pointer in setup stays good while the engine lives.
void Calibrate(int seed) {
    vq::LocalMatchHub hub;
    hub.gameType = GameType::PracticeMode;
    engine::EngineOptions options;
    options.seed = static_cast<std::uint32_t>(seed);
    engine::Engine eng(options);
    vq::scenes::GameSceneSetup setup;
    setup.hub = &hub;
    vq::scenes::RegisterGameScene(setup);
    eng.LoadSceneNow(vq::scenes::GameSceneName);
    eng.RunFor(1.5);
    const auto& scene = vq::scenes::LastGameScene();
    int reached = 0, total = 0;
    for (int hole = 0; hole < 7; ++hole) {
        std::printf("hole %d:", hole);
        for (const auto& d : scene.controller->winForces[static_cast<std::size_t>(hole)]) {
            const auto r = vq::scenes::ProbeThrow(eng, scene, d);
            ++total;
            // Counts only a throw that lands in the hole its direction is listed under; one that
            // drops into another hole raises total alone.
            reached += r.hole == hole;
            std::printf(" (%.2f,%.2f)->%s", d.x, d.z, r.hole >= 0 ? std::to_string(r.hole).c_str() : r.how.c_str());
        }
        std::printf("\n");
    }
    std::printf("%d of %d aim-table directions reach their hole\n", reached, total);
    std::printf("straight throws:");
    // Covers z from 0.60 to 1.00 in 41 throws, so i = 25 gives 0.85. Working from an integer keeps
    // rounding errors from adding up.
    for (int i = 0; i <= 40; ++i) {
        const float z = 0.6f + 0.01f * static_cast<float>(i);
        const auto r = vq::scenes::ProbeThrow(eng, scene, {0, 0, z});
        std::printf(" %.2f->%s", z, r.hole >= 0 ? std::to_string(r.hole).c_str() : r.how.c_str());
    }
    std::printf("\n");
    eng.Shutdown();
}

// Takes the vector by value so that sorting leaves the caller's frames in order. The empty check
// must come first, since size() - 1 would wrap around.
double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Rounds to the nearest rank instead of interpolating: with 10 values, p = 0.5 gives 0.5 * 9 +
    // 0.5 = 5, the upper of the two middle values, and p = 1.0 gives 9.5, cut to the last index,
    // 9.
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

int Usage() {
    std::fprintf(stderr,
                 "usage: volquarin-sim [--type NAME|all] [--matches N] [--seed N] [--players 10|20|40] [--calibrate]\n"
                 "  types:");
    for (auto& [name, type] : kTypes) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string typeName = "all";
    int matches = 1;
    int seed = 1;
    bool calibrate = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Advances the loop's own i, captured by reference, so the option's value is not parsed as
        // an option on the next pass.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            return std::string(argv[++i]);
        };
        if (a == "--type") {
            auto v = value();
            if (!v) return Usage();
            typeName = *v;
        } else if (a == "--matches" || a == "--seed") {
            auto v = value();
            if (!v) return Usage();
            char* end = nullptr;
            const long n = std::strtol(v->c_str(), &end, 10);
            // Rejects trailing text such as "12x". The upper limit keeps both the cast and the
            // later seed + i within int: at most 1000000 + 999999.
            if (*end || n < (a == "--seed" ? 0 : 1) || n > 1000000) return Usage();
            (a == "--seed" ? seed : matches) = static_cast<int>(n);
        } else if (a == "--players") {
            auto v = value();
            if (!v || (*v != "10" && *v != "20" && *v != "40")) return Usage();
            g_players = std::stoi(*v);
        } else if (a == "--calibrate") {
            calibrate = true;
        } else {
            return Usage();
        }
    }
    engine::Debug::SetStderrEnabled(false);
    // Calibration uses the seed alone: type, matches and players are ignored, and the exit code is
    // 0 however many directions miss.
    if (calibrate) {
        Calibrate(seed);
        return 0;
    }
    std::vector<GameType> types;
    if (typeName == "all") {
        for (auto& [name, type] : kTypes) types.push_back(type);
    } else if (auto it = kTypes.find(typeName); it != kTypes.end()) {
        types.push_back(it->second);
    } else {
        return Usage();
    }

    double game = 0, wall = 0;
    std::vector<double> frames;
    int unfinished = 0;
    bool replayChecked = false, replayIdentical = true;
    for (GameType type : types) {
        for (int i = 0; i < matches; ++i) {
            // Seeds are consecutive and restart for each type: --seed 5 --matches 3 plays 5, 6 and
            // 7.
            const int s = seed + i;
            const Result r = PlayMatch(type, s);
            if (!replayChecked) {
                replayChecked = true;
                // The second play is only compared; its times and frames stay out of the totals.
                replayIdentical = PlayMatch(type, s) == r;
            }
            game += r.gameSeconds;
            wall += r.wallSeconds;
            // Pools the frames of all matches, so the percentiles describe the whole run.
            frames.insert(frames.end(), r.frameMicros.begin(), r.frameMicros.end());
            unfinished += r.finished ? 0 : 1;
            std::string score;
            for (std::size_t k = 0; k < r.scores.size(); ++k) score += (k ? " - " : "") + std::to_string(r.scores[k]);
            std::string table;
            if (r.players > 0) {
                table = "  place " + std::to_string(r.place) + "/" + std::to_string(r.players);
                if (r.eliminatedInRound > 0) table += " (out after round " + std::to_string(r.eliminatedInRound) + ")";
            }
            std::printf("%-15s seed %-6d %s  rounds %d  turns %d  score %s  winner %s%s  game %.1f s  wall %.3f s  %.0fx\n",
                        NameOf(type), s, r.finished ? "result" : "UNFINISHED", r.rounds, r.turns, score.c_str(),
                        r.winner < 0 ? "-" : std::to_string(r.winner).c_str(), table.c_str(), r.gameSeconds,
                        r.wallSeconds, r.wallSeconds > 0 ? r.gameSeconds / r.wallSeconds : 0.0);
        }
    }
    std::printf("\n%zu frames: game %.1f s in %.3f s of wall time, %.0f times real time\n", frames.size(), game, wall,
                wall > 0 ? game / wall : 0.0);
    std::printf("frame cost: median %.1f us, 99th percentile %.1f us, worst %.1f us\n", Percentile(frames, 0.5),
                Percentile(frames, 0.99), Percentile(frames, 1.0));
    std::printf("replay of the first match with its seed: %s\n", replayIdentical ? "identical" : "DIFFERENT");
    // An unfinished match doesn't stop the run but makes it exit with 1, as does a differing
    // replay; 2 is kept for bad arguments.
    return unfinished == 0 && replayIdentical ? 0 : 1;
}
