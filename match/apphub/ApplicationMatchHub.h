#pragma once
// The match's view of the application hub: the hub singleton's records and hand-over fields, the friend record
// of the backend wrapper. Without a hub in the scene (a scene loaded on its own) it serves records of its own and
// logs the fact once.

#include "app/shell/ApplicationController.h"
#include "match/hub/LocalMatchHub.h"
#include "match/hub/MatchHub.h"

namespace vq {

class ApplicationMatchHub final : public MatchHub {
public:
    Player& Player1() override;
    Player& Player2() override;
    vq::GameType GameType() const override;
    int GameThemeId() const override;
    bool& IsMonthlyEventGame() override;
    bool& IsStrongBot() override;
    bool& IsSuperStrongBot() override;
    bool& IsCasualMatchActivated() override;
    bool& IsLoadingCharactersChooseScreen() override;
    vq::Tournament& Tournament() override;
    vq::BattleRoyale& BattleRoyale() override;
    const std::vector<Character>& Characters() const override;
    int FriendOpponentId() const override;
    void SaveProfileData() override;
    engine::Event<bool>& FocusChanged() override;

private:
    ApplicationController* Hub() const;

    mutable LocalMatchHub fallback_;
    mutable bool warned_ = false;
};

}  // namespace vq
