#pragma once

#include <string>

#include "app/records/Enums.h"

namespace vq {

/// One league division (an authored data asset; read only).
class LeagueInfo {
public:
    struct Data {
        LeagueDivisions division = LeagueDivisions::ChallengerI;
        std::string divisionName{};
        std::string additionalText{};
        int stayPrize = 0;     ///< coins for staying in the division
        int promotePrize = 0;  ///< coins for being promoted from it (top three of the last division)
        int botCups = 0;       ///< upper trophy bound of a computer opponent with this division's badge
        std::string leagueImg{};
    };

    LeagueInfo() = default;
    explicit LeagueInfo(Data data) : d_(std::move(data)) {}

    LeagueDivisions Division() const { return d_.division; }
    const std::string& DivisionName() const { return d_.divisionName; }
    const std::string& AdditionalText() const { return d_.additionalText; }
    int StayPrize() const { return d_.stayPrize; }
    int PromotePrize() const { return d_.promotePrize; }
    int BotCups() const { return d_.botCups; }
    const std::string& LeagueImg() const { return d_.leagueImg; }

private:
    Data d_;
};

}  // namespace vq
