#include "framework_ui/commands/MonoCommand.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "framework/log/MonoLog.h"
#include "framework_ui/commands/SceneCommandHost.h"

namespace OrvaneGames::Core {

using vq::MonoLog;
using vq::MonoLogChannel;

MonoCommand<>* MonoCommand<>::ExecuteOn(const engine::ComponentType& type, engine::GameObject* target, Args args) {
    if (!target) throw std::invalid_argument("No object to run command " + type.fullName() + " on");
    engine::Component* added = type.AddTo(*target);
    auto* command = dynamic_cast<MonoCommand<>*>(added);
    if (!command) {
        engine::Object::Destroy(added);
        throw std::invalid_argument(type.fullName() + " is not a command type");
    }
    command->_args = std::move(args);
    command->Scope = CommandScope::SceneObject;
    return command;
}

MonoCommand<>* MonoCommand<>::ExecuteByType(const engine::ComponentType& type, Args args, Finder findReusable) {
    engine::GameObject* root = vq::MonoSingletonBase::GetRootObject();
    bool reuse = false;
    bool application = true;
    for (const AttributePtr& attribute : AttributesOf(type.id())) {
        if (dynamic_cast<const SingletoneAttribute*>(attribute.get())) reuse = true;
        if (auto* scope = dynamic_cast<const MonoCommandScopeAttribute*>(attribute.get()))
            application = scope->IsApplication;
    }
    if (reuse) {
        if (MonoCommand<>* live = findReusable()) {
            MonoLog::Log(MonoLogChannel::Core,
                         "Found existing command " + live->name() + " (" + type.fullName() + ")");
            return live;
        }
    }
    engine::GameObject* host = nullptr;
    if (application) {
        host = engine::GameObject::Create(type.shortName(), root->transform());
    } else {
        host = SceneCommandHost::Current();
        if (!host)
            throw std::logic_error("Unable to execute scene command " + type.shortName() +
                                   ": there is no current scene controller");
    }
    MonoCommand<>* command = ExecuteOn(type, host, std::move(args));
    command->Scope = application ? CommandScope::Application : CommandScope::Scene;
    return command;
}

std::string MonoCommand<>::TypeShortName() const { return engine::ComponentType::ShortNameOf(engine::ComponentType::NameOf(typeid(*this))); }

void MonoCommand<>::Awake() { MonoLog::Log(MonoLogChannel::Core, "Created command " + TypeShortName()); }

void MonoCommand<>::OnApplicationQuit() {
    _resourcesReleased = true;
    MonoScheduledBehaviour::OnApplicationQuit();
}

void MonoCommand<>::Terminate() {
    if (!_running) return;
    FinishCommand(_started);
}

void MonoCommand<>::SetHold(bool hold) {
    _hold = hold;
    OnHold();
}

void MonoCommand<>::OnStart() {
    if (!_running) return;
    _started = true;
    MonoLog::Log(MonoLogChannel::Core, "Executing command " + TypeShortName());
    try {
        OnStart(_args);
    } catch (...) {
        MonoLog::Log(MonoLogChannel::Core, "Unable to execute command " + TypeShortName(), std::current_exception());
        FinishCommand(false);
        return;
    }
    RunStartTriggers();
}

void MonoCommand<>::RunStartTriggers() {
    for (const AttributePtr& attribute : AttributesOf(typeid(*this))) {
        if (auto* trigger = dynamic_cast<const MonoCommandTriggerAttribute*>(attribute.get())) {
            try {
                trigger->OnCommandStart(this, _args);
            } catch (...) {
                MonoLog::Log(MonoLogChannel::Core,
                             "Unable to execute trigger " + engine::ComponentType::ShortNameOf(
                                                                engine::ComponentType::NameOf(typeid(*trigger))),
                             std::current_exception());
            }
        } else if (auto* animation = dynamic_cast<const AnimationTriggerAttribute*>(attribute.get())) {
            AnimationStateAttribute::Process(gameObject(), *animation);
        }
    }
}

void MonoCommand<>::Tick() {
    if (!_running || _hold) return;
    MonoScheduledBehaviour::Tick();
}

void MonoCommand<>::FinishCommand(bool success) {
    engine::Debug::Log("FinishCommand");
    if (!_running) return;
    _running = false;
    _success = success;
    MonoLog::Log(MonoLogChannel::Core, "Finishing command " + TypeShortName());
    // A throwing responder or release hook must not strand the command on its object: the release and the
    // removal still happen, and the first error then goes up to the caller.
    std::exception_ptr error;
    try {
        OnFinishCommand(success);
    } catch (...) {
        error = std::current_exception();
    }
    if (_started) {
        try {
            OnReleaseResources();
        } catch (...) {
            if (!error) error = std::current_exception();
        }
        _resourcesReleased = true;
    }
    if (Scope == CommandScope::Application) {
        engine::Object::Destroy(gameObject());
    } else {
        MonoLog::Log(MonoLogChannel::Core, "Destroing component " + TypeShortName());
        engine::Object::Destroy(this);
    }
    if (error) std::rethrow_exception(error);
}

void MonoCommand<>::ReleaseWhenDestroyed() {
    MonoLog::Log(MonoLogChannel::Core, "Command " + TypeShortName() + " has beed destroyed");
    if (_resourcesReleased || !_started) return;
    try {
        OnReleaseResources();
    } catch (...) {
        MonoLog::Log(MonoLogChannel::Core, "Error during release command resources", std::current_exception());
    }
    _resourcesReleased = true;
}

}  // namespace OrvaneGames::Core
