#pragma once
// The lucky wheel itself: builds its twelve pieces for the normal or the special form, turns to the drawn
// prize in five seconds (five whole turns beyond the prize's sector angle) and shows the reward panel for the
// piece that stops under the pointer. The resting angle is the one the turn aimed at, kept exactly, so the piece
// found is always the drawn prize's.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/store/StorePort.h"
#include "menu/wheel/PieceFeatures.h"
#include "menu/wheel/PieceObject.h"

namespace vq::FortuneWheel {

class GameController : public engine::Component {
public:
    GameController();

    std::vector<PieceFeatures> PiecesOfWheel, SpecialPiecesOfWheel;
    engine::Ref<engine::RectTransform> wheelParent;
    /// Template key of one piece.
    std::string PieceTemplate;
    std::vector<std::shared_ptr<engine::Sprite>> CustomBackgrounds;
    bool useCustomBackgrounds = false;
    std::vector<CategoryIcons> categoryIcons, specialCategoryIcons;
    engine::Ref<engine::GameObject> popupPanel;
    engine::Ref<engine::Button> turnButton;
    engine::Ref<engine::Image> rewardImageHeader;
    engine::Ref<engine::Text> rewardTextHeader;
    engine::Ref<engine::Text> CoinsPrizeTxt, TurnButtonTxt;
    engine::Ref<engine::Image> CharactersPrizeImg;
    engine::Ref<engine::GameObject> CoinsPrizeTab, CharactersPrizeTab, FirstSpinBtns, SecondSpinBtns, Claimx2Btn;
    engine::Ref<engine::Image> Rays, Ring;
    engine::Ref<engine::ParticleSystem> confetiEffect;
    /// The ads' state for the doubling button; set by the scene.
    std::shared_ptr<store::StorePort> Port;

    // Run-time.
    bool isSpecialWheel = false;
    float startAngle = 0, finalAngle = 0;
    float currentLerpRotationTime = 0;
    float maxLerpRotationTime = 5;
    /// The piece under the pointer after the last turn (-1 before).
    int rewardIndex = -1;
    int randomChange = 0;
    bool isStarted = false;
    std::vector<engine::Ref<PieceObject>> pieces;

    /// The active table.
    std::vector<PieceFeatures>& wheel() { return isSpecialWheel ? SpecialPiecesOfWheel : PiecesOfWheel; }

    void Init(bool isSpecial);
    void CreateWheel();
    /// Starts the turn that stops the prize's piece under the pointer; `spinLeft` is counted before this spin.
    void TurnWheel(int prizeId, int spinLeft);
    /// The piece under the resting angle, and its reward panel.
    void GiveAwardByAngle();
    /// Confetti, the panel hidden and the turn button usable again when `isActive`.
    void ClaimReward(bool isActive);
    /// The panel hidden, the turn button usable and every piece gone.
    void ResetWheel();
    /// The wheel's angle now (degrees).
    float CurrentAngle() const { return currentAngle_; }
    /// The header shows the icon and amount of piece `piece` of the active table.
    void ShowHeader(int piece, bool atPointer);

    static constexpr float RewardPanelDelay = 0.1f;

    void FixedUpdate() override;

private:
    void SetAngle(float angle);
    void ShowRewardPanel();

    float currentAngle_ = 0;
};

}  // namespace vq::FortuneWheel
