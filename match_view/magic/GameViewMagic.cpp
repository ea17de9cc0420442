/*
 * Shows the magics of a match on the overlay and the lane: the caster's card, animation and sound,
 * the fire balls, the tiger paw, the shark attack and other scene effects. Bind connects it to a
 * GameView, through which it reaches holes, player displays, the model and the sounds; the view in
 * turn gets callbacks for loading and releasing clips. PlayMagic is the entry point for a cast and
 * looks everything up by magic id, while lasting effects are switched on and off by their own
 * methods. Timing comes from coroutines, tweens and delayed calls by name, so a restarted effect
 * first has to cancel what its last run left pending.
 */
#include "match_view/magic/GameViewMagic.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/random/RandomExtensions.h"
#include "match/models/GameModel.h"
#include "match_view/holes/HoleView.h"

namespace vq {

using engine::Vector3;
using engine::WaitForSeconds;

namespace {

// Last resort of Sounds, so that it can return a reference even when no services have been set.
MatchServices& NoServices() {
    static MatchServices s;
    return s;
}

// Base settings for this class's moves and fades: linear and in local space. The caller adds the
// position or alpha, so target positions are relative to the moved object's parent.
engine::TweenArgs Linear(float time, float delay = 0) {
    engine::TweenArgs a;
    a.time = time;
    a.delay = delay;
    a.ease = engine::EaseType::Linear;
    a.isLocal = true;
    return a;
}

}  // namespace

// The six tables are parallel, with one entry for each magic id from 0 to 13. A new magic needs an
// entry in each of them and a higher limit in PlayMagic, which checks the id once for all lookups.
GameViewMagic::GameViewMagic() {
    specialMagicAnimMap = {"FallingBalls", "2Extra", "5-Way", "1+1", "TimesX4", "PackHowl", "",
                           "CarrotBoost", "ArcticBlast", "SlowAndSteady", "TripleGrumble", "TrailingBall", "SharkMagic", "LizardMagic"};
    specialMagicSoundMap = {"FallingBalls", "2Extra", "5-Way", "1+1", "TimesX4", "Wolfgang", "VerticalFury",
                            "CarrotBoost", "ArcticBlast", "QuadTurtle", "TripleGrumble", "TrailingBall", "SharkAttack", "TimesX5"};
    // Used as a speed, not a length: PlayMagic divides CasterSeconds by it, so a larger number
    // takes the card away sooner.
    specialMagicDuratinMap = {0.6f, 0.6f, 0.9f, 1.1f, 0.6f, 0.9f, 1.0f, 0.6f, 0.5f, 0.6f, 0.6f, 0.9f, 0.6f, 0.6f};
    attackMagicAnimMap = {"Earthquake", "HungryPiggy", "MakeItRain", "Block", "CobraAttack", "LunarEclipse", "",
                          "BurrowBarrier", "SnowStorm", "QuadTurtle", "PrimalSlam", "JawsSnap", "SharkAttack", "LizardAttack"};
    attackMagicSoundMap = {"Earthquake", "HungryPiggy", "MakeItRain", "Block", "Cobra", "Wolf", "Tiger",
                           "Rabbit", "Polarbear", "Tortoise", "Gorilla", "Crocodile", "Shark", "Liazrd"};
    attackMagicDurationMap = {0.67f, 0.67f, 0.75f, 0.5f, 0.5f, 0.75f, 1.2f, 0.5f, 0.67f, 0.67f, 0.45f, 0.67f, 0.5f, 0.5f};
    // Methods that Invoke and tween callbacks call by string; each name must match the one used
    // there.
    BindMethod("OnAnimComplete", &GameViewMagic::OnAnimComplete);
    BindMethod("OnMoveComplete", &GameViewMagic::OnMoveComplete);
    BindMethod("ResetTigerPaw", &GameViewMagic::ResetTigerPaw);
    BindMethod("PawHide", &GameViewMagic::PawHide);
    BindMethod("ClearSharkStep1", &GameViewMagic::ClearSharkStep1);
    BindMethod("ClearSharkStep2", &GameViewMagic::ClearSharkStep2);
}

void GameViewMagic::Bind(GameView& view) {
    gameView = &view;
    if (GameView* v = gameView.get()) {
        // The callbacks hold a Ref to this object rather than a bare pointer, so a call after it
        // has gone does nothing.
        v->onLoadMagicAnimations = [self = engine::Ref<GameViewMagic>(this)] {
            if (GameViewMagic* m = self.get()) m->LoadCharacterAnimations();
        };
        v->onReleaseMagicAnimations = [self = engine::Ref<GameViewMagic>(this)] {
            if (GameViewMagic* m = self.get()) m->UnloadPreviousLoadAnimation();
        };
        // Lets the view's hazard hooks for sharks, storm and rain reach this object.
        v->magicEffects = this;
    }
}

void GameViewMagic::OnDestroy() {
    if (GameView* v = gameView.get()) {
        v->onLoadMagicAnimations = nullptr;
        v->onReleaseMagicAnimations = nullptr;
        // Cleared only while it still points here, so the entry of another effects object bound
        // since then survives.
        if (v->magicEffects == this) v->magicEffects = nullptr;
    }
}

// An own services pointer wins over the view's; with neither set, the shared default is used. The
// result is looked up on each call, so services set later are picked up.
MatchServices& GameViewMagic::Sounds() const {
    if (services) return *services;
    const GameView* v = gameView.get();
    return v && v->services ? *v->services : NoServices();
}

void GameViewMagic::Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

// Turns a position in the view's hole list into that hole's view. Null covers a missing GameView,
// an index out of range, an empty entry and a hole without a HoleView, so callers need just one
// check.
HoleView* GameViewMagic::HoleAt(int index) const {
    GameView* v = gameView.get();
    if (!v) return nullptr;
    const std::vector<Hole*> holes = v->Holes();
    return index >= 0 && index < static_cast<int>(holes.size()) ? HoleView::Of(holes[static_cast<std::size_t>(index)]) : nullptr;
}

// The caster's animation and sound ---------------------------------------------------------------------

void GameViewMagic::PlayMagic(int id, bool isSpecial) {
    // Keeps the table lookups below, and the one in PlayMagicSound after its wait, inside their 14
    // entries.
    if (id < 0 || id >= 14) {
        engine::Debug::LogError("No magic " + std::to_string(id) + " to show");
        return;
    }
    const std::size_t i = static_cast<std::size_t>(id);
    // The three magics with a state of their own on the overlay's state machine, and the shark attack.
    const bool animatorState = isSpecial ? (id == 4 || id == 8 || id == 12) : id == 12;
    // Runs in addition to the card below, not instead of it: special magic 4 plays its TimesX4
    // state and also pops the card.
    if (animatorState)
        if (engine::Animator* a = MagicAnimator.get(); a && a->hasController())
            a->Play(isSpecial ? specialMagicAnimMap[i] : attackMagicAnimMap[i]);
    // Id 6 has a scene of its own in both kinds, fire balls for the special and the paw for the
    // attack, and shows no card.
    if (isSpecial && id == 6) {
        VerticalFuryMagic();
    } else if (!isSpecial && id == 6) {
        TigerSwipe();
    } else if (engine::GameObject* panel = CasterPanel.get()) {
        // The caster's card pops over the lane with the magic's name for the animation's length.
        const auto& cards = isSpecial ? SpecialCards : AttackCards;
        // Without a sprite for this id the card keeps the one from the cast before.
        if (engine::Image* card = CasterCard.get(); card && i < cards.size()) card->SetSprite(cards[i]);
        if (engine::Text* name = CasterName.get())
            name->SetText(isSpecial ? specialMagicSoundMap[i] == "TimesX5" ? "TIMES X5" : specialMagicAnimMap[i]
                                    : attackMagicAnimMap[i]);
        panel->SetActive(true);
        // Ends a pop still running from an earlier cast, which would otherwise go on scaling the
        // panel after the reset to 0.2.
        engine::Tween::Stop(panel);
        panel->transform()->SetLocalScale({0.2f, 0.2f, 1});
        engine::TweenArgs pop;
        pop.scale = Vector3(1, 1, 1);
        pop.time = 0.25f;
        pop.ease = engine::EaseType::EaseOutBack;
        engine::Tween::ScaleTo(panel, pop);
        const float scale = (isSpecial ? specialMagicDuratinMap : attackMagicDurationMap)[i];
        // Drops the hide timer of an earlier cast, or it would close this card too soon.
        CancelInvoke("OnAnimComplete");
        // A scale of 0.5 keeps the card up for twice CasterSeconds, 1.1 for a little less than
        // one. The floor of 0.1 rules out a division by zero and caps the time at ten times
        // CasterSeconds.
        Invoke("OnAnimComplete", CasterSeconds / std::max(scale, 0.1f));
    }
    StartCoroutine(PlayMagicSound(id, isSpecial));
}

engine::Routine GameViewMagic::PlayMagicSound(int id, bool isSpecial) {
    // Sounds start half a second into the cast, except for attack 11, which waits for no set time.
    co_await WaitForSeconds{!isSpecial && id == 11 ? 0.0f : 0.5f};
    const std::size_t i = static_cast<std::size_t>(id);
    Sounds().PlaySFX(isSpecial ? specialMagicSoundMap[i] : attackMagicSoundMap[i]);
}

void GameViewMagic::OnAnimComplete() { Show(CasterPanel, false); }

// Fire balls and the tiger paw -------------------------------------------------------------------------

void GameViewMagic::VerticalFuryMagic() {
    // Fire balls of an earlier fury still flying go first.
    for (auto& b : balls)
        if (engine::GameObject* go = b.get()) engine::Object::Destroy(go);
    balls.clear();
    // Points 0 to 4 are the starts and 5 to 9 the matching targets, so fewer than ten cannot be
    // paired. The old balls are gone by now even if no new ones follow.
    if (FireBall.empty() || FireBallPoints.size() < 10) return;
    engine::Transform* parent = FireBallsParent ? FireBallsParent->transform() : transform();
    for (std::size_t i = 0; i < 5; ++i) {
        engine::GameObject* from = FireBallPoints[i].get();
        engine::GameObject* to = FireBallPoints[i + 5].get();
        if (!from || !to) continue;
        engine::GameObject* ball = engine::Templates::Instantiate(FireBall, from->transform());
        if (!ball) continue;
        // The ball is created at its start point and then moved under the common parent with its
        // world place kept. The tween works in local space, so the target's local position has to
        // be meant for this same parent.
        ball->transform()->SetParent(parent, true);
        ball->SetActive(true);
        balls.emplace_back(ball);
        // Balls leave 0.2 seconds apart: ball 2 flies from point 2 to point 7, starts after 0.4
        // seconds and lands at 1.4.
        engine::TweenArgs move = Linear(1.0f, 0.2f * static_cast<float>(i));
        move.position = to->transform()->localPosition();
        move.onComplete = "OnMoveComplete";
        move.onCompleteTarget = gameObject();
        engine::Tween::MoveTo(ball, move);
    }
}

// Takes the front ball without asking which one landed. This holds because all flights last
// equally long and start in list order, so they also end in that order.
void GameViewMagic::OnMoveComplete() {
    if (balls.empty()) return;
    engine::Ref<engine::GameObject> first = balls.front();
    balls.erase(balls.begin());
    if (engine::GameObject* go = first.get()) engine::Object::Destroy(go);
}

void GameViewMagic::TigerSwipe() {
    engine::GameObject* paw = TigerPaw.get();
    if (!paw) return;
    paw->SetActive(true);
    // Remembered before the move starts, so that ResetTigerPaw can put the paw back.
    pawStartPos = paw->transform()->localPosition();
    engine::TweenArgs fade = Linear(0.5f);
    fade.alpha = 1.0f;
    engine::Tween::FadeTo(paw, fade);
    engine::TweenArgs move = Linear(0.75f);
    // Without an end point the paw stays in place, but the tween still runs, so the reset and the
    // hiding follow as usual.
    move.position = TigerSwipeEndPoint ? TigerSwipeEndPoint->transform()->localPosition() : pawStartPos;
    move.onComplete = "ResetTigerPaw";
    move.onCompleteTarget = gameObject();
    engine::Tween::MoveTo(paw, move);
}

// Second step of the swipe, called when the move ends. Tweens of zero length make the paw
// transparent and return it to its start; PawHide switches the object off half a second later.
void GameViewMagic::ResetTigerPaw() {
    engine::GameObject* paw = TigerPaw.get();
    if (!paw) return;
    engine::TweenArgs fade = Linear(0.0f);
    fade.alpha = 0.0f;
    engine::Tween::FadeTo(paw, fade);
    engine::TweenArgs back = Linear(0.0f);
    back.position = pawStartPos;
    engine::Tween::MoveTo(paw, back);
    Invoke("PawHide", 0.5f);
}

void GameViewMagic::PawHide() { Show(TigerPaw, false); }

// Displays and holes -------------------------------------------------------------------------------------

void GameViewMagic::ChangeBtnState(int playerId, bool state) {
    GameView* v = gameView.get();
    // The player id is used as an index into PlayersView, so an id without a display is ignored.
    if (!v || playerId < 0 || playerId >= static_cast<int>(v->PlayersView.size())) return;
    if (PlayerView* d = v->PlayersView[static_cast<std::size_t>(playerId)].get()) d->ChangeBtnState(state);
}

void GameViewMagic::SetBallColor(int playerId, int colorId, int count) {
    GameView* v = gameView.get();
    if (!v || playerId < 0 || playerId >= static_cast<int>(v->PlayersView.size())) return;
    if (PlayerView* d = v->PlayersView[static_cast<std::size_t>(playerId)].get()) d->SetBallColor(colorId, count);
}

void GameViewMagic::ChangeHoleRendererState(int holeIndex) {
    if (HoleView* h = HoleAt(holeIndex)) h->ChangeHoleRendererState();
}

void GameViewMagic::ChangeBlockState(int holeIndex) {
    if (HoleView* h = HoleAt(holeIndex)) h->ChangeBlockState();
}

void GameViewMagic::ChangeCarrotState(int holeIndex, bool isActive) {
    if (HoleView* h = HoleAt(holeIndex)) h->ChangeCarrotState(isActive);
}

void GameViewMagic::RestoreHolesRoundColor() {
    if (GameView* v = gameView.get()) v->RestoreHolesRoundColor();
}

void GameViewMagic::SetHolesScoreView(bool isSpecial, bool isTen, bool isActive) {
    if (GameView* v = gameView.get()) v->SetHolesScoreView(isSpecial, isTen, isActive);
}

// Scene effects ------------------------------------------------------------------------------------------

void GameViewMagic::SetEffect(Effect effect, bool playing) { Show(Effects[static_cast<std::size_t>(effect)], playing); }

void GameViewMagic::ActivateCobraBlock() {
    if (engine::GameObject* block = CobraBlock.get()) block->SetActive(true);
}

void GameViewMagic::HideCobraBlock() { Show(CobraBlock, false); }

// Fades the overlay to nearly opaque or to clear within a second. The object is switched on for
// both directions and stays on at alpha 0 after the light returns.
void GameViewMagic::SetEclipse(bool isDark) {
    engine::GameObject* eclipse = Eclipse.get();
    if (!eclipse) return;
    eclipse->SetActive(true);
    engine::TweenArgs fade = Linear(1.0f);
    fade.alpha = isDark ? 0.996f : 0.0f;
    engine::Tween::FadeTo(eclipse, fade);
}

void GameViewMagic::ChangeTigerScratchState(bool isActive) { Show(TigerScratch, isActive); }

void GameViewMagic::ShowSlowandSteadyMagicAnim() {
    // Stops a run still in progress, whose later steps would hide the projectile or the explosion
    // of the new one.
    StopCoroutine(slowRoutine_);
    slowRoutine_ = StartCoroutine(SlowandSteadyRoutine());
}

// Runs on a fixed timeline: the projectile flies for 0.5 seconds, sound and explosion start on
// impact, the projectile goes at 0.7 and the explosion at 5.7 seconds. Without a projectile
// nothing is shown or played.
engine::Routine GameViewMagic::SlowandSteadyRoutine() {
    engine::GameObject* projectile = SlowandSteadyProjectileEffect.get();
    if (!projectile) co_return;
    projectile->transform()->SetLocalPosition(SlowandSteadyProjectileStartPos);
    projectile->SetActive(true);
    // An interrupted earlier run may have left the explosion showing.
    Show(SlowandSteadyExplosionEffect, false);
    engine::TweenArgs fly = Linear(0.5f);
    fly.position = SlowandSteadyProjectileEndPos;
    engine::Tween::MoveTo(projectile, fly);
    co_await WaitForSeconds{0.5f};
    Sounds().PlaySFX("SlowAndSteady");
    Show(SlowandSteadyExplosionEffect, true);
    co_await WaitForSeconds{0.2f};
    Show(SlowandSteadyProjectileEffect, false);
    co_await WaitForSeconds{5.0f};
    Show(SlowandSteadyExplosionEffect, false);
}

// Sharks -------------------------------------------------------------------------------------------------

std::vector<HoleView*> GameViewMagic::SharkHoles() const {
    // Covers the first five positions of the hole list. Holes without a view are left out, so the
    // result can be shorter than five and its index is not a hole position.
    std::vector<HoleView*> out;
    for (int i = 0; i < 5; ++i)
        if (HoleView* h = HoleAt(i)) out.push_back(h);
    return out;
}

// Starting launches the routine at once, while stopping only clears the flag; SharkAttackMagic
// sees that on its next pass and does the clean-up itself.
void GameViewMagic::SetSharkAttack(bool active) {
    isSharkAttackActive = active;
    if (!active) return;
    // A new attack takes over from one still winding down.
    CancelInvoke("ClearSharkStep1");
    CancelInvoke("ClearSharkStep2");
    // Ends a loop that is still running, so that two never send up sharks side by side.
    StopCoroutine(sharkRoutine_);
    sharkRoutine_ = StartCoroutine(SharkAttackMagic());
}

// Shows the sharks of the five holes, then keeps picking a random hole and starts a rise and fall
// there, at most one new shark every half second. It ends when isSharkAttackActive is cleared.
engine::Routine GameViewMagic::SharkAttackMagic() {
    for (HoleView* h : SharkHoles()) h->ChangeSharkState(true);
    std::vector<int> candidates{0, 1, 2, 3, 4};
    int failures = 0;
    while (true) {
        if (!isSharkAttackActive) {
            // The per-hole animations are cut off wherever they are, so sharks may be left raised
            // and marked as moving. The two clear steps put that right, starting after 0.55
            // seconds, when a half-second move already begun has ended.
            for (auto& r : sharkHoleRoutines_) StopCoroutine(r);
            sharkHoleRoutines_.clear();
            Invoke("ClearSharkStep1", 0.55f);
            co_return;
        }
        RandomExtensions::Shuffle(sharkRandom_, candidates);
        HoleView* hole = HoleAt(candidates[static_cast<std::size_t>(sharkRandom_.Next(5))]);
        // A hole whose shark is still moving is passed over, so two animations never pull at the
        // same shark.
        if (hole && !hole->IsSharkMoving) {
            sharkHoleRoutines_.push_back(StartCoroutine(SharkAttackHoleAnim(hole)));
            failures = 0;
            co_await WaitForSeconds{0.5f};
        } else if (++failures >= 20) {
            co_await WaitForSeconds{0.5f};
        } else if (!hole) {
            // A lane without these holes has nothing to show.
            co_await WaitForSeconds{0.5f};
        }
    }
}

engine::Routine GameViewMagic::SharkAttackHoleAnim(HoleView* hole) {
    // The waits below outlast a frame and the hole may be destroyed meanwhile, so each later step
    // checks this Ref rather than the bare pointer.
    engine::Ref<HoleView> h = hole;
    // Set before the first wait, so the picker leaves this hole alone during the random delay too.
    hole->IsSharkMoving = true;
    co_await WaitForSeconds{static_cast<float>(sharkRandom_.NextDouble() * 0.5)};
    if (h) h->MoveShark(true);
    // The shark is sent down between 0.85 and 1.55 seconds after its rise began, and the rise
    // itself takes 0.5 of that.
    co_await WaitForSeconds{0.85f + static_cast<float>(sharkRandom_.NextDouble() * 0.7)};
    if (h) h->MoveShark(false);
    // Matches the length of MoveShark's tween, so the hole becomes free only once its shark is
    // down.
    co_await WaitForSeconds{0.5f};
    if (h) h->IsSharkMoving = false;
}

// First step of the wind-down: each shark is sent to its lowered position, whether it was up or
// not. The second step follows after one second, well after the half-second move.
void GameViewMagic::ClearSharkStep1() {
    for (HoleView* h : SharkHoles()) h->MoveShark(false);
    Invoke("ClearSharkStep2", 1.0f);
}

void GameViewMagic::ClearSharkStep2() {
    for (HoleView* h : SharkHoles()) {
        h->ChangeSharkState(false);
        // Routines stopped halfway never reach their own reset of this flag; left set, it would
        // keep the hole out of the next attack.
        h->IsSharkMoving = false;
    }
}

// Clips --------------------------------------------------------------------------------------------------

void GameViewMagic::LoadCharacterAnimations() {
    engine::Animator* a = MagicAnimator.get();
    // Null when there is no animator or its controller takes no overrides; the clip methods check
    // for that before they use it.
    overrideController = a ? std::dynamic_pointer_cast<engine::AnimatorOverrideController>(a->runtimeAnimatorController()) : nullptr;
    prevLoadAnims.clear();
    GameView* v = gameView.get();
    const GameModel* m = v ? v->gameModel : nullptr;
    if (!m) return;
    // Keyed on the magics the sides fire, which is what plays the clips.
    auto add = [this](const std::string& name) {
        // Adds a name once, so two sides with the same magic load a single clip.
        if (std::find(prevLoadAnims.begin(), prevLoadAnims.end(), name) == prevLoadAnims.end()) prevLoadAnims.push_back(name);
    };
    for (const auto& p : m->Players) {
        const int special = p->Player->SpecialMagicId;
        // The same ids for which PlayMagic plays an animator state, so both lists have to change
        // together. Two sides with special 4, one of them with attack 12, give TimesX4 and
        // SharkAttack.
        if (special == 4 || special == 8 || special == 12) add(specialMagicAnimMap[static_cast<std::size_t>(special)]);
        if (p->Player->AttackMagicId == 12) add(attackMagicAnimMap[12]);
    }
    for (const std::string& name : prevLoadAnims) StartCoroutine(LoadAnimClip(name));
}

// The name is taken by value because the routine resumes after its caller has moved on; a
// reference into prevLoadAnims could dangle once that list is cleared.
engine::Routine GameViewMagic::LoadAnimClip(std::string clipName) {
    // The clip arrives a frame later; a magic fired before plays its state without it.
    co_await WaitForSeconds{0};
    std::shared_ptr<engine::AnimationClip> clip = engine::Resources::Load<engine::AnimationClip>("Animations/" + clipName);
    if (overrideController) overrideController->SetOverride(clipName, clip);
}

// Takes the overrides off by the names in prevLoadAnims, so it has to run before the next
// LoadCharacterAnimations, which empties that list. A second call finds no names and changes
// nothing.
void GameViewMagic::UnloadPreviousLoadAnimation() {
    if (overrideController)
        for (const std::string& name : prevLoadAnims) overrideController->SetOverride(name, nullptr);
    prevLoadAnims.clear();
}

}  // namespace vq
