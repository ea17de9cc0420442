/*
 * Runs a whole game inside the test process: Open builds a data folder, an engine and a window on
 * it, Boot loads the first scene, and Frame moves the game on by a sixtieth of a second. The
 * waits, Tap and Swipe advance the game through Frame. Pointer events are sent to the window, so a
 * frame has to follow before the game can react to them. Open must come before any call that uses
 * the engine or the window.
 */
#include "GameWindow.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/window/WindowEvents.h"
#include "scenes/boot/BootScene.h"
#include "src/GameSetup.h"

namespace vq::e2e {

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() { Close(); }

void GameWindow::Open(bool notFirstStart, std::uint32_t seed, bool softwareRenderer) {
    Close();
    // The process id and the object's address keep two processes, or two windows alive in one
    // process, out of each other's folder. What an earlier process with the same id left there is
    // removed first.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("vq-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    Options opt;
    opt.dataDir = dataDir_;
    opt.headless = false;
    opt.seed = seed;
    if (!backendFile.empty()) opt.backendFile = backendFile;
    if (serverPort != 0) opt.serverPort = serverPort;
    engine::EngineOptions eo;
    eo.dataDir = opt.dataDir;
    eo.headless = false;
    eo.seed = opt.seed;
    engine_ = std::make_unique<engine::Engine>(eo);
    SetUpGame(*engine_, opt);
    if (notFirstStart) engine::PlayerPrefs::SetInt("firstStart", 1);
    engine::WindowOptions w;
    w.softwareRenderer = softwareRenderer;
    front_ = std::make_unique<engine::DesktopFrontEnd>(*engine_, w);
}

void GameWindow::Boot() { engine_->LoadSceneNow(scenes::BootSceneName); }

void GameWindow::Close() {
    // The window was built on the engine, so it goes first.
    front_.reset();
    if (engine_) engine_->Shutdown();
    engine_.reset();
    // With an error code a failed removal does not throw, which matters because the destructor
    // comes through here.
    std::error_code ec;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
    dataDir_.clear();
}

void GameWindow::Frame() {
    if (beforeFrame) beforeFrame();
    engine_->Step(1.0f / 60.0f);
    // Open does not reset the count, so the first drawn frame after a reopening can be any of the
    // next four.
    if (++frames_ % 4 == 0)
        front_->Frame();
    else
        front_->PumpEvents();
}

bool GameWindow::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    double end = engine::Time::unscaledTime() + maxSeconds;
    // The condition is tested before the deadline: one that already holds costs no frame, and one
    // met by the last frame still counts.
    while (!condition()) {
        if (engine::Time::unscaledTime() >= end) return false;
        Frame();
    }
    return true;
}

void GameWindow::RunFor(double seconds) {
    double end = engine::Time::unscaledTime() + seconds;
    while (engine::Time::unscaledTime() < end) Frame();
}

void GameWindow::Button(engine::Vector2 screen, bool down) { testing_window::SendButton(front_->window(), screen, down); }

void GameWindow::Move(engine::Vector2 screen) { testing_window::SendMove(front_->window(), screen); }

void GameWindow::Tap(engine::Vector2 screen) {
    Button(screen, true);
    Frame();
    Frame();
    Button(screen, false);
    Frame();
    Frame();
}

void GameWindow::Swipe(engine::Vector2 from, engine::Vector2 to, double seconds) {
    Button(from, true);
    Frame();
    // A swipe of 0.25 s makes 15 moves, the last one exactly at `to`; a very short one still makes
    // two.
    int steps = std::max(2, static_cast<int>(seconds * 60));
    for (int i = 1; i <= steps; ++i) {
        Move(engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps));
        Frame();
    }
    Button(to, false);
    Frame();
    Frame();
}

void GameWindow::Keep(const engine::Screenshot& shot, const std::string& name) const {
    const char* dir = std::getenv("VQ_E2E_SHOTS");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    shot.SavePng(std::filesystem::path(dir) / (name + ".png"));
}

}  // namespace vq::e2e
