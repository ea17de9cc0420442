/*
 * Shows one drop from its fall to its removal. Init chooses the picture by drop type and starts
 * the fall, and the fall's end calls RunLoop by name, which keeps the item bobbing. DestroyItem
 * then stops that motion, hides or fades the picture, shows a text and destroys the object 2 s
 * later. Whoever set onGone is told from OnDestroy, so it also hears of a drop that goes without
 * being taken.
 */
#include "match/drops/DropItem.h"

#include <cstddef>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace vq {

using engine::Vector3;

namespace {

/// The entry at `index`, none outside the list.
template <class T>
T Entry(const std::vector<T>& list, int index) {
    // An index equal to the size is already outside: 3 in a list of three gives the empty T.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return T{};
    return list[static_cast<std::size_t>(index)];
}

// A range test: the tube types must stay together in the enum, from GreenTube to OrangeTube.
bool IsTube(DropType t) { return t >= DropType::GreenTube && t <= DropType::OrangeTube; }
bool IsLightning(DropType t) { return t == DropType::RedLightning || t == DropType::BlueLightning; }

}  // namespace

// The fall's onComplete names RunLoop as a string, so the name is bound before Init can start that
// tween.
DropItem::DropItem() { BindMethod("RunLoop", &DropItem::RunLoop); }

void DropItem::Init(vq::DropType dropType, int holeId, bool isNegative, int multiplier) {
    DropType = dropType;
    HoleId = holeId;
    IsNegative = isNegative;
    Multiplier = multiplier;

    const int type = static_cast<int>(dropType);
    if (IsLightning(dropType)) {
        if (LightningImage) {
            LightningImage->gameObject()->SetActive(true);
            LightningImage->SetSprite(Entry(DropImages, type));
        }
    } else if (IsTube(dropType)) {
        // The tube lists start at GreenTube, not at the enum's first value: GreenTube reads entry
        // 0, the next type entry 1.
        const int tube = type - static_cast<int>(DropType::GreenTube);
        if (ChemicalTubesParent) ChemicalTubesParent->SetActive(true);
        if (ChemicalTubesImage) ChemicalTubesImage->SetSprite(Entry(ChemicalTubesImages, tube));
        if (ChemicalTubesGlow) ChemicalTubesGlow->SetSprite(Entry(ChemicalTubesGlows, tube));
        const engine::TweenArgs pulse{.scale = Vector3(1.2f, 1.2f, 1.2f),
                                      .time = 0.5f,
                                      .ease = engine::EaseType::Linear,
                                      .loop = engine::LoopType::PingPong};
        if (ChemicalTubesGlow) engine::Tween::ScaleTo(ChemicalTubesGlow->gameObject(), pulse);
        if (ChemicalTubesBg) engine::Tween::ScaleTo(ChemicalTubesBg.get(), pulse);
        if (engine::ParticleSystem* bubbles = ChemicalEffect.get()) {
            // A tube without a material in the list keeps the one the particle system already has.
            if (auto material = Entry(ChemicalEffectsMaterials, tube)) bubbles->renderer()->SetSharedMaterial(material);
            bubbles->gameObject()->SetActive(true);
            bubbles->Play();
        }
    } else if (PrizeAndBombs) {
        PrizeAndBombs->gameObject()->SetActive(true);
        // A multiplier's picture is found by its value, used directly as the index: 2 takes the
        // third entry of the list for its sign.
        if (dropType == DropType::Multiplier)
            PrizeAndBombs->SetSprite(Entry(isNegative ? NegativeImages : PositiveImages, multiplier));
        else
            PrizeAndBombs->SetSprite(Entry(DropImages, type));
        if (dropType == DropType::PrizeX2 || dropType == DropType::PrizeExtraBall)
            transform()->SetPosition(transform()->position() - Vector3(0.02f, 0, 0));
    }

    // The move is relative, so the item has to be placed 2.4 above its resting height before Init.
    engine::Tween::MoveBy(gameObject(), {.amount = Vector3(0, -2.4f, 0), .time = 0.5f, .onComplete = "RunLoop"});
}

void DropItem::RunLoop() {
    engine::Tween::MoveBy(gameObject(), {.amount = Vector3(0, 0.3f, 0),
                                         .time = 0.75f,
                                         .delay = 0.1f,
                                         .ease = engine::EaseType::Linear,
                                         .loop = engine::LoopType::PingPong});
}

engine::SpriteRenderer* DropItem::ShownRenderer() const {
    // A tube is built of several parts and is hidden through its parent, so it has no single
    // renderer to fade.
    if (IsTube(DropType)) return nullptr;
    return IsLightning(DropType) ? LightningImage.get() : PrizeAndBombs.get();
}

void DropItem::DestroyItem(const std::string& text) {
    // The object lives on for 2 s after it is taken; a second call in that time is ignored and the
    // first text stays.
    if (taken_) return;
    taken_ = true;
    StartCoroutine(DestroyItemRoutine(text));
}

// The text is taken by value, so the coroutine holds its own copy whatever happens to the caller's
// string.
engine::Routine DropItem::DestroyItemRoutine(std::string text) {
    engine::Tween::Stop(gameObject());
    if (IsTube(DropType)) {
        if (ChemicalTubesParent) ChemicalTubesParent->SetActive(false);
    } else if (engine::SpriteRenderer* shown = ShownRenderer()) {
        engine::Tween::ColorTo(shown->gameObject(), {.color = engine::Color(1, 1, 1, 0), .time = 0.5f});
    }
    if (DropType != DropType::Multiplier) {
        if (engine::ParticleSystem* effect = Entry(Effects, static_cast<int>(DropType)).get()) {
            effect->gameObject()->SetActive(true);
            effect->Play();
        }
    }
    engine::GameObject* label = Text ? Text->gameObject() : nullptr;
    if (label) {
        Text->SetText(text);
        label->SetActive(true);
        // The rise is cut off after 2 of its 15 s, so the label drifts over only part of the 0.5.
        engine::Tween::MoveBy(label, {.amount = Vector3(0, 0.5f, 0), .time = 15.0f});
    }
    co_await engine::WaitForSeconds{2.0f};
    if (label) engine::Tween::Stop(label);
    engine::Object::Destroy(gameObject());
}

void DropItem::OnDestroy() {
    if (onGone) {
        // The callback is moved out and cleared before it runs, so it is called once at most and
        // may safely touch onGone itself.
        auto gone = std::move(onGone);
        onGone = nullptr;
        gone(this);
    }
}

}  // namespace vq
