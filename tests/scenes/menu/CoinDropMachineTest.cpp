// The coin-drop machine in the real menu scene on the virtual clock: the popup chain opens it, the coin is
// dropped from points across its sweep, falls through the pegs under 2D physics and reports the one slot it
// lands in; the caught prize flies until the claim, which plays the confetti and pays into the profile.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Sprite.h"
#include "menu/coindrop/CoinDropPort.h"
#include "menu/coindrop/GameController.h"

namespace vq::testing {
namespace {

using DropGame::GameController;
using platform::DateTime;

/// The menu's own port, with a record of the sounds the machine plays.
class RecordingPort : public DropGame::MenuCoinDropPort {
public:
    std::vector<std::string> sounds;
    std::function<void(const std::string&)> onSound;

    void PlaySFX(const std::string& name) override {
        sounds.push_back(name);
        if (onSound) onSound(name);
        MenuCoinDropPort::PlaySFX(name);
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), name)); }
};

class CoinDropSceneTest : public MenuSceneTest {
protected:
    CoinDropSceneTest() {
        // Only the coin drop's step of the popup chain is due.
        P1().ThreeAdsPopupTime = P1().FreeCharactersEvery36hTime = DateTime::Now().AddHours(50);
        P1().TryEventPopupTime = DateTime::Now().AddHours(40);
        P1().WeekendPiggyData.Date = DateTime::Today();
        engine::PlayerPrefs::SetInt("RatePopupShowed", 0);
        P1().CoinDropPopupTime = DateTime::Now().AddHours(-1);
    }

    GameController* OpenMachine() {
        OpenMenu();
        Run(1.5);  // the prizes appear one by one, then the coin sweeps
        if (!View().coinDropMachine.Shown()) return nullptr;
        auto* m = View().coinDropMachine.instance->GetComponentInChildren<GameController>(true);
        port = std::make_shared<RecordingPort>();
        m->port = port;
        return m;
    }
    static float CoinX(GameController* m) { return m->coinObject->transform()->localPosition().x; }
    /// Waits until the sweeping coin is at `x`, then drops it there.
    bool DropAt(GameController* m, int x) {
        if (!RunUntil([&] { return m->coinObject && std::lround(CoinX(m)) == x; }, 10)) return false;
        m->DropCoin();
        return true;
    }
    engine::GameObject* Control(GameController* m, const std::string& name) { return Child(m->gameObject(), name); }
    /// The animator and the picture of the prize standing in slot `i`.
    engine::Animator* PrizeAnimator(GameController* m, int i) {
        return m->rewardSpawnPosition.at(i)->GetComponentInChildren<engine::Animator>(true);
    }

    std::shared_ptr<RecordingPort> port;
};

TEST_F(CoinDropSceneTest, ACoinDroppedAnywhereOnItsSweepFallsIntoASlotAndReportsItOnce) {
    GameController* m = OpenMachine();
    ASSERT_NE(m, nullptr);
    // Slot i spans x from -450 + 180 i to -270 + 180 i on the board; the dividers stand between them.
    std::set<int> slotsReached;
    for (int x : {-400, -260, -90, 0, 40, 170, 300, 400}) {
        SCOPED_TRACE("dropped at x = " + std::to_string(x));
        float reportedAt = NAN;
        port->sounds.clear();
        port->onSound = [&](const std::string& name) {
            if (name == "MiniGameRewardsPopup") reportedAt = CoinX(m);
        };
        ASSERT_TRUE(DropAt(m, x));
        ASSERT_TRUE(RunUntil([&] { return Shown(Control(m, "PrizePanel")); }, 20)) << "the coin never reached a slot";
        const int slot = m->CollectedRewardIndex();
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, DropGame::kSlotCount);
        slotsReached.insert(slot);
        EXPECT_GE(reportedAt, -450.0f + 180.0f * slot);
        EXPECT_LE(reportedAt, -270.0f + 180.0f * slot);
        // The coin settles in its slot without a second report.
        Run(3.0);
        EXPECT_EQ(port->Count("MiniGameRewardsPopup"), 1);
        EXPECT_EQ(m->CollectedRewardIndex(), slot);
        EXPECT_NEAR(CoinX(m), -360.0f + 180.0f * slot, 90.0f);
        EXPECT_EQ(port->Count("PlinkoHitBall"), 1);
        // A new coin sweeps from the start again, with the panel put away.
        m->ResetGame();
        EXPECT_FALSE(Shown(Control(m, "PrizePanel")));
        EXPECT_FALSE(m->isDrop);
    }
    EXPECT_GE(slotsReached.size(), 3u) << "drops across the sweep reach slots across the board";
}

TEST_F(CoinDropSceneTest, TheCaughtPrizeFliesUntilTheClaimWhichPlaysTheConfettiAndPaysOnce) {
    GameController* m = OpenMachine();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(DropAt(m, 0));
    ASSERT_TRUE(RunUntil([&] { return Shown(Control(m, "PrizePanel")); }, 20));
    const int slot = m->CollectedRewardIndex();
    engine::Animator* caught = PrizeAnimator(m, slot);
    ASSERT_NE(caught, nullptr);
    engine::Transform* picture = caught->transform();
    const engine::Vector3 rest = picture->localPosition();
    Run(0.4);
    EXPECT_TRUE(caught->IsInState("RewardFly"));
    EXPECT_GT(picture->localPosition().y, rest.y + 10.0f) << "the caught prize rises out of its slot";
    for (int i = 0; i < DropGame::kSlotCount; ++i) {
        if (i != slot) {
            EXPECT_TRUE(PrizeAnimator(m, i)->IsInState("Idle")) << "slot " << i;
        }
    }

    const int coins = P1().Coins;
    const int prize = m->RewardSlots.at(slot).rewardAmount;
    ASSERT_FALSE(m->confetiEffect->isPlaying());
    Tap(Control(m, "ClaimBtn"));
    EXPECT_TRUE(m->confetiEffect->isPlaying());
    auto texture = m->confetiEffect->renderer()->currentMaterial()->mainTexture();
    ASSERT_TRUE(texture);
    auto confettiPicture = engine::Resources::Load<engine::Sprite>(m->RewardSlots.at(slot).confetiIcon);
    ASSERT_TRUE(confettiPicture) << "the slot's confetti picture is drawn";
    EXPECT_EQ(texture, confettiPicture->texture());
    Tap(Control(m, "ClaimBtn"));
    Run(0.2);
    EXPECT_TRUE(caught->IsInState("Idle"));
    EXPECT_FLOAT_EQ(picture->localPosition().y, rest.y) << "back in its slot";
    EXPECT_EQ(P1().Coins, coins + prize);
    ASSERT_TRUE(RunUntil([&] { return !View().coinDropMachine.instance; }, 2)) << "the menu destroys it once closed";
    EXPECT_EQ(P1().Coins, coins + prize);
}

}  // namespace
}  // namespace vq::testing
