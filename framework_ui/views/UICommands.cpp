/*
 * Carries out three state commands that read their arguments in OnStart and do their work in the
 * update hooks after it. Moving and clip playing report their end through FinishCommand(true),
 * while following has no end of its own. Parameters objects are held by shared pointer, so a
 * change made to one is seen by whoever else holds it.
 */
#include "framework_ui/views/UICommands.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace OrvaneGames::UI::Commands {

void MoveToCommand::OnStart(const Core::Args& args) {
    _parameters = Core::ArgAt<std::shared_ptr<Parameters>>(args, 0);
    _target = _parameters->Target ? _parameters->Target.get() : CachedPlacement();
}

void MoveToCommand::OnUpdate() {
    engine::Transform* moved = _target.get();
    if (!moved) return;
    engine::Vector3 destination =
        _parameters->Destination ? _parameters->Destination->position() : _parameters->DestinationVector;
    engine::Vector3 position = moved->position();
    // Speed times frame time is the longest step allowed: 3 units per second over 0.02 s gives
    // 0.06. MoveTowards stops at the destination instead of passing it, and z stays as it was.
    float step = _parameters->Speed->MoveToCommandSpeed() * engine::Time::deltaTime();
    engine::Vector2 next = engine::Vector2::MoveTowards({position.x, position.y}, {destination.x, destination.y}, step);
    moved->SetPosition({next.x, next.y, position.z});
    float dx = destination.x - next.x, dy = destination.y - next.y;
    // Measured after the step, so arrival ends the command in the same update. A difference in z
    // does not keep it running.
    if (std::sqrt(dx * dx + dy * dy) < 0.02f) FinishCommand(true);
}

namespace {
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (prefix.size() > text.size()) return false;
    // The size check above keeps text[i] in range. The casts matter because std::tolower is
    // undefined for negative char values.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}
}  // namespace

void PlayAnimationCommand::OnStart(const Core::Args& args) {
    _parameters = Core::ArgAt<std::shared_ptr<Parameters>>(args, 0);
    engine::Animation* fbx = _parameters->FBX.get();
    if (!fbx) throw std::invalid_argument("PlayAnimationCommand needs an animation component");
    engine::AnimationState* state = (*fbx)[_parameters->Name];
    if (!state) {
        std::vector<std::string> names;
        for (engine::AnimationState* s : fbx->states())
            if (StartsWithIgnoringCase(s->name(), _parameters->Name)) names.push_back(s->name());
        // With no exact and no prefix match nothing is played, yet the command still ends with
        // success.
        if (names.empty()) {
            FinishCommand(true);
            return;
        }
        // The drawn name replaces the prefix in the parameters, so the replays in OnUpdate use the
        // same clip.
        _parameters->Name = names[engine::Random::Range(0, static_cast<int>(names.size()))];
        state = (*fbx)[_parameters->Name];
    }
    state->SetWrapMode(_parameters->Repeat ? engine::WrapMode::Loop : engine::WrapMode::Once);
    if (_parameters->CrossFade)
        fbx->CrossFade(_parameters->Name);
    else
        fbx->Play(_parameters->Name);
    // A looping clip is carried on by its wrap mode, so the command does not wait for it.
    if (_parameters->Repeat) FinishCommand(true);
}

void PlayAnimationCommand::OnUpdate() {
    engine::Animation* fbx = _parameters ? _parameters->FBX.get() : nullptr;
    if (!fbx || fbx->isPlaying()) return;
    // Counts finished plays. With CirclesCount 3, OnStart plays once, counts 1 and 2 replay, and
    // count 3 finishes.
    ++_circleCount;
    if (_parameters->Repeat || _circleCount < _parameters->CirclesCount)
        fbx->Play(_parameters->Name);
    else
        FinishCommand(true);
}

void SmoothFollowCommand::OnStart(const Core::Args& args) {
    _follower = Core::ArgAt<engine::Transform*>(args, 0);
    _target = Core::ArgAt<engine::Transform*>(args, 1);
    // The target's starting x, so LateUpdate works with its displacement: from 4 to 6 counts as 2.
    _distance = _target->position().x;
    _begun = true;
}

void SmoothFollowCommand::LateUpdate() {
    engine::Transform* follower = _follower.get();
    engine::Transform* target = _target.get();
    if (!_begun || !follower || !target) return;
    engine::Vector3 p = follower->position();
    // As the framework always did: the smoothing runs from the target's displacement toward the follower's x.
    p.x = engine::Mathf::SmoothDamp(target->position().x - _distance, p.x, _velocity, 1.0f, engine::Time::deltaTime(), 1.0f);
    follower->SetPosition(p);
}

}  // namespace OrvaneGames::UI::Commands
