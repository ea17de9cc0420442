/*
 * Turns the backend's hall data into rows the popup can show, dropping what does not fit its
 * layout or tables; HallRows calls FlagResource for each kept player.
 */
#include "menu/daily/HallOfFameRows.h"

namespace vq::Daily {

std::optional<std::string> FlagResource(std::string_view country) {
    if (country.size() != 2) return std::nullopt;
    std::string code;
    for (char c : country) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return std::nullopt;
        code.push_back(c);
    }
    return "Flags/" + code;
}

std::vector<HallRow> HallRows(const HallOfFame& hall, int slots, int characterCount) {
    std::vector<HallRow> rows;
    for (const SeasonData& season : hall.Hall) {
        if (!season.SeasonName || season.SeasonName->empty()) continue;
        HallRow row{*season.SeasonName, {}};
        for (const HallPlayers& player : season.HallPlayers) {
            // Counts kept players, so one skipped for its avatar does not use up a slot.
            if (static_cast<int>(row.Players.size()) >= slots) break;
            if (player.AvatarId < 0 || player.AvatarId >= characterCount) continue;
            row.Players.push_back(
                {player.Name.value_or(""), player.Score, player.AvatarId, FlagResource(player.Flag.value_or(""))});
        }
        // A named season keeps its row even with no players left.
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace vq::Daily
