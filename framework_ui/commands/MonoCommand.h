#pragma once
// Commands: components that carry out one asynchronous task. The body runs when the engine starts the
// component; the command may work every frame and ends exactly once, with success or failure, then releases its
// resources and removes itself. Callers learn of the end through the command's completion token.
//
// MonoCommand<> is the untyped base with the factories; a command type derives from MonoCommand<Itself>, whose
// token hands the command to its responders.

#include <memory>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Engine.h"
#include "framework/base/MonoScheduledBehaviour.h"
#include "framework/base/MonoSingleton.h"
#include "framework_ui/commands/Args.h"
#include "framework_ui/commands/AsyncToken.h"
#include "framework_ui/commands/CommandAttributes.h"

namespace OrvaneGames::Core {

enum class CommandScope : std::int32_t { Application = 0, Scene = 1, SceneObject = 2 };

/// A command interface that no framework type implements.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void OnStart(const Args& args) = 0;
};

template <>
class MonoCommand<void> : public vq::MonoScheduledBehaviour {
public:
    /// Creates a TCommand as its attributes ask (reuse, scope) and returns it, or the live instance it reuses.
    template <class TCommand>
    static TCommand* Execute(Args args = {}) {
        MonoCommand<>* command = ExecuteByType(engine::ComponentType::Of<TCommand>(), std::move(args),
                                               [] { return FindReusable<TCommand>(); });
        return static_cast<TCommand*>(command);
    }
    /// Adds a new TCommand to the object with the arguments, scope SceneObject; it starts with the object's
    /// next frame.
    template <class TCommand>
    static TCommand* ExecuteOn(engine::GameObject* target, Args args = {}) {
        return static_cast<TCommand*>(ExecuteOn(engine::ComponentType::Of<TCommand>(), target, std::move(args)));
    }
    /// The same for a type held as a value; throws std::invalid_argument when the type is not a command.
    static MonoCommand<>* ExecuteOn(const engine::ComponentType& type, engine::GameObject* target, Args args);

    /// Ends a running command: with success when its body had started, with failure otherwise.
    void Terminate();

    CommandScope Scope = CommandScope::SceneObject;

    bool IsHold() const { return _hold; }
    /// Suspends (or resumes) the per-frame work; calls OnHold every time.
    void SetHold(bool hold);
    bool FinishedWithSuccess() const { return _success; }
    /// Started and not yet finished.
    bool IsRunning() const { return _running && _started; }
    /// Not yet finished (started or not).
    bool IsAlive() const { return _running; }
    const Args& Arguments() const { return _args; }

    /// The start sequence: the body, then the start triggers.
    void OnStart() final;
    /// Releases the resources of a started command that did not release them when it finished.
    void ReleaseWhenDestroyed() final;
    /// The scheduled step and OnUpdate, while running and not on hold.
    void Tick() final;
    void Awake() override;
    void OnApplicationQuit() override;

protected:
    MonoCommand() = default;

    /// Ends the command once: the token fires, a started command releases its resources, the component (or the
    /// application-scope host object) goes.
    void FinishCommand(bool success);

    virtual void OnHold() {}
    /// The command's body.
    virtual void OnStart(const Args& args) = 0;
    virtual void OnFinishCommand(bool success) {}

    std::string TypeShortName() const;

private:
    using Finder = MonoCommand<>* (*)();
    static MonoCommand<>* ExecuteByType(const engine::ComponentType& type, Args args, Finder findReusable);
    template <class TCommand>
    static MonoCommand<>* FindReusable() {
        for (TCommand* live : engine::Engine::Current().FindAllActive<TCommand>())
            if (live->IsAlive()) return live;
        return nullptr;
    }
    void RunStartTriggers();

    Args _args;
    bool _running = true;
    bool _started = false;
    bool _resourcesReleased = false;
    bool _success = false;
    bool _hold = false;
};

template <class T>
class MonoCommand : public MonoCommand<void> {
public:
    /// Callers add responders here; the subject of every callback is the command itself.
    const std::shared_ptr<Core::AsyncToken<T>> AsyncToken = std::make_shared<Core::AsyncToken<T>>();

protected:
    void OnFinishCommand(bool success) final {
        AsyncToken->SetSubject(static_cast<T*>(this));
        if (success)
            AsyncToken->FireResponse();
        else
            AsyncToken->FireFault();
    }
};

}  // namespace OrvaneGames::Core
