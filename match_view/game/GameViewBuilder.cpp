/*
 * Assembles the whole match screen in code: BuildGameView makes a canvas under the given root,
 * adds one GameView to it and hands that view a reference to nearly everything it builds. Small
 * local helpers make the notices, round buttons and per-hole visuals, while the player displays,
 * royale screen, sticker, options, hint and tutorial popup come from other builders. Order matters
 * in places: sprites are loaded before the marks that show them, and popups exist before handlers
 * are hooked to their buttons. GameViewMaker packs the same work into a callable that can be run
 * later with a root and a lane.
 */
#include "match_view/game/GameViewBuilder.h"

#include <string>

#include "match_view/player/ScreenParts.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match_view/game/GameViewFxBuilder.h"
#include "match_view/holes/HoleView.h"
#include "match_view/player/PlayerViewBuilder.h"
#include "match_view/royale/BattleRoyaleViewBuilder.h"
#include "match_view/tutorial/TutorialBuilder.h"

namespace vq {

using engine::Color;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Numbered themes run from 0 to 6. Index 7, one past them, is used for the royale header, so
// raising this count moves that index too.
constexpr int kThemes = 7;

using screen::Box;
using screen::Label;
using screen::Panel;

/// A hidden notice with a line of text.
engine::GameObject* Notice(const std::string& name, RectTransform* parent, const std::string& text) {
    // The text box is 20 units narrower than the panel on each side, (900 - 860) / 2, which keeps
    // long lines off the edge. The notice is filled before it is switched off, and callers get the
    // object to turn on later.
    engine::Image* panel = Panel(name, parent, {900, 300}, {0, 0}, Color(0, 0, 0, 0.8f));
    Label("Text", panel->rectTransform(), {860, 260}, {0, 0}, 44, text);
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

/// A round control of the match screen: its picture, a caption under it when it has one, all of it pressable.
engine::Button* Control(const std::string& name, RectTransform* parent, Vector2 at, const std::string& caption = "") {
    engine::Image* face = Panel(name, parent, {110, 110}, at, Color::white());
    // The control's name doubles as the picture's path, so "SurrenderBtn" loads
    // "Match/SurrenderBtn". Renaming a control therefore changes which picture it asks for.
    face->SetSprite(engine::Sprite::LoadOrPanel("Match/" + name, name, 110, 110));
    auto* button = face->gameObject()->AddComponent<engine::Button>();
    // The face reaches 55 below its centre and the 34-high strip, centred at -76, starts at -59,
    // leaving a gap of 4. Strip and text ignore raycasts, so the face alone is the press target.
    if (!caption.empty()) {
        // The caption sits on a dark strip: what lies behind the header's corners is light in some themes.
        engine::Image* strip = Panel("Caption", face->rectTransform(), {130, 34}, {0, -76}, Color(0, 0, 0, 0.65f));
        strip->SetRaycastTarget(false);
        Label("Text", strip->rectTransform(), {130, 34}, {0, 0}, 24, caption)->SetRaycastTarget(false);
    }
    return button;
}

// Gives one hole its HoleView and the objects that view needs. A null hole, or one that already
// has a HoleView, is left alone, so a hole listed twice or built twice gets no second set of
// texts.
void BuildHoleView(Hole* hole) {
    if (!hole || hole->GetComponent<HoleView>()) return;
    engine::GameObject* go = hole->gameObject();
    auto* view = go->AddComponent<HoleView>();
    view->hole = hole;
    engine::GameObject* texts = engine::GameObject::Create("ScoreTexts", go->transform());
    view->ScoreTextParent = texts;
    engine::GameObject* tmpl = engine::GameObject::Create("ScoreText", texts->transform());
    tmpl->transform()->SetLocalPosition({0, 0.3f, 0});
    // This text lives in the hole's own space rather than on the canvas, hence the strong shrink:
    // a font size of 64 at scale 0.01 comes to about 0.64 local units.
    tmpl->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* label = tmpl->AddComponent<engine::Text>();
    label->SetFontSize(64);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The template stays hidden; the view keeps a reference to its Text, and the object hangs
    // under ScoreTexts.
    tmpl->SetActive(false);
    view->ScoreText = label;
    // The lane's own point labels when it has them, else empty ones.
    auto pointLabel = [go](const char* name, bool active) {
        // A label found on the lane is returned as it is, with its own active state. The active
        // flag applies only to an empty object made here, so only the normal one starts switched
        // on.
        if (engine::Transform* t = go->transform()->Find(name)) return t->gameObject();
        engine::GameObject* made = engine::GameObject::Create(name, go->transform());
        made->SetActive(active);
        return made;
    };
    view->NormalScoreView = pointLabel("NormalScoreView", true);
    view->SpecialScoreView = pointLabel("SpecialScoreView", false);
    view->TenScoreView = pointLabel("TenScoreView", false);
}

}  // namespace

GameView* BuildGameView(engine::GameObject* root, const LaneParts& lane, const GameViewParts& parts) {
    const std::vector<Hole*>& holes = lane.holes;
    engine::GameObject* canvasObject = engine::GameObject::Create("GameCanvas", root ? root->transform() : nullptr);
    auto* canvas = canvasObject->AddComponent<engine::Canvas>();
    RectTransform* screen = canvas->rectTransform();
    auto* view = canvasObject->AddComponent<GameView>();
    view->hub = parts.hub;
    view->services = parts.services;
    view->GameThemeMaterials = parts.themeMaterials;
    // The list is stored whole, including any null entries that BuildHoleView skips, so a hole's
    // position in it stays the same as in the lane.
    view->holes = holes;
    for (engine::MeshRenderer* r : lane.tableRenderers) view->GameTableRenderer.emplace_back(r);
    for (Hole* h : holes) BuildHoleView(h);

    // The bound is inclusive on purpose: seven themes give Header0 to Header6, and the eighth
    // pass, t = 7, loads HeaderBattleRoyale. UISprites thus holds eight entries with the royale
    // one last.
    for (int t = 0; t <= kThemes; ++t) {
        const std::string name = t < kThemes ? "Header" + std::to_string(t) : "HeaderBattleRoyale";
        view->UISprites.push_back(engine::Sprite::LoadOrPanel("Match/" + name, name, 1080, 220));
    }
    // Index 0 is the idle mark and index 1 the current one. Both rows of round marks below start
    // from index 0, so this must be filled first.
    view->RoundsImg = {engine::Sprite::LoadOrPanel("Match/RoundIdle", "RoundIdle", 60, 60),
                       engine::Sprite::LoadOrPanel("Match/RoundCurrent", "RoundCurrent", 60, 60)};

    auto* common = Box("CommonHood", screen, {1080, 300}, {0, 800});
    view->CommonHood = common->gameObject();
    view->UIHeaderBg = Panel("HeaderBg", common, {1080, 220}, {0, 40}, Color::white());
    // From the bottom of the header up: the turn line, the clock's bar, the clock, the round marks; each clear of
    // the next, and the turn line clear of the players' lights below the header.
    view->TurnText = Label("TurnText", common, {700, 52}, {0, -38}, 36);
    // Counting half the height either side of each centre, the turn line covers -64 to -12, the
    // bar 0 to 20, the clock 30 to 90 and the marks 95 to 145, all inside the header's -70 to 150.
    // Moving or resizing one means checking its neighbours.
    view->TimerText = Label("TimerText", common, {200, 60}, {0, 60}, 48, "00:00");
    auto* bar = Box("Timer", common, {600, 20}, {0, 10});
    auto* fill = RectTransform::Create("Fill", bar);
    // Anchors at both corners with no extra size make the fill as large as the bar until the
    // slider drives it.
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({0, 0});
    auto* fillImage = fill->gameObject()->AddComponent<engine::Image>();
    fillImage->SetColor(Color(1, 0.8f, 0.2f));
    fillImage->SetType(engine::Image::Type::Filled);  // a plain bar, cut by the slider's fill rectangle
    view->Timer = bar->gameObject()->AddComponent<engine::Slider>();
    view->Timer->SetFillRect(fill);
    // The slider only displays the time left to run, so players must not be able to drag it.
    view->Timer->SetInteractable(false);
    for (int i = 0; i < 4; ++i) {
        // Four marks, 60 apart and centred on the header: x is -90, -30, 30 and 90. Each is 50
        // wide, which leaves 10 between neighbours.
        const Vector2 at{-90.0f + 60.0f * static_cast<float>(i), 120};
        view->Rounds.emplace_back(Panel("Round" + std::to_string(i), common, {50, 50}, at, Color::white()));
        view->Rounds.back()->SetSprite(view->RoundsImg[0]);
        view->RoundsTxt.emplace_back(Label("RoundText" + std::to_string(i), common, {50, 50}, at, 28, std::to_string(i + 1)));
    }

    // The royale header shares the common one's place and mark layout and starts hidden, so the
    // two must not be shown together.
    auto* royale = Box("BattleRoyaleHood", screen, {1080, 300}, {0, 800});
    view->BattleRoyaleHood = royale->gameObject();
    for (int i = 0; i < 4; ++i) {
        const Vector2 at{-90.0f + 60.0f * static_cast<float>(i), 120};
        view->BattleRoyaleRounds.emplace_back(Panel("Round" + std::to_string(i), royale, {50, 50}, at, Color::white()));
        view->BattleRoyaleRounds.back()->SetSprite(view->RoundsImg[0]);
        view->BattleRoyaleRoundsTxt.emplace_back(
            Label("RoundText" + std::to_string(i), royale, {50, 50}, at, 28, std::to_string(i + 1)));
    }
    royale->gameObject()->SetActive(false);
    view->CommonElements = Box("CommonElements", screen, {1080, 1920}, {0, 0})->gameObject();
    view->BattleRoyaleElements = Box("BattleRoyaleElements", screen, {1080, 1920}, {0, 0})->gameObject();
    // The character source comes from the hub; without a hub the royale screen is built with null
    // instead.
    view->BattleRoyaleScreen = BuildBattleRoyaleView(view->BattleRoyaleElements->GetComponent<RectTransform>(),
                                                     parts.hub ? &parts.hub->Characters() : nullptr);
    view->BattleRoyaleElements->SetActive(false);

    // The displays sit under the header, small enough to leave the holes in sight.
    auto* players = Box("Players", view->CommonElements->GetComponent<RectTransform>(), {1080, 500}, {0, 540});
    // Scaling shrinks the displays together with their contents: the 1080 by 500 box takes up 864
    // by 400.
    players->transform()->SetLocalScale({0.8f, 0.8f, 1});
    PlayerViewParts playerParts{parts.hub, parts.emotes};
    view->PlayersView = {BuildPlayerView(players, 0, playerParts), BuildPlayerView(players, 1, playerParts)};
    view->Player1Info = view->PlayersView[0]->gameObject();

    engine::Image* banner = Panel("ChangeTurnPopup", screen, {900, 260}, {0, 200}, Color(0.1f, 0.1f, 0.3f, 0.9f));
    // Unlike the notices, the banner stays active and is hidden by a zero scale, so showing it
    // means scaling it up, not switching it on.
    banner->transform()->SetLocalScale({0, 0, 0});
    view->ChangeTurnPopup = banner->gameObject();
    view->ChangeTurnPopupRoundText = Label("RoundText", banner->rectTransform(), {860, 80}, {0, 60}, 40);
    view->ChangeTurnPopupText = Label("TurnText", banner->rectTransform(), {860, 100}, {0, -40}, 56);

    view->SurrenderPopup = Notice("SurrenderPopup", screen, "YOUR OPPONENT GAVE UP");
    view->WaitForPlayerPopup = Notice("WaitForPlayerPopup", screen, "WAITING FOR YOUR FRIEND...");
    view->OutOfBallsPopup = Notice("OutOfBallsPopup", screen, "OUT OF BALLS");
    view->AdPopup = Notice("AdPopup", screen, "AD BREAK");
    view->PracticePopup = Notice("PracticePopup", screen, "PRACTICE MODE: THROW AS YOU LIKE");
    {
        // Makes room for a close button. The default text box would run under it; resized, the
        // text covers -5 to 135 and the button -130 to -20, leaving 15 between them.
        RectTransform* notice = RectTransform::Of(view->PracticePopup.get());
        engine::Transform* label = notice->transform()->Find("Text");
        RectTransform* text = label ? RectTransform::Of(label->gameObject()) : nullptr;
        if (text) {
            text->SetSizeDelta({860, 140});
            text->SetAnchoredPosition({0, 65});
        }
        view->PracticePopupCloseBtn = Control("CloseBtn", notice, {0, -75});
    }
    engine::Ref<GameView> self(view);
    // The handler reaches the view through a Ref and checks it at each press, so a press does
    // nothing once the view can no longer be found.
    view->PracticePopupCloseBtn->onClick().Add([self] {
        if (GameView* v = self.get()) v->CLosePracticePopup();
    }, view);
    // In the header's corners, clear of the clock and the round marks.
    view->SurrenderBtn = Control("SurrenderBtn", screen, {-455, 870}, "LEAVE");
    view->ChangeThemeBtn = Control("ChangeThemeBtn", screen, {455, 870}, "THEME");
    view->Sticker = BuildSticker(screen);
    // Besides returning the panel, this call also fills view->OptionsBtn, which is why it takes
    // the view itself.
    view->GameOptions = BuildGameOptions(screen, *view);
    view->Hint = BuildHint(screen);
    // Only a tutorial match gets the popup. In other modes GameView's tutorial methods rely on
    // their null checks.
    if (parts.hub && parts.hub->GameType() == GameType::Tutorial)
        view->TutorialPopup = BuildTutorialPopup(screen, parts.hub, parts.services);
    view->TESTBOT = Label("TESTBOT", screen, {400, 40}, {0, -900}, 24, "NORMAL BOT");
    view->TESTBOT->gameObject()->SetActive(false);
    return view;
}

// The closure holds its own copy of the parts, which keeps the emote catalogue alive through its
// shared_ptr. The hub, services and theme materials are plain pointers, so they must still exist
// whenever the maker is called.
std::function<MatchView*(engine::GameObject*, const LaneParts&)> GameViewMaker(GameViewParts parts) {
    return [parts](engine::GameObject* root, const LaneParts& lane) -> MatchView* { return BuildGameView(root, lane, parts); };
}

}  // namespace vq
