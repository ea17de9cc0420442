#pragma once
// The game in a window under Xvfb, booted to its menu with its profile, and the pointer helpers the window tests
// share: a label found by the text it shows, and a tap on the middle of an object's rectangle. Skipped where
// Xvfb is missing. `Base` is the test base (a parameterised one for tests over a table).

#include <gtest/gtest.h>

#include <string>

#include "GameWindow.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace vq::e2e {

template <class Base = ::testing::Test>
class MenuWindowTest : public Base {
protected:
    void SetUp() override {
        if (!game.available()) GTEST_SKIP() << "window test skipped: " << game.why();
        engine::Debug::SetStderrEnabled(false);
        game.Open();
        game.Boot();
        ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "Menu"; }, 30))
            << "the menu was not reached";
        game.RunFor(1.5);
        hub = ApplicationController::Instance();
        ASSERT_TRUE(hub && hub->Player1);
    }
    void TearDown() override {
        game.Close();
        engine::Debug::SetStderrEnabled(true);
    }

    /// A shown label with this text, or none.
    engine::Text* Label(const std::string& text) {
        for (engine::Text* t : game.engine().FindAllActive<engine::Text>())
            if (t->enabled() && t->visibleText() == text) return t;
        return nullptr;
    }
    /// Taps the middle of a shown object's rectangle with the pointer.
    void TapOn(const engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name << " is hidden";
        auto* rect = engine::RectTransform::Of(go);
        ASSERT_NE(rect, nullptr) << go->name;
        game.Tap(engine::RectTransformUtility::ScreenRect(rect).center());
    }

    GameWindow game;
    engine::LogCapture log;
    ApplicationController* hub = nullptr;
};

}  // namespace vq::e2e
