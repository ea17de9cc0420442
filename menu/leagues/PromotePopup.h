#pragma once
// The promotion popup: the division the user moves up to and the promotion prize of the division just won.

#include "engine/core/Event.h"
#include "menu/leagues/LeaguePrizePopup.h"

namespace vq {

class PromotePopup : public LeaguePrizePopup {
public:
    /// Raised after the coin fly.
    engine::Event<> StartNewLeague;

    /// Shows the result for the 1-based place `pos`.
    void Open(int pos);

protected:
    void RaiseStartNewLeague() override { StartNewLeague.Invoke(); }
};

}  // namespace vq
