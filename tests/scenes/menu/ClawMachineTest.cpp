// The claw machine in the real menu scene on the virtual clock: opened from the store window's button, the
// claw moved with its hold-to-move buttons and pulled through the pointer, the catch counted under 2D physics,
// and the prize paid into the profile once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "MenuSceneFixture.h"
#include "engine/physics2d/Body2D.h"
#include "menu/claw/ClawController.h"
#include "menu/claw/ClawMachineLoader.h"
#include "menu/claw/GameController.h"
#include "menu/common/MenuHub.h"

namespace vq::testing {
namespace {

using ClawMachine::ClawController;
using ClawMachine::GameController;
using ClawMachine::RewardEnum;
using platform::DateTime;

// Plays whole rounds of the claw machine: the store button loads it, prizes fall into the case,
// the claw is moved and pulled, and the claim pays the catch into the profile and hides the
// machine. The helpers follow that order, and each runs the virtual clock long enough for its step
// to finish, because loading, falling and claw movement all take scene time. Tests that need a
// known outcome cut the prizes down to a single coin before moving the claw.
class ClawMachineSceneTest : public MenuSceneTest {
protected:
    ClawMachineSceneTest() {
        // No popup of the menu's chain comes up.
        P1().ThreeAdsPopupTime = P1().FreeCharactersEvery36hTime = P1().CoinDropPopupTime =
            DateTime::Now().AddHours(50);
        P1().TryEventPopupTime = DateTime::Now().AddHours(40);
        P1().WeekendPiggyData.Date = DateTime::Today();
        engine::PlayerPrefs::SetInt("RatePopupShowed", 0);
        // The menu opens only after the times and the preference are written, so its popup chain
        // already finds nothing due.
        OpenMenu();
        Run(0.5);
    }

    ClawMachine::ClawMachineLoader& Loader() {
        return *Header().ShopWindow->GetComponent<ClawMachine::ClawMachineLoader>();
    }
    /// From the store tab's claw-machine button to the machine with its prizes thrown in.
    GameController* OpenMachine() {
        // The claw-machine button sits inside the store window, so the store tab has to be pressed
        // first.
        Tap(Header().ShopInactiveBtn.get());
        Tap(Child(Header().ShopWindow.get(), "ClawMachineBtn"));
        // Gives null if the load takes more than 5 seconds, so callers check the result before
        // using it.
        if (!RunUntil([&] { return Loader().machine() != nullptr; }, 5)) return nullptr;
        auto* m = Loader().machine()->GetComponentInChildren<GameController>(true);
        Run(3.0);
        return m;
    }
    /// One coin in the case, dropped straight down from the left spawn point; the r draw is 0.
    void OneCoin(GameController* m) {
        // Equal minimum and maximum leave nothing to chance: the coin slot yields exactly one
        // prize and every other slot none.
        for (auto& slot : m->Rewards) slot.minCount = slot.maxCount = slot.rewardType == RewardEnum::Coins ? 1 : 0;
        // Fixes the random draws: the range from -2 to 3 gives 0, and any other range gives its
        // lower bound. It must be in place before `InitMachine`, which throws the prizes in.
        m->draws.range = [](int min, int max) { return min == -2 && max == 3 ? 0 : min; };
        m->InitMachine();
        Run(3.0);  // it falls and comes to rest on the bed
    }
    // Returns the first prize not already marked for destruction, so prizes of an earlier filling
    // are not mistaken for the new one. Null means the case is empty.
    engine::GameObject* OnlyPrize(GameController* m) {
        engine::Transform* prizes = m->rewardsContainer->transform();
        for (int i = 0; i < prizes->childCount(); ++i)
            if (!prizes->GetChild(i)->gameObject()->destroyPending()) return prizes->GetChild(i)->gameObject();
        return nullptr;
    }
    engine::GameObject* Control(GameController* m, const std::string& name) { return Child(m->gameObject(), name); }
    /// The claw's and a prize's x in the case.
    static float X(engine::GameObject* go) { return go->transform()->localPosition().x; }
    /// Holds a move button long enough to bring the claw over `x`.
    void MoveClawTo(GameController* m, float x) {
        ClawController* claw = m->clawController.get();
        // Distance divided by speed gives the hold time, so twice the distance holds the button
        // twice as long. The position is the claw's local x, the same measure `X` gives for a
        // prize, so the two can be compared directly.
        float from = X(claw->gameObject());
        engine::GameObject* button = Control(m, x < from ? "MoveLeftBtn" : "MoveRightBtn");
        engine::Vector3 at = button->transform()->position();
        engine::Input::script().Tap(engine::Time::unscaledTime() + 0.001, {at.x, at.y},
                                    std::fabs(x - from) / claw->moveSpeed);
        // The extra 0.3 seconds let the button be released and the claw stop before the caller
        // goes on.
        Run(std::fabs(x - from) / claw->moveSpeed + 0.3);
    }
    /// Pulls and waits for the prize panel.
    bool PullAndWait(GameController* m) {
        Tap(Control(m, "PullBtn"));
        return RunUntil([&] { return Shown(m->popupPanel); }, 15);
    }
    // Counts the prize rows on the panel, leaving out those already marked for destruction.
    int Rows(GameController* m) {
        int n = 0;
        engine::Transform* rows = m->popupParent->transform();
        for (int i = 0; i < rows->childCount(); ++i) n += rows->GetChild(i)->gameObject()->destroyPending() ? 0 : 1;
        return n;
    }
};

TEST_F(ClawMachineSceneTest, StoreButtonOpensTheMachineAndItsPrizesComeToRestInTheCase) {
    GameController* m = OpenMachine();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(log.Contains("INIT"));
    EXPECT_TRUE(m->gameObject()->activeInHierarchy());
    engine::Transform* prizes = m->rewardsContainer->transform();
    ASSERT_GT(prizes->childCount(), 4);
    int cards = 0;
    std::set<RewardEnum> kinds;
    for (int i = 0; i < prizes->childCount(); ++i) {
        engine::GameObject* prize = prizes->GetChild(i)->gameObject();
        RewardEnum kind = prize->GetComponent<ClawMachine::Reward>()->rewardType;
        kinds.insert(kind);
        cards += ClawMachine::IsCard(kind) ? 1 : 0;
        engine::Vector3 p = prize->transform()->localPosition();
        EXPECT_GT(p.y, -420.0f) << "on the bed, not through it";
        EXPECT_LT(p.y, 0.0f) << "fallen";
        EXPECT_LT(std::fabs(p.x), 450.0f) << "inside the walls";
    }
    // `kinds` is a set, so this counts different card kinds, not cards: five cards of two kinds
    // still give 2.
    EXPECT_EQ(std::count_if(kinds.begin(), kinds.end(), [](RewardEnum k) { return ClawMachine::IsCard(k); }), 2);
    EXPECT_GE(cards, 2);
    EXPECT_TRUE(kinds.count(RewardEnum::Coins));
}

TEST_F(ClawMachineSceneTest, GrabHoldingACoinPaysItOnceIntoTheProfile) {
    GameController* m = OpenMachine();
    ASSERT_NE(m, nullptr);
    OneCoin(m);
    engine::GameObject* coin = OnlyPrize(m);
    ASSERT_NE(coin, nullptr);
    ClawController* claw = m->clawController.get();
    MoveClawTo(m, X(coin));
    // Makes sure the claw really stands over the coin, so that a later miss points to the grab and
    // not to the aiming.
    ASSERT_LT(std::fabs(X(claw->gameObject()) - X(coin)), 20.0f);

    Tap(Control(m, "PullBtn"));
    EXPECT_EQ(claw->phase(), ClawController::Phase::Down);
    EXPECT_FALSE(claw->clawMoveButtonL->interactable());
    EXPECT_FALSE(claw->pullButton->interactable());
    float before = X(claw->gameObject());
    // Holds a move button for a 200 unit trip while the buttons are locked; the claw may drift by
    // no more than 0.5.
    MoveClawTo(m, before + 200);
    EXPECT_NEAR(X(claw->gameObject()), before, 0.5f) << "the claw does not move sideways once pulled";
    ASSERT_TRUE(RunUntil([&] { return Shown(m->popupPanel); }, 15));
    EXPECT_EQ(claw->armAngle(), 0.0f) << "the arms are closed again";
    EXPECT_NEAR(claw->transform()->localPosition().y, claw->startPositionY, 0.5f);
    // A coin left on the bed lies below -300, so a height above 100 can only mean it was carried
    // up.
    EXPECT_GT(coin->transform()->localPosition().y, 100.0f) << "the coin went up with the claw";
    ASSERT_EQ(Rows(m), 1);
    EXPECT_EQ(m->Rewards[0].rewardAmount, 400);
    EXPECT_EQ(m->Rewards[0].text->text(), "400");

    // Taken before the first claim, so the whole rise of 400 has to come from claiming.
    const int coins = P1().Coins;
    Tap(Control(m, "ClaimBtn"));
    EXPECT_TRUE(m->confetiEffect->isPlaying()) << "confetti at a coin payment";
    // A second press while the machine has not yet hidden: the total must be 400 more, not 800.
    Tap(Control(m, "ClaimBtn"));
    EXPECT_EQ(P1().Coins, coins + 400);
    Run(1.2);
    EXPECT_FALSE(m->gameObject()->activeInHierarchy()) << "it hides a second after the claim";
    // Checked again after hiding, in case a second payment arrives late.
    EXPECT_EQ(P1().Coins, coins + 400);
    EXPECT_EQ(claw->phase(), ClawController::Phase::Aiming);
    EXPECT_TRUE(RunUntil([&] { return Header().CoinsTxt->text() == std::to_string(P1().Coins); }, 5))
        << "the header counts to the new coins";
}

TEST_F(ClawMachineSceneTest, GrabBesideThePrizeHoldsNothingAndPaysNothing) {
    GameController* m = OpenMachine();
    ASSERT_NE(m, nullptr);
    OneCoin(m);
    engine::GameObject* coin = OnlyPrize(m);
    ASSERT_NE(coin, nullptr);
    // 300 units to the right of a coin dropped at the left spawn point leaves the claw over bare
    // bed.
    MoveClawTo(m, X(coin) + 300);
    // Nothing under the claw: the bed stops it (the kinematic claw makes no contact with the static bed by itself).
    ASSERT_TRUE(PullAndWait(m));
    EXPECT_LT(coin->transform()->localPosition().y, -300.0f) << "the coin stays on the bed";
    // The panel comes up even for an empty catch, only without rows, and its claim button still
    // closes the machine.
    EXPECT_EQ(Rows(m), 0);
    const int coins = P1().Coins;
    Tap(Control(m, "ClaimBtn"));
    EXPECT_FALSE(m->confetiEffect->isPlaying());
    Run(1.2);
    EXPECT_EQ(P1().Coins, coins);
    EXPECT_FALSE(m->gameObject()->activeInHierarchy());
}

TEST_F(ClawMachineSceneTest, LaterOpeningReusesTheMachineAndAPressDuringTheLoadMakesNoSecond) {
    Tap(Header().ShopInactiveBtn.get());
    Loader().LoadClawMachine();
    // Called again with no clock time in between, so the first load cannot have finished.
    Loader().LoadClawMachine();
    ASSERT_TRUE(RunUntil([&] { return Loader().machine() != nullptr; }, 5));
    Run(2.0);
    EXPECT_EQ(eng.FindAllActive<GameController>().size(), 1u);
    GameController* m = Loader().machine()->GetComponentInChildren<GameController>(true);
    OneCoin(m);
    // An empty pull is enough here: the round only has to end and hide the machine so that it can
    // be opened again.
    MoveClawTo(m, X(OnlyPrize(m)) + 300);
    ASSERT_TRUE(PullAndWait(m));
    Tap(Control(m, "ClaimBtn"));
    Run(1.2);
    ASSERT_FALSE(m->gameObject()->activeInHierarchy());

    // Kept to compare by identity: the second opening must show this same object, not a fresh
    // copy.
    engine::GameObject* first = Loader().machine();
    Tap(Child(Header().ShopWindow.get(), "ClawMachineBtn"));
    Run(2.0);
    EXPECT_TRUE(log.Contains("RELOAD"));
    EXPECT_EQ(Loader().machine(), first);
    EXPECT_TRUE(m->gameObject()->activeInHierarchy());
    // The finished round must leave nothing behind: the claw is back to aiming, its pull button
    // works and the prize panel is hidden.
    EXPECT_EQ(m->clawController->phase(), ClawController::Phase::Aiming);
    EXPECT_TRUE(m->clawController->pullButton->interactable());
    EXPECT_FALSE(Shown(m->popupPanel));
    EXPECT_NE(OnlyPrize(m), nullptr) << "prizes thrown in again";
}

}  // namespace
}  // namespace vq::testing
