/*
 * Runs the attack half of the magics. StartAttack starts a coroutine that waits, spends the
 * attacker's charge, shows the visual, waits again and then runs the steps AttackEffect lists;
 * DisableAttackMagic takes them back. The fields attacker, attackMagic and isAttackApplied link
 * the two: the undo clears them, which also tells a waiting coroutine to drop its remaining steps.
 * The turn or the match can end during a wait, so the coroutine checks its state after each one.
 */
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "match/magic/MagicRules.h"

namespace vq {

using engine::WaitForSeconds;

const std::array<float, MagicRules::MagicCount> MagicRules::AttackDelays = {1.5f, 1.5f, 1.0f, 2.0f, 2.0f, 1.0f, 0.7f,
                                                                            2.0f, 2.0f, 1.5f, 2.5f, 1.5f, 2.0f, 2.0f};

void MagicRules::StartAttack(int attackerId) { StartCoroutine(ActivateAttackMagic(attackerId)); }

engine::Routine MagicRules::ActivateAttackMagic(int attackerId) {
    engine::Ref<GameController> self = controller;
    GameController* c = self.get();
    GameModel* m = Model();
    if (!c || !m || attackerId < 0 || attackerId >= static_cast<int>(m->Players.size())) co_return;
    const int turn = m->Turn();
    c->isWaitState = true;
    co_await WaitForSeconds{AttackLeadIn};
    // The pointers taken before the wait may be stale by now, so both are fetched again.
    c = self.get();
    m = Model();
    if (!c || !m) co_return;
    // The turn machine owns the wait state again once the turn has moved on or the match was decided.
    auto ours = [&] { return self && Model() && Model()->Turn() == turn && !Model()->IsGameFinished; };
    if (!ours()) co_return;

    PlayerModel& side = m->Player(attackerId);
    const int magic = side.Player->AttackMagicId;
    // The attack hits the side whose turn it is, not the side that armed it.
    const int victim = m->PlayerTurnId();
    // The charge is spent before the id is checked, so an attack with an invalid id costs it too.
    side.IsAttackMagicActive = false;
    side.SetAttackPoints(0);
    if (!IsMagicId(magic)) {
        // A damaged record or an opponent's record that names no magic: nothing fires.
        engine::Debug::LogError("Side " + std::to_string(attackerId) + " has no attack magic " + std::to_string(magic));
        c->isWaitState = false;
        co_return;
    }
    View().PlayMagic(magic, false);
    c->isAttackMagicActive = true;
    // Recorded before the second wait, so that an undo during that wait can clear them and the
    // check after it fails.
    attacker = attackerId;
    attackMagic = magic;
    isAttackApplied = false;
    // The button stays off until DisableAttackMagic turns it on again.
    View().ChangeBtnState(victim, false);

    co_await WaitForSeconds{AttackDelays[static_cast<std::size_t>(magic)]};
    if (!ours()) co_return;
    // The undo may have come first (a turn change ends it before the hindrance is applied).
    if (attacker == attackerId && c->isAttackMagicActive) {
        // Set before the first step, so an undo between two steps still takes back what the first
        // one did, as in the 0.75 second pause of magic 10.
        isAttackApplied = true;
        for (auto& [step, wait] : AttackEffect(magic, victim)) {
            step();
            if (wait > 0) {
                co_await WaitForSeconds{wait};
                if (!ours()) co_return;
                // An undo came during the pause: the remaining steps are dropped, but the wait
                // state is still handed back below.
                if (attacker != attackerId || !c->isAttackMagicActive) break;
            }
        }
    }
    c->isWaitState = false;
}

// Builds the steps without running them, so the coroutine can wait and check between them. They
// hold raw pointers to the controller and the model, so both must exist when this is called and
// while the steps run.
std::vector<std::pair<std::function<void()>, float>> MagicRules::AttackEffect(int magic, int victim) {
    GameController* c = controller.get();
    GameModel* m = Model();
    std::vector<std::pair<std::function<void()>, float>> steps;
    // Ends the previous attack sound and keeps the new one's controller, which StopAttackSound
    // needs to end it.
    auto keepSound = [this, c](const char* name) {
        StopAttackSound();
        c->attackMagicASC = Services().PlaySFX(name);
    };
    auto takeBalls = [m, victim](int n) {
        PlayerModel& v = m->Player(victim);
        // Stops at zero: a side with 1 ball left that loses 3 has 0.
        v.SetBallsLeft(std::max(0, v.BallsLeft() - n));
    };
    auto eachHole = [this](const std::function<void(int, Hole&)>& f) {
        // A null hole is skipped but still counted, so i stays the position in the hole list.
        for (std::size_t i = 0; Hole* h : Holes()) {
            if (h) f(static_cast<int>(i), *h);
            ++i;
        }
    };
    switch (magic) {
        case 0:
            steps.emplace_back([c, m, keepSound] {
                c->isShakeActive = true;
                c->shakeAmount = m->EarthquakePower;
                keepSound("EarthquakeHipo");
            }, 0.0f);
            break;
        case 1:
            steps.emplace_back([takeBalls] { takeBalls(2); }, 0.0f);
            break;
        case 2:
            steps.emplace_back([this, keepSound] {
                View().SetEffect(MagicView::Effect::Rain, true);
                keepSound("RainOwl");
            }, 0.0f);
            break;
        case 3:
            steps.emplace_back([this, eachHole] {
                eachHole([this](int i, Hole&) { View().ChangeBlockState(i); });
                isBlockShown = true;
            }, 0.0f);
            break;
        case 4:
            steps.emplace_back([this, keepSound] {
                keepSound("CobraAttackPlate");
                View().ActivateCobraBlock();
            }, 0.0f);
            break;
        case 5:
            steps.emplace_back([this] { View().SetEclipse(true); }, 0.0f);
            break;
        case 6:
            steps.emplace_back([this] { View().ChangeTigerScratchState(true); }, 0.0f);
            break;
        case 7:
            steps.emplace_back([this, eachHole] { eachHole([this](int i, Hole&) { View().ChangeCarrotState(i, true); }); }, 0.0f);
            break;
        case 8:
            steps.emplace_back([this, keepSound] {
                View().SetEffect(MagicView::Effect::Storm, true);
                keepSound("Storm");
            }, 0.0f);
            break;
        case 9:
            steps.emplace_back([this] { View().ShowSlowandSteadyMagicAnim(); }, 1.5f);
            // Follows the 1.5 second pause for the animation and overwrites the timer instead of
            // subtracting from it.
            steps.emplace_back([c, m] { c->timer = m->GameType == GameType::OneVsOneCasual ? 10.0f : 17.0f; }, 0.0f);
            break;
        case 10:
            steps.emplace_back([this, m] {
                m->IsGorillaAttackMagicActivated = true;
                View().SetEffect(MagicView::Effect::PrimalSlam, true);
                Services().PlaySFX("PrimalSlamEffect");
            }, 0.75f);
            steps.emplace_back([this] { View().SetHolesScoreView(false, true, true); }, 0.0f);
            break;
        case 11:
            steps.emplace_back([takeBalls] { takeBalls(3); }, 0.0f);
            break;
        case 12:
            steps.emplace_back([this] { View().SetSharkAttack(true); }, 0.0f);
            break;
        case 13:
            steps.emplace_back([this] {
                Services().PlaySFX("LizardAttackDome");
                View().SetEffect(MagicView::Effect::Snow, true);
            }, 0.5f);
            // The pause after this last step only holds the wait state longer. For this magic it
            // is released 1.5 + 2 + 0.5 + 1.5 = 5.5 seconds after the start.
            steps.emplace_back([eachHole] { eachHole([](int, Hole& h) { h.ResetColor(); }); }, 1.5f);
            break;
        default:
            break;
    }
    return steps;
}

void MagicRules::StopAttackSound() {
    if (GameController* c = controller.get()) MatchServices::Stop(c->attackMagicASC);
}

void MagicRules::DisableAttackMagic() {
    GameController* c = controller.get();
    GameModel* m = Model();
    if (!c || !m) return;
    // This flag and the button are reset on every call, even when no hindrance was applied yet.
    c->isAttackMagicActive = false;
    View().ChangeBtnState(m->PlayerTurnId(), true);
    // The undo follows the attack that was fired: at a turn change the sides have already swapped.
    const int magic = attackMagic;
    // Copied before the fields are cleared; a second call then finds nothing applied and returns
    // early.
    const bool applied = isAttackApplied;
    attacker = -1;
    attackMagic = -1;
    isAttackApplied = false;
    if (!applied) return;
    // Magics 1, 9 and 11 have no case here: the balls they took and the timer they set are not
    // given back.
    switch (magic) {
        case 0:
            c->isShakeActive = false;
            // Shaking may have left the camera off its place, so it goes back to the stored start
            // position.
            if (c->Camera) c->Camera->transform()->SetPosition(c->cameraStartPos);
            break;
        case 2:
            View().SetEffect(MagicView::Effect::Rain, false);
            break;
        case 3:
            // ChangeBlockState takes no on or off value and the same call both shows and hides, so
            // it may run here only if the blocks are up.
            if (isBlockShown) {
                for (std::size_t i = 0; i < Holes().size(); ++i) View().ChangeBlockState(static_cast<int>(i));
                isBlockShown = false;
            }
            break;
        case 4:
            View().HideCobraBlock();
            break;
        case 5:
            View().SetEclipse(false);
            break;
        case 6:
            View().ChangeTigerScratchState(false);
            break;
        case 7:
            for (std::size_t i = 0; i < Holes().size(); ++i) View().ChangeCarrotState(static_cast<int>(i), false);
            break;
        case 8:
            View().SetEffect(MagicView::Effect::Storm, false);
            break;
        case 10:
            m->IsGorillaAttackMagicActivated = false;
            View().SetHolesScoreView(false, true, false);
            View().SetEffect(MagicView::Effect::PrimalSlam, false);
            break;
        case 12:
            View().SetSharkAttack(false);
            break;
        case 13:
            View().RestoreHolesRoundColor();
            View().SetEffect(MagicView::Effect::Snow, false);
            break;
        default:
            break;
    }
    // These four are the magics whose sound was kept through keepSound; the others leave no
    // controller to stop.
    if (magic == 0 || magic == 2 || magic == 4 || magic == 8) StopAttackSound();
}

}  // namespace vq
