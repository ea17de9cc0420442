/*
 * Feeds hand-built SDL events straight into a WindowInput and checks what the engine's Input
 * reports afterwards, so the input tests open no window. The fixture passes each event to Handle
 * and keeps the returned outcome; the input itself is read only after a following eng.Step, which
 * makes one frame of it. The last test is separate: it constructs real Window objects and checks
 * which video driver SDL picks when the environment names no display.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/window/Window.h"
#include "engine/window/WindowInput.h"

using namespace engine;

namespace {

// The position is in window pixels with y counted downwards. `which` names the mouse:
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event MouseButton(bool down, int x, int y, std::uint8_t button = SDL_BUTTON_LEFT, std::uint32_t which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}
SDL_Event MouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// Unlike the mouse, x and y are fractions of the window from 0 to 1, and SDL's finger id can be
// any large number.
SDL_Event Finger(std::uint32_t type, std::int64_t id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Key(bool down, SDL_Keycode k, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
SDL_Event WindowEvent(std::uint8_t what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The size given to WindowInput equals the engine's screen size, so one window pixel is one screen
// unit and only the y axis has to be turned over.
class WindowInputTest : public EngineTest {
protected:
    WindowInputTest() { eng.facts().screenWidth = 1080, eng.facts().screenHeight = 1920; }
    // `last` holds the outcome of the newest event only, so a test must check it before sending
    // another.
    void Send(const SDL_Event& e) { last = in.Handle(e, Input::system()); }
    WindowInput in{{1080, 1920}};
    WindowInput::Outcome last = WindowInput::Outcome::None;
};

}  // namespace

TEST_F(WindowInputTest, TheMouseIsFingerZeroWithTheOriginAtTheBottom) {
    Send(MouseButton(true, 100, 1800));
    eng.Step(1.0f / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The y axis is flipped: 1920 - 1800 = 120.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 120));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Send(MouseMove(300, 1000));
    eng.Step(1.0f / 60);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(300, 920));
    Send(MouseButton(false, 300, 1000));
    eng.Step(1.0f / 60);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays visible for one frame, so a second step is needed before the count
    // falls to zero.
    eng.Step(1.0f / 60);
    EXPECT_EQ(Input::touchCount(), 0);

    // The right button is a mouse button only; a touch copied as a mouse event is not counted twice.
    Send(MouseButton(true, 10, 10, SDL_BUTTON_RIGHT));
    Send(MouseButton(true, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    eng.Step(1.0f / 60);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowInputTest, TouchesGetSmallFingerNumbersInTheOrderTheyGoDown) {
    Send(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 9002, 0.1f, 0.9f));
    eng.Step(1.0f / 60);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Fractions scale to the screen and y flips: 0.5 * 1080 = 540 and (1 - 0.25) * 1920 = 1440.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540, 1440));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(in.fingersDown(), 2u);
    // The first lifts; a new finger takes the free number 0.
    Send(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    // The first step reports the lift and the second drops the ended touch, so the count of 2
    // below covers just fingers 9002 and 9003.
    eng.Step(1.0f / 60);
    eng.Step(1.0f / 60);
    Send(Finger(SDL_FINGERDOWN, 9003, 0.3f, 0.3f));
    Send(Finger(SDL_FINGERMOTION, 9002, 0.2f, 0.9f));
    // Motion of a finger never seen going down is dropped.
    Send(Finger(SDL_FINGERMOTION, 4242, 0.2f, 0.2f));
    eng.Step(1.0f / 60);
    ASSERT_EQ(Input::touchCount(), 2);
    bool sawZero = false;
    // Touches are looked up by finger number, because their order in the list is not part of what
    // is checked here.
    for (const Touch& t : Input::touches()) {
        if (t.fingerId == 0) sawZero = true;
        if (t.fingerId == 1) {
            // Finger 9002 kept number 1 while 0 was given away: 0.2 * 1080 = 216 and (1 - 0.9) *
            // 1920 = 192.
            EXPECT_EQ(t.position, Vector2(216, 192));
        }
    }
    EXPECT_TRUE(sawZero);
}

TEST_F(WindowInputTest, KeysTextWheelAndWhatTheWindowSays) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The two bytes after the h form one UTF-8 character, which must arrive whole.
    std::strcpy(text.text.text, "h\xC3\xA9");
    Send(text);
    Send(Key(true, SDLK_BACKSPACE));
    Send(Key(true, SDLK_a));  // not a key the game reads
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-number field stays 0, so the delta of 2 checked below has to come from the precise
    // one.
    wheel.wheel.preciseY = 2;
    Send(wheel);
    eng.Step(1.0f / 60);
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    Send(Key(true, SDLK_BACKSPACE, true));  // a held key's repeats are not new presses
    eng.Step(1.0f / 60);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));

    // The rows run in order on one WindowInput, which remembers whether the window is hidden.
    // HIDDEN gives None only because MINIMIZED came before it, and EXPOSED only because RESTORED
    // did, so rows cannot be reordered freely.
    struct Case {
        SDL_Event event;
        WindowInput::Outcome expected;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const Case cases[] = {
        {WindowEvent(SDL_WINDOWEVENT_CLOSE), WindowInput::Outcome::Quit},
        {quit, WindowInput::Outcome::Quit},
        {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowInput::Outcome::Hidden},
        {WindowEvent(SDL_WINDOWEVENT_HIDDEN), WindowInput::Outcome::None},  // already hidden
        {WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowInput::Outcome::Shown},
        {WindowEvent(SDL_WINDOWEVENT_EXPOSED), WindowInput::Outcome::None},  // already shown
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowInput::Outcome::None},
    };
    for (const auto& c : cases) {
        Send(c.event);
        EXPECT_EQ(last, c.expected) << int(c.event.type) << " " << int(c.event.window.event);
    }
}

TEST(WindowWithoutDisplayTest, NoDisplayIsAClearErrorUnlessDrawingOffScreenIsAsked) {
    // With these three gone, SDL is given neither a display to connect to nor a driver by name.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // Both results pass: a window on a real driver, or a WindowError that carries a message.
    try {
        Window w(WindowOptions{});
        // Some machines draw without a window system (a console's own display); never off screen unasked.
        EXPECT_NE(Window::videoDriver(), "offscreen");
        EXPECT_NE(Window::videoDriver(), "dummy");
    } catch (const WindowError& e) {
        EXPECT_NE(std::string(e.what()), "");
    }
    // Asked for, the off-screen driver serves (a headless machine drawing pictures).
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    try {
        Window w(WindowOptions{.softwareRenderer = true});
        EXPECT_EQ(Window::videoDriver(), "offscreen");
    } catch (const WindowError& e) {
        GTEST_SKIP() << "this SDL has no off-screen driver: " << e.what();
    }
    unsetenv("SDL_VIDEODRIVER");
}
