#pragma once

namespace engine {

/// What an animation does at its end: stops (Once), starts over (Loop), runs back (PingPong), or holds its
/// last frame and keeps playing (ClampForever). Default takes the animation component's own mode.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

}  // namespace engine
