/*
 * Chooses the drops over the five scoring holes for the next throw and tracks those that are out.
 * SpawnDrop stores the model and picks a rule set by game type; the rules place their drops
 * through PlaceAt, which files each one under DropItems or Multipliers. In a friend match the host
 * decides and sends, and OnSpawnDrop rebuilds the drops on the guest. The lists hold raw pointers,
 * so a drop must leave them when it goes, through Forget or DestroyAll.
 */
#include "match/drops/DropSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "framework/random/RandomExtensions.h"
#include "match/controller/MatchView.h"
#include "match/hub/MatchHub.h"
#include "match/lane/Hole.h"
#include "match/models/GameModel.h"
#include "match/services/MatchServices.h"

namespace vq {

using engine::Vector3;

namespace {

/// The holes the purple and orange tubes sit over.
const std::vector<int> kOuterHoles = {1, 3, 4};

}  // namespace

// Rules by game type ---------------------------------------------------------------------------------------

void DropSpawner::SpawnDrop(GameModel* model, int id, bool isMultiplier, bool isPresent) {
    // Stored before the guest test because IsGuest reads it; the tube effects, ClearDrops and
    // OnSpawnDrop also go on using it after this call.
    gameModel = model;
    if (!gameModel || gameModel->Players.empty()) return;
    if (IsGuest()) return;
    switch (gameModel->GameType) {
        case GameType::Blitz: SpawnBlitz(id, isMultiplier, isPresent); break;
        case GameType::BattleRoyale: SpawnBattleRoyale(); break;
        case GameType::OneVsOneCasual: SpawnCasual(); break;
        default: SpawnDefault(); break;
    }
}

// Even rounds give tubes at 6 and 4 balls left, prize and bomb at 5, lightning at 2; odd rounds
// give tubes at 6 and 3, prize and bomb at 4. A friend match comes here too.
void DropSpawner::SpawnDefault() {
    PlayerModel& m = Mover();
    const int b = m.BallsLeft();
    const int r = gameModel->Round();
    const bool evenRound = r == 2 || r == 4;
    const bool oddRound = r == 1 || r == 3;

    if (b == 2 && evenRound) {
        if (m.IsLightningSpawned) return;
        if (r == 4 && m.IsSpecialMagicActive) return;
        if (r == 2 && m.IsAttackMagicActive) return;
        // Set even when no hole turns out to be neutral. The lightning flag waits until one is
        // found, so a later call at this throw can try again.
        m.IsPrizeAndBombSpawned = true;
        std::vector<int> neutral;
        const std::vector<Hole*> holes = GameView ? GameView->Holes() : std::vector<Hole*>{};
        for (int i = 0; i < kDropHoles && i < static_cast<int>(holes.size()); ++i)
            if (holes[static_cast<std::size_t>(i)] && !holes[static_cast<std::size_t>(i)]->IsColorActive) neutral.push_back(i);
        if (neutral.empty()) return;
        m.IsLightningSpawned = true;
        RandomExtensions::Shuffle(neutral);
        PlaceAndSend(r == 2 ? DropType::RedLightning : DropType::BlueLightning, neutral[0]);
        return;
    }
    if ((b == 5 && evenRound) || (b == 4 && oddRound)) {
        if (m.IsPrizeAndBombSpawned) return;
        m.IsPrizeAndBombSpawned = true;
        const std::vector<int> holes = ShuffledHoles();
        PlaceAndSend(RandomPrize(), holes[0]);
        // The drawn number is cast straight to DropType, so this depends on the enum's order.
        PlaceAndSend(static_cast<DropType>(engine::Random::Range(0, 2)), holes[1]);
        return;
    }
    // The flag is a pointer to member, so one loop can test and set a different flag for each
    // tube. With 4 balls left in round 2 only the last row matches, and an orange tube goes over
    // hole 1, 3 or 4.
    struct Tube {
        int balls;
        bool even;
        DropType type;
        bool PlayerModel::*spawned;
        bool outer;
    };
    static const Tube tubes[] = {
        {6, true, DropType::GreenTube, &PlayerModel::IsGreenTubeSpawned, false},
        {3, false, DropType::PurpleTube, &PlayerModel::IsPurpleTubeSpawned, true},
        {6, false, DropType::YellowTube, &PlayerModel::IsYellowTubeSpawned, false},
        {4, true, DropType::OrangeTube, &PlayerModel::isOrangeTubeSpawned, true},
    };
    for (const Tube& t : tubes) {
        if (b != t.balls || !(t.even ? evenRound : oddRound)) continue;
        if (!TubesOpen() || m.*t.spawned) return;
        m.*t.spawned = true;
        std::vector<int> holes = t.outer ? kOuterHoles : ShuffledHoles();
        if (t.outer) RandomExtensions::Shuffle(holes);
        // Nothing is sent because TubesOpen admits only 1v1 and tournament games, so this line is
        // not reached in a friend match.
        Place(t.type, holes[0]);
        return;
    }
}

void DropSpawner::SpawnCasual() {
    PlayerModel& m = Mover();
    const int b = m.BallsLeft();
    const int r = gameModel->Round();
    // The bomb draws its hole from entries 3 and 4 of the same shuffle, so it cannot land over a
    // tube: {4, 0, 2, 1, 3} gives tubes over 4, 0 and 2 and a bomb over 1 or 3.
    auto threeTubes = [&](bool PlayerModel::*spawned, DropType type, bool withBomb) {
        if (m.*spawned) return;
        m.*spawned = true;
        const std::vector<int> holes = ShuffledHoles();
        for (int i = 0; i < 3; ++i) Place(type, holes[static_cast<std::size_t>(i)]);
        if (!withBomb || m.IsPrizeAndBombSpawned) return;
        m.IsPrizeAndBombSpawned = true;
        Place(DropType::RedBomb, holes[static_cast<std::size_t>(engine::Random::Range(3, 5))]);
    };
    if (r == 1 && b == 4) return threeTubes(&PlayerModel::IsGreenTubeSpawned, DropType::GreenTube, false);
    if (r == 1 && b == 2) return threeTubes(&PlayerModel::IsPurpleTubeSpawned, DropType::PurpleTube, true);
    if (r == 2 && b == 4) return threeTubes(&PlayerModel::IsYellowTubeSpawned, DropType::YellowTube, false);
    if (r == 2 && b == 2) return threeTubes(&PlayerModel::isOrangeTubeSpawned, DropType::OrangeTube, true);
    if (r == 3 && b == 4) {
        if (m.IsLightningSpawned || m.IsSpecialMagicActive) return;
        m.IsLightningSpawned = true;
        const std::vector<int> holes = ShuffledHoles();
        for (int i = 0; i < 3; ++i) Place(DropType::BlueLightning, holes[static_cast<std::size_t>(i)]);
        return;
    }
    if (r == 3 && b == 2) {
        if (m.IsPrizeAndBombSpawned) return;
        m.IsPrizeAndBombSpawned = true;
        const std::vector<int> holes = ShuffledHoles();
        for (int i = 0; i < 3; ++i) Place(DropType::RedBomb, holes[static_cast<std::size_t>(i)]);
    }
}

void DropSpawner::SpawnBlitz(int id, bool isMultiplier, bool isPresent) {
    if (isPresent) Place(RandomPrize(), id);
    if (!isMultiplier) return;
    // With no badges out, the holes' present multipliers are shown as they are. Otherwise the view
    // must change the holes before they are read below, or the new badges would show the old
    // values. An id of 0 calls SetHolesMultiplies instead of updating by id.
    if (!Multipliers.empty() && GameView) {
        DestroyAll(Multipliers);
        if (id != 0)
            GameView->UpdateHolesMultiplies(id);
        else
            GameView->SetHolesMultiplies();
    }
    const std::vector<Hole*> holes = GameView ? GameView->Holes() : std::vector<Hole*>{};
    for (int h : kOuterHoles) {
        const Hole* hole = h < static_cast<int>(holes.size()) ? holes[static_cast<std::size_t>(h)] : nullptr;
        if (!hole) continue;
        Place(DropType::Multiplier, h, hole->IsNegative, hole->Multiplier);
    }
}

void DropSpawner::SpawnBattleRoyale() {
    if (gameModel->Round() != 4 || !gameModel->IsBattleRoyaleDropActive) return;
    // No flag guards this rule, so each call that gets here clears the board and deals anew. Three
    // holes get a bomb, the fourth of the shuffle an x5, and the last stays free.
    ClearAllDrops();
    const std::vector<int> holes = ShuffledHoles();
    for (int i = 0; i < 3; ++i) Place(DropType::RedBomb, holes[static_cast<std::size_t>(i)]);
    Place(DropType::Multiplier, holes[3], false, 5);
}

// Tubes ----------------------------------------------------------------------------------------------------

void DropSpawner::SpawnPurpleTubeDrop() {
    if (IsGuest()) return;
    for (int h : kOuterHoles) Place(DropType::Multiplier, h, false, 3);
    // One message stands for the whole set: the hole field carries the factor 3, from which
    // OnSpawnDrop rebuilds holes 3, 4 and 1. It does not read the position of a multiplier, so
    // zero will do.
    if (IsFriendGame()) SendDrop(DropType::Multiplier, 3, Vector3::zero());
}

void DropSpawner::SpawnYellowTubeDrop() {
    if (IsGuest()) return;
    for (int h : kOuterHoles) PlaceAndSend(RandomPrize(), h);
}

void DropSpawner::SpawnOrangeTubeDrop() {
    if (IsGuest()) return;
    for (int h : {3, 4}) Place(DropType::Multiplier, h, false, 5);
    if (IsFriendGame()) SendDrop(DropType::Multiplier, 5, Vector3::zero());
}

// The friend's drops ---------------------------------------------------------------------------------------

void DropSpawner::OnSpawnDrop(const SpawnDropMessage& message) {
    auto refuse = [&](const std::string& why) {
        engine::Debug::LogWarning("The friend's drop (type " + std::to_string(message.dropType) + ", hole " +
                                  std::to_string(message.holeId) + ") was not placed: " + why);
    };
    // Multipliers are handled first because their hole field is a factor, not a hole. They get no
    // tag in friendDrops_, since ClearDrops leaves the Multipliers list alone.
    if (message.dropType == static_cast<int>(DropType::Multiplier)) {
        if (message.holeId != 3 && message.holeId != 5) return refuse("a multiplier set is x3 or x5");
        std::vector<int> holes = {3, 4};
        if (message.holeId == 3) holes.push_back(1);
        for (int h : holes) Place(DropType::Multiplier, h, false, message.holeId);
        return;
    }
    if (message.dropType < 0 || message.dropType > static_cast<int>(DropType::OrangeTube))
        return refuse("no such drop type");
    if (message.holeId < 0 || message.holeId >= kDropHoles) return refuse("no such hole");
    const Vector3 at(message.x, message.y, message.z);
    // Tested before the distance, because a comparison with NaN is false and would let such a
    // position through.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) return refuse("its position is not a number");
    const std::optional<Vector3> own = StartPoint(message.holeId);
    if (!own) return refuse("the hole has no start point here");
    if (Vector3::Distance(at, *own) > kMaxFriendOffset) return refuse("its position is away from its hole");
    if (vq::DropItem* item = PlaceAt(at, static_cast<DropType>(message.dropType), message.holeId, false, 0))
        if (gameModel && !gameModel->Players.empty()) friendDrops_[item] = CurrentThrow();
}

std::pair<int, int> DropSpawner::CurrentThrow() const {
    return {gameModel->Turn(), gameModel->Player(gameModel->PlayerTurnId()).BallsLeft()};
}

// Placing and clearing -------------------------------------------------------------------------------------

std::optional<Vector3> DropSpawner::StartPoint(int holeId) const {
    if (holeId < 0 || static_cast<std::size_t>(holeId) >= DropStartPoints.size()) return std::nullopt;
    const engine::GameObject* point = DropStartPoints[static_cast<std::size_t>(holeId)].get();
    if (!point) return std::nullopt;
    return point->transform()->position();
}

vq::DropItem* DropSpawner::Place(DropType type, int holeId, bool isNegative, int multiplier) {
    const std::optional<Vector3> at = StartPoint(holeId);
    if (!at) {
        engine::Debug::LogError("No drop start point for hole " + std::to_string(holeId));
        return nullptr;
    }
    return PlaceAt(*at, type, holeId, isNegative, multiplier);
}

vq::DropItem* DropSpawner::PlaceAt(Vector3 position, DropType type, int holeId, bool isNegative, int multiplier) {
    engine::GameObject* go = engine::Templates::Instantiate(DropItem, position);
    vq::DropItem* item = go ? go->GetComponent<vq::DropItem>() : nullptr;
    if (!item) {
        engine::Debug::LogError("The drop template '" + DropItem + "' makes no drop");
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    go->transform()->SetRotation(engine::Quaternion::identity());
    item->Init(type, holeId, isNegative, multiplier);
    // The callback holds a Ref and tests it, so a drop that goes after the spawner does not call
    // Forget on it.
    engine::Ref<DropSpawner> self(this);
    item->onGone = [self](vq::DropItem* gone) {
        if (DropSpawner* s = self.get()) s->Forget(gone);
    };
    (type == DropType::Multiplier ? Multipliers : DropItems).push_back(item);
    return item;
}

void DropSpawner::PlaceAndSend(DropType type, int holeId) {
    // A drop that could not be made is not sent, so the friend gets none the host lacks. A
    // successful Place also means StartPoint has a value, which the dereference relies on.
    if (!Place(type, holeId)) return;
    if (IsFriendGame()) SendDrop(type, holeId, *StartPoint(holeId));
}

void DropSpawner::SendDrop(DropType type, int holeField, Vector3 position) {
    if (services) services->SendMessage(SpawnDropMessage(static_cast<int>(type), holeField, position));
}

void DropSpawner::ClearDrops() {
    if (!IsGuest() || friendDrops_.empty()) return DestroyAll(DropItems);
    // The guest keeps the host's drops that arrived during the throw now ending: they are for the next one.
    const std::pair<int, int> now = CurrentThrow();
    // A drop tagged {2, 5} survives a clearing while the throw is still {2, 5} and goes at {2, 4}.
    // DestroyAll empties the list it is given, so the old drops are put there alone and the kept
    // ones, tags intact, are put back afterwards.
    std::vector<MatchDrop*> keep, gone;
    for (MatchDrop* d : DropItems) {
        auto tag = friendDrops_.find(d);
        (tag != friendDrops_.end() && tag->second == now ? keep : gone).push_back(d);
    }
    DropItems = std::move(gone);
    DestroyAll(DropItems);
    DropItems = std::move(keep);
}

void DropSpawner::ClearAllDrops() {
    DestroyAll(DropItems);
    DestroyAll(Multipliers);
}

void DropSpawner::ClearMultipliers() { DestroyAll(Multipliers); }

// The list is emptied first and each onGone cut before its object is destroyed, so Forget does not
// run for these drops. The tag goes too: it is keyed by address, which a later drop may reuse.
void DropSpawner::DestroyAll(std::vector<MatchDrop*>& list) {
    std::vector<MatchDrop*> gone;
    gone.swap(list);
    for (MatchDrop* d : gone) {
        friendDrops_.erase(d);
        auto* item = dynamic_cast<vq::DropItem*>(d);
        if (!item) continue;
        item->onGone = nullptr;
        engine::Object::Destroy(item->gameObject());
    }
}

// Reached through onGone when a drop goes by another way than DestroyAll, such as after its
// pick-up; without it the lists would keep a dangling pointer.
void DropSpawner::Forget(vq::DropItem* item) {
    friendDrops_.erase(item);
    for (auto* list : {&DropItems, &Multipliers})
        list->erase(std::remove(list->begin(), list->end(), static_cast<MatchDrop*>(item)), list->end());
}

void DropSpawner::OnDestroy() {
    for (auto* list : {&DropItems, &Multipliers})
        for (MatchDrop* d : *list)
            if (auto* item = dynamic_cast<vq::DropItem*>(d)) item->onGone = nullptr;
    DropItems.clear();
    Multipliers.clear();
    friendDrops_.clear();
}

// Helpers --------------------------------------------------------------------------------------------------

bool DropSpawner::IsFriendGame() const { return gameModel && gameModel->GameType == GameType::FriendGame; }

bool DropSpawner::IsGuest() const {
    return IsFriendGame() && !gameModel->Players.empty() && !gameModel->Player(0).IsHost;
}

PlayerModel& DropSpawner::Mover() const { return gameModel->Player(gameModel->PlayerTurnId()); }

DropType DropSpawner::RandomPrize() { return static_cast<DropType>(engine::Random::Range(2, 4)); }

// The entries are distinct, so drops placed from different entries of one shuffle never share a
// hole.
std::vector<int> DropSpawner::ShuffledHoles() {
    std::vector<int> holes = {0, 1, 2, 3, 4};
    RandomExtensions::Shuffle(holes);
    return holes;
}

bool DropSpawner::TubesOpen() const {
    const GameType type = gameModel->GameType;
    return hub && hub->Player1().Cups >= 15 && (type == GameType::OneVsOne || type == GameType::Tournament);
}

}  // namespace vq
