/*
 * Declares the engine's tween list and the record kept for each tween. Add fills in the request
 * part of an Entry, Begin the start values and duration, and Update moves it along until its dead
 * flag is set.
 */
#pragma once
// The running tweens of one engine, advanced at every frame start (see Tween for the rules).

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;

class TweenSystem {
public:
    enum class Kind { MoveTo, MoveBy, ScaleTo, ScaleBy, PunchScale, RotateTo, RotateBy, ColorTo, FadeTo, Value };

    explicit TweenSystem(Engine& engine);
    // The frame-start hook points at this object, so a copy would never be advanced.
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    static TweenSystem& current();

    void Add(Kind kind, GameObject* go, const TweenArgs& args, Tween::Value from = {}, Tween::Value to = {});
    void Stop(GameObject* go, bool includeChildren);
    int Count(const GameObject* go) const;
    /// Advances every tween by one frame.
    void Update();

private:
    // The property a tween writes; a starting tween ends the running ones with the same target and
    // channel, except for None.
    enum class Channel { None, Position, Scale, Rotation, Color };
    struct Tinted {
        Ref<Component> component;
        Color from;
    };
    struct Entry {
        Kind kind;
        Channel channel;
        Ref<GameObject> target;
        TweenArgs args;
        Ref<GameObject> completeTarget;
        Ref<GameObject> updateTarget;
        long createdFrame = 0;
        // Seconds counted since the first step, delay included.
        double elapsed = 0;
        bool started = false;
        bool dead = false;
        float duration = 0;
        // Set by Begin. For PunchScale, to is the kick; colour and value tweens use the fields
        // below instead.
        Vector3 from, to;
        Tween::Value valueFrom, valueTo;
        std::vector<Tinted> tinted;
    };

    void Begin(Entry& e);
    void Apply(Entry& e, float progress);
    void Complete(Entry& e);
    void CallByName(GameObject* target, const std::string& method, const std::any* argument, const char* what);

    // Shared so that Update can hold entries in its snapshot while this list changes.
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
