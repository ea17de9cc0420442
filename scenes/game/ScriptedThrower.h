#pragma once
// Throws for both sides of a headless match: whenever the side that moves can throw, it waits a moment and
// throws at a hole of its aim, picked from the match controller's aim table by a seeded generator. The match
// simulator and the scene tests play with it.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "match/controller/GameController.h"

namespace vq::scenes {

class ScriptedThrower : public engine::Component {
public:
    /// Chance in 100, per hole 0 to 6, that a side aims there; the rest of 100 throws at random.
    using Aim = std::array<int, 7>;

    engine::Ref<GameController> controller;
    /// Aim of each side.
    std::array<Aim, 2> aims{Aim{10, 10, 10, 20, 20, 10, 10}, Aim{10, 10, 10, 20, 20, 10, 10}};
    /// Seconds between a side becoming free to throw and its throw.
    float thinkTime = 0.3f;
    /// Throws made, per side.
    std::array<int, 2> throws{};

    void Seed(int seed) { random_ = engine::SystemRandom(seed); }
    void Update() override;

private:
    engine::Vector3 PickDirection(int side);

    engine::SystemRandom random_{1};
    float waited_ = 0;
};

}  // namespace vq::scenes
