/*
 * Takes SDL events one at a time, passes the input among them to the InputSystem and returns what
 * the window events mean for the application. Handle does the dispatch; small helpers translate
 * keys, buttons and finger ids, and FromArea flips y for mouse and touch positions. Two things are
 * remembered between calls: the engine number each touching finger holds, and whether the window
 * is hidden. The result therefore depends on one object seeing the events in order.
 */
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include <set>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Keys outside this list come back as None, which Handle drops; typed characters arrive through
// SDL_TEXTINPUT instead.
KeyCode KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        default: return KeyCode::None;
    }
}

// SDL counts left 1, middle 2, right 3, while the numbers fed on are left 0, right 1, middle 2.
// Other buttons give -1 and are not fed.
int ButtonOf(std::uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

int WindowInput::FingerFor(std::int64_t touchFinger, bool create) {
    if (auto it = fingers_.find(touchFinger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    std::set<int> used;
    for (auto& [k, id] : fingers_) used.insert(id);
    // The lowest free number is taken: with fingers 0 and 1 down, lifting 0 and touching again
    // gives 0, while the other finger keeps 1.
    int id = 0;
    while (used.contains(id)) ++id;
    fingers_[touchFinger] = id;
    return id;
}

WindowInput::Outcome WindowInput::Handle(const SDL_Event& e, InputSystem& input) {
    switch (e.type) {
        case SDL_QUIT: return Outcome::Quit;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: return Outcome::Quit;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Hiding can bring more than one of these events; the first sets hidden_ and
                    // is reported, the rest are ignored.
                    if (hidden_) return Outcome::None;
                    hidden_ = true;
                    return Outcome::Hidden;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                    if (!hidden_) return Outcome::None;
                    hidden_ = false;
                    return Outcome::Shown;
                default: return Outcome::None;
            }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return Outcome::None;  // a touch copied as a mouse
            int b = ButtonOf(e.button.button);
            if (b >= 0) input.FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, FromArea(float(e.button.x), float(e.button.y)));
            return Outcome::None;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return Outcome::None;
            input.FeedMouseMove(FromArea(float(e.motion.x), float(e.motion.y)));
            return Outcome::None;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return Outcome::None;
            // A flipped wheel reports its values with the opposite sign; multiplying by -1 undoes
            // that.
            float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.FeedWheel({e.wheel.preciseX * dir, e.wheel.preciseY * dir});
            return Outcome::None;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        // On a 1080 x 1920 screen a touch at (0.5, 0.25) becomes (540, 480), then (540, 1440) once
        // y is flipped.
        case SDL_FINGERUP: {
            // Finger positions are fractions of the drawing area.
            Vector2 p = FromArea(e.tfinger.x * screen_.x, e.tfinger.y * screen_.y);
            int id = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) return Outcome::None;  // a finger we never saw go down
            PointerEvent pe;
            pe.id = id;
            pe.position = p;
            pe.kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                      : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                               : PointerEvent::Kind::Move;
            // The id is already in pe, so the number can be freed here for the next finger.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            input.Feed(pe);
            return Outcome::None;
        }
        case SDL_TEXTINPUT: input.FeedText(e.text.text); return Outcome::None;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return Outcome::None;
            KeyCode k = KeyOf(e.key.keysym.sym);
            if (k != KeyCode::None) input.FeedKey(k, e.type == SDL_KEYDOWN);
            return Outcome::None;
        }
        default: return Outcome::None;
    }
}

}  // namespace engine
