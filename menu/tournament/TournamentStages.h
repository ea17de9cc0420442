#pragma once
// The stages of a knockout tournament of 8, 16 or 32 entrants. A stage's number counts from 0 within the
// tournament (8: quarter-finals, semi-finals, final; 16 starts with the groups of 16; 32 with the groups of 32),
// and each stage before the final keeps its pair index, slot and win flag in the entrant's TournamentData.

#include <optional>

#include "app/profile/TournamentData.h"

namespace vq::TournamentStages {

enum class Stage { Group32, Group16, QuarterFinals, SemiFinals, Final };

/// 8, 16 or 32: the sizes a tournament may have.
bool IsValidSize(int playersCount);
/// The stage number of the final: 2, 3 or 4 by size (-1 for another size).
int FinalRound(int playersCount);
/// The stage of a stage number in a tournament of that size; none outside the tournament.
std::optional<Stage> StageOf(int playersCount, int round);
/// Number of pairs of a stage (the final has one).
int PairCount(Stage stage);

/// The entrant's pair index, slot and win flag of a stage before the final (the final has none of its own:
/// it reads the semi-final's fields, as the final's two slots are numbered by the semi-final pair).
int& HolderId(TournamentData& data, Stage stage);
int& HolderInsideId(TournamentData& data, Stage stage);
bool& WinFlag(TournamentData& data, Stage stage);
bool WinFlag(const TournamentData& data, Stage stage);

}  // namespace vq::TournamentStages
