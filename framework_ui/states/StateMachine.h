#pragma once
// A state machine runs one state at a time and any number of side commands, all of them commands placed on the
// object of the machine's container. When the current state finishes by itself the machine stops its side
// commands and asks the container for the next state.

#include <memory>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Event.h"
#include "framework_ui/commands/MonoCommand.h"

namespace OrvaneGames::Core {

template <class T = void>
class StateCommand;
class StateMachine;

class IStateMachineContainer {
public:
    virtual ~IStateMachineContainer() = default;
    /// The current state finished by itself; choose what follows.
    virtual void Next(StateCommand<>* previousState) = 0;
    /// The object that hosts the machine's commands.
    virtual engine::GameObject* SceneObject() = 0;
};

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual StateCommand<>* State() const = 0;
    virtual StateCommand<>* ApplyState(const engine::ComponentType& type, Args args) = 0;
    virtual StateCommand<>* Execute(const engine::ComponentType& type, Args args) = 0;

    template <class T>
    T* ApplyState(Args args = {}) {
        return static_cast<T*>(ApplyState(engine::ComponentType::Of<T>(), std::move(args)));
    }
    template <class T>
    T* Execute(Args args = {}) {
        return static_cast<T*>(Execute(engine::ComponentType::Of<T>(), std::move(args)));
    }
};

/// A state: a command whose token carries the state itself. The plain body does nothing until something
/// finishes the state.
template <>
class StateCommand<void> : public MonoCommand<StateCommand<void>> {
public:
    void SetStateMachine(Core::StateMachine* stateMachine) { _stateMachine = stateMachine; }
    Core::StateMachine* StateMachine() const { return _stateMachine; }

protected:
    void OnStart(const Args& args) override {}

private:
    Core::StateMachine* _stateMachine = nullptr;
};

class StateMachine : public IStateMachine {
public:
    explicit StateMachine(IStateMachineContainer* container) : _container(container) {}
    ~StateMachine() override;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    using IStateMachine::ApplyState;
    using IStateMachine::Execute;

    /// Terminates the current state and the side commands, then makes a new state of `type` current.
    StateCommand<>* ApplyState(const engine::ComponentType& type, Args args) override;
    /// Starts a side command of a state-command type on the container's object.
    StateCommand<>* Execute(const engine::ComponentType& type, Args args) override;
    /// Terminates the side commands.
    void StopAllCommands();

    StateCommand<>* State() const override { return _state.get(); }
    IStateMachineContainer* Container() const { return _container; }
    /// The running side commands, in start order.
    std::size_t CommandCount() const { return _commands.size(); }

    /// Raised after every state change made by ApplyState.
    engine::Event<StateMachine*> Changed;

private:
    StateCommand<>* Create(const engine::ComponentType& type, Args args);
    void OnStateFinished(StateCommand<>* state);

    IStateMachineContainer* _container;
    std::vector<engine::Ref<StateCommand<>>> _commands;
    engine::Ref<StateCommand<>> _state;
    /// Cleared when the machine goes, so tokens that outlive it call nothing.
    std::shared_ptr<StateMachine*> _self = std::make_shared<StateMachine*>(this);
};

/// A state that sees its machine's container as a T.
template <class T>
class StateCommand : public StateCommand<void> {
public:
    T* StatesController() const {
        return StateMachine() ? dynamic_cast<T*>(StateMachine()->Container()) : nullptr;
    }
};

/// A token whose responders see a state command as a TDestination (empty when it is not one).
template <class TSource, class TDestination>
class AsyncTokenAdapter : public AsyncToken<TDestination> {
public:
    explicit AsyncTokenAdapter(TSource* command) : AsyncToken<TDestination>(dynamic_cast<TDestination*>(command)) {
        command->AsyncToken->AddResponder(Responder<StateCommand<>>(
            [this](StateCommand<>*) { this->FireResponse(); }, [this](StateCommand<>*) { this->FireFault(); }));
    }
};

}  // namespace OrvaneGames::Core
