/*
 * Decides purchases on the profile it is given and answers questions about the catalogues. A press
 * runs its checks first, changes the profile in memory, then hands over to Commit, which saves
 * once and restores the Snapshot if that fails. The Snapshot therefore has to be taken before the
 * first change. SortedBalls and IsBallAvailable work with catalogue positions, whereas emotes are
 * looked up by their Id().
 */
#include "menu/store/StoreRules.h"

#include <algorithm>
#include <numeric>

#include "menu/store/BallSelection.h"

namespace vq::store {
namespace {

/// What a purchase changes, to put back when its save fails.
struct Snapshot {
    // Copies the lists by value. The two flags tell a missing list from an empty one, so Restore
    // can bring back the null.
    explicit Snapshot(Player& p)
        : player(p), coins(p.Coins), selected(p.SelectedBallId),
          balls(p.OwnedBalls ? *p.OwnedBalls : std::vector<int>{}), emotes(p.OwnedEmotes ? *p.OwnedEmotes : std::vector<int>{}),
          hadBalls(p.OwnedBalls != nullptr), hadEmotes(p.OwnedEmotes != nullptr) {}

    void Restore() {
        player.Coins = coins;
        player.SelectedBallId = selected;
        if (hadBalls) *player.OwnedBalls = balls;
        else player.OwnedBalls.reset();
        if (hadEmotes) *player.OwnedEmotes = emotes;
        else player.OwnedEmotes.reset();
    }

    Player& player;
    int coins, selected;
    std::vector<int> balls, emotes;
    bool hadBalls, hadEmotes;
};

// Creates the list at the first purchase and keeps ids unique.
void Add(List<int>& list, int id) {
    if (!list) list = NewList<int>();
    if (std::find(list->begin(), list->end(), id) == list->end()) list->push_back(id);
}

Purchase Commit(Snapshot& before, const StoreRules::Save& save, Purchase done) {
    // An empty save function counts as success: the change stays in memory and `done` is returned.
    if (save && !save()) {
        before.Restore();
        return Purchase::SaveFailed;
    }
    return done;
}

}  // namespace

Purchase StoreRules::PressBall(Player& player, const BallConfig& balls, int id, const Save& save) {
    const BallSO* ball = BallSelection::Find(balls, id);
    if (!ball) return Purchase::UnknownItem;
    Snapshot before(player);
    if (BallSelection::Owns(player, *ball)) {
        BallSelection::Select(player, balls, id);
        return Commit(before, save, Purchase::Selected);
    }
    // The order of the checks decides the answer: an event ball short of both wins and cups gives
    // NotEnoughEventWins.
    if (ball->IsEvent() && player.EventsWonTotal < ball->EventsPrice()) return Purchase::NotEnoughEventWins;
    if (player.Cups < ball->CupsPrice()) return Purchase::NotEnoughCups;
    // A negative price counts as zero, so buying can never add coins.
    const int price = std::max(0, ball->CoinsPrice());
    if (player.Coins < price) return Purchase::NotEnoughCoins;
    player.Coins -= price;
    Add(player.OwnedBalls, id);
    player.SelectedBallId = id;
    return Commit(before, save, Purchase::Bought);
}

// The pointer leads into the catalogue and lasts only as long as it does; the first match wins.
const EmoteSO* StoreRules::FindEmote(const EmoteConfig& emotes, int id) {
    for (const EmoteSO& e : emotes.Emotes)
        if (e.Id() == id) return &e;
    return nullptr;
}

bool StoreRules::OwnsEmote(const Player& player, const EmoteSO& emote) {
    // Free emotes count as owned without being listed, so pressing one gives AlreadyOwned.
    if (emote.IsFree()) return true;
    const auto& owned = player.OwnedEmotes;
    return owned && std::find(owned->begin(), owned->end(), emote.Id()) != owned->end();
}

Purchase StoreRules::PressEmote(Player& player, const EmoteConfig& emotes, int id, const Save& save) {
    const EmoteSO* emote = FindEmote(emotes, id);
    if (!emote) return Purchase::UnknownItem;
    if (OwnsEmote(player, *emote)) return Purchase::AlreadyOwned;
    const int price = std::max(0, emote->CoinsPrice());
    if (player.Coins < price) return Purchase::NotEnoughCoins;
    Snapshot before(player);
    player.Coins -= price;
    Add(player.OwnedEmotes, id);
    return Commit(before, save, Purchase::Bought);
}

std::vector<std::size_t> StoreRules::SortedBalls(const BallConfig& balls) {
    std::vector<std::size_t> order(balls.Balls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto key = [&](std::size_t i) {
        const BallSO& b = balls.Balls[i];
        // A ball of 300 coins and no wins has key 300; one of 0 coins and 2 wins has key 200 and
        // comes first. The sum is made in long long so large prices do not overflow an int.
        return static_cast<long long>(b.CoinsPrice()) + 100LL * b.EventsPrice();
    };
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    return order;
}

bool StoreRules::IsBallAvailable(const BallConfig& balls, int id, int cupsCount) {
    // `id` is a position here, checked before it indexes the catalogue. Having exactly the cups
    // price is enough.
    if (id < 0 || id >= static_cast<int>(balls.Balls.size())) return false;
    return cupsCount >= balls.Balls[static_cast<std::size_t>(id)].CupsPrice();
}

}  // namespace vq::store
