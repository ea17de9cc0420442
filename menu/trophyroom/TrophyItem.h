#pragma once
// One trophy of the trophy room: lit and animated when achieved, greyed otherwise; emblems and the two VIP
// trophies show how many times they were won.

#include <functional>
#include <memory>
#include <string>

#include "app/records/TrophyRoomItem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vq {

class TrophyItem : public engine::Component {
public:
    /// The trophy was tapped: a copy of its entry and the picture it shows.
    engine::Event<TrophyRoomItem, std::shared_ptr<engine::Sprite>> ShowInfo;
    /// The count badge and its text.
    engine::Ref<engine::GameObject> CountBg;
    engine::Ref<engine::Text> Count;
    engine::Ref<engine::Image> Image;
    /// The idle animation of an achieved trophy.
    engine::Ref<engine::Animator> Animator;
    /// Plays a sound effect by name; set by the scene.
    std::function<void(const std::string&)> Sound;
    /// A copy of the entry shown.
    TrophyRoomItem data;

    void Init(const TrophyRoomItem& entry);
    /// Plays "Click" and raises ShowInfo.
    void OnInfoBtnClick();

    bool Achieved() const { return Achieved(data); }
    static bool Achieved(const TrophyRoomItem& entry) { return entry.Count >= entry.CountToReceive; }
    /// Emblems and the two VIP trophies show their count.
    static bool ShowsCount(const TrophyRoomItem& entry);

    /// The look of a trophy not achieved.
    static constexpr engine::Color Greyed{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f};
};

}  // namespace vq
