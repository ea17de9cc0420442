/*
 * Runs the tweens of one engine. Add checks the arguments and appends an Entry; the hook set in
 * the constructor calls Update at frame start. Update first ages the entries and lets Begin take
 * the start values of those whose delay is over, then lets Apply write the eased values and
 * Complete call the completion method. Ending a tween only sets its dead flag, and flagged entries
 * are dropped as the last step of Update, so methods called by a tween may add or stop tweens in
 * between.
 */
#include "engine/tween/TweenSystem.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/fx/Light.h"
#include "engine/fx/Renderer.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

TweenSystem::TweenSystem(Engine& engine) {
    // The hook keeps a bare this, so the system has to stay at its address for as long as the
    // engine runs its hooks.
    engine.AddFrameStartHook([this] { Update(); });
}

TweenSystem& TweenSystem::current() { return Engine::Current().Extension<TweenSystem>(); }

namespace {
const char* KindName(TweenSystem::Kind k) {
    // Indexed by the value of Kind, so the names must stay in the order of the enum; a new kind
    // needs its name at the same position.
    static const char* names[] = {"MoveTo",   "MoveBy",   "ScaleTo", "ScaleBy", "PunchScale",
                                  "RotateTo", "RotateBy", "ColorTo", "FadeTo",  "ValueTo"};
    return names[static_cast<int>(k)];
}

// Colour holders a fade can reach.
bool ReadColor(Component* c, Color& out) {
    // The comma operator fills out and then returns true. On false, out is left as it was, and
    // Begin does not record the component.
    if (auto* g = dynamic_cast<Graphic*>(c)) return out = g->color(), true;
    if (auto* s = dynamic_cast<SpriteRenderer*>(c)) return out = s->color(), true;
    if (auto* r = dynamic_cast<Renderer*>(c)) {
        auto& m = r->currentMaterial();
        if (!m || !m->HasProperty("_Color")) return false;
        return out = m->color(), true;
    }
    if (auto* l = dynamic_cast<Light*>(c)) return out = l->color(), true;
    return false;
}

// Tests the types in the same order as ReadColor, so a component is written through the same path
// it was read from. It is called for components that ReadColor accepted when the tween began.
void WriteColor(Component* c, Color v) {
    if (auto* g = dynamic_cast<Graphic*>(c))
        g->SetColor(v);
    else if (auto* s = dynamic_cast<SpriteRenderer*>(c))
        s->SetColor(v);
    else if (auto* r = dynamic_cast<Renderer*>(c))
        r->material()->SetColor(v);
    else if (auto* l = dynamic_cast<Light*>(c))
        l->SetColor(v);
}

// Both values must hold the same alternative, which Add has checked; std::get would throw on a
// mismatch. Floats and vectors are not clamped, so an overshooting ease passes the end: from 0 to
// 10 with t = 1.1 gives 11.
Tween::Value Lerp(const Tween::Value& a, const Tween::Value& b, float t) {
    if (auto* x = std::get_if<float>(&a)) return Mathf::LerpUnclamped(*x, std::get<float>(b), t);
    if (auto* x = std::get_if<Vector2>(&a)) return Vector2::LerpUnclamped(*x, std::get<Vector2>(b), t);
    if (auto* x = std::get_if<Vector3>(&a)) return Vector3::LerpUnclamped(*x, std::get<Vector3>(b), t);
    return Color::Lerp(std::get<Color>(a), std::get<Color>(b), t);
}

// Unwraps the variant, so the any holds a plain float, Vector2, Vector3 or Color and the update
// method can take that type directly.
std::any ToAny(const Tween::Value& v) {
    return std::visit([](auto&& x) { return std::any(x); }, v);
}
}  // namespace

void TweenSystem::Add(Kind kind, GameObject* go, const TweenArgs& args, Tween::Value from, Tween::Value to) {
    std::string what = std::string("Tween ") + KindName(kind);
    if (!go) {
        Debug::LogError(what + ": no object to tween");
        return;
    }
    // Begin and Apply dereference these optionals without looking again, so a tween lacking its
    // value must be turned away here.
    bool ok = true;
    switch (kind) {
        case Kind::MoveTo: ok = args.position.has_value(); break;
        case Kind::ScaleTo: ok = args.scale.has_value(); break;
        case Kind::RotateTo: ok = args.rotation.has_value(); break;
        case Kind::MoveBy:
        case Kind::ScaleBy:
        case Kind::PunchScale:
        case Kind::RotateBy: ok = args.amount.has_value(); break;
        case Kind::ColorTo: ok = args.color.has_value(); break;
        case Kind::FadeTo: ok = args.alpha.has_value(); break;
        case Kind::Value: ok = from.index() == to.index(); break;
    }
    if (!ok) {
        Debug::LogError(what + " on " + go->name + ": the table lacks the value to tween to");
        return;
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative speeds;
    // Begin divides by this value.
    if (args.speed && !(*args.speed > 0)) {
        Debug::LogError(what + " on " + go->name + ": speed must be above 0");
        return;
    }
    auto e = std::make_shared<Entry>();
    e->kind = kind;
    // Tweens on one channel replace each other when they start: a FadeTo stops a running ColorTo,
    // and a PunchScale stops a running ScaleTo. Value tweens have no channel, so several can run
    // on one object.
    switch (kind) {
        case Kind::MoveTo:
        case Kind::MoveBy: e->channel = Channel::Position; break;
        case Kind::ScaleTo:
        case Kind::ScaleBy:
        case Kind::PunchScale: e->channel = Channel::Scale; break;
        case Kind::RotateTo:
        case Kind::RotateBy: e->channel = Channel::Rotation; break;
        case Kind::ColorTo:
        case Kind::FadeTo: e->channel = Channel::Color; break;
        case Kind::Value: e->channel = Channel::None; break;
    }
    e->target = go;
    e->args = args;
    e->completeTarget = args.onCompleteTarget ? args.onCompleteTarget : go;
    e->updateTarget = args.onUpdateTarget ? args.onUpdateTarget : go;
    // Update skips the entry while the frame count still equals this, which holds back the first
    // step until the next frame.
    e->createdFrame = Time::frameCount();
    e->valueFrom = std::move(from);
    e->valueTo = std::move(to);
    entries_.push_back(std::move(e));
}

void TweenSystem::Stop(GameObject* go, bool includeChildren) {
    if (!go) return;
    for (auto& e : entries_) {
        GameObject* t = e->target.get();
        if (!t) continue;
        // Only flags the entry. Erasing here would disturb Update when a method called by a tween
        // stops others.
        if (t == go || (includeChildren && t->transform()->IsChildOf(go->transform()))) e->dead = true;
    }
}

int TweenSystem::Count(const GameObject* go) const {
    int n = 0;
    for (auto& e : entries_)
        if (!e->dead && e->target.get() == go) ++n;
    return n;
}

// Runs once per tween, when its delay is over rather than when it was made, so a MoveBy queued
// behind another move adds its offset to wherever the object has got to by then.
void TweenSystem::Begin(Entry& e) {
    e.started = true;
    GameObject* go = e.target.get();
    Transform* t = go->transform();
    const TweenArgs& a = e.args;
    switch (e.kind) {
        case Kind::MoveTo:
            e.from = a.isLocal ? t->localPosition() : t->position();
            e.to = *a.position;
            break;
        case Kind::MoveBy:
            e.from = a.isLocal ? t->localPosition() : t->position();
            e.to = e.from + *a.amount;
            break;
        case Kind::ScaleTo:
            e.from = t->localScale();
            e.to = *a.scale;
            break;
        case Kind::ScaleBy:
            e.from = t->localScale();
            e.to = Vector3::Scale(e.from, *a.amount);
            break;
        case Kind::PunchScale:
            e.from = t->localScale();
            // For a punch, to holds the kick and not an end value; Apply adds a share of it to
            // from.
            e.to = *a.amount;
            break;
        case Kind::RotateTo: {
            e.from = a.isLocal ? t->localEulerAngles() : t->eulerAngles();
            // The end angle may leave the 0 to 360 range: from 350 to 10 the difference is 20, so
            // to becomes 370 and the turn does not run back through 180.
            Vector3 r = *a.rotation;
            // The short way round on each axis.
            e.to = {e.from.x + Mathf::DeltaAngle(e.from.x, r.x), e.from.y + Mathf::DeltaAngle(e.from.y, r.y),
                    e.from.z + Mathf::DeltaAngle(e.from.z, r.z)};
            break;
        }
        case Kind::RotateBy:
            e.from = a.isLocal ? t->localEulerAngles() : t->eulerAngles();
            e.to = e.from + *a.amount * 360.0f;
            break;
        case Kind::ColorTo:
        case Kind::FadeTo: {
            // The components and their colours are collected once, here. Each keeps its own start
            // colour, so differently coloured children fade from where they are, and children
            // added later are not touched.
            std::vector<GameObject*> objects{go};
            if (a.includeChildren)
                for (Transform* c : go->GetComponentsInChildren<Transform>(true))
                    if (c != t) objects.push_back(c->gameObject());
            for (GameObject* o : objects)
                for (auto& c : o->components()) {
                    Color col;
                    if (ReadColor(c.get(), col)) e.tinted.push_back({Ref<Component>(c.get()), col});
                }
            break;
        }
        case Kind::Value: break;
    }
    // -1 marks the kinds that have no distance to cover; they use time even when a speed is given.
    // For the others, 3 units at speed 2 last 1.5 seconds, and a distance of 0 gives duration 0,
    // which ends in the first step. A negative time counts as 0.
    float distance = (e.kind == Kind::Value || e.channel == Channel::Color || e.kind == Kind::PunchScale)
                         ? -1.0f
                         : (e.to - e.from).magnitude();
    e.duration = a.speed && distance >= 0 ? distance / *a.speed : std::max(0.0f, a.time);

    // The new tween takes its property over from the ones running on it.
    if (e.channel != Channel::None)
        for (auto& other : entries_)
            if (other.get() != &e && !other->dead && other->started && other->channel == e.channel &&
                other->target.get() == go)
                other->dead = true;
}

void TweenSystem::Apply(Entry& e, float progress) {
    GameObject* go = e.target.get();
    Transform* t = go->transform();
    const TweenArgs& a = e.args;
    float k = Ease::Evaluate(a.ease, progress);
    switch (e.kind) {
        case Kind::MoveTo:
        case Kind::MoveBy: {
            Vector3 p = Vector3::LerpUnclamped(e.from, e.to, k);
            // The space must be the one Begin read from in e.from, or the object would jump on the
            // first step.
            a.isLocal ? t->SetLocalPosition(p) : t->SetPosition(p);
            break;
        }
        case Kind::ScaleTo:
        case Kind::ScaleBy: t->SetLocalScale(Vector3::LerpUnclamped(e.from, e.to, k)); break;
        // Takes the raw progress, not k, so the ease option has no effect on a punch. Punch is 0
        // at both ends, which brings the scale back to from.
        case Kind::PunchScale: t->SetLocalScale(e.from + e.to * Ease::Punch(progress)); break;
        case Kind::RotateTo:
        case Kind::RotateBy: {
            Vector3 r = Vector3::LerpUnclamped(e.from, e.to, k);
            a.isLocal ? t->SetLocalEulerAngles(r) : t->SetEulerAngles(r);
            break;
        }
        case Kind::ColorTo:
        case Kind::FadeTo:
            for (auto& tint : e.tinted) {
                Component* c = tint.component.get();
                // The component may have been destroyed since Begin recorded it; the rest of the
                // list still fades.
                if (!c) continue;
                // A fade keeps the red, green and blue of the start colour and changes alpha
                // alone.
                Color to = e.kind == Kind::ColorTo ? *a.color : Color(tint.from.r, tint.from.g, tint.from.b, *a.alpha);
                WriteColor(c, Color::Lerp(tint.from, to, k));
            }
            break;
        case Kind::Value:
            if (!a.onUpdate.empty()) {
                std::any v = ToAny(Lerp(e.valueFrom, e.valueTo, k));
                CallByName(e.updateTarget.get(), a.onUpdate, &v, "update");
            }
            break;
    }
}

// Calls the method on the enabled components that have it. A missing or inactive target is passed
// over silently, while an active one without a receiver logs an error. A null argument calls the
// method without one.
void TweenSystem::CallByName(GameObject* target, const std::string& method, const std::any* argument,
                             const char* what) {
    if (!target || !target->activeInHierarchy()) return;
    // The receivers are collected before the first call because a called method may change the
    // component list or destroy a later receiver; the Ref then yields null and is skipped.
    std::vector<Ref<Component>> receivers;
    for (auto& c : target->components())
        if (c->enabled() && c->HasMethod(method)) receivers.emplace_back(c.get());
    if (receivers.empty()) {
        Debug::LogError(std::string("Tween ") + what + ": no component of " + target->name + " has a method " + method);
        return;
    }
    for (auto& r : receivers) {
        Component* c = r.get();
        if (!c) continue;
        if (argument)
            c->CallMethod(method, *argument);
        else
            c->CallMethod(method);
    }
}

void TweenSystem::Complete(Entry& e) {
    const TweenArgs& a = e.args;
    if (a.onComplete.empty()) return;
    // The pointer refers to the entry's own arguments, which the snapshot in Update keeps alive
    // during the call.
    CallByName(e.completeTarget.get(), a.onComplete, a.onCompleteParams.has_value() ? &a.onCompleteParams : nullptr,
               "completion");
}

void TweenSystem::Update() {
    long frame = Time::frameCount();
    // Copies the shared pointers, so the raw pointers in stepping stay valid even if a called
    // method adds tweens and entries_ reallocates.
    auto snapshot = entries_;
    std::vector<Entry*> stepping;
    // Time passes and due tweens start first, so a tween taken over this frame does not move in it.
    for (auto& ptr : snapshot) {
        Entry& e = *ptr;
        if (e.dead) continue;
        GameObject* go = e.target.get();
        if (!go) {
            e.dead = true;
            continue;
        }
        // A hidden object gains no elapsed time, so its delay stands still as well and resumes
        // where it was.
        if (e.createdFrame == frame || !go->activeInHierarchy()) continue;
        e.elapsed += e.args.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The small margin absorbs rounding in the summed frame times, which could otherwise push
        // the start back by a frame.
        if (!e.started && e.elapsed + 1e-6 >= e.args.delay) Begin(e);
        if (e.started) stepping.push_back(&e);
    }
    for (Entry* ep : stepping) {
        Entry& e = *ep;
        // Checked again because a tween started in the first loop, or a method called earlier in
        // this one, may have ended this entry.
        if (e.dead || !e.target) continue;
        // Time beyond the delay already counts: with a delay of 0.5 and 0.52 elapsed, the first
        // step is at 0.02 seconds.
        double t = e.elapsed - e.args.delay;
        double d = e.duration;
        float progress = 1.0f;
        bool done = false;
        // Duration 0 comes here whatever the loop type, since the other branches would divide by
        // it.
        if (d <= 0 || e.args.loop == LoopType::None) {
            done = d <= 0 || t + 1e-6 >= d;
            progress = done ? 1.0f : static_cast<float>(t / d);
        } else if (e.args.loop == LoopType::Loop) {
            progress = static_cast<float>(std::fmod(t, d) / d);
        } else {
            // One round trip lasts 2 * d. With d = 2 and t = 3 the phase is 3, giving 2 - 1.5 =
            // 0.5, halfway back.
            double phase = std::fmod(t, 2 * d);
            progress = static_cast<float>(phase < d ? phase / d : 2 - phase / d);
        }
        Apply(e, progress);
        if (done) {
            // Set before Complete, so a completion method that calls Count no longer finds this
            // tween.
            e.dead = true;
            Complete(e);
        }
    }
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return e->dead; });
}

}  // namespace engine
