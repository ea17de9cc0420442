#pragma once
// The character fly of the menu screens: a character's portrait (or three copies of it) flies to an end point
// and shrinks to nothing. The owner has made the grant before the fly starts; the fly only shows it.
//
// Single form: the portrait itself flies and is put back at its resting placement afterwards. The routine can
// run on another component than the fly's own (the menu's view runs the free character's fly, so the popup
// hiding itself does not cut it short). Three-copy form: three copies gather at three points while the portrait
// turns dark grey, then fly and shrink; the copies go at the end, or with the fly's owner when it goes first.

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector.h"

namespace vq {

class CharacterFly : public engine::Component {
public:
    /// The portrait (an object with an image) and the point it flies to.
    engine::Ref<engine::GameObject> Character, EndPoint;
    /// Three-copy form: where the copies are made, where they gather first, and the effect of the grant.
    engine::Ref<engine::GameObject> Parent;
    std::array<engine::Ref<engine::GameObject>, 3> StartPoints;
    engine::Ref<engine::ParticleSystem> Effect;

    /// The portrait's resting placement, restored after a single-form fly.
    engine::Vector3 RestScale{1.2f, 1.2f, 1.2f};
    engine::Vector3 RestPosition{15, 3, 0};

    /// Single form on `runner` (this component when none); `onEnd` is the owner's end step. False while a fly
    /// runs or when it cannot start.
    bool ShowCharacterAnim(std::function<void()> onEnd = {}, engine::Component* runner = nullptr);
    /// Three-copy form; `onEnd` is the owner's end step.
    bool ShowAnim(std::function<void()> onEnd = {});
    /// Ready for a new opening: the portrait white again and no copies left.
    void ResetLook();

    bool IsRunning() const { return isAnimActive; }
    /// The live copies of the three-copy form.
    const std::vector<engine::Ref<engine::GameObject>>& Copies() const { return characters; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine SingleRoutine(engine::Ref<CharacterFly> self);
    engine::Routine ThreeRoutine();
    void DestroyCopies();

    std::vector<engine::Ref<engine::GameObject>> characters;
    std::function<void()> onEnd_;
    bool isAnimActive = false;
    bool threeRunning_ = false;
};

}  // namespace vq
