// The Profile tab's window: the four panel buttons, the statistics panel (the statistics view, the backdrop
// and close control shown for another player, and the place left for the trophy room), the emote grid, the
// ball cells, and the leaderboard panel with its four board switches, its scrolling rows and its
// no-connection notice.

#include <array>
#include <memory>
#include <string>

#include "app/records/DataAssets.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "menu/common/MenuSprites.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/profile/HubProfilePort.h"
#include "menu/profile/ProfilePopup.h"
#include "menu/trophyroom/TrophyRoomPopup.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;
using profile::LeaderboardItem;
using profile::PlayerStatsPopup;
using profile::ProfileBallItem;
using profile::ProfilePopup;

// The key that ties three places together: the name of the row object, its registration in
// BuildProfile and the cell template of the leaderboard list. The last two must match or the list
// cannot find its rows.
constexpr const char* RowTemplate = "ProfileLeaderboardRow";
// The row's background is drawn 10 lower than this, so with the list's spacing of 8 there are 18
// between two backgrounds.
constexpr float RowHeight = 140;

engine::Text* LeftLabel(const std::string& name, engine::RectTransform* parent, Vector2 size, Vector2 at,
                        const std::string& text, int fontSize, engine::Color color) {
    // The position is still that of the rectangle's centre; just the text moves to the left edge.
    // A label 320 wide at -70 therefore starts its text at -230.
    engine::Text* label = ui::Label(name, parent, size, at, text, fontSize, color);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    return label;
}

/// One line of the statistics: its caption on the left, the value on the right.
engine::Text* StatLine(engine::RectTransform* parent, const std::string& name, const std::string& caption,
                       Vector2 at) {
    // The bare name goes to the value label, while the line and caption get suffixes. In the
    // line's width of 480 the caption covers x from -230 to 90 and the value from 95 to 235.
    engine::Image* bg = ui::Panel(name + "Line", parent, {480, 70}, at, engine::Color(1, 1, 1, 0.1f));
    LeftLabel(name + "Caption", bg->rectTransform(), {320, 60}, {-70, 0}, caption, 28, engine::Color::white());
    engine::Text* value = ui::Label(name, bg->rectTransform(), {140, 60}, {165, 0}, "0", 34, c::Gold);
    return value;
}

PlayerStatsPopup* BuildStatistics(engine::RectTransform* tab, ProfilePopup* popup,
                                  const std::shared_ptr<profile::ProfilePort>& port) {
    engine::RectTransform* r = ui::Fill("PlayerStatsPopup", tab);
    // Only this component knows the value labels; they are created here as children and handed to
    // it one by one.
    auto* stats = r->gameObject()->AddComponent<PlayerStatsPopup>();
    stats->Port = port;
    // Another player's statistics stand on a backdrop of their own, with the way back to the boards.
    engine::Image* bg = ui::Panel("Bg", r, {1060, 1300}, {0, -80}, engine::Color(0.25f, 0.12f, 0.4f));
    ui::Button("CloseStatsBtn", bg->rectTransform(), {260, 80}, {380, 600}, "BACK", c::Red,
               Call(popup, &ProfilePopup::OnStatsPopupClose), popup, 34);
    // The close button is a child of the backdrop, so this one object shows or hides both. It is
    // created before the statistics, which therefore lie on top of it, and starts hidden.
    stats->Bg = bg->gameObject();
    bg->gameObject()->SetActive(false);

    stats->Name = ui::Label("Name", r, {900, 80}, {0, 500}, "", 54);
    ui::Label("LevelCaption", r, {160, 50}, {-440, 420}, "LEVEL", 28, c::Gold);
    stats->Level = ui::Label("Level", r, {160, 70}, {-440, 370}, "1", 52);
    engine::Image* bar = ui::Panel("SliderLevel", r, {700, 44}, {60, 390}, engine::Color(0.3f, 0.3f, 0.35f));
    // The gold part stretches over the whole bar until the slider, which is told of it below, sets
    // its width from the value.
    engine::RectTransform* fill = ui::Fill("Fill", bar->rectTransform());
    fill->gameObject()->AddComponent<engine::Image>()->SetColor(c::Gold);
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    // The bar only displays progress; without this the player could drag it.
    slider->SetInteractable(false);
    stats->SliderLevel = slider;
    // Added after the fill and therefore drawn over it, so the text stays readable however full
    // the bar is.
    stats->NextLevel = ui::Label("NextLevel", bar->rectTransform(), {680, 44}, {}, "", 30, c::Ink);

    // Pairs a label member of the component with its object name and caption, so that one loop can
    // create and bind the lines.
    struct Line {
        engine::Ref<engine::Text> PlayerStatsPopup::*label;
        const char* name;
        const char* caption;
    };
    const Line lines[] = {
        {&PlayerStatsPopup::TournamentsWon, "TournamentsWon", "TOURNAMENTS WON"},
        {&PlayerStatsPopup::CurrentWinStreak, "CurrentWinStreak", "WIN STREAK"},
        {&PlayerStatsPopup::LongestWinStreak, "LongestWinStreak", "LONGEST STREAK"},
        {&PlayerStatsPopup::AverageGameScore, "AverageGameScore", "AVERAGE SCORE"},
        {&PlayerStatsPopup::HighestGameScore, "HighestGameScore", "HIGHEST SCORE"},
        {&PlayerStatsPopup::BestMoveScore, "BestMoveScore", "BEST MOVE"},
        {&PlayerStatsPopup::GamesWon, "GamesWon", "GAMES WON"},
        {&PlayerStatsPopup::GamesPlayed, "GamesPlayed", "GAMES PLAYED"},
        {&PlayerStatsPopup::WorldRanking, "WorldRanking", "WORLD RANK"},
        {&PlayerStatsPopup::WeeklyRanking, "WeeklyRanking", "WEEKLY RANK"},
        {&PlayerStatsPopup::BattleRoyaleWon, "BattleRoyaleWon", "ROYALES WON"},
        {&PlayerStatsPopup::EventsWon, "EventsWon", "EVENTS WON"},
    };
    // Even entries go left and odd ones right, and the integer division gives both of a pair the
    // same row. The twelfth entry, i = 11, lands at x 250 and y 290 - 82 * 5 = -120.
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        const Vector2 at{i % 2 == 0 ? -250.0f : 250.0f, 290.0f - 82.0f * static_cast<float>(i / 2)};
        // The dot binds tighter than the member access through the pointer, so this assigns to the
        // member that the table entry names.
        stats->*lines[i].label = StatLine(r, lines[i].name, lines[i].caption, at);
    }
    // The error line fits in the gap between the last row, which ends at -155, and the trophy
    // room's place, which begins at -290.
    stats->ErrorLine = ui::Label("ErrorLine", r, {980, 60}, {0, -230}, "", 34, engine::Color(1, 0.45f, 0.4f));
    stats->ErrorLine->gameObject()->SetActive(false);
    // The trophy room stands here.
    popup->TrophyRoomContainer = ui::Box("TrophyRoomContainer", r, {1040, 420}, {0, -500})->gameObject();
    return stats;
}

void BuildEmotes(engine::RectTransform* tab, ProfilePopup* popup) {
    ui::Label("EmotesTitle", tab, {900, 70}, {0, 500}, "YOUR EMOTES", 44);
    // The grid is left empty here: the popup gets the parent and a function that makes one button,
    // and adds the emotes itself.
    engine::RectTransform* grid = ui::Box("EmoteParent", tab, {960, 900}, {0, 0});
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({200, 200});
    layout->SetSpacing({30, 30});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Four cells of 200 with three gaps of 30 take 890 of the grid's 960.
    layout->SetConstraintCount(4);
    popup->EmoteParent = grid;
    // The function captures nothing, so it stays valid for as long as the popup keeps it. The
    // button gets no press handler; whoever asks for it adds one to the returned button.
    popup->MakeEmoteButton = [](engine::RectTransform* parent, const EmoteSO& emote) {
        engine::Button* b = ui::Button("Emote" + std::to_string(emote.Id()), parent, {200, 200}, {}, "",
                                       engine::Color::white(), {});
        b->GetComponent<engine::Image>()->SetSprite(MenuSprites::Picture(emote.EmoteImg()));
        return b;
    };
}

void BuildBalls(engine::RectTransform* tab, ProfilePopup* popup, int ballCount) {
    ui::Label("BallsTitle", tab, {900, 70}, {0, 500}, "CHOOSE YOUR BALL", 44);
    engine::RectTransform* grid = ui::Box("ProfileBallItems", tab, {1000, 1000}, {0, -60});
    auto* layout = grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({150, 150});
    layout->SetSpacing({16, 16});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Six cells of 150 with five gaps of 16 take 980 of the grid's 1000.
    layout->SetConstraintCount(6);
    // One cell per ball, added to the popup in the same order, so a cell's place in the list is
    // its number here. A count of zero leaves the grid empty.
    for (int i = 0; i < ballCount; ++i) {
        engine::RectTransform* cell = ui::Box("ProfileBallItem" + std::to_string(i), grid, {150, 150});
        auto* item = cell->gameObject()->AddComponent<ProfileBallItem>();
        // The press needs both the cell and the popup, so each is held by a reference that is
        // tested first. The handler passes the cell itself rather than its index.
        engine::Ref<ProfileBallItem> ref = item;
        engine::Ref<ProfilePopup> owner = popup;
        item->Btn = ui::Button("Btn", cell, {130, 130}, {}, "", engine::Color::white(), [ref, owner] {
            if (ref && owner) owner->OnSelectBallClick(ref.get());
        }, popup);
        // The first ball's own picture; the others take theirs in Setup.
        item->Btn->GetComponent<engine::Image>()->SetSprite(MenuSprites::Picture("Balls/Classic"));
        // The ring is 150 wide around a button of 130, so it shows 10 on each side.
        engine::Image* ring = ui::Picture("Selector", cell, {150, 150}, {}, "Profile/Selector");
        // The ring lies on top of the button and would otherwise take its presses.
        ring->SetRaycastTarget(false);
        item->Selector = ring->gameObject();
        // The cell is handed a way to load pictures, so it does not have to know where they come
        // from.
        item->LoadPicture = [](const std::string& image) { return MenuSprites::Picture(image); };
        popup->ProfileBallItems.emplace_back(item);
    }
}

/// The row template of the boards' list.
engine::GameObject* BuildRow() {
    // The row is created without a parent, as it is a template and not yet part of a screen. It
    // runs when the template is built, so it may use nothing from BuildProfile's local variables.
    engine::RectTransform* r = engine::RectTransform::Create(RowTemplate);
    r->SetSizeDelta({940, RowHeight});
    auto* row = r->gameObject()->AddComponent<LeaderboardItem>();
    row->Bg = ui::Picture("Bg", r, {940, RowHeight - 10}, {}, "Profile/RowBg4");
    // Picture keeps proportions by default; the background has to stretch over the whole 940 by
    // 130 instead.
    row->Bg->SetPreserveAspect(false);
    // The pictures are numbered from 1 but the lists count from 0, so the look numbered s is at
    // index s - 1. The row starts with look 4 for both background and frame, the last entry of
    // each list.
    for (int s = 1; s <= 4; ++s) {
        row->BgSprites.push_back(MenuSprites::Picture("Profile/RowBg" + std::to_string(s)));
        row->FrameSprites.push_back(MenuSprites::Picture("Profile/RowFrame" + std::to_string(s)));
    }
    for (int p = 1; p <= 3; ++p) row->PositionFrames.push_back(MenuSprites::Picture("Profile/Place" + std::to_string(p)));
    // The number and the place picture stand on the same spot, and so do the two icons at 435
    // further down. They are all left active here, so the row must choose which to show when it is
    // filled.
    row->Position = ui::Label("Position", r, {110, 70}, {-400, 0}, "1", 40);
    row->PositionImg = ui::Picture("PositionImg", r, {100, 100}, {-400, 0}, "Profile/Place1");
    row->Frame = ui::Picture("Frame", r, {112, 112}, {-280, 0}, "Profile/RowFrame4");
    row->Portrait = ui::Picture("Portrait", r, {96, 96}, {-280, 0}, CharacterPortrait(0));
    row->Flag = ui::Picture("Flag", r, {60, 40}, {-180, 0}, "Flags/de");
    row->Name = LeftLabel("Name", r, {400, 70}, {60, 0}, "", 38, engine::Color::white());
    row->Cups = ui::Label("Cups", r, {140, 70}, {330, 0}, "0", 40, c::Gold);
    row->Chicken = ui::Picture("Chicken", r, {60, 60}, {435, 0}, "Profile/RoyaleIcon")->gameObject();
    row->World = ui::Picture("World", r, {60, 60}, {435, 0}, "Profile/WorldIcon")->gameObject();
    row->LoadPortrait = [](int id) { return MenuSprites::Picture(CharacterPortrait(id)); };
    row->LoadFlag = [](const std::string& code) { return MenuSprites::Find("Flags/" + code); };
    // The button goes on the row's root, so a press anywhere on the row counts. ui::Button is not
    // used because it would create a panel of its own.
    auto* press = r->gameObject()->AddComponent<engine::Button>();
    // Held as a tested reference, so a press that arrives after the row is gone is ignored.
    engine::Ref<LeaderboardItem> ref = row;
    press->onClick().Add([ref] {
        if (ref) ref->OnBtnCLick();
    }, row);
    return r->gameObject();
}

void BuildLeaderboards(engine::RectTransform* tab, ProfilePopup* popup) {
    const std::array<const char*, 4> titles = {"TOTAL", "WEEKLY", "ROYALE", "WORLD TOUR"};
    for (int b = 0; b < 4; ++b) {
        // The switches are 240 wide and 260 apart, from -390 to 390, which leaves 20 between
        // neighbours.
        const Vector2 at{-390.0f + 260.0f * b, 500};
        // Under each switch lies its chosen look, seen while the switch is hidden.
        ui::Button(std::string(titles[static_cast<std::size_t>(b)]) + "Chosen", tab, {240, 90}, at,
                   titles[static_cast<std::size_t>(b)], c::Orange, {}, popup, 30);
        // The handler copies b, because the loop variable is gone by the time of a press. The same
        // number is the switch's slot in LeaderboardBtns, so the order of the titles fixes the
        // number of each board.
        engine::Button* sw = ui::Button(std::string(titles[static_cast<std::size_t>(b)]) + "Btn", tab, {240, 90}, at,
                                        titles[static_cast<std::size_t>(b)], c::Grey,
                                        [ref = engine::Ref<ProfilePopup>(popup), b] {
                                            if (ref) ref->SwitchLeaderBoardTab(b);
                                        },
                                        popup, 30);
        popup->LeaderboardBtns[static_cast<std::size_t>(b)] = sw->gameObject();
    }
    engine::RectTransform* view = ui::Box("LeaderboardList", tab, {960, 1000}, {0, -90});
    view->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.15f));
    // Cuts off the rows that reach past the list's rectangle; without it they would be drawn over
    // the switches while scrolling.
    view->gameObject()->AddComponent<engine::RectMask2D>();
    engine::RectTransform* content = engine::RectTransform::Create("Content", view);
    // The content is as wide as the view and hangs from its top edge, with the pivot there too, so
    // added height grows downwards and the first row stays at the top. Its height starts at zero.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetContent(content);
    // The view is its own viewport: the object with the mask is also the one that scrolls its
    // content.
    scroll->SetViewport(view);
    auto* list = view->gameObject()->AddComponent<engine::RecyclableScrollList>();
    // The list gets a key instead of a row object, so the template must be registered under it
    // before rows are needed; BuildProfile does that first.
    list->SetCellTemplate(RowTemplate);
    list->SetSpacing(8);
    popup->LeaderboardList = list;

    // Created after the list so that it lies over it, and kept hidden until the popup shows it.
    engine::Image* notice = ui::Panel("NoInterbetConection", tab, {900, 300}, {0, 0}, c::Panel);
    ui::Label("Text", notice->rectTransform(), {860, 200}, {}, "NO INTERNET CONNECTION", 46, c::Ink);
    notice->gameObject()->SetActive(false);
    popup->NoInterbetConection = notice->gameObject();
}

}  // namespace

engine::GameObject* BuildProfile(engine::RectTransform* root, HeaderFooterElements* frame) {
    // Passes the function itself, not a finished row, under the key that the leaderboard list asks
    // for.
    engine::Templates::Register(RowTemplate, BuildRow);
    ApplicationController* hub = ApplicationController::Instance();
    // Without a running application controller the ball list is loaded from the assets, so the
    // window can still be built with the right number of cells.
    const int ballCount = static_cast<int>(hub ? hub->BallsConfig.Balls.size() : DataAssets::LoadBalls().Balls.size());
    engine::Image* window = ui::Panel("ProfileWindow", root, {1080, 1480}, {0, -20}, c::Deep);
    engine::RectTransform* w = window->rectTransform();
    auto* popup = window->gameObject()->AddComponent<ProfilePopup>();
    // The popup and its statistics panel get this same port.
    auto port = std::make_shared<profile::HubProfilePort>(frame);
    popup->Port = port;

    const std::array<const char*, 4> titles = {"STATS", "EMOTES", "BALLS", "RANKS"};
    // The index t ties together a title, its two buttons and its panel, and is also what a press
    // reports. A change in the order of the titles must be matched by the calls after the loop
    // that fill the panels.
    for (int t = 0; t < 4; ++t) {
        const auto at = static_cast<std::size_t>(t);
        const Vector2 pos{-390.0f + 260.0f * t, 660};
        // The grey button carries the press that opens its panel. The orange one on the same spot
        // marks the open panel and has no handler.
        popup->InActiveBtns[at] = ui::Button(std::string(titles[at]) + "InactiveBtn", w, {240, 100}, pos, titles[at],
                                             c::Grey,
                                             [ref = engine::Ref<ProfilePopup>(popup), t] {
                                                 if (ref) ref->OnPanelBtnClick(t);
                                             },
                                             popup, 34)
                                      ->gameObject();
        popup->ActiveBtns[at] =
            ui::Button(std::string(titles[at]) + "ActiveBtn", w, {240, 110}, pos, titles[at], c::Orange, {}, popup, 34)
                ->gameObject();
        // The panel reaches from -740, the window's lower edge, up to 600, just under the buttons,
        // the taller of which end at 605.
        engine::RectTransform* tab = ui::Box(std::string(titles[at]) + "Tab", w, {1080, 1340}, {0, -70});
        popup->Tabs[at] = tab->gameObject();
        // These three lines must agree: the first panel starts open with its orange button, the
        // others closed with their grey ones.
        tab->gameObject()->SetActive(t == 0);
        popup->ActiveBtns[at]->SetActive(t == 0);
        popup->InActiveBtns[at]->SetActive(t != 0);
    }
    // Needs the panels made by the loop, and sets TrophyRoomContainer, which the trophy room is
    // built into next; these steps cannot change places.
    popup->PlayerStatsPopup = BuildStatistics(popup->Tabs[0]->GetComponent<engine::RectTransform>(), popup, port);
    // The trophy room fills the statistics panel's lower part at half its size; its popups stand over the window.
    TrophyRoomPopup* room = BuildTrophyRoom(popup->TrophyRoomContainer->GetComponent<engine::RectTransform>(), w);
    // The room is scaled as a whole, so its own layout stays in full-size units: a part 900 high
    // comes out 414 high, within the container's 420.
    room->transform()->SetLocalScale({0.46f, 0.46f, 1});
    // The popup opens the room through this function and needs no pointer to it. If the room is
    // gone, the call does nothing.
    popup->ShowTrophyRoom = [ref = engine::Ref<TrophyRoomPopup>(room)](const PublicProfile& shown, bool currentPlayer,
                                                                        const std::string& playerId) {
        if (TrophyRoomPopup* r = ref.get()) r->Show(shown, currentPlayer, playerId);
    };
    BuildEmotes(popup->Tabs[1]->GetComponent<engine::RectTransform>(), popup);
    BuildBalls(popup->Tabs[2]->GetComponent<engine::RectTransform>(), popup, ballCount);
    BuildLeaderboards(popup->Tabs[3]->GetComponent<engine::RectTransform>(), popup);
    // The window is hidden last, as a whole. The first panel stays active inside it, so activating
    // the window is enough to show the statistics.
    window->gameObject()->SetActive(false);
    return window->gameObject();
}

}  // namespace vq::scenes
