/*
 * Runs one current state plus any number of side commands on the container's scene object. When
 * the current state finishes, the side commands are stopped and the container's Next may apply
 * another. Finish callbacks reach the machine through a weak pointer to _self, so a late one finds
 * nothing to call.
 */
#include "framework_ui/states/StateMachine.h"

#include <stdexcept>

#include "framework/log/MonoLog.h"

namespace OrvaneGames::Core {

using vq::MonoLog;
using vq::MonoLogChannel;

// Clearing the pointee also covers a callback that has already locked the shared pointer.
StateMachine::~StateMachine() { *_self = nullptr; }

StateCommand<>* StateMachine::Create(const engine::ComponentType& type, Args args) {
    MonoCommand<>* command = MonoCommand<>::ExecuteOn(type, _container->SceneObject(), std::move(args));
    auto* state = dynamic_cast<StateCommand<>*>(command);
    if (!state) {
        command->Terminate();  // never started: it finishes with failure and removes itself
        throw std::invalid_argument(type.fullName() + " is not a state command type");
    }
    state->SetStateMachine(this);
    return state;
}

StateCommand<>* StateMachine::ApplyState(const engine::ComponentType& type, Args args) {
    engine::Ref<StateCommand<>> previous = _state;
    // Cleared before Terminate, so the old state's finish fails the comparison in OnStateFinished
    // and does not ask the container for a next state.
    _state = nullptr;
    if (StateCommand<>* old = previous.get()) {
        if (old->IsAlive()) old->Terminate();
        StopAllCommands();
    }
    // A type that is no state command throws here, after the old state has ended, and leaves the
    // machine without a current state.
    StateCommand<>* state = Create(type, std::move(args));
    _state = state;
    std::weak_ptr<StateMachine*> self = _self;
    auto finished = [self](StateCommand<>* s) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->OnStateFinished(s);
    };
    // One callback serves success and failure; the container can read the outcome from the state
    // itself.
    state->AsyncToken->AddResponder(Responder<StateCommand<>>(finished, finished));
    Changed.Invoke(this);
    return state;
}

void StateMachine::OnStateFinished(StateCommand<>* state) {
    if (_state.get() != state) return;
    // Cleared before Next, so an ApplyState made from there finds no old state to terminate.
    _state = nullptr;
    StopAllCommands();
    _container->Next(state);
}

StateCommand<>* StateMachine::Execute(const engine::ComponentType& type, Args args) {
    StateCommand<>* command = Create(type, std::move(args));
    _commands.emplace_back(command);
    std::weak_ptr<StateMachine*> self = _self;
    auto remove = [self](StateCommand<>* c) {
        auto alive = self.lock();
        if (!alive || !*alive) return;
        auto& list = (*alive)->_commands;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == c) {
                list.erase(it);
                return;
            }
        }
    };
    command->AsyncToken->AddResponder(Responder<StateCommand<>>(remove, remove));
    return command;
}

void StateMachine::StopAllCommands() {
    std::size_t n = _commands.size();
    // The count is taken beforehand to bound the loop: with three commands it makes at most three
    // passes, even if one stays in the list.
    for (std::size_t i = 0; i < n && !_commands.empty(); ++i) {
        StateCommand<>* first = _commands.front().get();
        if (first && first->IsAlive()) first->Terminate();  // its finish removes it from the list
    }
    if (!_commands.empty())
        MonoLog::LogWarning(MonoLogChannel::Error, "State machine does not finished all commands");
}

}  // namespace OrvaneGames::Core
