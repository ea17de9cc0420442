// frontend-figures: plays 1v1 matches between two computer opponents on the authored lane with the match
// screen, in a window on a private Xvfb display drawn by SDL's software renderer, and prints the time each
// frame takes (the engine's frame, the drawing and the showing, as the window's loop runs them; the wait for the
// next frame left out) and the process's resident memory.
//
//   frontend-figures [--matches N] [--seed N] [--shot FILE]
//
// --shot writes the window's picture 20 s into the first match to a PNG file.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/Material.h"
#include "engine/window/DesktopFrontEnd.h"
#include "engine/window/LeakSuppressions.h"
#include "engine/window/XvfbServer.h"
#include "MatchSetups.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::string(key).size() + 1);
    return -1;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
    int matches = 1, seed = 1;
    std::string shot;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--matches" || a == "--seed") && i + 1 < argc) {
            int v = std::atoi(argv[++i]);
            if (v < (a == "--seed" ? 0 : 1)) return 2;
            (a == "--seed" ? seed : matches) = v;
        } else if (a == "--shot" && i + 1 < argc) {
            shot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: frontend-figures [--matches N] [--seed N] [--shot FILE]\n");
            return 2;
        }
    }
    XvfbServer xvfb;
    if (!xvfb.available()) {
        std::fprintf(stderr, "frontend-figures: %s\n", xvfb.why().c_str());
        return 1;
    }
    engine::Debug::SetStderrEnabled(false);
    std::vector<double> frameMs;
    long frames = 0;
    for (int m = 0; m < matches; ++m) {
        vq::bench::ComputerMatch match;  // outlives the engine, as a hub does
        engine::EngineOptions o;
        o.headless = false;
        o.seed = static_cast<std::uint32_t>(seed + m);
        engine::Engine eng(o);
        match.Register();
        engine::WindowOptions w;
        w.softwareRenderer = true;
        engine::DesktopFrontEnd front(eng, w);
        match.Start(eng);
        eng.Step(1.0f / 60);
        // Each frame as the window's loop runs it: the engine's frame, then the window's.
        const double limit = 1500;
        while (match.results == 0 && engine::Time::unscaledTime() < limit) {
            const auto t0 = Clock::now();
            eng.Step(1.0f / 60);
            front.Frame();
            frameMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            ++frames;
            if (m == 0 && !shot.empty() && frames == 20 * 60) front.TakeScreenshot().SavePng(shot);
        }
        std::printf("match %d: %s after %.0f s of game time, %d triangles and %d balls in the last 3D frame\n", m + 1,
                    match.results ? "result" : "no result", engine::Time::unscaledTime(), front.renderer().scene().stats().triangles,
                    front.renderer().scene().stats().spheres);
        eng.Shutdown();
    }
    std::printf("frames %ld; frame time ms: median %.2f, p90 %.2f, p99 %.2f, max %.2f\n", frames, Percentile(frameMs, 0.5),
                Percentile(frameMs, 0.9), Percentile(frameMs, 0.99), Percentile(frameMs, 1.0));
    std::printf("resident memory: now %.1f MB, peak %.1f MB\n", StatusKb("VmRSS") / 1024.0, StatusKb("VmHWM") / 1024.0);
    return 0;
}
