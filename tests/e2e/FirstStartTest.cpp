// The first start in a window under Xvfb, on a fresh data folder: the name entry, then the tutorial match
// played with swipes and a tap on the special magic's button, its end in the menu's character choice, and the
// name entry never again. Skipped where Xvfb is missing.

#include <gtest/gtest.h>

#include "GameWindow.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "match/controller/GameController.h"
#include "match_view/game/GameView.h"

using namespace engine;

namespace {

class FirstStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!game.available()) GTEST_SKIP() << "end-to-end window test skipped: " << game.why();
        Debug::SetStderrEnabled(false);
        game.Open(false, 3);
        game.Boot();
    }
    void TearDown() override {
        game.Close();
        Debug::SetStderrEnabled(true);
    }

    Text* Label(const std::string& text) {
        for (Text* t : game.engine().FindAllActive<Text>())
            if (t->enabled() && t->text() == text) return t;
        return nullptr;
    }
    void TapOn(const GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* rect = RectTransform::Of(go);
        ASSERT_NE(rect, nullptr) << go->name;
        game.Tap(RectTransformUtility::ScreenRect(rect).center());
    }
    vq::TutorialPopup* Popup() {
        auto* view = game.engine().FindFirstActive<vq::GameView>();
        return view ? view->TutorialPopup.get() : nullptr;
    }
    int Step() {
        vq::TutorialPopup* p = Popup();
        return p ? p->Step : -1;
    }
    /// Swipes up the lane whenever a ball waits, until the tutorial reaches `step`.
    bool SwipeUntilStep(int step, double seconds) {
        return game.RunUntil(
            [&] {
                if (Step() >= step) return true;
                auto* c = game.engine().FindFirstActive<vq::GameController>();
                if (!c || c->isWaitState || !c->ball || c->ball->IsMoving) return false;
                game.Swipe({540, 300}, {560, 1000}, 0.25);
                return false;
            },
            seconds);
    }

    vq::e2e::GameWindow game;
};

TEST_F(FirstStartTest, TheNameEntryLeadsThroughTheTutorialWithSwipesAndTapsToTheCharacterChoice) {
    ASSERT_TRUE(game.RunUntil([&] { return Label("ENTER YOUR NAME") != nullptr; }, 40)) << "no name entry";
    GameObject* field = nullptr;
    for (auto* f : game.engine().FindAllActive<InputField>()) field = f->gameObject();
    ASSERT_NE(field, nullptr);
    TapOn(field);
    // The window passes no keys yet: the name is put in the focused field as typing would.
    field->GetComponent<InputField>()->SetText("Firsty");
    Text* ok = Label("OK");
    ASSERT_NE(ok, nullptr);
    TapOn(ok->gameObject());

    ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "GameScene" && Step() >= 0; }, 20))
        << "the first start did not go into the tutorial";
    EXPECT_EQ(vq::ApplicationController::Instance()->GameType, vq::GameType::Tutorial);
    game.Keep(game.front().TakeScreenshot(), "tutorial-welcome");
    ASSERT_TRUE(SwipeUntilStep(3, 30)) << "at step " << Step();
    ASSERT_TRUE(SwipeUntilStep(6, 90)) << "at step " << Step();
    game.RunFor(1.2);
    game.Keep(game.front().TakeScreenshot(), "tutorial-special");

    // The special magic's button, where the arrow points.
    auto* gameView = game.engine().FindFirstActive<vq::GameView>();
    ASSERT_NE(gameView, nullptr);
    vq::PlayerView* display = gameView->PlayersView[0].get();
    ASSERT_TRUE(display && display->SpecialBtnActive && display->SpecialBtnActive->gameObject()->activeInHierarchy());
    TapOn(display->SpecialBtnActive->gameObject());
    ASSERT_TRUE(game.RunUntil([&] { return Step() >= 7; }, 3)) << "the button did not move the tutorial on";
    ASSERT_TRUE(game.RunUntil([&] { return Step() == 8; }, 30)) << "at step " << Step();
    ASSERT_TRUE(SwipeUntilStep(11, 90)) << "at step " << Step();
    game.Keep(game.front().TakeScreenshot(), "tutorial-attack");

    // Its end: the menu's character choice, and the name entry is not asked for again.
    ASSERT_TRUE(game.RunUntil([&] { return game.engine().activeSceneName() == "Menu"; }, 10));
    ASSERT_TRUE(game.RunUntil([&] { return Label("CHOOSE YOUR CHARACTER") != nullptr; }, 10)) << "no character choice";
    EXPECT_EQ(Label("ENTER YOUR NAME"), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("firstStart", 0), 1);
    game.Keep(game.front().TakeScreenshot(), "tutorial-lobby");
}

}  // namespace
