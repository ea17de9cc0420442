#pragma once
// One pair of a bracket stage: two slots filled one entrant at a time, then decided. A pair of two computer
// entrants is decided by a coin flip of the engine generator; a pair with the user is decided only after the
// user has won its match (the match writes the user's own flags), so its computer entrant always loses.

#include <array>
#include <memory>
#include <vector>

#include "app/profile/Player.h"
#include "app/profile/Tournament.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "menu/tournament/TournamentPlayerView.h"

namespace vq {

class MenuTournamentPlayersPairHolder : public engine::Component {
public:
    /// Slot 0 and slot 1.
    std::array<engine::Ref<TournamentPlayerView>, 2> Players;
    /// The pair's status: "WAITING", "FOUND" or "COMPLETED".
    engine::Ref<engine::Text> StateText;
    /// The pair's index in its stage's list.
    int Id = 0;
    bool isFull = false;
    bool isWinnerSet = false;
    bool isPlayerHere = false;
    /// The seated entrants in seating order.
    std::vector<std::shared_ptr<Player>> players;

    /// Empty again: no entrants, no flags, "WAITING", both slots empty and unmarked.
    void Clear();
    /// Both slots show the search look.
    void StartSearchAnim();
    /// Seats an entrant while the stage of `round` is filled; a full pair with the user names its opponent.
    void AddPlayer(Tournament& tournament, const std::shared_ptr<Player>& player, int round);
    /// Seats an entrant again in its stored slot of the stage of `round` (a redraw), with its mark when asked.
    void AddPlayerHistory(Tournament& tournament, const std::shared_ptr<Player>& player, int round, bool setWinState);
    /// Decides a full pair (nothing for a pair that is not full or already decided).
    void ChooseWinner(Tournament& tournament, int round);
    /// The seated user's entrant (none in a pair of two computer entrants).
    std::shared_ptr<Player> User() const;

    void Awake() override;

private:
    void SetState(const char* text);
};

}  // namespace vq
