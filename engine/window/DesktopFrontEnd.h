#pragma once
// The game on the desktop: the window, the frame drawn after every engine frame, the window's events fed to
// the engine's input, and the sound device opened for a run with a window. Closing the window asks the
// application to quit; minimising it is the application losing its focus and pausing, restoring it the
// opposite.

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/FrameRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/window/Window.h"
#include "engine/window/WindowInput.h"

namespace engine {

class Engine;

class DesktopFrontEnd {
public:
    /// Opens the window for the engine; throws WindowError when there is no display.
    explicit DesktopFrontEnd(Engine& engine, WindowOptions options = {});
    ~DesktopFrontEnd();
    DesktopFrontEnd(const DesktopFrontEnd&) = delete;
    DesktopFrontEnd& operator=(const DesktopFrontEnd&) = delete;

    /// Takes the window's events, then draws the frame and shows it.
    void Frame();
    /// Takes the window's events only (they reach the engine's next frame).
    void PumpEvents();
    /// Runs the engine on the wall clock at its target frame rate, a frame shown after each step, until a quit
    /// or maxGameSeconds of game time; `afterFrame` runs after each shown frame.
    void Run(std::optional<double> maxGameSeconds, const std::function<void()>& afterFrame = {});
    /// Draws the current state again and reads it back, without showing it.
    Screenshot TakeScreenshot();

    Window& window() { return *window_; }
    FrameRenderer& renderer() { return *renderer_; }
    WindowInput& input() { return input_; }
    long framesShown() const { return frames_; }

private:
    Engine& engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<FrameRenderer> renderer_;
    WindowInput input_;
    long frames_ = 0;
};

}  // namespace engine
