/*
 * Turns a tournament size and a round number into a stage, and a stage into the fields of
 * TournamentData that hold its result. StageOf relies on FinalRound both to reject unknown sizes
 * and to align the rounds, so a new size has to be added there as well as in IsValidSize.
 */
#include "menu/tournament/TournamentStages.h"

namespace vq::TournamentStages {

bool IsValidSize(int playersCount) { return playersCount == 8 || playersCount == 16 || playersCount == 32; }

int FinalRound(int playersCount) {
    switch (playersCount) {
        case 8: return 2;
        case 16: return 3;
        case 32: return 4;
        default: return -1;
    }
}

std::optional<Stage> StageOf(int playersCount, int round) {
    const int final = FinalRound(playersCount);
    if (final < 0 || round < 0 || round > final) return std::nullopt;
    // Counted back from the final: the stages are the last final + 1 of the five.
    return static_cast<Stage>(static_cast<int>(Stage::Final) - (final - round));
}

int PairCount(Stage stage) {
    switch (stage) {
        case Stage::Group32: return 16;
        case Stage::Group16: return 8;
        case Stage::QuarterFinals: return 4;
        case Stage::SemiFinals: return 2;
        case Stage::Final: return 1;
    }
    // Reached only by a value outside the enum.
    return 0;
}

int& HolderId(TournamentData& d, Stage stage) {
    switch (stage) {
        case Stage::Group32: return d.Group32HolderId;
        case Stage::Group16: return d.Group16HolderId;
        case Stage::QuarterFinals: return d.QuarterFinalsHolderId;
        // The final lands here too, so writing through the reference for the final overwrites the
        // semi-final's value.
        default: return d.SemiFinalsHolderId;
    }
}

int& HolderInsideId(TournamentData& d, Stage stage) {
    switch (stage) {
        case Stage::Group32: return d.Group32HolderInsideId;
        case Stage::Group16: return d.Group16HolderInsideId;
        case Stage::QuarterFinals: return d.QuarterFinalsHolderInsideId;
        default: return d.SemiFinalsHolderInsideId;
    }
}

bool& WinFlag(TournamentData& d, Stage stage) {
    switch (stage) {
        case Stage::Group32: return d.IsWinGroup32;
        case Stage::Group16: return d.IsWinGroup16;
        case Stage::QuarterFinals: return d.IsWinQuartetFinal;
        default: return d.IsWinSemiFinal;
    }
}

// The cast selects the non-const overload, which would otherwise be this function calling itself.
// The flag is only read and returned by value, so the constant data stays unchanged.
bool WinFlag(const TournamentData& d, Stage stage) { return WinFlag(const_cast<TournamentData&>(d), stage); }

}  // namespace vq::TournamentStages
