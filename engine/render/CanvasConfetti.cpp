/*
 * Moves short-lived paper pieces for the one-shot particle systems under screen canvases. Update
 * brackets each frame with the follower's BeginFrame and EndFrame and calls Step for the systems
 * that qualify in between. Step hands the follower two callbacks, Emit for new pieces and a motion
 * function for living ones. The pieces stay in the follower, where PiecesOf reads them.
 */
#include "engine/render/CanvasConfetti.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

constexpr float kGravity = 1400.0f;  // canvas units per second squared
constexpr float kDrag = 1.2f;        // share of the speed lost per second

const std::array<Color, 6> kPaper{Color(1.0f, 0.82f, 0.2f), Color(0.98f, 0.35f, 0.45f), Color(0.35f, 0.8f, 1.0f),
                                  Color(0.5f, 0.92f, 0.4f), Color(0.8f, 0.5f, 1.0f),  Color(1.0f, 1.0f, 1.0f)};

}  // namespace

// The cosine is folded to positive values and floored: with phase 0 a piece starts at 1 and is
// down to 0.15 at about 0.17 s, a quarter turn.
float CanvasConfetti::Piece::flutter() const { return std::max(0.15f, std::fabs(std::cos(phase + age * 9.0f))); }

bool CanvasConfetti::OnScreenCanvas(const ParticleSystem& system) {
    const Canvas* canvas = system.gameObject()->GetComponentInParent<Canvas>();
    return canvas && canvas->rootCanvas()->renderMode() != Canvas::RenderMode::WorldSpace;
}

void CanvasConfetti::Update(float scaledDelta, float unscaledDelta) {
    systems_.BeginFrame();
    for (ParticleSystem* ps : Engine::Current().FindAllActive<ParticleSystem>()) {
        if (!ps->enabled() || ps->main().loop || !OnScreenCanvas(*ps)) continue;
        const auto& main = ps->main();
        Step(*ps, (main.useUnscaledTime ? unscaledDelta : scaledDelta) * main.simulationSpeed);
    }
    // Systems that are gone or hidden lose their pieces.
    systems_.EndFrame();
}

void CanvasConfetti::Emit(std::vector<Piece>& pieces, const ParticleSystem& system, int count) {
    std::uniform_real_distribution<float> side(-520.0f, 520.0f), up(350.0f, 1000.0f), unit(0.0f, 1.0f);
    std::uniform_int_distribution<std::size_t> paper(0, kPaper.size() - 1);
    const Color tint = system.main().startColor;
    // A start lifetime of 5 is cut to 2, and the spread below then gives each piece 1.4 to 2
    // seconds.
    const float life = std::clamp(system.main().startLifetime, 0.6f, 2.0f);
    // The cap is shared by all systems: with 1480 pieces alive, a burst of 60 adds only 20.
    std::size_t total = pieceCount();
    for (int i = 0; i < count && total < kMaxPieces; ++i, ++total) {
        Piece p;
        p.position = {side(random_) * 0.05f, side(random_) * 0.03f};
        p.velocity = {side(random_), up(random_)};
        p.life = life * (0.7f + 0.3f * unit(random_));
        p.size = 12.0f + 10.0f * unit(random_);
        p.phase = 6.2832f * unit(random_);
        p.color = kPaper[paper(random_)] * tint;
        pieces.push_back(p);
    }
}

void CanvasConfetti::Step(const ParticleSystem& system, float dt) {
    // Without the floor, a step longer than about 0.83 s would turn the factor negative and throw
    // pieces backwards.
    const float keep = std::max(0.0f, 1.0f - kDrag * dt);
    systems_.Step(
        system, dt, kBurst, kRate, [&](std::vector<Piece>& pieces, int n) { Emit(pieces, system, n); },
        [dt, keep](Piece& p) {
            p.velocity.y -= kGravity * dt;
            p.velocity = p.velocity * keep;
            p.position = p.position + p.velocity * dt;
            p.age += dt;
        });
}

}  // namespace engine
