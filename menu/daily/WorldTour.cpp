/*
 * Runs the monthly season stored in the profile, from its start through one match a day to the
 * payout. Check compares the stored table version with the loaded leaderboard's: equal means the
 * season goes on, different means its result is due. The result then travels from RequestResult
 * through TakeResult into prize_, and Claim pays it and starts the next season. CurrentTableId and
 * the list of daily results tie these methods together, while prize_ and attempts_ live only in
 * this object and are lost with it.
 */
#include "menu/daily/WorldTour.h"

#include "app/profile/Player.h"
#include "menu/daily/DailyClock.h"

namespace vq::Daily {

using platform::DateTime;

namespace {

int DaysInMonth(DateTime t) { return DateTime::DaysInMonth(t.Year(), t.Month()); }

}  // namespace

SeasonCheck WorldTour::Check() {
    Player* p = port_.Profile();
    std::optional<int> version = port_.WorldTourVersion();
    if (!p || !version) return SeasonCheck::NoLeaderboard;
    if (p->MonthlyEventData.MonthlyEventGameResults) {
        // Tested before the missed days are filled in, so an ended season's list is not padded
        // with days of the new month.
        if (p->MonthlyEventData.CurrentTableId != *version) return SeasonCheck::Ended;
        CheckMonthlyEventData();
        return SeasonCheck::Running;
    }
    if (p->Cups < CupsToPlay) return SeasonCheck::Locked;
    return StartSeason(true) ? SeasonCheck::Started : SeasonCheck::NoLeaderboard;
}

bool WorldTour::InitMonthlyEvent() { return StartSeason(true); }

bool WorldTour::StartSeason(bool save) {
    Player* p = port_.Profile();
    std::optional<int> version = port_.WorldTourVersion();
    if (!p || !version) return false;
    const DateTime now = DateTime::UtcNow();
    MonthlyEventData& tour = p->MonthlyEventData;
    // Two days back, so that today counts as not played.
    tour.Date = now.Date().AddDays(-2);
    tour.MonthlyEventGameResults = NewList<MonthlyEventGameResult>();
    // Entry 0 is day 1. A season started on the 10th gets nine misses, leaving today without an
    // entry.
    tour.MonthlyEventGameResults->assign(now.Day() - 1, MonthlyEventGameResult::Miss);
    tour.TotalScoreGot = tour.TotalScoreAIGot = tour.GamesWon = tour.CurrentScore = 0;
    tour.CurrentTableId = *version;
    tour.SeasonName = SeasonName(now);
    if (save) port_.SaveProfile();
    return true;
}

void WorldTour::CheckMonthlyEventData() {
    Player* p = port_.Profile();
    if (!p || !p->MonthlyEventData.MonthlyEventGameResults) return;
    auto& results = *p->MonthlyEventData.MonthlyEventGameResults;
    // On the 10th with six entries, 10 - 1 - 6 = 3 days are added as missed. With today's entry
    // already there the result is -1 and nothing changes.
    const int missing = DateTime::UtcNow().Day() - 1 - static_cast<int>(results.size());
    if (missing <= 0) return;
    results.insert(results.end(), missing, MonthlyEventGameResult::Miss);
    port_.SaveProfile();
}

bool WorldTour::PlayedToday() const {
    Player* p = port_.Profile();
    // A match dated after today was played before the clock was set back: today is taken as well.
    return p && p->MonthlyEventData.Date.Date() >= DateTime::UtcNow().Date();
}

bool WorldTour::CanPlayToday() const {
    Player* p = port_.Profile();
    std::optional<int> version = port_.WorldTourVersion();
    return p && version && p->Cups >= CupsToPlay && p->MonthlyEventData.MonthlyEventGameResults &&
           p->MonthlyEventData.CurrentTableId == *version && !PlayedToday();
}

TourCard WorldTour::Card() const {
    TourCard card;
    Player* p = port_.Profile();
    if (!p) return card;
    const DateTime now = DateTime::UtcNow();
    card.CountdownOn = PlayedToday();
    card.SeasonName = p->MonthlyEventData.SeasonName.value_or("");
    // Today is not counted: the 28th of a 30-day month gives 2, the last day 0.
    const int left = DaysInMonth(now) - now.Day();
    card.TimeLeft = std::to_string(left) + (left == 1 ? " Day Left" : " Days Left");
    if (p->Cups < CupsToPlay) return card;
    if (!card.CountdownOn && now.Day() == 1 && p->MonthlyEventData.SeasonName != SeasonName(now)) {
        // The month turned before the backend closed the old season: its result is being worked out.
        card.State = TourCard::Look::CalculatingResults;
        card.TimeLeft = "0 Days Left";
        return card;
    }
    card.State = card.CountdownOn ? TourCard::Look::PlayedToday : TourCard::Look::Playable;
    card.Background = card.CountdownOn ? 1 : 2;
    return card;
}

std::vector<MonthlyEventGameResult> WorldTour::Calendar() const {
    const DateTime now = DateTime::UtcNow();
    std::vector<MonthlyEventGameResult> days(DaysInMonth(now), MonthlyEventGameResult::None);
    Player* p = port_.Profile();
    if (!p || !p->MonthlyEventData.MonthlyEventGameResults) return days;
    const auto& results = *p->MonthlyEventData.MonthlyEventGameResults;
    for (size_t d = 0; d < days.size() && d < results.size(); ++d) days[d] = results[d];
    return days;
}

std::string WorldTour::CountdownText() const {
    Player* p = port_.Profile();
    if (!p) return {};
    // After a match dated the 14th, 20:00 UTC that day leaves four hours. Once that midnight has
    // passed the difference is negative and is shown as zero.
    platform::TimeSpan left = p->MonthlyEventData.Date.Date().AddDays(1) - DateTime::UtcNow();
    if (left < platform::TimeSpan::Zero()) left = platform::TimeSpan::Zero();
    return ClockText(left);
}

std::string WorldTour::RankText() const {
    Player* p = port_.Profile();
    if (!p || p->MonthlyEventRanking < 1) return "--//--";
    return std::to_string(p->MonthlyEventRanking);
}

RankPrize WorldTour::PrizeFor(int rank) {
    if (rank == 1) return {rank, 25, 3000, true};
    if (rank == 2) return {rank, 20, 2500, true};
    if (rank == 3) return {rank, 15, 2000, true};
    if (rank >= 4 && rank <= 10) return {rank, 10, 500, false};
    if (rank >= 11 && rank <= 100) return {rank, 0, 300, false};
    // Ranks from 101 on land here, and so would anything below 1; TakeResult lets only ranks from
    // 1 through.
    return {rank, 0, 200, false};
}

void WorldTour::RequestResult(std::function<void(ResultStep)> step) {
    Player* p = port_.Profile();
    if (!p) return;
    // The lambda holds this, so the object must still exist when the answer arrives. TakeResult
    // runs before step, so PendingPrize is already set when step hears ShowPrize.
    port_.RequestSeasonResult(p->MonthlyEventData.CurrentTableId, [this, step](const SeasonAnswer& answer) {
        ResultStep next = TakeResult(answer);
        if (step) step(next);
    });
}

WorldTour::ResultStep WorldTour::TakeResult(const SeasonAnswer& answer) {
    if (answer.IsOk) {
        attempts_ = 0;
        if (answer.Score > 0 && answer.Pos >= 1) {
            // The season is not restarted yet: the stored version stays the old one until Claim,
            // so a later Check still finds the season ended.
            prize_ = PrizeFor(answer.Pos);
            return ResultStep::ShowPrize;
        }
        prize_.reset();
        StartSeason(true);
        return ResultStep::NewSeason;
    }
    if (answer.IsOldTable) {
        attempts_ = 0;
        prize_.reset();
        StartSeason(true);
        return ResultStep::NewSeason;
    }
    // Three failures in a row each answer Retry; the fourth gives up and resets the count, so the
    // next request has three retries again.
    if (attempts_ < 3) {
        ++attempts_;
        return ResultStep::Retry;
    }
    attempts_ = 0;
    return ResultStep::GiveUp;
}

bool WorldTour::Claim() {
    Player* p = port_.Profile();
    if (!p || !prize_) return false;
    const RankPrize prize = *prize_;
    // Cleared before paying, so a second call finds nothing pending.
    prize_.reset();
    p->Coins += prize.Coins;
    p->Cups += prize.Cups;
    if (prize.Rank == 1) ++p->MonthlyEventData.EventsWon;
    if (p->TrophyRoomData) {
        for (TrophyRoomItem& item : *p->TrophyRoomData) {
            const bool emblem = item.TrophyType == TrophyType::Emblem && item.Id == 5;
            const bool rare = prize.RareTrophy && item.TrophyType == TrophyType::RareTrophy && item.Id == 12;
            // An item that is not accumulative only goes from zero to one; an accumulative one
            // grows with each matching prize.
            if ((emblem || rare) && (item.Count == 0 || item.IsAccumulative)) ++item.Count;
        }
    }
    // The prize and the next season go into one save, so a restart in between cannot pay the season again.
    StartSeason(false);
    port_.SaveProfile();
    return true;
}

}  // namespace vq::Daily
