/*
 * Gives each active particle system outside the screen canvases a set of simply moving dots.
 * Update wraps the Step calls in BeginFrame and EndFrame, so a system skipped in a frame loses its
 * record. Step hands the follower two callbacks: Emit for births and a lambda for motion.
 */
#include "engine/render/ParticleSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/CanvasConfetti.h"

namespace engine {

void ParticleSprites::Update(float scaledDelta, float unscaledDelta) {
    systems_.BeginFrame();
    for (ParticleSystem* ps : Engine::Current().FindAllActive<ParticleSystem>()) {
        // Effects on screen canvases are drawn as confetti over the interface instead.
        if (!ps->enabled() || CanvasConfetti::OnScreenCanvas(*ps)) continue;
        const auto& main = ps->main();
        Step(*ps, (main.useUnscaledTime ? unscaledDelta : scaledDelta) * main.simulationSpeed);
    }
    // Systems that are gone or hidden lose their dots.
    systems_.EndFrame();
}

void ParticleSprites::Emit(std::vector<Dot>& dots, const ParticleSystem& system, int count) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f), speed(0.6f, 1.6f), up(0.3f, 1.0f);
    Vector3 origin = system.transform()->position();
    Color color = system.main().startColor;
    if (auto* r = system.GetComponent<ParticleSystemRenderer>(); r && r->currentMaterial())
        color = color * r->currentMaterial()->color();
    float life = std::clamp(system.main().startLifetime, 0.2f, 2.0f);
    // Counts the dots of all systems, so kMaxDots is a shared limit; births beyond it are dropped,
    // not postponed.
    std::size_t total = dotCount();
    for (int i = 0; i < count && total < kMaxDots; ++i, ++total) {
        // The upward part is at least 0.3, so the direction is never zero and each dot starts out
        // rising.
        Vector3 dir(unit(random_), up(random_), unit(random_));
        Dot d;
        d.position = origin + Vector3(unit(random_), unit(random_), unit(random_)) * 0.04f;
        d.velocity = dir.normalized() * speed(random_);
        d.life = life;
        d.color = color;
        dots.push_back(d);
    }
}

void ParticleSprites::Step(const ParticleSystem& system, float dt) {
    systems_.Step(
        system, dt, kBurst, kRate, [&](std::vector<Dot>& dots, int n) { Emit(dots, system, n); },
        [dt](Dot& d) {
            // Position moves with the old velocity before gravity changes it.
            d.position += d.velocity * dt;
            d.velocity.y -= 1.5f * dt;
            d.age += dt;
        });
}

// The pointers lead into the stored vectors and hold only until the next Update or Step, which may
// move or erase dots.
std::vector<const ParticleSprites::Dot*> ParticleSprites::AllDots() const {
    std::vector<const Dot*> out;
    systems_.ForEach([&](const std::vector<Dot>& dots) {
        for (const Dot& d : dots) out.push_back(&d);
    });
    return out;
}

}  // namespace engine
