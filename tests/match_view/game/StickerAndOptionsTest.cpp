// The match screen's sticker banner and options panel as the match drives them.

#include <gtest/gtest.h>

#include "GameViewFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "match_view/options/GameOptions.h"
#include "match_view/stickers/StickerAnimItem.h"

namespace {

class StickerAndOptionsTest : public viewtest::GameViewTest {
protected:
    // Adds up the four cheer clips, so one cheer gives 1 whichever of them was played.
    int Cheers() { return Count("Cheer1") + Count("Cheer2") + Count("Cheer3") + Count("Cheer4"); }
};

TEST_F(StickerAndOptionsTest, AScoringBallOfTheSideShowsItsStickerWithACheer) {
    vq::GameModel& m = Start(vq::GameType::LocalGame);
    ASSERT_TRUE(view->Sticker);
    vq::PlayerModel& side = m.Player(1);
    // The history has to be in place before PickSticker, which chooses the sticker for that side
    // from it: 100 then 100 gives id 5.
    side.ThrowHistory = {100, 100};
    view->PickSticker(1);
    EXPECT_EQ(view->Sticker->shownId(), 5) << "Amazing for 100 then 100";
    RunSeconds(0.3);
    EXPECT_EQ(Cheers(), 1);
    RunSeconds(0.5);
    EXPECT_NEAR(view->Sticker->transform()->localScale().x, 1.0f, 0.01f);

    // No rule: nothing shows, nothing cheers.
    RunSeconds(2);
    // The two seconds before this let the first sticker leave the screen. 30 then 20 matches no
    // sticker, so the cheer total stays at 1 and the banner stays at scale 0.
    side.ThrowHistory = {30, 20};
    view->PickSticker(1);
    RunSeconds(0.3);
    EXPECT_EQ(Cheers(), 1);
    EXPECT_NEAR(view->Sticker->transform()->localScale().x, 0.0f, 0.01f);
    // A side the model does not have is ignored.
    view->PickSticker(5);
    view->PickSticker(-1);
    // Neither the pick without a match nor the two indexes outside the model replaced the
    // remembered id, so it is still the 5 of the first pick.
    EXPECT_EQ(view->Sticker->shownId(), 5);
}

TEST_F(StickerAndOptionsTest, TheOptionsButtonOpensThePanelUntilTheMatchIsOver) {
    vq::GameModel& m = Start(vq::GameType::LocalGame);
    ASSERT_TRUE(view->OptionsBtn && view->GameOptions);
    EXPECT_FALSE(view->IsOptionsOpen());
    view->OptionsBtn->onClick().Invoke();
    EXPECT_TRUE(view->IsOptionsOpen());
    // IsOptionsOpen is already true in the frame of the press, while the scale needs this half
    // second to grow to 1.
    RunSeconds(0.5);
    EXPECT_NEAR(view->GameOptions->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_GE(Count("Click"), 1);

    // The switches are the panel's buttons: music off, then on again, stored each time.
    vq::GameOptions& panel = *view->GameOptions;
    auto press = [](engine::GameObject* go) { go->GetComponent<engine::Button>()->onClick().Invoke(); };
    press(panel.MusicOn.get());
    // Each fallback passed to GetInt is the opposite of the expected value, so a key that was
    // never written fails the check instead of passing by default.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("mutedMusic", 0), 1);
    EXPECT_TRUE(panel.MusicOff->activeSelf());
    press(panel.MusicOff.get());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("mutedMusic", 1), 0);
    press(panel.SFXOn.get());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("mutedSfx", 0), 1);
    press(panel.SFXOff.get());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("mutedSfx", 1), 0);

    panel.CLoseOptions();
    EXPECT_FALSE(view->IsOptionsOpen());
    // The panel is closed before the match is marked finished, so the next OpenOptions call is
    // tested from a shut panel and has to be refused by the flag alone.
    m.IsGameFinished = true;
    view->OpenOptions();
    EXPECT_FALSE(view->IsOptionsOpen()) << "the panel stays shut once the match is over";
}

}  // namespace
