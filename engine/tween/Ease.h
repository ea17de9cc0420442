#pragma once
// Evaluates ease curves: 0 at t = 0 and 1 at t = 1 (back and elastic curves overshoot between).

#include <optional>
#include <string_view>

#include "engine/tween/EaseType.h"

namespace engine {

class Ease {
public:
    /// The ease a tween gets when none is given.
    static constexpr EaseType kDefault = EaseType::EaseOutExpo;

    static float Evaluate(EaseType type, float t);
    /// The curve named "linear", "easeInQuad", ... "easeInOutElastic"; none for another name.
    static std::optional<EaseType> Parse(std::string_view name);
    static std::string_view Name(EaseType type);
    /// A shake around 0 that starts and ends at 0 (punch tweens).
    static float Punch(float t);
};

}  // namespace engine
