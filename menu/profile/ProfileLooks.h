#pragma once
// The looks the Profile tab shares: the grey of items the player does not own.

#include "engine/math/Color.h"

namespace vq::profile {

struct Looks {
    static constexpr engine::Color NotOwned{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 125.0f / 255.0f};
};

}  // namespace vq::profile
