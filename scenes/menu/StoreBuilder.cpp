// The store window of the menu's first tab: the panel buttons, the coins panel (the three store bonus tiles, the
// free coins, the claw machine and the premium spin), the emotes panel and the balls panel with its three
// sub-tabs, each list paged three cards at a time behind a mask; the ball and emote card templates; the two
// notices; and the free character popup's claim in its store variant.

#include <array>
#include <memory>
#include <string>

#include "app/records/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectMask2D.h"
#include "menu/characters/FreeCharacterOffer.h"
#include "menu/characters/FreeCharactersEvery36hPopup.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/grants/CoinsFly.h"
#include "menu/store/BallsShopItem.h"
#include "menu/store/BallsTabSwitchButton.h"
#include "menu/store/ClamFreeCoinsButton.h"
#include "menu/store/EmoteShopItem.h"
#include "menu/store/GameStorePort.h"
#include "menu/store/ShopPopup.h"
#include "menu/store/StoreBonusItem.h"
#include "menu/view/MenuView.h"
#include "menu/wheel/WheelPopupOpener.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;
using store::BallsShopItem;
using store::EmoteShopItem;
using store::ShopPopup;
using store::StoreBonusItem;

// The two card templates are registered under these keys, and BuildStore gives the same keys to
// the shop, so the builder and the shop must go on naming the same string.
constexpr const char* BallCardKey = "StoreBallCard";
constexpr const char* EmoteCardKey = "StoreEmoteCard";
// One card's step in a list. The cards are 280 wide, so a pitch of 300 leaves 20 between
// neighbours, and three pitches make the 900 of the mask in PagedList. PageStartX is derived from
// it as well.
constexpr float CardPitch = 300;

std::shared_ptr<engine::Sprite> Art(const std::string& name, int w, int h) {
    const std::string path = "Store/" + name;
    return engine::Sprite::LoadOrPanel(path, path, w, h);
}

// Turns off hit testing for pictures laid over a button, so a tap goes through them to the button
// beneath. It hands the image back so that the call can wrap a ui::Picture in one expression.
engine::Image* NoHits(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

/// A card's button over the whole card, drawn as its picture.
engine::Button* CardButton(engine::RectTransform* card, std::function<void()> onClick, engine::Component* owner) {
    auto* button = card->gameObject()->AddComponent<engine::Button>();
    button->onClick().Add(std::move(onClick), owner);
    return button;
}

// Builds one ball card with no parent and returns its root; this is the builder registered under
// BallCardKey. The three parts are stacked without overlap inside a height of 420: the top strip
// spans 110 to 200, the ball -95 to 95 and the bottom strip -200 to -110. A taller strip or ball
// has to be checked against these edges.
engine::GameObject* BuildBallCard() {
    engine::Image* bg = ui::Picture("BallCard", nullptr, {280, 420}, {}, "Store/CardBg");
    bg->SetPreserveAspect(false);
    engine::RectTransform* card = bg->rectTransform();
    auto* item = card->gameObject()->AddComponent<BallsShopItem>();
    // The click handler holds a Ref and tests it before the call, so a click with an empty
    // reference does nothing.
    engine::Ref<BallsShopItem> ref = item;
    CardButton(card, [ref] { if (ref) ref->OnClick(); }, item);
    // The position in these arrays is what tells the pictures apart: bought, required, free on
    // top, and price strip, no price below. Reordering them changes what an index means to the
    // item.
    item->TopSprites = {Art("TopBought", 280, 90), Art("TopRequired", 280, 90), Art("TopFree", 280, 90)};
    item->BotSprites = {Art("PriceStrip", 280, 90), Art("NoPrice", 280, 90)};
    item->Top = NoHits(ui::Picture("Top", card, {260, 90}, {0, 155}, "Store/TopRequired"));
    item->Top->SetPreserveAspect(false);
    item->TopText = ui::Label("TopText", item->Top->rectTransform(), {190, 36}, {-30, 20}, "required", 24);
    item->CupsPriceTxt = ui::Label("CupsPriceTxt", item->Top->rectTransform(), {120, 40}, {-30, -18}, "0", 30);
    // The calendar and the cup share one place at the right end of the top strip, so they would
    // cover each other if both were on. They are kept as game objects, which lets each be switched
    // separately from the strip and its texts.
    item->Calendar = NoHits(ui::Picture("Calendar", item->Top->rectTransform(), {64, 64}, {92, 0}, "Store/Calendar"))->gameObject();
    item->CupsIcon = NoHits(ui::Picture("CupIcon", item->Top->rectTransform(), {56, 56}, {92, 0}, "Common/Cup"))->gameObject();
    item->Bg = NoHits(ui::Picture("Ball", card, {190, 190}, {0, 0}, "Balls/Classic"));
    item->Bot = NoHits(ui::Picture("Bot", card, {260, 90}, {0, -155}, "Store/PriceStrip"));
    item->Bot->SetPreserveAspect(false);
    item->CoinsIcon = NoHits(ui::Picture("CoinIcon", item->Bot->rectTransform(), {56, 56}, {-75, 0}, "Common/Coin"))->gameObject();
    item->CoinsPriceTxt = ui::Label("CoinsPriceTxt", item->Bot->rectTransform(), {150, 60}, {30, 0}, "0", 36);
    return card->gameObject();
}

// The emote card follows the ball card's pattern but is 380 high and has no top strip, so the
// picture is raised to y 50 and fills -60 to 160, clear of the bottom strip at -180 to -90.
engine::GameObject* BuildEmoteCard() {
    engine::Image* bg = ui::Picture("EmoteCard", nullptr, {280, 380}, {}, "Store/CardBg");
    bg->SetPreserveAspect(false);
    engine::RectTransform* card = bg->rectTransform();
    auto* item = card->gameObject()->AddComponent<EmoteShopItem>();
    engine::Ref<EmoteShopItem> ref = item;
    CardButton(card, [ref] { if (ref) ref->OnClick(); }, item);
    // Index 0 is the price strip, as on the ball card, but index 1 is the bought picture here,
    // where the ball card has its no-price strip.
    item->BotSprites = {Art("PriceStrip", 280, 90), Art("Bought", 280, 90)};
    item->Emote = NoHits(ui::Picture("Emote", card, {220, 220}, {0, 50}, "Emotes/Emote0"));
    item->Bot = NoHits(ui::Picture("Bot", card, {260, 90}, {0, -135}, "Store/PriceStrip"));
    item->Bot->SetPreserveAspect(false);
    item->CoinsIcon = NoHits(ui::Picture("CoinIcon", item->Bot->rectTransform(), {56, 56}, {-75, 0}, "Common/Coin"))->gameObject();
    item->CoinsPriceTxt = ui::Label("CoinsPriceTxt", item->Bot->rectTransform(), {150, 60}, {30, 0}, "0", 36);
    return card->gameObject();
}

/// A masked strip of three cards with the arrows that page it; returns the list the cards go into.
engine::RectTransform* PagedList(const std::string& name, engine::RectTransform* parent, float y, float height,
                                 std::function<void()> left, std::function<void()> right, engine::Component* owner) {
    // The mask runs from -450 to 450. The content starts one pitch to the left, so cards placed at
    // 0, 300 and 600 inside it appear at -300, 0 and 300. The outer cards then end at -440 and
    // 440, which leaves 10 units to the mask's edge on both sides.
    engine::RectTransform* view = ui::Box(name, parent, {900, height}, {0, y});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = ui::Box(name + "Content", view, {10, 10}, {-CardPitch, 0});
    for (bool toRight : {false, true}) {
        // The arrows are children of the parent and not of the masked view: at 495 with a width of
        // 80 they cover 455 to 535, beyond the mask's edge at 450, and would be cut away inside
        // it.
        engine::Button* b = ui::Button(toRight ? name + "Right" : name + "Left", parent, {80, 150},
                                       {toRight ? 495.0f : -495.0f, y}, "", c::Deep, toRight ? right : left, owner);
        NoHits(ui::Picture("Arrow", ui::Rect(b), {80, 150}, {}, toRight ? "Store/ArrowRight" : "Store/ArrowLeft"));
    }
    return content;
}

// Builds one bonus tile with its button, its overlays and its own coin flight. The type picks both
// the title and the picture, so it must be 0, 1 or 2. The frame is read without a test and must
// not be null.
StoreBonusItem* BuildBonusTile(engine::RectTransform* panel, int type, float x, HeaderFooterElements* frame,
                               const std::shared_ptr<store::StorePort>& port) {
    static const std::array<const char*, 3> titles = {"DAILY COINS", "CHARACTER", "10 COINS"};
    static const std::array<const char*, 3> pictures = {"Store/BonusCoins", "Store/BonusCharacter", "Store/BonusAnyTime"};
    engine::Image* bg = ui::Panel("StoreBonus" + std::to_string(type), panel, {320, 380}, {x, 290}, c::Deep);
    engine::RectTransform* tile = bg->rectTransform();
    auto* item = tile->gameObject()->AddComponent<StoreBonusItem>();
    item->Port = port;
    auto* button = tile->gameObject()->AddComponent<engine::Button>();
    button->onClick().Add(Call(item, &StoreBonusItem::OnStoreBonusButtonClick), item);
    item->Button = button;
    ui::Label("Title", tile, {300, 60}, {0, 145}, titles[static_cast<std::size_t>(type)], 34);
    NoHits(ui::Picture("Picture", tile, {180, 180}, {0, 20}, pictures[static_cast<std::size_t>(type)]));
    item->AdImg = NoHits(ui::Picture("AdImg", tile, {70, 56}, {110, 60}, "Menu/AdVideo"))->gameObject();
    // The block covers the whole tile and is made after the title, the picture and the ad mark, so
    // it draws over them; the bottom text is made later still and stays readable on top. As the
    // block takes no hits, it does not itself keep taps from the tile's button.
    item->Block = NoHits(ui::Picture("Block", tile, {320, 380}, {}, "Store/Block"))->gameObject();
    item->BottomText = ui::Label("BottomText", tile, {300, 60}, {0, -140}, "FREE", 38);
    auto* fly = tile->gameObject()->AddComponent<CoinsFly>();
    // The wait at the end of the flight comes from the item's own constant, so the animation and
    // the item's timing change together.
    fly->settings = {.form = CoinsFly::Form::Header, .finalWait = StoreBonusItem::CoinsFlyWait};
    fly->IconTemplate = "MenuCoinIcon";
    fly->HeaderFooterElements = frame;
    fly->StartPoint = tile->gameObject();
    // The coins fly from the tile to the frame's coin counter. A frame without that label leaves
    // the end point null.
    fly->EndPoint = frame->CoinsTxt ? frame->CoinsTxt->gameObject() : nullptr;
    item->Fly = fly;
    return item;
}

void BuildCoinsPanel(engine::RectTransform* panel, ShopPopup* shop, HeaderFooterElements* frame, MenuView* view,
                     FreeCharacterOffer* offer, const std::shared_ptr<store::StorePort>& port) {
    ui::Label("Title", panel, {900, 70}, {0, 530}, "STORE BONUSES", 50);
    // The tiles are added in the order of their type, at x -345, 0 and 345, which leaves 25
    // between tiles 320 wide. The order matters below, where index 1 is taken as the character
    // tile.
    for (int type = 0; type < 3; ++type)
        shop->StoreBonusItems.emplace_back(BuildBonusTile(panel, type, -345.0f + 345.0f * type, frame, port));
    // The character bonus shows its character in the free character popup's store variant, whose claim is
    // the tile's.
    if (offer && offer->FreeCharactersPopup) {
        // This part is optional: with no offer or no popup, the character tile is still built, but
        // it gets no popup, no character pictures and no claim button.
        FreeCharactersEvery36hPopup* popup = offer->FreeCharactersPopup.get();
        StoreBonusItem* tile = shop->StoreBonusItems[1].get();
        tile->CharacterPopup = popup;
        // The keys are added by rising id, so the index in the list is the character's id.
        for (int id = 0; id < DataAssets::CharacterCount; ++id) tile->CharacterImgSprites.push_back(CharacterImageKey(id));
        // The claim button is put under the popup's StoreItems, so it shows and hides with them,
        // while its click goes to the store tile and not to the popup. Without StoreItems or their
        // rect, no button is made.
        if (auto* items = popup->StoreItems ? popup->StoreItems->GetComponent<engine::RectTransform>() : nullptr)
            ui::Button("ClaimBtn", items, {360, 110}, {0, -320}, "CLAIM", c::Green,
                       Call(tile, &StoreBonusItem::OnClaimCharacterClick), tile, 48);
    }

    // Ten free coins every two hours.
    engine::Button* free = ui::Button("ClaimFreeCoinsBtn", panel, {480, 110}, {0, 20}, "10 FREE COINS", c::Gold, {}, shop);
    auto* claim = free->gameObject()->AddComponent<store::ClamFreeCoinsButton>();
    claim->Btn = free;
    claim->Port = port;
    // The button was created with an empty handler because the claim component sits on the
    // button's own object and can exist only after it. The real handler is added here, once the
    // component is there.
    free->onClick().Add(Call(claim, &store::ClamFreeCoinsButton::OnClaimFreeCoinsClick), claim);
    // The timer panel has the button's full size and is its child, so while it is on it covers the
    // caption with the countdown. It is switched off below, which leaves the button's caption
    // showing at first.
    engine::Image* timerBg = ui::Panel("TimerBg", ui::Rect(free), {480, 110}, {}, c::Deep);
    claim->TimerBg = timerBg->gameObject();
    claim->TimerTxt = ui::Label("TimerTxt", timerBg->rectTransform(), {440, 90}, {}, "00:00:00", 44);
    timerBg->gameObject()->SetActive(false);
    auto* fly = free->gameObject()->AddComponent<CoinsFly>();
    fly->settings = {.form = CoinsFly::Form::Header, .finalWait = store::ClamFreeCoinsButton::CoinsFlyWait};
    fly->IconTemplate = "MenuCoinIcon";
    fly->HeaderFooterElements = frame;
    fly->StartPoint = free->gameObject();
    fly->EndPoint = frame->CoinsTxt ? frame->CoinsTxt->gameObject() : nullptr;
    claim->Fly = fly;

    // The two mini-games: the claw machine (its loader sits on the store window) and the premium spin.
    BuildClawMachineButton(frame, view->PopupsParent.get(), panel, {-260, -290});
    NoHits(ui::Picture("PremiumSpinIcon", panel, {260, 260}, {260, -250}, "Store/PremiumWheel"));
    // This button opens no wheel itself. It calls the shop, and the wheel is opened by the handler
    // that BuildStore adds to the shop's PremiumSpin event.
    engine::Button* spin = ui::Button("PremiumSpinBtn", panel, {440, 120}, {260, -480}, "PREMIUM SPIN", c::Green,
                                      Call(shop, &ShopPopup::OnPremiumSpinClick), shop);
    shop->PremiumSpinBtn = spin;
    shop->PremiumSpinAdImg = NoHits(ui::Picture("AdImg", ui::Rect(spin), {70, 56}, {180, 40}, "Menu/AdVideo"))->gameObject();
}

void BuildEmotesPanel(engine::RectTransform* panel, ShopPopup* shop) {
    ui::Label("Title", panel, {900, 70}, {0, 530}, "EMOTES", 50);
    // A list height of 400 leaves 10 units above and below a card 380 high; a lower mask would cut
    // the cards.
    shop->EmotesParent = PagedList("EmoteView", panel, 200, 400, Call(shop, &ShopPopup::ScrollEmotesLeft),
                                   Call(shop, &ShopPopup::ScrollEmotesRight), shop);
    ui::Label("Hint", panel, {900, 60}, {0, -90}, "EMOTES ARE YOURS TO SEND IN EVERY MATCH", 30);
}

// Builds the three sub-tabs in the order common, premium, event. The same index serves the names,
// the lists, the switch buttons and the number given to SwitchBallsTab, so a change of order has
// to be made in all of them.
void BuildBallsPanel(engine::RectTransform* panel, ShopPopup* shop) {
    static const std::array<const char*, 3> names = {"COMMON", "PREMIUM", "EVENT"};
    std::array<engine::RectTransform*, 3> lists{};
    for (int tab = 0; tab < 3; ++tab) {
        const std::string n = names[static_cast<std::size_t>(tab)];
        // PagedList puts its arrows beside the masked view, not inside it. The holder gathers
        // both, so that switching one object, the Tab below, takes the whole list with its arrows.
        engine::RectTransform* holder = ui::Box(n + "Balls", panel, {1080, 480}, {0, 160});
        // All three lists share the same two scroll handlers, which carry no tab number, so the
        // shop itself has to know which list is to move.
        lists[static_cast<std::size_t>(tab)] = PagedList(n + "BallsView", holder, 0, 440, Call(shop, &ShopPopup::ScrollBallsLeft),
                                                         Call(shop, &ShopPopup::ScrollBallsRight), shop);
        engine::Image* bg = ui::Picture(n + "Tab", panel, {320, 100}, {-340.0f + 340.0f * tab, 530}, "Store/SubTabOff");
        bg->SetPreserveAspect(false);
        auto* button = bg->gameObject()->AddComponent<engine::Button>();
        button->onClick().Add([ref = engine::Ref<ShopPopup>(shop), tab] { if (ref) ref->SwitchBallsTab(tab); }, shop);
        auto* sub = bg->gameObject()->AddComponent<store::BallsTabSwitchButton>();
        sub->Bg = bg;
        sub->BgSprites = {Art("SubTabOff", 320, 100), Art("SubTabOn", 320, 100)};
        // The same name is written twice in one place, at size 38 for the active state and 34 for
        // the inactive one. Both labels, and all three holders, are left on here: this function
        // chooses no starting tab.
        sub->Active = ui::Label("Active", bg->rectTransform(), {300, 80}, {}, n, 38)->gameObject();
        sub->Inactive = ui::Label("Inactive", bg->rectTransform(), {300, 80}, {}, n, 34)->gameObject();
        sub->Tab = holder->gameObject();
        shop->BallsTabSwitchButtons.emplace_back(sub);
    }
    shop->CommonBallsParent = lists[0];
    shop->PremiumBallsParent = lists[1];
    shop->EventBallsParent = lists[2];
    ui::Label("Hint", panel, {900, 60}, {0, -150}, "TAP A BALL YOU OWN TO THROW IT", 34);
}

// Builds the two notices under the root and not under the store window, so they do not depend on
// the window's own active state. Both are complete but switched off when this returns.
void BuildNotices(engine::RectTransform* root, ShopPopup* shop) {
    engine::RectTransform* trophies = ui::Popup("NotEnoughTrophiesPopup", root, {860, 520}, c::Panel);
    shop->NotEnoughTrophiesPopup = ui::PopupRoot(trophies);
    // The event text and the cups text occupy the same rectangle and both start switched on, so
    // one of them has to be turned off before the notice is shown, or they print over each other.
    shop->NotEnoughEventWins =
        ui::Label("NotEnoughEventWins", trophies, {800, 160}, {0, 90}, "WIN MORE DAILY EVENTS TO GET THIS BALL", 44, c::Ink)
            ->gameObject();
    shop->NotEnoughCups =
        ui::Label("NotEnoughCups", trophies, {800, 160}, {0, 90}, "WIN MORE CUPS TO GET THIS BALL", 44, c::Ink)->gameObject();
    ui::Button("OkBtn", trophies, {300, 110}, {0, -150}, "OK", c::Green, Call(shop, &ShopPopup::CloseNotEnoughTrophiesPopup),
               shop, 48);
    shop->NotEnoughTrophiesPopup->SetActive(false);

    engine::RectTransform* coins = ui::Popup("NotEnoughCoinsPopup", root, {860, 520}, c::Panel);
    shop->NotEnoughCoinsPopup = ui::PopupRoot(coins);
    // Two handles are kept for this notice: the popup's root, which is switched on and off, and
    // the frame inside it.
    shop->NotEnoughCoinsFrame = coins->gameObject();
    shop->NotEnoughCoinsPopupText =
        ui::Label("NotEnoughCoinsPopupText", coins, {800, 160}, {0, 90}, "NOT ENOUGH COINS", 44, c::Ink);
    ui::Button("OkBtn", coins, {300, 110}, {0, -150}, "OK", c::Green, Call(shop, &ShopPopup::CloseNotEnoughCoinsPopup),
               shop, 48);
    shop->NotEnoughCoinsPopup->SetActive(false);
}

// A key that is already taken keeps its first builder, so building the store a second time does
// not register the cards again.
void Register(const std::string& key, engine::Templates::Builder builder) {
    if (!engine::Templates::Has(key)) engine::Templates::Register(key, std::move(builder));
}

}  // namespace

// Fills the frame's existing shop window and returns its ShopPopup. Without a window it returns
// null before anything is registered or created, so the caller must be ready for null. The frame
// and the view are used without a test, while the offer may be null.
ShopPopup* BuildStore(engine::RectTransform* root, HeaderFooterElements* frame, MenuView* view, FreeCharacterOffer* offer) {
    engine::GameObject* window = frame->ShopWindow.get();
    if (!window) return nullptr;
    Register(BallCardKey, BuildBallCard);
    Register(EmoteCardKey, BuildEmoteCard);
    auto* rect = window->GetComponent<engine::RectTransform>();
    // One port is shared by the shop, the three bonus tiles and the free coins button. Each holds
    // a shared pointer, so the port lives as long as any of them keeps it.
    auto port = std::make_shared<store::GameStorePort>(frame);
    auto* shop = window->AddComponent<ShopPopup>();
    shop->Port = port;
    shop->BallCardTemplate = BallCardKey;
    shop->EmoteCardTemplate = EmoteCardKey;
    shop->CardPitch = CardPitch;
    // This must equal the x at which PagedList places the content, -300, or paging would start
    // from a different place than the one the list was built at.
    shop->PageStartX = -CardPitch;

    // The background is made before the buttons and the tabs, so they draw over it, and it takes
    // no hits.
    engine::Image* panel = ui::Picture("Panel", rect, {1060, 1280}, {0, -90}, "Store/PanelCoins");
    panel->SetPreserveAspect(false);
    NoHits(panel);
    shop->Panel = panel;
    // The order coins, emotes, balls is that of the panel buttons' ids and of the three tab boxes
    // below.
    shop->PanelSprites = {Art("PanelCoins", 520, 640), Art("PanelEmotes", 520, 640), Art("PanelBalls", 520, 640)};
    static const std::array<const char*, 3> panelNames = {"COINS", "EMOTES", "BALLS"};
    for (int id = 0; id < 3; ++id)
        ui::Button(std::string(panelNames[static_cast<std::size_t>(id)]) + "PanelBtn", rect, {320, 100},
                   {-340.0f + 340.0f * id, 650}, panelNames[static_cast<std::size_t>(id)], c::Orange,
                   [ref = engine::Ref<ShopPopup>(shop), id] { if (ref) ref->OnPanelBtnClick(id); }, shop, 44);
    std::array<engine::RectTransform*, 3> panels{};
    static const std::array<const char*, 3> tabNames = {"CoinsTab", "EmotionsTab", "BallsTab"};
    // The three tabs fill the same area, so one at a time may be on. The emotes and balls tabs are
    // switched off after their contents are built, and the coins tab stays as the opening one.
    for (int id = 0; id < 3; ++id) panels[static_cast<std::size_t>(id)] = ui::Box(tabNames[static_cast<std::size_t>(id)], rect, {1080, 1280}, {0, -90});
    shop->CoinsTab = panels[0]->gameObject();
    shop->EmotionsTab = panels[1]->gameObject();
    shop->BallsTab = panels[2]->gameObject();
    BuildCoinsPanel(panels[0], shop, frame, view, offer, port);
    BuildEmotesPanel(panels[1], shop);
    BuildBallsPanel(panels[2], shop);
    shop->EmotionsTab->SetActive(false);
    shop->BallsTab->SetActive(false);
    BuildNotices(root, shop);

    // The premium spin's ad paid out: the special wheel.
    auto* opener = view->gameObject()->GetComponent<WheelPopupOpener>();
    // An opener already on the view is reused, so the view does not collect a second one; its
    // popup parent is set in either case.
    if (!opener) opener = view->gameObject()->AddComponent<WheelPopupOpener>();
    opener->PopupsParent = view->PopupsParent;
    // The flag is passed on unchanged, so whoever raises the event decides whether the special
    // wheel opens.
    shop->PremiumSpin.Add([ref = engine::Ref<WheelPopupOpener>(opener)](bool special) {
        if (ref) ref->OpenWheelPopup(special);
    }, opener);
    return shop;
}

}  // namespace vq::scenes
