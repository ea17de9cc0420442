#pragma once
// The daily events: tournaments and battle royales with larger prizes, one per card, renewed at 00:00, 06:00,
// 12:00 and 18:00 local time; and what a card shows and opens.

#include <optional>
#include <string>
#include <vector>

#include "app/records/DailyEvent.h"
#include "menu/daily/DailyHubPort.h"

namespace vq::Daily {

/// What one event card shows.
struct EventCard {
    DailyEventsType Type = DailyEventsType::Tournament16;
    std::string Name, PlayersCount, LockedText;
    int PrizeCoins = 0, PrizeCups = 0;
    bool Playable = false;
    /// 0 battle royale open, 1 battle royale locked, 2 tournament open, 3 tournament locked.
    int Background = 0;
};

/// The competition a card's play control opens.
struct EventEntry {
    bool IsTournament = false;  ///< else a battle royale
    int PlayersCount = 0;
    bool IsVIP = false;
};

class DailyEvents {
public:
    /// `regularCards` and `vipCards` are the cards of the hub's layout (at most 4 and 2 are filled).
    DailyEvents(DailyHubPort& port, int regularCards, int vipCards);

    /// The hub opens: shows the stored set, or draws the first one.
    void Open();
    /// Sets the end by the six-hour rule and draws a new set; works whether or not the hub is shown.
    void ResetDailyEvents();
    /// The countdown of a shown hub: renews the set once its end has passed; answers the timer text.
    std::string Tick();
    /// The set's end has passed (the menu's start-up renews it then).
    bool HasEnded() const;
    /// The countdown's text to the set's end, without renewing it.
    std::string TimeLeftText() const;

    /// The cards as stored: regular events first, then the VIP ones, never more than the layout's cards.
    std::vector<EventCard> RegularCards() const;
    std::vector<EventCard> VipCards() const;
    /// The index of a random stored event for the try-event popup; -1 when none is stored.
    int TryEventIndex();
    /// The card of stored event `index` (none when out of range).
    std::optional<EventCard> CardAt(int index) const;

    static EventCard CardFor(const DailyEvent& event, int cups);
    static EventEntry EntryFor(DailyEventsType type);
    static bool IsVIP(DailyEventsType type);

private:
    void InitEvents();
    std::vector<EventCard> Cards(bool vip, int count) const;
    DailyHubPort& port_;
    int regularCards_, vipCards_;
};

}  // namespace vq::Daily
