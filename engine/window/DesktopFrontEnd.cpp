/*
 * Joins an engine to an SDL window. Each Frame drains the event queue into the engine's
 * InputSystem, then draws, presents and counts the frame. Run passes Frame to the engine's
 * real-time loop as a callback, while Frame and PumpEvents can also be called directly.
 */
#include "engine/window/DesktopFrontEnd.h"

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

DesktopFrontEnd::DesktopFrontEnd(Engine& engine, WindowOptions options)
    : engine_(engine), input_({float(options.screenWidth), float(options.screenHeight)}) {
    // The engine's screen size replaces the one in the options before the window is made, and
    // input_, built with the old size, is told as well.
    options.screenWidth = engine.facts().screenWidth;
    options.screenHeight = engine.facts().screenHeight;
    input_.SetScreen({float(options.screenWidth), float(options.screenHeight)});
    window_ = std::make_unique<Window>(options);
    renderer_ = std::make_unique<FrameRenderer>(window_->renderer());
    Debug::Log("Window open (" + Window::videoDriver() + " video, " + window_->rendererName() + " renderer)");
    // A run with a window plays its sounds on the device.
    if (!engine.facts().headless) engine.Extension<AudioSystem>();
}

DesktopFrontEnd::~DesktopFrontEnd() {
    // The frame renderer was built on the window's renderer, so it goes first.
    renderer_.reset();
    window_.reset();
}

void DesktopFrontEnd::PumpEvents() {
    InputSystem& input = engine_.Extension<InputSystem>();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (input_.Handle(e, input)) {
            case WindowInput::Outcome::Quit: Application::Quit(); break;
            case WindowInput::Outcome::Hidden:
                engine_.SetApplicationFocus(false);
                engine_.SetApplicationPause(true);
                break;
            case WindowInput::Outcome::Shown:
                // Undoes the hiding steps in reverse order: resume first, then regain focus.
                engine_.SetApplicationPause(false);
                engine_.SetApplicationFocus(true);
                break;
            case WindowInput::Outcome::None: break;
        }
    }
}

void DesktopFrontEnd::Frame() {
    PumpEvents();
    renderer_->Draw();
    window_->Present();
    ++frames_;
}

void DesktopFrontEnd::Run(std::optional<double> maxGameSeconds, const std::function<void()>& afterFrame) {
    engine_.RunRealtime(maxGameSeconds, [&] {
        Frame();
        if (afterFrame) afterFrame();
    });
}

Screenshot DesktopFrontEnd::TakeScreenshot() {
    // Draws anew because SDL does not keep the back buffer's contents after a present; framesShown
    // stays the same.
    renderer_->Draw();
    return Screenshot::Read(window_->renderer());
}

}  // namespace engine
