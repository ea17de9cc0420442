/*
 * Keeps the profile's set of daily events and turns it into cards for the screen. A set is drawn
 * with the port's random index, stored in the profile together with its end time, and saved. Open
 * makes the first set, and Tick replaces one that has ended while it supplies the countdown. The
 * card methods read the stored set without changing it, so they show the old events until Tick or
 * a direct reset has run.
 */
#include "menu/daily/DailyEvents.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "app/profile/Player.h"
#include "app/records/GameModsSettings.h"
#include "menu/daily/DailyClock.h"

namespace vq::Daily {

using platform::DateTime;
using T = DailyEventsType;

namespace {

constexpr int RegularKinds = 4, VipKinds = 2;

}  // namespace

// Each kind is drawn at most once per set, so the card counts are held to the number of kinds:
// asking for 6 regular cards gives 4.
DailyEvents::DailyEvents(DailyHubPort& port, int regularCards, int vipCards)
    : port_(port),
      regularCards_(std::clamp(regularCards, 0, RegularKinds)),
      vipCards_(std::clamp(vipCards, 0, VipKinds)) {}

bool DailyEvents::IsVIP(DailyEventsType type) { return type == T::TournamentVIP || type == T::BattleRoyaleVIP; }

void DailyEvents::Open() {
    Player* p = port_.Profile();
    if (!p) return;
    // A stored set is kept even when its time is over; Tick is what renews it.
    if (p->DailyEventsData && p->DailyEventsData->Events) return;
    p->DailyEventsData = std::make_shared<DailyEventsData>();
    ResetDailyEvents();
}

void DailyEvents::ResetDailyEvents() {
    Player* p = port_.Profile();
    if (!p) return;
    if (!p->DailyEventsData) p->DailyEventsData = std::make_shared<DailyEventsData>();
    // The end time is set before InitEvents because that call saves the profile, so the new time
    // and the new events are stored together.
    p->DailyEventsData->EventsEndTime = EventsEndAfter(DateTime::Now());
    InitEvents();
}

// Needs a profile with DailyEventsData in place, which ResetDailyEvents has seen to.
void DailyEvents::InitEvents() {
    Player* p = port_.Profile();
    auto events = NewList<std::shared_ptr<DailyEvent>>();
    // The pool is taken by value and shrinks with each pick, so no kind comes up twice: three
    // regular cards are picked from 4, then 3, then 2 kinds.
    auto draw = [&](std::vector<T> pool, int cards) {
        for (int i = 0; i < cards && !pool.empty(); ++i) {
            int pick = port_.RandomIndex(static_cast<int>(pool.size()));
            // An index outside the pool falls back to the first kind left, so the draw still
            // yields a card.
            if (pick < 0 || pick >= static_cast<int>(pool.size())) pick = 0;
            events->push_back(std::make_shared<DailyEvent>(pool[pick]));
            pool.erase(pool.begin() + pick);
        }
    };
    draw({T::Tournament16, T::Tournament32, T::BattleRoyale20, T::BattleRoyale40}, regularCards_);
    draw({T::TournamentVIP, T::BattleRoyaleVIP}, vipCards_);
    p->DailyEventsData->Events = events;
    port_.SaveProfile();
}

bool DailyEvents::HasEnded() const {
    Player* p = port_.Profile();
    // Without a profile or event data nothing counts as ended.
    return p && p->DailyEventsData && p->DailyEventsData->EventsEndTime < DateTime::Now();
}

std::string DailyEvents::Tick() {
    Player* p = port_.Profile();
    if (!p || !p->DailyEventsData) return {};
    // The renewal comes before the text is made, so the countdown jumps to the new set's time
    // instead of going below zero.
    if (HasEnded()) ResetDailyEvents();
    return ClockText(p->DailyEventsData->EventsEndTime - DateTime::Now());
}

std::string DailyEvents::TimeLeftText() const {
    Player* p = port_.Profile();
    if (!p || !p->DailyEventsData) return {};
    platform::TimeSpan left = p->DailyEventsData->EventsEndTime - DateTime::Now();
    // This method is const and does not renew the set, so one that has ended reads "00:00:00"
    // until Tick or a reset replaces it.
    if (left < platform::TimeSpan::Zero()) left = platform::TimeSpan::Zero();
    return ClockText(left);
}

std::vector<EventCard> DailyEvents::Cards(bool vip, int count) const {
    std::vector<EventCard> out;
    Player* p = port_.Profile();
    if (!p || !p->DailyEventsData || !p->DailyEventsData->Events) return out;
    // A stored set can outlive a layout: cards take the stored events of their kind in order, as far as both go.
    for (const auto& e : *p->DailyEventsData->Events) {
        if (!e || IsVIP(e->EventType) != vip || static_cast<int>(out.size()) >= count) continue;
        const int type = static_cast<int>(e->EventType);
        // The type comes from stored data: a value outside the enum is left out and does not use
        // up a card.
        if (type < 0 || type > static_cast<int>(T::BattleRoyaleVIP)) continue;
        out.push_back(CardFor(*e, p->Cups));
    }
    return out;
}

std::vector<EventCard> DailyEvents::RegularCards() const { return Cards(false, regularCards_); }
std::vector<EventCard> DailyEvents::VipCards() const { return Cards(true, vipCards_); }

int DailyEvents::TryEventIndex() {
    Player* p = port_.Profile();
    if (!p || !p->DailyEventsData || !p->DailyEventsData->Events || p->DailyEventsData->Events->empty()) return -1;
    const int count = static_cast<int>(p->DailyEventsData->Events->size());
    // The clamp keeps the index within the list whatever the port returns; -1 is left to mean that
    // there are no events.
    return std::clamp(port_.RandomIndex(count), 0, count - 1);
}

std::optional<EventCard> DailyEvents::CardAt(int index) const {
    Player* p = port_.Profile();
    if (!p || !p->DailyEventsData || !p->DailyEventsData->Events) return std::nullopt;
    const auto& list = *p->DailyEventsData->Events;
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index]) return std::nullopt;
    return CardFor(*list[index], p->Cups);
}

EventCard DailyEvents::CardFor(const DailyEvent& event, int cups) {
    using S = GameModsSettings;
    // The rows are indexed by the enum's numeric value, so their order must follow
    // DailyEventsType.
    struct Row {
        const char* players;
        int coins, cups;
    };
    // By type: the players count and the first-place prize of the competition it opens.
    static constexpr Row rows[] = {
        {"16", S::Tournament16FirstPlaceCoinsPrize, S::Tournament16FirstPlaceCupsPrize},
        {"32", S::Tournament32FirstPlaceCoinsPrize, S::Tournament32FirstPlaceCupsPrize},
        {"20", S::BattleRoyale20FirstPlaceCoinsPrize, S::BattleRoyale20FirstPlaceCupsPrize},
        {"40", S::BattleRoyale40FirstPlaceCoinsPrize, S::BattleRoyale40FirstPlaceCupsPrize},
        {"8", S::TournamentVIPFirstPlaceCoinsPrize, S::TournamentVIPFirstPlaceCupsPrize},
        {"10", S::BattleRoyaleVIPFirstPlaceCoinsPrize, S::BattleRoyaleVIPFirstPlaceCupsPrize},
    };
    EventCard c;
    c.Type = event.EventType;
    c.Name = event.Name.value_or("");
    c.LockedText = "REACH " + std::to_string(event.CupsNeeded) + " TROPHIES TO PLAY THIS EVENT";
    const int type = static_cast<int>(event.EventType);
    // For an unknown type the card carries its type, name and locked text, and the other fields
    // keep their defaults.
    if (type < 0 || type >= static_cast<int>(std::size(rows))) return c;
    c.PlayersCount = rows[type].players;
    c.PrizeCoins = rows[type].coins;
    c.PrizeCups = rows[type].cups;
    // The VIP events are open to everyone.
    c.Playable = IsVIP(event.EventType) || cups >= event.CupsNeeded;
    const bool tournament = EntryFor(event.EventType).IsTournament;
    // Gives 0 or 1 for a playable or locked battle royale and 2 or 3 for a tournament; a
    // tournament that needs 100 cups gets 3 at 99 and 2 at 100.
    c.Background = (tournament ? 2 : 0) + (c.Playable ? 0 : 1);
    return c;
}

// The fields are the tournament flag, the number of players and the VIP flag. The numbers repeat
// the player counts in CardFor's rows, so a change must be made in both places.
EventEntry DailyEvents::EntryFor(DailyEventsType type) {
    switch (type) {
        case T::Tournament16: return {true, 16, false};
        case T::Tournament32: return {true, 32, false};
        case T::BattleRoyale20: return {false, 20, false};
        case T::BattleRoyale40: return {false, 40, false};
        case T::TournamentVIP: return {true, 8, true};
        case T::BattleRoyaleVIP: return {false, 10, true};
    }
    // A value outside the enum reaches this default entry.
    return {};
}

}  // namespace vq::Daily
