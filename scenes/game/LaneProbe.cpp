/*
 * Measures one throw by listening to the lane's own events. Handlers on the holes, the miss zone
 * and the cleaner record the first result for the thrown ball, while the loop steps the engine
 * until one fires, the ball stops or the time runs out. The handlers hold references to locals of
 * the function, so they are removed before it returns.
 */
#include "scenes/game/LaneProbe.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace vq::scenes {

ThrowOutcome ProbeThrow(engine::Engine& engine, const GameSceneObjects& scene, engine::Vector3 direction,
                        float maxSeconds) {
    ThrowOutcome out;
    GameController* c = scene.controller;
    if (!c || !c->gameModel) return out;
    bool ended = false;
    std::vector<std::pair<engine::Event<int, Ball*>*, engine::Connection>> holeLinks;
    engine::Ref<Ball> thrown;
    for (Hole* h : scene.holes) {
        holeLinks.emplace_back(&h->CatchBall, h->CatchBall.Add([&](int id, Ball* b) {
            if (!ended && b == thrown.get()) {
                out.hole = id;
                out.how = "hole";
                ended = true;
            }
        }));
    }
    auto zone = [&](engine::Event<Ball*>& e, const char* how, bool onlyFinal) {
        // how and onlyFinal are copied because they are parameters of zone, which has returned by
        // the time the event fires.
        return e.Add([&, how, onlyFinal](Ball* b) {
            if (ended || b != thrown.get()) return;
            if (onlyFinal && b->Counter > 0) return;  // the cleaner's first pass is free
            out.how = how;
            ended = true;
        });
    };
    const engine::Connection miss = zone(scene.missZone->MissBall, "miss", false);
    const engine::Connection clean = zone(scene.cleaner->Cleaner, "cleaner", true);

    // A throw either adds a ball to the list or sets the controller's own ball moving; a count
    // that has not grown points to the second.
    const std::size_t before = c->balls.size();
    c->MoveBall(direction, false);
    if (c->balls.size() > before)
        thrown = c->balls.back().get();
    else if (c->ball && c->ball->IsMoving)
        thrown = c->ball.get();
    const double start = engine::Time::timeAsDouble();
    if (thrown) {
        // On a timeout the loop just ends, and the outcome keeps "none" and hole -1.
        while (!ended && engine::Time::timeAsDouble() - start < maxSeconds) {
            if (Ball* b = thrown.get(); b && (b->IsMoving || b->IsSpecialBall)) {
                out.farthestZ = std::max(out.farthestZ, b->transform()->position().z);
            } else {
                // Reached only while no handler has set ended, so a ball caught during the last
                // step still counts as caught.
                out.how = "stranded";
                ended = true;
                break;
            }
            engine.Step(1.0f / 60.0f);
        }
    }
    out.seconds = static_cast<float>(engine::Time::timeAsDouble() - start);
    for (auto& [e, conn] : holeLinks) e->Remove(conn);
    scene.missZone->MissBall.Remove(miss);
    scene.cleaner->Cleaner.Remove(clean);
    // Let the ended ball leave the scene before the next throw.
    engine.Step(1.0f / 60.0f);
    return out;
}

}  // namespace vq::scenes
