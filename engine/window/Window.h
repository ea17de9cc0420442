#pragma once
// The desktop window: a resizable portrait window (540 x 960 by default) whose drawing area is the engine's
// screen (1080 x 1920 units), scaled to fit and letterboxed, on an SDL renderer (the software one when asked,
// or when no other starts).

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/Vector.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Volquarin";
    /// SDL's software renderer instead of the accelerated one.
    bool softwareRenderer = false;
    /// The drawing area in screen units (the engine's screen size).
    int screenWidth = 1080;
    int screenHeight = 1920;
};

/// No window could be opened (no display, no video driver).
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    /// Opens the window; throws WindowError with SDL's reason when it cannot.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::uint32_t id() const;
    /// The renderer's name ("software", "opengl", ...).
    std::string rendererName() const;
    /// The video driver's name ("x11", "wayland", ...).
    static std::string videoDriver();
    /// The window's size in window coordinates.
    Vector2 size() const;
    void Resize(int width, int height);
    /// Where a screen point (engine units, origin at the bottom left) is in window coordinates.
    Vector2 WindowPointOf(Vector2 screen) const;
    void Present();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    WindowOptions options_;
};

}  // namespace engine
