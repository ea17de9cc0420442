/*
 * Runs the coin drop machine from start-up to close, with a fake port in place of the profile and
 * the ads. A typical test builds a machine with five prize slots, drops the coin, reports a slot
 * by hand and then claims or takes the rewarded ad. Once the prize is paid, a second claim or a
 * late ad reward adds nothing. Further tests cover the check of the slot table, the coin's
 * triggers, the shared instance that a new machine takes over and the sideways sweep before the
 * drop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "menu/coindrop/FakeCoinDropPort.h"
#include "menu/coindrop/GameController.h"

using namespace vq::DropGame;

namespace {

constexpr const char* kCoin = "TestDropCoin";
constexpr const char* kPrize = "TestDropPrize";

/// A machine without a board: the slot is reported by hand, as the coin does when it falls into one.
class CoinDropMachine : public EngineTest {
protected:
    CoinDropMachine() {
        if (!engine::Templates::Has(kCoin))
            engine::Templates::Register(kCoin, [] {
                auto* go = engine::GameObject::Create("Coin");
                go->AddComponent<engine::Body2D>();
                go->AddComponent<engine::Collider2D>()->SetCircle(20);
                go->AddComponent<CoinObject>();
                return go;
            });
        if (!engine::Templates::Has(kPrize))
            engine::Templates::Register(kPrize, [] {
                auto* go = engine::GameObject::Create("Prize");
                go->AddComponent<Reward>();
                // Its picture's animator, with the one parameter the machine sets.
                auto* picture = engine::GameObject::Create("Picture");
                picture->transform()->SetParent(go->transform(), false);
                auto graph = std::make_shared<engine::AnimatorController>("Prize");
                graph->AddParameter({.name = "isRewardFly", .type = engine::AnimatorController::ParameterType::Bool});
                graph->AddState({.name = "Idle", .loop = true});
                picture->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(graph);
                return go;
            });
    }

    GameController* Make(std::vector<MultiDimensionalArray> slots) {
        auto* root = engine::GameObject::Create("Machine");
        // The root stays inactive while the fields are filled in. The machine then starts on
        // SetActive(true) with its slots, anchors and port in place; started earlier, it would
        // meet an empty table.
        root->SetActive(false);
        auto* m = root->AddComponent<GameController>();
        m->RewardSlots = std::move(slots);
        for (std::size_t i = 0; i < m->RewardSlots.size(); ++i)
            m->rewardSpawnPosition.emplace_back(engine::GameObject::Create("Anchor" + std::to_string(i)));
        m->coinTemplate = kCoin;
        m->world = engine::PhysicsWorld2D::Create(eng);
        m->port = port;
        m->minXLimit = -100;
        m->maxXLimit = 100;
        m->Closed.Add([this] { ++closed; });
        m->confetiEffect = engine::GameObject::Create("Confetti")->AddComponent<engine::ParticleSystem>();
        // Otherwise the confetti could be playing from its own start, and a test could not tell
        // that the claim had started it.
        m->confetiEffect->main().playOnAwake = false;
        root->SetActive(true);
        eng.RunFor(1.0);  // the five prizes appear
        return m;
    }
    static std::vector<MultiDimensionalArray> Slots(RewardEnum kind, int amount) {
        return std::vector<MultiDimensionalArray>(5, MultiDimensionalArray{kind, kPrize, "Icon", "Confetti", amount});
    }
    // Slots count from 0 here. No physics is awaited: the coin is told its slot right after the
    // drop, and it passes that on to the machine.
    void Land(GameController* m, int slot) {
        m->DropCoin();
        m->coinObject->GetComponent<CoinObject>()->SetRewardIndex(slot);
    }

    std::shared_ptr<FakeCoinDropPort> port = std::make_shared<FakeCoinDropPort>();
    int closed = 0;
};

TEST_F(CoinDropMachine, TableIsCheckedWhenItLoads) {
    auto good = [] { return std::vector<MultiDimensionalArray>(5, MultiDimensionalArray{RewardEnum::Gold, kPrize, "", "", 10}); };
    struct Case {
        const char* what;
        std::vector<MultiDimensionalArray> slots;
        std::size_t anchors;
    };
    auto four = good();
    four.pop_back();
    // Four slots come with four anchors and six with six, so only the slot count is wrong there.
    // The last three entries start out good and are spoiled by index below, which ties those lines
    // to the order of this list.
    std::vector<Case> cases{{"four slots", four, 4},
                            {"six slots", std::vector<MultiDimensionalArray>(6, good()[0]), 6},
                            {"an anchor short", good(), 4},
                            {"unknown kind", good(), 5},
                            {"negative amount", good(), 5},
                            {"no prize object", good(), 5}};
    cases[3].slots[2].rewardType = static_cast<RewardEnum>(9);
    cases[4].slots[4].rewardAmount = -1;
    cases[5].slots[0].prizeTemplate = "NoSuchPrize";
    for (const Case& c : cases) EXPECT_THROW(CheckRewardSlots(c.slots, c.anchors), std::invalid_argument) << c.what;
    EXPECT_NO_THROW(CheckRewardSlots(good(), 5));
}

TEST_F(CoinDropMachine, BrokenTableIsAnErrorThatPaysNothingAndLetsTheMenuGoOn) {
    auto slots = Slots(RewardEnum::Gold, 100);
    slots.pop_back();
    GameController* m = Make(slots);
    EXPECT_TRUE(log.Contains("5 slots"));
    // Closed was raised during Make, when the table failed its check, and no coin was made. The
    // claim below then finds nothing to pay.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(m->coinObject);
    m->ClaimReward();
    EXPECT_EQ(port->coins, 0);
}

TEST_F(CoinDropMachine, GoldIsPaidOnceAndTheMachineClosesOneSecondAfterTheClaim) {
    auto slots = Slots(RewardEnum::Energy, 5);
    // Only slot 2 holds gold, so a payout from a wrong slot would leave the coins at 0.
    slots[2] = {RewardEnum::Gold, kPrize, "Icon", "Confetti", 100};
    GameController* m = Make(slots);
    Land(m, 2);
    EXPECT_EQ(m->CollectedRewardIndex(), 2);
    m->ClaimReward();
    m->ClaimReward();
    EXPECT_EQ(port->coins, 100);
    EXPECT_EQ(port->saves, 1);
    eng.RunFor(0.9);
    EXPECT_EQ(closed, 0);
    eng.RunFor(0.2);
    EXPECT_EQ(closed, 1);
    m->ClaimReward();
    EXPECT_EQ(port->coins, 100);
    // The totals are indexed by kind minus one, which puts gold at 0.
    EXPECT_EQ(m->totals[0], 100);
}

TEST_F(CoinDropMachine, OnlyTheCaughtPrizeFliesUntilTheClaimWhichPlaysTheConfettiWithItsSlotsPicture) {
    auto slots = Slots(RewardEnum::Gold, 10);
    // The other slots carry "Confetti", so finding "Stars" at the end proves that the picture came
    // from the caught slot.
    slots[1].confetiIcon = "Stars";
    GameController* m = Make(slots);
    auto flying = [&](int i) {
        return m->rewardSpawnPosition[i]->GetComponentInChildren<engine::Animator>(true)->GetBool("isRewardFly");
    };
    Land(m, 1);
    for (int i = 0; i < kSlotCount; ++i) EXPECT_EQ(flying(i), i == 1) << "slot " << i;
    EXPECT_FALSE(m->confetiEffect->isPlaying());
    m->ClaimReward();
    EXPECT_FALSE(flying(1));
    EXPECT_TRUE(m->confetiEffect->isPlaying());
    auto texture = m->confetiEffect->renderer()->currentMaterial()->mainTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name(), "Stars");
}

TEST_F(CoinDropMachine, AdAddsFiftyFirstAndALateOrMissingRewardPaysNothingMore) {
    GameController* m = Make(Slots(RewardEnum::Gold, 100));
    Land(m, 0);
    m->CallRewardedAd();
    m->CallRewardedAd();  // a second tap while the ad runs asks for no second ad
    ASSERT_EQ(port->adsShown, 1);
    // The ad adds a flat 50 to the slot's amount, 100 + 50 = 150, and pays in the same step. The
    // later DoubleReward must leave that sum alone.
    port->Reward();
    EXPECT_EQ(port->coins, 150);
    EXPECT_EQ(m->RewardSlots[0].rewardAmount, 150);
    m->DoubleReward();
    EXPECT_EQ(port->coins, 150);
}

TEST_F(CoinDropMachine, AnAdThatNeverRewardsLeavesTheClaimOpen) {
    GameController* m = Make(Slots(RewardEnum::Gold, 40));
    Land(m, 3);
    m->CallRewardedAd();
    // Two seconds pass without a report, and the waiting ad must not lock the claim.
    eng.RunFor(2.0);
    EXPECT_TRUE(m->claimButton == nullptr || m->claimButton->interactable());
    m->ClaimReward();
    EXPECT_EQ(port->coins, 40);
    port->Reward();  // the reward comes after all: the prize was already paid
    EXPECT_EQ(port->coins, 40);
}

TEST_F(CoinDropMachine, OtherKindsCountOnTheMachineOnlyButStillSave) {
    GameController* m = Make(Slots(RewardEnum::Gem2, 7));
    Land(m, 1);
    m->ClaimReward();
    EXPECT_EQ(port->coins, 0);
    EXPECT_EQ(port->saves, 1);
    EXPECT_EQ(m->totals[static_cast<int>(RewardEnum::Gem2) - 1], 7);
    // The machine brings previous up to totals with a delay, so the two are compared only after
    // 0.6 s.
    eng.RunFor(0.6);
    EXPECT_EQ(m->previous, m->totals);
}

TEST_F(CoinDropMachine, NoneKindPaysNothingAndWarns) {
    GameController* m = Make(Slots(RewardEnum::None, 30));
    Land(m, 4);
    m->ClaimReward();
    EXPECT_EQ(port->coins, 0);
    EXPECT_TRUE(log.Contains("Here reward index: 4"));
}

// A slot's tag carries its number from 1, so Slot04 is index 3. The peg's tag names no slot and
// leaves the index at -1. Slot01 comes too late: if the later trigger counted, the index would be
// 0.
TEST_F(CoinDropMachine, CoinReportsOnlyItsFirstSlot) {
    GameController* m = Make(Slots(RewardEnum::Gold, 10));
    m->DropCoin();
    auto* coin = m->coinObject->GetComponent<CoinObject>();
    auto slot = [&](const std::string& tag) {
        auto* go = engine::GameObject::Create(tag);
        go->tag = tag;
        return go->AddComponent<engine::Collider2D>();
    };
    coin->OnTriggerEnter2D(slot("Peg"));
    EXPECT_EQ(m->CollectedRewardIndex(), -1);
    coin->OnTriggerEnter2D(slot("Slot04"));
    coin->OnTriggerEnter2D(slot("Slot01"));
    EXPECT_EQ(m->CollectedRewardIndex(), 3);
}

TEST_F(CoinDropMachine, ANewMachineAfterAnEarlierOneWentTakesTheCoinsReports) {
    GameController* first = Make(Slots(RewardEnum::Gold, 10));
    EXPECT_EQ(GameController::ins(), first);
    engine::Object::Destroy(first->gameObject());
    // Destroy takes effect when the engine next steps, so one frame has to pass before ins() is
    // null and a new machine can take over.
    eng.Step(0.02f);
    EXPECT_EQ(GameController::ins(), nullptr);
    GameController* second = Make(Slots(RewardEnum::Gold, 20));
    ASSERT_EQ(GameController::ins(), second);
    Land(second, 1);
    second->ClaimReward();
    EXPECT_EQ(port->coins, 20);
    EXPECT_EQ(second->totals[0], 20) << "the counters start at 0 with each machine";
}

TEST_F(CoinDropMachine, SweepStepsTenAFrameAndTurnsAtTheBoundsWithHalvesToEven) {
    GameController* m = Make(Slots(RewardEnum::Gold, 10));
    engine::Transform* coin = m->coinObject->transform();
    coin->SetLocalPosition({0, 780, 0});
    // The state called Left moves the coin towards greater x, by 10 a step. The position is
    // rounded before it is compared with the bound, and a half goes to the even number. So 98.5
    // becomes 98 and the coin goes on to 108.5, past the bound, while 99.5 becomes 100 and turns
    // the state.
    m->moveDirection = "Left";
    eng.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(coin->localPosition().x, 10.0f);
    // 99.5 takes 100, not below the bound of 100: the state turns and the coin stays this step.
    coin->SetLocalPosition({99.5f, 780, 0});
    eng.Step(1.0f / 60);
    EXPECT_EQ(m->moveDirection, "Right");
    EXPECT_FLOAT_EQ(coin->localPosition().x, 99.5f);
    // 98.5 takes 98, below the bound: it moves on.
    m->moveDirection = "Left";
    coin->SetLocalPosition({98.5f, 780, 0});
    eng.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(coin->localPosition().x, 108.5f);
    // The drop hands the coin over to physics: from then on its body is dynamic.
    m->DropCoin();
    eng.Step(1.0f / 60);
    EXPECT_EQ(m->coinObject->GetComponent<engine::Body2D>()->type(), engine::BodyType2D::Dynamic);
}

}  // namespace
