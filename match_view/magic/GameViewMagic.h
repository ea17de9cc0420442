#pragma once
// The match screen's magics: for each of the twenty-eight it plays the caster's animation (its magic card
// popping over the lane with the magic's name, for the animation's length) and, half a second later, its sound;
// it owns the scene effects the attack magics switch on and off (the cobra block, the eclipse, the tiger paw and
// scratch, the slow-and-steady projectile, rain, storm, snow and the primal slam, the sharks in the holes), the
// fire balls of special magic 6, the special-magic buttons and ball marks of the displays and the visuals on the
// holes. The clips three magics need are loaded when the match starts and released when the scene is left.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/magic/MagicView.h"
#include "match/services/MatchServices.h"
#include "match_view/game/GameView.h"

namespace vq {

class HoleView;

class GameViewMagic : public engine::Component, public MagicView {
public:
    GameViewMagic();

    // Per-magic tables, by magic id --------------------------------------------------------------------------
    std::array<std::string, 14> specialMagicAnimMap, specialMagicSoundMap, attackMagicAnimMap, attackMagicSoundMap;
    /// Time scales of the caster's animation: it lasts CasterSeconds divided by the scale.
    std::array<float, 14> specialMagicDuratinMap{}, attackMagicDurationMap{};
    /// Length of the caster's animation at time scale 1.
    static constexpr float CasterSeconds = 1.2f;

    // Scene references (any may be absent) ----------------------------------------------------------------
    engine::Ref<GameView> gameView;
    /// Where the magic sounds go; the view's services when not set.
    MatchServices* services = nullptr;
    /// The magic overlay's state machine (states "TimesX4", "ArcticBlast", "SharkMagic", "SharkAttack").
    engine::Ref<engine::Animator> MagicAnimator;
    /// The caster's animation: its panel, the magic card and the magic's name.
    engine::Ref<engine::GameObject> CasterPanel;
    engine::Ref<engine::Image> CasterCard;
    engine::Ref<engine::Text> CasterName;
    /// Magic cards by magic id: special (blue) and attack (red).
    std::vector<std::shared_ptr<engine::Sprite>> SpecialCards, AttackCards;
    /// The fire balls of special magic 6: the template's key, five start points then their five end points, the
    /// parent.
    std::string FireBall;
    std::vector<engine::Ref<engine::GameObject>> FireBallPoints;
    engine::Ref<engine::GameObject> FireBallsParent;
    engine::Ref<engine::GameObject> TigerPaw, TigerSwipeEndPoint, TigerScratch, CobraBlock, Eclipse;
    engine::Ref<engine::GameObject> SlowandSteadyProjectileEffect, SlowandSteadyExplosionEffect;
    engine::Vector3 SlowandSteadyProjectileStartPos{17, -1290, 0};
    engine::Vector3 SlowandSteadyProjectileEndPos{17, -9, 0};
    /// Rain, storm, snow and primal slam, by MagicView::Effect.
    std::array<engine::Ref<engine::GameObject>, 4> Effects;

    // State ------------------------------------------------------------------------------------------------
    /// The fire balls in flight, oldest first.
    std::vector<engine::Ref<engine::GameObject>> balls;
    engine::Vector3 pawStartPos;
    /// The sharks are on: the shark routine picks holes until it is cleared.
    bool isSharkAttackActive = false;
    /// The clip names loaded for this match and the override table they went into.
    std::vector<std::string> prevLoadAnims;
    std::shared_ptr<engine::AnimatorOverrideController> overrideController;

    // MagicView --------------------------------------------------------------------------------------------
    void PlayMagic(int id, bool isSpecial) override;
    void ChangeBtnState(int playerId, bool state) override;
    void SetBallColor(int playerId, int colorId, int count) override;
    void ChangeHoleRendererState(int holeIndex) override;
    void ChangeBlockState(int holeIndex) override;
    void ChangeCarrotState(int holeIndex, bool isActive) override;
    void RestoreHolesRoundColor() override;
    void SetHolesScoreView(bool isSpecial, bool isTen, bool isActive) override;
    void SetEffect(Effect effect, bool playing) override;
    void ActivateCobraBlock() override;
    void HideCobraBlock() override;
    void SetEclipse(bool isDark) override;
    void ChangeTigerScratchState(bool isActive) override;
    void ShowSlowandSteadyMagicAnim() override;
    void SetSharkAttack(bool active) override;

    // Visuals ----------------------------------------------------------------------------------------------
    engine::Routine PlayMagicSound(int id, bool isSpecial);
    /// The caster's animation has played: its panel hides.
    void OnAnimComplete();
    void VerticalFuryMagic();
    /// A fire ball arrived: the oldest goes.
    void OnMoveComplete();
    void TigerSwipe();
    void ResetTigerPaw();
    void PawHide();
    engine::Routine SlowandSteadyRoutine();
    engine::Routine SharkAttackMagic();
    engine::Routine SharkAttackHoleAnim(HoleView* hole);
    void ClearSharkStep1();
    void ClearSharkStep2();

    /// Loads the clips the sides' magics play (special 4, 8 and 12, attack 12), once per name.
    void LoadCharacterAnimations();
    engine::Routine LoadAnimClip(std::string clipName);
    /// Takes the loaded clips out of the override table.
    void UnloadPreviousLoadAnimation();

    /// Shows the magics on this match screen, which loads and releases the clips through it and draws the battle
    /// royale's hazards with these effects.
    void Bind(GameView& view);
    void OnDestroy() override;

private:
    HoleView* HoleAt(int index) const;
    std::vector<HoleView*> SharkHoles() const;
    MatchServices& Sounds() const;
    static void Show(const engine::Ref<engine::GameObject>& go, bool shown);

    /// The shark routine and its hole animations, so that ending the sharks stops only them.
    engine::Coroutine sharkRoutine_;
    std::vector<engine::Coroutine> sharkHoleRoutines_;
    engine::Coroutine slowRoutine_;
    /// The sharks' hole picks; never the generator the rules draw from.
    engine::SystemRandom sharkRandom_{13};
};

}  // namespace vq
