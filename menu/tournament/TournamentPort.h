#pragma once
// What the tournament panel needs from the rest of the game: the profile and the running tournament record,
// the fixed tables (characters, names, countries, balls, leagues), the save, sounds and music, the rewarded ad,
// the leaderboards and the hand-over to the match scene. MenuTournamentPort reaches them through the
// application hub and the services; tests give their own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/Player.h"
#include "app/profile/Tournament.h"
#include "app/records/BallConfig.h"
#include "app/records/Character.h"
#include "app/records/LeagueInfo.h"

namespace vq {

class TournamentPort {
public:
    virtual ~TournamentPort() = default;
    /// The local profile (none without a hub).
    virtual std::shared_ptr<Player> Player1() = 0;
    /// The running tournament record, changed in place (none without a hub).
    virtual vq::Tournament* Tournament() = 0;
    virtual const std::vector<Character>& Characters() = 0;
    virtual const std::vector<std::string>& Names() = 0;
    virtual const std::vector<std::string>& Countries() = 0;
    virtual const BallConfig& Balls() = 0;
    virtual const std::vector<LeagueInfo>& Leagues() = 0;
    virtual void SaveProfile() = 0;
    /// Applies a character to the profile, reports it and saves.
    virtual void SetPlayer1Character(int id) = 0;
    virtual void PlaySFX(const std::string& name) = 0;
    virtual void PlayMusic(const std::string& name, float fadeInTime) = 0;
    virtual void StopAllMusic() = 0;
    virtual bool IsRewardedAdLoaded() = 0;
    /// Shows a rewarded ad; `rewarded` runs only once the ad has paid its reward.
    virtual void ShowRewardedAd(std::function<void()> rewarded) = 0;
    /// The total trophies statistic takes the profile's cups; the weekly one adds `cups`.
    virtual void UpdateLeaderboards(int cups) = 0;
    /// Hands the tournament match over: the game type Tournament and the match scene.
    virtual void StartMatch() = 0;
};

/// The port over the application hub, the audio controller, the ads and backend services and the scene manager.
class MenuTournamentPort : public TournamentPort {
public:
    std::shared_ptr<Player> Player1() override;
    vq::Tournament* Tournament() override;
    const std::vector<Character>& Characters() override;
    const std::vector<std::string>& Names() override;
    const std::vector<std::string>& Countries() override;
    const BallConfig& Balls() override;
    const std::vector<LeagueInfo>& Leagues() override;
    void SaveProfile() override;
    void SetPlayer1Character(int id) override;
    void PlaySFX(const std::string& name) override;
    void PlayMusic(const std::string& name, float fadeInTime) override;
    void StopAllMusic() override;
    bool IsRewardedAdLoaded() override;
    void ShowRewardedAd(std::function<void()> rewarded) override;
    void UpdateLeaderboards(int cups) override;
    void StartMatch() override;
};

}  // namespace vq
