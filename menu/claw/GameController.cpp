/*
 * Runs a round of the claw machine from throwing the prizes in to paying for the catch.
 * InitMachine clears the last round, checks the slots and starts ThrowIn; PullReward then hands
 * over to the ClawController. Once the claw is back at the top, caught prizes report through
 * CountPrize, and RewardResults turns the counts into panel rows. ClaimRewards pays them, directly
 * or through DoubleReward after an ad, and schedules Close. The slots' rewardAmount carries the
 * catch through all these steps, while panelShown_, claimed_ and adPending_ decide which of them
 * may run.
 */
#include "menu/claw/GameController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/fx/Sprite.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/random/RandomExtensions.h"
#include "menu/claw/ClawController.h"

namespace vq::ClawMachine {

namespace {

constexpr int kAdBonus = 100;
// How many different card kinds one round throws in.
constexpr int kCardsPlaced = 2;

std::string SlotName(std::size_t i) { return "claw-machine slot " + std::to_string(i + 1) + ": "; }

/// Destroys every child of the object.
void Clear(engine::GameObject* parent) {
    if (!parent) return;
    engine::Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

}  // namespace

// Throws std::invalid_argument on the first slot that breaks a rule, naming slots from 1. A slot
// whose maxCount is 0 needs no prize object.
void CheckRewardSlots(const std::vector<MultiDimensionalArray>& slots) {
    bool anyCard = false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const MultiDimensionalArray& s = slots[i];
        int kind = static_cast<int>(s.rewardType);
        if (kind < 0 || kind > static_cast<int>(RewardEnum::Card4))
            throw std::invalid_argument(SlotName(i) + "unknown prize kind " + std::to_string(kind));
        if (s.minCount < 0 || s.maxCount < s.minCount)
            throw std::invalid_argument(SlotName(i) + "counts from " + std::to_string(s.minCount) + " to " +
                                        std::to_string(s.maxCount));
        if (s.maxCount > 0 && !engine::Templates::Has(s.prizeTemplate))
            throw std::invalid_argument(SlotName(i) + "no prize object \"" + s.prizeTemplate + "\"");
        anyCard = anyCard || IsCard(s.rewardType);
    }
    // Once a layout has one card slot it needs all four kinds, since the shuffle may put any of
    // them first and UsedSlots has to find a slot for it.
    if (!anyCard) return;
    for (int k = static_cast<int>(RewardEnum::Card1); k <= static_cast<int>(RewardEnum::Card4); ++k)
        if (std::none_of(slots.begin(), slots.end(),
                         [k](const MultiDimensionalArray& s) { return static_cast<int>(s.rewardType) == k; }))
            throw std::invalid_argument("the claw machine lists card slots but none for card " +
                                        std::to_string(k - static_cast<int>(RewardEnum::Card1) + 1));
}

// Returns the slot indices to throw from, in order. Other slots go in as they stand; a card slot
// only marks a turn, and the shuffled list decides which card takes it. With slots Coins, Card1,
// Card2, Card3, Card4 and a shuffle starting Card3, Card1, the result is 0, 3, 1: the first card
// turn takes index 3, the second index 1, and the last two card slots are passed over.
std::vector<int> UsedSlots(const std::vector<MultiDimensionalArray>& slots, std::vector<RewardEnum> shuffledCards) {
    std::vector<int> used;
    int cardsLeft = kCardsPlaced;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!IsCard(slots[i].rewardType)) {
            used.push_back(static_cast<int>(i));
            continue;
        }
        if (cardsLeft == 0 || shuffledCards.empty()) continue;
        RewardEnum kind = shuffledCards.front();
        shuffledCards.erase(shuffledCards.begin());
        --cardsLeft;
        auto it = std::find_if(slots.begin(), slots.end(), [kind](const MultiDimensionalArray& s) { return s.rewardType == kind; });
        if (it != slots.end()) used.push_back(static_cast<int>(it - slots.begin()));
    }
    return used;
}

// The result stays within 400 to 800. One piece with r = 7 gives a base of 400 and a prize of 470;
// six pieces with r = 3 give 600 + 30 = 630; from eight pieces on it is 800 whatever r is.
int CoinPrize(int caught, int r) {
    int base = std::min(800, std::max(400, 100 * caught));
    return std::min(800, std::max(400, 10 * r + base));
}

// The upper bound of range is left out of the draw; ThrowPrize relies on that for its two spawn
// sides and its 1 to 3 units down.
ClawDraws ClawDraws::Default() {
    return {[](int min, int max) { return engine::Random::Range(min, max); },
            [](std::vector<RewardEnum>& cards) { RandomExtensions::Shuffle(cards); }};
}

// The name must match the one given to Invoke and CancelInvoke below.
GameController::GameController() { BindMethod("Close", &GameController::Close); }

GameController::~GameController() = default;

// A port set beforehand is kept. InitMachine repeats both steps, so it does not depend on this
// having run.
void GameController::Awake() {
    if (!ins_) ins_ = this;
    if (!port) port = std::make_shared<MenuClawMachinePort>();
}

void GameController::InitMachine() {
    if (!ins_) ins_ = this;
    if (!port) port = std::make_shared<MenuClawMachinePort>();
    // Whatever an earlier opening left (a catch not claimed, prizes in the case) goes first.
    ResetGame();
    try {
        CheckRewardSlots(Rewards);
    } catch (const std::invalid_argument& e) {
        // A broken layout pays nothing and lets the menu go on.
        engine::Debug::LogError(e.what());
        if (clawController) clawController->ClawControlButtonsSettings(false);
        Close();
        return;
    }
    StartCoroutine(ThrowIn());
}

engine::Routine GameController::ThrowIn() {
    throwing_ = true;
    port->PlaySFX("ClawMachinePullingReward");
    // The coroutine is suspended after each prize, so it walks its own copy: the slot reference
    // held across the wait stays valid even if Rewards changes meanwhile.
    const std::vector<MultiDimensionalArray> slots = Rewards;
    std::vector<RewardEnum> cards{RewardEnum::Card1, RewardEnum::Card2, RewardEnum::Card3, RewardEnum::Card4};
    draws.shuffle(cards);
    for (int index : UsedSlots(slots, cards)) {
        const MultiDimensionalArray& slot = slots[static_cast<std::size_t>(index)];
        int count = draws.range(slot.minCount, slot.maxCount);
        engine::Debug::Log(" = " + std::to_string(count));
        for (int n = 0; n < count; ++n) {
            ThrowPrize(slot);
            co_await engine::WaitForSeconds{waitTime};
        }
    }
    throwing_ = false;
}

// Picks a side, then a sideways push of -2 to 2 and the downward one, both scaled by jumpForce.
// Without a spawn point on the chosen side the prize stays where the template puts it.
void GameController::ThrowPrize(const MultiDimensionalArray& slot) {
    engine::GameObject* spawn = (draws.range(0, 2) == 0 ? spawnPositionL : spawnPositionR).get();
    engine::Transform* parent = rewardsContainer ? rewardsContainer->transform() : transform();
    // The downward part of the throw: 1 to 3 units down.
    jump = {static_cast<float>(draws.range(-2, 3)), static_cast<float>(-draws.range(1, 4))};
    engine::GameObject* prize = engine::Templates::Instantiate(slot.prizeTemplate, parent);
    if (!prize) return;
    if (spawn) prize->transform()->SetPosition(spawn->transform()->position());
    prize->transform()->SetRotation(transform()->rotation());
    // The prize carries its own kind, which Reward later passes to CountPrize.
    if (Reward* r = prize->GetComponent<Reward>()) r->rewardType = slot.rewardType;
    if (auto* body = prize->GetComponent<engine::Body2D>()) {
        body->SetType(engine::BodyType2D::Dynamic);
        if (world) body->Attach(world);
        body->AddImpulse({jump.x * static_cast<float>(jumpForce), jump.y * static_cast<float>(jumpForce)});
    }
}

// A press outside Aiming makes no sound and starts nothing.
void GameController::PullReward() {
    if (!clawController || clawController->phase() != ClawController::Phase::Aiming) return;
    port->PlaySFX("ClawMachineButton");
    clawController->PullingReward();
}

// Until RewardResults runs, rewardAmount is a number of pieces caught; for coins it is a sum of
// money after that.
void GameController::CountPrize(RewardEnum kind) {
    for (MultiDimensionalArray& slot : Rewards)
        if (slot.rewardType == kind) ++slot.rewardAmount;
}

void GameController::RewardResults() {
    // A second run would feed an already converted coin sum through CoinPrize again.
    if (panelShown_) return;
    Clear(popupParent.get());
    int row = 0;
    // Counted ahead because centring needs the total: three rows stand at -1, 0 and 1 times
    // rowWidth, two at -0.5 and 0.5.
    int rows = static_cast<int>(std::count_if(Rewards.begin(), Rewards.end(),
                                              [](const MultiDimensionalArray& s) { return s.rewardAmount > 0; }));
    for (MultiDimensionalArray& slot : Rewards) {
        if (slot.rewardAmount <= 0) continue;
        // Converted in place, so the panel and the payout use the same sum. Three pieces with a
        // draw of 4 give 400 + 40 = 440.
        if (slot.rewardType == RewardEnum::Coins) slot.rewardAmount = CoinPrize(slot.rewardAmount, draws.range(0, 10));
        const std::string& key = IsCard(slot.rewardType) ? popupCardRewardItem : popupRewardItem;
        engine::GameObject* go =
            engine::Templates::Instantiate(key, popupParent ? popupParent->transform() : transform());
        PopupRewardItem* item = go ? go->GetComponent<PopupRewardItem>() : nullptr;
        // The slot keeps its amount and is still paid on a claim, but without a text HasCoinRow
        // does not see it.
        if (!item) {
            engine::Debug::LogError("the claw machine has no panel row \"" + key + "\"");
            continue;
        }
        // The rows side by side, centred.
        if (auto* rect = go->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({(static_cast<float>(row) - (rows - 1) / 2.0f) * rowWidth, 0.0f});
        ++row;
        if (item->rewardIcon) item->rewardIcon->SetSprite(engine::Sprite::LoadOrPanel(slot.icon, slot.icon, 128, 128));
        if (item->rewardAmount) item->rewardAmount->SetText(std::to_string(slot.rewardAmount));
        slot.text = item->rewardAmount;
    }
    // An empty catch gets here too: the panel opens without rows, and a claim then only saves and
    // closes.
    panelShown_ = true;
    if (popupPanel) popupPanel->SetActive(true);
    SetPanelButtons();
    port->PlaySFX("MiniGameRewardsPopup");
}

bool GameController::HasCoinRow() const {
    return std::any_of(Rewards.begin(), Rewards.end(), [](const MultiDimensionalArray& s) {
        return s.rewardType == RewardEnum::Coins && s.rewardAmount > 0 && s.text;
    });
}

// Works the buttons out from the flags alone, so it has to be called after each change to them.
// The ad's state is read only at these moments, which is why CallRewardedAd asks again.
void GameController::SetPanelButtons() {
    if (ClaimBtn) ClaimBtn->SetInteractable(panelShown_ && !claimed_);
    // The bonus raises a coin prize; a catch without coins has none to raise.
    if (Claimx2Btn)
        Claimx2Btn->SetInteractable(panelShown_ && !claimed_ && !adPending_ && HasCoinRow() && port &&
                                    port->IsRewardedAdLoaded());
}

void GameController::ClaimRewards() {
    // One catch per pull: a second tap, a late ad reward or a claim before the panel pays nothing.
    if (!panelShown_ || claimed_) return;
    // Set ahead of the payout, so another call finds the catch already taken.
    claimed_ = true;
    port->PlaySFX("Coins");
    SetPanelButtons();
    for (std::size_t i = 0; i < Rewards.size(); ++i) {
        const MultiDimensionalArray& slot = Rewards[i];
        if (slot.rewardAmount <= 0) continue;
        switch (slot.rewardType) {
            case RewardEnum::Coins:
                port->AddCoins(slot.rewardAmount * rewardMultiplier);
                if (confetiEffect) confetiEffect->Play();
                break;
            // The distance from Card1 is the place in the character table, so Card3 gives 2; this
            // needs the four card values to stay consecutive and in order.
            case RewardEnum::Card1:
            case RewardEnum::Card2:
            case RewardEnum::Card3:
            case RewardEnum::Card4:
                // One play, whatever the number of copies caught.
                port->AddCharacterPlay(static_cast<int>(slot.rewardType) - static_cast<int>(RewardEnum::Card1));
                break;
            case RewardEnum::Bomb:
            case RewardEnum::Magnet:
            case RewardEnum::Matching:
            case RewardEnum::Moves: break;
            default:
                engine::Debug::LogWarning(
                    "Reward can not be given unless Reward Categorgy selected for this slot... Here reward index: " +
                    std::to_string(i));
                break;
        }
    }
    rewardMultiplier = 1;
    port->SaveProfile();
    // The panel stays up for one more second; ResetGame cancels this call if the machine is closed
    // or started again sooner.
    Invoke("Close", 1.0f);
}

void GameController::CallRewardedAd() {
    port->PlaySFX("Click");
    if (!panelShown_ || claimed_ || adPending_ || !HasCoinRow() || !port->IsRewardedAdLoaded()) return;
    // The claim stays open while the ad runs, so an ad that never rewards leaves the machine usable.
    adPending_ = true;
    SetPanelButtons();
    engine::Ref<GameController> self = this;
    // The ad may report after the machine is gone, so the reference is checked when the callback
    // runs.
    port->ShowRewardedAd([self] {
        if (GameController* c = self.get()) c->DoubleReward();
    });
}

// Adds kAdBonus to the coin prize rather than multiplying it, then claims at once: 440 becomes
// 540. The bonus comes after CoinPrize's limit, so 800 becomes 900. A report that arrives with the
// panel closed or the catch claimed only clears adPending_.
void GameController::DoubleReward() {
    adPending_ = false;
    if (!panelShown_ || claimed_) return;
    for (MultiDimensionalArray& slot : Rewards) {
        if (slot.rewardType != RewardEnum::Coins || slot.rewardAmount <= 0) continue;
        slot.rewardAmount += kAdBonus;
        if (slot.text) slot.text->SetText(std::to_string(slot.rewardAmount));
    }
    ClaimRewards();
}

void GameController::ResetGame() {
    // Stopping ThrowIn halfway skips its last line, so throwing_ is cleared by hand below. Without
    // the CancelInvoke, a Close left from the last claim could shut a round that has just begun.
    StopAllCoroutines();
    CancelInvoke("Close");
    throwing_ = false;
    if (popupPanel) popupPanel->SetActive(false);
    for (MultiDimensionalArray& slot : Rewards) {
        // The text belongs to a panel row, and the rows are destroyed just below.
        slot.text.reset();
        slot.rewardAmount = 0;
    }
    Clear(popupParent.get());
    Clear(rewardsContainer.get());
    if (clawController) clawController->ClawPositionReset();
    rewardsCollected_ = false;
    panelShown_ = false;
    claimed_ = false;
    adPending_ = false;
    // Comes after the flags are cleared, so both panel buttons end up off.
    SetPanelButtons();
}

// Listeners are called last, when the round is cleared and the popup hidden. Resetting also
// cancels a delayed Close, so closing by hand after a claim does not raise Closed a second time.
void GameController::Close() {
    ResetGame();
    if (Popup) Popup->SetActive(false);
    Closed.Invoke();
}

// Counts a prize once, however often it enters the inside of the claw. An entry before the claw
// has reached the top is ignored without marking the prize, so a later one can still count.
void Reward::OnTriggerEnter2D(engine::Collider2D* other) {
    if (collisitonDetected || !other || !other->gameObject() || other->gameObject()->tag != "clawInside") return;
    GameController* machine = GameController::ins();
    if (!machine || !machine->RewardsCollected()) return;
    collisitonDetected = true;
    machine->CountPrize(rewardType);
}

}  // namespace vq::ClawMachine
