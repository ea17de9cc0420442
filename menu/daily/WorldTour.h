#pragma once
// The world tour: a monthly season on the UTC calendar, one match a UTC day for a player with 60 cups or more,
// the season's end seen as a new version of the backend's world-tour statistic, and the prize by final rank.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/records/Enums.h"
#include "menu/daily/DailyHubPort.h"

namespace vq::Daily {

/// What the hub's season check found.
enum class SeasonCheck {
    NoLeaderboard,  ///< the world-tour leaderboard never loaded (offline start): nothing is decided
    Locked,         ///< no season and fewer than 60 cups
    Started,        ///< a new season started now
    Running,        ///< the season goes on (missed days filled in)
    Ended,          ///< the backend moved to a new version: the old season's result is due
};

/// What the world-tour card shows.
struct TourCard {
    enum class Look { Locked, CalculatingResults, PlayedToday, Playable } State = Look::Locked;
    std::string TimeLeft;    ///< "3 Days Left", "1 Day Left"
    std::string SeasonName;  ///< the stored season
    bool CountdownOn = false;
    /// Background: 0 locked, 1 played today, 2 playable.
    int Background = 0;
};

/// The prize for a final rank.
struct RankPrize {
    int Rank = 0, Cups = 0, Coins = 0;
    bool RareTrophy = false;
};

class WorldTour {
public:
    static constexpr int CupsToPlay = 60;

    explicit WorldTour(DailyHubPort& port) : port_(port) {}

    /// The check the hub runs when it opens.
    SeasonCheck Check();
    /// Starts a new season in the leaderboard's current version and saves; false without a loaded leaderboard.
    bool InitMonthlyEvent();
    /// Marks the days of the month before today that have no entry as missed; saves when one was added.
    void CheckMonthlyEventData();
    /// A world-tour match was started today (UTC), or on a later day before the clock was set back.
    bool PlayedToday() const;
    /// The world-tour entry may start a match now: enough cups, a running season, not played today.
    bool CanPlayToday() const;
    TourCard Card() const;
    /// The calendar of the current UTC month: one result per day, None for the days without an entry.
    std::vector<MonthlyEventGameResult> Calendar() const;
    /// Time to the next UTC midnight after the day's match.
    std::string CountdownText() const;
    /// The popup's rank: the player's current rank, or "--//--" without one.
    std::string RankText() const;

    // The season's result ------------------------------------------------------------------------------
    enum class ResultStep { ShowPrize, NewSeason, Retry, GiveUp };
    /// Asks the backend for the final rank in the stored version; `step` hears what to do with the answer.
    void RequestResult(std::function<void(ResultStep)> step);
    /// Takes the backend's answer: a prize to show, a silent new season, one more try (three at most), or give
    /// up until the next opening.
    ResultStep TakeResult(const SeasonAnswer& answer);
    /// The prize waiting for its claim.
    const std::optional<RankPrize>& PendingPrize() const { return prize_; }
    /// Pays the pending prize once and starts the next season in the same save; false when nothing is pending.
    bool Claim();

    static RankPrize PrizeFor(int rank);

private:
    bool StartSeason(bool save);
    DailyHubPort& port_;
    std::optional<RankPrize> prize_;
    int attempts_ = 0;
};

}  // namespace vq::Daily
