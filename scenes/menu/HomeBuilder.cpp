/*
 * Fills the home window with its controls: the play button, the smaller menu buttons, the daily
 * reward panel, the five modes that can be locked by trophies and the first-match hint. Presses go
 * to the MenuView directly, or to the MenuController looked up on its object, or for the locked
 * modes through a MenuButton that stands between. Objects that change later, such as the reward
 * timer and the hint, are stored in the view's fields. Several of them start hidden and wait to be
 * activated.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "menu/controller/MenuController.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/view/MenuButton.h"
#include "menu/view/MenuView.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;

// Describes one row of LockedModes, which is filled by position, so the order of the fields
// matters. A cupsLimit of 0 asks for no trophies.
struct ModeButton {
    const char* name;
    const char* caption;
    GameType type;
    int cupsLimit;
    Vector2 at;
};

/// The mode buttons with a trophy lock, and the trophies each needs.
constexpr ModeButton LockedModes[] = {
    {"CasualBtn", "CASUAL 1V1", GameType::OneVsOneCasual, 0, {-270, 200}},
    {"FriendBtn", "PLAY A FRIEND", GameType::FriendGame, 0, {270, 200}},
    {"TournamentBtn", "TOURNAMENT", GameType::Tournament, 20, {-270, 40}},
    {"BlitzBtn", "BLITZ", GameType::Blitz, 40, {270, 40}},
    {"BattleRoyaleBtn", "BATTLE ROYALE", GameType::BattleRoyale, 60, {0, -120}},
};

}  // namespace

// Expects the home window from BuildFrame and runs before BuildDailyReward, which finds
// "DailyChallengeBtn" and "DailyReward" here by name. Renaming either one would silently cut off
// its pills or its press.
void BuildHome(engine::RectTransform* home, HeaderFooterElements* frame, MenuView* view,
               engine::GameObject* controllerObject) {
    // The controller's component is added after every part: its controls find it when pressed.
    auto onView = [view](void (MenuView::*op)()) { return Call(view, op); };
    // Binds to the object and not to a component, unlike onView, which already has its target.
    auto onController = [controllerObject](void (MenuController::*op)()) { return CallOn(controllerObject, op); };

    ui::Button("PlayBtn", home, {600, 180}, {0, 420}, "PLAY 1V1", c::Green, onView(&MenuView::OpenOnlineGamePopup), view);
    ui::Button("WorldTourBtn", home, {400, 110}, {-270, -290}, "WORLD TOUR", c::Orange,
               onView(&MenuView::OnMonthlyEventClick), view);
    ui::Button("DailyChallengeBtn", home, {400, 110}, {270, -290}, "DAILY CHALLENGE", c::Orange,
               onController(&MenuController::OnDailyChallangeClick));
    ui::Button("PracticeBtn", home, {400, 110}, {-270, -430}, "PRACTICE", c::Grey, onView(&MenuView::OnPrcticeBtnClick),
               view);
    ui::Button("LocalGameBtn", home, {400, 110}, {270, -430}, "2 PLAYERS", c::Grey,
               onController(&MenuController::OnPlayBtnClick));
    ui::Button("SettingsBtn", home, {110, 110}, {460, 660}, "SET", c::Deep,
               onController(&MenuController::OnSettingsBtnClick));
    // A smaller caption keeps "MENU" on one line of the small button.
    ui::Button("SideMenuBtn", home, {110, 110}, {-460, 660}, "MENU", c::Deep, onView(&MenuView::ShowSideMenu), view, 30);
    // The daily reward: the ready mark while today's chest waits, else the countdown to the next.
    engine::RectTransform* daily = ui::Panel("DailyReward", home, {440, 110}, {0, 630}, c::Deep)->rectTransform();
    ui::Label("Title", daily, {260, 100}, {-80, 0}, "DAILY REWARD", 32);
    view->DailyRewardTaken = ui::Picture("DailyRewardTaken", daily, {70, 70}, {150, 0}, "Common/Badge")->gameObject();
    // The countdown and the ready mark share the right end of the panel, at x 135 and 150, so only
    // one should show. The mark starts visible and the countdown hidden.
    engine::RectTransform* timer = ui::Box("DailyRewardTimerBg", daily, {160, 100}, {135, 0});
    view->DailyRewardTimerBg = timer->gameObject();
    view->DailyRewardTimer = ui::Label("DailyRewardTimer", timer, {160, 100}, {}, "00:00:00", 32);
    timer->gameObject()->SetActive(false);
    engine::Button* freeCoins = ui::Button("FreeCoinsBtn", home, {260, 110}, {0, -600}, "FREE COINS", c::Gold,
                                           onView(&MenuView::OnFreeCoinsBtnClick), view);
    freeCoins->gameObject()->SetActive(false);
    view->FreeCoinsBtn = freeCoins->gameObject();

    for (const ModeButton& mode : LockedModes) {
        // The button's picture carries its colour: open or locked.
        engine::Button* btn = ui::Button(mode.name, home, {500, 130}, mode.at, mode.caption, engine::Color::white(), {});
        // The button was created without an action because its press goes through this component,
        // which exists only now; the listener is added once the fields are set.
        auto* lockable = btn->gameObject()->AddComponent<MenuButton>();
        lockable->HeaderFooterElements = frame;
        lockable->MenuView = view;
        lockable->Btn = btn;
        lockable->GameType = mode.type;
        lockable->CupsLimit = mode.cupsLimit;
        // The locked picture is slot 0 and the unlocked one slot 1.
        lockable->BgSprites = {engine::Sprite::LoadOrPanel("MenuButton/Locked", "MenuButton/Locked", 500, 130),
                               engine::Sprite::LoadOrPanel("MenuButton/Unlocked", "MenuButton/Unlocked", 500, 130)};
        // On a button 500 wide the lock covers x 170 to 240, just inside the right edge at 250. It
        // ignores presses, so the button reacts there too.
        engine::Image* lock = ui::Picture("Lock", ui::Rect(btn), {70, 70}, {205, 0}, "Common/Lock");
        lock->SetRaycastTarget(false);
        lockable->Lock = lock->gameObject();
        engine::Ref<MenuButton> ref = lockable;
        btn->onClick().Add(
            [ref] {
                if (ref) ref->OnMenuBtnClick();
            },
            lockable);
    }

    // The hint over the play button after the first start.
    engine::Image* hint = ui::Panel("TutorialObj", home, {600, 120}, {0, 600}, c::Gold);
    // The hint spans y 540 to 660 and so lies over part of the daily reward panel, which reaches
    // from 575 to 685. Leaving it out of hit testing keeps it from taking that panel's presses.
    hint->SetRaycastTarget(false);
    ui::Label("Text", hint->rectTransform(), {580, 100}, {}, "PLAY YOUR FIRST MATCH", 40, c::Ink);
    engine::Image* arrow = ui::Picture("TutorialArrow", hint->rectTransform(), {90, 90}, {0, -105}, "Menu/TipArrow");
    // The arrow hangs down to y 450, over the top of the play button, which ends at 510. As a hit
    // target it would catch presses on the very button it points to.
    arrow->SetRaycastTarget(false);
    view->TutorialObj = hint->gameObject();
    view->TutorialArrow = arrow->gameObject();
    hint->gameObject()->SetActive(false);
}

}  // namespace vq::scenes
