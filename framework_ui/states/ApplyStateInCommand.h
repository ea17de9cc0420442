#pragma once
// Switches a state machine to a state after a delay. Arguments: 0 the StateMachine*, 1 the state type (a
// const engine::ComponentType*), 2 the delay in seconds (float). It never finishes by itself: the switch stops
// it, as a side command or as the current state.

#include "framework_ui/states/StateMachine.h"

namespace OrvaneGames::Commands {

class ApplyStateInCommand : public Core::StateCommand<> {
protected:
    void OnStart(const Core::Args& args) override;
    void OnScheduledUpdate() override;

private:
    const engine::ComponentType* _type = nullptr;
    Core::StateMachine* _sm = nullptr;
};

}  // namespace OrvaneGames::Commands
