#pragma once

namespace vq {

/// Tournament progress of one entrant; memory only (a value record).
struct TournamentData {
    // The bracket slot and the place inside it at each stage.
    int Group32HolderId = 0;
    int Group32HolderInsideId = 0;
    int Group16HolderId = 0;
    int Group16HolderInsideId = 0;
    int QuarterFinalsHolderId = 0;
    int QuarterFinalsHolderInsideId = 0;
    int SemiFinalsHolderId = 0;
    int SemiFinalsHolderInsideId = 0;
    bool IsWinTournamentRound = false;
    bool IsWinGroup32 = false;
    bool IsWinGroup16 = false;
    bool IsWinQuartetFinal = false;
    bool IsWinSemiFinal = false;
    bool IsBot = false;
    bool IsFirstMove = false;
    int TournamentScore = 0;
    bool operator==(const TournamentData&) const = default;
};

}  // namespace vq
