#pragma once
// What the scene's dots and the interface's confetti share: pieces that follow a particle system's state
// without touching it. One record per system stepped in the current frame: a burst when the system starts a
// play, a steady stream while it emits, the pieces cleared when it stops being alive and frozen while it is
// paused; a piece goes at the end of its life (`age` reaches `life`), and a record goes once its system is gone
// or hidden (not stepped in a frame).

#include <cstdint>
#include <map>
#include <vector>

#include "engine/fx/ParticleSystem.h"

namespace engine {

template <class Piece>
class ParticleFollower {
public:
    /// Starts a frame; EndFrame drops the records of the systems not stepped in it.
    void BeginFrame() { ++frame_; }
    void EndFrame() {
        std::erase_if(systems_, [this](const auto& entry) { return entry.second.seen != frame_; });
    }

    /// Follows one system for `dt` seconds: `emit(pieces, n)` adds n pieces (the burst, then `rate` a second
    /// while it emits), `advance(piece)` moves one piece on by `dt`.
    template <class Emit, class Advance>
    void Step(const ParticleSystem& system, float dt, int burst, float rate, Emit&& emit, Advance&& advance) {
        Record& r = systems_[system.GetInstanceID()];
        r.seen = frame_;
        if (!system.IsAlive()) {
            r.pieces.clear();
            r.plays = system.plays();
            return;
        }
        if (system.isPaused()) return;
        if (r.plays != system.plays()) {
            r.plays = system.plays();
            emit(r.pieces, burst);
        }
        for (Piece& p : r.pieces) advance(p);
        std::erase_if(r.pieces, [](const Piece& p) { return p.age >= p.life; });
        if (system.isEmitting()) {
            r.carry += rate * dt;
            const int n = static_cast<int>(r.carry);
            r.carry -= static_cast<float>(n);
            emit(r.pieces, n);
        }
    }

    /// The live pieces of a system (none when it has none).
    const std::vector<Piece>& PiecesOf(const ParticleSystem& system) const {
        static const std::vector<Piece> none;
        auto it = systems_.find(system.GetInstanceID());
        return it == systems_.end() ? none : it->second.pieces;
    }
    /// Calls `f(pieces)` for each followed system.
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& [id, r] : systems_) f(r.pieces);
    }
    std::size_t count() const {
        std::size_t n = 0;
        for (const auto& [id, r] : systems_) n += r.pieces.size();
        return n;
    }

private:
    struct Record {
        std::vector<Piece> pieces;
        int plays = 0;
        float carry = 0;  ///< part of a piece owed to the next frame
        std::uint64_t seen = 0;
    };
    std::map<std::int64_t, Record> systems_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
