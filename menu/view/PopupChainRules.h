#pragma once
// The tests of the menu's popup chain that read only the profile and the clock.

#include "platform/time/DateTime.h"

namespace vq {

class Player;
struct WeekendPiggyData;

class PopupChainRules {
public:
    /// Coins below which a player with no plays left gets the bonus character.
    static constexpr int BonusCoinsLimit = 20;
    static constexpr int LeaguesCups = 20;
    static constexpr int RateCups = 7;
    static constexpr int FreeCharacterCups = 20;
    static constexpr int TryEventCups = 40;
    /// How far each offer's timer moves when the offer opens.
    static constexpr double FreeCharacterHours = 120, ThreeAdsHours = 96, TryEventHours = 48, CoinDropHours = 96;

    /// Fewer than 20 coins and no plays left of any character (keys 0 to the number of entries - 1).
    static bool NeedsBonusCharacters(const Player& p);
    /// Enough trophies for the leagues and no league started yet.
    static bool LeaguesReady(const Player& p);
    /// The rate prompt is due: never shown, 7 trophies, and a streak of wins.
    static bool RatePromptDue(const Player& p, int ratePopupShowed);
    static bool HasDailyEvents(const Player& p);

    enum class Timer {
        Due,      ///< the timer lies before now
        Waiting,  ///< it lies ahead, within its own period
        TooFar,   ///< it lies further ahead than the offer's period: a damaged profile or a clock set back
    };
    static Timer CheckTimer(platform::DateTime timer, platform::DateTime now, double periodHours);

    enum class Piggy {
        Restart,  ///< the record is 8 days old or more, or dated ahead of today: it starts again
        Hidden,
        Show,
    };
    /// The weekend piggy bank: shown on a Friday when the record is not dated today and games were counted.
    static Piggy CheckPiggy(const WeekendPiggyData& piggy, platform::DateTime today);
};

}  // namespace vq
