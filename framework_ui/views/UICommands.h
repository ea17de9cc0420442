#pragma once
// State commands for user-interface code: move an object to a point or another object, play a clip of a legacy
// animation component a number of times or in a loop, keep an object following another along x.

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "framework_ui/states/StateMachine.h"

namespace OrvaneGames::UI::Commands {

class IMoveToCommandSpeed {
public:
    virtual ~IMoveToCommandSpeed() = default;
    /// Scene units per second.
    virtual float MoveToCommandSpeed() const = 0;
};

/// Argument: its Parameters. Moves x and y toward the destination; finishes with success once closer than 0.02.
class MoveToCommand : public Core::StateCommand<> {
public:
    struct Parameters {
        Parameters(engine::Transform* target, engine::Transform* destination, std::shared_ptr<IMoveToCommandSpeed> speed)
            : Target(target), Destination(destination), Speed(std::move(speed)) {}
        Parameters(engine::Transform* target, engine::Vector3 destination, std::shared_ptr<IMoveToCommandSpeed> speed)
            : Target(target), Speed(std::move(speed)), DestinationVector(destination) {}
        Parameters(engine::Transform* destination, std::shared_ptr<IMoveToCommandSpeed> speed)
            : Destination(destination), Speed(std::move(speed)) {}
        Parameters(engine::Vector3 destination, std::shared_ptr<IMoveToCommandSpeed> speed)
            : Speed(std::move(speed)), DestinationVector(destination) {}

        /// The object to move; none means the command's own object.
        engine::Ref<engine::Transform> Target;
        /// Followed as it moves; none means DestinationVector.
        engine::Ref<engine::Transform> Destination;
        std::shared_ptr<IMoveToCommandSpeed> Speed;
        engine::Vector3 DestinationVector{};
    };

    const Parameters& Params() const { return *_parameters; }

protected:
    void OnStart(const Core::Args& args) override;
    void OnUpdate() override;

private:
    std::shared_ptr<Parameters> _parameters;
    engine::Ref<engine::Transform> _target;
};

/// Argument: its Parameters. Plays a clip (or one of the clips whose name starts with Name) CirclesCount
/// times, or in a loop.
class PlayAnimationCommand : public Core::StateCommand<> {
public:
    struct Parameters {
        Parameters(engine::Animation* fbx, std::string name, int circlesCount, bool crossFade)
            : Name(std::move(name)), CirclesCount(circlesCount), Repeat(circlesCount == 0), FBX(fbx), CrossFade(crossFade) {}
        Parameters(engine::Animation* fbx, std::string name, bool repeat)
            : Name(std::move(name)), CirclesCount(repeat ? 0 : 1), Repeat(repeat), FBX(fbx) {}
        Parameters(engine::Animation* fbx, std::string name) : Parameters(fbx, std::move(name), false) {}

        std::string Name;
        int CirclesCount = 1;
        bool Repeat = false;
        engine::Ref<engine::Animation> FBX;
        bool CrossFade = false;
    };

    const Parameters& Params() const { return *_parameters; }

protected:
    void OnStart(const Core::Args& args) override;
    void OnUpdate() override;

private:
    std::shared_ptr<Parameters> _parameters;
    int _circleCount = 0;
};

/// Arguments: the follower's and the target's transforms. Runs until removed.
class SmoothFollowCommand : public Core::StateCommand<> {
protected:
    void OnStart(const Core::Args& args) override;
    void LateUpdate() override;

private:
    float _velocity = 0;
    float _distance = 0;
    engine::Ref<engine::Transform> _follower;
    engine::Ref<engine::Transform> _target;
    bool _begun = false;
};

}  // namespace OrvaneGames::UI::Commands
