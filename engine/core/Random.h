#pragma once
// Random sources: the engine generator (seedable), a seeded generator object, and the cryptographic byte
// source. Each sits behind an interface that tests replace.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/math/Vector.h"

namespace engine {

/// The engine generator's core: 32 random bits at a time from a seedable state.
class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;
    virtual void InitState(int seed) = 0;
    virtual std::uint32_t NextUInt() = 0;
};

/// Xorshift128 generator.
class XorShiftGenerator final : public IRandomGenerator {
public:
    explicit XorShiftGenerator(int seed = 0) { InitState(seed); }
    void InitState(int seed) override;
    std::uint32_t NextUInt() override;

private:
    std::uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

/// The engine's global generator, used by game rules.
class Random {
public:
    static void InitState(int seed);
    /// Integer in [min, max), max excluded; min when the range is empty.
    static int Range(int min, int max);
    /// Float in [min, max], both ends included.
    static float Range(float min, float max);
    /// Float in [0, 1], both ends included.
    static float value();
    static Vector2 insideUnitCircle();
    /// Replaces the generator (tests); returns the previous one.
    static std::unique_ptr<IRandomGenerator> SetGenerator(std::unique_ptr<IRandomGenerator> g);
};

/// The generator of sounds and visual effects: the same ranges as Random, from a stream of its own, so what a
/// sound or an effect draws never shifts the draws of the game's rules. Seeded from the run's seed.
class EffectsRandom {
public:
    static void InitState(int seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();
};

/// A generator object with its own seed: Next(n) in [0, n), Next(min, max) in [min, max), NextDouble in [0, 1).
class SystemRandom {
public:
    explicit SystemRandom(int seed);
    SystemRandom();
    virtual ~SystemRandom() = default;
    virtual int Next(int maxExclusive);
    virtual int Next(int min, int maxExclusive);
    virtual double NextDouble();

private:
    XorShiftGenerator gen_;
};

/// A source of cryptographic random bytes.
class ICryptoRandom {
public:
    virtual ~ICryptoRandom() = default;
    virtual void GetBytes(std::span<std::uint8_t> out) = 0;
    std::uint8_t NextByte() {
        std::uint8_t b;
        GetBytes({&b, 1});
        return b;
    }
};

/// Makes cryptographic sources: the operating system's by default, deterministic ones when seeded.
class CryptoRandom {
public:
    using Factory = std::function<std::unique_ptr<ICryptoRandom>()>;
    static std::unique_ptr<ICryptoRandom> Create();
    /// Replaces the factory (tests, seeded runs); an empty factory restores the system source.
    static void SetFactory(Factory f);
    /// Every source created from now on is a deterministic stream derived from the seed.
    static void SeedAll(std::uint32_t seed);
};

}  // namespace engine
