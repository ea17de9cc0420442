#pragma once
// A container that chooses the next state from rules keyed by the finished state's exact type and outcome.

#include <typeindex>
#include <vector>

#include "framework_ui/states/StateMachine.h"

namespace OrvaneGames::Core {

class StateFlow : public IStateMachineContainer {
public:
    struct NextStatePair {
        /// After a Target state: Success when it succeeded, Fail otherwise.
        NextStatePair(const engine::ComponentType& target, const engine::ComponentType& success,
                      const engine::ComponentType& fail)
            : Success(&success), Fail(&fail), Target(&target) {}
        NextStatePair(const engine::ComponentType& target, const engine::ComponentType& success)
            : NextStatePair(target, success, success) {}
        const engine::ComponentType* Success;
        const engine::ComponentType* Fail;
        const engine::ComponentType* Target;
    };

    StateFlow(IStateMachineContainer* container, IStateMachine* stateMachine)
        : _container(container), _stateMachine(stateMachine) {}

    /// Appends a rule.
    void Add(NextStatePair pair) { _stateFlow.push_back(pair); }
    /// Applies the outcome's state of the first rule for the previous state's exact type, with the outer
    /// container as its only argument; nothing without a rule.
    void Next(StateCommand<>* prevState) override;
    engine::GameObject* SceneObject() override { return _container->SceneObject(); }

private:
    std::vector<NextStatePair> _stateFlow;
    IStateMachineContainer* _container;
    IStateMachine* _stateMachine;
};

}  // namespace OrvaneGames::Core
