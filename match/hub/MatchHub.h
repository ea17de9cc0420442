#pragma once
// What the match reads and writes of the application hub: the two player records, the game type and the
// hand-over flags the menu sets before it loads the match scene, the running tournament and battle royale,
// the character table, the profile save and the focus event.

#include <vector>

#include "app/profile/Player.h"
#include "app/profile/Tournament.h"
#include "app/records/BattleRoyale.h"
#include "app/records/Character.h"
#include "app/records/Enums.h"
#include "engine/core/Event.h"

namespace vq {

class MatchHub {
public:
    virtual ~MatchHub() = default;

    /// The local player's profile.
    virtual Player& Player1() = 0;
    /// The opponent record.
    virtual Player& Player2() = 0;
    virtual vq::GameType GameType() const = 0;
    /// Lane theme 0 to 6 chosen by the menu.
    virtual int GameThemeId() const = 0;
    /// This 1v1 match is a world-tour game.
    virtual bool& IsMonthlyEventGame() = 0;
    /// One-shot: the next opponent is strong.
    virtual bool& IsStrongBot() = 0;
    /// One-shot: the next opponent is super strong.
    virtual bool& IsSuperStrongBot() = 0;
    /// One-shot: the menu starts another casual search when it opens.
    virtual bool& IsCasualMatchActivated() = 0;
    /// One-shot: the menu opens the 1v1 character choice when it opens (after the tutorial).
    virtual bool& IsLoadingCharactersChooseScreen() = 0;
    virtual vq::Tournament& Tournament() = 0;
    virtual vq::BattleRoyale& BattleRoyale() = 0;
    virtual const std::vector<Character>& Characters() const = 0;
    /// Friend game: the `id` of the friend's matchmaking record (1 when the friend joined this device's match).
    virtual int FriendOpponentId() const = 0;
    /// Saves the profile.
    virtual void SaveProfileData() = 0;
    /// Raised with true when the app is paused and with false when it resumes after a long pause.
    virtual engine::Event<bool>& FocusChanged() = 0;
};

}  // namespace vq
