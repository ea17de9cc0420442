/*
 * Animates coin icons from a start point to an end point and, in the popup form, also pays the
 * prize. PlayHeader and PlayPopup refuse to start while running_ is set, then fill the shared
 * state and start one coroutine, which spawns the icons, launches them in reverse order and closes
 * through Finish. Each landing comes back through OnMoveComplete, which the tween finds by its
 * bound name. owed_ is raised only by PlayPopup and lowered only by Pay, so the normal end and a
 * cut-short fly can both call Pay.
 */
#include "menu/grants/CoinsFly.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "menu/frame/HeaderFooterElements.h"

namespace vq {

using engine::GameObject;
using engine::Vector3;

namespace {

/// A point inside the unit circle, from the effects' own stream (an animation never moves the rules' draws).
engine::Vector2 InsideUnitCircle() {
    // Draws points in the square from -1 to 1 and keeps the first one inside the circle, which
    // spreads them evenly over the disc. (0.8, 0.8) gives 1.28 and is drawn again; (0.6, 0.6)
    // gives 0.72 and is kept.
    for (;;) {
        float x = engine::EffectsRandom::Range(-1.0f, 1.0f);
        float y = engine::EffectsRandom::Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

/// The scale pop: a scale tween in 0.1 s with the library's default ease.
void ScalePop(GameObject* go, float scale) { engine::Tween::ScaleTo(go, {.scale = Vector3{scale, scale, scale}, .time = 0.1f}); }

}  // namespace

// The move tween names its callback as a string, so this name and the one in Fly have to match.
CoinsFly::CoinsFly() { BindMethod("OnMoveComplete", &CoinsFly::OnMoveComplete); }

bool CoinsFly::PlayHeader(std::function<void()> onEnd) {
    if (running_ || !gameObject()->activeInHierarchy()) return false;
    settings.form = Form::Header;
    onEnd_ = std::move(onEnd);
    coins_.clear();
    running_ = true;
    StartCoroutine(HeaderRoutine());
    return true;
}

bool CoinsFly::PlayPopup(int winCoins, int coinsCount, std::function<void(Player&)> beforeSave,
                         std::function<void()> onEnd, GameObject* from) {
    if (running_ || !gameObject()->activeInHierarchy()) return false;
    settings.form = Form::Popup;
    winCoins_ = winCoins;
    coinsCount_ = coinsCount;
    beforeSave_ = std::move(beforeSave);
    onEnd_ = std::move(onEnd);
    from_ = from;
    coins_.clear();
    running_ = true;
    owed_ = true;
    StartCoroutine(PopupRoutine());
    return true;
}

GameObject* CoinsFly::SpawnIcon(engine::Transform* parent) {
    GameObject* icon = engine::Templates::Instantiate(IconTemplate, parent);
    if (!icon) return nullptr;
    icon->transform()->SetLocalScale(Vector3::zero());
    coins_.emplace_back(icon);
    return icon;
}

// Without an end point the icon is sent to where it already is, so a tween with its completion
// callback is started all the same.
void CoinsFly::Fly(GameObject* icon) {
    GameObject* end = EndPoint.get();
    engine::Tween::MoveTo(icon, {.position = end ? end->transform()->position() : icon->transform()->position(),
                                 .time = 1.0f,
                                 .ease = engine::EaseType::EaseInBack,
                                 .onComplete = "OnMoveComplete",
                                 .onCompleteTarget = gameObject(),
                                 .onCompleteParams = engine::TweenParams{{"item", icon}}});
}

engine::Routine CoinsFly::HeaderRoutine() {
    // The icons hang under the end point, placed from the start point's world position.
    engine::Transform* parent = EndPoint ? EndPoint->transform() : transform();
    const Vector3 start = StartPoint ? StartPoint->transform()->position() : transform()->position();
    for (int i = 0; i < IconCount; ++i) {
        if (GameObject* icon = SpawnIcon(parent)) {
            icon->transform()->SetPosition(start);
            const engine::Vector2 u = InsideUnitCircle();
            // Read after the world placement, so the scatter is added in the parent's own units:
            // local (300, -40), radius 100 and u (0.5, -0.2) give (350, -60).
            Vector3 local = icon->transform()->localPosition();
            icon->transform()->SetLocalPosition(
                {local.x + settings.radius * u.x, local.y + settings.radius * u.y, 0});
            ScalePop(icon, 1);
        }
        co_await engine::WaitForSeconds{0.01f};
    }
    // The iterators stay live across the waits, so nothing may add to or remove from coins_ while
    // this loop is suspended; the running_ test in the Play methods keeps a second fly from
    // clearing it.
    for (auto it = coins_.rbegin(); it != coins_.rend(); ++it) {
        if (GameObject* icon = it->get()) Fly(icon);
        co_await engine::WaitForSeconds{0.05f};
    }
    co_await engine::WaitForSeconds{0.2f};
    MenuSounds::Play("Coins");
    co_await engine::WaitForSeconds{0.5f};
    if (HeaderFooterElements) HeaderFooterElements->UpdateCoinsText(true);
    co_await engine::WaitForSeconds{settings.finalWait};
    Finish();
}

engine::Routine CoinsFly::PopupRoutine() {
    GameObject* from = from_ ? from_.get() : StartPoint.get();
    engine::Transform* parent = from ? from->transform() : transform();
    for (int i = 0; i < IconCount; ++i) {
        if (GameObject* icon = SpawnIcon(parent)) {
            const engine::Vector2 u = InsideUnitCircle();
            icon->transform()->SetLocalPosition({settings.radius * u.x, settings.radius * u.y, 0});
            ScalePop(icon, settings.iconScale);
        }
        co_await engine::WaitForSeconds{0.05f};
    }
    MenuSounds::Play("Coins");
    for (auto it = coins_.rbegin(); it != coins_.rend(); ++it) {
        if (GameObject* icon = it->get()) Fly(icon);
        co_await engine::WaitForSeconds{0.1f};
    }
    co_await engine::WaitForSeconds{1.0f};
    // By now the last icon, launched about 1.1 seconds ago, has had time for its one-second
    // flight. Paying comes before the header refresh so that the counter can read the new total.
    Pay();
    if (HeaderFooterElements) HeaderFooterElements->UpdateCoinsText(false);
    Finish();
}

void CoinsFly::OnMoveComplete(engine::TweenParams params) {
    GameObject* item = nullptr;
    if (auto it = params.find("item"); it != params.end())
        if (auto* p = std::any_cast<GameObject*>(&it->second)) item = *p;
    // The icon may have gone with a fly cut short; only a live one of this fly shrinks.
    bool mine = false;
    // The address is matched against coins_ before it is dereferenced, since the parameter is a
    // bare pointer that may outlive its icon.
    for (const auto& c : coins_) mine = mine || (item && c.get() == item);
    if (mine && !item->destroyPending()) ScalePop(item, 0);
    if (settings.form != Form::Popup || !running_) return;
    // Integer division: a prize of 250 adds 25 per landing, taking a label of 1000 to 1250 after
    // ten.
    coinsCount_ += winCoins_ / IconCount;
    if (engine::Text* label = Coins.get()) {
        label->SetText(std::to_string(coinsCount_));
        const float s = settings.pulseScale;
        engine::Tween::ScaleTo(label->gameObject(),
                               {.scale = Vector3{s, s, s}, .time = 0.05f, .ease = engine::EaseType::EaseOutCubic});
        engine::Tween::ScaleTo(label->gameObject(), {.scale = Vector3::one(),
                                                     .time = 0.05f,
                                                     .delay = 0.05f,
                                                     .ease = engine::EaseType::EaseOutCubic});
    }
}

void CoinsFly::Pay() {
    if (!owed_) return;
    // Lowered before anything else, so a second call, even one made from beforeSave_, pays
    // nothing.
    owed_ = false;
    Player* p = MenuHub::Player1();
    if (!p) return;
    p->Coins += winCoins_;
    if (beforeSave_) beforeSave_(*p);
    MenuHub::SaveProfile();
}

void CoinsFly::DestroyIcons() {
    while (!coins_.empty()) {
        if (GameObject* icon = coins_.front().get()) engine::Object::Destroy(icon);
        coins_.erase(coins_.begin());
    }
}

void CoinsFly::Finish() {
    DestroyIcons();
    // Cleared before the end step, which may therefore start the next fly.
    running_ = false;
    if (auto end = std::exchange(onEnd_, {})) end();
}

void CoinsFly::OnDisable() {
    if (!running_) return;
    // Cut short by its owner hiding: what the fly owes is paid, its icons go, and no end step runs.
    Pay();
    if (HeaderFooterElements) HeaderFooterElements->UpdateCoinsText(false);
    DestroyIcons();
    running_ = false;
    onEnd_ = {};
}

void CoinsFly::OnDestroy() { OnDisable(); }

}  // namespace vq
