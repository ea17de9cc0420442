#pragma once
// What the Leagues tab and its result popups need from the rest of the game: the local profile and its save,
// the fixed tables (characters, names, countries, the divisions' league data) and the sounds. The menu's
// adapter reaches them through the application hub; tests give their own.

#include <string>
#include <vector>

#include "app/profile/Player.h"
#include "app/records/Character.h"
#include "app/records/LeagueInfo.h"

namespace vq {

class LeaguePort {
public:
    virtual ~LeaguePort() = default;
    /// The local profile, or none.
    virtual Player* Profile() = 0;
    virtual const std::vector<Character>& Characters() = 0;
    virtual const std::vector<std::string>& Names() = 0;
    virtual const std::vector<std::string>& Countries() = 0;
    /// One league data asset per division.
    virtual const std::vector<LeagueInfo>& Leagues() = 0;
    virtual void SaveProfile() = 0;
    virtual void PlaySFX(const std::string& name) = 0;
};

/// The port over the application hub and the audio controller.
class MenuLeaguePort : public LeaguePort {
public:
    Player* Profile() override;
    const std::vector<Character>& Characters() override;
    const std::vector<std::string>& Names() override;
    const std::vector<std::string>& Countries() override;
    const std::vector<LeagueInfo>& Leagues() override;
    void SaveProfile() override;
    void PlaySFX(const std::string& name) override;
};

}  // namespace vq
