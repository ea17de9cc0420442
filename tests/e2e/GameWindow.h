#pragma once
// The whole game in a window on a private Xvfb display, drawn by the software renderer and driven by the
// pointer events a window system would send: the fixture of the end-to-end tests and of the figures tool.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/window/DesktopFrontEnd.h"
#include "engine/window/XvfbServer.h"

namespace vq::e2e {

class GameWindow {
public:
    /// Starts Xvfb; `available()` says whether a window can be opened.
    GameWindow();
    ~GameWindow();

    bool available() const { return xvfb_.available(); }

    /// The backend file and the relay server's port the next Open sets the game up with (the game's own when
    /// not given): what two games on one machine share for a friend match.
    std::filesystem::path backendFile;
    std::uint16_t serverPort = 0;
    /// Runs before every frame (a friend match keeps in step with the other game here).
    std::function<void()> beforeFrame;
    const std::string& why() const { return xvfb_.why(); }

    /// A fresh engine with a window, set up as the game sets itself up, in a fresh data folder; `notFirstStart`
    /// skips the first-start name entry. Drawn by SDL's software renderer, or by its default one.
    void Open(bool notFirstStart = true, std::uint32_t seed = 1, bool softwareRenderer = true);
    /// Loads the boot scene, as the game does when it starts.
    void Boot();
    void Close();

    engine::Engine& engine() { return *engine_; }
    engine::DesktopFrontEnd& front() { return *front_; }

    /// One engine frame, then the window takes its events; one frame in four is also drawn and shown (enough
    /// to run the drawing all along, and quick). Screenshots draw the moment they are taken.
    void Frame();
    /// Frames until the condition holds; false when `maxSeconds` of game time passed first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
    void RunFor(double seconds);

    /// A press or release of the left button at a screen point, sent as the window system sends it.
    void Button(engine::Vector2 screen, bool down);
    /// The pointer moving to a screen point (with the button held or not).
    void Move(engine::Vector2 screen);
    /// A press, a few frames and a release at one point.
    void Tap(engine::Vector2 screen);
    /// A press at `from`, moves along the line over `seconds`, a release at `to`.
    void Swipe(engine::Vector2 from, engine::Vector2 to, double seconds);

    /// Writes a screenshot to $VQ_E2E_SHOTS/name.png when that folder is set.
    void Keep(const engine::Screenshot& shot, const std::string& name) const;

private:
    XvfbServer xvfb_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::DesktopFrontEnd> front_;
    long frames_ = 0;
};

}  // namespace vq::e2e
