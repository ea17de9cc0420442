#pragma once
// What the magics show: the caster's animation and sound, the special-magic buttons and ball marks of the
// player displays, the visuals on the holes and the scene effects of the attack magics. Every call does nothing
// here, so a headless match runs its magics without a screen; the match view's magic part implements it.

namespace vq {

class MagicView {
public:
    /// The lane effects an attack magic plays and stops.
    enum class Effect { Rain, Storm, Snow, PrimalSlam };

    virtual ~MagicView() = default;

    /// Shows magic `id` of the kind on the caster's overlay and starts its sound.
    virtual void PlayMagic(int id, bool isSpecial) {}
    /// Makes side `playerId`'s special-magic button pressable or not.
    virtual void ChangeBtnState(int playerId, bool state) {}
    /// Ball marks of side `playerId`'s display: 2 mirage balls (with their count), 1 the viper ball, 0 none.
    virtual void SetBallColor(int playerId, int colorId, int count) {}

    // The holes, by their index in the view's list --------------------------------------------------------
    /// Shows or hides an extra hole.
    virtual void ChangeHoleRendererState(int holeIndex) {}
    /// Shows or hides the block over a hole.
    virtual void ChangeBlockState(int holeIndex) {}
    /// Raises (true) or lowers the carrot of a hole.
    virtual void ChangeCarrotState(int holeIndex, bool isActive) {}
    /// Gives the holes the round's colours again.
    virtual void RestoreHolesRoundColor() {}
    /// The holes' point labels: the special (100) or ten views on (true) or the normal ones again.
    virtual void SetHolesScoreView(bool isSpecial, bool isTen, bool isActive) {}

    // The scene effects of the attack magics ----------------------------------------------------------------
    virtual void SetEffect(Effect effect, bool playing) {}
    virtual void ActivateCobraBlock() {}
    virtual void HideCobraBlock() {}
    /// Darkens the lane (true) or clears it, over one second.
    virtual void SetEclipse(bool isDark) {}
    virtual void ChangeTigerScratchState(bool isActive) {}
    /// The projectile of attack magic 9 and its explosion; it cleans up after itself.
    virtual void ShowSlowandSteadyMagicAnim() {}
    /// Sharks in the holes: on (true) starts them; off lets them wind down and go.
    virtual void SetSharkAttack(bool active) {}
};

}  // namespace vq
