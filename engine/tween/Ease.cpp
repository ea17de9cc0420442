/*
 * Maps progress from 0 to 1 onto easing curves and converts curve types to and from their names.
 * Everything is a pure function of its arguments, and the name table is tied to the enum by
 * position.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {
constexpr float kPi = Mathf::PI;
constexpr float kBack = 1.70158f;

// Four parabolas, each shifted to its own low point in time and raised so that it meets its
// neighbour. Since n is d squared, the first reaches 1 at t = 1/d and the last ends at 0.015625 +
// 0.984375 = 1.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Parse and Name use the index as the enum's value, so the order here must match EaseType exactly.
constexpr std::string_view kNames[] = {
    "linear",
    "easeInQuad", "easeOutQuad", "easeInOutQuad",
    "easeInCubic", "easeOutCubic", "easeInOutCubic",
    "easeInQuart", "easeOutQuart", "easeInOutQuart",
    "easeInQuint", "easeOutQuint", "easeInOutQuint",
    "easeInSine", "easeOutSine", "easeInOutSine",
    "easeInExpo", "easeOutExpo", "easeInOutExpo",
    "easeInCirc", "easeOutCirc", "easeInOutCirc",
    "easeInBack", "easeOutBack", "easeInOutBack",
    "easeInBounce", "easeOutBounce", "easeInOutBounce",
    "easeInElastic", "easeOutElastic", "easeInOutElastic",
};
}  // namespace

float Ease::Evaluate(EaseType type, float t) {
    using E = EaseType;
    // Exact ends matter because some formulas miss them: the exponential ease-in would start at
    // about 0.001.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Runs from -1 to 0, so odd powers are negative and even ones positive; that is why the signs
    // differ between the cubic and quartic ease-outs.
    float u = t - 1;
    switch (type) {
        case E::Linear: return t;
        case E::EaseInQuad: return t * t;
        case E::EaseOutQuad: return t * (2 - t);
        case E::EaseInOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case E::EaseInCubic: return t * t * t;
        case E::EaseOutCubic: return u * u * u + 1;
        case E::EaseInOutCubic: return t < 0.5f ? 4 * t * t * t : 1 + 4 * u * u * u;
        case E::EaseInQuart: return t * t * t * t;
        case E::EaseOutQuart: return 1 - u * u * u * u;
        case E::EaseInOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
        case E::EaseInQuint: return t * t * t * t * t;
        case E::EaseOutQuint: return 1 + u * u * u * u * u;
        case E::EaseInOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 + 16 * u * u * u * u * u;
        case E::EaseInSine: return 1 - std::cos(t * kPi / 2);
        case E::EaseOutSine: return std::sin(t * kPi / 2);
        case E::EaseInOutSine: return (1 - std::cos(kPi * t)) / 2;
        case E::EaseInExpo: return std::pow(2.0f, 10 * (t - 1));
        case E::EaseOutExpo: return 1 - std::pow(2.0f, -10 * t);
        case E::EaseInOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case E::EaseInCirc: return 1 - std::sqrt(1 - t * t);
        case E::EaseOutCirc: return std::sqrt(1 - u * u);
        case E::EaseInOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - 4 * u * u) + 1) / 2;
        // Dips to about -0.1 before rising, so results may leave the range 0 to 1; the ease-out
        // passes 1 by as much.
        case E::EaseInBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case E::EaseOutBack: return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        case E::EaseInOutBack: {
            // Each half is drawn at half height, and the larger constant (about 2.595) keeps the
            // overshoot near 0.1.
            const float c = kBack * 1.525f;
            return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                            : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
        }
        case E::EaseInBounce: return 1 - OutBounce(1 - t);
        case E::EaseOutBounce: return OutBounce(t);
        // Each half is a full bounce at half size: t = 0.25 gives (1 - OutBounce(0.5)) / 2 = (1 -
        // 0.765625) / 2, about 0.117.
        case E::EaseInOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case E::EaseInElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
        case E::EaseOutElastic: return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
        case E::EaseInOutElastic: {
            const float c = 2 * kPi / 4.5f;
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
        }
    }
    // Reached only by a value outside the cases above, which then behaves as linear.
    return t;
}

// A swing around 0 that fades out, for an offset that returns to its start. One swing takes 0.3 of
// the time; the first peak, near t = 0.07, is about 0.6.
float Ease::Punch(float t) {
    if (t <= 0 || t >= 1) return 0;
    return std::pow(2.0f, -10 * t) * std::sin(t * 2 * kPi / 0.3f);
}

std::optional<EaseType> Ease::Parse(std::string_view name) {
    // The match is exact, including upper and lower case.
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == name) return static_cast<EaseType>(i);
    return std::nullopt;
}

std::string_view Ease::Name(EaseType type) {
    auto i = static_cast<std::size_t>(type);
    // A value beyond the table gets the linear name, in line with how Evaluate treats it.
    return i < std::size(kNames) ? kNames[i] : std::string_view("linear");
}

}  // namespace engine
