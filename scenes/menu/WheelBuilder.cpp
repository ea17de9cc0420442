// The lucky wheel popup the menu loads by key (the wheel of twelve pieces with its ring, rays and pointer, the
// header showing the piece at the pointer, the turn button and the reward panel with its two groups of claim
// buttons), its piece template, and the home view's lucky-wheel button with its countdown.

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleSystem.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/store/GameStorePort.h"
#include "menu/view/MenuView.h"
#include "menu/wheel/GameController.h"
#include "menu/wheel/LuckyWheelButton.h"
#include "menu/wheel/LuckyWheelPopup.h"
#include "menu/wheel/PieceObject.h"
#include "menu/wheel/Stopper.h"
#include "menu/wheel/WheelPopupOpener.h"
#include "menu/wheel/WheelPrizes.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;
using FortuneWheel::GameController;
using FortuneWheel::PieceFeatures;
using FortuneWheel::PieceObject;
using FortuneWheel::RewardEnum;
using FortuneWheel::SpecialRewardEnum;
using FortuneWheel::WheelPrizes;

// Both the template registration and the controller's PieceTemplate use this constant. If the two
// strings differed, the key held by the controller would no longer name the piece registered here.
constexpr const char* PieceKey = "LuckyWheelPiece";
// WheelSize is the wheel's diameter and WheelY the height of its middle in the popup frame. Rays,
// ring, hub and pointer are all placed from WheelY, so they move with the wheel, while the header,
// title and buttons have fixed positions and do not.
constexpr float WheelSize = 820, WheelY = 80;

std::shared_ptr<engine::Sprite> Art(const std::string& path, int w, int h) {
    return engine::Sprite::LoadOrPanel(path, path, w, h);
}

// Keeps a decorative image from catching taps meant for a button beneath it. It returns the same
// pointer so that it can wrap a Picture call inside an assignment.
engine::Image* NoHits(engine::Image* image) {
    image->SetRaycastTarget(false);
    return image;
}

/// One piece: its wedge pointing left from the wheel's middle, and the prize upright when the piece is at the
/// pointer (a quarter turn back from its own direction).
engine::GameObject* BuildPiece() {
    // The small box serves as the pivot: its origin is the wheel's middle, and wedge and prize
    // hang from it by offsets. Turning this one rect therefore swings both around the wheel.
    engine::RectTransform* rect = ui::Box("Piece", nullptr, {10, 10});
    auto* piece = rect->gameObject()->AddComponent<PieceObject>();
    // The wedge is 820 / 2 = 410 wide and centred at x = -205, so it runs from x = -410 at the rim
    // to x = 0 at the middle. A change to WheelSize moves the wedge but not the prize, whose
    // offset of -290 is fixed.
    piece->backgroundImage =
        NoHits(ui::Picture("Background", rect, {WheelSize / 2, 220}, {-WheelSize / 4, 0}, "Wheel/PieceA"));
    piece->backgroundImage->SetPreserveAspect(false);
    engine::RectTransform* prize = ui::Box("Prize", rect, {160, 220}, {-290, 0});
    // With this quarter turn the prize's own up direction points outwards to the rim. The icon at
    // y = 40 lands at x = -330 and the amount at y = -50 lands at x = -240, nearer the middle.
    // When the piece itself is turned by -90 to stand at the top, the two turns cancel out.
    prize->transform()->SetLocalEulerAngles({0, 0, 90});
    piece->rewardIcon = NoHits(ui::Picture("Icon", prize, {100, 100}, {0, 40}, "Wheel/Coins"));
    piece->rewardAmount = ui::Label("Amount", prize, {160, 50}, {0, -50}, "0", 34);
    // This label lies exactly over rewardAmount, so the two texts overprint each other if both are
    // visible.
    piece->specialRewardAmount = ui::Label("SpecialAmount", prize, {160, 50}, {0, -50}, "0", 34);
    return rect->gameObject();
}

/// The prize icons: coins for the coin prizes, a character's portrait for one play, the four for all of them.
std::shared_ptr<engine::Sprite> NormalIcon(int prize) {
    // The tests run from low to high and depend on that order: 0 to 6 are coins, and 7 to 10 count
    // the portraits backwards, so prize 7 takes portrait 3 and prize 10 takes portrait 0. Anything
    // from 11 up gets the group picture.
    if (prize < 7) return Art("Wheel/Coins", 200, 200);
    if (prize < 11) return Art(CharacterPortrait(10 - prize), 256, 256);
    return Art("Wheel/AllCharacters", 185, 145);
}

// Fills two kinds of list with different orders: the piece lists follow the places on the wheel,
// the icon lists follow the prize numbers.
void FillTables(GameController* wheel) {
    for (int k = 0; k < WheelPrizes::Count; ++k) {
        // k is a place on the wheel and prize is what lies there. Amounts and weights are looked
        // up by prize, never by k; mixing them up would give a piece another prize's amount or
        // chance. Both modes use the same prize number at the same place.
        const int prize = WheelPrizes::PrizeOfPiece(k);
        const auto id = static_cast<std::size_t>(prize);
        PieceFeatures normal, special;
        normal.rewardCategory = static_cast<RewardEnum>(prize);
        normal.rewardAmount = WheelPrizes::PrizeCount()[id];
        normal.rewardChance = WheelPrizes::Weights(false)[id];
        // Even places get A and odd places B. With twelve pieces the last one, 11, is B and meets
        // piece 0, which is A, so the pattern closes; an odd count would put two A pieces side by
        // side.
        normal.backgroundSprite = Art(k % 2 ? "Wheel/PieceB" : "Wheel/PieceA", 410, 220);
        special.specialRewardCategory = static_cast<SpecialRewardEnum>(prize);
        special.rewardAmount = WheelPrizes::PrizeCountSpecial()[id];
        special.rewardChance = WheelPrizes::Weights(true)[id];
        special.backgroundSprite = Art(k % 2 ? "Wheel/PiecePremiumB" : "Wheel/PiecePremiumA", 410, 220);
        wheel->PiecesOfWheel.push_back(normal);
        wheel->SpecialPiecesOfWheel.push_back(special);
    }
    for (int prize = 0; prize < WheelPrizes::Count; ++prize) {
        // Each entry carries both category fields, but the one cast from prize identifies it. The
        // other holds the same constant throughout its list and cannot tell entries apart.
        wheel->categoryIcons.push_back({static_cast<RewardEnum>(prize), SpecialRewardEnum::Coins500, NormalIcon(prize)});
        wheel->specialCategoryIcons.push_back(
            {RewardEnum::Coins10, static_cast<SpecialRewardEnum>(prize), Art("Wheel/CoinsPremium", 200, 200)});
    }
}

void BuildRewardPanel(engine::RectTransform* frame, GameController* wheel, LuckyWheelPopup* popup) {
    engine::RectTransform* panel = ui::Popup("RewardPanel", frame, {900, 820}, c::Panel);
    ui::Label("Title", panel, {820, 90}, {0, 320}, "YOU WON", 60, c::Ink);
    engine::RectTransform* coins = ui::Box("CoinsPrizeTab", panel, {820, 260}, {0, 120});
    NoHits(ui::Picture("CoinsIcon", coins, {180, 180}, {-150, 0}, "Wheel/Coins"));
    wheel->CoinsPrizeTxt = ui::Label("CoinsPrizeTxt", coins, {360, 110}, {150, 0}, "0", 80, c::Ink);
    wheel->CoinsPrizeTab = coins->gameObject();
    // Shares its centre with the coins tab, so the two prizes would cover each other if both tabs
    // were active.
    engine::RectTransform* characters = ui::Box("CharactersPrizeTab", panel, {820, 300}, {0, 120});
    wheel->CharactersPrizeImg = NoHits(ui::Picture("CharactersPrizeImg", characters, {200, 200}, {}, "Wheel/AllCharacters"));
    wheel->CharactersPrizeTab = characters->gameObject();

    engine::RectTransform* first = ui::Box("FirstSpinBtns", panel, {860, 300}, {0, -230});
    ui::Button("ClaimBtn", first, {360, 120}, {-200, 0}, "CLAIM", c::Green, Call(popup, &LuckyWheelPopup::OnClaimBtnClick),
               popup, 48);
    engine::Button* again = ui::Button("ClaimAndSpinBtn", first, {400, 120}, {200, 0}, "SPIN AGAIN", c::Orange,
                                       Call(popup, &LuckyWheelPopup::OnClaimAndSpinBtnClick), popup, 40);
    NoHits(ui::Picture("AdImg", ui::Rect(again), {60, 48}, {170, 44}, "Menu/AdVideo"));
    wheel->FirstSpinBtns = first->gameObject();

    // Occupies the same place as FirstSpinBtns, with the same claim button and handler; the groups
    // differ in their right-hand button. Showing both would stack the buttons.
    engine::RectTransform* second = ui::Box("SecondSpinBtns", panel, {860, 300}, {0, -230});
    ui::Button("ClaimBtn", second, {360, 120}, {-200, 0}, "CLAIM", c::Green, Call(popup, &LuckyWheelPopup::OnClaimBtnClick),
               popup, 48);
    engine::Button* x2 = ui::Button("Claimx2Btn", second, {400, 120}, {200, 0}, "CLAIM X2", c::Orange,
                                    Call(popup, &LuckyWheelPopup::OnClaimX2BtnClick), popup, 44);
    NoHits(ui::Picture("AdImg", ui::Rect(x2), {60, 48}, {170, 44}, "Menu/AdVideo"));
    // Kept apart from its group so that doubling can be switched off while the plain claim button
    // stays.
    wheel->Claimx2Btn = x2->gameObject();
    wheel->SecondSpinBtns = second->gameObject();

    // Beside the panel, not in it: the claim puts the panel away as the confetti starts.
    auto* confetti = ui::Box("Confetti", frame, {10, 10}, {0, 120})->gameObject()->AddComponent<engine::ParticleSystem>();
    // Without these two settings the effect would start by itself on activation and then repeat,
    // instead of giving one burst when it is played.
    confetti->main().playOnAwake = false;
    confetti->main().loop = false;
    wheel->confetiEffect = confetti;
    wheel->popupPanel = ui::PopupRoot(panel);
    wheel->popupPanel->SetActive(false);
}

engine::GameObject* BuildLuckyWheelPopup() {
    engine::RectTransform* frame = ui::Popup("LuckyWheelPopup", nullptr, {1040, 1760}, c::Deep);
    engine::GameObject* root = ui::PopupRoot(frame);
    auto* popup = root->AddComponent<LuckyWheelPopup>();
    auto* wheel = root->AddComponent<GameController>();
    // Popup and controller share ownership of one port, so both work on the same store connection.
    // When no MenuView exists, the port is built with a null header and footer.
    auto port = std::make_shared<store::GameStorePort>(MenuView::Instance() ? MenuView::Instance()->HeaderFooterElements.get()
                                                                            : nullptr);
    popup->Port = port;
    popup->WheelController = wheel;
    wheel->Port = port;
    wheel->PieceTemplate = PieceKey;
    ui::Label("Title", frame, {900, 90}, {0, 800}, "LUCKY WHEEL", 64);
    wheel->Rays = NoHits(ui::Picture("Rays", frame, {1000, 1000}, {0, WheelY}, "Wheel/Rays"));
    // Left empty here: the controller receives this parent and the template key, while the pieces'
    // data comes from FillTables.
    wheel->wheelParent = ui::Box("Wheel", frame, {WheelSize, WheelSize}, {0, WheelY});
    wheel->Ring = NoHits(ui::Picture("Ring", frame, {WheelSize + 60, WheelSize + 60}, {0, WheelY}, "Wheel/Ring"));
    NoHits(ui::Picture("Hub", frame, {120, 120}, {0, WheelY}, "Wheel/Icon"));
    // The pointer's centre is at 80 + 410 + 10 = 500 and it is 120 high, so it reaches from 440 to
    // 560. The wheel's top edge is at 490, which leaves the tip 50 units inside the rim.
    engine::Image* pointer = NoHits(ui::Picture("Stopper", frame, {90, 120}, {0, WheelY + WheelSize / 2 + 10}, "Wheel/Pointer"));
    auto* stopper = pointer->gameObject()->AddComponent<FortuneWheel::Stopper>();
    stopper->WheelController = wheel;
    FillTables(wheel);
    // The piece at the pointer, over the wheel's rays.
    wheel->rewardImageHeader = NoHits(ui::Picture("RewardImage", frame, {128, 128}, {-90, 630}, "Wheel/Coins"));
    wheel->rewardTextHeader = ui::Label("RewardText", frame, {260, 90}, {110, 630}, "0", 64);

    engine::Button* turn = ui::Button("TurnBtn", frame, {460, 130}, {0, -500}, "SPIN", c::Green,
                                      Call(popup, &LuckyWheelPopup::SpinWheel), popup, 52);
    wheel->turnButton = turn;
    wheel->TurnButtonTxt = turn->GetComponentInChildren<engine::Text>(true);
    ui::Button("CloseBtn", frame, {300, 100}, {0, -680}, "CLOSE", c::Grey, Call(popup, &LuckyWheelPopup::OnCloseBtnClick),
               popup, 40);
    BuildRewardPanel(frame, wheel, popup);
    // Hidden last, once every reference is wired. The popup is returned inactive and stays unseen
    // until something activates it.
    root->SetActive(false);
    return root;
}

}  // namespace

void RegisterLuckyWheel() {
    // Registers the build functions without running them. The checks let this be called again
    // without registering a key twice.
    if (!engine::Templates::Has(PieceKey)) engine::Templates::Register(PieceKey, BuildPiece);
    if (!engine::Templates::Has("LuckyWheelPopup")) engine::Templates::Register("LuckyWheelPopup", BuildLuckyWheelPopup);
}

void BuildLuckyWheelButton(engine::RectTransform* home, MenuView* view) {
    // A view that already has an opener keeps it, so building the button again adds no second one;
    // its parent is refreshed either way.
    auto* opener = view->gameObject()->GetComponent<WheelPopupOpener>();
    if (!opener) opener = view->gameObject()->AddComponent<WheelPopupOpener>();
    opener->PopupsParent = view->PopupsParent;
    // The click handler is added further down because it needs the LuckyWheelButton component,
    // which can only be attached once this button's object exists. The caption is empty because
    // the two faces below supply the text.
    engine::Button* btn = ui::Button("LuckyWheelBtn", home, {300, 110}, {-360, -600}, "", c::Deep, {}, view);
    auto* button = btn->gameObject()->AddComponent<LuckyWheelButton>();
    button->Btn = btn;
    button->Port = std::make_shared<store::GameStorePort>(view->HeaderFooterElements.get());
    btn->onClick().Add(Call(button, &LuckyWheelButton::OnLuckyWheelBtnClick), button);
    // The opener is held through a Ref and tested on each call, so an event raised after the
    // opener is gone does nothing.
    button->Opened.Add([ref = engine::Ref<WheelPopupOpener>(opener)] {
        if (ref) ref->OpenWheelPopup(false);
    }, opener);
    engine::RectTransform* play = ui::Box("PlayBg", ui::Rect(btn), {300, 110});
    NoHits(ui::Picture("Icon", play, {90, 90}, {-100, 0}, "Wheel/Icon"));
    ui::Label("Caption", play, {200, 90}, {45, 0}, "LUCKY WHEEL", 30);
    button->PlayBg = play->gameObject();
    // Covers the same area as PlayBg. It starts hidden so that the button first shows its play
    // face.
    engine::RectTransform* timer = ui::Box("TimerBg", ui::Rect(btn), {300, 110});
    button->TimerBg = timer->gameObject();
    button->TimerTxt = ui::Label("TimerTxt", timer, {280, 90}, {}, "00:00:00", 40);
    timer->gameObject()->SetActive(false);
}

}  // namespace vq::scenes
