#pragma once

#include "app/records/Collections.h"
#include "app/records/Enums.h"
#include "app/records/Text.h"
#include "platform/time/DateTime.h"

namespace vq {

/// World-tour state; its days are UTC days (a value record).
struct MonthlyEventData {
    platform::DateTime Date;  ///< time of the last world-tour game
    List<MonthlyEventGameResult> MonthlyEventGameResults;  ///< one per day of the month
    int TotalScoreGot = 0;
    int TotalScoreAIGot = 0;
    int GamesWon = 0;
    int EventsWon = 0;
    int CurrentTableId = 0;  ///< version of the world-tour leaderboard
    int CurrentScore = 0;
    int GamesToChangeAI = 0;  ///< 0-3
    Text SeasonName;
};

}  // namespace vq
