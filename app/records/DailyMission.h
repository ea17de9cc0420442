#pragma once

#include "app/records/Collections.h"
#include "app/records/Enums.h"
#include "app/records/Text.h"

namespace vq {

/// One daily mission (a reference record kept in the profile's mission set).
class DailyMission {
public:
    /// Every field at its default (for the profile readers).
    DailyMission() = default;
    /// A new mission of the type at difficulty 0-3 (another difficulty throws std::out_of_range): its prize,
    /// a limit drawn with the engine's generator, and the type's texts.
    DailyMission(DailyMissionsType missionType, int difficultLevel);

    DailyMissionsType MissionType = DailyMissionsType::Wins;
    bool IsFinished = false;
    bool IsPrizeTaken = false;
    bool IsActive = false;
    int Prize = 0;  ///< coins
    int Limit = 0;  ///< target of the mission
    int Progress = 0;
    Text Name;
    Text Discription;
    List<int> CharactersPlayed;  ///< character ids already counted
};

}  // namespace vq
