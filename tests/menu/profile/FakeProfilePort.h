/*
 * Answers the popup from memory: a test edits the public fields, the getters hand out those same
 * objects, and actions are counted or logged by name. A backend read stores the asked id and its
 * callback, and the test runs the callback later, in whatever order it wants to try.
 */
#pragma once
// A stand-in for the Profile tab's way to the game: a profile, small ball, emote and level tables, the four
// boards, and backend reads that wait until the test answers them.

#include <map>
#include <string>
#include <vector>

#include "app/records/BallSO.h"
#include "app/records/EmoteSO.h"
#include "menu/profile/ProfilePort.h"

namespace vq::testing {

class FakeProfilePort : public profile::ProfilePort {
public:
    FakeProfilePort() {
        player.Name = "Tourist";
        player.Level = 1;
        player.OwnedBalls = NewList<int>({0});
        player.OwnedEmotes = NewList<int>({0, 1, 2});
        // Pairs of level and cups needed for it: level 4 is the highest here, and a player on
        // level 2 is heading for 30 cups.
        levels = {{1, 0}, {2, 10}, {3, 30}, {4, 60}};
    }

    Player* Profile() override { return &player; }
    void SaveProfile() override { ++saves; }
    void PlaySFX(const std::string& name) override { sounds.push_back(name); }
    const BallConfig& Balls() override { return balls; }
    const EmoteConfig& Emotes() override { return emotes; }
    int CharacterCount() override { return 14; }
    const std::vector<std::pair<int, int>>& LevelsData() override { return levels; }
    bool IsOnline() override { return online; }
    std::string OwnPlayerId() override { return "ME"; }
    // Indexing the map adds a null entry for a board that was not set, so the caller gets a null
    // pointer until SetBoard has run.
    std::shared_ptr<const platform::LeaderboardResult> Leaderboard(profile::Board board) override {
        return boards[static_cast<int>(board)];
    }
    void LoadPublicPlayerData(const std::string& playerId, TextAnswer answer) override {
        profileReads.push_back(playerId);
        profileAnswers.push_back(std::move(answer));
    }
    void GetWorldLeaderboardPosition(const std::string& playerId, RankAnswer answer) override {
        worldAsks.push_back(playerId);
        rankAnswers.push_back(std::move(answer));
    }
    // Shares rankAnswers with the world read, so an index there counts both kinds in request
    // order: after one world ask, the weekly callback is at 1.
    void GetWeeklyLeaderboardPosition(const std::string& playerId, RankAnswer answer) override {
        weeklyAsks.push_back(playerId);
        rankAnswers.push_back(std::move(answer));
    }
    void OpenStoreEmotes() override { store.push_back("emotes"); }
    void OpenStoreBalls() override { store.push_back("balls"); }
    // The last index, which makes picks repeatable: 14 gives 13.
    int RandomIndex(int count) override { return count - 1; }

    /// Answers the read of `at` (in request order) with `json`.
    void AnswerProfile(std::size_t at, const std::string& json) { profileAnswers.at(at)(json); }

    // Position counts from 0, so the panel tests expect an entry at 1 to show as rank 2.
    static platform::LeaderboardEntry Entry(int position, std::string id, std::string name, int value,
                                            std::string avatar = "3", std::string country = "DE") {
        platform::LeaderboardEntry e;
        e.Position = position;
        e.PlayerId = std::move(id);
        e.DisplayName = std::move(name);
        e.StatValue = value;
        e.Profile.AvatarUrl = std::move(avatar);
        e.Profile.Locations.push_back({std::move(country)});
        return e;
    }
    void SetBoard(profile::Board board, std::vector<platform::LeaderboardEntry> entries) {
        auto result = std::make_shared<platform::LeaderboardResult>();
        result->Leaderboard = std::move(entries);
        boards[static_cast<int>(board)] = result;
    }

    Player player;
    BallConfig balls;
    EmoteConfig emotes;
    std::vector<std::pair<int, int>> levels;
    bool online = true;
    std::map<int, std::shared_ptr<platform::LeaderboardResult>> boards;
    std::vector<std::string> sounds, store, profileReads, worldAsks, weeklyAsks;
    // Callbacks stay here after they run, so the indices of later reads do not shift.
    // AnswerProfile throws through at() for a read not yet made.
    std::vector<TextAnswer> profileAnswers;
    std::vector<RankAnswer> rankAnswers;
    int saves = 0;
};

}  // namespace vq::testing
