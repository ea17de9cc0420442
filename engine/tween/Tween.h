#pragma once
// The value-tweening library: moves, scales, rotations, colour and alpha fades and plain values over time.
//
// Rules:
// - A tween first runs in the frame after the one it was made in, at the frame start (before updates and
//   routines), on game time (frozen at time scale 0) unless ignoreTimeScale; a tween of a hidden object
//   waits until it is shown again; a tween of a destroyed object is gone.
// - When a tween starts (its delay over), it takes its start values, and every other tween of the same
//   object already running on the same property (position, scale, rotation, colour) stops without
//   completing. Tweens still waiting out their delay are not touched, so three scale tweens made at once
//   with growing delays play one after the other.
// - A tween of time 0 lands on its end value in its first frame. The completion method is called once, by
//   name, after the end value is set, on every active component of the target that has it bound; a
//   looping tween never completes. Stop ends tweens without calling anything.
// - PingPong runs to the end in `time` and back in `time`, again and again; Loop starts over from the start
//   values every `time`.

#include <variant>

#include "engine/tween/TweenArgs.h"

namespace engine {

class GameObject;

class Tween {
public:
    using Value = std::variant<float, Vector2, Vector3, Color>;

    static void MoveTo(GameObject* go, const TweenArgs& args);
    static void MoveTo(GameObject* go, Vector3 position, float time);
    /// Moves by args.amount (in the parent's space with isLocal, else in the world's).
    static void MoveBy(GameObject* go, const TweenArgs& args);
    static void ScaleTo(GameObject* go, const TweenArgs& args);
    static void ScaleTo(GameObject* go, Vector3 scale, float time);
    /// Multiplies the local scale by args.amount.
    static void ScaleBy(GameObject* go, const TweenArgs& args);
    /// Shakes the scale by args.amount and returns to it.
    static void PunchScale(GameObject* go, const TweenArgs& args);
    static void RotateTo(GameObject* go, const TweenArgs& args);
    /// Turns by args.amount full turns per axis (0, 0, 1 is one turn about z).
    static void RotateBy(GameObject* go, const TweenArgs& args);
    /// Fades the colours of images, labels, sprite renderers, materials ("_Color") and lights.
    static void ColorTo(GameObject* go, const TweenArgs& args);
    static void ColorTo(GameObject* go, Color color, float time);
    static void FadeTo(GameObject* go, const TweenArgs& args);
    static void FadeTo(GameObject* go, float alpha, float time);
    /// Runs a value from `from` to `to`, calling args.onUpdate with it every frame; `go` owns the tween.
    static void ValueTo(GameObject* go, Value from, Value to, const TweenArgs& args);

    /// Ends every tween of the object (and of its children) without completing them.
    static void Stop(GameObject* go, bool includeChildren = false);
    /// Tweens of the object that are running or waiting out their delay.
    static int Count(const GameObject* go);
};

}  // namespace engine
