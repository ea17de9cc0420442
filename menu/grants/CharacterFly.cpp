/*
 * Flies a character portrait, or copies of it, to an end point while shrinking it to nothing, then
 * runs the caller's end step. ShowCharacterAnim and ShowAnim each check that a fly can start,
 * store the end step, raise a running flag of their own and start a coroutine that does the timed
 * work. The routines pair their tweens with slightly longer waits, so the cleanup comes after the
 * motion has ended. The end step is called last, once the flag is down and the portrait is
 * restored or the copies are gone.
 */
#include "menu/grants/CharacterFly.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menu/common/MenuSounds.h"

namespace vq {

using engine::GameObject;
using engine::Vector3;

bool CharacterFly::ShowCharacterAnim(std::function<void()> onEnd, engine::Component* runner) {
    if (isAnimActive || !Character) return false;
    engine::Component* on = runner ? runner : this;
    // The object that hosts the coroutine has to be active; with a separate runner, the fly's own
    // object is not tested.
    if (!on->gameObject()->activeInHierarchy()) return false;
    onEnd_ = std::move(onEnd);
    isAnimActive = true;
    on->StartCoroutine(SingleRoutine(this));
    return true;
}

engine::Routine CharacterFly::SingleRoutine(engine::Ref<CharacterFly> self) {
    co_await engine::WaitForSeconds{0.4f};
    // The coroutine may live on another component, so this one can be destroyed during a wait;
    // self is tested again after each wait before any member is used.
    if (!self || !self->Character) co_return;
    MenuSounds::Play("BonusCharacter");
    GameObject* portrait = self->Character.get();
    const Vector3 end = self->EndPoint ? self->EndPoint->transform()->position() : portrait->transform()->position();
    engine::Tween::MoveTo(portrait, {.position = end, .time = 0.8f, .ease = engine::EaseType::Linear});
    engine::Tween::ScaleTo(portrait, {.scale = Vector3::zero(), .time = 0.8f, .ease = engine::EaseType::Linear});
    co_await engine::WaitForSeconds{0.9f};
    if (!self) co_return;
    self->isAnimActive = false;
    if (GameObject* p = self->Character.get()) {
        // The tweens are stopped first, because one still running could overwrite the restored
        // scale or position.
        engine::Tween::Stop(p);
        p->transform()->SetLocalScale(self->RestScale);
        p->transform()->SetLocalPosition(self->RestPosition);
    }
    // Moving the end step out before the call leaves onEnd_ empty, so the callback can start
    // another fly and store a new one.
    if (auto end = std::exchange(self->onEnd_, {})) end();
}

bool CharacterFly::ShowAnim(std::function<void()> onEnd) {
    if (threeRunning_ || !Character || !gameObject()->activeInHierarchy()) return false;
    onEnd_ = std::move(onEnd);
    threeRunning_ = true;
    StartCoroutine(ThreeRoutine());
    return true;
}

engine::Routine CharacterFly::ThreeRoutine() {
    if (Effect) Effect->Play();
    MenuSounds::Play("BonusCharacter");
    GameObject* portrait = Character.get();
    auto* image = portrait->GetComponent<engine::Image>();
    engine::RectTransform* rect = engine::RectTransform::Of(portrait);
    engine::Transform* parent = Parent ? Parent->transform() : portrait->transform()->parent();
    for (std::size_t i = 0; i < StartPoints.size(); ++i) {
        // A copy keeps the portrait's world placement under its new parent.
        auto* copyRect = engine::RectTransform::Create("CharacterCopy", parent);
        if (rect) copyRect->SetSizeDelta(rect->sizeDelta());
        GameObject* copy = copyRect->gameObject();
        if (image) copy->AddComponent<engine::Image>()->SetSprite(image->sprite());
        copy->transform()->SetPosition(portrait->transform()->position());
        copy->transform()->SetLocalScale(portrait->transform()->localScale());
        copyRect->Sync();
        characters.emplace_back(copy);
        // The point's local position is reused under the copy's parent, so the two places coincide
        // when the point hangs under that same parent.
        if (GameObject* point = StartPoints[i].get())
            engine::Tween::MoveTo(copy, {.position = point->transform()->localPosition(),
                                         .time = 0.2f,
                                         .ease = engine::EaseType::Linear,
                                         .isLocal = true});
    }
    // The grey stays after the fly; ResetLook is what turns the portrait white again.
    if (image) image->SetColor({50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1});
    co_await engine::WaitForSeconds{0.3f};
    const Vector3 end = EndPoint ? EndPoint->transform()->position() : portrait->transform()->position();
    for (const auto& ref : characters) {
        GameObject* copy = ref.get();
        if (!copy) continue;
        engine::Tween::MoveTo(copy, {.position = end, .time = 0.6f, .ease = engine::EaseType::Linear});
        engine::Tween::ScaleTo(copy, {.scale = Vector3::zero(), .time = 0.6f, .ease = engine::EaseType::Linear});
    }
    co_await engine::WaitForSeconds{0.8f};
    DestroyCopies();
    threeRunning_ = false;
    if (auto end = std::exchange(onEnd_, {})) end();
}

void CharacterFly::ResetLook() {
    if (GameObject* p = Character.get())
        if (auto* image = p->GetComponent<engine::Image>()) image->SetColor(engine::Color::white());
    characters.clear();
}

void CharacterFly::DestroyCopies() {
    while (!characters.empty()) {
        if (GameObject* copy = characters.front().get()) engine::Object::Destroy(copy);
        characters.erase(characters.begin());
    }
}

// Only the three-copy form is stopped here; the single form may be hosted by another component and
// finish while this object is hidden.
void CharacterFly::OnDisable() {
    // A three-copy fly cut short leaves no copies behind and runs no end step.
    if (!threeRunning_) return;
    DestroyCopies();
    threeRunning_ = false;
    onEnd_ = {};
}

void CharacterFly::OnDestroy() {
    OnDisable();
    isAnimActive = false;
}

}  // namespace vq
