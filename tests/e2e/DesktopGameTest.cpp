// The game in a window under Xvfb: it starts, shows the boot screen, reaches the menu and draws it, and a
// 1v1 against the computer is started and thrown with the pointer. Skipped where Xvfb is missing.

#include <gtest/gtest.h>

#include "GameWindow.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/window/LeakSuppressions.h"
#include "menu/characters/ChooseCharacterItem.h"

using namespace engine;

namespace {

class DesktopGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!game.available()) GTEST_SKIP() << "end-to-end window test skipped: " << game.why();
        Debug::SetStderrEnabled(false);
        game.Open();
        game.Boot();
    }
    void TearDown() override {
        game.Close();
        Debug::SetStderrEnabled(true);
    }

    /// The active label showing exactly this text, or none.
    Text* Label(const std::string& text) {
        for (Text* t : game.engine().FindAllActive<Text>())
            if (t->enabled() && t->text() == text) return t;
        return nullptr;
    }
    static Vector2 Centre(const RectTransform* r) { return RectTransformUtility::ScreenRect(r).center(); }
    /// Reaches the menu and lets its start settle.
    void ToMenu() {
        ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "Menu"; }, 30))
            << "the menu was not reached";
        game.RunFor(1.5);
    }

    vq::e2e::GameWindow game;
    LogCapture log;
};

}  // namespace

TEST_F(DesktopGameTest, StartsInAWindowAndShowsTheBootScreenThenTheMenu) {
    // A run with a window plays through the sound device.
    auto* audio = AudioSystem::Current();
    ASSERT_NE(audio, nullptr);
    EXPECT_NE(audio->backendAs<SdlAudioBackend>(), nullptr);

    game.Frame();
    auto boot = game.front().TakeScreenshot();
    game.Keep(boot, "boot");
    ASSERT_FALSE(boot.empty());
    EXPECT_EQ(boot.width(), 540);
    EXPECT_EQ(boot.height(), 960);
    // The boot screen's dark blue background, and its loading label drawn where it stands.
    EXPECT_EQ(boot.AtScreen({40, 40}), Color32::From(Color(0.12f, 0.16f, 0.35f)));
    Text* loading = game.engine().FindFirstActive<Text>();
    ASSERT_NE(loading, nullptr);
    Rect labelRect = RectTransformUtility::ScreenRect(loading->rectTransform());
    EXPECT_GT(boot.CountNear(labelRect, {255, 255, 255}, 60), 40);

    ToMenu();
    auto menu = game.front().TakeScreenshot();
    game.Keep(menu, "menu");
    EXPECT_GT(menu.DistinctColors(), 20u) << "the menu's picture is blank";
    // The play button's title is drawn where the layout puts it: white letters inside its rectangle, none in
    // a rectangle of the same size just below it on the button's colour.
    Text* title = Label("PLAY 1V1");
    ASSERT_NE(title, nullptr) << "no play button title in the menu";
    Rect at = RectTransformUtility::ScreenRect(title->rectTransform());
    Color32 ink = Color32::From(title->color());
    int inside = menu.CountNear(at, ink, 50);
    EXPECT_GT(inside, 200) << "the title's letters are missing";
    Rect beside{at.x + at.width * 1.2f, at.y, at.width, at.height};
    EXPECT_LT(menu.CountNear(beside, ink, 50), inside / 10) << "the title is drawn somewhere else";
}

TEST_F(DesktopGameTest, StartsA1v1WithThePointerAndThrowsWithASwipe) {
    ToMenu();
    if (!SceneManager::HasScene("GameScene"))
        GTEST_SKIP() << "the match scene is not part of the game's set-up yet; the 1v1 road cannot be played";
    Text* play = Label("PLAY 1V1");
    ASSERT_NE(play, nullptr);
    game.Tap(Centre(play->rectTransform()));
    ASSERT_TRUE(game.RunUntil([&] { return Label("CHOOSE YOUR CHARACTER") != nullptr; }, 5)) << "no lobby";
    game.Keep(game.front().TakeScreenshot(), "lobby");

    // The play control of the first open character's card.
    GameObject* control = nullptr;
    for (auto* card : game.engine().FindAllActive<vq::ChooseCharacterItem>()) {
        if (!card->IsOpen()) continue;
        for (GameObject* c : {card->PlayAvailableBtn.get(), card->PlayBuyBtn.get()})
            if (c && c->activeInHierarchy()) control = c;
        if (control) break;
    }
    ASSERT_NE(control, nullptr) << "no open character to play";
    game.Tap(Centre(control->GetComponent<RectTransform>()));
    ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "GameScene"; }, 15))
        << "the match did not start";
    game.RunFor(4);
    game.Keep(game.front().TakeScreenshot(), "match");

    // The ball waits at its start; a swipe up the lower part of the screen throws it up the lane.
    GameObject* ball = GameObject::FindWithTag("Ball");
    ASSERT_NE(ball, nullptr);
    Vector3 start = ball->transform()->position();
    game.Swipe({540, 300}, {560, 1000}, 0.25);
    game.RunFor(0.5);
    game.Keep(game.front().TakeScreenshot(), "throw");
    GameObject* thrown = GameObject::FindWithTag("Ball");
    ASSERT_NE(thrown, nullptr);
    EXPECT_GT(thrown->transform()->position().z, start.z + 0.3f) << "the swipe threw nothing";
}
