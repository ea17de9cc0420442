#pragma once
// The rules that make up a computer opponent for the lobby: its trophies, VIP frame, character, name, ball,
// country and league badge. Random picks use the engine generator and the percent bag.

#include <optional>
#include <string>
#include <vector>

#include "app/records/BallConfig.h"
#include "app/records/Character.h"
#include "app/records/Enums.h"
#include "app/records/LeagueInfo.h"

namespace vq {

class BotOpponent {
public:
    /// Trophies: C - 50 to C + 49 for a player with more than 50 trophies, else 1 to 100.
    static int DrawCups(int playerCups);
    /// The VIP frame, one time in five.
    static bool DrawVip();
    /// Blitz win streaks at which a strong opponent with the player's own character comes.
    static bool IsStrongBotStreak(int winStreak1vs1Blitz);
    /// The strong-bot rule: 50 trophies or more, not a casual match, and one of the streaks above.
    static bool StrongBotApplies(int playerCups, GameType type, int winStreak1vs1Blitz);
    /// Chance in percent of a premium opponent character for the player's character and trophies; none where
    /// the opponent gets a basic character at once.
    static std::optional<int> PremiumChance(int playerCharacterId, int playerCups);
    /// The opponent's character outside the strong-bot rule.
    static int ChooseCharacter(GameType type, int playerCharacterId, int playerCups, int botCups,
                               const std::vector<Character>& characters);
    /// The opponent's ball; `current` when the drawn pool is empty.
    static int ChooseBall(const BallConfig& balls, int botCups, int current);
    /// "US" one time in four, else a country of the list; "US" when the list (or the drawn entry) gives no
    /// country code.
    static std::string ChooseCountry(const std::vector<std::string>& countries);
    /// A name of the list, cleaned and bounded; "Tobri" when the list (or the drawn entry) gives none.
    static std::string ChooseName(const std::vector<std::string>& names);
    /// The league badge for a bot's trophies: none below 20, else the first league (data order) whose bot
    /// trophies reach them, the last league above 900 or when none does.
    static std::optional<LeagueDivisions> League(const std::vector<LeagueInfo>& leagues, int cups);
};

}  // namespace vq
