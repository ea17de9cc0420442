#pragma once
// The daily reward popup: the week's seven chests, each closed, open to collect, or collected with its prize.
// A permanent part of the menu screen; closing it shrinks its frame and hides its header and backdrop.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/records/Enums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/dailyreward/DailyPort.h"

namespace vq::daily {

/// One chest of the week.
class DailyRewardChestItem : public engine::Component {
public:
    DailyRewardChestItem();

    /// The prize shown once collected: its row, and the coin and cup marks of the bonus windows (may be absent).
    engine::Ref<engine::GameObject> BottomPrize, BottomPrizeCoins, BottomPrizeCups;
    /// What the chest pays, shown until it is collected (may be absent).
    engine::Ref<engine::GameObject> AdditionalText;
    engine::Ref<engine::GameObject> Stars;
    engine::Ref<engine::Text> TopText, BotomText;
    engine::Ref<engine::Image> Chest;
    /// The item's frame and background (may be absent).
    engine::Ref<engine::Image> Frame, Bg;
    engine::Ref<engine::Button> CollectBtn;
    /// 0 inactive, 1 active.
    std::vector<std::shared_ptr<engine::Sprite>> CollectBtnSprites;
    /// 0 inactive, 1 otherwise.
    std::vector<std::shared_ptr<engine::Sprite>> FrameSprites, BgSprites;
    /// The closed and the open chest of each day.
    std::vector<std::shared_ptr<engine::Sprite>> ChestSpritesInactive, ChestSpritesActive;

    /// Shows the chest of `day` (1 to 7) in `state`.
    void Setup(DailyRewardChestState state, int day);
    DailyRewardChestState State() const { return state_; }

    /// The top and bottom texts of each day, filled at construction.
    std::array<std::string, 7> topTextMap, bottomTextMap;

private:
    static void Show(const engine::Ref<engine::GameObject>& go, bool on);
    static void Pick(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites,
                     std::size_t index);

    DailyRewardChestState state_ = DailyRewardChestState::Inactive;
};

class DailyRewardPopup : public engine::Component {
public:
    DailyRewardPopup();

    engine::Ref<engine::Text> PlayerCups, PlayerCoins;
    engine::Ref<engine::GameObject> Header, Frame, FrameBg;
    engine::Ref<engine::Image> Bg;
    /// 0 ordinary, 1 the seventh day.
    std::vector<std::shared_ptr<engine::Sprite>> BgSprites;
    /// Chest i is the chest of day i + 1.
    std::vector<engine::Ref<DailyRewardChestItem>> DailyRewardChestItems;
    /// The game's side of the popup; set by the scene.
    std::unique_ptr<DailyPort> Port;

    /// The menu's daily reward control: the counters, the header and backdrop, the frame growing in, the chests.
    void OpenDailyRewardPopup();
    /// The background and every chest's state, from the profile.
    void UpdateDailyRewardItemsState();
    /// The collect control of chest `id` (0 to 6).
    void OnCollectBtnClick(int id);
    /// Shrinks the frame away and hides the header and backdrop a moment later.
    void OnCloseBtnClick();
    /// Hides the header and the backdrop.
    void HideHeader();
    /// Hides the shrunk frame, so that it takes no press meant for the menu under it.
    void HideFrame();

    static constexpr float OpenSeconds = 0.5f, CloseSeconds = 0.3f, HideHeaderDelay = 0.25f;

private:
    void ShowCounters(const Player& p);
};

}  // namespace vq::daily
