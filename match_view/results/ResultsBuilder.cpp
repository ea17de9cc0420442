/*
 * Creates the end-of-match object tree in code and fills the references its components later read.
 * BuildGameViewResults is the root call: it makes the sequence component, then hangs each popup
 * under it and stores the pointers. The reward popup is put together from shared pieces, the prize
 * row, the counters and the sparkles, which write their labels and anchors straight into the
 * RewardPopup passed in. Popups are switched inactive once they are filled, so opening one means
 * activating its root.
 */
#include "match_view/results/ResultsBuilder.h"

#include "engine/core/SceneManager.h"
#include "match_view/card/MenuPlayerBuilder.h"
#include "match_view/card/UiParts.h"
#include "match_view/player/ScreenParts.h"

namespace vq {

using engine::Color;
using engine::RectTransform;

namespace {

// Only the position of the 10 by 10 box matters: flying items start from it or head for it.
engine::GameObject* Anchor(const char* name, RectTransform* parent, engine::Vector2 position) {
    return UiParts::Box(name, parent, {10, 10}, position)->gameObject();
}

// Made without a parent, since it serves as a template; the parent is given when RewardPopup
// instantiates a copy.
engine::GameObject* FlyingItem(const char* name, const std::string& picture) {
    auto* rect = RectTransform::Create(name);
    rect->SetSizeDelta({60, 60});
    rect->gameObject()->AddComponent<engine::Image>()->SetSprite(screen::PictureSprite(picture, {60, 60}));
    return rect->gameObject();
}

}  // namespace

// Each reward popup made through NewRewardPopup calls this, so each key is tested by itself before
// it is registered.
void RegisterRewardTemplates() {
    if (!engine::Templates::Has(FlyingCupTemplateKey))
        engine::Templates::Register(FlyingCupTemplateKey, [] { return FlyingItem("FlyingCup", "Common/Cup"); });
    if (!engine::Templates::Has(FlyingCoinTemplateKey))
        engine::Templates::Register(FlyingCoinTemplateKey, [] { return FlyingItem("FlyingCoin", "Common/Coin"); });
}

RectTransform* BuildRewardPrize(RewardPopup& popup, RectTransform* root, float y) {
    RectTransform* prize = UiParts::Box("Prize", root, {800, 120}, {0, y});
    // Each count beside the picture of what it counts.
    screen::Picture("CupIcon", prize, {90, 90}, {-270, 0}, "Common/Cup");
    popup.WinCups = UiParts::Label("WinCups", prize, {180, 100}, {-150, 0}, 48);
    screen::Picture("CoinIcon", prize, {90, 90}, {130, 0}, "Common/Coin");
    popup.WinCoins = UiParts::Label("WinCoins", prize, {180, 100}, {250, 0}, 48);
    // RewardPopup parents its flying items to these two anchors, so the offsets of the items count
    // from here. The cup anchor at -200 lies between the icon at -270 and the count at -150, the
    // coin anchor at 200 between 130 and 250. Without them the items would start from the popup's
    // own transform.
    popup.CupsStartPoint = Anchor("CupsStartPoint", prize, {-200, 0});
    popup.CoinsStartpoint = Anchor("CoinsStartpoint", prize, {200, 0});
    return prize;
}

void BuildRewardCounters(RewardPopup& popup, RectTransform* root, float y) {
    RectTransform* counters = UiParts::Box("Counters", root, {1000, 100}, {0, y});
    screen::Picture("CupIcon", counters, {64, 64}, {-430, 0}, "Common/Cup");
    popup.PlayerCups = UiParts::Label("PlayerCups", counters, {200, 80}, {-300, 0}, 40);
    screen::Picture("CoinIcon", counters, {64, 64}, {230, 0}, "Common/Coin");
    popup.PlayerCoins = UiParts::Label("PlayerCoins", counters, {200, 80}, {360, 0}, 40);
    // The flight reads these positions at the moment an item leaves; an unset anchor would send
    // the items to the zero point instead of the counter.
    popup.CupsEndPoint = Anchor("CupsEndPoint", counters, {-350, 0});
    popup.CoinsEndtpoint = Anchor("CoinsEndtpoint", counters, {350, 0});
}

engine::ParticleSystem* BuildRewardSparkles(RectTransform* root) {
    auto* particles = UiParts::Box("Stars", root, {1000, 600}, {0, 400})->gameObject()->AddComponent<engine::ParticleSystem>();
    // Keeps the sparkles from starting by themselves as soon as the popup is activated; they wait
    // for an explicit play.
    particles->main().playOnAwake = false;
    return particles;
}

vq::WinPopup* BuildWinPopup(RectTransform* parent) {
    RectTransform* root = UiParts::Box("WinPopup", parent, {0, 300}, {0, 150});
    auto* banner = root->gameObject()->AddComponent<vq::WinPopup>();
    // Slot 0 of both arrays holds the lose picture and slot 1 the win picture; the reader of the
    // arrays depends on this order.
    for (int i = 0; i < 2; ++i) {
        banner->BgSprites[i] = screen::PictureSprite(i ? "Match/BannerWin" : "Match/BannerLose", {1150, 300});
        banner->StarsSprites[i] = screen::PictureSprite(i ? "Match/StarsWin" : "Match/StarsLose", {400, 120});
    }
    banner->Bg = UiParts::Panel("Bg", root, {1150, 300}, {0, 0}, Color::white());
    banner->Stars = UiParts::Panel("Stars", root, {400, 120}, {0, 150}, Color::white());
    banner->Text = UiParts::Label("Text", root, {1100, 260}, {0, 0}, 64);
    root->gameObject()->SetActive(false);
    return banner;
}

vq::RematchPopup* BuildRematchPopup(RectTransform* parent) {
    engine::Image* panel = UiParts::Panel("RematchPopup", parent, {800, 500}, {0, -100}, Color(0.1f, 0.1f, 0.2f, 0.95f));
    RectTransform* root = RectTransform::Of(panel->gameObject());
    auto* prompt = root->gameObject()->AddComponent<vq::RematchPopup>();
    prompt->Text = UiParts::Label("Text", root, {760, 120}, {0, 120}, 44, "REMATCH?");
    prompt->YesBtn = UiParts::Button("YesBtn", root, {240, 100}, {-150, -100}, Color(0.1f, 0.46f, 0.16f, 1), "YES");
    prompt->NoBtn = UiParts::Button("NoBtn", root, {240, 100}, {150, -100}, Color(0.8f, 0.25f, 0.2f, 1), "NO");
    // Leave is centred and overlaps the other two: it spans x -150 to 150, while yes spans -270 to
    // -30 and no 30 to 270. RematchPopup therefore shows either the pair or this button, and Open
    // sets that state before the player sees the prompt.
    prompt->LeaveBtn = UiParts::Button("LeaveBtn", root, {300, 100}, {0, -100}, Color(0.8f, 0.25f, 0.2f, 1), "LEAVE");
    root->gameObject()->SetActive(false);
    return prompt;
}

vq::EndGamePopup* BuildEndGamePopup(RectTransform* parent) {
    auto* popup = NewRewardPopup<vq::EndGamePopup>("EndGamePopup", parent, Color(0.08f, 0.1f, 0.2f, 0.97f));
    RectTransform* root = RectTransform::Of(popup->gameObject());

    popup->Title = UiParts::Panel("Title", root, {600, 160}, {0, 570}, Color::white());
    const char* titles[] = {"TitleLost", "TitleWon", "TitleBigWin"};
    // The slots run lost, won, big win, and the requested width grows with them: 400, 450, 500.
    for (int i = 0; i < 3; ++i)
        popup->TitleSprites[i] = engine::Sprite::LoadOrPanel(std::string("Match/") + titles[i], titles[i], 400 + 50 * i, 120);

    RectTransform* stars = UiParts::Box("StarController", root, {420, 120}, {0, 420});
    auto* starEffect = stars->gameObject()->AddComponent<vq::StarController>();
    // Stars stand at x -140, 0 and 140, and StarItems keeps them in that left-to-right order.
    for (int i = 0; i < 3; ++i) {
        engine::Image* star = screen::Picture("Star" + std::to_string(i), stars, {110, 110}, {-140.0f + 140.0f * i, 0},
                                              "Match/Star");
        starEffect->StarItems.emplace_back(star->gameObject());
    }
    stars->gameObject()->SetActive(false);
    popup->StarController = starEffect;
    popup->Stars = BuildRewardSparkles(root);

    const MenuPlayerLook look{.name = true, .cups = true, .score = true, .flag = true};
    popup->Player1 = BuildMenuPlayer(root, "Player1", {-230, 100}, look);
    popup->Player2 = BuildMenuPlayer(root, "Player2", {230, 100}, look);

    popup->Prize = BuildRewardPrize(*popup, root, -230)->gameObject();
    BuildRewardCounters(*popup, root, 700);

    popup->WorldTourScore = UiParts::Label("WorldTourScore", root, {800, 70}, {0, -330}, 36);
    // Hidden by default, so the line takes no part in a match that has no world-tour score to
    // show.
    popup->WorldTourScore->gameObject()->SetActive(false);

    engine::Button* ad = UiParts::Button("DoubleRewardBtn", root, {520, 130}, {0, -470}, Color(0.1f, 0.36f, 0.7f, 1), "");
    RectTransform* adRect = RectTransform::Of(ad->gameObject());
    // Both captions sit on the same spot of the button, so they must not be visible together; each
    // is kept as an object so that it can be switched on its own.
    popup->DoubleRewardTxt = UiParts::Label("DoubleRewardTxt", adRect, {500, 60}, {0, 0}, 34, "DOUBLE REWARD")->gameObject();
    popup->FreeCoinsTxt = UiParts::Label("FreeCoinsTxt", adRect, {500, 60}, {0, 0}, 34, "FREE COINS")->gameObject();
    popup->DoubleRewardBtn = ad->gameObject();
    // The handler belongs to the base class, so the cast gives the object the same type as the
    // member pointer.
    ad->onClick().Add(static_cast<RewardPopup*>(popup), &RewardPopup::OnDoubleRewardBtnClick);

    engine::Button* close = UiParts::Button("CloseBtn", root, {400, 120}, {0, -630}, Color(0.1f, 0.46f, 0.16f, 1), "CONTINUE");
    engine::GameObject* closeObject = close->gameObject();
    // A lambda is needed because the handler takes the button's object, which it hides on the
    // first accepted click.
    close->onClick().Add([popup, closeObject] { popup->OnCloseBtnClick(closeObject); }, popup);

    root->gameObject()->SetActive(false);
    return popup;
}

GameViewResults* BuildGameViewResults(RectTransform* parent) {
    RectTransform* root = UiParts::Box("Results", parent, {0, 0}, {0, 0});
    // Anchors at the parent's corners together with the zero size make this root cover the whole
    // parent, so the popups' positions count from its centre.
    root->SetAnchors({0, 0}, {1, 1});
    auto* results = root->gameObject()->AddComponent<GameViewResults>();
    engine::Image* notice = UiParts::Panel("AdPopup", root, {700, 200}, {0, 0}, Color(0, 0, 0, 0.85f));
    UiParts::Label("Text", RectTransform::Of(notice->gameObject()), {680, 180}, {0, 0}, 40, "AD BREAK");
    notice->gameObject()->SetActive(false);
    results->AdPopup = notice->gameObject();
    results->WinPopup = BuildWinPopup(root);
    results->RematchPopup = BuildRematchPopup(root);
    results->EndGamePopup = BuildEndGamePopup(root);
    results->EndGamePopupCasual = BuildEndGamePopupCasual(root);
    results->EndGamePopupBattleRoyale = BuildEndGamePopupBattleRoyale(root);
    return results;
}

}  // namespace vq
