#pragma once
// The daily hub's port over the application hub (profile, save, the loaded world-tour leaderboard), the
// engine's generator and the backend service.

#include "menu/daily/DailyHubPort.h"

namespace vq::Daily {

class MenuDailyHubPort : public DailyHubPort {
public:
    Player* Profile() override;
    void SaveProfile() override;
    int RandomIndex(int count) override;
    std::optional<int> WorldTourVersion() override;
    /// Without a backend service the answer is a failure (retried like one).
    void RequestSeasonResult(int version, std::function<void(const SeasonAnswer&)> answer) override;
};

}  // namespace vq::Daily
