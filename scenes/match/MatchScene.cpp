/*
 * Registers the full match scene: a set-up with one callback that builds the match screen and one
 * that completes the controller once it exists. The hub, the services and the data tables live in
 * a single static object, and scenes receive pointers into it. Events run both ways between screen
 * and controller: the view's callbacks open result and daily challenge popups, and button clicks
 * call back into the controller. These callbacks hold Refs and test them before use, so one that
 * fires after its target is gone does nothing.
 */
#include "scenes/match/MatchScene.h"

#include <memory>

#include "app/records/DataAssets.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "match/apphub/ApplicationMatchHub.h"
#include "match/bot/ComputerOpponent.h"
#include "match/guides/MatchGuides.h"
#include "match_view/game/GameViewBuilder.h"
#include "match_view/magic/GameViewMagicBuilder.h"
#include "match_view/results/DailyChallengePopup.h"
#include "match_view/results/ResultServices.h"
#include "match_view/results/ResultsBuilder.h"
#include "scenes/game/GameScene.h"
#include "scenes/match/DropsBuilder.h"

namespace vq::scenes {
namespace {

/// What every match of the run shares: the hub adapter and the services, which outlive each scene.
struct MatchSceneParts {
    ApplicationMatchHub hub;
    ResultServices services;
    // Also marks that the tables have been read: RegisterMatchScene loads them only while this is
    // null.
    std::shared_ptr<const EmoteConfig> emotes;
    std::vector<BallSO> balls;
};

// Built on the first call and kept until the program ends, so the addresses handed to scenes,
// popups and callbacks stay valid from match to match.
MatchSceneParts& Parts() {
    static MatchSceneParts parts;
    return parts;
}

/// Wires the end of the match into the match screen.
void AddResults(GameController& controller, GameView& view) {
    auto* canvas = engine::GameObject::Create("ResultsCanvas")->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(10);
    GameViewResults* results = BuildGameViewResults(canvas->rectTransform());
    engine::Ref<GameViewResults> r = results;
    engine::Ref<GameController> c = &controller;
    engine::Ref<GameView> v = &view;
    // Binding waits until the results begin, so the popups get the model the controller holds at
    // that moment and not the one, if any, it had when the screen was wired.
    view.onBeginResultSequence = [r, c, v] {
        if (!r || !c || !v) return;
        BattleRoyaleTable* table = v->battleRoyaleTable;
        // Without a battle royale table the list of players is passed as null. Bind comes first
        // because the sequence works on what it sets.
        r->Bind(c->gameModel.get(), &Parts().hub, &Parts().services, v.get(), table ? &table->Players() : nullptr,
                &Parts().balls);
        r->BeginResultSequence();
    };
    results->OpenEliminatedStamp = [v] {
        if (BattleRoyaleView* screen = v ? v->BattleRoyaleScreen.get() : nullptr)
            if (EliminatedStamp* stamp = screen->EliminatedStampPopup.get()) stamp->Open();
    };
    view.onOpenRematchPopup = [r] {
        if (!r) return;
        // The win popup is closed first so that it does not stay open together with the rematch
        // popup.
        r->CloseWinPopup();
        if (r->RematchPopup) r->RematchPopup->Open();
    };
    view.onShowRematchWaiting = [r] {
        if (r && r->RematchPopup) r->RematchPopup->WaitingForOpponent();
    };
    view.onShowRematchLeft = [r] {
        if (r && r->RematchPopup) r->RematchPopup->OpponentLeave();
    };
    if (RematchPopup* popup = results->RematchPopup.get()) {
        if (popup->YesBtn) popup->YesBtn->onClick().Add([c] {
            if (c) c->OnRematchBtnClick(true);
        });
        // Declining and leaving give the controller the same answer, false.
        for (auto* b : {popup->NoBtn.get(), popup->LeaveBtn.get()})
            if (b) b->onClick().Add([c] {
                if (c) c->OnRematchBtnClick(false);
            });
    }
}

/// The daily challenge's popup on a canvas of its own, bound to the controller's play and close.
void AddDailyChallenge(GameController& controller, GameView& view) {
    auto* canvas = engine::GameObject::Create("DailyChallengeCanvas")->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(10);
    DailyChallengePopup* popup = BuildDailyChallengePopup(canvas->rectTransform());
    popup->services = &Parts().services;
    engine::Ref<DailyChallengePopup> p = popup;
    engine::Ref<GameController> c = &controller;
    // Assigned only in a daily challenge match; in other matches AddDailyChallenge is not called
    // and the view's two callbacks stay as they were.
    view.onOpenDailyChallengePopup = [p](int state, int win) {
        if (p) p->Open(state, win);
    };
    view.onCloseDailyChallengePopup = [p] {
        if (p) p->Close();
    };
    // The click is bound only if the popup has this object and the object carries a Button;
    // otherwise the step is skipped.
    if (auto* b = popup->BtnPlay ? popup->BtnPlay->GetComponent<engine::Button>() : nullptr) b->onClick().Add([c] {
        if (c) c->StartDailyChallenge();
    });
    if (auto* b = popup->BtnClose ? popup->BtnClose->GetComponent<engine::Button>() : nullptr) b->onClick().Add([c] {
        if (c) c->CloseDilyChallengeGame();
    });
}

/// Binds the match screen's controls to the controller.
void BindControls(GameController& controller, GameView& view) {
    engine::Ref<GameController> c = &controller;
    if (engine::Button* b = view.SurrenderBtn.get()) b->onClick().Add([c] {
        if (c) c->OnSurrenderBtnClick();
    });
    if (engine::Button* b = view.ChangeThemeBtn.get()) b->onClick().Add([c] {
        if (c) c->OnChangeThemeClick();
    });
}

}  // namespace

void RegisterMatchScene() {
    MatchSceneParts& parts = Parts();
    // The tables are read once per run. If either fails, the error is logged, an empty emote table
    // takes the place of the first and the ball list stays empty; since the pointer is then set,
    // later calls do not try again.
    if (!parts.emotes) {
        try {
            parts.emotes = std::make_shared<EmoteConfig>(DataAssets::LoadEmotes());
            parts.balls = DataAssets::LoadBalls().Balls;
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("The match scene's tables could not be read: ") + e.what());
            parts.emotes = std::make_shared<EmoteConfig>();
        }
    }
    GameSceneSetup setup;
    setup.hub = &parts.hub;
    setup.services = &parts.services;
    // Copies the emotes pointer, so it has to come after the loading above.
    GameViewParts viewParts{&parts.hub, &parts.services, parts.emotes, nullptr};
    // The theme materials are looked up when the view is built, because the application controller
    // may not exist yet at registration. The lambda is mutable since it stores them in its own
    // copy of viewParts.
    setup.makeView = [viewParts](engine::GameObject* root, const LaneParts& lane) mutable -> MatchView* {
        if (ApplicationController* app = ApplicationController::Instance()) viewParts.themeMaterials = &app->GameThemeMaterials;
        return BuildGameView(root, lane, viewParts);
    };
    setup.configure = [](GameController& c) {
        // Results, popups and buttons need the full match screen, so another kind of MatchView
        // skips them. The opponent, guides, magics and drops are added either way.
        if (auto* view = dynamic_cast<GameView*>(c.GameView)) {
            AddResults(c, *view);
            // The game type is read from the shared hub each time a scene is configured, so a
            // single registration serves matches of different types.
            if (Parts().hub.GameType() == GameType::DailyChallenge) AddDailyChallenge(c, *view);
            BindControls(c, *view);
        }
        AddComputerOpponent(c);
        AddMatchGuides(c);
        AddMatchMagics(c, &Parts().services);
        AddDropSpawner(c, &Parts().hub, &Parts().services);
    };
    // Registers the builder under the key that AddDropSpawner gives to the spawner.
    RegisterDropTemplate();
    RegisterGameScene(setup);
}

}  // namespace vq::scenes
