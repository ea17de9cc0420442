#include "framework_ui/commands/CommandAttributes.h"

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"

namespace OrvaneGames::Core {

void AnimationStateAttribute::Process(engine::GameObject* sceneObject, const AnimationStateAttribute& attribute) {
    auto* animator = sceneObject ? sceneObject->GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        engine::Debug::LogWarning("Animation attribute means to be assigned to game object with Animator");
        return;
    }
    if (auto* integer = dynamic_cast<const AnimationIntegerAttribute*>(&attribute))
        animator->SetInteger(integer->Name, integer->Value);
    else if (dynamic_cast<const AnimationTriggerAttribute*>(&attribute))
        animator->SetTrigger(attribute.Name);
    else if (auto* boolean = dynamic_cast<const AnimationBooleanAttribute*>(&attribute))
        animator->SetBool(boolean->Name, boolean->Value);
}

}  // namespace OrvaneGames::Core
