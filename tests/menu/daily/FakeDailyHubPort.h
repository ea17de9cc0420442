#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "app/profile/Player.h"
#include "engine/core/Engine.h"
#include "menu/daily/DailyHubPort.h"
#include "platform/time/Clock.h"
#include "platform/time/FixedTimeZone.h"
#include "platform/time/ManualClock.h"
#include "platform/time/TimeZone.h"

namespace vq::testing {

/// A profile in memory, scripted draws and a world-tour leaderboard the test moves on.
class FakeDailyHubPort : public Daily::DailyHubPort {
public:
    Player player;
    int saves = 0;
    /// Draws taken in turn; when none is left, index 0.
    std::deque<int> draws;
    std::optional<int> version = 1;
    std::vector<int> asked;  ///< versions asked for a season result
    std::deque<Daily::SeasonAnswer> answers;

    Player* Profile() override { return &player; }
    void SaveProfile() override { ++saves; }
    int RandomIndex(int count) override {
        if (draws.empty()) return 0;
        int d = draws.front();
        draws.pop_front();
        return d % count;
    }
    std::optional<int> WorldTourVersion() override { return version; }
    void RequestSeasonResult(int v, std::function<void(const Daily::SeasonAnswer&)> answer) override {
        asked.push_back(v);
        Daily::SeasonAnswer a = answers.empty() ? Daily::SeasonAnswer{} : answers.front();
        if (!answers.empty()) answers.pop_front();
        answer(a);
    }
};

/// Installs a fixed clock and a local zone for a test and puts the real ones back after it; unless the test has
/// one, a headless engine runs meanwhile for the generator the mission limits draw from.
class FixedClock {
public:
    explicit FixedClock(platform::DateTime utc, int offsetHours = 0, bool ownEngine = true)
        : clock_(std::make_shared<platform::ManualClock>(utc)) {
        if (ownEngine) engine_.emplace(engine::EngineOptions{});
        platform::Clock::SetCurrent(clock_);
        Zone(std::make_shared<platform::FixedTimeZone>(offsetHours * platform::TimeSpan::TicksPerHour));
    }
    ~FixedClock() {
        platform::Clock::SetCurrent(nullptr);
        platform::TimeZone::SetLocal(nullptr);
    }
    void Zone(std::shared_ptr<const platform::TimeZone> zone) { platform::TimeZone::SetLocal(std::move(zone)); }
    void Set(platform::DateTime utc) { clock_->Set(utc); }
    void Advance(platform::TimeSpan by) { clock_->Advance(by); }

private:
    std::optional<engine::Engine> engine_;
    std::shared_ptr<platform::ManualClock> clock_;
};

inline platform::DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return platform::DateTime(y, mo, d, h, mi, s, platform::DateTimeKind::Utc);
}

}  // namespace vq::testing
