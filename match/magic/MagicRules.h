#pragma once
// The twenty-eight character magics as the match plays them. The special magic a charged mover fires (more
// throws and time, balls that fall or fly into the lane, a throw that splits into five or ten, a trail of
// follow-up balls, extra holes, viper and mirage balls) and its undo; the attack magic armed by a full charge
// that hinders the opponent's next throw (fewer throws, less time, blocked or hidden holes, a dark or stormy
// lane, a shaking camera, sharks, holes that lose their colour) and its undo; the friend's "magic" message.
// It sits beside the match controller, plugs into it as its magics and plays through it.

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "match/controller/GameController.h"
#include "match/controller/MatchMagics.h"
#include "match/magic/MagicView.h"
#include "services/realtime/MagicMessage.h"

namespace vq {

class MagicRules : public engine::Component, public MatchMagics {
public:
    /// Magic ids run from 0 to MagicCount - 1, for both kinds.
    static constexpr int MagicCount = 14;
    /// Seconds from firing a special magic (by id) to its effect.
    static const std::array<float, MagicCount> SpecialDelays;
    /// Seconds from an attack's visual (by id) to its hindrance.
    static const std::array<float, MagicCount> AttackDelays;
    /// Seconds the attack routine waits before the attacker's visual starts.
    static constexpr float AttackLeadIn = 1.5f;
    /// A magic id names one of the fourteen magics.
    static bool IsMagicId(int id) { return id >= 0 && id < MagicCount; }

    /// The controller it plays through.
    engine::Ref<GameController> controller;
    /// What the magics show; none: nothing is shown.
    MagicView* view = nullptr;

    // Scene values (the lane's own points; set by the scene) ----------------------------------------------
    /// Start points of the six balls of special magic 7, in throw order.
    std::vector<engine::Vector3> CarrotBoostPoints{{-0.6f, -1.912f, 0.561f}, {0.6f, -1.912f, 0.561f},  {-0.3f, -1.912f, 0.29f},
                                                   {-0.9f, -1.912f, 0.29f},  {0.3f, -1.912f, 0.29f},   {0.9f, -1.912f, 0.29f}};
    /// Start points of the two balls of special magic 8.
    std::vector<engine::Vector3> ArcticBlastPoints{{-0.6f, -1.912f, 0.561f}, {0.6f, -1.912f, 0.561f}};
    /// Balls the magics make start no further across than this from the lane's middle.
    float SpawnHalfWidth = 0.72f;

    // State ------------------------------------------------------------------------------------------------
    /// The side whose special magic is in force (its undo follows that side's magic), -1 when none.
    int specialCaster = -1;
    /// The id of the special magic in force, -1 when none.
    int specialMagic = -1;
    /// The side whose attack is in force and its magic id, -1 when none.
    int attacker = -1;
    int attackMagic = -1;
    /// The hindrance of the attack in force has been applied (the undo has something to take back).
    bool isAttackApplied = false;
    /// The blocks of attack magic 3 are shown.
    bool isBlockShown = false;

    // MatchMagics -------------------------------------------------------------------------------------------
    void OnActivateSpecialMagicClick(int id) override;
    void CheckSpecialMagicBtnState() override;
    void DisableSpecialMagic() override;
    void FiveWayMagic(Ball* fiveBall) override;
    void StartTrailingBalls() override;
    void StartAttack(int attackerId) override;
    void EndAttackEffect() override { DisableAttackMagic(); }
    void OnAttackFiveThrow() override { DisableAttackMagic(); }
    /// Friend game: the friend fired a special magic whose balls start at the message's points.
    void OnMagicActivate(const MagicMessage& message) override;

    // Special magics ------------------------------------------------------------------------------------------
    /// Fires side id's special magic: its visual, the emptied charge, then after the magic's delay its effect.
    engine::Routine ActivateSpecialMagic(int id);
    /// Side id may fire its special magic now (its turn, the ball at rest, no magic in force, not busy, the
    /// match running, the charge full).
    bool CanFireSpecial(int id) const;
    void SelectStartPointsFallingBalls();
    void FallingBallsMagic();
    void VerticalFuryMagic();
    void CarrotBoostMagic();
    void ArcticBlastMagic();
    void TripleGrumbleMagic();
    engine::Routine OceanWaveMagic();
    engine::Routine TrailingBallMagic();

    // Attack magics -------------------------------------------------------------------------------------------
    /// Arms nothing: fires the armed attack of `attackerId` against the mover.
    engine::Routine ActivateAttackMagic(int attackerId);
    /// The undo of the attack in force.
    void DisableAttackMagic();

    void Awake() override;
    void OnDestroy() override;

private:
    GameModel* Model() const;
    MatchServices& Services() const;
    MagicView& View() const;
    std::vector<Hole*> Holes() const;
    /// The mover's ball at `at`, an extra ball in play (none when the template is missing).
    Ball* PlayerBallAt(engine::Vector3 at);
    /// An extra ball from a template at `at`.
    Ball* ExtraBallAt(const std::string& templateKey, engine::Vector3 at);
    /// Throws an extra ball for the mover, kept on the lane: a direction wider than it is long is narrowed to
    /// the widest the lane takes.
    void ThrowExtra(Ball* b, engine::Vector3 dir);
    /// Drops an extra ball for the mover.
    void DropExtra(Ball* b);
    /// Replaces the current ball by a template's ball at the start.
    Ball* ReplaceCurrentBall(const std::string& templateKey);
    /// Ends a spawning effect: the magic is no longer in force and the mover's button follows the charge.
    void EndSpawning();
    /// The effect of special magic `magic` fired by side `id`, after its delay.
    void ApplySpecialEffect(int id, int magic);
    /// The further steps of an attack's effect: each acts, then gives the wait before the next.
    std::vector<std::pair<std::function<void()>, float>> AttackEffect(int magic, int victim);
    /// Shows or hides the extra holes (ids above 6).
    void ToggleExtraHoles();
    void StopAttackSound();
    bool IsFriendGame() const;
    /// A received start point lies near the lane and is finite.
    bool IsLanePoint(engine::Vector3 p) const;
};

/// Puts the magic rules beside the controller and plugs them in.
MagicRules* AddMagicRules(GameController& controller, MagicView* view = nullptr);

}  // namespace vq
