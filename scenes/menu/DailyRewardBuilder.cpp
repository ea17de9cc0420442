// The daily reward popup over the menu (its seven chests, the counters above it, the backdrop), the press of
// the home view's daily reward control that opens it, and the countdown and play marks of the home view's daily
// challenge button.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "menu/dailyreward/DailyChallengeMenuButton.h"
#include "menu/dailyreward/DailyRewardPopup.h"
#include "menu/view/MenuDailyPort.h"
#include "menu/view/MenuView.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using daily::DailyChallengeMenuButton;
using daily::DailyRewardChestItem;
using daily::DailyRewardPopup;
using engine::Vector2;

// Callers pass the bare art name and the folder is added here: "Chest3" becomes
// "DailyReward/Chest3".
std::shared_ptr<engine::Sprite> Art(const std::string& name, int w, int h) {
    const std::string path = "DailyReward/" + name;
    return engine::Sprite::LoadOrPanel(path, path, w, h);
}

/// What each chest pays, told until it is collected.
constexpr const char* PrizeNotes[] = {"COINS X2", "COINS X2", "CUPS X2", "CUPS X2", "+1 PLAY", "+2 PLAYS", "+100 COINS"};

/// Where the parts of one chest item sit: the six small items stand in two rows, the seventh is wide below them.
struct ItemLayout {
    // `at` places the item in the popup's frame; the other positions are offsets inside the item
    // itself, and chestSize is the side of the square chest picture.
    Vector2 size, at, top, chest, note, button, prize;
    float chestSize;
};

// Expects a zero-based index from 0 to 6. For the small items index % 3 picks the column and index
// < 3 the row: index 4 gives x = -320 + 320 * 1 = 0 and y = -90, the middle of the second row.
// Columns are 320 apart for items 300 wide and rows 420 apart for items 400 high, which leaves a
// gap of 20 both ways.
ItemLayout LayoutOf(int index) {
    if (index == 6)
        return {{940, 300}, {0, -455}, {120, 95}, {-290, 0}, {120, 30}, {120, -85}, {120, -70}, 200};
    const float x = -320.0f + 320.0f * static_cast<float>(index % 3), y = index < 3 ? 330.0f : -90.0f;
    return {{300, 400}, {x, y}, {0, 160}, {0, 40}, {0, -85}, {0, -155}, {0, -140}, 160};
}

// Builds one item under the popup's frame and hands its parts to a DailyRewardChestItem on the
// item's own object. The index must be 0 to 6, since it also picks the entry of PrizeNotes.
DailyRewardChestItem* BuildChestItem(engine::RectTransform* frame, int index, DailyRewardPopup* popup) {
    const ItemLayout l = LayoutOf(index);
    engine::Image* bg = ui::Picture("DailyRewardChestItem" + std::to_string(index + 1), frame, l.size, l.at,
                                    "DailyReward/ItemBgInactive");
    // The same art serves the upright small items and the wide seventh, so it has to stretch to
    // the item's size instead of keeping its proportions.
    bg->SetPreserveAspect(false);
    engine::RectTransform* r = bg->rectTransform();
    auto* item = r->gameObject()->AddComponent<DailyRewardChestItem>();
    item->Bg = bg;
    // Slot 0 is the inactive art and slot 1 the active one. FrameSprites and CollectBtnSprites
    // below keep the same order, off before on.
    item->BgSprites = {Art("ItemBgInactive", 150, 220), Art("ItemBgActive", 150, 220)};
    // The border first: drawn over the item it would stand over its labels.
    engine::Image* border = ui::Picture("Frame", r, l.size, {}, "DailyReward/ItemFrameInactive");
    border->SetPreserveAspect(false);
    // The border is decoration, so it is left out of hit testing; the stars and the chest are
    // treated the same way.
    border->SetRaycastTarget(false);
    item->Frame = border;
    item->FrameSprites = {Art("ItemFrameInactive", 150, 220), Art("ItemFrameActive", 150, 220)};
    engine::Image* stars = ui::Picture("Stars", r, {l.chestSize + 40, l.chestSize + 40}, l.chest, "DailyReward/Stars");
    stars->SetRaycastTarget(false);
    item->Stars = stars->gameObject();
    item->Chest = ui::Picture("Chest", r, {l.chestSize, l.chestSize}, l.chest, "DailyReward/Chest1");
    item->Chest->SetRaycastTarget(false);
    // Every item gets the closed and open art of all seven chests, not just its own. Position day
    // - 1 holds that day's picture, so slot 2 is Chest3 in one list and Chest3Open in the other.
    for (int day = 1; day <= 7; ++day) {
        item->ChestSpritesInactive.push_back(Art("Chest" + std::to_string(day), 256, 256));
        item->ChestSpritesActive.push_back(Art("Chest" + std::to_string(day) + "Open", 256, 256));
    }
    item->TopText = ui::Label("TopText", r, {280, 56}, l.top, "DAY " + std::to_string(index + 1), 36, c::Ink);
    item->AdditionalText = ui::Label("AdditionalText", r, {280, 44}, l.note, PrizeNotes[index], 30, c::Ink)->gameObject();

    engine::RectTransform* prize = ui::Box("BottomPrize", r, {260, 90}, l.prize);
    // The first four items get both a coin and a cup icon at the same spot, so only one of the two
    // should be showing. Items 4 and 5 pay plays and get no icon, and the seventh has a fixed
    // coin; for these three the two icon fields are left unset.
    if (index < 4) {
        item->BottomPrizeCoins = ui::Picture("BottomPrizeCoins", prize, {70, 70}, {-55, 0}, "Common/Coin")->gameObject();
        item->BottomPrizeCups = ui::Picture("BottomPrizeCups", prize, {70, 70}, {-55, 0}, "Common/Cup")->gameObject();
    } else if (index == 6) {
        ui::Picture("Coin", prize, {70, 70}, {-70, 0}, "Common/Coin");
    }
    item->BotomText = ui::Label("BotomText", prize, {140, 70}, {40, 0}, "", 48, c::Ink);
    item->BottomPrize = prize->gameObject();

    // The button takes up nearly the same place as the prize row (y -155 against -140 on a small
    // item) and, created later, is drawn over it when both are active. The press reports the
    // zero-based index, while Setup below takes the day number: the third chest calls
    // OnCollectBtnClick(2) but is set up as day 3.
    engine::Button* collect = ui::Button("CollectBtn", r, {240, 70}, l.button, "COLLECT", engine::Color::white(),
                                         [popup = engine::Ref<DailyRewardPopup>(popup), index] {
                                             if (popup) popup->OnCollectBtnClick(index);
                                         }, popup, 34);
    collect->GetComponent<engine::Image>()->SetSprite(Art("CollectOff", 240, 70));
    // Relies on ui::Button naming its label child "Caption"; a change of that name has to be
    // followed here.
    collect->transform()->Find("Caption")->GetComponent<engine::Text>()->SetColor(engine::Color::white());
    item->CollectBtn = collect;
    item->CollectBtnSprites = {Art("CollectOff", 240, 70), Art("CollectOn", 240, 70)};
    // Comes last, when all parts and sprite lists of the item are in place.
    item->Setup(DailyRewardChestState::Inactive, index + 1);
    return item;
}

// Builds the popup in drawing order: backdrop, then frame with its chests, then the header on top.
// The popup owns its own MenuDailyPort over the view; the challenge button gets a separate one.
DailyRewardPopup* BuildPopup(engine::RectTransform* root, MenuView* view) {
    engine::RectTransform* popupRoot = ui::Fill("DailyRewardPopup", root);
    auto* popup = popupRoot->gameObject()->AddComponent<DailyRewardPopup>();
    popup->Port = std::make_unique<MenuDailyPort>(view);

    engine::RectTransform* backdrop = ui::Fill("FrameBg", popupRoot);
    backdrop->gameObject()->AddComponent<engine::Image>()->SetColor(c::Backdrop);
    popup->FrameBg = backdrop->gameObject();

    engine::Image* bg = ui::Picture("Frame", popupRoot, {1000, 1460}, {0, -30}, "DailyReward/Background");
    bg->SetPreserveAspect(false);
    popup->Bg = bg;
    popup->BgSprites = {Art("Background", 250, 390), Art("BackgroundDay7", 250, 390)};
    engine::RectTransform* frame = bg->rectTransform();
    popup->Frame = frame->gameObject();
    ui::Label("Title", frame, {900, 100}, {0, 630}, "DAILY REWARD", 64);
    ui::Label("Subtitle", frame, {900, 50}, {0, 560}, "A CHEST EVERY DAY", 34);
    // Items are appended in index order, so an item's position in the list equals the index its
    // collect button reports.
    for (int i = 0; i < 7; ++i) popup->DailyRewardChestItems.emplace_back(BuildChestItem(frame, i, popup));
    ui::Button("CloseBtn", frame, {300, 100}, {0, -665}, "CLOSE", c::Red, Call(popup, &DailyRewardPopup::OnCloseBtnClick),
               popup);
    // The frame starts both inactive and shrunk to nothing, so showing it takes activating it and
    // scaling it up again.
    frame->transform()->SetLocalScale(engine::Vector3::zero());
    frame->gameObject()->SetActive(false);

    // The player's trophies and coins, over the menu's own header.
    engine::Image* header = ui::Panel("Header", popupRoot, {1080, 200}, {0, 860}, c::Deep);
    engine::RectTransform* h = header->rectTransform();
    ui::Picture("CupsIcon", h, {80, 80}, {-430, 0}, "Common/Cup");
    popup->PlayerCups = ui::Label("PlayerCups", h, {220, 70}, {-270, 0}, "0", 48);
    ui::Picture("CoinsIcon", h, {80, 80}, {90, 0}, "Common/Coin");
    popup->PlayerCoins = ui::Label("PlayerCoins", h, {240, 70}, {260, 0}, "0", 48);
    popup->Header = header->gameObject();
    popup->HideHeader();
    return popup;
}

/// The play and countdown pills on the daily challenge button's top edge, and its ready mark.
void BuildChallengeButton(engine::RectTransform* home, MenuView* view) {
    // BuildHome creates this button, and the lookup goes by its name. Without a match the pills
    // and the mark are left out and the rest of the menu is still built.
    engine::Transform* found = home->transform()->Find("DailyChallengeBtn");
    if (!found) return;
    engine::GameObject* go = found->gameObject();
    engine::RectTransform* r = go->GetComponent<engine::RectTransform>();
    auto* button = go->AddComponent<DailyChallengeMenuButton>();
    button->Port = std::make_unique<MenuDailyPort>(view);
    button->Btn = go->GetComponent<engine::Button>();
    // Locked, the button keeps its colour (a dimmed one would leave its caption unreadable); the countdown
    // pill tells that it waits.
    button->Btn->SetTransition(engine::Selectable::Transition::None);
    // Both pills are made at the same spot, so only one should be visible at a time. At y 62 and
    // 56 high, a pill spans 34 to 90 and so straddles the top edge of the 110 high button, which
    // lies at 55.
    auto pill = [r](const std::string& name, const std::string& art) {
        engine::Image* image = ui::Picture(name, r, {200, 56}, {0, 62}, "DailyReward/" + art);
        image->SetPreserveAspect(false);
        image->SetRaycastTarget(false);
        return image->rectTransform();
    };
    engine::RectTransform* play = pill("Play", "PlayPill");
    ui::Label("Caption", play, {200, 56}, {}, "PLAY", 32);
    button->Play = play->gameObject();
    engine::RectTransform* timer = pill("Timer", "TimerPill");
    button->TimerTxt = ui::Label("TimerTxt", timer, {200, 56}, {}, "00:00:00", 32);
    button->Timer = timer->gameObject();
    engine::Image* mark = ui::Picture("Indicator", r, {56, 56}, {185, 50}, "Common/Badge");
    mark->SetRaycastTarget(false);
    button->Indicator = mark->gameObject();
    // Sets the first look of the button, so it follows the assignment of the port, the pills and
    // the mark.
    button->ChangeState();
}

}  // namespace

// Must run after BuildHome, because both the reward panel and the challenge button are looked up
// by name among the home view's children.
void BuildDailyReward(engine::RectTransform* root, engine::RectTransform* home, MenuView* view) {
    DailyRewardPopup* popup = BuildPopup(root, view);
    // The home view's daily reward panel is the control that opens the popup.
    if (engine::Transform* control = home->transform()->Find("DailyReward")) {
        // The home view makes this control as a plain panel; it becomes pressable only here, once
        // the popup it opens exists.
        auto* press = control->gameObject()->AddComponent<engine::Button>();
        press->onClick().Add(Call(popup, &DailyRewardPopup::OpenDailyRewardPopup), popup);
    }
    BuildChallengeButton(home, view);
}

}  // namespace vq::scenes
