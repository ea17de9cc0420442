/*
 * Keeps the player's mission set in the profile and moves it through draw, progress, finish and
 * claim. Open and Tick may both lead to RestDailyMissions, which stores the new end time and has
 * InitMissions draw the missions. MarkFinished then turns progress into finished flags and unlocks
 * the next mission, and Claim pays. The set lives in the profile behind the port, so changes are
 * followed by SaveProfile, and without a profile the public calls do nothing.
 */
#include "menu/daily/DailyMissions.h"

#include <memory>

#include "app/profile/Player.h"
#include "menu/daily/DailyClock.h"

namespace vq::Daily {

using platform::DateTime;

std::vector<DailyMissionsType> DailyMissions::Candidates(int cups) {
    using T = DailyMissionsType;
    std::vector<T> types{T::Wins, T::Points, T::Characters, T::ScoreMoreOpponent};
    if (cups >= 6) types.push_back(T::FriendMatch);
    if (cups >= 15) {
        types.push_back(T::TestTube);
        types.push_back(T::Tournament);
    }
    if (cups >= 30) types.push_back(T::BlitzMatch);
    return types;
}

// Steps at the same cups as Candidates, so level and pool change together: 14 cups give level 1
// and five types, 15 cups give level 2 and seven.
int DailyMissions::Level(int cups) { return cups < 6 ? 0 : cups < 15 ? 1 : cups < 30 ? 2 : 3; }

void DailyMissions::Open() {
    Player* p = port_.Profile();
    if (!p) return;
    // A stored set is kept even when its end has passed; Tick replaces it. MarkFinished picks up
    // progress made in the meantime.
    if (p->DailyMissionsData && p->DailyMissionsData->Missions) {
        MarkFinished();
        return;
    }
    p->DailyMissionsData = std::make_shared<DailyMissionsData>();
    RestDailyMissions();
}

void DailyMissions::RestDailyMissions() {
    Player* p = port_.Profile();
    if (!p) return;
    if (!p->DailyMissionsData) p->DailyMissionsData = std::make_shared<DailyMissionsData>();
    p->DailyMissionsData->MissionsEndTime = MissionsEndAfter(DateTime::Now());
    InitMissions();
}

void DailyMissions::InitMissions() {
    Player* p = port_.Profile();
    auto missions = NewList<std::shared_ptr<DailyMission>>();
    std::vector<DailyMissionsType> pool = Candidates(p->Cups);
    const int level = Level(p->Cups);
    for (int i = 0; i < 3 && !pool.empty(); ++i) {
        // The pick is removed from the pool below, so a set cannot hold one type twice. An index
        // outside the pool falls back to the first entry.
        int pick = port_.RandomIndex(static_cast<int>(pool.size()));
        if (pick < 0 || pick >= static_cast<int>(pool.size())) pick = 0;
        missions->push_back(std::make_shared<DailyMission>(pool[pick], level));
        pool.erase(pool.begin() + pick);
    }
    // The pool starts with at least four types, so the list has a front. Only this mission starts
    // unlocked; MarkFinished opens the others.
    missions->front()->IsActive = true;
    p->DailyMissionsData->Missions = missions;
    port_.SaveProfile();
    MarkFinished();
}

void DailyMissions::MarkFinished() {
    Player* p = port_.Profile();
    if (!p || !p->DailyMissionsData || !p->DailyMissionsData->Missions) return;
    auto& list = *p->DailyMissionsData->Missions;
    for (size_t i = 0; i < list.size(); ++i) {
        DailyMission* m = list[i].get();
        // Missions already finished are skipped, so a repeated call neither unlocks nor saves
        // again.
        if (!m || m->IsFinished || m->Progress < m->Limit) continue;
        m->IsFinished = true;
        if (i + 1 < list.size() && list[i + 1]) list[i + 1]->IsActive = true;
        port_.SaveProfile();
    }
}

int DailyMissions::Claim(int id) {
    Player* p = port_.Profile();
    if (!p || !p->DailyMissionsData || !p->DailyMissionsData->Missions) return 0;
    auto& list = *p->DailyMissionsData->Missions;
    if (id < 0 || id >= static_cast<int>(list.size()) || !list[id]) return 0;
    DailyMission& m = *list[id];
    // Only a finished mission pays, and only once.
    if (m.IsPrizeTaken || !m.IsFinished || m.Prize <= 0) return 0;
    m.IsPrizeTaken = true;
    p->Coins += m.Prize;
    port_.SaveProfile();
    MarkFinished();
    return m.Prize;
}

std::string DailyMissions::Tick() {
    Player* p = port_.Profile();
    if (!p || !p->DailyMissionsData) return {};
    platform::TimeSpan left = p->DailyMissionsData->MissionsEndTime - DateTime::Now();
    // At exactly zero the old set still stands. After a renewal the time is measured again, so the
    // text counts down to the new end.
    if (left < platform::TimeSpan::Zero()) {
        RestDailyMissions();
        left = p->DailyMissionsData->MissionsEndTime - DateTime::Now();
    }
    return HoursMinutesText(left);
}

std::vector<const DailyMission*> DailyMissions::Missions() const {
    std::vector<const DailyMission*> out;
    Player* p = port_.Profile();
    if (!p || !p->DailyMissionsData || !p->DailyMissionsData->Missions) return out;
    for (const auto& m : *p->DailyMissionsData->Missions)
        if (m) out.push_back(m.get());
    return out;
}

MissionState DailyMissions::StateOf(const DailyMission& m) {
    // Tested first: a locked mission shows as locked whatever its progress.
    if (!m.IsActive) return MissionState::Locked;
    if (!m.IsFinished) return MissionState::InProgress;
    return m.IsPrizeTaken ? MissionState::Claimed : MissionState::Ready;
}

std::string DailyMissions::PrizeText(const DailyMission& m) {
    if (StateOf(m) == MissionState::Claimed) return "PRIZE IS CLAIMED";
    return "WIN " + std::to_string(m.Prize) + " COINS";
}

bool DailyMissions::HasUnclaimedPrize() const {
    for (const DailyMission* m : Missions())
        if (m->IsFinished && !m->IsPrizeTaken) return true;
    return false;
}

}  // namespace vq::Daily
