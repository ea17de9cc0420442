// The battle royale's and the casual match's reward popups, built hidden with their buttons bound.

#include <string>

#include "match_view/card/MenuPlayerBuilder.h"
#include "match_view/card/UiParts.h"
#include "match_view/player/ScreenParts.h"
#include "match_view/results/ResultsBuilder.h"

namespace vq {

using engine::Color;
using engine::RectTransform;

namespace {

// Wraps a 10 by 10 box and hands back its object, because callers keep only the place it marks.
engine::GameObject* Anchor(const char* name, RectTransform* parent, engine::Vector2 position) {
    return UiParts::Box(name, parent, {10, 10}, position)->gameObject();
}

// Builds one podium row and returns its component with the references filled in. place counts from
// 1 and goes straight into the object and sprite names, so 2 gives "Place2" and
// "BattleRoyale/Place2". The other parts are children of the frame, so y alone moves the whole
// row.
BattleRoyaleEndPopupPlayer* PodiumRow(RectTransform* parent, int place, float y) {
    engine::Image* frame = screen::Picture("Place" + std::to_string(place), parent, {900, 170}, {0, y}, "BattleRoyale/PodiumRow");
    RectTransform* rect = frame->rectTransform();
    auto* row = rect->gameObject()->AddComponent<BattleRoyaleEndPopupPlayer>();
    row->Frame = frame;
    row->Position = screen::Picture("Position", rect, {90, 90}, {-385, 0}, "BattleRoyale/Place" + std::to_string(place));
    row->Avatar = screen::Picture("Avatar", rect, {120, 120}, {-265, 0}, "Characters/Portraits/Elephant");
    row->Flag = screen::Picture("Flag", rect, {54, 36}, {-225, -48}, "Flags/de");
    row->Name = UiParts::Label("Name", rect, {270, 56}, {-45, 28}, 34);
    row->Score = UiParts::Label("Score", rect, {270, 48}, {-45, -30}, 30);
    screen::Picture("CupIcon", rect, {60, 60}, {145, 0}, "Common/Cup");
    row->Cups = UiParts::Label("Cups", rect, {90, 60}, {222, 0}, 34);
    screen::Picture("CoinIcon", rect, {60, 60}, {305, 0}, "Common/Coin");
    row->Coins = UiParts::Label("Coins", rect, {100, 60}, {390, 0}, 34);
    // The markers repeat the positions of CupIcon and CoinIcon, x 145 and 305. An icon that moves
    // needs its marker moved with it.
    row->CupsPos = Anchor("CupsPos", rect, {145, 0});
    row->CoinsPos = Anchor("CoinsPos", rect, {305, 0});
    return row;
}

}  // namespace

// Returns the popup inactive, with its references set and its buttons bound. It becomes visible
// through the opening steps in RewardPopup, so nothing here depends on a match.
vq::EndGamePopupBattleRoyale* BuildEndGamePopupBattleRoyale(RectTransform* parent) {
    auto* popup = NewRewardPopup<vq::EndGamePopupBattleRoyale>("EndGamePopupBattleRoyale", parent, Color(0.1f, 0.06f, 0.14f, 0.97f));
    RectTransform* root = RectTransform::Of(popup->gameObject());
    // Edge to edge: the table of the match, at the screen's right, does not show beside the podium.
    root->SetSizeDelta({1080, 1500});
    BuildRewardCounters(*popup, root, 690);
    // Index 0, 1 and 2 stand for 10, 20 and 40 players; i = 2 loads "BattleRoyale/Players40". Code
    // that picks from TypeSprites relies on this order.
    for (int i = 0; i < 3; ++i) {
        const int players = i == 0 ? 10 : i == 1 ? 20 : 40;
        popup->TypeSprites[static_cast<std::size_t>(i)] =
            screen::PictureSprite("BattleRoyale/Players" + std::to_string(players), {170, 170});
    }
    popup->Type = screen::Picture("Type", root, {170, 170}, {-370, 530}, "BattleRoyale/Players10");
    // TitleImg and Chicken share the centre (0, 530), so they overlap while both are active. Both
    // are left active here.
    popup->TitleImg = screen::Picture("TitleImg", root, {300, 170}, {0, 530}, "BattleRoyale/TitleImg")->gameObject();
    popup->Chicken = screen::Picture("Chicken", root, {210, 210}, {0, 530}, "BattleRoyale/Chicken")->gameObject();
    popup->Title = UiParts::Label("Title", root, {940, 80}, {0, 380}, 44);
    popup->Stars = BuildRewardSparkles(root);
    // Centres are 190 apart and a row is 170 high, which leaves a gap of 20. Players is filled
    // from first place to third, so index 0 holds place 1.
    const float rows[] = {220, 30, -160};
    for (int i = 0; i < 3; ++i) popup->Players.emplace_back(PodiumRow(root, i + 1, rows[i]));
    // This panel lies over the podium area, so it is switched off below and has to be activated
    // explicitly for a player who gets no podium view.
    engine::Image* out = screen::Picture("EliminatedBg", root, {900, 520}, {0, 40}, "BattleRoyale/EliminatedBg");
    popup->EliminatedBg = out->gameObject();
    popup->EliminatedTxt = UiParts::Label("EliminatedTxt", out->rectTransform(), {820, 140}, {0, 0}, 72, "FINISHED");
    out->gameObject()->SetActive(false);

    engine::Button* ad = UiParts::Button("DoubleRewardBtn", root, {520, 130}, {0, -420}, Color(0.1f, 0.36f, 0.7f, 1), "+100 COINS");
    popup->DoubleRewardBtn = ad->gameObject();
    // The cast makes the pointer match the class that declares the handler. The handler is
    // virtual, so an override in the popup's own class still runs.
    ad->onClick().Add(static_cast<RewardPopup*>(popup), &RewardPopup::OnDoubleRewardBtnClick);
    engine::Button* close = UiParts::Button("CloseBtn", root, {400, 120}, {0, -600}, Color(0.1f, 0.46f, 0.16f, 1), "CONTINUE");
    popup->CloseBtn = close->gameObject();
    close->onClick().Add([popup] { popup->OnCloseClick(); }, popup);
    // Hidden last, once the children and handlers are in place.
    root->gameObject()->SetActive(false);
    return popup;
}

// Same contract as the royale builder: the popup comes back inactive and bound. It differs in
// showing two players side by side and in offering a second way out, PLAY AGAIN.
vq::EndGamePopupCasual* BuildEndGamePopupCasual(RectTransform* parent) {
    auto* popup = NewRewardPopup<vq::EndGamePopupCasual>("EndGamePopupCasual", parent, Color(0.08f, 0.1f, 0.2f, 0.97f));
    RectTransform* root = RectTransform::Of(popup->gameObject());
    BuildRewardCounters(*popup, root, 700);
    popup->Title = UiParts::Panel("Title", root, {600, 160}, {0, 540}, Color::white());
    // Index 0 is the lost title and 1 the won one. The two have different widths, 400 and 450.
    popup->TitleSprites = {engine::Sprite::LoadOrPanel("Match/TitleLost", "TitleLost", 400, 120),
                           engine::Sprite::LoadOrPanel("Match/TitleWon", "TitleWon", 450, 120)};
    popup->Stars = BuildRewardSparkles(root);
    // Fields of the look that are not named here keep their default values.
    const MenuPlayerLook look{.name = true, .cups = true, .score = true, .flag = true};
    popup->Player1 = BuildMenuPlayer(root, "Player1", {-230, 130}, look);
    popup->Player2 = BuildMenuPlayer(root, "Player2", {230, 130}, look);
    popup->Prize = BuildRewardPrize(*popup, root, -230)->gameObject();

    engine::Button* ad = UiParts::Button("DoubleRewardBtn", root, {520, 130}, {0, -420}, Color(0.1f, 0.36f, 0.7f, 1), "+10 COINS");
    popup->DoubleRewardBtn = ad->gameObject();
    ad->onClick().Add(static_cast<RewardPopup*>(popup), &RewardPopup::OnDoubleRewardBtnClick);
    // PLAY AGAIN and CONTINUE are 400 wide with centres at -220 and 220, so their inner edges at
    // -20 and 20 leave a gap of 40.
    engine::Button* again = UiParts::Button("PlayAgainBtn", root, {400, 120}, {-220, -600}, Color(0.6f, 0.28f, 0.02f, 1), "PLAY AGAIN");
    popup->PlayAgainBtn = again->gameObject();
    again->onClick().Add([popup] { popup->OnPlayAgainBtnClick(); }, popup);
    engine::Button* close = UiParts::Button("CloseBtn", root, {400, 120}, {220, -600}, Color(0.1f, 0.46f, 0.16f, 1), "CONTINUE");
    popup->CloseBtn = close->gameObject();
    close->onClick().Add([popup] { popup->OnCloseClick(); }, popup);
    root->gameObject()->SetActive(false);
    return popup;
}

}  // namespace vq
