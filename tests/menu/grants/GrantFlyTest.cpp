// The coin fly and the character fly on the virtual clock: their timing, what the popup label shows, a single
// payment whatever cuts the fly short, and nothing left behind.

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menu/grants/CharacterFly.h"
#include "menu/grants/CoinsFly.h"
#include "scenes/menu/MenuSceneFixture.h"
#include "scenes/menu/MenuSceneParts.h"

namespace vq::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Holds one object with a CoinsFly, its two end points and a coin label. The coin tests start a
// fly, move time on with Run, then compare `ends` and P1() with what they read beforehand, so they
// need no particular starting balance.
class GrantFlyTest : public MenuSceneTest {
protected:
    GrantFlyTest() {
        scenes::RegisterChainPopups();
        owner = engine::RectTransform::Create("Owner")->gameObject();
        start = engine::RectTransform::Create("Start", owner->transform())->gameObject();
        end = engine::RectTransform::Create("End", owner->transform())->gameObject();
        end->transform()->SetLocalPosition({0, 600, 0});
        label = engine::RectTransform::Create("Coins", owner->transform())->gameObject()->AddComponent<engine::Text>();
        fly = owner->AddComponent<CoinsFly>();
        fly->IconTemplate = "MenuCoinIcon";
        fly->StartPoint = start;
        fly->EndPoint = end;
        fly->Coins = label;
        eng.Step(Frame);
    }

    /// A popup-form fly of `prize` from a label showing `shown`; counts its end steps.
    void PlayPopup(int prize, int shown) {
        fly->settings = {.form = CoinsFly::Form::Popup, .finalWait = 1};
        // A failed ASSERT_TRUE leaves only this helper, so the calling test still goes on to its
        // own checks.
        ASSERT_TRUE(fly->PlayPopup(prize, shown, {}, [this] { ++ends; }));
    }

    GameObject* owner = nullptr;
    GameObject* start = nullptr;
    GameObject* end = nullptr;
    engine::Text* label = nullptr;
    CoinsFly* fly = nullptr;
    // Counts runs of the end callback. Loops set it back to 0 for each case, and CharacterFlyTest
    // counts its own flies here too.
    int ends = 0;
};

TEST_F(GrantFlyTest, PopupFormCountsTheLabelByTenthsAndPaysOnceAtItsEnd) {
    struct Case {
        int prize;
        int labelAtEnd;  ///< from 100
    };
    // The label gains a whole tenth of the prize ten times over: 25 / 10 gives 2, so 100 + 10 x 2
    // = 120, while 7 / 10 gives 0 and the label stays at 100. The profile is still paid the full
    // 25 or 7.
    for (Case c : {Case{25, 120}, Case{100, 200}, Case{7, 100}}) {
        SCOPED_TRACE(c.prize);
        ends = 0;
        const int coins = P1().Coins;
        const auto version = P1().Version;
        PlayPopup(c.prize, 100);
        EXPECT_FALSE(fly->PlayPopup(c.prize, 100)) << "a second fly while one runs";
        // At 0.6 s the last icon is out (10 x 0.05 = 0.5 s) and no flight of 1 s can have ended,
        // so the count is at its full value.
        Run(0.6);
        EXPECT_EQ(static_cast<int>(fly->Icons().size()), CoinsFly::IconCount);
        // Ten icons 0.05 s apart, ten flights 0.1 s apart of 1 s each, then 1 s: the end comes at 2.5 s.
        Run(1.6);
        EXPECT_EQ(ends, 0);
        EXPECT_EQ(P1().Coins, coins) << "the prize comes at the end";
        // Takes the clock from 2.2 s to 2.7 s, across the end at 2.5 s, with at least 0.2 s to
        // spare on either side for frame steps.
        Run(0.5);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(P1().Coins, coins + c.prize);
        // A single step of Version means the prize is written in one go, not icon by icon, and
        // that the refused second fly wrote nothing.
        EXPECT_EQ(P1().Version, version + 1);
        EXPECT_EQ(label->text(), std::to_string(c.labelAtEnd));
        // One more second gives a late payment or a leftover icon the chance to show up.
        Run(1.0);
        EXPECT_TRUE(fly->Icons().empty());
        EXPECT_EQ(owner->transform()->Find("CoinIcon"), nullptr);
        EXPECT_EQ(start->transform()->childCount(), 0);
        EXPECT_EQ(P1().Coins, coins + c.prize);
    }
}

TEST_F(GrantFlyTest, APopupFlyCutShortPaysWhatItOwesOnceAndLeavesNoIcons) {
    // Hiding has to come first: the second pass destroys the owner, and after that neither `owner`
    // nor `fly` may be used.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "owner destroyed" : "owner hidden");
        if (destroy) {
            // The second pass runs on a new CoinsFly on the same owner, and its Coins label is
            // left unset.
            fly = owner->AddComponent<CoinsFly>();
            fly->IconTemplate = "MenuCoinIcon";
            fly->StartPoint = start;
            fly->EndPoint = end;
            eng.Step(Frame);
        }
        ends = 0;
        const int coins = P1().Coins;
        PlayPopup(40, 0);
        // One second is past the last icon at 0.5 s and well before the end at 2.5 s, so the whole
        // 40 is still owed.
        Run(1.0);
        ASSERT_FALSE(fly->Icons().empty());
        // Copied because destroying the owner takes `fly` with it. The handles can still be asked
        // afterwards and test false once their object is gone.
        std::vector<engine::Ref<GameObject>> icons = fly->Icons();
        if (destroy)
            engine::Object::Destroy(owner);
        else
            owner->SetActive(false);
        Run(0.1);
        EXPECT_EQ(P1().Coins, coins + 40);
        for (auto& icon : icons) EXPECT_FALSE(icon) << "an icon stayed behind";
        if (!destroy) {
            owner->SetActive(true);
            // Longer than a full 2.5 s fly, so one that resumed when shown again would pay a
            // second time and be caught.
            Run(3.0);
        }
        EXPECT_EQ(P1().Coins, coins + 40) << "paid twice";
        EXPECT_EQ(ends, 0) << "a fly cut short runs no end step";
    }
}

TEST_F(GrantFlyTest, HeaderFormOnlyAnimatesAndEndsAfterTheOwnersWait) {
    fly->settings = {.form = CoinsFly::Form::Header, .finalWait = 1.3f};
    const int coins = P1().Coins;
    ASSERT_TRUE(fly->PlayHeader([this] { ++ends; }));
    // The icons appear over 10 x 0.01 = 0.1 s, so at 0.05 s some exist already, which front()
    // below needs.
    Run(0.05);
    // The icons hang under the end point, scattered around the start point.
    ASSERT_FALSE(fly->Icons().empty());
    EXPECT_EQ(fly->Icons().front()->transform()->parent(), end->transform());
    // 10 x 0.01 s, 10 x 0.05 s, 0.2 s, 0.5 s and the owner's 1.3 s: 2.6 s.
    Run(2.4);
    EXPECT_EQ(ends, 0);
    // Goes from 2.45 s to 2.85 s, across the end at 2.6 s.
    Run(0.4);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(P1().Coins, coins) << "the owner pays in the header form";
    EXPECT_TRUE(fly->Icons().empty());
}

/// A component that runs routines for another.
class Runner : public engine::Component {};

// Adds a popup with a portrait, three start points and a target to the coin-fly fixture, whose
// clock and `ends` counter it shares.
class CharacterFlyTest : public GrantFlyTest {
protected:
    CharacterFlyTest() {
        popup = engine::RectTransform::Create("Popup")->gameObject();
        auto* portraitRect = engine::RectTransform::Create("Character", popup->transform());
        portraitRect->SetSizeDelta({300, 300});
        portrait = portraitRect->gameObject();
        portrait->AddComponent<engine::Image>();
        // The scale of 1.2 and the offset position are deliberately not 1 and the origin, so a fly
        // that reset the portrait instead of restoring it would fail.
        portrait->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
        portrait->transform()->SetLocalPosition({15, 3, 0});
        target = engine::RectTransform::Create("Target")->gameObject();
        target->transform()->SetPosition({400, 800, 0});
        character = popup->AddComponent<CharacterFly>();
        character->Character = portrait;
        character->EndPoint = target;
        character->Parent = popup;
        for (int i = 0; i < 3; ++i) {
            character->StartPoints[static_cast<std::size_t>(i)] =
                engine::RectTransform::Create("Point" + std::to_string(i), popup->transform())->gameObject();
            // x comes out as -200, 0 and 200 for i = 0, 1 and 2.
            character->StartPoints[static_cast<std::size_t>(i)]->transform()->SetLocalPosition({-200.0f + 200 * i, 300, 0});
        }
        // Sits on its own object outside the popup, so hiding the popup leaves it active.
        runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
        eng.Step(Frame);
    }
    GameObject* popup = nullptr;
    GameObject* portrait = nullptr;
    GameObject* target = nullptr;
    CharacterFly* character = nullptr;
    Runner* runner = nullptr;
};

TEST_F(CharacterFlyTest, SingleFormFliesThePortraitAndPutsItBackAfterOnePointThreeSeconds) {
    ASSERT_TRUE(character->ShowCharacterAnim([this] { ++ends; }, runner));
    EXPECT_FALSE(character->ShowCharacterAnim()) << "a second fly while one runs";
    Run(0.9);
    EXPECT_LT(portrait->transform()->localScale().x, 1.0f) << "the portrait shrinks on its way";
    // The fly runs on the runner: the popup hiding itself does not cut it short.
    popup->SetActive(false);
    Run(0.3);
    EXPECT_EQ(ends, 0);
    // 1.2 s have passed so far; this step crosses the end at 1.3 s.
    Run(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(character->IsRunning());
    popup->SetActive(true);
    EXPECT_FLOAT_EQ(portrait->transform()->localScale().x, 1.2f);
    EXPECT_EQ(portrait->transform()->localPosition(), (Vector3{15, 3, 0}));
}

TEST_F(CharacterFlyTest, ThreeCopiesGatherFlyAndGoWithTheirOwnerWhenItHides) {
    // No runner is passed, so this fly lives and dies with the popup, as the second half shows.
    ASSERT_TRUE(character->ShowAnim([this] { ++ends; }));
    Run(0.1);
    ASSERT_EQ(character->Copies().size(), 3u);
    EXPECT_NEAR(portrait->GetComponent<engine::Image>()->color().r, 50 / 255.0f, 1e-4);
    Run(0.9);
    EXPECT_EQ(ends, 0);
    // Goes from 1.0 s to 1.2 s; the end step has to fall in between.
    Run(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(character->Copies().empty());
    character->ResetLook();
    EXPECT_EQ(portrait->GetComponent<engine::Image>()->color(), engine::Color::white());

    ASSERT_TRUE(character->ShowAnim([this] { ++ends; }));
    Run(0.5);
    std::vector<engine::Ref<GameObject>> copies = character->Copies();
    popup->SetActive(false);
    Run(0.1);
    for (auto& copy : copies) EXPECT_FALSE(copy) << "a copy stayed behind";
    popup->SetActive(true);
    // Longer than the whole fly, so `ends` would reach 2 if showing the popup resumed it.
    Run(2.0);
    EXPECT_EQ(ends, 1) << "a fly cut short runs no end step";
}

}  // namespace
}  // namespace vq::testing
