#pragma once
// Places the drops over the scoring holes for the next throw, by game type, round and the mover's throws left;
// runs the tubes' effects, clears what was not taken, and in a friend match sends each drop the host places to
// the friend and rebuilds on the guest the drops the host sent.

#include <map>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "match/controller/MatchDrops.h"
#include "match/drops/DropItem.h"

namespace vq {

class GameModel;
class MatchHub;
class MatchServices;
class MatchView;
class PlayerModel;

class DropSpawner : public engine::Component, public MatchDrops {
public:
    /// Holes that take drops.
    static constexpr int kDropHoles = 5;
    /// A friend's drop may sit this far from its hole's start point at most.
    static constexpr float kMaxFriendOffset = 1.0f;

    // Scene values ---------------------------------------------------------------------------------------
    /// The match view: its holes, and the Blitz multiplier deal.
    MatchView* GameView = nullptr;
    /// Template key of the drop object.
    std::string DropItem;
    /// The point above hole i is entry i, for holes 0 to 4.
    std::vector<engine::Ref<engine::GameObject>> DropStartPoints;
    /// The player's profile (its cups open the tubes).
    MatchHub* hub = nullptr;
    /// Sends the host's drops to the friend.
    MatchServices* services = nullptr;

    /// The model of the last SpawnDrop.
    GameModel* gameModel = nullptr;

    void SpawnDrop(GameModel* gameModel, int id, bool isMultiplier, bool isPresent) override;
    void ClearDrops() override;
    void ClearAllDrops() override;
    void ClearMultipliers() override;
    void SpawnPurpleTubeDrop() override;
    void SpawnYellowTubeDrop() override;
    void SpawnOrangeTubeDrop() override;
    void OnSpawnDrop(const SpawnDropMessage& message) override;

    /// Creates a drop over the hole and adds it to its list; none when it cannot be made.
    vq::DropItem* Place(vq::DropType type, int holeId, bool isNegative = false, int multiplier = 0);
    /// Where a drop over the hole is created; none for a hole without a start point.
    std::optional<engine::Vector3> StartPoint(int holeId) const;

    void OnDestroy() override;

private:
    void SpawnDefault();
    void SpawnCasual();
    void SpawnBlitz(int id, bool isMultiplier, bool isPresent);
    void SpawnBattleRoyale();

    /// Creates a drop at a position and adds it to its list.
    vq::DropItem* PlaceAt(engine::Vector3 position, vq::DropType type, int holeId, bool isNegative, int multiplier);
    /// The host tells the friend about a drop it placed.
    void SendDrop(vq::DropType type, int holeField, engine::Vector3 position);
    /// Places a drop and, on the host of a friend match, sends it.
    void PlaceAndSend(vq::DropType type, int holeId);
    /// A friend match where this side does not host: it places nothing itself.
    bool IsGuest() const;
    bool IsFriendGame() const;
    PlayerModel& Mover() const;
    /// A prize kind drawn with the engine's generator.
    static vq::DropType RandomPrize();
    /// The five drop holes, shuffled.
    static std::vector<int> ShuffledHoles();
    /// The tubes are open to this game: the profile's cups and the game type.
    bool TubesOpen() const;
    /// Removes the item from both lists.
    void Forget(vq::DropItem* item);
    /// Destroys every item of the list at once, without an effect, and empties it.
    void DestroyAll(std::vector<MatchDrop*>& list);
    /// The mover's throw a friend's drop arrives for: the turn and the mover's throws left.
    std::pair<int, int> CurrentThrow() const;

    /// On the guest: the throw each of the host's drops arrived in. The host sends a drop as its own ball ends,
    /// which can be before the same ball ends here; such a drop is for the coming throw and outlives the clearing
    /// at this ball's end.
    std::map<const MatchDrop*, std::pair<int, int>> friendDrops_;
};

}  // namespace vq
