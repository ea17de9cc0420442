#pragma once
// Attributes a command type can declare (see TypeAttributes.h): reuse of a live instance, the scope, start
// triggers and animation parameters.

#include <string>

#include "engine/core/GameObject.h"
#include "framework_ui/commands/CommandFwd.h"
#include "framework_ui/commands/Args.h"
#include "framework_ui/commands/TypeAttributes.h"

namespace OrvaneGames::Core {

/// Execute reuses a live instance of the type instead of creating a second one.
class SingletoneAttribute : public Attribute {};

/// Chooses the scope Execute gives the command; the last one declared wins.
class MonoCommandScopeAttribute : public Attribute {
public:
    explicit MonoCommandScopeAttribute(bool isApplication) : IsApplication(isApplication) {}
    bool IsApplication;
};
class MonoCommandScopeApplicationAttribute : public MonoCommandScopeAttribute {
public:
    MonoCommandScopeApplicationAttribute() : MonoCommandScopeAttribute(true) {}
};
class MonoCommandScopeSceneAttribute : public MonoCommandScopeAttribute {
public:
    MonoCommandScopeSceneAttribute() : MonoCommandScopeAttribute(false) {}
};

/// Runs after the command's body has started.
class MonoCommandTriggerAttribute : public Attribute {
public:
    virtual void OnCommandStart(MonoCommand<void>* command, const Args& args) const {}

protected:
    MonoCommandTriggerAttribute() = default;
};

/// An animation parameter set on the object's animation state machine.
class AnimationStateAttribute : public Attribute {
public:
    explicit AnimationStateAttribute(std::string name) : Name(std::move(name)) {}
    std::string Name;

    /// Sets the attribute's parameter on the object's animator; a warning when the object has none.
    static void Process(engine::GameObject* sceneObject, const AnimationStateAttribute& attribute);
};
class AnimationIntegerAttribute : public AnimationStateAttribute {
public:
    AnimationIntegerAttribute(std::string name, int value) : AnimationStateAttribute(std::move(name)), Value(value) {}
    int Value;
};
class AnimationBooleanAttribute : public AnimationStateAttribute {
public:
    explicit AnimationBooleanAttribute(std::string name, bool value = true)
        : AnimationStateAttribute(std::move(name)), Value(value) {}
    bool Value;
};
class AnimationTriggerAttribute : public AnimationStateAttribute {
public:
    explicit AnimationTriggerAttribute(std::string name) : AnimationStateAttribute(std::move(name)) {}
};

}  // namespace OrvaneGames::Core
