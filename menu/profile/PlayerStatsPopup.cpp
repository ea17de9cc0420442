/*
 * Fills the statistics view from a public record, or blanks it when the record fails its checks.
 * Show and ShowDamaged both go through Begin, which raises serial and so marks a new view. Ranks
 * of the user come from the profile; those of another player come from the loaded boards or,
 * failing that, from a backend request. Such a request remembers the serial it was made under, and
 * its answer is written only while that number still holds.
 */
#include "menu/profile/PlayerStatsPopup.h"

#include "engine/core/Debug.h"
#include "menu/profile/PublicStats.h"

namespace vq::profile {
namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Needed for literals: without it a call with "-" would pick the template below, and
// std::to_string takes no text.
void Write(const engine::Ref<engine::Text>& label, const char* text) { Write(label, std::string(text)); }

template <class N>
void Write(const engine::Ref<engine::Text>& label, N value) {
    Write(label, std::to_string(value));
}

/// The 1-based place of a player on a board the hub holds, or 0 when the player is not on it.
int PlaceOn(const std::shared_ptr<const platform::LeaderboardResult>& board, const std::string& playerId) {
    if (!board || playerId.empty()) return 0;
    for (std::size_t i = 0; i < board->Leaderboard.size(); ++i) {
        const auto& entry = board->Leaderboard[i];
        if (entry.PlayerId != playerId) continue;
        // A negative position falls back to the entry's index: -1 at index 4 gives place 5.
        const int position = entry.Position >= 0 ? entry.Position : static_cast<int>(i);
        return position + 1;
    }
    return 0;
}

}  // namespace

void PlayerStatsPopup::Begin(bool currentPlayer, const std::string& playerId) {
    // Raised before anything is written, so rank answers still on their way for the previous
    // player no longer match.
    ++serial;
    shownId = playerId;
    if (Bg) Bg->SetActive(!currentPlayer);
    if (Name) Name->SetSupportRichText(false);
}

void PlayerStatsPopup::Show(const PublicProfile& player, bool currentPlayer, const std::string& playerId) {
    // Checked before Begin, so a bad record changes no label here and ShowDamaged starts the view
    // itself.
    if (auto why = PublicStats::Check(player)) {
        ShowDamaged(currentPlayer, playerId, *why);
        return;
    }
    Begin(currentPlayer, playerId);
    if (ErrorLine) ErrorLine->gameObject()->SetActive(false);
    Write(Name, player.Name.value_or(""));
    Write(TournamentsWon, player.TournamentsWon);
    Write(CurrentWinStreak, player.CurrentWinStreak);
    Write(LongestWinStreak, player.LongestWinStreak);
    Write(HighestGameScore, player.HighestGameScore);
    Write(BestMoveScore, player.BestMoveScore);
    Write(GamesWon, player.Wins);
    Write(GamesPlayed, player.GamesPlayed);
    Write(Level, player.Level);
    Write(EventsWon, player.EventsWonTotal);
    Write(AverageGameScore, PublicStats::AverageGameScore(player));
    Write(BattleRoyaleWon, PublicStats::BattleRoyaleWon(player));

    if (currentPlayer) {
        const Player* me = Port ? Port->Profile() : nullptr;
        Write(WorldRanking, PublicStats::Rank(me ? me->WorldRanking : 0));
        Write(WeeklyRanking, PublicStats::Rank(me ? me->WeeklyRanking : 0));
    } else {
        OtherRanks(playerId);
    }

    // An empty table that outlives the call; being of the same type as the port's result, it lets
    // the choice below bind by reference without a copy.
    static const std::vector<std::pair<int, int>> none;
    const PublicStats::LevelBar bar = PublicStats::Bar(player.Level, player.Cups, Port ? Port->LevelsData() : none);
    if (NextLevel) NextLevel->gameObject()->SetActive(bar.hasNext);
    if (bar.hasNext) Write(NextLevel, std::to_string(bar.cups) + "/" + std::to_string(bar.needed));
    if (SliderLevel) {
        SliderLevel->SetMinValue(0);
        // With 30 cups of 100 needed the bar runs from 0 to 100 and stands at 30. With no next
        // level it is 1 of 1, a full bar, and a need of zero or less is raised to 1 to keep the
        // range from being empty. The range goes in before the value, so the value is not set
        // against the last player's range.
        SliderLevel->SetMaxValue(bar.hasNext ? static_cast<float>(bar.needed > 0 ? bar.needed : 1) : 1.0f);
        SliderLevel->SetValue(bar.hasNext ? static_cast<float>(bar.cups) : 1.0f);
    }
}

void PlayerStatsPopup::ShowDamaged(bool currentPlayer, const std::string& playerId, const std::string& reason) {
    engine::Debug::LogWarning("Statistics of player " + playerId + " not shown: " + reason);
    // Also drops pending rank answers, which would otherwise replace the dashes written below.
    Begin(currentPlayer, playerId);
    for (auto* label : {&Name, &Level, &TournamentsWon, &CurrentWinStreak, &LongestWinStreak, &AverageGameScore,
                        &HighestGameScore, &BestMoveScore, &GamesWon, &GamesPlayed, &WorldRanking, &BattleRoyaleWon,
                        &EventsWon, &WeeklyRanking})
        Write(*label, "-");
    if (NextLevel) NextLevel->gameObject()->SetActive(false);
    if (SliderLevel) SliderLevel->SetValue(SliderLevel->minValue());
    if (ErrorLine) {
        ErrorLine->SetText(currentPlayer ? DamagedOwn : DamagedOther);
        ErrorLine->gameObject()->SetActive(true);
    }
}

std::function<void(int)> PlayerStatsPopup::RankTo(engine::Ref<engine::Text> PlayerStatsPopup::*label) {
    engine::Ref<PlayerStatsPopup> self = this;
    // Taken when the request is made, so Begin must have run first. The pointer to member lets one
    // function serve both rank labels.
    const std::uint64_t asked = serial;
    return [self, asked, label](int rank) {
        if (!self || self->serial != asked) return;  // the view has moved on to someone else
        Write(self.get()->*label, PublicStats::Rank(rank));
    };
}

void PlayerStatsPopup::OtherRanks(const std::string& playerId) {
    if (!Port) return;
    // The board already in memory is tried first, which saves a request for players listed on it.
    const int world = PlaceOn(Port->Leaderboard(Board::Total), playerId);
    if (world > 0) {
        Write(WorldRanking, world);
    } else {
        // Written before the request, because the port may answer during the call and the dots
        // would then cover the rank.
        Write(WorldRanking, "...");
        Port->GetWorldLeaderboardPosition(playerId, RankTo(&PlayerStatsPopup::WorldRanking));
    }
    const int weekly = PlaceOn(Port->Leaderboard(Board::Weekly), playerId);
    if (weekly > 0) {
        Write(WeeklyRanking, weekly);
    } else {
        Write(WeeklyRanking, "...");
        Port->GetWeeklyLeaderboardPosition(playerId, RankTo(&PlayerStatsPopup::WeeklyRanking));
    }
}

void PlayerStatsPopup::OnStatsPopupClose() {
    ++serial;  // late rank answers for the closed view are dropped
    if (Bg) Bg->SetActive(false);
}

}  // namespace vq::profile
