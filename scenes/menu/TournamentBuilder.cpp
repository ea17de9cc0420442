// The tournament panel: its five screens (ticket, character choice, bracket, opponent found, result), the
// bracket as two halves meeting at the final in the middle, and the controls bound to the panel.

#include <array>
#include <memory>
#include <string>

#include "app/records/DataAssets.h"
#include "engine/core/GameObject.h"
#include "match_view/card/MenuPlayerBuilder.h"
#include "menu/characters/ChooseCharacterItem.h"
#include "menu/common/MenuSprites.h"
#include "menu/tournament/MenuTournament.h"
#include "menu/view/MenuView.h"
#include "scenes/menu/Bindings.h"
#include "scenes/menu/MenuSceneParts.h"
#include "scenes/menu/MenuUi.h"

namespace vq::scenes {
namespace {

namespace c = ui::colors;
using engine::Vector2;

// The two looks are opposites: the cards of the opponent screen carry the league without a score,
// those of the result screen the score without a league.
constexpr MenuPlayerLook VersusCard{.score = false, .league = true};
constexpr MenuPlayerLook ResultCard{.score = true, .league = false};

/// The bracket's height and its top: the slots of a column share it evenly.
constexpr float BracketHeight = 1360.0f, BracketTop = 600.0f;
// The size is bound to the tightest column. With 16 pairs the slots stand 1360 / 16 = 85 apart,
// which leaves 9 between slots 76 high; the columns stand 120 apart, which leaves 16 between slots
// 104 wide. Larger slots would soon touch.
constexpr Vector2 SlotSize{104, 76};

// Switches the object off and returns it, so a part can be made, hidden and stored in one
// expression.
engine::GameObject* Hidden(engine::GameObject* go) {
    go->SetActive(false);
    return go;
}

// A screen fills the panel and starts switched off. All five share the same area, so one is meant
// to be on at a time.
engine::RectTransform* Screen(const std::string& name, engine::RectTransform* parent) {
    engine::RectTransform* r = ui::Fill(name, parent);
    r->gameObject()->SetActive(false);
    return r;
}

// Builds one player's place in the bracket, for the stage columns and for the final alike. Its
// parts are children of the slot, so they move with it.
TournamentPlayerView* BuildSlot(engine::RectTransform* parent, const std::string& name, Vector2 at) {
    engine::Image* back = ui::Picture(name, parent, SlotSize, at, "Tournament/SlotBg");
    engine::RectTransform* slot = back->rectTransform();
    auto* view = slot->gameObject()->AddComponent<TournamentPlayerView>();
    view->FrameFound = ui::Picture("FrameFound", slot, SlotSize, {}, "Tournament/SlotFrame")->gameObject();
    // The portrait below starts with this same picture, so a new slot already looks empty before a
    // player is set.
    view->NotFoundAvatar = MenuSprites::Picture("Tournament/EmptySlot");
    view->Portrait = ui::Picture("Portrait", slot, {50, 50}, {0, 9}, "Tournament/EmptySlot");
    view->Name = ui::Label("Name", slot, {102, 22}, {0, -27}, "", 13);
    view->Flag = ui::Picture("Flag", slot, {26, 18}, {-36, 24}, "Flags/US");
    view->QuestionMark = ui::Picture("QuestionMark", slot, {50, 50}, {0, 9}, "Tournament/QuestionMark")->gameObject();
    view->SearchAnim = ui::Picture("SearchAnim", slot, {34, 34}, {34, 20}, "Tournament/Search")->gameObject();
    // The win and lose marks share one corner and both start hidden; showing both would stack
    // them.
    view->WinMark = Hidden(ui::Picture("WinMark", slot, {28, 28}, {36, 22}, "Tournament/WinMark")->gameObject());
    view->LooseMark = Hidden(ui::Picture("LooseMark", slot, {28, 28}, {36, 22}, "Tournament/LoseMark")->gameObject());
    // This comes last because the view's fields must be filled in before its state is set.
    view->ChangeState(false, false);
    return view;
}

/// One stage column: its pairs on both halves (the first half on the left), the lines that join each pair and
/// carry it on towards the middle, and the column's status label on each half (the pairs' own status is shown
/// by their slots' marks: the bracket has no room for a label between two slots).
MenuTournament::Holders BuildColumn(engine::RectTransform* bracket, const std::string& name, int pairs, float x,
                                    MenuTournament::Labels& labels) {
    // The number of pairs must be even and at least 2, since it is halved for the two sides and
    // the half is used as a divisor. The calls below pass 16, 8, 4 and 2.
    engine::RectTransform* column = ui::Fill(name, bracket);
    MenuTournament::Holders holders;
    const int perSide = pairs / 2;
    // Each pair takes two slots of its side's height. With 8 pairs there are 4 a side and the
    // pitch is 1360 / 8 = 170; with 2 pairs it is 680.
    const float pitch = BracketHeight / static_cast<float>(perSide * 2);
    for (int i = 0; i < pairs; ++i) {
        // The first half of the pairs goes left, the rest right, and the row starts again at 0 on
        // the right. For pair 5 of 8 at x 360: side 1, row 1, top 600 - 170 * 2.5 = 175, so its
        // slots are at (360, 175) and (360, 5).
        const float side = i < perSide ? -1.0f : 1.0f;
        const int row = i % perSide;
        const float top = BracketTop - pitch * (static_cast<float>(row * 2) + 0.5f);
        const Vector2 a{side * x, top}, b{side * x, top - pitch};
        // The joining lines sit behind the slots.
        const float inner = side * (x - SlotSize.x / 2 - 6);
        ui::Panel("Join" + std::to_string(i), column, {4, pitch}, {inner, top - pitch / 2}, c::Gold);
        // The carry leaves from the middle of the pair, and halving the pairs doubles the pitch,
        // so that middle is the height of a slot in the next column. Pair 5 of 8 has its middle at
        // 90, where the second slot of quarter-final pair 2 stands. From x 302 the line runs in to
        // 288, just under that slot's edge at 292. This fit depends on columns 120 apart.
        ui::Panel("Carry" + std::to_string(i), column, {14, 4}, {inner - side * 7, top - pitch / 2}, c::Gold);
        // The pair's box carries the holder component and nothing else. The slots are children of
        // the column and use its coordinates, so moving or hiding the box leaves them where they
        // are.
        engine::RectTransform* pair = ui::Box(name + std::to_string(i), column, {SlotSize.x, pitch + SlotSize.y}, {});
        auto* holder = pair->gameObject()->AddComponent<MenuTournamentPlayersPairHolder>();
        holder->Id = i;
        holder->Players = {BuildSlot(column, "Slot" + std::to_string(i) + "_0", a),
                           BuildSlot(column, "Slot" + std::to_string(i) + "_1", b)};
        holders.emplace_back(holder);
    }
    // Every column adds two labels, the left one first, 40 above the top of the bracket.
    for (float side : {-1.0f, 1.0f})
        labels.emplace_back(ui::Label("Status", column, {SlotSize.x + 8, 24}, {side * x, BracketTop + 40}, "WAITING", 15));
    return holders;
}

void BuildTicket(engine::RectTransform* panelRoot, MenuTournament* t, MenuView* view) {
    engine::RectTransform* s = Screen("TicketScreen", panelRoot);
    ui::Label("Title", s, {900, 100}, {0, 700}, "TOURNAMENT", 64, c::Gold);
    ui::Picture("Ticket", s, {620, 330}, {0, 300}, "Tournament/Ticket");
    ui::Label("Rules", s, {900, 120}, {0, 60}, "WIN 3 MATCHES FOR THE FIRST PRIZE", 36);
    ui::Picture("PrizeCupIcon", s, {70, 70}, {-200, -100}, "Common/Cup");
    t->PrizeCups = ui::Label("PrizeCups", s, {160, 70}, {-100, -100}, "", 44, c::Gold);
    ui::Picture("PrizeCoinIcon", s, {70, 70}, {60, -100}, "Common/Coin");
    t->PrizeCoins = ui::Label("PrizeCoins", s, {160, 70}, {170, -100}, "", 44, c::Orange);
    // The button gets an empty caption and a separate label over it, so that the price text can be
    // kept in TicketPriceText and changed later.
    engine::Button* buy = ui::Button("BuyBtn", s, {420, 120}, {0, -300}, "", c::Green,
                                     Call(t, &MenuTournament::OnBuyTicketClick), t);
    t->TicketPriceText = ui::Label("Price", ui::Rect(buy), {400, 110}, {}, "BUY 100", 48);
    ui::Button("CloseBtn", s, {300, 100}, {0, -760}, "BACK", c::Red, Call(t, &MenuTournament::OnCloseTournamentClick), t);
    // The screens join this list in the order they are built: ticket 0, character choice 1,
    // bracket 2, opponent found 3, result 4. Building them in another order would change what an
    // index means.
    t->TournamentPopups.emplace_back(s->gameObject());
}

void BuildChoice(engine::RectTransform* panelRoot, MenuTournament* t, MenuView* view) {
    engine::RectTransform* s = Screen("ChooseCharacterScreen", panelRoot);
    ui::Label("Title", s, {900, 100}, {0, 820}, "CHOOSE YOUR CHARACTER", 56);
    // The cards call back long after this function has returned, so the callbacks hold Refs and
    // test them instead of relying on the raw pointers.
    engine::Ref<MenuTournament> ref = t;
    engine::Ref<MenuView> viewRef = view;
    for (int id = 0; id < DataAssets::CharacterCount; ++id) {
        // Four cards to a row, 260 apart, with rows 350 apart. Id 5 falls in column 1, row 1,
        // which gives x -390 + 260 = -130 and y 560 - 350 = 210.
        const Vector2 at{-390.0f + 260.0f * static_cast<float>(id % 4), 560.0f - 350.0f * static_cast<float>(id / 4)};
        t->ChooseCharacterItems.emplace_back(BuildCharacterCard(
            id, s, at,
            [ref](ChooseCharacterItem* chosen) {
                if (ref) ref->CharacterChoosen(chosen);
            },
            [viewRef](int character) {
                if (viewRef) viewRef->OpenBuyCharacterPopup(character);
            }));
    }
    ui::Button("CloseBtn", s, {300, 100}, {0, -860}, "BACK", c::Red, Call(t, &MenuTournament::OnCloseTournamentClick), t);
    t->TournamentPopups.emplace_back(s->gameObject());
}

void BuildBracket(engine::RectTransform* panelRoot, MenuTournament* t) {
    engine::RectTransform* s = Screen("BracketScreen", panelRoot);
    t->GridTitle = ui::Picture("GridTitle", s, {360, 110}, {0, 820}, "Tournament/GridTitle16");
    // Index 0 is the title for 16 and index 1 the one for 32; the picture above starts with the
    // one for 16.
    t->GridTitleSprites = {MenuSprites::Picture("Tournament/GridTitle16"), MenuSprites::Picture("Tournament/GridTitle32")};
    t->GridTitleText = Hidden(ui::Label("VipTitle", s, {500, 60}, {0, 730}, "VIP TOURNAMENT", 44, c::Gold)->gameObject());
    // The two outer stages have roots of their own, so either can be switched without touching the
    // other. The later stages sit directly on the screen and do not depend on these roots.
    engine::RectTransform* g32 = ui::Fill("Group32", s);
    engine::RectTransform* g16 = ui::Fill("Group16", s);
    t->Group32 = g32->gameObject();
    t->Group16 = g16->gameObject();
    // The columns step inwards by 120, from 480 to 120, while the number of pairs halves from 16
    // to 2. The joining lines meet the next column only while both rules hold.
    t->Group32Holders = BuildColumn(g32, "Group32Pair", 16, 480, t->Group32Text);
    t->Group16Holders = BuildColumn(g16, "Group16Pair", 8, 360, t->Group16Text);
    t->QuarterFinalHolders = BuildColumn(s, "QuarterFinalPair", 4, 240, t->QuarterFinalsText);
    t->SemiFinalHolders = BuildColumn(s, "SemiFinalPair", 2, 120, t->SemiFinalsText);
    // The middle is 600 - 680 = -80, the height at which the semi-final lines arrive from both
    // sides. The cup and the title go above it; the upper final slot, centred at -90, receives the
    // lines, and the lower one stands at -180.
    const float middle = BracketTop - BracketHeight / 2;
    ui::Picture("FinalCup", s, {110, 110}, {0, middle + 140}, "Tournament/FinalCup");
    ui::Label("FinalTitle", s, {200, 40}, {0, middle + 58}, "FINAL", 30, c::Gold);
    t->FinalsPlayersView = {BuildSlot(s, "Final0", {0, middle - 10}), BuildSlot(s, "Final1", {0, middle - 100})};

    // The countdown over the bracket.
    engine::RectTransform* counter = ui::Fill("CounterPopup", s);
    // An image with a colour and no picture of its own lies over the bracket as a backdrop behind
    // the counter.
    counter->gameObject()->AddComponent<engine::Image>()->SetColor(c::Backdrop);
    engine::Image* frame = ui::Picture("CounterPopupFrame", counter, {420, 420}, {0, 0}, "Tournament/Counter");
    // The frame starts at scale zero and its popup is switched off, so the countdown needs two
    // steps to be seen: the popup turned on and the frame scaled up. The number is a child of the
    // frame and scales with it.
    frame->transform()->SetLocalScale({0, 0, 0});
    t->CounterPopupFrame = frame->gameObject();
    t->CounterText = ui::Label("CounterText", frame->rectTransform(), {300, 300}, {}, "3", 200, c::Ink);
    t->CounterPopup = Hidden(counter->gameObject());
    // Made after the countdown's backdrop, so the button draws over it and is not covered while
    // the countdown runs.
    ui::Button("CloseBtn", s, {240, 90}, {0, -860}, "CLOSE", c::Red, Call(t, &MenuTournament::OnCloseTournamentClick), t);
    t->TournamentPopups.emplace_back(s->gameObject());
}

void BuildOpponentFound(engine::RectTransform* panelRoot, MenuTournament* t) {
    engine::RectTransform* s = Screen("OpponentFoundScreen", panelRoot);
    // The picture set here is just a starting one; the reference is kept so that the title can be
    // changed with the round.
    t->OpponentFoundTitle = ui::Picture("OpponentFoundTitle", s, {600, 150}, {0, 560}, "Tournament/TitleQuarterFinals");
    t->OpponentTitleText = Hidden(ui::Label("VipTitle", s, {500, 60}, {0, 720}, "VIP TOURNAMENT", 44, c::Gold)->gameObject());
    ui::Label("Found", s, {900, 80}, {0, 420}, "OPPONENT FOUND", 56, c::Gold);
    t->SearchPlayerLeft = BuildMenuPlayer(s, "SearchPlayerLeft", {-260, 60}, VersusCard);
    t->SearchPlayerRight = BuildMenuPlayer(s, "SearchPlayerRight", {260, 60}, VersusCard);
    ui::Label("Versus", s, {160, 120}, {0, 60}, "VS", 80, c::Gold);
    t->TournamentPopups.emplace_back(s->gameObject());
}

void BuildResult(engine::RectTransform* panelRoot, MenuTournament* t, MenuView* view) {
    engine::RectTransform* s = Screen("ResultScreen", panelRoot);
    // The shine stands behind the two cards, clear of the labels above them.
    t->ResultTitleShine = Hidden(ui::Picture("Shine", s, {560, 560}, {0, 200}, "Tournament/Shine")->gameObject());
    t->ResultTitle = ui::Picture("ResultTitle", s, {600, 150}, {0, 800}, "Tournament/TitleFinal");
    t->GameResultText = ui::Picture("GameResultText", s, {700, 170}, {0, 640}, "Tournament/ResultWon");
    // These are read by position: quarter-finals, semi-finals, final for the titles, and won, out,
    // placed for the results in the next list.
    t->ResultTitles = {MenuSprites::Picture("Tournament/TitleQuarterFinals"), MenuSprites::Picture("Tournament/TitleSemiFinals"),
                       MenuSprites::Picture("Tournament/TitleFinal")};
    t->GameResultTexts = {MenuSprites::Picture("Tournament/ResultWon"), MenuSprites::Picture("Tournament/ResultOut"),
                          MenuSprites::Picture("Tournament/ResultPlaced")};
    t->ResultPlace = ui::Label("ResultPlace", s, {600, 80}, {0, 500}, "", 56, c::Gold);
    t->ResultPlayer = BuildMenuPlayer(s, "ResultPlayer", {-260, 250}, ResultCard);
    t->ResultOpponent = BuildMenuPlayer(s, "ResultOpponent", {260, 250}, ResultCard);
    // The single winner card stands in the middle, at the same height as the pair to its left and
    // right. It starts off and the pair starts on, so showing it calls for switching the others
    // too.
    t->ResultWinner = BuildMenuPlayer(s, "ResultWinner", {0, 250}, ResultCard);
    t->ResultWinner->gameObject()->SetActive(false);
    ui::Picture("CoinsIcon", s, {50, 50}, {-330, 910}, "Common/Coin");
    t->PlayerCoins = ui::Label("PlayerCoins", s, {160, 50}, {-220, 910}, "", 34, c::Orange);
    ui::Picture("CupsIcon", s, {50, 50}, {220, 910}, "Common/Cup");
    t->PlayerCups = ui::Label("PlayerCups", s, {160, 50}, {330, 910}, "", 34, c::Gold);

    // The prize layout: the cups row, the coins and the claim.
    engine::RectTransform* win = ui::Fill("ResultPopupWinState", s);
    // Four cups at x -165, -55, 55 and 165, each 90 wide with 20 between them.
    for (int i = 0; i < 4; ++i)
        t->Cups.emplace_back(
            ui::Picture("Cup" + std::to_string(i), win, {90, 90}, {-165.0f + 110.0f * static_cast<float>(i), -30}, "Common/Cup")
                ->gameObject());
    // The number is an alternative to the row of cups: it spans -100 to 60 at the same height and
    // would lie over the two middle ones, so it starts hidden.
    t->PrizeCupsResultPopup = ui::Label("PrizeCupsResultPopup", win, {160, 80}, {-20, -30}, "", 48, c::Gold);
    t->PrizeCupsResultPopup->gameObject()->SetActive(false);
    ui::Picture("PrizeCoinIcon", win, {80, 80}, {-90, -150}, "Common/Coin");
    t->CoinsCount = ui::Label("CoinsCount", win, {200, 80}, {40, -150}, "0", 56, c::Orange);
    engine::Ref<MenuTournament> ref = t;
    // One handler does both steps to fix their order: the prize is claimed first and the
    // tournament is closed after it. As two separate handlers they would depend on the order in
    // which they were added.
    ui::Button("ClaimBtn", win, {380, 120}, {0, -320}, "CLAIM", c::Green,
               [ref] {
                   if (!ref) return;
                   ref->OnClaimBtnClick();
                   ref->OnCloseTournamentClick();
               },
               t);
    t->WatchAdBtn = ui::Button("WatchAdBtn", win, {380, 110}, {0, -460}, "+50 WATCH AD", c::Orange,
                               Call(t, &MenuTournament::OnWatchAdBtnClick), t)
                        ->gameObject();
    // The prize layout and the losing layout are both left on here, and their main buttons share
    // the place at y -320, so one root has to be switched off before the result is shown.
    t->ResultPopupWinState = win->gameObject();

    engine::RectTransform* out = ui::Fill("ResultPopupLooseState", s);
    ui::Label("Out", out, {900, 80}, {0, -60}, "BETTER LUCK NEXT TIME", 44);
    ui::Button("CloseBtn", out, {380, 120}, {0, -320}, "CLOSE", c::Red, Call(t, &MenuTournament::OnCloseTournamentClick), t);
    t->ResultPopupLooseState = out->gameObject();

    engine::Ref<MenuView> viewRef = view;
    // This button and the next belong to the screen and not to either layout, so switching the
    // layouts does not affect them. They are kept as game objects to be shown or hidden on their
    // own.
    t->PlayAgain = ui::Button("PlayAgain", s, {380, 110}, {-210, -640}, "PLAY AGAIN", c::Sky,
                              [viewRef] {
                                  if (viewRef) viewRef->OpenTournamentPopup(8, false);
                              },
                              t)
                       ->gameObject();
    t->FindMore = ui::Button("FindMore", s, {380, 110}, {210, -640}, "MORE EVENTS", c::Sky,
                             [ref, viewRef] {
                                 // The tournament is closed before the footer button is pressed,
                                 // so the next tab does not open with the panel still in front.
                                 // The references are tested separately: the footer can still be
                                 // reached when the tournament's is empty.
                                 if (ref) ref->OnCloseTournamentClick();
                                 if (viewRef && viewRef->HeaderFooterElements) viewRef->HeaderFooterElements->OnBtnClick(3);
                             },
                             t)
                      ->gameObject();
    t->TournamentPopups.emplace_back(s->gameObject());
}

}  // namespace

// Builds the whole panel under the root and returns it switched off. The view is read without a
// test and must not be null.
engine::GameObject* BuildTournament(engine::RectTransform* root, MenuView* view) {
    engine::RectTransform* panelRoot = ui::Fill("MenuTournament", root);
    auto* bg = panelRoot->gameObject()->AddComponent<engine::Image>();
    // White leaves the background sprite's own colours untinted.
    bg->SetColor(engine::Color::white());
    auto* t = panelRoot->gameObject()->AddComponent<MenuTournament>();
    t->BgImages.emplace_back(bg);
    // The order is 8, 16, 32, and the panel starts with the first, so the list has to be filled
    // before the sprite is set from it.
    t->BgSprites = {MenuSprites::Picture("Tournament/Bg8"), MenuSprites::Picture("Tournament/Bg16"),
                    MenuSprites::Picture("Tournament/Bg32")};
    bg->SetSprite(t->BgSprites[0]);
    // The frame is read from the view at this moment, so the view must have been given its frame
    // before the tournament is built.
    t->HeaderFooterElements = view->HeaderFooterElements;
    // The order of these five calls fixes both the index of each screen in TournamentPopups and
    // what draws over what.
    BuildTicket(panelRoot, t, view);
    BuildChoice(panelRoot, t, view);
    BuildBracket(panelRoot, t);
    BuildOpponentFound(panelRoot, t);
    BuildResult(panelRoot, t, view);

    // The notice of the ticket and character screens.
    engine::RectTransform* notice = ui::Popup("NotEnoughCoinsPopup", panelRoot, {800, 500}, c::Panel);
    t->NotEnoughCoinsPopup = ui::PopupRoot(notice);
    t->NotEnoughCoinsFrame = notice->gameObject();
    // The frame starts at scale zero, so the notice shows nothing readable until it is scaled up.
    // It is made after the screens and therefore draws over them.
    notice->transform()->SetLocalScale({0, 0, 0});
    t->NotEnoughCoinsText = ui::Label("Text", notice, {760, 200}, {0, 80}, "NOT ENOUGH COINS", 48, c::Ink);
    ui::Button("CloseBtn", notice, {300, 100}, {0, -150}, "OK", c::Green, Call(t, &MenuTournament::CloseNotEnoughCoinsPopup), t);

    // The character unlocked by cups is announced over the character screen.
    t->CharacterUnlockedPopup = BuildCharacterUnlockedPopup(panelRoot);

    // The panel goes off once everything is in place. Its five screens are off as well, so opening
    // the tournament takes both the panel and one screen.
    panelRoot->gameObject()->SetActive(false);
    return panelRoot->gameObject();
}

}  // namespace vq::scenes
