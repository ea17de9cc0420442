#pragma once
// Pointer events sent to a window as the window system sends them, for tests: the display's own pointer is
// moved there too, so its motion reports agree with the events.

#include <SDL.h>

#include "engine/window/Window.h"

namespace testing_window {

inline SDL_Point Place(engine::Window& w, engine::Vector2 screen) {
    engine::Vector2 p = w.WindowPointOf(screen);
    SDL_Point at{static_cast<int>(p.x), static_cast<int>(p.y)};
    SDL_WarpMouseInWindow(w.sdlWindow(), at.x, at.y);
    return at;
}

/// The left button going down or up at a screen point.
inline void SendButton(engine::Window& w, engine::Vector2 screen, bool down) {
    SDL_Point at = Place(w, screen);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = w.id();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
}

/// The pointer moving to a screen point.
inline void SendMove(engine::Window& w, engine::Vector2 screen) {
    SDL_Point at = Place(w, screen);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = w.id();
    e.motion.x = at.x;
    e.motion.y = at.y;
    SDL_PushEvent(&e);
}

}  // namespace testing_window
