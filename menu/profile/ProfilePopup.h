#pragma once
// The Profile tab of the menu: four panels, 0 the statistics (the user's, or another player's picked on a
// leaderboard, with the trophy room), 1 the emote collection, 2 the ball collection where the ball used in
// matches is chosen, and 3 the backend's four leaderboards, whose rows show that player's statistics when
// pressed. Built again at every opening of the tab.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/PublicProfile.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/IRecyclableScrollListDataSource.h"
#include "engine/ui/RecyclableScrollList.h"
#include "engine/ui/RectTransform.h"
#include "menu/profile/LeaderboardItem.h"
#include "menu/profile/PlayerStatsPopup.h"
#include "menu/profile/ProfileBallItem.h"
#include "menu/profile/ProfilePort.h"

namespace vq::profile {

class ProfilePopup : public engine::Component, public engine::IRecyclableScrollListDataSource {
public:
    ProfilePopup();

    static constexpr int PanelCount = 4;
    static constexpr int BoardCount = 4;

    /// Per panel (0 statistics, 1 emotes, 2 balls, 3 leaderboards): its active-look and inactive-look buttons
    /// and the panel.
    std::array<engine::Ref<engine::GameObject>, PanelCount> ActiveBtns, InActiveBtns, Tabs;
    engine::Ref<vq::profile::PlayerStatsPopup> PlayerStatsPopup;
    /// Where the trophy room stands in the statistics panel, and how it is shown (none until it is wired).
    engine::Ref<engine::GameObject> TrophyRoomContainer;
    std::function<void(const PublicProfile&, bool currentPlayer, const std::string& playerId)> ShowTrophyRoom;
    engine::Ref<engine::RectTransform> EmoteParent;
    /// Makes one emote button under the parent, with the emote's picture (the scene's template).
    std::function<engine::Button*(engine::RectTransform* parent, const EmoteSO& emote)> MakeEmoteButton;
    std::vector<engine::Ref<ProfileBallItem>> ProfileBallItems;
    /// The switch buttons of boards 0 total, 1 weekly, 2 battle royale and 3 world tour.
    std::array<engine::Ref<engine::GameObject>, BoardCount> LeaderboardBtns;
    engine::Ref<engine::RecyclableScrollList> LeaderboardList;
    engine::Ref<engine::GameObject> NoInterbetConection;
    std::shared_ptr<ProfilePort> Port;

    /// The emote buttons made by the last Init.
    std::vector<engine::Ref<engine::GameObject>> Emotes;
    int activeLeaderboardId = 0;
    bool isLeadeboardInitialized = false;
    std::vector<engine::Ref<LeaderboardItem>> leaderboardItems;
    bool showCustomPlayer = false;

    void Init();
    void OnPanelBtnClick(int id);
    void SwitchLeaderBoardTab(int id);
    void OnSelectBallClick(ProfileBallItem* ball);
    int GetItemCount() override;
    void SetCell(engine::ICell* cell, int index) override;
    void OnPlyerInfo(const platform::LeaderboardEntry& entry);
    void OnStatsPopupClose();
    void OnDestroy() override;

    /// Developer controls: every ball shown as owned (not saved); 100 cups more (not saved).
    void DEBUG_BUY_ALL_BALLS();
    void DEBUG_ADD_CUPS();

    /// The order of the ball cells: by events price, then coins price, then catalogue order (indices into
    /// the catalogue).
    static std::vector<std::size_t> BallOrder(const BallConfig& balls);
    /// The entries of a board as this opening took them.
    const std::vector<platform::LeaderboardEntry>& Entries(int board) const;

private:
    void ShowUser();
    void BuildEmotes();
    void UpdateBallItems();
    void ShowOtherPlayer(const std::string& playerId, const std::string& json);

    std::array<std::vector<platform::LeaderboardEntry>, BoardCount> boards;
    /// Counts the requests for another player's statistics: an answer that is not for the last one is dropped.
    std::uint64_t profileRequest = 0;
};

}  // namespace vq::profile
