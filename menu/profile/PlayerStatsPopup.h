#pragma once
// The statistics view of the Profile tab, for the user or for another player picked on a leaderboard: the
// name, the level bar, the counts, the average game score and the two ranks. A record that cannot be shown
// leaves the values blank and says so on its error line.

#include <cstdint>
#include <memory>
#include <string>

#include "app/profile/PublicProfile.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/profile/ProfilePort.h"

namespace vq::profile {

class PlayerStatsPopup : public engine::Component {
public:
    /// The backdrop and close control, shown only for another player.
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Slider> SliderLevel;
    engine::Ref<engine::Text> Level, NextLevel, TournamentsWon, CurrentWinStreak, LongestWinStreak, AverageGameScore,
        HighestGameScore, BestMoveScore, GamesWon, GamesPlayed, WorldRanking, BattleRoyaleWon, EventsWon,
        WeeklyRanking;
    /// Tells why a record cannot be shown; hidden otherwise.
    engine::Ref<engine::Text> ErrorLine;
    std::shared_ptr<ProfilePort> Port;

    /// What the error line tells.
    static constexpr const char* DamagedOther = "This player's statistics cannot be shown.";
    static constexpr const char* DamagedOwn = "Your statistics cannot be shown.";

    /// Fills the view; a record whose values fail the checks is shown as damaged instead.
    void Show(const PublicProfile& player, bool currentPlayer, const std::string& playerId);
    /// Blank values and the error line (another player's record that could not be read).
    void ShowDamaged(bool currentPlayer, const std::string& playerId, const std::string& reason);
    void OnStatsPopupClose();

    /// The player shown now.
    const std::string& ShownPlayerId() const { return shownId; }

private:
    void Begin(bool currentPlayer, const std::string& playerId);
    void OtherRanks(const std::string& playerId);
    /// A rank answer for the view as it was at request `serial`; dropped when the view shows something else now.
    std::function<void(int)> RankTo(engine::Ref<engine::Text> PlayerStatsPopup::*label);

    std::uint64_t serial = 0;
    std::string shownId;
};

}  // namespace vq::profile
