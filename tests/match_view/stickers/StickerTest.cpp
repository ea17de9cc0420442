/*
 * Checks which sticker a side's throws earn and how the banner shows it. ChooseSticker reads the
 * side's throw history and score, returns a sticker id or -1, and leaves two marks on the model:
 * the ball trail and whether Insane was shown. The banner takes such an id, picks the word sprite
 * and colour by it, and runs a two second animation on simulated time. The choice tests need no
 * engine, while the banner tests step one frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "match/models/PlayerModel.h"
#include "match_view/stickers/StickerAnimItem.h"

namespace {

// The ids double as indexes into the banner's TextSprites, so Awesome shows the sprite named
// word3.
constexpr int None = -1, Masterful = 0, Insane = 1, Super = 2, Awesome = 3, OnFire = 4, Amazing = 5;

// The model is built from the record's address, and members are initialised in the order of
// declaration, so the record has to stay first.
struct Side {
    vq::Player record;
    vq::PlayerModel model{&record, 0, true, false};
};

TEST(StickerChoice, TheRulesInTheirOrder) {
    struct Case {
        const char* name;
        std::vector<int> history;
        int score;
        int expected;
        bool trail;
    };
    // The rows fix which rule wins when several apply. Two hundreds give Amazing, but a third in a
    // row turns it into OnFire. Four good balls give Super unless a pair takes its place, and the
    // trail comes either way. A score of 1500 gives Insane only when the throws earn nothing.
    const Case cases[] = {
        {"50 then 100", {50, 100}, 150, Masterful, false},
        {"100 then 50", {100, 50}, 150, Masterful, false},
        {"100 then 100", {100, 100}, 200, Amazing, false},
        {"40 then 40", {40, 40}, 80, Awesome, false},
        {"50 then 40", {50, 40}, 90, Awesome, false},
        {"60 then 40", {60, 40}, 100, Awesome, false},
        {"three hundreds replace the pair", {100, 100, 100}, 300, OnFire, false},
        {"four of 20", {20, 20, 20, 20}, 80, Super, true},
        {"four good balls with a pair: the pair shows, the trail still comes", {20, 20, 50, 100}, 190, Masterful, true},
        {"a miss breaks the run", {20, 20, -1, 20}, 60, None, false},
        {"ten points are not good", {20, 10, 20, 20}, 70, None, false},
        {"a miss breaks the hundreds", {100, -1, 100, 100}, 300, Amazing, false},
        {"a single ball", {100}, 100, None, false},
        {"nothing", {}, 0, None, false},
        {"1500 alone", {10, 30}, 1500, Insane, false},
        {"1500 with a pair", {50, 100}, 1600, Masterful, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new side for every row is needed because ChooseSticker writes its marks into the
        // model.
        Side s;
        s.model.ThrowHistory = k.history;
        s.model.SetScore(k.score);
        EXPECT_EQ(vq::ChooseSticker(s.model), k.expected);
        EXPECT_EQ(s.model.isBallTrailActive, k.trail);
        // The mark is set only when Insane is really returned: at 1600 points with the pair 50,
        // 100 it stays clear.
        EXPECT_EQ(s.model.isStickerInsaneShowed, k.expected == Insane);
    }
}

TEST(StickerChoice, InsaneShowsOncePerSideAndAReplacedOneStaysAvailable) {
    Side s;
    s.model.SetScore(1600);
    s.model.ThrowHistory = {50, 100};
    EXPECT_EQ(vq::ChooseSticker(s.model), Masterful);
    // With the 10 added, the last two balls are 100 and 10, which earn nothing, so the postponed
    // Insane gets its turn.
    s.model.ThrowHistory = {50, 100, 10};
    EXPECT_EQ(vq::ChooseSticker(s.model), Insane);
    // The score is still 1600 and the last balls earn nothing, so only the mark left by the
    // previous call keeps Insane away.
    s.model.ThrowHistory = {50, 100, 10, 30};
    EXPECT_EQ(vq::ChooseSticker(s.model), None);
    Side other;
    other.model.SetScore(1500);
    EXPECT_EQ(vq::ChooseSticker(other.model), Insane) << "each side has its own";
}

class StickerBannerTest : public ::testing::Test {
protected:
    StickerBannerTest() {
        engine::Debug::SetStderrEnabled(false);
        auto* go = engine::GameObject::Create("Sticker");
        // The banner starts at scale zero, which is its hidden state, and the tests read its
        // progress from the scale.
        go->transform()->SetLocalScale(engine::Vector3::zero());
        sticker = go->AddComponent<vq::StickerAnimItem>();
        sticker->Text = engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Image>();
        sticker->Bg = engine::GameObject::Create("Bg", go->transform())->AddComponent<engine::Image>();
        sticker->RotateLines = engine::GameObject::Create("Rays", go->transform())->AddComponent<engine::Image>();
        for (int i = 0; i < 6; ++i) sticker->TextSprites[static_cast<std::size_t>(i)] = engine::Sprite::Create("word" + std::to_string(i), 8, 8);
        auto* stars = engine::GameObject::Create("Stars", go->transform())->AddComponent<engine::ParticleSystem>();
        // With automatic play off, stars that are playing in a test were started by ShowStiker.
        stars->main().playOnAwake = false;
        sticker->Stars.emplace_back(stars);
        eng.Step(kFrame);
    }
    ~StickerBannerTest() override {
        // The engine shuts down while stderr is still muted, so messages logged on the way out
        // stay out of the test output.
        eng.Shutdown();
        engine::Debug::SetStderrEnabled(true);
    }
    float Scale() const { return sticker->transform()->localScale().x; }
    void Run(double seconds) { eng.RunFor(seconds, kFrame); }

    static constexpr float kFrame = 1.0f / 60;
    // The capture is declared before the engine, so it exists first, is destroyed last and covers
    // the engine's whole life.
    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{.seed = 3}};
    vq::StickerAnimItem* sticker = nullptr;
};

TEST_F(StickerBannerTest, PopsSettlesShrinksAndCleansUpInTwoSeconds) {
    sticker->ShowStiker(Awesome);
    EXPECT_EQ(sticker->Text->sprite()->name(), "word3");
    const engine::Color colour(180 / 255.0f, 1, 0, 1);
    EXPECT_EQ(sticker->Bg->color(), colour);
    EXPECT_EQ(sticker->RotateLines->color(), colour);
    EXPECT_EQ(sticker->Stars[0]->main().startColor, colour);
    EXPECT_TRUE(sticker->Stars[0]->isPlaying());
    // The checks fall at 0.19 s near the peak of 1.3, at 0.51 s and 1.51 s at rest, and at 2.03 s
    // when the banner is gone.
    Run(0.19);
    EXPECT_NEAR(Scale(), 1.3f, 0.03f);
    Run(0.32);
    EXPECT_NEAR(Scale(), 1.0f, 0.01f);
    Run(1.0);
    EXPECT_NEAR(Scale(), 1.0f, 0.01f) << "it stays until 1.7 s";
    Run(0.52);
    EXPECT_NEAR(Scale(), 0.0f, 0.01f);
    EXPECT_FALSE(sticker->Stars[0]->isEmitting());
    EXPECT_EQ(engine::Tween::Count(sticker->RotateLines->gameObject()), 0) << "the rays stop at 2 s";
}

TEST_F(StickerBannerTest, ANewStickerCutsTheOldOneOff) {
    sticker->ShowStiker(Masterful);
    Run(1.0);
    sticker->ShowStiker(OnFire);
    // No frame has run since the call, so the scale is reset inside ShowStiker itself.
    EXPECT_EQ(Scale(), 0.0f) << "the old banner goes at once";
    EXPECT_EQ(sticker->Text->sprite()->name(), "word4");
    // This is 2.5 s after the first sticker and 1.5 s after the second, so a surviving first
    // routine would already have hidden the banner.
    Run(1.5);
    // The first sticker's hide routine (due at 2 s) was stopped: the second still shows.
    EXPECT_NEAR(Scale(), 1.0f, 0.01f);
    Run(0.6);
    EXPECT_NEAR(Scale(), 0.0f, 0.01f);
}

TEST_F(StickerBannerTest, TheTestCycleAndIdsOutsideTheTable) {
    // Each call moves on by one id; the seventh shows the wrap from 5 back to 0.
    for (int expected : {0, 1, 2, 3, 4, 5, 0}) {
        sticker->ShowStiker(vq::StickerAnimItem::kTestCycle);
        EXPECT_EQ(sticker->shownId(), expected);
    }
    for (int bad : {-1, 6, 9, 11}) {
        // Clearing the log ties the message found below to this id and not to an earlier one.
        log.Clear();
        sticker->ShowStiker(bad);
        EXPECT_EQ(sticker->shownId(), 0);
        EXPECT_TRUE(log.Contains("No sticker")) << bad;
    }
}

}  // namespace
