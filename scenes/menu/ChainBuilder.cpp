// The popups of the menu's chain: the leagues notice in the scene, the parent the chain makes its loaded popups
// under, and the templates of the popups it loads by key (level-up, three ads, weekend piggy bank).

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/grants/CoinsFly.h"
#include "menu/rewards/LevelUpPopup.h"
#include "menu/rewards/ThreeAdsPopup.h"
#include "menu/rewards/WeekendPiggyPopup.h"
#include "menu/view/MenuView.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;

// Shared by AddCoinsFly, which hands the key to the fly, and RegisterChainPopups, which puts the
// icon's builder under it.
constexpr const char* CoinIconTemplate = "MenuCoinIcon";

/// The trophies and coins of the profile at the top of a reward popup; returns the coins label.
engine::Text* CountersRow(engine::RectTransform* frame, float y, engine::Text** cups) {
    // Only the height differs between the popups; the columns are fixed. The cups label goes out
    // through `cups`, which is written unchecked and so must point to a variable.
    ui::Picture("CupsIcon", frame, {70, 70}, {-300, y}, "Common/Cup");
    *cups = ui::Label("Cups", frame, {200, 60}, {-170, y}, "0", 44, c::Ink);
    ui::Picture("CoinsIcon", frame, {70, 70}, {90, y}, "Common/Coin");
    return ui::Label("Coins", frame, {220, 60}, {230, y}, "0", 44, c::Ink);
}

// Sets what the chain's popups have in common. The end point, the coins label and, where it is
// known, the start point are left to the caller, because they are widgets of the particular popup.
CoinsFly* AddCoinsFly(engine::GameObject* popup, CoinsFly::Settings settings) {
    auto* fly = popup->AddComponent<CoinsFly>();
    fly->settings = settings;
    fly->IconTemplate = CoinIconTemplate;
    return fly;
}

// Built without a parent, as a template. The components go on the popup's root, while the widgets
// go on its frame.
engine::GameObject* BuildLevelUpPopup() {
    engine::RectTransform* frame = ui::Popup("LevelUpPopup", nullptr, {900, 1150}, c::Panel);
    engine::GameObject* root = ui::PopupRoot(frame);
    auto* popup = root->AddComponent<LevelUpPopup>();
    popup->Level = ui::Label("Level", frame, {860, 100}, {0, 470}, "LEVEL 1 REACHED", 56, c::Ink);
    ui::Picture("LevelBadge", frame, {380, 380}, {0, 190}, "Menu/LevelUpStar");
    engine::Text* cups = nullptr;
    popup->Coins = CountersRow(frame, -60, &cups);
    popup->Cups = cups;
    ui::Label("RewardTitle", frame, {400, 60}, {-150, -190}, "REWARD", 44, c::Ink);
    // Serves twice: as the icon beside the prize and as the place the flying coins start from.
    engine::Image* prizeCoin = ui::Picture("CoinsStartpoint", frame, {80, 80}, {60, -190}, "Common/Coin");
    popup->WinCoins = ui::Label("WinCoins", frame, {200, 70}, {190, -190}, "0", 52, c::Ink);
    ui::Button("CollectBtn", frame, {380, 120}, {0, -420}, "COLLECT", c::Green,
               Call(popup, &LevelUpPopup::OnCloseBtnClick), popup);
    // Fields of the settings that aren't named here keep their defaults. Those that are named must
    // follow the order in which CoinsFly::Settings declares them, or the code won't compile.
    popup->Fly = AddCoinsFly(root, {.form = CoinsFly::Form::Popup, .finalWait = 1});
    popup->Fly->StartPoint = prizeCoin->gameObject();
    popup->Fly->EndPoint = popup->Coins->gameObject();
    popup->Fly->Coins = popup->Coins;
    return root;
}

/// One step of the ladder: its prize, and what it shows while active, inactive and complete.
ThreeAdsItem* BuildAdsItem(engine::RectTransform* frame, int index, ThreeAdsPopup* popup) {
    // Steps 0, 1 and 2 stand at x = -290, 0 and 290; with panels 270 wide that leaves 20 units
    // between neighbours.
    engine::Image* panel = ui::Panel("AdsItem" + std::to_string(index), frame, {270, 420},
                                     {-290.0f + 290.0f * index, -20}, engine::Color(0.86f, 0.83f, 0.74f));
    engine::RectTransform* r = panel->rectTransform();
    auto* item = panel->gameObject()->AddComponent<ThreeAdsItem>();
    ui::Picture("Coin", r, {90, 90}, {-50, 150}, "Common/Coin");
    item->Coins = ui::Label("Coins", r, {120, 70}, {60, 150}, "0", 48, c::Ink);
    item->ActiveStates.emplace_back(ui::Picture("AdIcon", r, {170, 170}, {0, 10}, "Menu/AdStep")->gameObject());
    // The button is one of the active-state objects, so it belongs only to the step that is open.
    // All three buttons call the same operation without an index, so the popup itself has to know
    // which step is current.
    item->ActiveStates.emplace_back(ui::Button("WatchBtn", r, {230, 100}, {0, -150}, "WATCH", c::Green,
                                               Call(popup, &ThreeAdsPopup::OnWatchAdBtnClick), popup)
                                        ->gameObject());
    item->InActiveStates.emplace_back(ui::Picture("Locked", r, {150, 150}, {0, -20}, "Common/Lock")->gameObject());
    item->CompleteStates.emplace_back(ui::Picture("Done", r, {170, 170}, {0, -20}, "Menu/StepDone")->gameObject());
    // Comes after the lists are filled, so that the state has its objects to work on. The first
    // step begins in state 0, the later ones in state 1.
    item->SetState(index == 0 ? 0 : 1);
    return item;
}

engine::GameObject* BuildThreeAdsPopup() {
    engine::RectTransform* frame = ui::Popup("ThreeAdsPopup", nullptr, {960, 1150}, c::Panel);
    engine::GameObject* root = ui::PopupRoot(frame);
    auto* popup = root->AddComponent<ThreeAdsPopup>();
    ui::Label("Title", frame, {900, 100}, {0, 470}, "WATCH 3 ADS", 56, c::Ink);
    ui::Label("Subtitle", frame, {900, 60}, {0, 390}, "EVERY AD PAYS COINS", 36, c::Ink);
    engine::Text* cups = nullptr;
    popup->Coins = CountersRow(frame, 300, &cups);
    popup->Cups = cups;
    // The progress bar is put together by hand: the panel is the track, its child the fill, and
    // the slider on the track drives the fill's rectangle.
    engine::Image* bar = ui::Panel("Slider", frame, {760, 30}, {0, 220}, engine::Color(0.3f, 0.3f, 0.35f));
    engine::RectTransform* fill = ui::Fill("Fill", bar->rectTransform());
    fill->gameObject()->AddComponent<engine::Image>()->SetColor(c::Gold);
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    slider->SetValue(0);
    // The bar only displays progress; the player must not be able to drag it.
    slider->SetInteractable(false);
    popup->Slider = slider;
    // The order of the list is the order of the ladder, since the same index also sets a step's
    // place and its first state.
    for (int i = 0; i < 3; ++i) popup->AdsItems.emplace_back(BuildAdsItem(frame, i, popup));
    ui::Button("CloseBtn", frame, {300, 100}, {0, -440}, "CLOSE", c::Red, Call(popup, &ThreeAdsPopup::OnCloseBtnClick),
               popup);
    popup->Fly = AddCoinsFly(root, {.form = CoinsFly::Form::Popup, .finalWait = 1});
    // Only the end point is fixed here. The other two popups also name a start point, as their
    // coins leave from one known picture.
    popup->Fly->EndPoint = popup->Coins->gameObject();
    popup->Fly->Coins = popup->Coins;
    return root;
}

engine::GameObject* BuildWeekendPiggyPopup() {
    engine::RectTransform* frame = ui::Popup("WeekendPiggyPopup", nullptr, {900, 1150}, c::Panel);
    engine::GameObject* root = ui::PopupRoot(frame);
    auto* popup = root->AddComponent<WeekendPiggyPopup>();
    ui::Label("Title", frame, {860, 100}, {0, 470}, "WEEKEND PIGGY BANK", 52, c::Ink);
    engine::Text* cups = nullptr;
    popup->Coins = CountersRow(frame, 370, &cups);
    popup->Cups = cups;

    // The full and the broken state are boxes of the same size at the same place, so just one of
    // them may be active. Breaking and declining belong to the first, collecting to the second.
    engine::RectTransform* full = ui::Box("FullState", frame, {900, 800}, {0, -130});
    engine::Image* piggy = ui::Picture("Piggy", full, {420, 420}, {0, 170}, "Menu/PiggyFull");
    ui::Label("Hint", full, {820, 60}, {0, -80}, "YOUR GAMES FILLED IT UP", 38, c::Ink);
    ui::Button("BreakBtn", full, {380, 110}, {0, -200}, "BREAK IT", c::Green,
               Call(popup, &WeekendPiggyPopup::OnBreakBtnClick), popup);
    ui::Button("LooseBtn", full, {380, 100}, {0, -330}, "NO THANKS", c::Red,
               Call(popup, &WeekendPiggyPopup::OnLooseBtnClick), popup);
    popup->FullState = full->gameObject();

    engine::RectTransform* broken = ui::Box("BrokenState", frame, {900, 800}, {0, -130});
    ui::Picture("Piggy", broken, {420, 420}, {0, 170}, "Menu/PiggyBroken");
    popup->WinCoins = ui::Label("WinCoins", broken, {820, 80}, {0, -90}, "YOU GOT 0", 52, c::Ink);
    ui::Button("CollectBtn", broken, {380, 110}, {0, -260}, "COLLECT", c::Green,
               Call(popup, &WeekendPiggyPopup::OnCloseBtnClick), popup);
    popup->BrokenState = broken->gameObject();
    // The popup opens on the full piggy bank; without this line both sets of controls would lie
    // over each other.
    broken->gameObject()->SetActive(false);

    popup->Fly = AddCoinsFly(root, {.form = CoinsFly::Form::Popup, .radius = 50, .iconScale = 0.5f, .pulseScale = 0.6f,
                                    .finalWait = 1});
    // The broken piggy has the same size and offset as the full one, so this start point matches
    // the picture in either state.
    popup->Fly->StartPoint = piggy->gameObject();
    popup->Fly->EndPoint = popup->Coins->gameObject();
    popup->Fly->Coins = popup->Coins;
    return root;
}

engine::GameObject* BuildCoinIcon() {
    auto* rect = engine::RectTransform::Create("CoinIcon");
    rect->SetSizeDelta({70, 70});
    rect->gameObject()->AddComponent<engine::Image>()->SetSprite(engine::Sprite::LoadOrPanel("Common/Coin", "Common/Coin", 70, 70));
    // Icons in flight pass over buttons; as raycast targets they could take the presses meant for
    // what lies under them.
    rect->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return rect->gameObject();
}

// Keeps the first builder registered under a key, so building the menu scene again doesn't
// register it twice.
void RegisterTemplate(const char* key, engine::Templates::Builder builder) {
    if (!engine::Templates::Has(key)) engine::Templates::Register(key, std::move(builder));
}

}  // namespace

// Has to run before the chain asks for one of these keys. Only builders are stored here; no popup
// is created yet.
void RegisterChainPopups() {
    RegisterTemplate(CoinIconTemplate, BuildCoinIcon);
    RegisterTemplate("LevelUpPopup", BuildLevelUpPopup);
    RegisterTemplate("ThreeAdsPopup", BuildThreeAdsPopup);
    RegisterTemplate("WeekendPiggyPopup", BuildWeekendPiggyPopup);
}

// Unlike the templates above, the leagues notice is created at once, under the scene's root.
// `view` and `frame` are used unchecked and must not be null.
void BuildChainPopups(engine::RectTransform* root, MenuView* view, HeaderFooterElements* frame) {
    engine::RectTransform* notice = ui::Popup("LeaguesReadyPopup", root, {860, 900}, c::Panel);
    ui::Label("Title", notice, {800, 100}, {0, 330}, "LEAGUES ARE OPEN", 56, c::Ink);
    ui::Picture("LeagueBadge", notice, {300, 300}, {0, 100}, "Leagues/League0");
    ui::Label("Text", notice, {800, 120}, {0, -140}, "PLAY A WEEKLY LEAGUE OF TEN\nAND WIN COINS", 40, c::Ink);
    ui::Button("OkBtn", notice, {300, 110}, {0, -320}, "OK", c::Green, Call(view, &MenuView::OnCloseLeagueReadyPopup),
               view);
    // The view gets the popup's root, not the inner frame that ui::Popup returned, so that showing
    // or hiding it covers the whole popup. It also joins the view's list of popups.
    view->LeaguesReadyPopup = ui::PopupRoot(notice);
    view->AllPopups.push_back(view->LeaguesReadyPopup);
    // A header without a cups label is accepted; CupsGO is then left as it was.
    if (frame->CupsTxt) view->CupsGO = frame->CupsTxt->gameObject();
    // Last under the canvas, so that what the chain loads shows over every other screen.
    view->PopupsParent = ui::Fill("PopupsParent", root)->gameObject();
}

}  // namespace vq::scenes
