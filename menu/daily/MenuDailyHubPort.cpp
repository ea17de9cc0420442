/*
 * Forwards each port call to the menu hub, the engine's random generator or the backend service,
 * and keeps no state of its own.
 */
#include "menu/daily/MenuDailyHubPort.h"

#include "engine/core/Random.h"
#include "menu/common/MenuHub.h"
#include "services/backend/BackendService.h"

namespace vq::Daily {

Player* MenuDailyHubPort::Profile() { return MenuHub::Player1(); }

void MenuDailyHubPort::SaveProfile() { MenuHub::SaveProfile(); }

int MenuDailyHubPort::RandomIndex(int count) { return engine::Random::Range(0, count); }

std::optional<int> MenuDailyHubPort::WorldTourVersion() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub || !hub->MonthlyEventLeaderBoardData) return std::nullopt;
    return hub->MonthlyEventLeaderBoardData->Version;
}

void MenuDailyHubPort::RequestSeasonResult(int version, std::function<void(const SeasonAnswer&)> answer) {
    BackendService* backend = BackendService::Instance();
    if (!backend) {
        // Answers within the call itself; the default answer has IsOk and IsOldTable false, so
        // WorldTour::TakeResult counts it as a failed try.
        if (answer) answer(SeasonAnswer{});
        return;
    }
    // The callback is copied into the lambda, so it survives until the backend answers.
    backend->GetMonthlyEventResultLeaderboardPosition(
        version, [answer](int pos, int score, bool isOk, bool isOldTable) {
            if (answer) answer(SeasonAnswer{pos, score, isOk, isOldTable});
        });
}

}  // namespace vq::Daily
