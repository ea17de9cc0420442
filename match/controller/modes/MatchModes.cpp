// The mode of each game type. A new game type adds its mode's file under this folder and one line here.

#include <functional>
#include <map>

#include "match/controller/MatchMode.h"
#include "match/controller/modes/BattleRoyaleMode.h"
#include "match/controller/modes/BlitzMode.h"
#include "match/controller/modes/DuelModes.h"
#include "match/controller/modes/FriendMode.h"
#include "match/controller/modes/SoloModes.h"

namespace vq {

namespace {

// Gives each mode's constructor the same plain function signature, so the table can hold them all
// as pointers. The mode must be constructible from a GameController reference alone, and the
// caller owns the result.
template <class Mode>
std::unique_ptr<MatchMode> Make(GameController& c) {
    return std::make_unique<Mode>(c);
}

using Factory = std::unique_ptr<MatchMode> (*)(GameController&);

const std::map<GameType, Factory>& Modes() {
    // Built on the first call and kept for later ones, so it does not depend on the order in which
    // other statics are initialised.
    static const std::map<GameType, Factory> modes = {
        {GameType::OneVsOne, &Make<DuelMode>},
        {GameType::OneVsOneCasual, &Make<CasualMode>},
        {GameType::Tournament, &Make<TournamentMode>},
        {GameType::Blitz, &Make<BlitzMode>},
        {GameType::BattleRoyale, &Make<BattleRoyaleMode>},
        {GameType::FriendGame, &Make<FriendMode>},
        {GameType::LocalGame, &Make<MatchMode>},
        {GameType::PracticeMode, &Make<PracticeMode>},
        {GameType::Tutorial, &Make<TutorialMode>},
        {GameType::DailyChallenge, &Make<DailyChallengeMode>},
    };
    return modes;
}

}  // namespace

std::unique_ptr<MatchMode> MakeMatchMode(GameType type, GameController& controller) {
    const auto& modes = Modes();
    const auto it = modes.find(type);
    // A type without a row is no error: it plays with the plain MatchMode, just as LocalGame does
    // through its row.
    return it != modes.end() ? it->second(controller) : std::make_unique<MatchMode>(controller);
}

}  // namespace vq
