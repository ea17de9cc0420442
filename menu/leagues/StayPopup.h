#pragma once
// The stay popup: the division kept and its stay prize (the promotion prize for the top three of the top
// division); without a prize only the OK control shows.

#include "engine/core/Event.h"
#include "menu/leagues/LeaguePrizePopup.h"

namespace vq {

class StayPopup : public LeaguePrizePopup {
public:
    /// Raised with false after the coin fly: the tab starts the next league without a second click.
    engine::Event<bool> StartNewLeague;
    /// The prize row, the claim control and the OK control.
    engine::Ref<engine::GameObject> Prize, ClaimBtn, OkBtn;

    /// Shows the result for the 1-based place `pos`.
    void Open(int pos);

protected:
    void RaiseStartNewLeague() override { StartNewLeague.Invoke(false); }
};

}  // namespace vq
