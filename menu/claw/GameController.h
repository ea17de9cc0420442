#pragma once
// The claw machine: prizes are thrown into a glass case under 2D physics (coins, two of the four character
// cards and the other kinds the layout lists), the player moves the claw with two hold-to-move buttons and
// pulls once; every prize held inside the claw when it is back at the top is counted, listed on the prize
// panel and claimed (or the coins raised by 100 with a rewarded ad first). Coins and character plays reach the
// profile. One second after the claim the machine clears itself, hides and raises Closed; its opener keeps it
// and opens it again later.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/claw/ClawMachinePort.h"

namespace engine {
class PhysicsWorld2D;
}

namespace vq::ClawMachine {

enum class RewardEnum { None = 0, Coins = 1, Bomb = 2, Magnet = 3, Matching = 4, Moves = 5, Card1 = 6, Card2 = 7,
                        Card3 = 8, Card4 = 9 };

constexpr bool IsCard(RewardEnum k) { return k >= RewardEnum::Card1 && k <= RewardEnum::Card4; }

/// One prize slot as the layout sets it.
struct MultiDimensionalArray {
    RewardEnum rewardType = RewardEnum::None;
    /// Template key of the prize (a dynamic 2D body with a collider and a Reward).
    std::string prizeTemplate;
    /// The panel row's picture.
    std::string icon;
    /// How many to throw in: from minCount up to, not including, maxCount (minCount when they are equal).
    int minCount = 0, maxCount = 0;
    /// The count caught; the coin amount once the panel shows it; 0 after a reset.
    int rewardAmount = 0;
    /// The amount label of the slot's panel row, while there is one.
    engine::Ref<engine::Text> text;
};

/// Checks the layout's table before prizes are thrown in: kinds within the enumeration, counts of 0 or more
/// with minCount no above maxCount, known prize templates, and a slot for each of the four card kinds as soon
/// as one card slot is listed (a drawn card kind looks its slot up). Throws std::invalid_argument naming the slot.
void CheckRewardSlots(const std::vector<MultiDimensionalArray>& slots);

/// The slots that enter the case, in order: each card slot met while cards may still be placed stands for the
/// slot of the next of `shuffledCards`, two cards at most; card slots after that are skipped; every other slot
/// is used as it is.
std::vector<int> UsedSlots(const std::vector<MultiDimensionalArray>& slots, std::vector<RewardEnum> shuffledCards);

/// The coins paid for `caught` coins with the draw r in [0, 10): min(800, max(400, 10 r + b)), where
/// b = min(800, max(400, 100 caught)).
int CoinPrize(int caught, int r);

/// The machine's random draws; the engine's generator and the cryptographic shuffle unless a test sets others.
struct ClawDraws {
    /// An integer in [min, max), min when the range is empty.
    std::function<int(int, int)> range;
    std::function<void(std::vector<RewardEnum>&)> shuffle;
    static ClawDraws Default();
};

class ClawController;

class GameController : public engine::Component {
public:
    GameController();
    ~GameController() override;

    // Set by the layout.
    engine::Ref<ClawController> clawController;
    /// The machine's root, hidden at close and shown again by the opener.
    engine::Ref<engine::GameObject> Popup;
    std::vector<MultiDimensionalArray> Rewards;
    /// Scale of the impulse that throws a prize in.
    int jumpForce = 1;
    engine::Ref<engine::GameObject> rewardsContainer, popupPanel, popupParent;
    /// Template keys of a panel row for coins and other kinds, and for cards.
    std::string popupRewardItem, popupCardRewardItem;
    engine::Ref<engine::Button> ClaimBtn, Claimx2Btn;
    engine::Ref<engine::GameObject> spawnPositionL, spawnPositionR;
    /// Played at a coin payment.
    engine::Ref<engine::ParticleSystem> confetiEffect;
    /// The case's world; the prizes join it when they are thrown in.
    std::shared_ptr<engine::PhysicsWorld2D> world;
    /// The game's services; the menu's when none is set.
    std::shared_ptr<ClawMachinePort> port;
    ClawDraws draws = ClawDraws::Default();
    /// Width of one panel row.
    float rowWidth = 220.0f;

    /// Factor on the coin payment; back to 1 after every claim.
    int rewardMultiplier = 1;
    /// Seconds between two prizes thrown in.
    float waitTime = 0.08f;
    /// The impulse direction of the last prize thrown in.
    engine::Vector2 jump;
    /// Raised at close.
    engine::Event<> Closed;

    /// The live machine, through which the claw and the prizes report.
    static GameController* ins() { return ins_.get(); }
    /// The claw is back at the top and its catch may be counted.
    bool RewardsCollected() const { return rewardsCollected_; }
    void SetRewardsCollected(bool on) { rewardsCollected_ = on; }
    /// The catch has been paid (a claim after that pays nothing).
    bool claimed() const { return claimed_; }
    /// The prizes are still being thrown in.
    bool throwing() const { return throwing_; }

    /// Takes the live-machine place when no live machine holds it.
    void Awake() override;
    /// Clears what an earlier opening left, then throws the prizes in (called by the opener).
    void InitMachine();
    /// Pull button: the claw goes down.
    void PullReward();
    /// A prize of this kind was counted inside the claw: one more for every slot of its kind.
    void CountPrize(RewardEnum kind);
    /// Called by the claw once it is back at the top: builds and shows the prize panel.
    void RewardResults();
    /// Claim button: pays the catch once and closes a second later.
    void ClaimRewards();
    /// Ad-bonus button: a rewarded ad that adds 100 to the coin prize and claims it.
    void CallRewardedAd();
    /// The ad's reward: +100 on the coin prize, then the claim.
    void DoubleReward();
    /// Clears the panel, prizes and counts and puts the claw back; then hides and raises Closed.
    void Close();
    /// Clears the panel, prizes and counts and puts the claw back.
    void ResetGame();

private:
    engine::Routine ThrowIn();
    void ThrowPrize(const MultiDimensionalArray& slot);
    void SetPanelButtons();
    bool HasCoinRow() const;

    static inline engine::Ref<GameController> ins_;
    bool rewardsCollected_ = false;
    bool throwing_ = false;
    bool panelShown_ = false;
    bool claimed_ = false;
    bool adPending_ = false;
};

/// On each prize: its kind and whether it has been counted.
class Reward : public engine::Component {
public:
    RewardEnum rewardType = RewardEnum::None;
    bool collisitonDetected = false;

    /// Counts the prize once when it is inside the claw at the top.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

/// A row of the prize panel.
class PopupRewardItem : public engine::Component {
public:
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmount;
};

}  // namespace vq::ClawMachine
