#pragma once
// The relegation popup: the division the user moves down to; it pays nothing.

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/leagues/LeaguePort.h"

namespace vq {

class RelegationPopup : public engine::Component {
public:
    engine::Ref<engine::Text> DivisionTxt, RankTxt;
    engine::Ref<engine::Image> DivisionIcon;
    /// The Leagues tab's port; not owned.
    LeaguePort* Port = nullptr;

    /// Shows the result for the 1-based place `pos`.
    void Open(int pos);
};

}  // namespace vq
