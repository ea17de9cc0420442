// The Leagues tab (the table of ten, the list of divisions, the countdown, the not-enough-trophies notice and
// the three result popups) and the trophy room, each built under the window that holds it.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "menu/common/MenuSounds.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/grants/CoinsFly.h"
#include "menu/leagues/LeaguesPopup.h"
#include "menu/trophyroom/TrophyRoomPopup.h"
#include "app/records/TrophyTable.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;

// Passes the path as both leading arguments of LoadOrPanel; w and h are the size in which the art
// is asked for, which may differ from the box it is later shown in.
std::shared_ptr<engine::Sprite> Art(const std::string& path, int w, int h) {
    return engine::Sprite::LoadOrPanel(path, path, w, h);
}

// Loads four pictures whose number equals their index, so a style number can index the list
// directly: Styles("RowBg", 1000, 90) gives Leagues/RowBg0 at index 0 up to Leagues/RowBg3 at
// index 3. The order of the loop must stay as it is for that to hold.
std::vector<std::shared_ptr<engine::Sprite>> Styles(const std::string& name, int w, int h) {
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (int s = 0; s < 4; ++s) sprites.push_back(Art("Leagues/" + name + std::to_string(s), w, h));
    return sprites;
}

/// A press that calls `op` on the tab while it exists.
std::function<void()> OnTab(LeaguesPopup* tab, std::function<void(LeaguesPopup&)> op) {
    engine::Ref<LeaguesPopup> ref = tab;
    // The closure keeps a Ref and its own copy of op, and looks the tab up again at each press, so
    // a press that arrives after the tab is gone does nothing.
    return [ref, op] {
        if (LeaguesPopup* t = ref.get()) op(*t);
    };
}

// Builds one row of the table with starting pictures and texts. index counts from 0 at the top,
// while the object name and the position text show index + 1. Rows are 90 tall on a pitch of 96,
// which leaves a gap of 6: index 3 stands at 250 - 288 = -38 and reads "4".
LeaguePlayerItem* BuildRow(engine::RectTransform* parent, int index) {
    engine::Image* bg = ui::Picture("LeaguePlayerItem" + std::to_string(index + 1), parent, {1000, 90},
                                    {0, 250.0f - 96.0f * static_cast<float>(index)}, "Leagues/RowBg2");
    // Lets the background stretch over the whole 1000 by 90 box instead of keeping the picture's
    // own proportions.
    bg->SetPreserveAspect(false);
    engine::RectTransform* r = bg->rectTransform();
    auto* row = r->gameObject()->AddComponent<LeaguePlayerItem>();
    row->Bg = bg;
    row->BgSprites = Styles("RowBg", 1000, 90);
    row->Position = ui::Label("Position", r, {80, 70}, {-440, 0}, std::to_string(index + 1), 40);
    // The badge stands at the same point as the Position label, so the two overlap while both are
    // active. Neither is hidden here.
    row->Badge = ui::Picture("Badge", r, {76, 76}, {-440, 0}, "Leagues/Place1");
    // The list is indexed from 0 but the pictures are named from 1: the badge for place p is at
    // index p - 1.
    row->Badges = {Art("Leagues/Place1", 96, 96), Art("Leagues/Place2", 96, 96), Art("Leagues/Place3", 96, 96)};
    row->BadgeTxt = ui::Label("BadgeTxt", row->Badge->rectTransform(), {60, 50}, {0, 0}, "", 30);
    row->BadgeTxt->gameObject()->SetActive(false);  // the badge picture carries its number
    row->Frame = ui::Picture("Frame", r, {84, 84}, {-345, 0}, "Leagues/RowFrame2");
    row->FrameSprites = Styles("RowFrame", 100, 100);
    // The portrait is a child of the frame and smaller than it, 70 against 84, so the frame shows
    // as a border of 7 on each side and the two move together.
    row->Portrait = ui::Picture("Portrait", row->Frame->rectTransform(), {70, 70}, {0, 0}, "Leagues/RowFrame2");
    row->Flag = ui::Picture("Flag", r, {54, 36}, {-265, 0}, "Flags/us");
    row->NameBg = ui::Picture("NameBg", r, {440, 64}, {0, 0}, "Leagues/NameBg2");
    // The name art is asked for at 420 by 64 but shown in a 440 by 64 box, so it has to be free to
    // stretch sideways.
    row->NameBg->SetPreserveAspect(false);
    row->NameBgSprites = Styles("NameBg", 420, 64);
    row->Name = ui::Label("Name", row->NameBg->rectTransform(), {410, 56}, {0, 0}, "", 36);
    row->CupsBg = ui::Picture("CupsBg", r, {200, 64}, {370, 0}, "Leagues/CupsBg2");
    // The same holds here: art of 160 by 64 fills a box of 200 by 64. The icon and the number
    // below are children of this box, so their offsets are relative to it and not to the row.
    row->CupsBg->SetPreserveAspect(false);
    row->CupsBgSprites = Styles("CupsBg", 160, 64);
    ui::Picture("CupIcon", row->CupsBg->rectTransform(), {50, 50}, {-65, 0}, "Common/Cup");
    row->Cups = ui::Label("Cups", row->CupsBg->rectTransform(), {120, 56}, {30, 0}, "0", 38);
    return row;
}

// Builds a card in the narrow layout of the division list. The number of the division picks both
// the object's name and its icon, so division 2 gets "DivisionItem2" and Leagues/League2.
// BuildLeagues also uses this card for the player's own league and then rearranges it, so a change
// of offsets or of fields here reaches both uses.
DivisionItem* BuildDivisionCard(engine::RectTransform* parent, LeagueDivisions division, Vector2 at) {
    engine::Image* bg = ui::Panel("DivisionItem" + std::to_string(static_cast<int>(division)), parent, {510, 170}, at,
                                  c::Sky);
    engine::RectTransform* r = bg->rectTransform();
    auto* card = r->gameObject()->AddComponent<DivisionItem>();
    card->Division = division;
    card->Icon = ui::Picture("Icon", r, {128, 128}, {-185, 0}, "Leagues/League" + std::to_string(static_cast<int>(division)));
    card->DivisionTxt = ui::Label("DivisionTxt", r, {280, 50}, {30, 50}, "", 26);
    card->StayPrixeTxt = ui::Label("StayPrixeTxt", r, {290, 40}, {20, -5}, "", 28);
    card->PromotePrizeTxt = ui::Label("PromotePrizeTxt", r, {290, 40}, {20, -50}, "", 28);
    // The coin and the chest share one spot at the card's right side. Both are active when the
    // card is returned.
    card->Coins = ui::Picture("Coins", r, {56, 56}, {205, 45}, "Common/Coin")->gameObject();
    card->Chest = ui::Picture("Chest", r, {64, 64}, {205, 45}, "Leagues/Chest")->gameObject();
    engine::Image* marker = ui::Picture("Player", r, {84, 84}, {205, -38}, "Leagues/RowFrame3");
    // The marker's object is kept because the player's icon is its child: switching Player off
    // takes the icon with it.
    card->Player = marker->gameObject();
    card->PlayerIcon = ui::Picture("PlayerIcon", marker->rectTransform(), {64, 64}, {0, 0}, "Common/Cup");
    return card;
}

/// The parts the promotion and stay popups share: ribbon, badge, names, the prize row, the claim and the blocker.
engine::RectTransform* BuildPrizePopup(LeaguePrizePopup* popup, engine::RectTransform* frame, const std::string& ribbon,
                                       HeaderFooterElements* frame0, engine::RectTransform** prizeRow) {
    ui::Picture("Ribbon", frame, {760, 140}, {0, 430}, "Leagues/" + ribbon);
    popup->DivisionIcon = ui::Picture("DivisionIcon", frame, {128, 128}, {0, 250}, "Leagues/League0");
    popup->DivisionTxt = ui::Label("DivisionTxt", frame, {800, 70}, {0, 110}, "", 52, c::Ink);
    popup->RankTxt = ui::Label("RankTxt", frame, {820, 60}, {0, 20}, "", 40, c::Ink);
    // The coin and the amount sit in a box of their own so that they can be switched as one. It is
    // handed back through prizeRow, which is written without a check and so must not be null.
    engine::RectTransform* row = ui::Box("Prize", frame, {500, 110}, {0, -120});
    engine::Image* coin = ui::Picture("CoinsStartpoint", row, {90, 90}, {-90, 0}, "Common/Coin");
    popup->PrizeTxt = ui::Label("PrizeTxt", row, {240, 90}, {80, 0}, "+0", 60, c::Ink);
    // The coin flight lives on the popup's own object. It starts from the coin picture in the
    // prize row and ends at the coin counter in the header.
    auto* fly = popup->gameObject()->AddComponent<CoinsFly>();
    fly->settings = {.form = CoinsFly::Form::Header, .finalWait = 0.75f};
    fly->IconTemplate = "MenuCoinIcon";  // registered with the menu's chain popups
    fly->StartPoint = coin->gameObject();
    // Without a header, or with a header that has no coin counter, EndPoint is left as it was. The
    // header pointer itself is stored either way.
    if (frame0 && frame0->CoinsTxt) fly->EndPoint = frame0->CoinsTxt->gameObject();
    fly->HeaderFooterElements = frame0;
    popup->Fly = fly;
    *prizeRow = row;
    return frame;
}

// Adds a panel of the frame's full 900 by 1100 size that is almost invisible, with an alpha of
// 0.01, and starts switched off. Both callers add it after the buttons, so it is the last child of
// the frame and comes after them in sibling order. A change of the frame's size has to be repeated
// here.
void AddBlock(LeaguePrizePopup* popup, engine::RectTransform* frame) {
    engine::Image* block = ui::Panel("Block", frame, {900, 1100}, {0, 0}, engine::Color{0, 0, 0, 0.01f});
    block->gameObject()->SetActive(false);
    popup->Block = block->gameObject();
}

// The component goes on the popup's root while all pictures and texts go under the frame f. It has
// to exist before BuildPrizePopup runs, because that function writes into its fields.
PromotePopup* BuildPromotePopup(engine::RectTransform* window, HeaderFooterElements* frame) {
    engine::RectTransform* f = ui::Popup("PromotePopup", window, {900, 1100}, c::Panel);
    auto* popup = ui::PopupRoot(f)->AddComponent<PromotePopup>();
    engine::RectTransform* row = nullptr;
    BuildPrizePopup(popup, f, "RibbonPromote", frame, &row);
    ui::Label("Note", f, {800, 60}, {0, -240}, "YOU MOVE UP TO A NEW DIVISION", 34, c::Ink);
    // The template argument names the base type: popup points to a PromotePopup, while the method
    // belongs to LeaguePrizePopup.
    ui::Button("ClaimBtn", f, {380, 120}, {0, -400}, "CLAIM", c::Green, Call<LeaguePrizePopup>(popup, &LeaguePrizePopup::OnClaimBtnClick),
               popup);
    AddBlock(popup, f);
    return popup;
}

// Differs from the promotion popup in that a prize is optional. It therefore keeps the prize row
// and both buttons as objects that can be switched: ClaimBtn for a stay with a prize, OkBtn for
// one without.
StayPopup* BuildStayPopup(engine::RectTransform* window, HeaderFooterElements* frame, LeaguesPopup* tab) {
    engine::RectTransform* f = ui::Popup("StayPopup", window, {900, 1100}, c::Panel);
    auto* popup = ui::PopupRoot(f)->AddComponent<StayPopup>();
    engine::RectTransform* row = nullptr;
    BuildPrizePopup(popup, f, "RibbonStay", frame, &row);
    popup->Prize = row->gameObject();
    popup->ClaimBtn = ui::Button("ClaimBtn", f, {380, 120}, {0, -400}, "CLAIM", c::Green,
                                 Call<LeaguePrizePopup>(popup, &LeaguePrizePopup::OnClaimBtnClick), popup)
                          ->gameObject();
    // Stands exactly where ClaimBtn does and has the same size, so only one of the two should be
    // active at a time; neither is hidden here. This press goes to the tab and not to the popup,
    // through a lambda because the method takes an argument.
    popup->OkBtn = ui::Button("OkBtn", f, {380, 120}, {0, -400}, "OK", c::Green,
                              OnTab(tab, [](LeaguesPopup& t) { t.OnOkStayPopupClick(true); }), tab)
                       ->gameObject();
    AddBlock(popup, f);
    return popup;
}

// Has no prize, so it skips BuildPrizePopup and AddBlock and fills its icon and two texts itself.
// The frame is 100 shorter than that of the other two popups, and the vertical offsets differ to
// match. Its one button reports to the tab.
RelegationPopup* BuildRelegationPopup(engine::RectTransform* window, LeaguesPopup* tab) {
    engine::RectTransform* f = ui::Popup("RelegationPopup", window, {900, 1000}, c::Panel);
    auto* popup = ui::PopupRoot(f)->AddComponent<RelegationPopup>();
    ui::Picture("Ribbon", f, {760, 140}, {0, 380}, "Leagues/RibbonRelegate");
    popup->DivisionIcon = ui::Picture("DivisionIcon", f, {128, 128}, {0, 200}, "Leagues/League0");
    popup->DivisionTxt = ui::Label("DivisionTxt", f, {800, 70}, {0, 60}, "", 52, c::Ink);
    popup->RankTxt = ui::Label("RankTxt", f, {820, 60}, {0, -40}, "", 40, c::Ink);
    ui::Label("Note", f, {800, 60}, {0, -150}, "YOU MOVE DOWN A DIVISION", 34, c::Ink);
    ui::Button("OkBtn", f, {380, 120}, {0, -340}, "OK", c::Green,
               OnTab(tab, [](LeaguesPopup& t) { t.OnOkRelegationPopupClick(); }), tab);
    return popup;
}

}  // namespace

// Builds the whole tab under one window and returns that window switched off. The tab component is
// created first, since every later step either stores its objects in it or binds a button to it.
// The header is needed for the coin flights and for the way out of the notice about missing
// trophies.
engine::GameObject* BuildLeagues(engine::RectTransform* root, HeaderFooterElements* frame) {
    engine::Image* windowPanel = ui::Panel("LeaguesWindow", root, {1080, 1480}, {0, -20}, c::Deep);
    engine::RectTransform* window = windowPanel->rectTransform();
    auto* tab = window->gameObject()->AddComponent<LeaguesPopup>();
    // The tab owns its port through the unique_ptr, so the port lives as long as the tab does.
    tab->Port = std::make_unique<MenuLeaguePort>();

    engine::Image* top = ui::Panel("Top", window, {1040, 110}, {0, 660}, c::Sky);
    ui::Label("Title", top->rectTransform(), {520, 80}, {-230, 0}, "WEEKLY LEAGUE", 46);
    ui::Label("EndsIn", top->rectTransform(), {200, 60}, {130, 0}, "ENDS IN", 34);
    tab->TimerTxt = ui::Label("TimerTxt", top->rectTransform(), {280, 70}, {370, 0}, "", 40);
    tab->Top = top->gameObject();

    // This button and LeaguesBtn share one place and size, each leading to the other tab: 1 is the
    // list of divisions, 0 the table. Both objects are kept so that one can be hidden while the
    // other shows.
    tab->DivisionsBtn = ui::Button("DivisionsBtn", window, {420, 90}, {0, 545}, "DIVISIONS", c::Orange,
                                   OnTab(tab, [](LeaguesPopup& t) { t.ClickSound(); t.SwitchTab(1); }), tab)
                            ->gameObject();
    tab->LeaguesBtn = ui::Button("LeaguesBtn", window, {420, 90}, {0, 545}, "MY LEAGUE", c::Orange,
                                 OnTab(tab, [](LeaguesPopup& t) { t.ClickSound(); t.SwitchTab(0); }), tab)
                          ->gameObject();

    engine::RectTransform* table = ui::Fill("LeaguesTab", window);
    tab->LeaguesTab = table->gameObject();
    // The division given here only fixes the card's starting icon and object name. The lines below
    // turn the narrow list card into a wide one.
    DivisionItem* current = BuildDivisionCard(table, LeagueDivisions::ChallengerI, {0, 405});
    // Set on this card only; the cards of the division list keep the default.
    current->IsLeagueItem = true;
    engine::RectTransform* card = ui::Rect(current);
    // The card grows from 510 to 1000 wide, so the parts placed for the narrow card have to be
    // moved apart: the icon, for one, goes from -185 to -400.
    card->SetSizeDelta({1000, 170});
    ui::Rect(current->Icon.get())->SetAnchoredPosition({-400, 0});
    ui::Rect(current->DivisionTxt.get())->SetAnchoredPosition({-120, 40});
    ui::Rect(current->DivisionTxt.get())->SetSizeDelta({380, 50});
    ui::Rect(current->StayPrixeTxt.get())->SetAnchoredPosition({250, 40});
    ui::Rect(current->PromotePrizeTxt.get())->SetAnchoredPosition({250, -30});
    current->DivisionTxt->SetFontSize(40);
    // Only this card gets a SideText; on the list cards the field stays unset, so code shared by
    // both kinds must allow for that.
    current->SideText = ui::Label("SideText", card, {380, 44}, {-120, -30}, "", 28);
    // The prize pictures and the player marker belong to the list layout and would stand in the
    // middle of the wide card, so they are hidden.
    current->Coins->SetActive(false);
    current->Chest->SetActive(false);
    current->Player->SetActive(false);
    tab->LeagueDivisionItem = current;
    // Rows are added from the top down, so LeaguePlayers[i] is the row that shows position i + 1.
    for (int i = 0; i < WeeklyLeague::RowCount; ++i) tab->LeaguePlayers.emplace_back(BuildRow(table, i));

    engine::RectTransform* divisions = ui::Fill("DivisionsTab", window);
    tab->DivisionsTab = divisions->gameObject();
    for (int d = 0; d < WeeklyLeague::DivisionCount; ++d) {
        // Two columns, filled left to right: d % 2 picks the column and the integer division d / 2
        // the row. Division 5 lands in the right column at 400 - 180 * 2 = 40. Cards of 510 by 170
        // leave gaps of 20 between columns and 10 between rows.
        const Vector2 at{d % 2 == 0 ? -265.0f : 265.0f, 400.0f - 180.0f * static_cast<float>(d / 2)};
        // The cast relies on the divisions being numbered from 0 without holes, which also makes
        // DivisionItems[d] the card of division d.
        tab->DivisionItems.emplace_back(BuildDivisionCard(divisions, static_cast<LeagueDivisions>(d), at));
    }
    // Matches tab 0: the table is the one left active, so the two lists don't lie over each other.
    divisions->gameObject()->SetActive(false);

    engine::Image* notEnough = ui::Panel("NotEnoughCupsPopup", window, {860, 560}, {0, 120}, c::Panel);
    ui::Picture("CupIcon", notEnough->rectTransform(), {140, 140}, {0, 150}, "Common/Cup");
    // The 20 is plain text and not taken from a constant, so a change of the limit must be made
    // here as well.
    ui::Label("Text", notEnough->rectTransform(), {800, 140}, {0, -10}, "WIN 20 TROPHIES\nTO PLAY IN LEAGUES", 44, c::Ink);
    // OK goes to the header's menu button handler, not to the tab.
    ui::Button("OkBtn", notEnough->rectTransform(), {300, 110}, {0, -190}, "OK", c::Green,
               Call(frame, &HeaderFooterElements::OnMenuBtnClick), frame);
    notEnough->gameObject()->SetActive(false);
    tab->NotEnoughCupsPopup = notEnough->gameObject();

    // The popups come after both lists under the same window. Stay and relegation also take the
    // tab, because their OK buttons call back into it; promotion has only a claim button, which
    // the popup handles itself.
    tab->PromotePopup = BuildPromotePopup(window, frame);
    tab->StayPopup = BuildStayPopup(window, frame, tab);
    tab->RelegationPopup = BuildRelegationPopup(window, tab);
    window->gameObject()->SetActive(false);
    return window->gameObject();
}

// Places the room under parent but its two popups under the separate popups node, so the popups
// are not children of the room and don't follow its position or active state. The room itself is
// returned active.
TrophyRoomPopup* BuildTrophyRoom(engine::RectTransform* parent, engine::RectTransform* popups) {
    engine::RectTransform* r = ui::Box("TrophyRoomPopup", parent, {1040, 900}, {0, 40});
    auto* room = r->gameObject()->AddComponent<TrophyRoomPopup>();
    ui::Label("Title", r, {800, 70}, {0, 410}, "TROPHY ROOM", 48);
    // One sound callback serves each trophy and the detail popup, which keeps those classes from
    // calling MenuSounds themselves.
    const auto sound = [](const std::string& name) { MenuSounds::Play(name); };
    const std::vector<TrophyRoomItem> table = TrophyTable::Create();
    // Indexed by the number of the trophy's type, so the order must match that enum, and a new
    // type needs a name here or the lookup reads past the end.
    static const char* types[] = {"Emblem", "Medal", "LegendaryTrophy", "EpicTrophy", "RareTrophy"};
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Nine trophies to a row, 110 apart, with rows 150 apart. Entry 10 is in column 1 of row
        // 1, at x = -440 + 110 = -330 and y = 300 - 150 = 150.
        const Vector2 at{-440.0f + 110.0f * static_cast<float>(i % 9), 300.0f - 150.0f * static_cast<float>(i / 9)};
        // The picture is chosen by type and Id, not by place in the table: type number 1 with Id 3
        // gives Trophies/Medal3. The object's name below uses the table index instead.
        const std::string path = std::string("Trophies/") + types[static_cast<int>(table[i].TrophyType)] +
                                 std::to_string(table[i].Id);
        engine::Image* image = ui::Picture("TrophyItem" + std::to_string(i), r, {100, 100}, at, path);
        auto* item = image->gameObject()->AddComponent<TrophyItem>();
        item->Image = image;
        item->Animator = image->gameObject()->AddComponent<engine::Animator>();
        item->Sound = sound;
        // The count and its background hang on the trophy's picture near its corner. Keeping the
        // background's object lets both be hidden together, since the text is its child.
        engine::Image* badge = ui::Picture("CountBg", image->rectTransform(), {44, 44}, {38, 38}, "Trophies/CountBg");
        item->CountBg = badge->gameObject();
        item->Count = ui::Label("Count", badge->rectTransform(), {44, 40}, {0, 0}, "", 26);
        // The whole picture is the trophy's control.
        engine::Button* press = image->gameObject()->AddComponent<engine::Button>();
        press->onClick().Add(Call(item, &TrophyItem::OnInfoBtnClick), item);
        // Added in table order, so TrophyItems[i] belongs to table[i].
        room->TrophyItems.emplace_back(item);
    }

    engine::RectTransform* f = ui::Popup("TrophyItemPopup", popups, {860, 900}, c::Deep);
    auto* detail = ui::PopupRoot(f)->AddComponent<TrophyItemPopup>();
    // The glow, the orange picture, the particles and the trophy share the centre (0, 150). The
    // trophy is 260 wide against 420 for the two backings, so they show around it; moving one
    // means moving all four.
    detail->Glow = ui::Picture("Glow", f, {420, 420}, {0, 150}, "Trophies/Glow")->gameObject();
    detail->Orange = ui::Picture("Orange", f, {420, 420}, {0, 150}, "Trophies/Orange")->gameObject();
    detail->Particles = ui::Box("Particles", f, {10, 10}, {0, 150})->gameObject();
    detail->Particles->AddComponent<engine::ParticleSystem>();
    detail->Trophy = ui::Picture("Trophy", f, {260, 260}, {0, 150}, "Trophies/Emblem0");
    detail->Animator = detail->Trophy->gameObject()->AddComponent<engine::Animator>();
    detail->Text = ui::Label("Text", f, {800, 140}, {0, -150}, "", 42);
    detail->Sound = sound;
    ui::Button("CloseBtn", f, {320, 110}, {0, -340}, "CLOSE", c::Orange,
               Call(detail, &TrophyItemPopup::OnCloseBtnClick), detail);
    room->TrophyItemPopup = detail;

    engine::RectTransform* more = ui::Popup("Popup", popups, {800, 500}, c::Panel);
    // The room keeps this popup's root rather than the frame, and has no separate component for
    // it: the close button calls the room directly.
    room->Popup = ui::PopupRoot(more);
    room->PopupText = ui::Label("PopupText", more, {740, 240}, {0, 60}, "", 38, c::Ink);
    room->ClosePopupBtn = ui::Button("ClosePopupBtn", more, {300, 100}, {0, -160}, "CLOSE", c::Green,
                                     Call(room, &TrophyRoomPopup::OnClosePopup), room)
                              ->gameObject();
    return room;
}

}  // namespace vq::scenes
