#include "engine/window/Window.h"

#include <SDL.h>

#include "engine/core/Debug.h"
#include "engine/core/StderrHold.h"

namespace engine {

Window::Window(const WindowOptions& options) : options_(options) {
    // The drivers SDL tries print lines of their own when they find no display; the error below says it.
    StderrHold probing;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        probing.Drop();
        throw WindowError(std::string("the video system did not start: ") + SDL_GetError());
    }
    // Without a display SDL falls back to drawing off screen, which nobody would see: only when asked for.
    std::string driver = videoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        probing.Drop();
        throw WindowError("no display to open a window on");
    }
    probing.Release();
    // A click on the window while another one has the focus still counts.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SDL_RENDER_DRIVER=software in the environment asks for the software renderer too.
    const char* renderDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    bool software = options.softwareRenderer || (renderDriver && SDL_strcasecmp(renderDriver, "software") == 0);
    // Software drawing goes straight to the window's own pixels, not through an OpenGL texture.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, options.width), std::max(1, options.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no window could be opened: " + why);
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
    if (!software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        if (!software)
            Debug::LogWarning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no renderer could be made: " + why);
    }
    // The screen keeps its size; the window shows it scaled to fit, with bars where the shapes differ.
    SDL_RenderSetLogicalSize(renderer_, options.screenWidth, options.screenHeight);
}

Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t Window::id() const { return SDL_GetWindowID(window_); }

std::string Window::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "";
    return info.name;
}

std::string Window::videoDriver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

Vector2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {float(w), float(h)};
}

void Window::Resize(int width, int height) { SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height)); }

Vector2 Window::WindowPointOf(Vector2 screen) const {
    int x = 0, y = 0;
    SDL_RenderLogicalToWindow(renderer_, screen.x, options_.screenHeight - screen.y, &x, &y);
    return {float(x), float(y)};
}

void Window::Present() { SDL_RenderPresent(renderer_); }

}  // namespace engine
