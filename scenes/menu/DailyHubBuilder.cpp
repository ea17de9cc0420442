// The daily hub in the menu's daily window (its events page with the event cards and the world-tour card, its
// missions page with the three mission rows, the new-season notice, the world tour's calendar and result
// popups and the hall of fame), and the chain's try-an-event popup over the menu.

#include <memory>
#include <string>

#include "app/shell/ApplicationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "menu/common/MenuSprites.h"
#include "menu/daily/MenuDailyHubPort.h"
#include "menu/dailyhub/DailyMissionsPopup.h"
#include "menu/dailyhub/TryEventPopup.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/grants/CoinsFly.h"
#include "menu/view/MenuHubScreens.h"
#include "menu/view/MenuView.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using namespace vq::Daily;
using engine::Vector2;

/// The coin icon the menu's coin flies use (registered with the chain's popups).
constexpr const char* CoinIcon = "MenuCoinIcon";
// The first two counts set how many cards BuildDailyHub lays out, and the third how many mission
// rows. MissionTypes is the number of icon pairs each row loads, Mission0 to Mission7, so a new
// type needs both its pictures as well.
constexpr int RegularCards = 4, VipCards = 2, MissionRows = 3, MissionTypes = 8;

std::shared_ptr<engine::Sprite> Art(const std::string& name) { return MenuSprites::Picture("DailyHub/" + name); }

// Draws a hub picture that ignores touches, so decoration laid over a control does not catch its
// presses. Callers that need the picture to take touches switch that back on. By default the art
// is stretched to the given size; passing false keeps its proportions.
engine::Image* Pic(const std::string& name, engine::RectTransform* parent, Vector2 size, Vector2 at,
                   const std::string& art, bool stretch = true) {
    engine::Image* image = ui::Picture(name, parent, size, at, "DailyHub/" + art);
    image->SetPreserveAspect(!stretch);
    image->SetRaycastTarget(false);
    return image;
}

/// A button drawn with a hub picture and a white caption.
engine::Button* ArtButton(const std::string& name, engine::RectTransform* parent, Vector2 size, Vector2 at,
                          const std::string& caption, const std::string& art, std::function<void()> onClick,
                          const engine::Object* owner, int fontSize = 40) {
    // The button is built in plain green and then given its art. The tint goes back to white
    // because an image's colour multiplies its sprite, and green would stain the picture.
    engine::Button* button = ui::Button(name, parent, size, at, caption, c::Green, std::move(onClick), owner, fontSize);
    auto* image = button->GetComponent<engine::Image>();
    image->SetSprite(Art(art));
    image->SetColor(engine::Color::white());
    if (engine::Transform* caption = button->transform()->Find("Caption"))
        caption->GetComponent<engine::Text>()->SetColor(engine::Color::white());
    return button;
}

// Switches an object off and hands the same object back, so a part can be built, hidden and stored
// in one expression.
engine::GameObject* Hidden(engine::GameObject* go) {
    go->SetActive(false);
    return go;
}

/// An event card: players, name, first-place prize and countdown on its background; the play control when
/// it is open, the lock and the trophies it needs when it is not.
DailyEventItem* BuildEventCard(const std::string& name, engine::RectTransform* parent, Vector2 at,
                               std::function<void(DailyEventItem*)> onPlay) {
    engine::Image* bg = Pic(name, parent, {490, 280}, at, "EventTournament");
    // Pic turned touches off; the card's background takes them again.
    bg->SetRaycastTarget(true);
    engine::RectTransform* r = bg->rectTransform();
    auto* card = r->gameObject()->AddComponent<DailyEventItem>();
    card->Bg = bg;
    // The list is read by position: for each kind the open picture comes first and its locked one
    // directly after. Keep the order when changing the art.
    card->BgSprites = {Art("EventRoyale"), Art("EventRoyaleLocked"), Art("EventTournament"), Art("EventTournamentLocked")};
    card->Name = ui::Label("Name", r, {440, 50}, {0, 105}, "", 32);
    card->PlayersCount = ui::Label("PlayersCount", r, {130, 80}, {-165, 30}, "", 64);
    ui::Label("PlayersCaption", r, {130, 30}, {-165, -20}, "PLAYERS", 22);
    ui::Picture("CoinIcon", r, {48, 48}, {-30, 45}, "Common/Coin")->SetRaycastTarget(false);
    card->PrizeCoins = ui::Label("PrizeCoins", r, {150, 48}, {70, 45}, "0", 36);
    ui::Picture("CupIcon", r, {48, 48}, {-30, -10}, "Common/Cup")->SetRaycastTarget(false);
    card->PrizeCups = ui::Label("PrizeCups", r, {150, 48}, {70, -10}, "0", 36);
    // The countdown belongs to the card itself and not to either state box, so it stays in view
    // whether the card is open or locked.
    card->Timer = ui::Label("Timer", r, {200, 36}, {-135, -90}, "00:00:00", 28);

    engine::RectTransform* open = ui::Box("ActiveState", r, {490, 280});
    // The press holds a Ref, not a bare pointer, so a press that arrives after the card is gone
    // does nothing.
    engine::Ref<DailyEventItem> ref = card;
    ArtButton("PlayBtn", open, {200, 76}, {115, -88}, "PLAY", "PlayButton",
              [ref, onPlay] {
                  if (DailyEventItem* item = ref.get()) onPlay(item);
              },
              card, 36);
    card->ActiveState = open->gameObject();
    engine::RectTransform* locked = ui::Box("LockedState", r, {490, 280});
    ui::Picture("Lock", locked, {56, 56}, {200, 100}, "Common/Lock")->SetRaycastTarget(false);
    card->LockedText = ui::Label("LockedText", locked, {470, 50}, {0, -125}, "", 20);
    // Only the locked box starts hidden, so a new card looks open until its state is set.
    card->LockedState = Hidden(locked->gameObject());
    return card;
}

/// A mission row: icon, name, text, progress, prize and stars; the countdown, the lock, the claim control and
/// the claimed mark by state; the claim's coin fly to the header's coin counter.
DailyMissionItem* BuildMissionRow(int index, engine::RectTransform* parent, DailyMissionsPopup* hub,
                                  HeaderFooterElements* frame) {
    // Rows are 340 high and placed 370 apart, at y 400, 30 and -340. The last one ends at -510,
    // clear of the tab bar's limit at -720.
    engine::Image* bg = Pic("DailyMissionItem" + std::to_string(index), parent, {1000, 340},
                            {0, 400.0f - 370.0f * static_cast<float>(index)}, "RowActive");
    engine::RectTransform* r = bg->rectTransform();
    auto* row = r->gameObject()->AddComponent<DailyMissionItem>();
    engine::Image* badge = Pic("IconBadge", r, {200, 200}, {-370, 20}, "BadgeActive");
    // The two pictures that change with the state, row first and badge second. The three sprite
    // lists below follow the same order, so entry 0 is for the row and entry 1 for the badge.
    row->ChangeStateIcons = {bg, badge};
    row->ActiveStateSprites = {Art("RowActive"), Art("BadgeActive")};
    row->InactiveStateSprites = {Art("RowLocked"), Art("BadgeLocked")};
    row->FinishedStateSprites = {Art("RowDone"), Art("BadgeDone")};
    for (int t = 0; t < MissionTypes; ++t) {
        // Both lists are filled in step, so one mission type number finds the active icon and its
        // locked twin.
        row->IconActiveStateSprites.push_back(Art("Mission" + std::to_string(t)));
        row->IconInactiveStateSprites.push_back(Art("Mission" + std::to_string(t) + "Locked"));
    }
    row->Icon = Pic("Icon", r, {130, 130}, {-370, 20}, "Mission0", false);
    // The stars stand at x -430, -370 and -310, centred under the badge at -370.
    for (int s = 0; s < 3; ++s)
        row->Stars.emplace_back(Pic("Star" + std::to_string(s), r, {48, 48}, {-430.0f + 60.0f * s, -120}, "Star", false));
    row->NameTxt = ui::Label("NameTxt", r, {640, 56}, {70, 115}, "", 34);
    row->DescriptionTxt = ui::Label("DescriptionTxt", r, {640, 80}, {70, 55}, "", 28);

    engine::Image* bar = ui::Panel("Slider", r, {460, 40}, {-20, -20}, engine::Color(0.1f, 0.12f, 0.25f));
    engine::RectTransform* fill = ui::Fill("Fill", bar->rectTransform());
    fill->gameObject()->AddComponent<engine::Image>()->SetColor(c::Gold);
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    // The slider only shows progress, so it must not answer to dragging.
    slider->SetInteractable(false);
    row->Slider = slider;
    row->SliderTxt = ui::Label("SliderTxt", r, {160, 44}, {310, -20}, "0/0", 32);
    row->PrizeTxt = ui::Label("PrizeTxt", r, {420, 50}, {-50, -110}, "", 34);

    // The countdown, the claim button and the claimed mark share one spot at (330, -115). All
    // three start hidden, and showing two together would draw one over the other. The lock has its
    // own corner.
    engine::Image* timer = Pic("TimerBg", r, {240, 70}, {330, -115}, "TimerPill");
    row->TimerTxt = ui::Label("TimerTxt", timer->rectTransform(), {240, 70}, {}, "00H 00M", 32);
    row->TimerBg = Hidden(timer->gameObject());
    row->LockBg = Hidden(ui::Picture("LockBg", r, {70, 70}, {440, 135}, "Common/Lock")->gameObject());
    engine::Ref<DailyMissionsPopup> hubRef = hub;
    // The claim passes on the row's index, which must match the row's place in the hub's Missions
    // list. BuildDailyHub adds the rows in that same order.
    engine::Button* claim = ArtButton(
        "ClaimBtn", r, {240, 80}, {330, -115}, "CLAIM", "PlayButton",
        [hubRef, index] {
            if (DailyMissionsPopup* h = hubRef.get()) h->OnClaimBtnClick(index);
        },
        hub, 36);
    row->ClaimBtn = Hidden(claim->gameObject());
    engine::Image* claimed = Pic("Claimed", r, {240, 70}, {330, -115}, "ClaimedPill");
    ui::Label("Caption", claimed->rectTransform(), {240, 70}, {}, "CLAIMED", 32);
    row->Claimed = Hidden(claimed->gameObject());

    // The coin fly sits on the row and not on the claim button, because the button starts hidden
    // and is only the place the coins leave from.
    auto* fly = r->gameObject()->AddComponent<CoinsFly>();
    fly->settings = {.form = CoinsFly::Form::Header, .finalWait = 0.75f};
    fly->IconTemplate = CoinIcon;
    fly->StartPoint = claim->gameObject();
    // A header without a coin counter gives the fly no end point. The frame itself has to exist,
    // as it is read here without a check.
    fly->EndPoint = frame->CoinsTxt ? frame->CoinsTxt->gameObject() : nullptr;
    fly->HeaderFooterElements = frame;
    row->Fly = fly;
    return row;
}

/// The world-tour card: the season's name and days left, the day's play control or its countdown, the
/// working-out of the old season, the lock under 60 trophies, and the hall of fame's control.
MonthlyEventItem* BuildTourCard(engine::RectTransform* page, DailyMissionsPopup* hub) {
    engine::Image* bg = Pic("MonthlyEventItem", page, {1000, 270}, {0, 435}, "TourPlayable");
    engine::RectTransform* r = bg->rectTransform();
    auto* card = r->gameObject()->AddComponent<MonthlyEventItem>();
    card->Bg = bg;
    // Positional again: locked, played, playable. The card starts with the third picture, in
    // keeping with its open box being the one shown at first.
    card->BgSprites = {Art("TourLocked"), Art("TourPlayed"), Art("TourPlayable")};
    ui::Label("Title", r, {600, 70}, {-130, 95}, "WORLD TOUR", 52);
    // This control hangs on the card itself, outside both state boxes, so the hall of fame can be
    // opened while the tour is still locked.
    ArtButton("HallOfFameBtn", r, {260, 70}, {340, 100}, "HALL OF FAME", "TabOn",
              Call(hub, &DailyMissionsPopup::OpenHallOfFame), hub, 26);

    engine::RectTransform* open = ui::Box("ActiveState", r, {1000, 270});
    card->SeasonName = ui::Label("SeasonName", open, {300, 50}, {-300, 20}, "", 40);
    card->TimeLeft = ui::Label("TimeLeft", open, {300, 44}, {-300, -45}, "", 32);
    card->PlayBtn = ArtButton("PlayBtn", open, {300, 96}, {260, -50}, "PLAY", "PlayButton",
                              Call(hub, &DailyMissionsPopup::OnPlayBtnClick), hub, 44)
                        ->gameObject();
    // The timer button stands exactly where the play button does and calls the same handler, so
    // the hub has to decide what a press means during the countdown. Its own caption is empty
    // because the running time is a separate label laid over it.
    engine::Button* timer = ArtButton("PlayTimerBtn", open, {300, 96}, {260, -50}, "", "TimerPill",
                                      Call(hub, &DailyMissionsPopup::OnPlayBtnClick), hub);
    card->PlayBtnTxt = ui::Label("PlayBtnTxt", ui::Rect(timer), {300, 96}, {}, "00:00:00", 40);
    card->PlayTimerBtn = Hidden(timer->gameObject());
    // This notice covers the same area as the two play controls, so it is meant to replace them,
    // not to join them.
    card->CalculatingResults =
        Hidden(ui::Label("CalculatingResults", open, {460, 60}, {230, -50}, "CALCULATING RESULTS...", 32)->gameObject());
    card->ActiveState = open->gameObject();
    engine::RectTransform* locked = ui::Box("InActiveState", r, {1000, 270});
    ui::Picture("Lock", locked, {80, 80}, {-400, -40}, "Common/Lock")->SetRaycastTarget(false);
    // The 60 here is fixed text and is not read from the rule that locks the card, so a change to
    // that rule has to be repeated here.
    ui::Label("LockedText", locked, {760, 60}, {60, -40}, "REACH 60 TROPHIES TO PLAY", 36);
    card->InActiveState = Hidden(locked->gameObject());
    return card;
}

/// A titled popup over the hub's pages, closed by its own control.
engine::RectTransform* HubPopup(const std::string& name, engine::RectTransform* window, Vector2 size,
                                const std::string& title) {
    // Builds a backdrop filling the window with the framed popup inside, hides the root and
    // returns the frame. Callers place their content on the frame and reach the root through
    // PopupRoot, which is where they put the popup's component and what has to be switched on to
    // show it.
    engine::RectTransform* root = ui::Fill(name, window);
    root->gameObject()->AddComponent<engine::Image>()->SetColor(c::Backdrop);
    engine::Image* frame = Pic("Frame", root, size, {}, "PopupBg");
    // The frame takes touches, so a press on its empty parts does not fall through to what lies
    // behind.
    frame->SetRaycastTarget(true);
    ui::Label("Title", frame->rectTransform(), {size.x - 60, 90}, {0, size.y / 2 - 80}, title, 56);
    Hidden(root->gameObject());
    return frame->rectTransform();
}

MonthlyEventPopup* BuildTourPopup(engine::RectTransform* window, DailyMissionsPopup* hub) {
    engine::RectTransform* f = HubPopup("MonthlyEventPopup", window, {1000, 1380}, "WORLD TOUR");
    auto* popup = ui::PopupRoot(f)->AddComponent<MonthlyEventPopup>();
    popup->SeasonName = ui::Label("SeasonName", f, {500, 56}, {0, 520}, "", 44);
    ui::Label("RankCaption", f, {300, 50}, {-150, 450}, "YOUR RANK", 34);
    popup->Rank = ui::Label("Rank", f, {300, 50}, {150, 450}, "--//--", 40);
    popup->SeasonNameCalendar = ui::Label("SeasonNameCalendar", f, {500, 50}, {0, 380}, "", 34);
    engine::RectTransform* grid = ui::Box("Calendar", f, {910, 650}, {0, 20});
    popup->Calendar = grid;
    // Builds one calendar day on request; no cells are made here. The index starts at 0 and fills
    // rows of seven: index 8 is column 1 of row 1, at (-260, 130), and is named Day9. The 910 by
    // 650 grid holds five rows, 35 cells, enough for the longest month. The function captures
    // nothing, so it can run long after this builder has returned.
    popup->MakeCell = [](engine::RectTransform* parent, int index) {
        const float x = -390.0f + 130.0f * static_cast<float>(index % 7), y = 260.0f - 130.0f * static_cast<float>(index / 7);
        engine::Image* image = Pic("Day" + std::to_string(index + 1), parent, {120, 120}, {x, y}, "DayOpen");
        auto* cell = image->gameObject()->AddComponent<MonthlyEventCalendarItem>();
        cell->Image = image;
        // The order is won, lost, missed, open, and a new cell shows the last of these.
        cell->ImageSprites = {Art("DayWon"), Art("DayLost"), Art("DayMissed"), Art("DayOpen")};
        cell->Day = ui::Label("Day", image->rectTransform(), {120, 50}, {0, 30}, "", 34);
        return cell;
    };
    popup->PlayBtn = ArtButton("PlayBtn", f, {360, 110}, {0, -400}, "PLAY", "PlayButton",
                               Call(popup, &MonthlyEventPopup::OnPlayBtnClick), popup, 48)
                         ->gameObject();
    // Here the countdown is a plain picture in the play button's place, so unlike the one on the
    // tour card it cannot be pressed.
    engine::Image* timer = Pic("PlayTimerBtn", f, {360, 110}, {0, -400}, "TimerPill");
    popup->PlayBtnTxt = ui::Label("PlayBtnTxt", timer->rectTransform(), {360, 110}, {}, "00:00:00", 44);
    popup->PlayTimerBtn = Hidden(timer->gameObject());
    ArtButton("CloseBtn", f, {300, 90}, {0, -560}, "CLOSE", "CloseButton", Call(popup, &MonthlyEventPopup::Close),
              popup);
    return popup;
}

MonthlyEventResultPopup* BuildResultPopup(engine::RectTransform* window) {
    engine::RectTransform* f = HubPopup("MonthlyEventResultPopup", window, {900, 1200}, "SEASON RESULT");
    auto* popup = ui::PopupRoot(f)->AddComponent<MonthlyEventResultPopup>();
    popup->Light = Pic("Light", f, {60, 60}, {0, 200}, "Light", false)->gameObject();
    // The light starts at zero scale instead of being switched off, so it stays active but cannot
    // be seen until it is scaled up.
    popup->Light->transform()->SetLocalScale(engine::Vector3::zero());
    popup->Fireworks = Hidden(Pic("Fireworks", f, {800, 500}, {0, 250}, "Fireworks", false)->gameObject());
    popup->Season = ui::Label("Season", f, {600, 56}, {0, 420}, "", 44);
    ui::Label("RankCaption", f, {300, 60}, {-150, 320}, "FINAL RANK", 36);
    popup->Rank = ui::Label("Rank", f, {300, 80}, {150, 320}, "", 64);
    popup->RareTrophy = Hidden(Pic("RareTrophy", f, {240, 240}, {0, 120}, "RareTrophy", false)->gameObject());
    // The cup's icon and number share one box, so they are shown and hidden together.
    engine::RectTransform* cup = ui::Box("Cup", f, {400, 90}, {0, -60});
    ui::Picture("CupIcon", cup, {80, 80}, {-90, 0}, "Common/Cup")->SetRaycastTarget(false);
    popup->Cups = ui::Label("Cups", cup, {200, 80}, {60, 0}, "0", 56);
    popup->Cup = Hidden(cup->gameObject());
    ui::Picture("CoinIcon", f, {80, 80}, {-90, -170}, "Common/Coin")->SetRaycastTarget(false);
    popup->Coins = ui::Label("Coins", f, {240, 80}, {70, -170}, "0", 56);
    // The loading line is left visible while the trophy, the cups, the fireworks and the claim
    // button start hidden. The popup therefore first appears as waiting for its result, with
    // nothing to claim yet.
    popup->Loading = ui::Label("Loading", f, {600, 60}, {0, -300}, "LOADING THE SEASON'S RESULT...", 34)->gameObject();
    popup->ClaimBtn = Hidden(ArtButton("ClaimBtn", f, {360, 110}, {0, -440}, "CLAIM", "PlayButton",
                                       Call(popup, &MonthlyEventResultPopup::OnClaimBtnCLick), popup, 48)
                                 ->gameObject());
    return popup;
}

HallOfFamePopup* BuildHallOfFame(engine::RectTransform* window) {
    engine::RectTransform* f = HubPopup("HallOfFamePopup", window, {1020, 1420}, "HALL OF FAME");
    auto* popup = ui::PopupRoot(f)->AddComponent<HallOfFamePopup>();
    ui::Label("SeasonCaption", f, {300, 50}, {-200, 540}, "SEASON", 34);
    popup->Season = ui::Label("Season", f, {300, 50}, {-200, 490}, "", 40);
    ui::Label("RankCaption", f, {300, 50}, {200, 540}, "YOUR RANK", 34);
    popup->Rank = ui::Label("Rank", f, {300, 50}, {200, 490}, "--//--", 40);
    popup->HallItemsParent = ui::Box("HallItems", f, {960, 900}, {0, -20});
    // This must equal the number of player slots MakeRow builds in its loop, which is also three.
    popup->SlotsPerRow = 3;
    // Builds one row on request. Rows are 280 high and 300 apart, at y 310, 10 and -290, so three
    // fit in the 900 high parent; a fourth would be centred at -590, outside it.
    popup->MakeRow = [](engine::RectTransform* parent, int index) {
        engine::Image* bg = Pic("HallOfFameItem" + std::to_string(index), parent, {960, 280},
                                {0, 310.0f - 300.0f * static_cast<float>(index)}, "HallRow");
        engine::RectTransform* r = bg->rectTransform();
        auto* item = r->gameObject()->AddComponent<HallOfFameItem>();
        item->Season = ui::Label("Season", r, {600, 50}, {0, 105}, "", 38);
        for (int s = 0; s < 3; ++s) {
            engine::RectTransform* slot = ui::Box("Player" + std::to_string(s), r, {300, 200}, {-310.0f + 310.0f * s, -30});
            HallOfFameItem::HallOfFamePlayer p;
            // Each player's slot starts hidden, so a row with fewer than three players can leave
            // the rest blank. The portrait and flag set below are only starting pictures.
            p.Root = Hidden(slot->gameObject());
            p.Avatar = ui::Picture("Avatar", slot, {110, 110}, {-80, 20}, "Characters/Portraits/0");
            p.Flag = ui::Picture("Flag", slot, {54, 36}, {-80, -60}, "Flags/us");
            p.Name = ui::Label("Name", slot, {170, 44}, {60, 30}, "", 28);
            p.Score = ui::Label("Score", slot, {170, 44}, {60, -20}, "", 30);
            item->Players.push_back(p);
        }
        return item;
    };
    ArtButton("CloseBtn", f, {300, 90}, {0, -610}, "CLOSE", "CloseButton", Call(popup, &HallOfFamePopup::Close), popup);
    return popup;
}

}  // namespace

// Fills the daily window the frame already holds, then builds the try-an-event popup under the
// menu's root, and returns the hub. The window must exist and have a RectTransform. The order
// counts: the hub's parts come first, then Setup, and last the popup that borrows the hub's rules
// and the shared screens.
DailyMissionsPopup* BuildDailyHub(engine::RectTransform* root, HeaderFooterElements* frame, MenuView* view) {
    engine::GameObject* windowObject = frame->DailyMissionsWindow.get();
    engine::RectTransform* window = windowObject->GetComponent<engine::RectTransform>();
    auto* hub = windowObject->AddComponent<DailyMissionsPopup>();
    auto screens = std::make_shared<MenuHubScreens>(view);
    auto onPlay = [](DailyEventItem* card) { card->OnPlayBtnClick(); };

    // The two tabs: each has its chosen look and, over it, the control that chooses it.
    for (int t = 0; t < 2; ++t) {
        const char* caption = t == 0 ? "EVENTS" : "MISSIONS";
        const Vector2 at{t == 0 ? -250.0f : 250.0f, 650};
        engine::Image* chosen = Pic(std::string(caption) + "Chosen", window, {480, 110}, at, "TabOn");
        ui::Label("Caption", chosen->rectTransform(), {480, 110}, {}, caption, 44);
        // The button lies exactly over the chosen look, and the hub is given only the button.
        // Hiding it is what reveals the tab as chosen. The number passed to SwitchTab is 0 for
        // events and 1 for missions.
        engine::Button* choose = ArtButton(t == 0 ? "EventsBtn" : "MissionsBtn", window, {480, 110}, at, caption,
                                           "TabOff", [hubRef = engine::Ref<DailyMissionsPopup>(hub), t] {
                                               if (DailyMissionsPopup* h = hubRef.get()) h->SwitchTab(t);
                                           },
                                           hub, 44);
        (t == 0 ? hub->EventsBtn : hub->MissionsBtn) = choose->gameObject();
    }

    // The pages' parts stand between the tabs and the tab bar over the window's lower edge (y above -720).
    engine::RectTransform* events = ui::Box("EventsTab", window, {1080, 1480});
    hub->EventsTab = events->gameObject();
    hub->MonthlyEventItem = BuildTourCard(events, hub);
    for (int i = 0; i < RegularCards + VipCards; ++i) {
        const bool vip = i >= RegularCards;
        // Cards fill two columns from the top: card 3 lands at (250, -150). The rows are at y 145,
        // -150 and -445, so the first starts 15 units under the tour card and the last ends at
        // -585, above the tab bar.
        const Vector2 at{i % 2 == 0 ? -250.0f : 250.0f, 145.0f - 295.0f * static_cast<float>(i / 2)};
        // The VIP cards follow the regular ones in the layout but are numbered from 0 again, so
        // card 4 is VIPEventItem0.
        const std::string name = vip ? "VIPEventItem" + std::to_string(i - RegularCards) : "DailyEventItem" + std::to_string(i);
        DailyEventItem* card = BuildEventCard(name, events, at, onPlay);
        (vip ? hub->VIPEvents : hub->Events).emplace_back(card);
    }

    engine::RectTransform* missions = ui::Box("MissionsTab", window, {1080, 1480});
    // The missions page starts hidden and the events page does not, so the window opens on events.
    hub->MissionsTab = Hidden(missions->gameObject());
    for (int i = 0; i < MissionRows; ++i) hub->Missions.emplace_back(BuildMissionRow(i, missions, hub, frame));

    // The new-season notice with its light behind.
    engine::RectTransform* notice = HubPopup("StartPopup", window, {860, 620}, "NEW SEASON");
    hub->Light = Hidden(Pic("Light", notice, {60, 60}, {0, 0}, "Light", false)->gameObject());
    ui::Label("Subtitle", notice, {760, 50}, {0, 110}, "THE WORLD TOUR STARTS AGAIN", 34);
    hub->TextStartPopup = ui::Label("TextStartPopup", notice, {500, 90}, {0, 10}, "", 72);
    ArtButton("OkBtn", notice, {300, 96}, {0, -200}, "OK", "PlayButton", Call(hub, &DailyMissionsPopup::CloseStartPopup),
              hub, 44);
    hub->StartPopup = ui::PopupRoot(notice);

    hub->MonthlyEventPopup = BuildTourPopup(window, hub);
    hub->MonthlyEventResultPopup = BuildResultPopup(window);
    hub->HallOfFamePopup = BuildHallOfFame(window);
    // Setup runs once the hub's cards, rows and popups are all in place. A new part of the hub
    // should be built above this call.
    hub->Setup(std::make_shared<MenuDailyHubPort>(), screens);

    // The chain's try-an-event popup, over the menu and under the screens its card opens.
    engine::RectTransform* tryFrame = ui::Popup("TryEventPopup", root, {900, 780}, c::Deep);
    engine::GameObject* tryRoot = ui::PopupRoot(tryFrame);
    auto* tryPopup = tryRoot->AddComponent<TryEventPopup>();
    // The shared popup frame comes in a plain dark colour, so it gets the hub's art and a white
    // tint to match the popups inside the window.
    tryFrame->GetComponent<engine::Image>()->SetSprite(Art("PopupBg"));
    tryFrame->GetComponent<engine::Image>()->SetColor(engine::Color::white());
    ui::Label("Title", tryFrame, {840, 90}, {0, 290}, "TRY AN EVENT", 56);
    ui::Label("Subtitle", tryFrame, {840, 50}, {0, 215}, "BIGGER PRIZES FOR A FEW HOURS", 32);
    tryPopup->EventItem = BuildEventCard("EventItem", tryFrame, {0, 0}, onPlay);
    // This card is not in the hub's Events or VIPEvents lists, so it is given its port by hand.
    tryPopup->EventItem->Port = screens.get();
    // The rules come from the hub, after its Setup, so that the popup and the hub's own cards go
    // by the same ones.
    tryPopup->Events = hub->EventRules();
    tryPopup->Port = screens.get();
    ArtButton("CloseBtn", tryFrame, {300, 90}, {0, -280}, "CLOSE", "CloseButton", Call(tryPopup, &TryEventPopup::Close),
              tryPopup);
    // The view keeps the popup's root, the object that is switched to show or hide it.
    view->TryEventPopup = tryRoot;
    // The screens' port lives as long as the hub holds it; the try-an-event popup's card borrows it.
    return hub;
}

}  // namespace vq::scenes
