#pragma once
// Which trophies of the trophy room the player has earned: after a match (AddTrpohy) from its result and the
// updated profile, and on every menu entry (AddTrophyMenu) for the conditions that need no match. Counts live
// in the profile; the manager keeps nothing of its own and never saves.

#include <memory>
#include <vector>

#include "app/records/BattleRoyalePlayerModel.h"
#include "app/records/Enums.h"
#include "match/models/GameModel.h"
#include "match/models/PlayerModel.h"
#include "match/trophies/TrophySources.h"

namespace vq {

class TrophyManager {
public:
    /// The participants of a battle royale in the table's order.
    using BattleRoyaleRows = std::vector<std::shared_ptr<BattleRoyalePlayerModel>>;

    /// For a match: its model and the battle-royale table (none outside a battle royale).
    TrophyManager(GameModel* gameModel, BattleRoyaleRows* battleRoyalePlayers, TrophySources sources);
    /// For the menu (AddTrophyMenu only).
    explicit TrophyManager(TrophySources sources);
    /// For the menu, on the application hub.
    TrophyManager();

    /// Counts what the finished match earned; `player` is the local player's row (the winner's after a win).
    void AddTrpohy(bool isWin, const PlayerModel& player);
    /// Counts what the profile earned outside a match; true when anything was counted.
    bool AddTrophyMenu();
    /// Counts one entry: once for a plain entry, every time for an accumulative one. False when the entry is
    /// missing or was not counted.
    bool AddStatToTrophyDataItem(int id, vq::TrophyType type);

    /// Sorts the participants by total score, highest first; equal scores keep their table order.
    static void SortByScore(BattleRoyaleRows& rows);

private:
    struct BallCensus {
        bool allRegular = false;
        bool allPremium = false;
    };

    BallCensus CountBalls() const;
    int CharactersOwned() const;
    bool IsType(vq::GameType type) const;
    /// Place of the local participant after sorting the table (0 when none is the player).
    int BattleRoyalePlace();

    // The tests both entry points share.
    bool CountCharacters();
    bool CountLeague();
    bool CountAllCharacters();
    bool CountRegularBalls(const BallCensus& census);
    bool CountWeeklyRank();
    bool CountDaysPlayed30();
    bool CountPremiumBalls(const BallCensus& census);
    bool CountDaysPlayed365();
    bool CountCoins();
    bool CountWorldRank();

    GameModel* gameModel = nullptr;
    BattleRoyaleRows* battleRoyalePlayers = nullptr;
    TrophySources sources;
};

}  // namespace vq
