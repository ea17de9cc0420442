#include "engine/render/ParticleSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"

namespace engine {

void ParticleSprites::Update(float scaledDelta, float unscaledDelta) {
    ++frame_;
    for (ParticleSystem* ps : Engine::Current().FindAllActive<ParticleSystem>()) {
        if (!ps->enabled()) continue;
        const auto& main = ps->main();
        Step(*ps, (main.useUnscaledTime ? unscaledDelta : scaledDelta) * main.simulationSpeed);
    }
    // Systems that are gone or hidden lose their dots.
    for (auto it = systems_.begin(); it != systems_.end();) {
        if (it->second.seen != frame_)
            it = systems_.erase(it);
        else
            ++it;
    }
}

void ParticleSprites::Emit(SystemState& s, const ParticleSystem& system, int count) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f), speed(0.6f, 1.6f), up(0.3f, 1.0f);
    Vector3 origin = system.transform()->position();
    Color color = system.main().startColor;
    if (auto* r = system.GetComponent<ParticleSystemRenderer>(); r && r->currentMaterial())
        color = color * r->currentMaterial()->color();
    float life = std::clamp(system.main().startLifetime, 0.2f, 2.0f);
    std::size_t total = dotCount();
    for (int i = 0; i < count && total < kMaxDots; ++i, ++total) {
        Vector3 dir(unit(random_), up(random_), unit(random_));
        Dot d;
        d.position = origin + Vector3(unit(random_), unit(random_), unit(random_)) * 0.04f;
        d.velocity = dir.normalized() * speed(random_);
        d.life = life;
        d.color = color;
        s.dots.push_back(d);
    }
}

void ParticleSprites::Step(const ParticleSystem& system, float dt) {
    SystemState& s = systems_[system.GetInstanceID()];
    s.seen = frame_;
    if (!system.IsAlive()) {
        s.dots.clear();
        s.plays = system.plays();
        return;
    }
    if (system.isPaused()) return;
    if (s.plays != system.plays()) {
        s.plays = system.plays();
        Emit(s, system, kBurst);
    }
    for (Dot& d : s.dots) {
        d.position += d.velocity * dt;
        d.velocity.y -= 1.5f * dt;
        d.age += dt;
    }
    std::erase_if(s.dots, [](const Dot& d) { return d.age >= d.life; });
    if (system.isEmitting()) {
        s.carry += kRate * dt;
        int n = static_cast<int>(s.carry);
        s.carry -= n;
        Emit(s, system, n);
    }
}

std::vector<const ParticleSprites::Dot*> ParticleSprites::AllDots() const {
    std::vector<const Dot*> out;
    for (auto& [id, s] : systems_)
        for (auto& d : s.dots) out.push_back(&d);
    return out;
}

std::size_t ParticleSprites::dotCount() const {
    std::size_t n = 0;
    for (auto& [id, s] : systems_) n += s.dots.size();
    return n;
}

}  // namespace engine
