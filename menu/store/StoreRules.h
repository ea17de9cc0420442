#pragma once
// The store's purchases and its queries. A purchase is all or nothing: the coins are taken and the item owned
// (and, for a ball, selected) together, then saved once; when the save fails both are put back, so the profile
// in memory stays what the file holds.

#include <functional>
#include <vector>

#include "app/profile/Player.h"
#include "app/records/BallConfig.h"
#include "app/records/EmoteConfig.h"

namespace vq::store {

enum class Purchase {
    Bought,              ///< paid, owned and saved
    Selected,            ///< an owned ball made the one thrown
    AlreadyOwned,        ///< an owned emote: nothing to do
    UnknownItem,         ///< no item of that id
    NotEnoughEventWins,  ///< an event ball's wins are not reached
    NotEnoughCups,       ///< the ball's cups are not reached
    NotEnoughCoins,
    SaveFailed,          ///< the profile could not be written; nothing changed
};

class StoreRules {
public:
    using Save = std::function<bool()>;

    /// A ball card pressed: an owned ball is selected; else its event wins, then its cups, then its coins are
    /// checked, and a ball paid for is owned and selected.
    static Purchase PressBall(Player& player, const BallConfig& balls, int id, const Save& save);
    /// An emote card pressed: bought for its coins unless owned. Buying an emote selects nothing.
    static Purchase PressEmote(Player& player, const EmoteConfig& emotes, int id, const Save& save);

    static const EmoteSO* FindEmote(const EmoteConfig& emotes, int id);
    static bool OwnsEmote(const Player& player, const EmoteSO& emote);

    /// The catalogue positions of the balls by coinsPrice + 100 × eventsPrice, ascending; equal keys keep their
    /// catalogue order.
    static std::vector<std::size_t> SortedBalls(const BallConfig& balls);
    /// True when `cupsCount` reaches the cups price of the ball at position `id`; false for a position outside the
    /// catalogue.
    static bool IsBallAvailable(const BallConfig& balls, int id, int cupsCount);
};

}  // namespace vq::store
