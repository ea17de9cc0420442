/*
 * Keeps the machine and type from its arguments, then lets one scheduled update apply that state
 * with no arguments.
 */
#include "framework_ui/states/ApplyStateInCommand.h"

namespace OrvaneGames::Commands {

void ApplyStateInCommand::OnStart(const Core::Args& args) {
    _sm = Core::ArgAt<Core::StateMachine*>(args, 0);
    _type = Core::ArgAt<const engine::ComponentType*>(args, 1);
    ScheduleUpdate(Core::ArgAt<float>(args, 2), false);
}

void ApplyStateInCommand::OnScheduledUpdate() { _sm->ApplyState(*_type, {}); }

}  // namespace OrvaneGames::Commands
