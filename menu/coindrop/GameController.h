#pragma once
// The coin-drop machine: a coin sweeps above a board of pegs, the player drops it, it falls under 2D physics
// into one of five slots, and the slot's prize is shown to claim (or to raise by 50 with a rewarded ad first).
// Only gold reaches the profile, as coins; the other kinds count on the machine's own counters, which start at
// 0 with every instance. One second after the claim the machine raises Closed; its opener then destroys it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/coindrop/CoinDropPort.h"

namespace engine {
class PhysicsWorld2D;
}

namespace vq::DropGame {

enum class RewardEnum { None = 0, Gold = 1, Energy = 2, Gem1 = 3, Gem2 = 4, Gem3 = 5, Gem4 = 6, Money = 7 };

/// One slot's prize as the layout sets it: its kind, the template of its prize object (with an animator in
/// its children that flies the prize while its "isRewardFly" is set), the panel's picture, the confetti's
/// picture and the amount.
struct MultiDimensionalArray {
    RewardEnum rewardType = RewardEnum::None;
    std::string prizeTemplate;
    std::string icon;
    std::string confetiIcon;
    int rewardAmount = 0;
};

/// The number of slots on the board, tagged "Slot01" to "Slot05".
inline constexpr int kSlotCount = 5;

/// Checks the layout's table before the machine runs: exactly one entry and one anchor per slot, kinds within
/// the enumeration, amounts of 0 or more. Throws std::invalid_argument naming the slot that is wrong.
void CheckRewardSlots(const std::vector<MultiDimensionalArray>& slots, std::size_t anchors);

/// The slot index a collider tag names ("Slot01" is 0), or -1 for any other tag.
int SlotIndexOfTag(const std::string& tag);

/// On each prize object: the label of its amount.
class Reward : public engine::Component {
public:
    engine::Ref<engine::Text> rewardAmountText;
};

class GameController : public engine::Component {
public:
    GameController();
    ~GameController() override;

    // Set by the layout.
    std::vector<MultiDimensionalArray> RewardSlots;
    std::vector<engine::Ref<engine::GameObject>> rewardSpawnPosition;
    /// Template key of the coin (a kinematic 2D body with a CoinObject).
    std::string coinTemplate;
    int minXLimit = -300, maxXLimit = 300;
    engine::Ref<engine::GameObject> popupPanel, coinContainer;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Button> dropButton, claimButton, adButton;
    engine::Ref<engine::Text> rewardAmount;
    /// The counters' labels, in the order of the kinds Gold to Money.
    std::array<engine::Ref<engine::Text>, 7> totalTexts;
    /// Played at the claim, with the slot's confetti picture.
    engine::Ref<engine::ParticleSystem> confetiEffect;
    /// The board's world; the coin joins it when it is made.
    std::shared_ptr<engine::PhysicsWorld2D> world;
    /// The game's services; the menu's when none is set.
    std::shared_ptr<CoinDropPort> port;

    /// The counters (Gold to Money) and each one's value before its last change.
    std::array<int, 7> totals{}, previous{};
    int rewardMultiplier = 1;
    float coinSpeedTime = 0.0f;
    float waitTime = 0.1f;
    bool isDrop = false;
    std::string moveDirection = "Left";
    engine::Vector3 coinStartPosition{0.0f, 780.0f, 0.0f};
    engine::Ref<engine::GameObject> coinObject;
    /// Raised one second after the claim.
    engine::Event<> Closed;

    /// The live machine, through which the coin reports its slot.
    static GameController* ins() { return ins_.get(); }
    int CollectedRewardIndex() const { return collectedRewardIndex_; }
    void SetCollectedRewardIndex(int index) { collectedRewardIndex_ = index; }
    /// The prize has been paid (a claim after that pays nothing).
    bool claimed() const { return claimed_; }

    /// Checks the table, makes the coin and the prizes, then starts the sweep.
    void Start() override;
    /// Drop button: the coin falls.
    void DropCoin();
    /// Claim button: pays the prize once and closes a second later.
    void ClaimReward();
    /// Ad button: a rewarded ad that adds 50 to the prize and claims it.
    void CallRewardedAd();
    /// The ad's reward: adds 50 to the slot's amount and claims.
    void DoubleReward();
    /// A new coin at the start, sweeping again.
    void ResetGame();
    /// Raises Closed.
    void Close();
    /// Shows the prize panel for the slot the coin fell into.
    void RewardResults();

private:
    engine::Routine Begin();
    engine::Routine Sweep();
    engine::Routine CountUp();
    void MakeCoin();
    void SetButtons(bool panelOpen);
    /// Sets "isRewardFly" on the animator of the caught slot's prize.
    void SetRewardFly(bool fly);

    static inline engine::Ref<GameController> ins_;
    int collectedRewardIndex_ = -1;
    bool claimed_ = false;
    bool adPending_ = false;
};

/// On the coin: reports the first slot it falls into.
class CoinObject : public engine::Component {
public:
    bool collisitonDetected = false;

    /// Marks the coin as reported and shows that slot's prize.
    void SetRewardIndex(int index);
    /// Reports the slot of the first slot sensor the coin enters.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace vq::DropGame
