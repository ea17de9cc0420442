#pragma once
// The services the end of a match calls beyond the match's own: the trophy and world-tour leaderboards,
// rewarded ads with their availability event, and the scene change back to the menu. Each call goes to the
// service singleton when there is one and does nothing otherwise; tests override the calls they watch.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "match/services/MatchServices.h"

namespace vq {

class ResultServices : public MatchServices {
public:
    /// Posts the profile's cups to the all-time board.
    virtual void UpdateLeaderboard();
    virtual void UpdateWeeklyLeaderboard(int cups);
    virtual void UpdateBattleRoyaleLeaderboard(int wins);
    virtual void UpdateMontlyEventLeaderboard(int score);

    virtual bool IsRewardedAdLoaded();
    /// Shows a rewarded ad; `callBack` runs once it has paid out (see the ads service for a failed show).
    virtual void ShowRewardedAd(std::function<void()> callBack, bool isNeedResponse);
    /// Raised with the rewarded ad's availability: the ads service's event, or one that never fires.
    virtual engine::Event<bool>& AdLoaded();

    virtual void LoadScene(const std::string& name);

private:
    engine::Event<bool> noAds_;
};

}  // namespace vq
