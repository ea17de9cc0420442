/*
 * Sets up a hub, an engine and the game scene, then steps frames without waiting for real time
 * until the model reports the end or the game clock reaches an hour. The seed feeds both the
 * engine and the thrower, and the fixed step keeps wall time out of the play. The result is copied
 * from the model and the hub before the engine shuts down.
 */
#include "scenes/game/SimulatedMatch.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "match/hub/LocalMatchHub.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/ScriptedThrower.h"

namespace vq::scenes {

namespace {
using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60.0f;
}  // namespace

SimulatedMatch PlaySimulatedMatch(vq::GameType type, int seed, int battleRoyalePlayers) {
    // Declared before the engine and so destroyed after it; the scene's set-up holds its address.
    vq::LocalMatchHub hub;
    hub.gameType = type;
    hub.player1.GamesPlayed = 20;
    hub.tournament = vq::Tournament(16, false);
    hub.tournament.Opponent->Name = "Rival";
    hub.MakeBattleRoyaleLineUp(battleRoyalePlayers);

    engine::EngineOptions options;
    options.seed = static_cast<std::uint32_t>(seed);
    engine::Engine eng(options);
    GameSceneSetup setup;
    setup.hub = &hub;
    ScriptedThrower* thrower = nullptr;
    // Side 0's chances add up to 94 and side 1's to 92, so 6 and 8 rolls in 100 go to a random
    // direction.
    setup.configure = [&](vq::GameController& c) {
        thrower = c.gameObject()->AddComponent<ScriptedThrower>();
        thrower->controller = &c;
        thrower->Seed(seed);
        // Side 0 aims better than side 1.
        thrower->aims = {ScriptedThrower::Aim{12, 12, 12, 22, 22, 8, 6}, ScriptedThrower::Aim{8, 10, 8, 20, 24, 12, 10}};
    };
    RegisterGameScene(setup);
    engine::SceneManager::RegisterScene("Menu", [] {});

    SimulatedMatch r;
    r.type = type;
    const auto wallStart = Clock::now();
    eng.LoadSceneNow(GameSceneName);
    vq::GameController* c = LastGameScene().controller;
    const double limit = 3600;
    while (engine::Time::timeAsDouble() < limit) {
        const auto t0 = Clock::now();
        eng.Step(kFrame);
        r.frameMicros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        if (c->gameModel && c->gameModel->IsGameFinished) break;
    }
    r.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    r.gameSeconds = engine::Time::timeAsDouble();
    const vq::GameModel& m = *c->gameModel;
    r.finished = m.IsGameFinished;
    r.rounds = m.Round();
    r.turns = m.Turn();
    for (auto& p : m.Players) {
        r.scores.push_back(p->Score());
        r.histories.push_back(p->ThrowHistory);
    }
    // With a single player no winner is looked up and a finished match gives 0; an unfinished one
    // keeps -1.
    if (r.finished) r.winner = m.Players.size() > 1 ? m.PlayerWinId() : 0;
    if (type == vq::GameType::BattleRoyale) {
        r.players = battleRoyalePlayers;
        for (const auto& row : *hub.battleRoyale.Players)
            if (row->IsPlayer) {
                r.place = row->Position;
                // An elimination is dated to the round before the model's current one: with
                // Round() at 4 this gives 3.
                r.eliminatedInRound = row->IsEliminated ? m.Round() - 1 : 0;
            }
    }
    eng.Shutdown();
    return r;
}

}  // namespace vq::scenes
