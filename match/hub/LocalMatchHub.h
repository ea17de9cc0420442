#pragma once
// A hub that owns its records: the match simulator's and the tests' stand-in for the application hub.

#include <functional>

#include "match/hub/MatchHub.h"

namespace vq {

class LocalMatchHub final : public MatchHub {
public:
    LocalMatchHub();

    Player& Player1() override { return player1; }
    Player& Player2() override { return player2; }
    vq::GameType GameType() const override { return gameType; }
    int GameThemeId() const override { return gameThemeId; }
    bool& IsMonthlyEventGame() override { return isMonthlyEventGame; }
    bool& IsStrongBot() override { return isStrongBot; }
    bool& IsSuperStrongBot() override { return isSuperStrongBot; }
    bool& IsCasualMatchActivated() override { return isCasualMatchActivated; }
    bool& IsLoadingCharactersChooseScreen() override { return isLoadingCharactersChooseScreen; }
    vq::Tournament& Tournament() override { return tournament; }
    vq::BattleRoyale& BattleRoyale() override { return battleRoyale; }
    const std::vector<Character>& Characters() const override { return characters; }
    int FriendOpponentId() const override { return friendOpponentId; }
    void SaveProfileData() override;

    /// A battle-royale line-up of `count` rows: the player first, then computer participants "Bot 1", ...
    void MakeBattleRoyaleLineUp(int count);
    engine::Event<bool>& FocusChanged() override { return focusChanged; }

    Player player1;
    Player player2;
    vq::GameType gameType = vq::GameType::OneVsOne;
    int gameThemeId = 0;
    bool isMonthlyEventGame = false;
    bool isStrongBot = false;
    bool isSuperStrongBot = false;
    bool isCasualMatchActivated = false;
    bool isLoadingCharactersChooseScreen = false;
    vq::Tournament tournament;
    vq::BattleRoyale battleRoyale;
    std::vector<Character> characters;
    int friendOpponentId = 0;
    /// Number of saves asked for.
    int saves = 0;
    /// Runs at each save, when set.
    std::function<void()> onSave;
    engine::Event<bool> focusChanged;
};

}  // namespace vq
