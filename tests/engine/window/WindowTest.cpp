#include <SDL.h>
#include <gtest/gtest.h>

#include "LeakSuppressions.h"
#include "WindowEvents.h"
#include "XvfbServer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/DesktopFrontEnd.h"

using namespace engine;

namespace {

/// An engine with a window on a private Xvfb display, drawn in software; skipped without Xvfb.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.available()) GTEST_SKIP() << "window test skipped: " << xvfb.why();
        Debug::SetStderrEnabled(false);
        EngineOptions o;
        o.headless = false;
        eng = std::make_unique<Engine>(o);
        WindowOptions w;
        w.softwareRenderer = true;
        front = std::make_unique<DesktopFrontEnd>(*eng, w);
    }
    void TearDown() override {
        front.reset();
        if (eng) eng->Shutdown();
        eng.reset();
        SDL_Quit();
        Debug::SetStderrEnabled(true);
    }
    /// Pushes an event as the window system would send it, for the window.
    void Push(SDL_Event e) {
        e.window.windowID = front->window().id();
        SDL_PushEvent(&e);
    }
    void Click(Vector2 screen, bool down) { testing_window::SendButton(front->window(), screen, down); }
    /// One engine frame followed by the window's frame.
    void Frame() {
        eng->Step(1.0f / 60);
        front->Frame();
    }
    /// The window takes the events sent so far; the engine's next frame samples them.
    void Deliver() {
        front->Frame();
        eng->Step(1.0f / 60);
    }

    XvfbServer xvfb;
    LogCapture log;
    std::unique_ptr<Engine> eng;
    std::unique_ptr<DesktopFrontEnd> front;
};

}  // namespace

TEST_F(WindowTest, APortraitWindowLetterboxesTheScreen) {
    EXPECT_EQ(front->window().size(), Vector2(540, 960));
    EXPECT_EQ(front->window().rendererName(), "software");
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    auto* r = RectTransform::Create("Panel", canvas->rectTransform());
    r->SetAnchors({0, 0}, {1, 1});
    r->SetSizeDelta({0, 0});
    r->gameObject()->AddComponent<Image>()->SetColor(Color::red());
    Frame();
    auto shot = front->TakeScreenshot();
    EXPECT_EQ(shot.width(), 540);
    EXPECT_EQ(shot.height(), 960);
    EXPECT_EQ(shot.At(270, 480), Color32(255, 0, 0));

    // A wide window shows the whole screen in the middle, as tall as the window.
    front->window().Resize(1000, 800);
    for (int i = 0; i < 5; ++i) Frame();
    shot = front->TakeScreenshot();
    EXPECT_EQ(shot.height(), 800);
    EXPECT_EQ(shot.width(), 450);
    EXPECT_EQ(shot.At(225, 400), Color32(255, 0, 0));
    Vector2 corner = front->window().WindowPointOf({0, 0});
    EXPECT_NEAR(corner.x, 275, 1.5f);
    EXPECT_NEAR(corner.y, 800, 1.5f);
    Vector2 middle = front->window().WindowPointOf({540, 960});
    EXPECT_NEAR(middle.x, 500, 1.5f);
    EXPECT_NEAR(middle.y, 400, 1.5f);
}

TEST_F(WindowTest, ClicksReachTheEngineInScreenUnitsAndClosingQuits) {
    for (bool wide : {false, true}) {
        if (wide) {
            front->window().Resize(1000, 800);
            for (int i = 0; i < 3; ++i) Frame();
        }
        Vector2 target{300, 1500};
        Click(target, true);
        Deliver();
        ASSERT_EQ(Input::touchCount(), 1) << wide;
        // The window's whole pixels are about two screen units apart.
        EXPECT_NEAR(Input::GetTouch(0).position.x, target.x, 3.0f) << wide;
        EXPECT_NEAR(Input::GetTouch(0).position.y, target.y, 3.0f) << wide;
        Click(target, false);
        Deliver();
        Frame();
        EXPECT_EQ(Input::touchCount(), 0);
    }
    EXPECT_FALSE(Application::facts().quitRequested);
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Push(close);
    front->Frame();
    EXPECT_TRUE(Application::facts().quitRequested);
}

TEST_F(WindowTest, ARunWithAWindowOpensTheSoundDeviceAndPacesItsFrames) {
    auto& audio = eng->Extension<AudioSystem>();
    auto* device = audio.backendAs<SdlAudioBackend>();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->driver(), "dummy");
    // The wall-clock loop draws a frame after each engine frame and stops after the game time asked for.
    Application::SetTargetFrameRate(60);
    front->Run(0.25);
    EXPECT_GE(Time::unscaledTime(), 0.25f);
    EXPECT_GE(front->framesShown(), 2);
    // Paced at 60 frames a second: far fewer frames than an unpaced loop would show (15 on time).
    EXPECT_LE(front->framesShown(), 40);
}
