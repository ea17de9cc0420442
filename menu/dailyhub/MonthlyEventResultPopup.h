#pragma once
// The world tour's season result: asks the backend for the player's final rank in the season's version of
// the statistic (retried three times, a second apart), shows the prize by rank until it is claimed, pays it
// once and raises ResetEvent for the next season; a season without a score starts the next one silently.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "menu/daily/DailyHubPort.h"
#include "menu/daily/WorldTour.h"

namespace vq::Daily {

class HubScreensPort;

class MonthlyEventResultPopup : public engine::Component {
public:
    MonthlyEventResultPopup();

    /// The next season is due; the argument tells whether to play its light effect.
    engine::Event<bool> ResetEvent;
    engine::Ref<engine::GameObject> Loading, RareTrophy, Cup, Light, Fireworks, ClaimBtn;
    engine::Ref<engine::Text> Season, Rank, Coins, Cups;
    std::shared_ptr<WorldTour> Tour;
    std::shared_ptr<DailyHubPort> Rules;
    HubScreensPort* Port = nullptr;

    /// Shows the popup and asks for the final rank.
    void Open();
    /// The backend's answer, as the season's rules read it.
    void ShowResult(WorldTour::ResultStep step);
    /// The claim control: pays the prize once and closes into the next season.
    void OnClaimBtnCLick();

    int attempts() const { return attempts_; }
    bool IsWaiting() const { return waiting_; }

    static constexpr float RetrySeconds = 1.0f;

    /// A popup hidden while it closes opens cleanly next time (its prize is paid already).
    void OnDisable() override;

private:
    void Request();
    void Retry();
    void Hide();
    engine::Routine ClaimAndClose();

    int attempts_ = 0;
    bool waiting_ = false;
    bool closing_ = false;
};

}  // namespace vq::Daily
