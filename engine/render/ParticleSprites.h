#pragma once
// What a particle effect looks like on screen: while a system plays and emits, small dots of its start colour
// leave its position, drift up and out, fall a little and fade over their lifetime; a system that stops
// emitting lets its dots fade, one that stops being alive loses them. The dots only follow the systems' state
// and draw from their own random source, never from the game's. Systems on screen canvases are left to the
// interface's confetti.

#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleFollower.h"

namespace engine {

class ParticleSprites {
public:
    struct Dot {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float life = 1;
        Color color;
        float size = 0.07f;
        /// 1 when born, 0 at the end of its life.
        float fade() const { return life > 0 ? 1.0f - age / life : 0.0f; }
    };

    /// Dots per second while a system emits, and a burst when it starts playing.
    static constexpr float kRate = 30.0f;
    static constexpr int kBurst = 10;
    static constexpr std::size_t kMaxDots = 3000;

    /// Advances every active system's dots by one frame (scaled or unscaled time as the system says).
    void Update(float scaledDelta, float unscaledDelta);
    /// Advances the dots of one system.
    void Step(const ParticleSystem& system, float dt);
    /// The dots of every system alive after the last update.
    std::vector<const Dot*> AllDots() const;
    std::size_t dotCount() const { return systems_.count(); }

private:
    void Emit(std::vector<Dot>& dots, const ParticleSystem& system, int count);

    ParticleFollower<Dot> systems_;
    std::minstd_rand random_{12345u};
};

}  // namespace engine
