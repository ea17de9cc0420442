/*
 * Forwards tween requests to the TweenSystem of the current engine, which checks the arguments and
 * keeps the list of tweens. Nothing moves inside these calls: a tween is queued here and takes its
 * first step in a later frame. Stop and Count work on the same list, so they also reach tweens
 * that are still waiting out their delay.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenSystem.h"

namespace engine {

using K = TweenSystem::Kind;

void Tween::MoveTo(GameObject* go, const TweenArgs& a) { TweenSystem::current().Add(K::MoveTo, go, a); }
void Tween::MoveTo(GameObject* go, Vector3 position, float time) {
    // The short forms set two fields and leave the rest at the TweenArgs defaults: no delay, no
    // loop, world space and Ease::kDefault.
    MoveTo(go, TweenArgs{.position = position, .time = time});
}
void Tween::MoveBy(GameObject* go, const TweenArgs& a) { TweenSystem::current().Add(K::MoveBy, go, a); }
void Tween::ScaleTo(GameObject* go, const TweenArgs& a) { TweenSystem::current().Add(K::ScaleTo, go, a); }
void Tween::ScaleTo(GameObject* go, Vector3 scale, float time) { ScaleTo(go, TweenArgs{.scale = scale, .time = time}); }
void Tween::ScaleBy(GameObject* go, const TweenArgs& a) { TweenSystem::current().Add(K::ScaleBy, go, a); }
void Tween::PunchScale(GameObject* go, const TweenArgs& a) { TweenSystem::current().Add(K::PunchScale, go, a); }
void Tween::RotateTo(GameObject* go, const TweenArgs& a) { TweenSystem::current().Add(K::RotateTo, go, a); }
void Tween::RotateBy(GameObject* go, const TweenArgs& a) { TweenSystem::current().Add(K::RotateBy, go, a); }
void Tween::ColorTo(GameObject* go, const TweenArgs& a) { TweenSystem::current().Add(K::ColorTo, go, a); }
void Tween::ColorTo(GameObject* go, Color color, float time) { ColorTo(go, TweenArgs{.color = color, .time = time}); }
void Tween::FadeTo(GameObject* go, const TweenArgs& a) { TweenSystem::current().Add(K::FadeTo, go, a); }
void Tween::FadeTo(GameObject* go, float alpha, float time) { FadeTo(go, TweenArgs{.alpha = alpha, .time = time}); }
void Tween::ValueTo(GameObject* go, Value from, Value to, const TweenArgs& a) {
    // Both values must hold the same alternative, such as float with float; otherwise Add logs an
    // error and makes no tween.
    TweenSystem::current().Add(K::Value, go, a, std::move(from), std::move(to));
}

void Tween::Stop(GameObject* go, bool includeChildren) { TweenSystem::current().Stop(go, includeChildren); }
int Tween::Count(const GameObject* go) { return TweenSystem::current().Count(go); }

}  // namespace engine
