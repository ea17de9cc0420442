/*
 * Assembles one side's player display as a tree of interface objects and stores references to its
 * parts in the PlayerView's public fields. BuildPlayerView first makes sure the emote template is
 * registered, then creates the root with its PlayerView, and fills it using the helpers for bars,
 * glows, ball rows and card sprites. Glows, ball rows, the magic hint and the picker are built
 * complete and then switched off. Clicks reach the view through handlers that hold a Ref and test
 * it before calling. No model is attached here; that is left to PlayerView::ApplyModel.
 */
#include "match_view/player/PlayerViewBuilder.h"

#include <string>

#include "match_view/player/ScreenParts.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace vq {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace {

/// Number of characters with card pictures.
constexpr int kCharacters = 14;

using screen::Box;
using screen::Label;
using screen::Panel;
using screen::Picture;

// Returns a display-only charge bar: a dark track whose child fill is handed to the slider, so the
// slider's value decides how much colour shows. Range and value are not set here.
engine::Slider* Bar(const std::string& name, RectTransform* parent, Vector2 anchored, Color fillColor) {
    auto* bar = Box(name, parent, {220, 24}, anchored);
    bar->gameObject()->AddComponent<engine::Image>()->SetColor(Color(0.1f, 0.1f, 0.1f, 0.8f));
    auto* fill = RectTransform::Create("Fill", bar);
    // Corner-to-corner anchors with a zero size delta make the fill exactly as large as the track.
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    // A plain bar: drawn as a filled shape, whole, and cut to the charge by the slider's fill rectangle.
    auto* fillImage = fill->gameObject()->AddComponent<engine::Image>();
    fillImage->SetColor(fillColor);
    fillImage->SetType(engine::Image::Type::Filled);
    auto* slider = bar->gameObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    slider->SetInteractable(false);
    return slider;
}

/// The glow over a charged magic card: a bright frame the card shows through.
MagicBtnActive* Glow(const std::string& name, RectTransform* parent, Vector2 anchored, const std::string& picture) {
    engine::Image* image = Picture(name, parent, {120, 150}, anchored, picture);
    auto* glow = image->gameObject()->AddComponent<MagicBtnActive>();
    // Component and image sit on the same object, so switching that object on or off affects both
    // together.
    glow->Glow = image;
    image->gameObject()->SetActive(false);
    return glow;
}

/// A holder of `count` ball icons with one mark label each.
engine::GameObject* Holder(const std::string& name, RectTransform* parent, int count, float y,
                           std::vector<engine::Ref<engine::GameObject>>& icons,
                           std::vector<engine::Ref<engine::Text>>& marks) {
    auto* holder = Box(name, parent, {60.0f * static_cast<float>(count), 60}, {0, y});
    // A dark strip under the balls and their marks keeps the marks readable over the lane.
    Panel("Strip", holder, {60.0f * static_cast<float>(count) + 10, 86}, {0, 15}, Color(0.05f, 0.07f, 0.15f, 0.55f))
        ->SetRaycastTarget(false);
    // Icon and mark are appended in the same pass, so one index means the same ball in both lists.
    // The lists are not cleared first and must arrive empty for index 0 to be the leftmost icon.
    for (int i = 0; i < count; ++i) {
        // Centres the row on the holder in steps of 60: seven icons run from -180 to 180, five
        // from -120 to 120. Float division keeps an even count centred too, four giving -90 to 90.
        const float x = (static_cast<float>(i) - (static_cast<float>(count) - 1) / 2) * 60;
        engine::Image* icon = Picture("Ball" + std::to_string(i), holder, {50, 50}, {x, 0}, "Match/BallLeft");
        icons.emplace_back(icon->gameObject());
        marks.emplace_back(Label("Mark" + std::to_string(i), holder, {50, 30}, {x, 40}, 22));
    }
    holder->gameObject()->SetActive(false);
    return holder->gameObject();
}

/// The magic cards of every character: `kind` names them, `file` is their picture (red or blue).
std::vector<std::shared_ptr<engine::Sprite>> CardSprites(const std::string& kind, const std::string& file) {
    std::vector<std::shared_ptr<engine::Sprite>> out;
    // The position in the list is the character id, so the ids 0 to 13 must be added in order and
    // without gaps.
    for (int id = 0; id < kCharacters; ++id)
        out.push_back(engine::Sprite::LoadOrPanel("Match/" + file + std::to_string(id), kind + std::to_string(id), 120, 150));
    return out;
}

}  // namespace

void RegisterEmoteTemplate() {
    // Building a second display calls this again, and the existing registration must then stay as
    // it is.
    if (engine::Templates::Has(EmoteTemplateKey)) return;
    engine::Templates::Register(EmoteTemplateKey, [] {
        auto* root = RectTransform::Create(EmoteTemplateKey);
        root->SetSizeDelta({110, 110});
        auto* item = root->gameObject()->AddComponent<EmoteGameSceneItem>();
        item->Emote = root->gameObject()->AddComponent<engine::Image>();
        auto* button = root->gameObject()->AddComponent<engine::Button>();
        // The handler keeps a Ref instead of the bare pointer, so a click that arrives once the
        // item is gone is dropped by the null test.
        engine::Ref<EmoteGameSceneItem> self(item);
        button->onClick().Add([self] {
            if (EmoteGameSceneItem* i = self.get()) i->OnEmoteClick();
        }, item);
        return root->gameObject();
    });
}

PlayerView* BuildPlayerView(RectTransform* parent, int side, const PlayerViewParts& parts) {
    RegisterEmoteTemplate();
    // Side 0 gives -1 and puts the root at x -270; another value gives 1 and x 270.
    const float dir = side == 0 ? -1.0f : 1.0f;
    auto* root = Box(side == 0 ? "Player1View" : "Player2View", parent, {520, 420}, {dir * 270, 0});
    auto* view = root->gameObject()->AddComponent<PlayerView>();
    // The hub is held by plain pointer and not owned by the view, whereas the emote catalogue is
    // shared.
    view->hub = parts.hub;
    view->EmoteConfig = parts.emotes;

    // A dark plate under the name, score and charges keeps them readable over every table's colours.
    Panel("Plate", root, {460, 200}, {0, -35}, Color(0.05f, 0.07f, 0.15f, 0.55f))->SetRaycastTarget(false);
    view->Avatar = Panel("Avatar", root, {140, 140}, {0, 120}, Color::white());
    view->DisplayName = Label("Name", root, {400, 50}, {0, 30}, 34);
    // Two score labels occupy the same spot, so the battle royale one starts hidden to keep the
    // texts from overprinting.
    view->DisplayScore = Label("Score", root, {300, 60}, {0, -20}, 48, "0");
    view->DisplayScoreBattleRoyale = Label("ScoreBattleRoyale", root, {300, 60}, {0, -20}, 48, "0");
    view->DisplayScoreBattleRoyale->gameObject()->SetActive(false);

    // Attack parts stand in a column at x -120 and special parts at x 120, so bar, text, card and
    // glow have to move together. Bars 220 wide at these centres leave a gap of 20.
    view->AttackSlider = Bar("AttackSlider", root, {-120, -80}, Color(0.9f, 0.2f, 0.2f));
    view->SpecialSlider = Bar("SpecialSlider", root, {120, -80}, Color(0.2f, 0.4f, 0.95f));
    view->DisplayAttackPoints = Label("AttackPoints", root, {220, 30}, {-120, -110}, 24);
    view->DisplaySpecialPoints = Label("SpecialPoints", root, {220, 30}, {120, -110}, 24);

    engine::Image* attackCard = Panel("AttackCard", root, {120, 150}, {-120, -200}, Color::white());
    engine::Image* specialCard = Panel("SpecialCard", root, {120, 150}, {120, -200}, Color::white());
    auto* specialButton = specialCard->gameObject()->AddComponent<engine::Button>();
    // Starts locked; PlayerView::ChangeBtnState switches it later.
    specialButton->SetInteractable(false);
    view->CharactersCardsImg = {attackCard, specialCard};
    view->CharactersCardsAttackSprites = CardSprites("AttackCard", "RedCard");
    view->CharactersCardsSpecialSprites = CardSprites("SpecialCard", "BlueCard");
    view->AttackBtnActive = Glow("AttackGlow", root, {-120, -200}, "Match/GlowAttack");
    view->SpecialBtnActive = Glow("SpecialGlow", root, {120, -200}, "Match/GlowSpecial");
    // The glow has the card's exact place and size and covers it when shown. It therefore gets a
    // button of its own with the same handler, so a press on either leads to OnSpecialMagicClick.
    auto* glowButton = view->SpecialBtnActive->gameObject()->AddComponent<engine::Button>();
    engine::Ref<PlayerView> self(view);
    auto press = [self] {
        if (PlayerView* v = self.get()) v->OnSpecialMagicClick();
    };
    specialButton->onClick().Add(press, view);
    glowButton->onClick().Add(press, view);

    view->Light = Panel("Light", root, {520, 12}, {0, 200}, Color(1, 0.9f, 0.3f))->gameObject();
    // The balls left under the magic cards, their marks clear of the cards' lower edge.
    view->BallsHolder = Holder("BallsHolder", root, 7, -335, view->Balls, view->BallsAdditionalCount);
    // Placed at the same height as the seven-icon row, because a match uses one holder or the
    // other.
    view->BallsHolderCasual = Holder("BallsHolderCasual", root, 5, -335, view->CasualBalls, view->CasualBallsAdditionalCount);

    // The hint of a charged card stands on the card's top edge, over its frame.
    view->UseMagicItem = Label("UseMagicHint", root, {116, 26}, {120, -139}, 18, "USE MAGIC!")->gameObject();
    view->UseMagicItem->SetActive(false);

    // The minus sign mirrors the button toward the other side's display: side 0 has it at 200
    // inside a root at -270, side 1 at -200 inside a root at 270.
    auto* emoteButton = Picture("EmoteButton", root, {80, 80}, {dir * -200, 120}, "Match/EmoteButton");
    emoteButton->gameObject()->AddComponent<engine::Button>()->onClick().Add([self] {
        if (PlayerView* v = self.get()) v->OpenCloseEmotesPopup();
    }, view);
    // As a child of the button the shade moves with it. At fill amount 0 nothing is drawn, and a
    // larger amount covers a growing sector.
    engine::Image* shade = Panel("EmoteShadow", emoteButton->rectTransform(), {80, 80}, {0, 0}, Color(0, 0, 0, 0.5f));
    shade->SetType(engine::Image::Type::Filled);
    shade->SetFillMethod(engine::Image::FillMethod::Radial360);
    shade->SetFillAmount(0);
    view->EmoteShadow = shade;

    auto* popup = Box("EmotesPopup", root, {480, 360}, {0, 300});
    popup->gameObject()->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.7f));
    view->EmotesPopup = popup->gameObject();
    // Picker buttons go into this inner box, which leaves a margin of 10 on each side of the dark
    // background.
    view->EmoteParentPopup = Box("Emotes", popup, {460, 340}, {0, 0})->gameObject();
    popup->gameObject()->SetActive(false);
    view->EmoteTemplate = EmoteTemplateKey;
    return view;
}

}  // namespace vq
