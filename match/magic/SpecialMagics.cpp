/*
 * Takes a player's special magic from the button press, or from the friend's message, to its
 * effect and its undo. OnActivateSpecialMagicClick and OnMagicActivate both start
 * ActivateSpecialMagic, which spends the charge, shows the magic, waits the magic's delay and then
 * calls ApplySpecialEffect. Magics 2 and 5 only arm a flag there, and FiveWayMagic makes their
 * balls during the throw. The steps share the controller's wait and magic flags, its list of start
 * points, and the caster and magic id remembered here, which EndSpawning, TrailingBallMagic or
 * DisableSpecialMagic reset. Coroutines compare the turn number after each wait, so a late effect
 * does not reach the next turn.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/random/RandomExtensions.h"
#include "match/magic/MagicRules.h"
#include "services/realtime/MessageLimits.h"

namespace vq {

using engine::Vector3;
using engine::WaitForSeconds;

// Seconds between the start of a magic and its effect, indexed by magic id 0 to 13: magic 3 acts
// after 0.5 s, magic 6 after 2 s. An id must pass IsMagicId before it is used as an index here.
const std::array<float, MagicRules::MagicCount> MagicRules::SpecialDelays = {1.7f, 1.7f, 1.0f, 0.5f, 1.3f, 1.0f, 2.0f,
                                                                             1.7f, 2.0f, 1.7f, 1.7f, 1.0f, 1.7f, 1.7f};

namespace {

// Stands in when the controller or its services are absent, so that callers can use Services()
// without a null check. One instance is made on first use and shared.
MatchServices& NoServices() {
    static MatchServices s;
    return s;
}
// The base view's methods do nothing, so rules without a view can make the same calls as rules
// with one.
MagicView& NoView() {
    static MagicView v;
    return v;
}

/// Offsets across and direction changes of the five-way (four new balls) and ten-way (nine) splits.
constexpr float kSplitP4[4] = {0.14f, 0.42f, -0.14f, -0.42f};
// Pairs with kSplitP4 by index, and the signs agree: the ball that starts 0.42 to one side also
// turns 0.15 to that side, so the balls spread instead of crossing.
constexpr float kSplitD4[4] = {0.1f, 0.15f, -0.1f, -0.15f};
constexpr float kSplitP9[9] = {0.28f, 0.56f, -0.28f, -0.56f, 0, 0.28f, 0.56f, -0.28f, -0.56f};
// Entries 0 to 3 belong to the row beside the thrown ball and 4 to 8 to the row behind it. Entry 4
// is zero in both tables, so that ball follows straight behind the thrown one.
constexpr float kSplitD9[9] = {0.2f, 0.25f, -0.2f, -0.25f, 0, 0.15f, 0.2f, -0.15f, -0.2f};
/// How far behind the thrown ball the back row of a split starts.
constexpr float kSplitBehind = 0.28f;
/// The aimed directions of the balls of magics 7 and 8.
const Vector3 kAimLeft{-0.07f, 0, 1.015f};
// Mirrors kAimLeft. Its x is far smaller than its z, so the sideways clamp in ThrowExtra leaves
// both aims unchanged.
const Vector3 kAimRight{0.07f, 0, 1.015f};
/// The fire balls of magic 6 start this much lower one after the other.
constexpr float kFireBallStep = 0.28f;
/// Start points of the fire balls (6), the triple grumble (10) and the ocean wave (12).
constexpr int kFireBallPoints[5] = {1, 3, 4, 5, 6};
constexpr int kGrumblePoints[3] = {0, 1, 2};
constexpr int kWavePoints[2] = {0, 2};
/// Physics layer of the trail and wave balls.
constexpr int kTrailLayer = 11;

/// Trail and wave balls: the holes take them as balls; they go on a layer of their own.
void MarkTrail(vq::Ball* b) {
    b->gameObject()->tag = "Trail";
    b->gameObject()->layer = kTrailLayer;
}

/// The positions of the scene's start points at these indices (the ones it has).
template <std::size_t N>
std::vector<Vector3> StartPoints(const GameController& c, const int (&indices)[N]) {
    // The result keeps the order of the indices but can be shorter than the list: with four start
    // points in the scene, {1, 3, 4, 5, 6} yields only points 1 and 3. Callers must loop over the
    // result and not over the index table.
    std::vector<Vector3> out;
    for (int index : indices)
        if (index < static_cast<int>(c.FallingBallsMagicStartPoints.size()))
            if (const engine::GameObject* go = c.FallingBallsMagicStartPoints[static_cast<std::size_t>(index)].get())
                out.push_back(go->transform()->position());
    return out;
}

}  // namespace

MagicRules* AddMagicRules(GameController& controller, MagicView* view) {
    auto* rules = controller.gameObject()->AddComponent<MagicRules>();
    // Nothing here deletes the view, so it has to live as long as the rules use it. It may be
    // null, as View() then falls back to the silent one.
    rules->controller = &controller;
    rules->view = view;
    controller.magics = rules;
    return rules;
}

// Covers a component that was added without AddMagicRules: it looks for the controller on its own
// object and registers only if no other rules are registered yet.
void MagicRules::Awake() {
    if (!controller) controller = GetComponent<GameController>();
    if (GameController* c = controller.get(); c && !c->magics) c->magics = this;
}

void MagicRules::OnDestroy() {
    // Clears the link only if it still points here, so destroying an old component does not unhook
    // one that was registered after it.
    if (GameController* c = controller.get(); c && c->magics == this) c->magics = nullptr;
}

// Null when the controller is gone or has no model yet. Coroutines must ask again after every wait
// instead of keeping the old pointer.
GameModel* MagicRules::Model() const {
    GameController* c = controller.get();
    return c ? c->gameModel.get() : nullptr;
}

MatchServices& MagicRules::Services() const {
    GameController* c = controller.get();
    return c && c->services ? *c->services : NoServices();
}

MagicView& MagicRules::View() const { return view ? *view : NoView(); }

std::vector<Hole*> MagicRules::Holes() const {
    GameController* c = controller.get();
    return c && c->GameView ? c->GameView->Holes() : std::vector<Hole*>{};
}

bool MagicRules::IsFriendGame() const {
    const GameModel* m = Model();
    return m && m->GameType == GameType::FriendGame;
}

// Balls ----------------------------------------------------------------------------------------------------

Ball* MagicRules::ExtraBallAt(const std::string& templateKey, Vector3 at) {
    GameController* c = controller.get();
    if (!c) return nullptr;
    Ball* b = c->CreateExtraBall(templateKey);
    if (!b) return nullptr;
    // Split offsets reach 0.56 to either side of the thrown ball, so a ball thrown near the edge
    // would otherwise put new ones beside the lane.
    at.x = std::clamp(at.x, -SpawnHalfWidth, SpawnHalfWidth);
    if (b->BallRigBod)
        b->BallRigBod->Teleport(at, engine::Quaternion::identity());
    else
        b->transform()->SetPosition(at);
    return b;
}

// The ball gets the template and theme of the side whose turn it is, not of a given caster. It can
// come back null, which ThrowExtra and DropExtra ignore.
Ball* MagicRules::PlayerBallAt(Vector3 at) {
    GameController* c = controller.get();
    GameModel* m = Model();
    if (!c || !m) return nullptr;
    const int mover = m->PlayerTurnId();
    Ball* b = ExtraBallAt(c->BallTemplateOf(mover), at);
    c->ApplyBallTheme(b, mover);
    return b;
}

void MagicRules::ThrowExtra(Ball* b, Vector3 dir) {
    GameController* c = controller.get();
    GameModel* m = Model();
    if (!b || !c || !m) return;
    // A ball the throw would refuse would wait in play for good and hold the turn.
    if (dir.z < 0) dir.z = -dir.z;
    // Keeps the sideways part no larger than the forward part: (0.5, 0, 0.3) becomes (0.3, 0,
    // 0.3). The sign of z has to be fixed first, because std::clamp needs its lower bound not to
    // exceed the upper one.
    dir.x = std::clamp(dir.x, -dir.z, dir.z);
    b->IsSpecialBall = true;
    b->Move(m->PlayerTurnId(), dir, c->HorizontalForce, c->ForwardForce, c->VerticalForce, false);
}

void MagicRules::DropExtra(Ball* b) {
    GameModel* m = Model();
    if (!b || !m) return;
    b->IsSpecialBall = true;
    b->Fall(m->PlayerTurnId());
}

Ball* MagicRules::ReplaceCurrentBall(const std::string& templateKey) {
    GameController* c = controller.get();
    if (!c) return nullptr;
    // The new ball is made before the old one is destroyed, so a failed creation leaves the
    // current ball in play. The caller then gets that ball back, or null if there is none.
    Ball* made = c->CreateBall(templateKey);
    if (!made) return c->ball.get();
    if (Ball* old = c->ball.get()) engine::Object::Destroy(old->gameObject());
    c->ball = made;
    return made;
}

// Closes a magic whose extra balls are all out. It releases the running flag, which lets
// CanFireSpecial accept another magic, and forgets the caster, so a later DisableSpecialMagic goes
// by the mover's own magic.
void MagicRules::EndSpawning() {
    GameController* c = controller.get();
    GameModel* m = Model();
    if (!c || !m) return;
    c->isSpecialMagicActive = false;
    specialCaster = -1;
    specialMagic = -1;
    View().ChangeBtnState(m->PlayerTurnId(), true);
}

// Firing ---------------------------------------------------------------------------------------------------

bool MagicRules::CanFireSpecial(int id) const {
    const GameController* c = controller.get();
    const GameModel* m = Model();
    if (!c || !m || id < 0 || id >= static_cast<int>(m->Players.size())) return false;
    const PlayerModel& side = m->Player(id);
    // Two flags of nearly the same name are read here: the controller's isSpecialMagicActive means
    // that a magic is running, the side's IsSpecialMagicActive that its magic is charged. The main
    // ball must also still be waiting to be thrown.
    return !c->isAttackMagicActive && !c->isSpecialMagicActive && side.IsMoveTurn() && c->ball && !c->ball->IsMoving &&
           !c->isWaitState && !m->IsGameFinished && side.IsSpecialMagicActive;
}

void MagicRules::CheckSpecialMagicBtnState() {
    const GameModel* m = Model();
    if (!m) return;
    const int mover = m->PlayerTurnId();
    View().ChangeBtnState(mover, CanFireSpecial(mover));
}

void MagicRules::OnActivateSpecialMagicClick(int id) {
    // The state is tested again at the press, because the button shows only what was true when it
    // was last updated. Passing this test also guarantees the model and a valid id for the lines
    // below.
    if (!CanFireSpecial(id)) return;
    const int magic = Model()->Player(id).Player->SpecialMagicId;
    if (!IsMagicId(magic)) {
        engine::Debug::LogError("Side " + std::to_string(id) + " has no special magic " + std::to_string(magic));
        return;
    }
    Services().PlaySFX("Click");
    // The tutorial's step that asks for the magic moves on at the press.
    if (Model()->GameType == GameType::Tutorial)
        if (GameController* c = controller.get(); c && c->rounds) c->rounds->TutorialNextStep(true, 0);
    StartCoroutine(ActivateSpecialMagic(id));
}

engine::Routine MagicRules::ActivateSpecialMagic(int id) {
    // The controller may be destroyed during the wait, so the coroutine holds a Ref and reads the
    // raw pointer from it again afterwards. The id is checked here too, because the friend's magic
    // arrives without passing CanFireSpecial.
    engine::Ref<GameController> self = controller;
    GameController* c = self.get();
    GameModel* m = Model();
    if (!c || !m || id < 0 || id >= static_cast<int>(m->Players.size())) co_return;
    PlayerModel& side = m->Player(id);
    const int magic = side.Player->SpecialMagicId;
    if (!IsMagicId(magic)) {
        engine::Debug::LogError("Side " + std::to_string(id) + " has no special magic " + std::to_string(magic));
        co_return;
    }
    // Remembered so that the code after the wait can tell whether it still runs in the turn that
    // fired the magic.
    const int turn = m->Turn();
    // Blocks a second magic, from the button or from a message, until the effect has been applied.
    c->isWaitState = true;
    View().PlayMagic(magic, true);
    // The charge is spent before the wait, so it is gone even if the turn ends before the effect
    // comes.
    side.IsSpecialMagicActive = false;
    side.SetSpecialPoints(0);
    c->isSpecialMagicActive = true;
    View().ChangeBtnState(id, false);
    specialCaster = id;
    specialMagic = magic;

    const bool friendGame = IsFriendGame();
    // In a friend game side 1's points came with its message and are already in the list; picking
    // new ones would make the two devices drop balls at different places.
    if (magic == 0 && !(friendGame && id == 1)) SelectStartPointsFallingBalls();
    // Must follow the selection, since for magic 0 the message carries the points just picked.
    if (friendGame && id == 0 && magic <= 3) Services().SendMessage(MagicMessage(c->fallingBallsStartPos));

    switch (magic) {
        case 0:
        case 7:
            Services().PlaySFX("TruckHipo");
            break;
        case 2:
        case 5:
        case 11:
            // Only arms the split. ApplySpecialEffect has no case for these magics, so
            // isSpecialMagicActive stays set until the throw brings the balls or the undo runs.
            m->IsBallSplitMagicActive = true;
            break;
        case 3:
            Services().PlaySFX("MagicWand");
            break;
        case 4: {
            // The order of the list matters: the first entry is the fire ball, the last the mirage
            // ball and the one before it the viper. Of five entries, index 0 is fire, 3 viper and
            // 4 mirage.
            const std::vector<std::string>& premium = c->PremiumBalls;
            if (premium.size() >= 2)
                if (Ball* viper = ReplaceCurrentBall(premium[premium.size() - 2])) viper->IsViperBall = true;
            View().SetBallColor(m->PlayerTurnId(), 1, 1);
            break;
        }
        default:
            break;
    }

    co_await WaitForSeconds{SpecialDelays[static_cast<std::size_t>(magic)]};
    // Both pointers date from before the wait and may no longer be valid.
    c = self.get();
    m = Model();
    if (!c || !m) co_return;
    // The turn ended or the match was decided meanwhile: the turn machine owns the wait state now.
    if (m->Turn() != turn || m->IsGameFinished) co_return;
    // The effect comes before the wait state is lifted, so no throw or magic that checks this flag
    // can slip in between.
    ApplySpecialEffect(id, magic);
    c->isWaitState = false;
}

void MagicRules::ApplySpecialEffect(int id, int magic) {
    // The caller must have checked the controller and the model, as both are used here without a
    // test. Cases that neither spawn balls nor call EndSpawning leave the magic marked as running
    // until DisableSpecialMagic.
    GameController* c = controller.get();
    GameModel& m = *Model();
    PlayerModel& side = m.Player(id);
    const bool royale = m.GameType == GameType::BattleRoyale;
    const bool blitz = m.GameType == GameType::Blitz;
    switch (magic) {
        case 0:
            c->isFallingBallsMagicActivated = true;
            FallingBallsMagic();
            break;
        case 1:
            side.SetBallsLeft(side.BallsLeft() + 2);
            // A battle royale gets the balls but no extra time.
            if (!royale) c->timer += 3;
            break;
        case 3:
            c->is1Plus1MagicActive = true;
            ToggleExtraHoles();
            break;
        case 6:
            VerticalFuryMagic();
            break;
        case 7:
            Services().PlaySFX("RabbitSpecialBlast");
            CarrotBoostMagic();
            break;
        case 8:
            ArcticBlastMagic();
            break;
        case 9:
            side.SetBallsLeft(side.BallsLeft() + 4);
            // Adds 2 seconds in Blitz and 10 in the other types, except a battle royale, which
            // gets none.
            if (!royale) c->timer += blitz ? 2 : 10;
            break;
        case 10:
            TripleGrumbleMagic();
            break;
        case 12:
            // The coroutine hands control back at its first wait, so the wait state is lifted
            // while waves are still to come. The running flag holds off another magic until the
            // last one is out.
            StartCoroutine(OceanWaveMagic());
            break;
        case 13: {
            if (!royale) c->timer += blitz ? 2 : 10;
            side.SetBallsLeft(side.BallsLeft() + 3);
            // Adds to the count instead of setting it, so mirage balls left from before are kept:
            // 2 left become 5.
            m.MirageBallsCount += 3;
            if (!c->PremiumBalls.empty())
                if (Ball* mirage = ReplaceCurrentBall(c->PremiumBalls.back())) mirage->IsMirageBall = true;
            View().SetBallColor(m.PlayerTurnId(), 2, m.MirageBallsCount);
            break;
        }
        default:
            break;
    }
}

// The spawning effects -------------------------------------------------------------------------------------

void MagicRules::SelectStartPointsFallingBalls() {
    GameController* c = controller.get();
    if (!c) return;
    c->fallingBallsStartPos.clear();
    std::vector<Vector3> points;
    for (auto& p : c->FallingBallsMagicStartPoints)
        if (engine::GameObject* go = p.get()) points.push_back(go->transform()->position());
    // The upper bound is exclusive, which gives 5 to 10 balls, the same range OnMagicActivate
    // accepts for magic 0.
    const int n = engine::Random::Range(5, 11);
    // Shuffling first and then taking from the front picks different points, so no start point is
    // used twice. With n = 8 and six points, take is 6.
    RandomExtensions::Shuffle(points);
    // A scene with fewer points than balls drops one ball per point.
    const int take = std::min(n, static_cast<int>(points.size()));
    c->magicBallsLeft = take;
    c->fallingBallsStartPos.assign(points.begin(), points.begin() + take);
}

void MagicRules::FallingBallsMagic() {
    GameController* c = controller.get();
    if (!c) return;
    // The count and the list are separate fields, so the smaller one decides how far the loop may
    // read.
    const int n = std::min(c->magicBallsLeft, static_cast<int>(c->fallingBallsStartPos.size()));
    for (int i = 0; i < n; ++i) DropExtra(PlayerBallAt(c->fallingBallsStartPos[static_cast<std::size_t>(i)]));
    EndSpawning();
}

void MagicRules::VerticalFuryMagic() {
    GameController* c = controller.get();
    if (!c) return;
    c->fallingBallsStartPos = StartPoints(*c, kFireBallPoints);
    // The fire balls are extra balls in play: the turn goes on only once every one has ended.
    const std::string fire = c->PremiumBalls.empty() ? c->Ball : c->PremiumBalls.front();
    for (std::size_t i = 0; i < c->fallingBallsStartPos.size(); ++i) {
        Vector3 at = c->fallingBallsStartPos[i];
        // The first ball keeps its height and the fifth starts 1.12 lower, so the balls come down
        // staggered.
        at.y -= kFireBallStep * static_cast<float>(i);
        DropExtra(ExtraBallAt(fire, at));
    }
    EndSpawning();
}

void MagicRules::CarrotBoostMagic() {
    GameController* c = controller.get();
    if (!c) return;
    c->fallingBallsStartPos = CarrotBoostPoints;
    // Gives 0 or 1 and so selects which of the first two balls flies along its fixed aim. The
    // others keep their random direction.
    const int aimed = engine::Random::Range(0, 2);
    for (std::size_t i = 0; i < c->fallingBallsStartPos.size(); ++i) {
        Ball* b = PlayerBallAt(c->fallingBallsStartPos[i]);
        const float x = engine::Random::Range(-0.3f, 0.3f);
        const float z = engine::Random::Range(0.85f, 1.0f);
        Vector3 dir(x, 0, z);
        if (i == 0 && aimed == 0) dir = kAimLeft;
        if (i == 1 && aimed == 1) dir = kAimRight;
        ThrowExtra(b, dir);
    }
    EndSpawning();
}

void MagicRules::ArcticBlastMagic() {
    GameController* c = controller.get();
    GameModel* m = Model();
    if (!c || !m) return;
    c->fallingBallsStartPos = ArcticBlastPoints;
    for (std::size_t i = 0; i < c->fallingBallsStartPos.size(); ++i)
        ThrowExtra(PlayerBallAt(c->fallingBallsStartPos[i]), i == 0 ? kAimLeft : kAimRight);
    // The magic stays in force until the throw's undo.
    View().ChangeBtnState(m->PlayerTurnId(), true);
}

void MagicRules::TripleGrumbleMagic() {
    GameController* c = controller.get();
    if (!c) return;
    c->fallingBallsStartPos = StartPoints(*c, kGrumblePoints);
    for (const Vector3& at : c->fallingBallsStartPos) DropExtra(PlayerBallAt(at));
    EndSpawning();
}

engine::Routine MagicRules::OceanWaveMagic() {
    engine::Ref<GameController> self = controller;
    GameController* c = self.get();
    GameModel* m = Model();
    if (!c || !m) co_return;
    const int turn = m->Turn();
    c->fallingBallsStartPos = StartPoints(*c, kWavePoints);
    // A copy, because the controller's list is shared by the magics and may be refilled during the
    // waits.
    const std::vector<Vector3> points = c->fallingBallsStartPos;
    // Three waves, 0.1 s apart, each with one ball per point found: six balls when the scene has
    // both points.
    for (int wave = 0; wave < 3; ++wave) {
        if (wave > 0) {
            co_await WaitForSeconds{0.1f};
            c = self.get();
            m = Model();
            // A wave of the turn before does not fall into the next one.
            if (!c || !m || m->Turn() != turn || m->IsGameFinished) co_return;
        }
        for (const Vector3& at : points) {
            Ball* b = PlayerBallAt(at);
            if (!b) continue;
            // Tag and layer are set before the ball is let go, so it falls as a trail ball from
            // the start.
            MarkTrail(b);
            DropExtra(b);
        }
    }
    // After one more pause the magic is closed only if the turn is still the same. Otherwise
    // EndSpawning would wipe the caster and the running flag of the following turn.
    co_await WaitForSeconds{0.1f};
    if (self && Model() && Model()->Turn() == turn) EndSpawning();
}

void MagicRules::FiveWayMagic(Ball* fiveBall) {
    GameController* c = controller.get();
    GameModel* m = Model();
    // The flag lets one throw split only once: it is cleared below, so further balls that reach
    // the trigger leave here.
    if (!c || !m || !fiveBall || !m->IsBallSplitMagicActive) return;
    const int magic = m->Player(m->PlayerTurnId()).Player->SpecialMagicId;
    if (magic != 2 && magic != 5) return;
    // The split fans out from the ball that reached the trigger (in Blitz an extra ball, with the main ball
    // waiting at the start).
    const Vector3 b = fiveBall->BallRigBod ? fiveBall->BallRigBod->position() : fiveBall->transform()->position();
    // The direction is that of the side's throw, and each new ball only shifts its x. A ball at x
    // = 0.2 under magic 2 starts its companions at 0.34, 0.62, 0.06 and -0.22, before the clamp to
    // the lane.
    const Vector3 d = c->direction;
    if (magic == 2) {
        for (int i = 0; i < 4; ++i)
            ThrowExtra(PlayerBallAt({b.x + kSplitP4[i], b.y, b.z - kSplitBehind}), {d.x + kSplitD4[i], d.y, d.z});
    } else {
        for (int i = 0; i < 9; ++i)
            ThrowExtra(PlayerBallAt({b.x + kSplitP9[i], b.y, i < 4 ? b.z : b.z - kSplitBehind}), {d.x + kSplitD9[i], d.y, d.z});
    }
    m->IsBallSplitMagicActive = false;
    EndSpawning();
}

void MagicRules::StartTrailingBalls() { StartCoroutine(TrailingBallMagic()); }

engine::Routine MagicRules::TrailingBallMagic() {
    engine::Ref<GameController> self = controller;
    GameController* c = self.get();
    GameModel* m = Model();
    if (!c || !m) co_return;
    // Unlike the other spawning magics, this one resets its state before the first ball. From here
    // on only the turn check below ties the trail to its throw.
    c->isSpecialMagicActive = false;
    specialCaster = -1;
    specialMagic = -1;
    m->IsBallSplitMagicActive = false;
    // Copied once, so all five balls follow the original throw even if the controller's direction
    // changes meanwhile.
    const Vector3 dir = c->direction;
    const int turn = m->Turn();
    for (int i = 0; i < 5; ++i) {
        co_await WaitForSeconds{0.1f};
        c = self.get();
        m = Model();
        if (!c || !m || m->Turn() != turn || m->IsGameFinished) co_return;
        Ball* b = PlayerBallAt(c->StartPos);
        if (!b) continue;
        MarkTrail(b);
        ThrowExtra(b, dir);
    }
    View().ChangeBtnState(m->PlayerTurnId(), true);
}

void MagicRules::ToggleExtraHoles() {
    // The index counts null entries and ordinary holes too, because the view addresses holes by
    // their place in the list. The call flips the holes instead of setting them, so each opening
    // needs exactly one closing.
    for (std::size_t i = 0; Hole* h : Holes()) {
        if (h && h->id > 6) View().ChangeHoleRendererState(static_cast<int>(i));
        ++i;
    }
}

// The undo -------------------------------------------------------------------------------------------------

void MagicRules::DisableSpecialMagic() {
    GameController* c = controller.get();
    GameModel* m = Model();
    if (!c || !m) return;
    c->isSpecialMagicActive = false;
    // The undo follows the magic that was fired, by whichever side fired it: at a turn change the mover has
    // already changed.
    const int caster = specialCaster >= 0 ? specialCaster : m->PlayerTurnId();
    const int magic = specialCaster >= 0 ? specialMagic : m->Player(caster).Player->SpecialMagicId;
    switch (magic) {
        case 1:
        case 9:
            View().ChangeBtnState(caster, true);
            break;
        case 3:
            View().ChangeBtnState(caster, true);
            // The undo can come before the delay of magic 3 is over, when the holes were never
            // opened. Toggling them without this check would show them.
            if (c->is1Plus1MagicActive) {
                c->is1Plus1MagicActive = false;
                ToggleExtraHoles();
            }
            break;
        case 4:
            if (c->ball && c->ball->IsViperBall) c->SwitchBallToNormal();
            View().SetBallColor(caster, 0, 0);
            break;
        default:
            break;
    }
    // Reset last, as the cases above still need the caster.
    specialCaster = -1;
    specialMagic = -1;
}

// The friend's magic ---------------------------------------------------------------------------------------

bool MagicRules::IsLanePoint(Vector3 p) const {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    const GameController* c = controller.get();
    if (!c) return false;
    // Within a margin of the box around the start and the scene's own start points.
    constexpr float margin = 1.0f;
    // The box starts as the single start position and grows with each scene point. If z runs from
    // 0 to 10, values from -1 to 11 pass. A scene without points leaves only the margin around the
    // start.
    Vector3 lo = c->StartPos, hi = c->StartPos;
    auto grow = [&](Vector3 q) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
    };
    for (auto& r : c->FallingBallsMagicStartPoints)
        if (const engine::GameObject* go = r.get()) grow(go->transform()->position());
    return p.x >= lo.x - margin && p.x <= hi.x + margin && p.y >= lo.y - margin && p.y <= hi.y + margin &&
           p.z >= lo.z - margin && p.z <= hi.z + margin;
}

void MagicRules::OnMagicActivate(const MagicMessage& message) {
    GameController* c = controller.get();
    GameModel* m = Model();
    if (!c || !m || m->Players.size() < 2) return;
    // Logs the reason and returns nothing, so "return refuse(...)" ends the handler. The
    // controller is written only after the last check, which means a refused message leaves the
    // match as it was.
    auto refuse = [](const std::string& why) { engine::Debug::LogWarning("The friend's magic was refused: " + why); };
    const std::size_t n = message.x.size();
    // Must come before the loop, which reads y and z by the length of x.
    if (message.y.size() != n || message.z.size() != n) return refuse("its points differ in length");
    if (n > MessageLimits::kMaxMagicPoints) return refuse("too many points");
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 p(message.x[i], message.y[i], message.z[i]);
        if (!IsLanePoint(p)) return refuse("a point lies off the lane");
        points.push_back(p);
    }
    const PlayerModel& friendSide = m->Player(1);
    if (!IsMagicId(friendSide.Player->SpecialMagicId)) return refuse("the friend has no special magic " +
                                                                     std::to_string(friendSide.Player->SpecialMagicId));
    if (m->IsGameFinished || !friendSide.IsMoveTurn()) return refuse("it is not the friend's turn");
    if (c->isWaitState || c->isSpecialMagicActive || c->isAttackMagicActive) return refuse("a magic is running");
    if (friendSide.Player->SpecialMagicId == 0 && (n < 5 || n > 10)) return refuse("the falling balls need 5 to 10 points");
    // The points and their count have to be in place before the coroutine starts, since in a
    // friend game it does not pick any for side 1.
    c->fallingBallsStartPos = std::move(points);
    c->magicBallsLeft = static_cast<int>(n);
    StartCoroutine(ActivateSpecialMagic(1));
}

}  // namespace vq
