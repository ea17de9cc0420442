#pragma once
// The Profile tab's way to the game: the hub's profile, tables and leaderboards, the backend service, the
// menu frame's store shortcuts and the menu's sounds. Each part is skipped (and logged where it matters)
// while its service is missing.

#include "app/records/EmoteConfig.h"
#include "engine/core/GameObject.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/profile/ProfilePort.h"

namespace vq::profile {

class HubProfilePort : public ProfilePort {
public:
    explicit HubProfilePort(HeaderFooterElements* frame);

    Player* Profile() override;
    void SaveProfile() override;
    void PlaySFX(const std::string& name) override;
    const BallConfig& Balls() override;
    const EmoteConfig& Emotes() override;
    int CharacterCount() override;
    const std::vector<std::pair<int, int>>& LevelsData() override;
    bool IsOnline() override;
    std::string OwnPlayerId() override;
    std::shared_ptr<const platform::LeaderboardResult> Leaderboard(Board board) override;
    void LoadPublicPlayerData(const std::string& playerId, TextAnswer answer) override;
    void GetWorldLeaderboardPosition(const std::string& playerId, RankAnswer answer) override;
    void GetWeeklyLeaderboardPosition(const std::string& playerId, RankAnswer answer) override;
    void OpenStoreEmotes() override;
    void OpenStoreBalls() override;
    int RandomIndex(int count) override;

private:
    engine::Ref<HeaderFooterElements> frame_;
    EmoteConfig emotes_;
    bool emotesLoaded_ = false;
};

}  // namespace vq::profile
