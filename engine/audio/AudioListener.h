#pragma once
// The ears of the scene: its object's position is where sounds are heard from.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class AudioListener : public Component {
public:
    /// The first active and enabled listener in the loaded scenes, or none.
    static AudioListener* Active();
    Vector3 position() const;
};

}  // namespace engine
