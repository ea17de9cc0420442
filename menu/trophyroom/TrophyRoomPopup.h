#pragma once
// The trophy room: the 45 trophies of a profile, the user's own or another player's, and the detail popup of
// the one tapped. It shows the last profile it was given, also when it comes into view again: whose that is
// is its caller's to say (the Profile tab's, by the statistics it shows). Another player's list comes from the backend: each view takes the entry of its own trophy
// (matched by type and number), so a short, long or shuffled list shows what it holds and nothing else, with
// the thresholds of the game's own trophy table.

#include <memory>
#include <string>
#include <vector>

#include "app/profile/PublicProfile.h"
#include "app/records/TrophyRoomItem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Text.h"
#include "menu/trophyroom/TrophyItem.h"
#include "menu/trophyroom/TrophyItemPopup.h"

namespace vq {

class TrophyRoomPopup : public engine::Component {
public:
    /// The 45 views, in trophy-table order.
    std::vector<engine::Ref<TrophyItem>> TrophyItems;
    engine::Ref<vq::TrophyItemPopup> TrophyItemPopup;
    /// A further popup panel and its close control.
    engine::Ref<engine::GameObject> Popup, ClosePopupBtn;
    engine::Ref<engine::Text> PopupText;
    /// The profile shown.
    PublicProfile player;

    /// Shows that profile's trophies.
    void Show(const PublicProfile& shown, bool currentPlayer, const std::string& playerId);
    /// A view was tapped: the detail popup with its description.
    void OnShowInfo(TrophyRoomItem entry, std::shared_ptr<engine::Sprite> image);
    /// Hides Popup and its close control.
    void OnClosePopup();

    void OnEnable() override;
    void OnDestroy() override;

    /// The entries the views show, in table order: each trophy's own entry from `list` (the first with its
    /// type and number), its count never below 0, its threshold and kind from the table; count 0 where the list
    /// has none.
    static std::vector<TrophyRoomItem> EntriesFor(const List<TrophyRoomItem>& list);

private:
    void Wire();
    bool wired_ = false;
};

}  // namespace vq
