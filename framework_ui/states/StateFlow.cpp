/*
 * Searches the rules in order, so the first match wins.
 */
#include "framework_ui/states/StateFlow.h"

namespace OrvaneGames::Core {

void StateFlow::Next(StateCommand<>* prevState) {
    if (!prevState) return;
    // Dereferencing yields the dynamic type: a rule for a base type does not match.
    std::type_index finished = typeid(*prevState);
    for (const NextStatePair& rule : _stateFlow) {
        if (rule.Target->id() != finished) continue;
        const engine::ComponentType& next = prevState->FinishedWithSuccess() ? *rule.Success : *rule.Fail;
        _stateMachine->ApplyState(next, Args{_container});
        return;
    }
}

}  // namespace OrvaneGames::Core
