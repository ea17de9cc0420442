#pragma once
// The parameter table of a tween. Each operation reads its own target value (position, scale, rotation,
// amount, color or alpha) and the common options. With designated initialisers the fields are named in this
// order: Tween::ScaleTo(go, {.scale = {1.3f, 1.3f, 1.3f}, .time = 0.3f, .ease = EaseType::EaseOutCubic}).

#include <any>
#include <map>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;

/// A key-value table handed to a completion method ("item" -> the flown object, "isCups" -> a flag).
using TweenParams = std::map<std::string, std::any>;

struct TweenArgs {
    /// MoveTo: the world position (the local one with isLocal).
    std::optional<Vector3> position{};
    /// ScaleTo: the local scale.
    std::optional<Vector3> scale{};
    /// RotateTo: Euler angles in degrees (world, or local with isLocal).
    std::optional<Vector3> rotation{};
    /// MoveBy: the offset; ScaleBy: the factors; RotateBy: full turns per axis; PunchScale: the kick.
    std::optional<Vector3> amount{};
    /// ColorTo: the colour.
    std::optional<Color> color{};
    /// FadeTo: the alpha.
    std::optional<float> alpha{};

    /// Seconds one run takes (0 ends in the tween's first frame).
    float time = 1.0f;
    /// Units per second (degrees for rotations) instead of a time.
    std::optional<float> speed{};
    /// Seconds before the tween starts; its start values are taken when the delay is over.
    float delay = 0.0f;
    EaseType ease = Ease::kDefault;
    LoopType loop = LoopType::None;
    /// Moves and rotations work in the parent's space instead of the world's.
    bool isLocal = false;
    /// Runs on unscaled time (goes on while the game is paused with time scale 0).
    bool ignoreTimeScale = false;
    /// Colour and alpha fades reach the children too.
    bool includeChildren = true;

    /// Method called by name when the tween ends (never for a looping tween).
    std::string onComplete{};
    /// The object whose components receive it; the tweened object when none.
    GameObject* onCompleteTarget = nullptr;
    /// The argument it receives (a TweenParams table, a flag, ...); none calls it without one.
    std::any onCompleteParams{};
    /// ValueTo: method called by name every frame with the current value (float, Vector2, Vector3 or Color).
    std::string onUpdate{};
    GameObject* onUpdateTarget = nullptr;
};

}  // namespace engine
