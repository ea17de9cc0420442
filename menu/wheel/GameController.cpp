/*
 * Builds the prize wheel, turns it to a prize chosen by the caller and shows the panel for the
 * piece it stops at. Init sets the kind of wheel and creates the pieces, and TurnWheel sets the
 * target and starts the motion. FixedUpdate then eases the angle until time is up, and the prize
 * is read back from the resting angle. The panel follows after a delay, so the index of the piece
 * is kept in a field between the two. ClaimReward closes the panel, while ResetWheel also removes
 * the pieces, after which CreateWheel has to run before another spin can be seen.
 */
#include "menu/wheel/GameController.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "menu/wheel/WheelPrizes.h"

namespace vq::FortuneWheel {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Turns channels of 0 to 255 into the engine's 0 to 1, so 204 becomes 0.8.
engine::Color Rgb(int r, int g, int b, int a) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

}  // namespace

// Invoke finds the method by its name, so this string must match the one in GiveAwardByAngle.
GameController::GameController() { BindMethod("ShowRewardPanel", &GameController::ShowRewardPanel); }

void GameController::Init(bool isSpecial) {
    // Set before CreateWheel, because ShowHeader reads it to choose the category and the icon
    // size.
    isSpecialWheel = isSpecial;
    if (TurnButtonTxt) TurnButtonTxt->SetText(isSpecial ? "PREMIUM SPIN" : "SPIN");
    if (Rays) Rays->SetColor(isSpecial ? Rgb(214, 203, 199, 150) : Rgb(204, 59, 3, 150));
    if (Ring) Ring->SetColor(isSpecial ? Rgb(255, 255, 255, 255) : Rgb(255, 145, 0, 255));
    CreateWheel();
}

void GameController::SetAngle(float angle) {
    currentAngle_ = angle;
    if (wheelParent) wheelParent->transform()->SetLocalEulerAngles({0, 0, angle});
}

void GameController::CreateWheel() {
    SetAngle(0);
    for (const auto& p : pieces)
        if (p) engine::Object::Destroy(p->gameObject());
    pieces.clear();
    std::vector<PieceFeatures>& table = wheel();
    for (std::size_t i = 0; i < table.size(); ++i) {
        engine::GameObject* go =
            engine::Templates::Instantiate(PieceTemplate, wheelParent ? wheelParent->transform() : nullptr);
        auto* piece = go ? go->GetComponentInChildren<PieceObject>(true) : nullptr;
        // A missing template ends the build here: pieces already made stay in the list and the
        // header is left as it was.
        if (!piece) {
            engine::Debug::LogError("The lucky wheel has no piece template \"" + PieceTemplate + "\"");
            return;
        }
        go->name = "Piece " + std::to_string(i + 1);
        go->transform()->SetLocalPosition({0, 0, 0});
        // Pieces stand 30 degrees apart, so twelve fill the circle and index 3 sits at 90 degrees.
        go->transform()->SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(i)});
        pieces.emplace_back(piece);
        piece->SetValues(static_cast<int>(i), *this);
    }
    // The header starts with the third piece from the end, index 9 in a table of twelve.
    if (table.size() >= 3) ShowHeader(static_cast<int>(table.size()) - 3, false);
    if (rewardImageHeader) rewardImageHeader->gameObject()->SetActive(true);
    if (rewardTextHeader) rewardTextHeader->gameObject()->SetActive(true);
}

void GameController::ShowHeader(int piece, bool atPointer) {
    std::vector<PieceFeatures>& table = wheel();
    if (piece < 0 || piece >= static_cast<int>(table.size())) return;
    const PieceFeatures& f = table[static_cast<std::size_t>(piece)];
    if (rewardImageHeader) {
        rewardImageHeader->SetSprite(f.rewardIcon);
        const int category = isSpecialWheel ? static_cast<int>(f.specialRewardCategory) : static_cast<int>(f.rewardCategory);
        rewardImageHeader->rectTransform()->SetSizeDelta(IconSize(isSpecialWheel, category, atPointer));
    }
    if (rewardTextHeader) rewardTextHeader->SetText(std::to_string(f.rewardAmount));
}

// The prize is settled before the wheel moves; the spin only plays towards its angle. An id out of
// range changes nothing, not even the button.
void GameController::TurnWheel(int prizeId, int spinLeft) {
    if (prizeId < 0 || prizeId >= WheelPrizes::Count) return;
    if (turnButton) turnButton->SetInteractable(false);
    randomChange = engine::Random::Range(0, 3);
    currentLerpRotationTime = 0;
    finalAngle = WheelPrizes::FinalAngle(prizeId);
    isStarted = true;

    if (isSpecialWheel) {
        Show(CoinsPrizeTab, true);
        Show(CharactersPrizeTab, false);
        Show(FirstSpinBtns, false);
        Show(SecondSpinBtns, true);
        Show(Claimx2Btn, false);
        return;
    }
    // Ids 0 to 6 use the coins tab and those from 7 on the characters tab.
    const bool coins = prizeId < 7;
    Show(CoinsPrizeTab, coins);
    Show(CharactersPrizeTab, !coins);
    if (!coins && CharactersPrizeImg) {
        const float s = prizeId == 11 ? 0.75f : 1.1f;
        CharactersPrizeImg->transform()->SetLocalScale({s, s, s});
    }
    const bool first = spinLeft == 2;
    Show(FirstSpinBtns, first);
    Show(SecondSpinBtns, !first);
    // The double claim needs a loaded ad; on the first spin this button is left as it was.
    if (!first) Show(Claimx2Btn, Port && Port->IsRewardedAdLoaded());
}

void GameController::FixedUpdate() {
    if (!isStarted) return;
    const float t = currentLerpRotationTime / maxLerpRotationTime;
    SetAngle(startAngle + (finalAngle - startAngle) * WheelPrizes::Ease(t, randomChange));
    currentLerpRotationTime += engine::Time::fixedDeltaTime();
    // Time equal to the maximum still gets one more step. The last step usually overshoots, so the
    // exact final angle is set below instead of an eased one.
    if (currentLerpRotationTime <= maxLerpRotationTime) return;
    currentLerpRotationTime = maxLerpRotationTime;
    isStarted = false;
    SetAngle(finalAngle);
    // Must come before GiveAwardByAngle, which looks the piece up by startAngle; the next spin
    // also starts from it.
    startAngle = WheelPrizes::RestingAngle(finalAngle);
    GiveAwardByAngle();
}

void GameController::GiveAwardByAngle() {
    const std::optional<int> piece = WheelPrizes::PieceAtAngle(startAngle);
    if (!piece || *piece >= static_cast<int>(wheel().size())) {
        engine::Debug::Log("There is no reward for this angle, please check angles");
        return;
    }
    rewardIndex = *piece;
    if (rewardTextHeader) rewardTextHeader->SetText(std::to_string(wheel()[static_cast<std::size_t>(rewardIndex)].rewardAmount));
    Invoke("ShowRewardPanel", RewardPanelDelay);
}

void GameController::ShowRewardPanel() {
    // Tested again because the table may have changed during the delay.
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(wheel().size())) return;
    const PieceFeatures& f = wheel()[static_cast<std::size_t>(rewardIndex)];
    Show(popupPanel, true);
    if (CharactersPrizeImg) {
        CharactersPrizeImg->SetSprite(f.rewardIcon);
        CharactersPrizeImg->SetNativeSize();
    }
    if (CoinsPrizeTxt) CoinsPrizeTxt->SetText(std::to_string(f.rewardAmount));
    if (Port) Port->PlaySFX("StopWheel");
}

// Only the screen changes here: no amount is credited. The caller decides through isActive whether
// the wheel can be turned again.
void GameController::ClaimReward(bool isActive) {
    if (confetiEffect) confetiEffect->Play();
    Show(popupPanel, false);
    if (turnButton) turnButton->SetInteractable(isActive);
}

void GameController::ResetWheel() {
    Show(popupPanel, false);
    if (turnButton) turnButton->SetInteractable(true);
    for (const auto& p : pieces)
        if (p) engine::Object::Destroy(p->gameObject());
    pieces.clear();
}

}  // namespace vq::FortuneWheel
