/*
 * Checks the claw machine in two layers. The plain tests cover the rules alone: the coin prize for
 * a count, the slots that enter the case and the check of the slot table. The fixture tests build
 * a machine with a fake port and scripted draws, then follow an opening from InitMachine or a
 * counted catch to a claim or a rewarded ad. The catch has to be counted before RewardResults,
 * which builds the panel that the claim pays from. A payout reaches the port once per opening, and
 * the Closed event follows about a second later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/claw/GameController.h"
#include "menu/coindrop/FakeCoinDropPort.h"

using namespace vq::ClawMachine;

namespace {

constexpr const char* kPrize = "TestClawPrize";
constexpr const char* kRow = "TestClawRow";

// The list keeps the order and number of the plays given, so a double payment would show. The
// index is the card kind's place from 0: Card2 arrives as 1 and Card4 as 3.
class FakeClawPort : public FakePrizePort<ClawMachinePort> {
public:
    std::vector<int> plays;
    void AddCharacterPlay(int tableIndex) override { plays.push_back(tableIndex); }
};

MultiDimensionalArray Slot(RewardEnum kind, int minCount = 1, int maxCount = 2) {
    MultiDimensionalArray s;
    s.rewardType = kind;
    s.prizeTemplate = kPrize;
    s.icon = "Icon";
    s.minCount = minCount;
    s.maxCount = maxCount;
    return s;
}

// The tests reach into this table by index, so its order matters: coins at 0, the four cards at 1
// to 4, the bomb at 5 and the moves at 6. An appended slot gets index 7.
std::vector<MultiDimensionalArray> FullTable() {
    return {Slot(RewardEnum::Coins, 2, 5), Slot(RewardEnum::Card1), Slot(RewardEnum::Card2), Slot(RewardEnum::Card3),
            Slot(RewardEnum::Card4),       Slot(RewardEnum::Bomb),  Slot(RewardEnum::Moves)};
}

/// A machine without a claw: the catch is counted by hand, as the prizes do inside the claw at the top.
class ClawMachineTest : public EngineTest {
protected:
    ClawMachineTest() {
        if (!engine::Templates::Has(kPrize))
            engine::Templates::Register(kPrize, [] {
                auto* go = engine::GameObject::Create("Prize");
                go->AddComponent<Reward>();
                return go;
            });
        if (!engine::Templates::Has(kRow))
            engine::Templates::Register(kRow, [] {
                auto* go = engine::RectTransform::Create("Row")->gameObject();
                auto* item = go->AddComponent<PopupRewardItem>();
                item->rewardAmount = engine::GameObject::Create("Amount")->AddComponent<engine::Text>();
                item->rewardAmount->transform()->SetParent(go->transform());
                return go;
            });
    }

    GameController* Make(std::vector<MultiDimensionalArray> slots) {
        auto* root = engine::GameObject::Create("Machine");
        auto* m = root->AddComponent<GameController>();
        m->Popup = root;
        m->Rewards = std::move(slots);
        m->port = port;
        // The scripted draw returns r only for the range 0 to 10, which is the coin prize's roll,
        // and the lower bound for other ranges, so slot counts come out at their minimum. Both r
        // and shuffled are read at the time of the call, so a test may set them after Make.
        m->draws = {[this](int min, int max) {
                        ranges.emplace_back(min, max);
                        return r >= 0 && min == 0 && max == 10 ? r : min;
                    },
                    [this](std::vector<RewardEnum>& cards) { cards = shuffled; }};
        m->rewardsContainer = engine::GameObject::Create("Prizes");
        m->popupParent = engine::GameObject::Create("Rows");
        m->popupPanel = engine::GameObject::Create("Panel");
        m->popupPanel->SetActive(false);
        m->popupRewardItem = m->popupCardRewardItem = kRow;
        m->ClaimBtn = engine::GameObject::Create("Claim")->AddComponent<engine::Button>();
        m->Claimx2Btn = engine::GameObject::Create("Ad")->AddComponent<engine::Button>();
        m->Closed.Add([this] { ++closed; });
        eng.Step(0.02f);
        return m;
    }
    /// The catch counted at the top, then the panel.
    static void Catch(GameController* m, std::initializer_list<RewardEnum> caught) {
        for (RewardEnum k : caught) m->CountPrize(k);
        m->RewardResults();
    }
    /// The rows' places across the panel, in order.
    std::vector<float> RowXs(GameController* m) {
        std::vector<float> out;
        engine::Transform* rows = m->popupParent->transform();
        for (int i = 0; i < rows->childCount(); ++i)
            out.push_back(rows->GetChild(i)->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x);
        return out;
    }
    // A destroyed row can remain a child until the engine removes it. Such rows are skipped, so a
    // cleared panel reads as empty at once.
    std::vector<std::string> RowTexts(GameController* m) {
        std::vector<std::string> out;
        engine::Transform* rows = m->popupParent->transform();
        for (int i = 0; i < rows->childCount(); ++i)
            if (auto* item = rows->GetChild(i)->gameObject()->GetComponent<PopupRewardItem>();
                item && !rows->GetChild(i)->gameObject()->destroyPending())
                out.push_back(item->rewardAmount->text());
        return out;
    }

    std::shared_ptr<FakeClawPort> port = std::make_shared<FakeClawPort>();
    std::vector<RewardEnum> shuffled{RewardEnum::Card3, RewardEnum::Card1, RewardEnum::Card4, RewardEnum::Card2};
    std::vector<std::pair<int, int>> ranges;
    int r = 0;
    int closed = 0;
};

// The count of coins is held between 4 and 8 and gives the hundreds, and the roll from 0 to 9
// gives the tens. With 5 caught and a roll of 9 that is 500 + 90 = 590. From 8 coins on the prize
// is 800 whatever the roll, and 1 to 3 coins pay like 4.
TEST(ClawMachineRules, CoinPrizeGrowsWithTheCoinsCaughtBetween400And800) {
    struct Case {
        int caught, low, high;
    };
    for (Case c : {Case{1, 400, 490}, {3, 400, 490}, {4, 400, 490}, {5, 500, 590}, {6, 600, 690}, {7, 700, 790},
                   {8, 800, 800}, {20, 800, 800}}) {
        EXPECT_EQ(CoinPrize(c.caught, 0), c.low) << c.caught;
        EXPECT_EQ(CoinPrize(c.caught, 9), c.high) << c.caught;
    }
    EXPECT_EQ(CoinPrize(2, 5), 450);
}

TEST(ClawMachineRules, TwoDifferentCardKindsEnterTheCaseEachWithItsOwnSlot) {
    struct Case {
        const char* what;
        std::vector<RewardEnum> kinds, shuffled;
        std::vector<int> used;
    };
    using K = RewardEnum;
    // The first two card places in the table take the first two shuffled kinds, and further card
    // places are dropped. In the second case those places are slots 0 and 2: they turn into Card3
    // from slot 2 and Card1 from slot 4, with the coins of slot 1 between them. In the last case
    // the only card place falls to Card3, which has no slot, so the coins alone remain.
    const std::vector<K> order{K::Card3, K::Card1, K::Card4, K::Card2};
    for (const Case& c : std::vector<Case>{
             {"card slots in order", {K::Coins, K::Card1, K::Card2, K::Card3, K::Card4, K::Bomb}, order, {0, 3, 1, 5}},
             {"card slots apart", {K::Card4, K::Coins, K::Card3, K::Card2, K::Card1}, order, {2, 1, 4}},
             {"no cards", {K::Coins, K::Bomb, K::None}, order, {0, 1, 2}},
             {"a card kind without a slot is passed over", {K::Card2, K::Coins}, order, {1}},
         }) {
        std::vector<MultiDimensionalArray> slots;
        for (K k : c.kinds) slots.push_back(Slot(k));
        EXPECT_EQ(UsedSlots(slots, c.shuffled), c.used) << c.what;
    }
    // With the real shuffle, every draw holds exactly two different card kinds.
    auto table = FullTable();
    auto draws = ClawDraws::Default();
    // The pairs are ordered, so Card1 then Card3 differs from Card3 then Card1. Four kinds make 4
    // x 3 = 12 of them, and 60 shuffled draws meet more than 4 with ease.
    std::set<std::pair<K, K>> seen;
    for (int i = 0; i < 60; ++i) {
        std::vector<K> cards{K::Card1, K::Card2, K::Card3, K::Card4};
        draws.shuffle(cards);
        std::vector<K> placed;
        for (int s : UsedSlots(table, cards))
            if (IsCard(table[static_cast<std::size_t>(s)].rewardType)) placed.push_back(table[static_cast<std::size_t>(s)].rewardType);
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_NE(placed[0], placed[1]);
        seen.insert({placed[0], placed[1]});
    }
    EXPECT_GT(seen.size(), 4u) << "the pair is drawn, not fixed";
}

TEST(ClawMachineRules, TableIsCheckedWhenItLoads) {
    engine::Engine eng{engine::EngineOptions{}};
    if (!engine::Templates::Has(kPrize))
        engine::Templates::Register(kPrize, [] { return engine::GameObject::Create("Prize"); });
    EXPECT_NO_THROW(CheckRewardSlots(FullTable()));
    // A table without cards passes, and so does a None slot. Once cards are present all four kinds
    // are required, as the last case below shows by removing Card3.
    EXPECT_NO_THROW(CheckRewardSlots({Slot(RewardEnum::Coins), Slot(RewardEnum::None)}));
    struct Case {
        const char* what;
        std::function<void(std::vector<MultiDimensionalArray>&)> spoil;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{
             {"unknown kind", [](auto& t) { t[2].rewardType = static_cast<RewardEnum>(12); }, "slot 3: unknown prize kind 12"},
             {"negative count", [](auto& t) { t[0].minCount = -1; }, "slot 1: counts"},
             {"reversed counts", [](auto& t) { t[5].minCount = 4; }, "slot 6: counts from 4 to 2"},
             {"no prize object", [](auto& t) { t[6].prizeTemplate = "Nowhere"; }, "slot 7: no prize object"},
             {"a card kind missing", [](auto& t) { t.erase(t.begin() + 3); }, "none for card 3"},
         }) {
        // Every case spoils a fresh table, so the errors do not add up. The messages number slots
        // from 1: index 2 is reported as slot 3.
        auto table = FullTable();
        c.spoil(table);
        try {
            CheckRewardSlots(table);
            ADD_FAILURE() << c.what << " passed";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST_F(ClawMachineTest, InitMachineThrowsEachUsedSlotsDrawnCountAndTwoCardKinds) {
    auto* m = Make(FullTable());
    m->InitMachine();
    // The prizes are thrown in over time, so the case is counted only after throwing() has ended.
    eng.RunFor(2.0);
    EXPECT_FALSE(m->throwing());
    std::multiset<RewardEnum> inCase;
    engine::Transform* prizes = m->rewardsContainer->transform();
    for (int i = 0; i < prizes->childCount(); ++i)
        inCase.insert(prizes->GetChild(i)->gameObject()->GetComponent<Reward>()->rewardType);
    // The draws give each slot its lower count: 2 coins, one of each of the first two shuffled cards, a bomb, moves.
    EXPECT_EQ(inCase, (std::multiset<RewardEnum>{RewardEnum::Coins, RewardEnum::Coins, RewardEnum::Card3,
                                                  RewardEnum::Card1, RewardEnum::Bomb, RewardEnum::Moves}));
    EXPECT_TRUE(log.Contains(" = 2"));
    EXPECT_EQ(port->sounds.front(), "ClawMachinePullingReward");
    // An opening after an unclaimed one starts from an empty case.
    m->InitMachine();
    eng.RunFor(2.0);
    int live = 0;
    // Prizes of the first opening may still hang on the container while they wait to be destroyed,
    // so only the others count.
    for (int i = 0; i < prizes->childCount(); ++i) live += prizes->GetChild(i)->gameObject()->destroyPending() ? 0 : 1;
    EXPECT_EQ(live, 6);
}

TEST_F(ClawMachineTest, ClaimPaysCoinsAndOnePlayPerCardKindOnceThenClosesASecondLater) {
    auto table = FullTable();
    table.push_back(Slot(RewardEnum::None));
    auto* m = Make(table);
    // Three coins pay as four, which is 400, and the roll adds 30, hence the row of 430. The other
    // rows show plain counts: two of Card2, one bomb and one None.
    r = 3;
    Catch(m, {RewardEnum::Coins, RewardEnum::Coins, RewardEnum::Coins, RewardEnum::Card2, RewardEnum::Card2,
              RewardEnum::Bomb, RewardEnum::None});
    EXPECT_TRUE(m->popupPanel->activeSelf());
    EXPECT_EQ(RowTexts(m), (std::vector<std::string>{"430", "2", "1", "1"}));
    // Four rows are centred around 0, so row i stands at (i - 1.5) times rowWidth: the first at
    // -1.5 widths and the last at +1.5.
    const float w = m->rowWidth;
    EXPECT_EQ(RowXs(m), (std::vector<float>{-1.5f * w, -0.5f * w, 0.5f * w, 1.5f * w})) << "side by side, centred";
    EXPECT_TRUE(m->ClaimBtn->interactable());
    m->ClaimRewards();
    m->ClaimRewards();
    m->DoubleReward();
    EXPECT_EQ(port->coins, 430);
    EXPECT_EQ(port->plays, std::vector<int>{1}) << "two copies of a card give one play";
    EXPECT_EQ(port->saves, 1);
    EXPECT_TRUE(log.Contains("Here reward index: 7"));
    EXPECT_FALSE(m->ClaimBtn->interactable());
    EXPECT_FALSE(m->Claimx2Btn->interactable());
    // 0.9 s falls just short of the closing delay and 1.1 s just past it, which pins the one
    // second from both sides.
    eng.RunFor(0.9);
    EXPECT_EQ(closed, 0);
    eng.RunFor(0.2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_FALSE(m->popupPanel->activeSelf());
    EXPECT_TRUE(RowTexts(m).empty());
    for (const auto& slot : m->Rewards) EXPECT_EQ(slot.rewardAmount, 0);
    EXPECT_EQ(port->coins, 430);
}

TEST_F(ClawMachineTest, RewardedAdAddsOneHundredToTheCoinPrizeAndPaysOnce) {
    auto* m = Make(FullTable());
    // Two coins with a roll of 5 make 450, and the ad adds a flat 100, giving 550. The reward pays
    // at once without a press on the claim, and after it both DoubleReward and ClaimRewards must
    // do nothing.
    r = 5;
    Catch(m, {RewardEnum::Coins, RewardEnum::Coins});
    ASSERT_TRUE(m->Claimx2Btn->interactable());
    m->CallRewardedAd();
    m->CallRewardedAd();
    EXPECT_EQ(port->adsShown, 1);
    EXPECT_FALSE(m->Claimx2Btn->interactable());
    EXPECT_TRUE(m->ClaimBtn->interactable()) << "the claim stays open while the ad runs";
    port->Reward();
    EXPECT_EQ(RowTexts(m), std::vector<std::string>{"550"});
    EXPECT_EQ(port->coins, 550);
    m->DoubleReward();
    m->ClaimRewards();
    EXPECT_EQ(port->coins, 550);
    eng.RunFor(1.1);
    EXPECT_EQ(closed, 1);
}

// The claim comes before the ad's reward: 450 is paid, and the reward that follows must neither
// add its 100 nor close the machine a second time.
TEST_F(ClawMachineTest, AnAdThatNeverRewardsLeavesTheClaimOpenAndALateRewardPaysNothing) {
    auto* m = Make(FullTable());
    r = 5;
    Catch(m, {RewardEnum::Coins});
    m->CallRewardedAd();
    ASSERT_TRUE(m->ClaimBtn->interactable());
    m->ClaimRewards();
    port->Reward();
    EXPECT_EQ(port->coins, 450);
    eng.RunFor(1.1);
    EXPECT_EQ(closed, 1);
}

TEST_F(ClawMachineTest, CatchWithoutCoinsHasNoBonusToRaiseAndAnEmptyCatchPaysNothing) {
    auto* m = Make(FullTable());
    Catch(m, {RewardEnum::Card4});
    // The ad raises the coin prize, so without coins its button is off, and a direct call has to
    // be refused as well.
    EXPECT_FALSE(m->Claimx2Btn->interactable());
    m->CallRewardedAd();
    EXPECT_EQ(port->adsShown, 0);
    m->ClaimRewards();
    EXPECT_EQ(port->coins, 0);
    EXPECT_EQ(port->plays, std::vector<int>{3});
    eng.RunFor(1.1);
    ASSERT_EQ(closed, 1);

    // Nothing held: an empty panel whose claim pays nothing and still closes the machine.
    m->gameObject()->SetActive(true);
    Catch(m, {});
    EXPECT_TRUE(m->popupPanel->activeSelf());
    EXPECT_TRUE(RowTexts(m).empty());
    EXPECT_TRUE(m->ClaimBtn->interactable());
    m->ClaimRewards();
    EXPECT_EQ(port->coins, 0);
    EXPECT_EQ(port->plays.size(), 1u);
    eng.RunFor(1.1);
    EXPECT_EQ(closed, 2);
}

// The bad kind stops the opening before a prize is thrown. The machine still raises Closed, so
// whoever waits for it is not left hanging, and a claim afterwards does not even save.
TEST_F(ClawMachineTest, BrokenTableThrowsNothingInPaysNothingAndCloses) {
    auto table = FullTable();
    table[0].rewardType = static_cast<RewardEnum>(40);
    auto* m = Make(table);
    m->InitMachine();
    eng.RunFor(1.0);
    EXPECT_EQ(m->rewardsContainer->transform()->childCount(), 0);
    EXPECT_TRUE(log.Contains("slot 1: unknown prize kind 40"));
    EXPECT_EQ(closed, 1);
    m->ClaimRewards();
    EXPECT_EQ(port->saves, 0);
}

}  // namespace
