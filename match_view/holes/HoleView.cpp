/*
 * Drives the visuals around one scoring hole: magics' props, surface tints, point labels, the hit
 * effect and the score text that flies up after a hit. The view finds its hole on the same object,
 * listens to its catch event and uses the hole's id to choose positions from its tables. Movements
 * are half-second linear tweens in local space, and delayed steps are called back by method name,
 * so those names must be bound in the constructor. Each visual is optional: a method whose object
 * is absent does nothing or uses a fallback.
 */
#include "match_view/holes/HoleView.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioController.h"

namespace vq {

using engine::Vector3;

// The tables are indexed by hole id, and their lengths are the limits that ChangeCarrotState and
// MoveShark check: four holes have a carrot, five a shark. Start is the lowered position and end
// the raised one; the carrot of hole 0 rises from y 1.121 to 1.386.
HoleView::HoleView()
    : carrotStartPos{{0.571f, 1.121f, -1.296f}, {0, 1.08f, -1.229f}, {-0.571f, 1.121f, -1.296f}, {0, 0.831f, -0.964f}},
      carrotEndPos{{0.571f, 1.386f, -1.133f}, {0, 1.337f, -1.071f}, {-0.571f, 1.386f, -1.133f}, {0, 1.066f, -0.82f}},
      sharkStartPos{{0.571f, 1.05f, -1.34f}, {0, 1.0f, -1.278f}, {-0.571f, 1.05f, -1.34f}, {0, 0.7f, -1.0446f}, {0, 0.41f, -0.795f}},
      sharkEndPos{{0.571f, 1.386f, -1.133f}, {0, 1.337f, -1.071f}, {-0.571f, 1.386f, -1.133f}, {0, 1.066f, -0.82f},
                  {0, 0.7824f, -0.567f}} {
    // Invoke and the tween's onComplete find these methods by string, so a renamed method needs
    // its string changed here and at the call.
    BindMethod("DestoyAnimItem", &HoleView::DestoyAnimItem);
    BindMethod("DisableCarrot", &HoleView::DisableCarrot);
}

HoleView* HoleView::Of(Hole* h) { return h ? h->GetComponent<HoleView>() : nullptr; }

// Gives -1 without a hole, which the range checks of the carrot and shark methods turn away.
int HoleView::Id() const { return hole ? hole->id : -1; }

void HoleView::Awake() {
    // A hole assigned beforehand is kept; the lookup only fills an empty reference.
    if (!hole) hole = GetComponent<Hole>();
    if (Hole* h = hole.get()) {
        h->CatchBall.Add(this, &HoleView::OnCatch);
        subscribed_ = true;
    }
}

void HoleView::OnDestroy() {
    // Removes the handler only if Awake added it and the hole still exists, so the hole keeps no
    // callback into a destroyed view.
    if (Hole* h = hole.get(); h && subscribed_) h->CatchBall.Remove(this, &HoleView::OnCatch);
    subscribed_ = false;
}

void HoleView::OnCatch(int, Ball*) {
    if (engine::ParticleSystem* effect = HitEffect.get()) effect->Play();
}

engine::Material* HoleView::OwnMaterial() {
    Hole* h = hole.get();
    engine::MeshRenderer* r = h ? h->holeRenderer.get() : nullptr;
    // The renderer's own copy, so the shared colour materials stay as they are.
    return r ? r->material().get() : nullptr;
}

void HoleView::SnowEffect() {
    // The flag is cleared even when there is no renderer to tint.
    if (Hole* h = hole.get()) h->IsColorActive = false;
    if (engine::Material* m = OwnMaterial()) m->SetColor(engine::Color(1, 1, 1, 1));
}

void HoleView::DailyChallangeView() {
    if (engine::Material* m = OwnMaterial()) m->SetColor(engine::Color(1, 0.9215686f, 0.0156863f, 1));
}

void HoleView::ChangeBlockState() {
    // A toggle with no target state: a second call undoes the first, so callers have to pair their
    // calls.
    if (engine::GameObject* b = block.get()) b->SetActive(!b->activeSelf());
}

void HoleView::ChangeHoleRendererState() {
    Hole* h = hole.get();
    if (engine::MeshRenderer* r = h ? h->holeRenderer.get() : nullptr) r->gameObject()->SetActive(!r->gameObject()->activeSelf());
}

void HoleView::ChangeCarrotState(bool isActive) {
    engine::GameObject* carrot = Carrot.get();
    const int id = Id();
    if (!carrot || id < 0 || id >= static_cast<int>(carrotEndPos.size())) return;
    engine::TweenArgs move;
    move.time = 0.5f;
    move.ease = engine::EaseType::Linear;
    move.isLocal = true;
    if (isActive) {
        carrot->SetActive(true);
        move.position = carrotEndPos[static_cast<std::size_t>(id)];
        engine::Tween::MoveTo(carrot, move);
    } else {
        move.position = carrotStartPos[static_cast<std::size_t>(id)];
        engine::Tween::MoveTo(carrot, move);
        // Hides the carrot 0.1 seconds after the 0.5 second slide has ended, so it does not vanish
        // on the way down.
        Invoke("DisableCarrot", 0.6f);
    }
}

void HoleView::DisableCarrot() {
    if (engine::GameObject* carrot = Carrot.get()) carrot->SetActive(false);
}

void HoleView::ChangeSharkState(bool isActive) {
    if (engine::GameObject* shark = Shark.get()) shark->SetActive(isActive);
}

// Only moves the shark; ChangeSharkState has to show it first. An id without a table entry is
// ignored.
void HoleView::MoveShark(bool isUp) {
    engine::GameObject* shark = Shark.get();
    const int id = Id();
    if (!shark || id < 0 || id >= static_cast<int>(sharkEndPos.size())) return;
    engine::TweenArgs move;
    move.time = 0.5f;
    move.ease = engine::EaseType::Linear;
    move.isLocal = true;
    move.position = (isUp ? sharkEndPos : sharkStartPos)[static_cast<std::size_t>(id)];
    engine::Tween::MoveTo(shark, move);
    // Only the rise makes a sound. The upper bound is exclusive, so the clip is SharkWater1 or
    // SharkWater2.
    if (isUp)
        if (AudioController* audio = AudioController::Instance())
            audio->PlaySFX("SharkWater" + std::to_string(soundRandom_.Next(1, 3)), 0, false, nullptr);
}

Vector3 HoleView::GetEffectPos() const {
    if (engine::ParticleSystem* effect = HitEffect.get()) return effect->transform()->position();
    return transform()->position();
}

// Builds a new text object from the template's place and font settings, sends it up and fades it
// out over the same half second. The template itself is never moved.
void HoleView::ShowScoreFlyEffect(int score) {
    engine::Text* tmpl = ScoreText.get();
    if (!tmpl) return;
    engine::Transform* parent = ScoreTextParent ? ScoreTextParent->transform() : tmpl->transform()->parent();
    engine::GameObject* go = engine::GameObject::Create(tmpl->gameObject()->name, parent);
    go->transform()->SetLocalPosition(tmpl->transform()->localPosition());
    go->transform()->SetLocalScale(tmpl->transform()->localScale());
    go->transform()->SetLocalRotation(tmpl->transform()->localRotation());
    auto* text = go->AddComponent<engine::Text>();
    text->SetFont(tmpl->font());
    text->SetFontSize(tmpl->fontSize());
    text->SetFontStyle(tmpl->fontStyle());
    text->SetAlignment(tmpl->alignment());
    text->SetText(std::to_string(score));
    text->SetColor(engine::Color::white());
    go->SetActive(true);
    // Clears the earlier text before the new one joins the list. In the other order, a first score
    // would find itself at the front and be destroyed at once.
    if (!animItems.empty()) DestoyAnimItem();
    animItems.emplace_back(go);

    engine::TweenArgs move;
    move.position = Vector3(0, 8, 0.135f);
    move.time = 0.5f;
    move.ease = engine::EaseType::Linear;
    move.isLocal = true;
    move.onComplete = "DestoyAnimItem";
    // The callback goes to this view's object, because the object being moved is the bare text,
    // which has no such method.
    move.onCompleteTarget = gameObject();
    engine::Tween::MoveTo(go, move);
    engine::Tween::ColorTo(go, engine::Color(1, 1, 1, 0), 0.5f);
}

// The entry leaves the list even if its object is already gone, so a dead reference cannot block
// the ones behind it.
void HoleView::DestoyAnimItem() {
    if (animItems.empty()) return;
    engine::Ref<engine::GameObject> oldest = animItems.front();
    animItems.erase(animItems.begin());
    if (engine::GameObject* go = oldest.get()) engine::Object::Destroy(go);
}

// The normal label gives way only where the hole has the alternative one, so no hole is left
// without a label. Passing isActive false brings the normal label back.
void HoleView::SetScoreView(bool isSpecial, bool isTen, bool isActive) {
    if (isSpecial && SpecialScoreView) {
        if (NormalScoreView) NormalScoreView->SetActive(!isActive);
        SpecialScoreView->SetActive(isActive);
    }
    if (isTen && TenScoreView) {
        if (NormalScoreView) NormalScoreView->SetActive(!isActive);
        TenScoreView->SetActive(isActive);
    }
}

}  // namespace vq
