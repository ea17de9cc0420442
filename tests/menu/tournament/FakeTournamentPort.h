/*
 * Answers the tournament panel's calls from public fields and tallies what the panel asks for. The
 * constructor loads the characters, balls and leagues through DataAssets and adds short name and
 * country lists. The getters hand out the fields themselves, so a test can change a table or the
 * profile before the panel reads it. An ad takes two steps: ShowRewardedAd stores the callback,
 * and Reward runs it when the test chooses.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/records/DataAssets.h"
#include "menu/tournament/TournamentPort.h"

/// The game's side of the tournament panel in memory: a profile, the tournament record, the authored tables,
/// and a record of what the panel saved, played, showed and handed over. The ad's reward is given by the test.
class FakeTournamentPort : public vq::TournamentPort {
public:
    FakeTournamentPort() : player(std::make_shared<vq::Player>()) {
        characters = vq::DataAssets::LoadCharacters();
        balls = vq::DataAssets::LoadBalls();
        leagues = vq::DataAssets::LoadLeagues();
        // The line end on the first name is deliberate: bot names must come out without it.
        names = {"Arlo\r\n", "Bexa", "Cirrin", "Dovel", "Emsa"};
        countries = {"DE", "FR", "BR"};
        player->Name = "Quill";
        player->Country = "NL";
        player->Coins = 1000;
        // Needs the loaded table, as at(0) throws on an empty one.
        player->ApplyCharacter(characters.at(0));
    }

    std::shared_ptr<vq::Player> player;
    vq::Tournament tournament;
    std::vector<vq::Character> characters;
    std::vector<std::string> names, countries;
    vq::BallConfig balls;
    std::vector<vq::LeagueInfo> leagues;
    int saves = 0;
    int matchesStarted = 0;
    int leaderboardUpdates = 0;
    int weeklyCups = 0;
    bool adLoaded = true;
    int adsShown = 0;
    std::function<void()> pendingReward;
    std::vector<std::string> sounds, music;

    std::shared_ptr<vq::Player> Player1() override { return player; }
    vq::Tournament* Tournament() override { return &tournament; }
    const std::vector<vq::Character>& Characters() override { return characters; }
    const std::vector<std::string>& Names() override { return names; }
    const std::vector<std::string>& Countries() override { return countries; }
    const vq::BallConfig& Balls() override { return balls; }
    const std::vector<vq::LeagueInfo>& Leagues() override { return leagues; }
    void SaveProfile() override { ++saves; }
    void SetPlayer1Character(int id) override { player->ApplyCharacter(characters.at(static_cast<std::size_t>(id))); }
    void PlaySFX(const std::string& name) override { sounds.push_back(name); }
    void PlayMusic(const std::string& name, float) override { music.push_back(name); }
    void StopAllMusic() override {}
    bool IsRewardedAdLoaded() override { return adLoaded; }
    void ShowRewardedAd(std::function<void()> rewarded) override {
        // adLoaded is not consulted here, and a second ad replaces a callback still waiting.
        ++adsShown;
        pendingReward = std::move(rewarded);
    }
    void UpdateLeaderboards(int cups) override {
        // Calls and cups are tallied apart, so one payment of 4 differs from two of 2.
        ++leaderboardUpdates;
        weeklyCups += cups;
    }
    void StartMatch() override { ++matchesStarted; }

    /// The ad reports its reward.
    void Reward() {
        // The slot is emptied before the call, so a second Reward pays nothing.
        if (auto r = std::exchange(pendingReward, {})) r();
    }
    int Sounds(const std::string& name) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
};
