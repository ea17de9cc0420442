#pragma once
// The daily missions: three missions of distinct types drawn from the player's cups, renewed at noon and
// midnight (local time), done in order, each prize paid once.

#include <string>
#include <vector>

#include "app/records/DailyMission.h"
#include "menu/daily/DailyHubPort.h"

namespace vq::Daily {

/// How a mission row looks.
enum class MissionState { Locked = 0, InProgress = 1, Ready = 2, Claimed = 3 };

class DailyMissions {
public:
    explicit DailyMissions(DailyHubPort& port) : port_(port) {}

    /// The hub opens: shows the stored set, or draws the first one.
    void Open();
    /// Sets the end by the noon/midnight rule and draws a new set.
    void RestDailyMissions();
    /// Marks missions whose progress reached the limit as finished (activating the next); saves when one changed.
    void MarkFinished();
    /// Pays mission `id` (0-2) once, only when it is finished; answers the coins paid (0 when nothing happened).
    int Claim(int id);
    /// The countdown of a shown hub: renews the set once its end has passed; answers the timer text.
    std::string Tick();

    /// The stored missions in order (empty without a set).
    std::vector<const DailyMission*> Missions() const;
    static MissionState StateOf(const DailyMission& mission);
    /// The mission types a player with `cups` can draw, and their difficulty level.
    static std::vector<DailyMissionsType> Candidates(int cups);
    static int Level(int cups);
    /// Prize text of a row: "WIN 50 COINS", or "PRIZE IS CLAIMED".
    static std::string PrizeText(const DailyMission& mission);
    /// A finished prize waits for its claim (the menu's badge).
    bool HasUnclaimedPrize() const;

private:
    void InitMissions();
    DailyHubPort& port_;
};

}  // namespace vq::Daily
