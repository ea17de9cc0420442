/*
 * Runs one coin-drop round as a chain of coroutines and callbacks. Start checks the table, Begin
 * places the prizes and hands over to Sweep, and DropCoin ends the sweep through isDrop and leaves
 * the coin to physics. The coin's trigger then stores its slot index in the machine found through
 * ins_ and calls RewardResults; the panel, the prize animation and the payment all read that
 * index. A plain claim and an ad's reward both end in ClaimReward, where claimed_ lets one payment
 * through.
 */
#include "menu/coindrop/GameController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/Sprite.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"

namespace vq::DropGame {

namespace {

constexpr int kAdBonus = 50;
// CountUp multiplies the elapsed time by 2 to get a fraction from 0 to 1, so a new duration needs
// a new factor there too.
constexpr float kCountUpSeconds = 0.5f;

// Turns a kind into its place in totals, previous and totalTexts: Gold (1) gives 0 and Money (7)
// gives 6. None gives -1, which matches no counter and must not be used as an index.
int KindIndex(RewardEnum kind) { return static_cast<int>(kind) - 1; }

}  // namespace

void CheckRewardSlots(const std::vector<MultiDimensionalArray>& slots, std::size_t anchors) {
    if (slots.size() != kSlotCount)
        throw std::invalid_argument("the coin-drop machine needs " + std::to_string(kSlotCount) + " slots, not " +
                                    std::to_string(slots.size()));
    // Begin indexes the anchors with the slot index, so the two lists must have the same length.
    if (anchors != slots.size())
        throw std::invalid_argument("the coin-drop machine has " + std::to_string(anchors) + " prize anchors for " +
                                    std::to_string(slots.size()) + " slots");
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const MultiDimensionalArray& s = slots[i];
        const std::string where = "coin-drop slot " + std::to_string(i + 1) + ": ";
        int kind = static_cast<int>(s.rewardType);
        if (kind < 0 || kind > static_cast<int>(RewardEnum::Money))
            throw std::invalid_argument(where + "unknown prize kind " + std::to_string(kind));
        if (s.rewardAmount < 0) throw std::invalid_argument(where + "a negative amount");
        if (!engine::Templates::Has(s.prizeTemplate))
            throw std::invalid_argument(where + "no prize object \"" + s.prizeTemplate + "\"");
    }
}

int SlotIndexOfTag(const std::string& tag) {
    static const std::array<std::string, kSlotCount> tags{"Slot01", "Slot02", "Slot03", "Slot04", "Slot05"};
    auto it = std::find(tags.begin(), tags.end(), tag);
    // The whole tag must match: "Slot03" gives 2, while a tag outside the list gives -1, which the
    // coin's trigger ignores.
    return it == tags.end() ? -1 : static_cast<int>(it - tags.begin());
}

// ClaimReward schedules Close by its name through Invoke, so this string and the one there must
// stay equal.
GameController::GameController() { BindMethod("Close", &GameController::Close); }

GameController::~GameController() = default;

void GameController::Start() {
    if (!ins_) ins_ = this;
    if (!port) port = std::make_shared<MenuCoinDropPort>();
    try {
        CheckRewardSlots(RewardSlots, rewardSpawnPosition.size());
    } catch (const std::invalid_argument& e) {
        // A broken layout pays nothing and lets the menu go on.
        engine::Debug::LogError(e.what());
        SetButtons(false);
        if (dropButton) dropButton->SetInteractable(false);
        // Closed is raised from inside Start here, so a listener has to be attached before Start
        // runs to hear it.
        Close();
        return;
    }
    StartCoroutine(Begin());
}

engine::Routine GameController::Begin() {
    if (dropButton) dropButton->SetInteractable(false);
    SetButtons(false);
    if (popupPanel) popupPanel->SetActive(false);
    for (std::size_t i = 0; i < totalTexts.size(); ++i) {
        // A counter is shown only if some slot pays its kind; the labels of the other kinds are
        // hidden.
        bool used = std::any_of(RewardSlots.begin(), RewardSlots.end(),
                                [&](const MultiDimensionalArray& s) { return KindIndex(s.rewardType) == int(i); });
        if (engine::Text* t = totalTexts[i].get()) {
            t->SetText("0");
            t->gameObject()->SetActive(used);
        }
    }
    MakeCoin();
    for (std::size_t i = 0; i < RewardSlots.size(); ++i) {
        engine::GameObject* anchor = rewardSpawnPosition[i].get();
        engine::GameObject* prize =
            anchor ? engine::Templates::Instantiate(RewardSlots[i].prizeTemplate, anchor->transform()) : nullptr;
        if (prize) {
            prize->transform()->SetLocalPosition({});
            if (Reward* r = prize->GetComponentInChildren<Reward>(true); r && r->rewardAmountText)
                r->rewardAmountText->SetText(std::to_string(RewardSlots[i].rewardAmount));
        }
        // The prizes appear one after another. With five slots and the default 0.1 seconds, the
        // drop button comes on after about half a second.
        co_await engine::WaitForSeconds{waitTime};
    }
    if (dropButton) dropButton->SetInteractable(true);
    StartCoroutine(Sweep());
}

void GameController::MakeCoin() {
    if (engine::GameObject* old = coinObject.get()) engine::Object::Destroy(old);
    engine::Transform* parent = coinContainer ? coinContainer->transform() : transform();
    engine::GameObject* coin = engine::Templates::Instantiate(coinTemplate, parent);
    // Stored before the null check, so a failed creation leaves coinObject empty; Sweep then ends
    // at once and DropCoin does nothing.
    coinObject = coin;
    if (!coin) {
        engine::Debug::LogError("the coin-drop machine has no coin \"" + coinTemplate + "\"");
        return;
    }
    coin->transform()->SetLocalPosition(coinStartPosition);
    if (auto* body = coin->GetComponent<engine::Body2D>()) {
        // Kinematic keeps gravity off the coin while Sweep sets its position; DropCoin makes it
        // dynamic.
        body->SetType(engine::BodyType2D::Kinematic);
        if (world) body->Attach(world);
    }
}

engine::Routine GameController::Sweep() {
    isDrop = false;
    while (!isDrop) {
        engine::GameObject* coin = coinObject.get();
        // The coin may have gone during the wait, so it is looked up again on every step.
        if (!coin) co_return;
        engine::Vector3 p = coin->transform()->localPosition();
        // Halves go to the even neighbour (the default rounding mode).
        int x = static_cast<int>(std::nearbyint(p.x));
        // "Left" is the state in which x grows. With limits of -300 and 300 the coin climbs in
        // steps of 10 to 300, spends one step there turning to "Right", then goes down to -300 and
        // turns again.
        if (moveDirection == "Left") {
            if (x < maxXLimit) p.x += 10.0f;
            else moveDirection = "Right";
        } else if (minXLimit < x) {
            p.x -= 10.0f;
        } else {
            moveDirection = "Left";
        }
        coin->transform()->SetLocalPosition(p);
        co_await engine::WaitForSeconds{coinSpeedTime};
    }
}

void GameController::DropCoin() {
    if (isDrop || !coinObject) return;
    port->PlaySFX("CoinDropButton");
    if (dropButton) dropButton->SetInteractable(false);
    // Sweep tests this after each wait and before it moves the coin, so it writes no more
    // positions once the coin is falling.
    isDrop = true;
    port->PlaySFX("PlinkoHitBall");
    if (auto* body = coinObject->GetComponent<engine::Body2D>()) body->SetType(engine::BodyType2D::Dynamic);
}

void GameController::RewardResults() {
    if (collectedRewardIndex_ < 0 || collectedRewardIndex_ >= static_cast<int>(RewardSlots.size())) return;
    const MultiDimensionalArray& slot = RewardSlots[collectedRewardIndex_];
    if (rewardIcon) rewardIcon->SetSprite(engine::Sprite::LoadOrPanel(slot.icon, slot.icon, 128, 128));
    if (rewardAmount) rewardAmount->SetText(std::to_string(slot.rewardAmount));
    if (popupPanel) popupPanel->SetActive(true);
    SetButtons(true);
    SetRewardFly(true);
    port->PlaySFX("MiniGameRewardsPopup");
}

void GameController::SetRewardFly(bool fly) {
    if (collectedRewardIndex_ < 0 || collectedRewardIndex_ >= static_cast<int>(rewardSpawnPosition.size())) return;
    if (engine::GameObject* anchor = rewardSpawnPosition[collectedRewardIndex_].get())
        if (auto* animator = anchor->GetComponentInChildren<engine::Animator>(true))
            animator->SetBool("isRewardFly", fly);
}

void GameController::SetButtons(bool panelOpen) {
    // Claiming stays possible while an ad is pending; the ad button also needs a loaded ad and no
    // pending one. After a claim both stay off, even with the panel open.
    if (claimButton) claimButton->SetInteractable(panelOpen && !claimed_);
    if (adButton) adButton->SetInteractable(panelOpen && !claimed_ && !adPending_ && port &&
                                            port->IsRewardedAdLoaded());
}

void GameController::ClaimReward() {
    // One prize per machine: a second tap, a late ad reward or a claim after the close pays nothing.
    if (claimed_ || collectedRewardIndex_ < 0 || collectedRewardIndex_ >= static_cast<int>(RewardSlots.size()))
        return;
    // Set before SetButtons, which reads it to turn both buttons off.
    claimed_ = true;
    SetButtons(true);
    port->PlaySFX("Coins");
    SetRewardFly(false);
    const MultiDimensionalArray& slot = RewardSlots[collectedRewardIndex_];
    if (confetiEffect && !slot.confetiIcon.empty())
        if (auto picture = engine::Sprite::LoadOrPanel(slot.confetiIcon, slot.confetiIcon, 32, 32))
            confetiEffect->renderer()->material()->SetMainTexture(picture->texture());
    switch (slot.rewardType) {
        case RewardEnum::Gold:
            port->AddCoins(slot.rewardAmount);
            // The old value is kept before the amount is added, because CountUp runs the label
            // from previous to totals.
            previous[0] = totals[0];
            totals[0] += slot.rewardAmount;
            break;
        case RewardEnum::None:
            engine::Debug::LogWarning(
                "Reward can not be given unless Reward Categorgy selected for this slot... Here reward index: " +
                std::to_string(collectedRewardIndex_));
            break;
        default: {
            int k = KindIndex(slot.rewardType);
            previous[k] = totals[k];
            totals[k] += slot.rewardAmount * rewardMultiplier;
            break;
        }
    }
    rewardMultiplier = 1;
    if (confetiEffect) confetiEffect->Play();
    StartCoroutine(CountUp());
    if (rewardAmount) rewardAmount->SetText(std::to_string(slot.rewardAmount));
    port->SaveProfile();
    // The one-second delay is longer than the half-second count-up, which gives the counters time
    // to finish before Closed is raised.
    Invoke("Close", 1.0f);
}

engine::Routine GameController::CountUp() {
    float elapsed = 0.0f;
    while (elapsed < kCountUpSeconds) {
        // For a counter going from 20 to 70, a quarter of a second gives t = 0.5 and the label
        // shows 45.
        float t = std::clamp(2.0f * elapsed, 0.0f, 1.0f);
        for (std::size_t i = 0; i < totals.size(); ++i)
            if (engine::Text* label = totalTexts[i].get())
                label->SetText(std::to_string(static_cast<int>(
                    std::floor(previous[i] + (totals[i] - previous[i]) * t))));
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    previous = totals;
    // The loop can stop short of t = 1, so the exact totals are written at the end.
    for (std::size_t i = 0; i < totals.size(); ++i)
        if (engine::Text* label = totalTexts[i].get()) label->SetText(std::to_string(totals[i]));
}

void GameController::CallRewardedAd() {
    port->PlaySFX("Click");
    engine::Debug::LogWarning("Here you should call your show rewarded ad function and when rewarded ad completed "
                              "call DoubleReward() function as result.");
    if (claimed_ || adPending_ || !port->IsRewardedAdLoaded()) return;
    // The claim stays open while the ad runs, so an ad that never rewards leaves the machine usable.
    adPending_ = true;
    SetButtons(true);
    // The reward may arrive after the machine is destroyed, so the callback holds a reference it
    // can test instead of a bare this.
    engine::Ref<GameController> self = this;
    port->ShowRewardedAd([self] {
        if (GameController* c = self.get()) c->DoubleReward();
    });
}

void GameController::DoubleReward() {
    adPending_ = false;
    if (claimed_ || collectedRewardIndex_ < 0 || collectedRewardIndex_ >= static_cast<int>(RewardSlots.size()))
        return;
    engine::Debug::Log("Rewards multiplier setted as " + std::to_string(rewardMultiplier));
    // The bonus goes into the slot itself, so ClaimReward both pays and shows the raised amount:
    // 100 becomes 150. The check above keeps a reward that comes after the claim from changing it.
    RewardSlots[collectedRewardIndex_].rewardAmount += kAdBonus;
    ClaimReward();
}

void GameController::ResetGame() {
    if (popupPanel) popupPanel->SetActive(false);
    isDrop = false;
    // The coin must exist before Sweep starts, since Sweep ends when it finds none.
    MakeCoin();
    StartCoroutine(Sweep());
    if (dropButton) dropButton->SetInteractable(true);
}

void GameController::Close() { Closed.Invoke(); }

void CoinObject::SetRewardIndex(int index) {
    collisitonDetected = true;
    if (GameController* c = GameController::ins()) {
        // The index has to be stored first, because RewardResults reads it to choose the slot.
        c->SetCollectedRewardIndex(index);
        c->RewardResults();
    }
}

void CoinObject::OnTriggerEnter2D(engine::Collider2D* other) {
    // The flag is set only when a slot is reported, so triggers with other tags leave the coin
    // able to report, and a second slot sensor is ignored.
    if (collisitonDetected || !other || !other->gameObject()) return;
    int index = SlotIndexOfTag(other->gameObject()->tag);
    if (index >= 0) SetRewardIndex(index);
}

}  // namespace vq::DropGame
