/*
 * Chooses a praise sticker from a side's recent throws and plays it as a timed banner.
 * ChooseSticker only returns an id and updates flags on the side; ShowStiker takes an id, starts
 * the tweens and stars, and leaves a routine to clean up after 2 s. The id indexes both the word
 * pictures and the colours, so those arrays must keep the same order.
 */
#include "match_view/stickers/StickerAnimItem.h"

#include <cstddef>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "match/models/PlayerModel.h"

namespace vq {

using engine::Vector3;

// Later rules overwrite earlier ones, so the order of the checks is the priority. Throws of 20,
// 20, 50, 100 first give Super, then the sum of 150 turns it into Masterful, yet the ball trail
// stays on. The size checks keep n - k from wrapping below zero.
int ChooseSticker(PlayerModel& side) {
    const std::vector<int>& h = side.ThrowHistory;
    const std::size_t n = h.size();
    int id = -1;
    if (side.Score() >= 1500 && !side.isStickerInsaneShowed) id = static_cast<int>(StickerType::Insane);
    if (n >= 4 && h[n - 1] > 10 && h[n - 2] > 10 && h[n - 3] > 10 && h[n - 4] > 10) {
        id = static_cast<int>(StickerType::Super);
        side.isBallTrailActive = true;
    }
    if (n >= 2) {
        const int last = h[n - 1], before = h[n - 2], sum = last + before;
        if (sum == 150)
            id = static_cast<int>(StickerType::Masterful);
        else if (sum == 200)
            id = static_cast<int>(StickerType::Amazing);
        else if (sum == 90 || sum == 100 || (last == 40 && before == 40))
            id = static_cast<int>(StickerType::Awesome);
    }
    if (n >= 3 && h[n - 1] == 100 && h[n - 2] == 100 && h[n - 3] == 100) id = static_cast<int>(StickerType::OnFire);
    // Used up only if no later rule replaced it; otherwise Insane stays available for a later
    // ball.
    if (id == static_cast<int>(StickerType::Insane)) side.isStickerInsaneShowed = true;
    return id;
}

StickerAnimItem::StickerAnimItem() {
    auto c = [](int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); };
    colorMap = {c(255, 0, 200), c(255, 50, 0), c(0, 190, 255), c(180, 255, 0), c(255, 180, 0), c(255, 255, 255)};
}

void StickerAnimItem::StopStars() {
    for (auto& s : Stars)
        if (s) s->Stop();
}

void StickerAnimItem::ShowStiker(int id) {
    if ((id < 0 || id >= kCount) && id != kTestCycle) {
        engine::Debug::LogWarning("No sticker " + std::to_string(id));
        return;
    }
    // Without this, the old routine would cut the new banner short: a sticker shown 1.5 s after
    // another would end after 0.5 s. The zero scale lets the new one pop in from nothing.
    if (hideStiker) {
        engine::Tween::Stop(gameObject(), true);
        StopCoroutine(hideStiker);
        StopStars();
        transform()->SetLocalScale(Vector3::zero());
    }
    if (id == kTestCycle) {
        id = testId;
        testId = (testId + 1) % kCount;
    }
    const auto index = static_cast<std::size_t>(id);
    const engine::Color colour = colorMap[index];
    if (Text) Text->SetSprite(TextSprites[index]);
    if (Bg) Bg->SetColor(colour);
    if (RotateLines) {
        RotateLines->SetColor(colour);
        engine::Tween::RotateBy(RotateLines->gameObject(), {.amount = Vector3(0, 0, 3),
                                                            .speed = 30.0f,
                                                            .ease = engine::EaseType::Linear,
                                                            .loop = engine::LoopType::Loop});
    }
    engine::GameObject* go = gameObject();
    engine::Tween::ScaleTo(go, {.scale = Vector3(1.3f, 1.3f, 1.3f), .time = 0.2f});
    engine::Tween::ScaleTo(go, {.scale = Vector3(1, 1, 1), .time = 0.2f, .delay = 0.2f});
    // Starts at 1.7 s and lasts 0.3 s, ending just as HideStiker's 2 s wait does; change these
    // times together.
    engine::Tween::ScaleTo(go, {.scale = Vector3::zero(), .time = 0.3f, .delay = 1.7f, .ease = engine::EaseType::EaseOutCubic});
    for (auto& s : Stars) {
        if (!s) continue;
        s->main().startColor = colour;
        s->Play();
    }
    shownId_ = id;
    hideStiker = StartCoroutine(HideStiker());
}

engine::Routine StickerAnimItem::HideStiker() {
    co_await engine::WaitForSeconds{2.0f};
    engine::Tween::Stop(gameObject(), true);
    StopStars();
}

}  // namespace vq
