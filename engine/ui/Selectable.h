#pragma once
// Base of the controls (button, toggle, slider, text field): interactable or not, and a look per state,
// laid over the target graphic as a tint (or a sprite swap). A control takes input only while it is
// interactable, active and enabled, and every canvas group above allows interaction.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/fx/Sprite.h"
#include "engine/math/Color.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"

namespace engine {

class Graphic;
class Image;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler, public ISelectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Pressed, Disabled };
    struct ColorBlock {
        Color normalColor = Color::white();
        Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
        Color disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
        float colorMultiplier = 1.0f;
    };
    struct SpriteState {
        std::shared_ptr<Sprite> pressedSprite;
        std::shared_ptr<Sprite> disabledSprite;
    };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Interactable, active, enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;

    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(SpriteState s) { spriteState_ = std::move(s); }

    SelectionState currentSelectionState() const;
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override {}
    void OnDeselect() override {}

    void Awake() override;
    void LateUpdate() override { ApplyLook(); }
    void OnDisable() override;

protected:
    Selectable() = default;
    /// Lays the current state's look over the target graphic.
    void ApplyLook();

private:
    /// What the look needs from the hierarchy, each found when first asked for and kept until objects gain or
    /// lose components, components are switched, objects move to other parents or canvas groups change.
    struct Lookups {
        std::uint64_t structure = 0, groups = 0;
        bool known = false;
        bool groupsKnown = false, groupsAllow = true;
        bool ownGraphicKnown = false;
        Graphic* ownGraphic = nullptr;
        bool imageKnown = false;
        const Graphic* imageOf = nullptr;
        Image* image = nullptr;
    };
    /// The lookups, emptied first if the hierarchy or the groups changed since they were made.
    Lookups& Current() const;
    bool GroupsAllowInteraction() const;
    Image* AsImage(Graphic* g) const;

    mutable Lookups lookups_;
    bool interactable_ = true;
    Ref<Graphic> target_;
    bool targetSet_ = false;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    bool pointerDown_ = false;
};

}  // namespace engine
