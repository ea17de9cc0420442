#pragma once
// What a one-shot particle effect placed on a screen canvas looks like (a prize's confetti): when such a system
// starts playing, and while it emits, paper pieces of bright colours burst up and out from its place, fall
// back, flutter and fade over their lifetime, drawn over the canvas in its own units. Looping effects on a
// canvas (a panel's ambient sparkle) are not drawn. Like the scene's dots they only
// follow the systems' state and draw from their own random source, never from the game's; the scene's dots
// leave these systems out.

#include <random>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleFollower.h"

namespace engine {

class CanvasConfetti {
public:
    struct Piece {
        /// From the system's place, in its transform's units.
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float life = 1.5f;
        float size = 16;
        float phase = 0;
        Color color;
        /// 1 when born, 0 at the end of its life.
        float fade() const { return life > 0 ? 1.0f - age / life : 0.0f; }
        /// Its height over its width as it turns over in the air (never quite edge-on).
        float flutter() const;
    };

    /// Pieces when a system starts playing, and per second while it emits.
    static constexpr int kBurst = 60;
    static constexpr float kRate = 40.0f;
    static constexpr std::size_t kMaxPieces = 1500;

    /// Whether the system stands on a screen canvas, where its pieces are drawn rather than the scene's dots.
    static bool OnScreenCanvas(const ParticleSystem& system);

    /// Advances the pieces of every active one-shot system on a screen canvas by one frame.
    void Update(float scaledDelta, float unscaledDelta);
    /// Advances the pieces of one system.
    void Step(const ParticleSystem& system, float dt);
    /// The live pieces of a system after the last update (none when it has none).
    const std::vector<Piece>& PiecesOf(const ParticleSystem& system) const { return systems_.PiecesOf(system); }
    std::size_t pieceCount() const { return systems_.count(); }

private:
    void Emit(std::vector<Piece>& pieces, const ParticleSystem& system, int count);

    ParticleFollower<Piece> systems_;
    std::minstd_rand random_{271828u};
};

}  // namespace engine
