/*
 * Derives a control's state and repaints its target graphic to match. No state is stored as such:
 * currentSelectionState works it out from pointerDown_ and IsInteractable, and ApplyLook turns it
 * into a tint and, for an Image, an override sprite. Setters such as SetColors only store their
 * values; the look catches up at the next ApplyLook, which LateUpdate also runs. Questions to the
 * hierarchy go through Current(), which keeps the answers until a stamp moves.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Awake() { ApplyLook(); }

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // Drops the press, so a control switched back on while the pointer is still held shows Normal.
    if (!on) pointerDown_ = false;
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && GroupsAllowInteraction();
}

Selectable::Lookups& Selectable::Current() const {
    const std::uint64_t structure = GameObject::StructureStamp(), groups = CanvasGroup::SettingsStamp();
    if (!lookups_.known || lookups_.structure != structure || lookups_.groups != groups) {
        // One moved stamp empties every answer, because the kept pointers are raw and may not
        // outlive a change in the hierarchy.
        lookups_ = {};
        lookups_.structure = structure;
        lookups_.groups = groups;
        lookups_.known = true;
    }
    return lookups_;
}

bool Selectable::GroupsAllowInteraction() const {
    Lookups& l = Current();
    if (!l.groupsKnown) {
        l.groupsAllow = CanvasGroup::AllowsInteraction(gameObject());
        l.groupsKnown = true;
    }
    return l.groupsAllow;
}

Image* Selectable::AsImage(Graphic* g) const {
    Lookups& l = Current();
    // Keyed by the graphic as well, since SetTargetGraphic can change the target while both stamps
    // stand still.
    if (!l.imageKnown || l.imageOf != g) {
        l.image = dynamic_cast<Image*>(g);
        l.imageOf = g;
        l.imageKnown = true;
    }
    return l.image;
}

Graphic* Selectable::targetGraphic() const {
    // After SetTargetGraphic, even with null, the control's own graphic is no longer the fallback.
    if (targetSet_) return target_.get();
    Lookups& l = Current();
    if (!l.ownGraphicKnown) {
        l.ownGraphic = GetComponent<Graphic>();
        l.ownGraphicKnown = true;
    }
    return l.ownGraphic;
}

void Selectable::SetTargetGraphic(Graphic* g) {
    target_ = g;
    targetSet_ = true;
    ApplyLook();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return pointerDown_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    EventSystem::current().SetSelectedGameObject(gameObject());
    ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyLook();
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    ApplyLook();
}

void Selectable::ApplyLook() {
    Graphic* g = targetGraphic();
    if (!g) return;
    SelectionState s = currentSelectionState();
    if (transition_ == Transition::ColorTint) {
        Color c = s == SelectionState::Pressed    ? colors_.pressedColor
                  : s == SelectionState::Disabled ? colors_.disabledColor
                                                  : colors_.normalColor;
        g->SetTint(c * colors_.colorMultiplier);
    } else {
        g->SetTint(Color::white());
    }
    if (Image* img = AsImage(g)) {
        std::shared_ptr<Sprite> swap;
        if (transition_ == Transition::SpriteSwap)
            swap = s == SelectionState::Pressed    ? spriteState_.pressedSprite
                   : s == SelectionState::Disabled ? spriteState_.disabledSprite
                                                   : nullptr;
        // Runs for every transition, so a null swap replaces the sprite of an earlier state or
        // transition.
        img->SetOverrideSprite(swap);
    }
}

}  // namespace engine
