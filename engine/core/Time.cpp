/*
 * Gives static access to the current engine's TimeState, so each call needs a current engine;
 * running totals are kept as doubles and narrowed to float on return.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
TimeState& T() { return Engine::Current().time(); }
}  // namespace

float Time::time() { return static_cast<float>(T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return T().smoothDeltaTime; }
float Time::timeScale() { return T().timeScale; }
// A negative scale is stored as 0, so game time cannot be set to run backwards.
void Time::SetTimeScale(float scale) { T().timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(T().fixedTime); }
long Time::frameCount() { return T().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtime); }
double Time::realtimeSinceStartupAsDouble() { return T().realtime; }
// Subtracting before narrowing keeps small differences: 100000.001 - 100000 gives about 0.001,
// while as a float the first value would already round to 100000.
float Time::timeSinceLevelLoad() { return static_cast<float>(T().time - T().levelLoadTime); }

}  // namespace engine
