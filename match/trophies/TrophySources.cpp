/*
 * Gathers the trophy rules' inputs from the application singleton or from a match hub. The result
 * holds plain pointers into the owner's records, so later changes to those records show through it
 * and it must not be used after they are gone.
 */
#include "match/trophies/TrophySources.h"

#include "app/shell/ApplicationController.h"
#include "match/hub/MatchHub.h"

namespace vq {

TrophySources TrophySources::FromApplication() {
    TrophySources s;
    ApplicationController* hub = ApplicationController::Instance();
    if (!hub) return s;
    s.profile = hub->Player1.get();
    s.characters = &hub->Characters;
    s.balls = &hub->BallsConfig.Balls;
    s.tournament = &hub->Tournament;
    s.battleRoyale = &hub->BattleRoyale;
    return s;
}

TrophySources TrophySources::FromMatch(MatchHub& hub, const std::vector<BallSO>* balls) {
    TrophySources s;
    s.profile = &hub.Player1();
    s.characters = &hub.Characters();
    s.balls = balls;
    s.tournament = &hub.Tournament();
    s.battleRoyale = &hub.BattleRoyale();
    return s;
}

}  // namespace vq
