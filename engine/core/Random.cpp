/*
 * Turns raw 32-bit draws into ranges and fractions for two streams of the current engine, one for
 * game rules and one for effects, and also supplies generators and byte sources that callers own.
 * Both engine streams go through the same helpers, so the number and order of draws decide what a
 * seed reproduces. Byte sources come from one process-wide factory behind a mutex, and a
 * SystemRandom built without a seed takes its seed from there.
 */
#include "engine/core/Random.h"

#include <sys/random.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

// Seed 0 works too: x_ = 0 gives y_ = 1, so the four words are never all zero, a state that would
// yield zeros forever.
void XorShiftGenerator::InitState(int seed) {
    x_ = static_cast<std::uint32_t>(seed);
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
}

std::uint32_t XorShiftGenerator::NextUInt() {
    std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

void Random::InitState(int seed) { Engine::Current().random().InitState(seed); }

namespace {
// Equal bounds return without a draw, leaving the stream where it was. With min above max it
// counts downward, min still included: (5, 2) has span 3 and yields 5, 4 or 3. The 64-bit steps
// keep wide spans from overflowing int.
int RangeOf(IRandomGenerator& g, int min, int max) {
    if (min == max) return min;
    std::uint32_t r = g.NextUInt();
    if (min < max) {
        auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(r % span));
    }
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - max);
    return static_cast<int>(min - static_cast<std::int64_t>(r % span));
}

// Divides 23 bits by the largest 23-bit value, 8388607, so both 0 and 1 can come out.
float ValueOf(IRandomGenerator& g) {
    return static_cast<float>(g.NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFF);
}

}  // namespace

int Random::Range(int min, int max) { return RangeOf(Engine::Current().random(), min, max); }

float Random::value() { return ValueOf(Engine::Current().random()); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector2 Random::insideUnitCircle() {
    float angle = value() * 2.0f * Mathf::PI;
    // The square root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, whose
    // circle covers a quarter of the disc.
    float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

std::unique_ptr<IRandomGenerator> Random::SetGenerator(std::unique_ptr<IRandomGenerator> g) {
    return Engine::Current().SetRandom(std::move(g));
}

namespace {
/// The effects stream of one engine.
struct EffectsStream {
    // The XOR gives effects a different starting state from a generator seeded with the run's seed
    // itself; without a run seed the start is fixed.
    explicit EffectsStream(Engine& e) : gen(e.seed() ? static_cast<int>(*e.seed() ^ 0x5EEDFACEu) : 0x5EEDFACE) {}
    XorShiftGenerator gen;
};

XorShiftGenerator& Effects() { return Engine::Current().Extension<EffectsStream>().gen; }
}  // namespace

void EffectsRandom::InitState(int seed) { Effects().InitState(seed); }
int EffectsRandom::Range(int min, int max) { return RangeOf(Effects(), min, max); }
float EffectsRandom::Range(float min, float max) { return min + (max - min) * value(); }
float EffectsRandom::value() { return ValueOf(Effects()); }

SystemRandom::SystemRandom(int seed) : gen_(seed) {}

SystemRandom::SystemRandom() {
    std::uint32_t seed;
    // Going through the factory makes this seed repeatable after SeedAll.
    CryptoRandom::Create()->GetBytes({reinterpret_cast<std::uint8_t*>(&seed), sizeof seed});
    gen_.InitState(static_cast<int>(seed));
}

int SystemRandom::Next(int maxExclusive) {
    if (maxExclusive < 0) throw std::out_of_range("maxValue must be non-negative");
    if (maxExclusive <= 1) return 0;
    return static_cast<int>(NextDouble() * maxExclusive);
}

// Equal bounds return min but still use up a NextDouble, unlike the one-argument form, which
// returns 0 for 0 or 1 without drawing.
int SystemRandom::Next(int min, int maxExclusive) {
    if (min > maxExclusive) throw std::out_of_range("minValue must not exceed maxValue");
    auto span = static_cast<std::int64_t>(maxExclusive) - min;
    return static_cast<int>(min + static_cast<std::int64_t>(NextDouble() * static_cast<double>(span)));
}

double SystemRandom::NextDouble() {
    // 53 random bits into [0, 1).
    std::uint64_t hi = gen_.NextUInt() >> 5, lo = gen_.NextUInt() >> 6;
    // hi holds 27 bits and lo 26; dividing by 2 to the 53rd keeps the result below 1.
    return static_cast<double>((hi << 26) | lo) / 9007199254740992.0;
}

namespace {

class OsCryptoRandom final : public ICryptoRandom {
public:
    void GetBytes(std::span<std::uint8_t> out) override {
        std::size_t done = 0;
        while (done < out.size()) {
            // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the
            // loop continues from what is already filled.
            ssize_t n = getrandom(out.data() + done, out.size() - done, 0);
            if (n < 0) {
                if (errno == EINTR) continue;
                throw std::runtime_error("the system random source failed");
            }
            done += static_cast<std::size_t>(n);
        }
    }
};

class SeededCryptoRandom final : public ICryptoRandom {
public:
    explicit SeededCryptoRandom(std::uint32_t seed) : gen_(static_cast<int>(seed)) {}
    void GetBytes(std::span<std::uint8_t> out) override {
        // One draw per byte, so two reads of 4 bytes give the same bytes as one read of 8.
        for (auto& b : out) b = static_cast<std::uint8_t>(gen_.NextUInt() >> 24);
    }

private:
    XorShiftGenerator gen_;
};

std::mutex g_factoryMutex;
CryptoRandom::Factory g_factory;

}  // namespace

// The factory runs with the mutex held, so it must not call Create or SetFactory itself.
std::unique_ptr<ICryptoRandom> CryptoRandom::Create() {
    std::lock_guard lock(g_factoryMutex);
    if (g_factory) return g_factory();
    return std::make_unique<OsCryptoRandom>();
}

void CryptoRandom::SetFactory(Factory f) {
    std::lock_guard lock(g_factoryMutex);
    g_factory = std::move(f);
}

void CryptoRandom::SeedAll(std::uint32_t seed) {
    // Shared so that copies of the function keep one count. With seed 0 the first sources get 1,
    // 40504 and 81007, so creation order decides which stream each receives.
    auto counter = std::make_shared<std::atomic<std::uint32_t>>(0);
    SetFactory([seed, counter] {
        return std::make_unique<SeededCryptoRandom>(seed * 2654435761u + (*counter)++ * 40503u + 1u);
    });
}

}  // namespace engine
