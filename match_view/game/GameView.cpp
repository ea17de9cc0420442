/*
 * Drives the match screen from the match model. ApplyModel binds a model, and Init sets up the
 * displays, balls and layout for its game type; after that, model notifications reach UpdateView,
 * which compares round and turn with the last ones shown and refreshes only what changed. SetRound
 * and ChangeTurn are linked through isRoundPlay, so the round has to be handled first. Table and
 * ball materials load in coroutines whose handles are kept in member lists, and OnDestroy releases
 * them. Scene references and the plugged-in callbacks are optional and tested before use.
 */
#include "match_view/game/GameView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "match/models/GameModel.h"
#include "match_view/holes/HoleView.h"

namespace vq {

using engine::Vector3;

namespace {

// One fallback shared by the views that were given no services, built on first use, so callers can
// use the result without a null test.
MatchServices& DefaultServices() {
    static MatchServices s;
    return s;
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

// Gives null for a handle without a result. The material shares ownership with the loaded asset.
std::shared_ptr<engine::Material> MaterialOf(const GameView::MaterialHandle& handle) {
    if (!handle.Result()) return nullptr;
    return std::static_pointer_cast<engine::Material>(handle.request()->asset);
}

/// Names come from other players' records: labels that show them never read markup.
void SetPlainText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) {
        t->SetSupportRichText(false);
        t->SetText(text);
    }
}

}  // namespace

// Invoke finds methods by these strings, so they must match the names passed to it, such as
// "PlayTurnSound" in ChangeTurn.
GameView::GameView() {
    BindMethod("PlayTurnSound", &GameView::PlayTurnSound);
    BindMethod("RedHoles", &GameView::RedHoles);
}

MatchServices& GameView::Services() { return services ? *services : DefaultServices(); }

// A view without a hub counts as an ordinary one-against-one match.
vq::GameType GameView::HubGameType() const { return hub ? hub->GameType() : vq::GameType::OneVsOne; }

// An index out of range and an absent display both give null, so callers have one case to test.
PlayerView* GameView::Display(int index) const {
    if (index < 0 || index >= static_cast<int>(PlayersView.size())) return nullptr;
    return PlayersView[static_cast<std::size_t>(index)].get();
}

// Needs a bound model; callers check gameModel first or run from Init.
PlayerModel& GameView::TurnSide() const { return gameModel->Player(gameModel->PlayerTurnId()); }

std::string GameView::TurnName() const { return TurnSide().Player->Name.value_or(""); }

// Lifecycle ----------------------------------------------------------------------------------------------

void GameView::Awake() { WireDisplays(true); }
// Repeated to catch displays assigned after Awake; those already wired are skipped.
void GameView::Start() { WireDisplays(true); }

// Observation ends first, so the model no longer notifies a view that is being taken apart. The
// menu's GameThemeMaterials are only borrowed and are not released here.
void GameView::OnDestroy() {
    if (gameModel) gameModel->RemoveObserver(this);
    WireDisplays(false);
    ReleaseTheme(newThemeMaterials);
    ReleaseTheme(currentThemeMaterials);
    ReleaseTheme(ballMaterials);
}

void GameView::WireDisplays(bool on) {
    if (!on) {
        // Unsubscribes by the record of what was wired and not by PlayersView, whose entries may
        // have changed since.
        for (auto& ref : wired_)
            if (PlayerView* display = ref.get()) {
                display->EmoteSend.Remove(this, &GameView::ForwardEmote);
                display->SpecialMagicActivate.Remove(this, &GameView::ForwardSpecialMagic);
            }
        wired_.clear();
        return;
    }
    for (auto& ref : PlayersView) {
        PlayerView* display = ref.get();
        // A second subscription would forward each emote and magic activation twice.
        if (!display || std::find(wired_.begin(), wired_.end(), ref) != wired_.end()) continue;
        display->EmoteSend.Add(this, &GameView::ForwardEmote);
        display->SpecialMagicActivate.Add(this, &GameView::ForwardSpecialMagic);
        wired_.push_back(ref);
    }
}

void GameView::ForwardEmote(int emoteId, int playerId) { EmoteSend.Invoke(emoteId, playerId); }

// Asks the first display that is present; without one the count is 0.
int GameView::EmotesCount() const {
    for (const auto& ref : PlayersView)
        if (const PlayerView* d = ref.get()) return d->GetEmotesCount();
    return 0;
}

void GameView::ShowEmote(int playerId, int emoteId) {
    if (PlayerView* d = Display(playerId)) d->OnEmoteClick(emoteId);
}
void GameView::ForwardSpecialMagic(int playerId) { SpecialMagicActivate.Invoke(playerId); }

// Binding ------------------------------------------------------------------------------------------------

void GameView::ApplyModel(GameModel* model) {
    // Leaving the old model first stops its changes from reaching this view and keeps a rebind of
    // the same model from registering twice. A null model just unbinds.
    if (gameModel) gameModel->RemoveObserver(this);
    gameModel = model;
    if (!gameModel) return;
    WireDisplays(true);
    gameModel->AddObserver(this);
    Init();
}

void GameView::Init() {
    GameModel& m = *gameModel;
    const Look& look = ModelLook();
    m.ApplySpecialMagicLimit(m.Player(0));
    if (PlayerView* d = Display(0)) d->ApplyModel(&m.Player(0));
    // Recorded as already shown, so that UpdateView reacts only to later changes; Init itself
    // makes the first calls to SetRound and ChangeTurn.
    turn = m.Turn();
    round = m.Round();

    // A model with fewer than two players also goes this way, because the other branch reads
    // Player(1).
    if (look.oneSide || m.Players.size() < 2) {
        if (PlayerView* d = Display(1)) {
            d->HideCardsAndSliders();
            d->gameObject()->SetActive(false);
        }
        // A count of 0 or less means the game type sets no opening balls, and the player's own
        // count stands.
        if (m.OpeningBalls() > 0) m.Player(0).SetBallsLeft(m.OpeningBalls());
        if (look.setUpOneSide) (this->*look.setUpOneSide)();
    } else {
        const int balls = m.OpeningBalls();
        if (balls > 0) {
            m.Player(0).SetBallsLeft(balls);
            m.Player(1).SetBallsLeft(balls);
        }
        if (look.holeMultipliers) SetHolesMultiplies();
        if (look.battleRoyale) {
            Show(CommonHood, false);
            Show(BattleRoyaleHood, true);
            Show(CommonElements, false);
            Show(Player1Info, false);
            Show(BattleRoyaleElements, true);
        }
        m.ApplySpecialMagicLimit(m.Player(1));
        if (PlayerView* d = Display(1)) d->ApplyModel(&m.Player(1));
        SetHolesRoundColor();
        // Must come before ChangeTurn: it raises isRoundPlay, which delays the first turn sound
        // behind the round's sound.
        SetRound();
        ChangeTurn();
    }
    if (engine::Slider* t = Timer.get()) t->SetMaxValue(static_cast<float>(m.RoundTime));
    if (!look.battleRoyale) SetPlainText(TurnText, TurnName() + "'s TURN");
}

void GameView::SetUpTutorial() {
    // Colours the round first, because the two marks below override single holes and would
    // otherwise be overwritten.
    SetHolesRoundColor();
    const std::vector<Hole*>& all = Holes();
    if (all.size() > 0 && all[0]) all[0]->SetHoleColor(false);
    if (all.size() > 2 && all[2]) all[2]->SetHoleColor(true);
}

void GameView::SetUpPractice() {
    if (PlayerView* d = Display(1)) d->SetName("PRACTICE MODE");
    Show(PracticePopup, true);
}

void GameView::OnObjectChanged(Observable* model) {
    if (auto* m = dynamic_cast<GameModel*>(model)) UpdateView(*m);
}

// Round goes before turn: if one notification carries both, the turn sound still waits for the
// round's sound. The new value is stored before the refresh, so a notification raised during it
// does not repeat the work. A finished match no longer updates the screen.
void GameView::UpdateView(GameModel& model) {
    if (model.IsGameFinished) return;
    if (model.Round() != round) {
        round = model.Round();
        SetRound();
        SetHolesRoundColor();
    }
    if (model.Turn() != turn) {
        turn = model.Turn();
        ChangeTurn();
    }
}

// Rounds and turns ---------------------------------------------------------------------------------------

void GameView::SetRound() {
    if (!gameModel) return;
    const int r = gameModel->Round();
    const bool royale = ModelLook().battleRoyale;
    std::vector<engine::Ref<engine::Image>>& markers = royale ? BattleRoyaleRounds : Rounds;
    std::vector<engine::Ref<engine::Text>>& labels = royale ? BattleRoyaleRoundsTxt : RoundsTxt;
    // Ignores missing slots, so the loop below can run to 4 whatever the length of the list. With
    // a first tie-break marker of 2, round 3 shows marker 2 and still hides marker 3.
    auto showMarker = [&markers](std::size_t i, bool shown) {
        if (i < markers.size() && markers[i]) markers[i]->gameObject()->SetActive(shown);
    };
    // Markers past a short match's last round show once its tie-break rounds reach them.
    for (int i = ModelLook().firstTieBreakMarker; i < 4; ++i) showMarker(static_cast<std::size_t>(i), r > i);
    // Resets all markers before lighting the current one, so a jump in rounds leaves no stale
    // highlight. Round 3 lights index 2.
    if (r >= 1 && r <= 4) {
        for (auto& marker : markers)
            if (marker) marker->SetSprite(RoundsImg[0]);
        const auto current = static_cast<std::size_t>(r - 1);
        if (current < markers.size() && markers[current]) markers[current]->SetSprite(RoundsImg[1]);
        if (!royale) Services().PlaySFX("Round" + std::to_string(r));
    } else if (r >= 5) {
        // Beyond four rounds the labels become a sliding window that counts down from the current
        // round: in round 6, four labels read 6, 5, 4, 3.
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (labels[i]) labels[i]->SetText(std::to_string(r - static_cast<int>(i)));
        Services().PlaySFX("TBreaker");
    }
    isRoundPlay = true;
}

void GameView::ChangeTurn() {
    if (!gameModel) return;
    const bool royale = ModelLook().battleRoyale;
    if (!royale)
        if (PlayerView* d = Display(gameModel->PlayerTurnId())) d->ResetBalls();
    ShowChangeTurnPopup();
    RestoreHolesRoundColor();
    if (!royale) SetPlainText(TurnText, TurnName() + "'s TURN");
    // A turn that opens a round waits 1.2 s so that its sound follows the round's; other turns
    // sound without delay. The flag is used up here, so it affects one turn only.
    const float delay = isRoundPlay ? 1.2f : 0.0f;
    isRoundPlay = false;
    Invoke("PlayTurnSound", delay);
}

// Reads the model when the delay is over, not when the turn changed, so it announces the side then
// to move and stays silent if the model has been unbound.
void GameView::PlayTurnSound() {
    if (!gameModel || ModelLook().battleRoyale) return;
    Services().PlaySFX(gameModel->PlayerTurnId() == 0 ? "YourTurn" : "OponnentsTurn");
}

void GameView::ShowChangeTurnPopup() {
    if (!gameModel) return;
    if (engine::Text* t = ChangeTurnPopupRoundText.get()) t->SetText("ROUND " + std::to_string(gameModel->Round()));
    SetPlainText(ChangeTurnPopupText, TurnName() + "'s TURN!");
    // The growth to 1.3 runs from 0 to 0.3 s, the return to 1 from 0.2 to 0.4 s, and the shrink to
    // nothing from 1.5 to 1.7 s. The banner is hidden by its zero scale and not deactivated.
    if (engine::GameObject* banner = ChangeTurnPopup.get()) {
        engine::TweenArgs pop;
        pop.scale = Vector3(1.3f, 1.3f, 1.3f);
        pop.time = 0.3f;
        pop.ease = engine::EaseType::EaseOutCubic;
        engine::Tween::ScaleTo(banner, pop);
        engine::TweenArgs settle;
        settle.scale = Vector3(1, 1, 1);
        settle.time = 0.2f;
        settle.delay = 0.2f;
        engine::Tween::ScaleTo(banner, settle);
        engine::TweenArgs gone;
        gone.scale = Vector3(0, 0, 0);
        gone.time = 0.2f;
        gone.delay = 1.5f;
        engine::Tween::ScaleTo(banner, gone);
    }
    // A missing preference reads as 0, so vibration is on until the player mutes it.
    if (ModelLook().vibratesOnTurn && !TurnSide().IsBot() && engine::PlayerPrefs::GetInt(PlayerView::MutedVibrationKey, 0) != 1)
        engine::Handheld::Vibrate();
}

void GameView::UpdateTimer(float timer) {
    if (engine::Slider* t = Timer.get()) t->SetValue(timer);
    // The last frame of a turn can hand in a hair below zero; the clock shows 00:00 then.
    const int s = std::max(0, static_cast<int>(std::floor(timer)));
    // Whole seconds are rounded down: 65.9 gives 1 and 5, shown as 01:05. The leading zero is
    // fixed, which suits times up to 09:59.
    const int minutes = s / 60;
    const int seconds = s % 60;
    if (engine::Text* t = TimerText.get())
        t->SetText(std::string("0")
                       .append(std::to_string(minutes))
                       .append(seconds <= 9 ? ":0" : ":")
                       .append(std::to_string(seconds)));
}

// Themes and materials -----------------------------------------------------------------------------------

void GameView::LoadTheme(int themeId, bool isLoadNew) { StartCoroutine(LoadThemeRoutine(themeId, isLoadNew)); }

// Sets the header and holes at once, then either applies the menu's preloaded materials or loads a
// set of its own and swaps it in when complete.
engine::Routine GameView::LoadThemeRoutine(int themeId, bool isLoadNew) {
    if (engine::Image* header = UIHeaderBg.get(); header && !UISprites.empty()) {
        if (LookOf(HubGameType()).battleRoyale)
            header->SetSprite(UISprites.back());
        else if (themeId >= 0 && themeId < static_cast<int>(UISprites.size()))
            header->SetSprite(UISprites[static_cast<std::size_t>(themeId)]);
    }
    for (Hole* h : Holes())
        if (h) h->SetTheme(themeId);
    auto apply = [this](const std::vector<std::shared_ptr<engine::Material>>& materials) {
        if (materials.empty()) return;
        // With fewer materials than renderers, the remaining ones share the last: given four
        // materials, the sixth renderer gets index 3.
        for (std::size_t i = 0; i < GameTableRenderer.size(); ++i)
            if (engine::Renderer* r = GameTableRenderer[i].get())
                r->SetSharedMaterial(materials[std::min(i, materials.size() - 1)]);
    };
    // These handles belong to the menu, so they are not put into the view's lists, which would
    // release them. With isLoadNew set they are passed over.
    if (GameThemeMaterials && !GameThemeMaterials->empty() && !isLoadNew) {
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (const MaterialHandle& h : *GameThemeMaterials) materials.push_back(MaterialOf(h));
        apply(materials);
        co_return;
    }
    // Theme 3 asks for "MaterialBg3" and so on. The key order has to match GameTableRenderer:
    // background, road, back, walls.
    for (const char* key : {"MaterialBg", "MaterialRoad", "MaterialBack", "MaterialWalls"})
        newThemeMaterials.push_back(engine::Assets::LoadAssetAsync<engine::Material>(key + std::to_string(themeId)));
    // The routine's own handles: a theme change started meanwhile appends its own behind them.
    const std::vector<MaterialHandle> mine = newThemeMaterials;
    bool failed = false;
    // All loads have been started above, so waiting for them in turn does not make them run one by
    // one.
    for (const MaterialHandle& h : mine) {
        co_await h.operation();
        if (h.Status() != engine::AsyncOperationStatus::Succeeded) {
            failed = true;
            break;
        }
    }
    // The table keeps its present materials and their handles; only the pending ones are let go.
    if (failed) {
        ReleaseTheme(newThemeMaterials);
        co_return;
    }
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const MaterialHandle& h : mine) materials.push_back(MaterialOf(h));
    // New materials go on before the old handles are released, so the renderers covered by the
    // swap do not lose a material still in use.
    apply(materials);
    ReleaseTheme(currentThemeMaterials);
    currentThemeMaterials = std::move(newThemeMaterials);
    // A moved-from vector is valid but its content is unspecified; clearing makes sure the next
    // load starts with an empty list.
    newThemeMaterials.clear();
}

void GameView::ReleaseTheme(std::vector<MaterialHandle>& list) {
    while (!list.empty()) {
        // Copied out and removed before the release, so the list does not hold a handle that was
        // already given up.
        MaterialHandle h = list.front();
        list.erase(list.begin());
        engine::Assets::Release(h);
    }
}

void GameView::LoadBallsTheme(std::function<void(Materials)> callback) {
    StartCoroutine(LoadBallsRoutine(std::move(callback)));
}

// The callback, if set, gets one material per distinct ball, the first player's before the
// second's, or an empty list when no id is valid or a load fails.
engine::Routine GameView::LoadBallsRoutine(std::function<void(Materials)> callback) {
    std::vector<int> ids;
    if (hub) {
        const int first = hub->Player1().SelectedBallId;
        const int second = hub->Player2().SelectedBallId;
        // Ids outside 1 to 25 are skipped and equal ones loaded once: 7 and 7 give one material, 0
        // and 4 give only ball 4. The callback must not assume two entries.
        if (first >= 1 && first <= 25) ids.push_back(first);
        if (second >= 1 && second <= 25 && second != first) ids.push_back(second);
    }
    if (ids.empty()) {
        if (callback) callback({});
        co_return;
    }
    std::vector<MaterialHandle> mine;
    for (int id : ids) {
        mine.push_back(engine::Assets::LoadAssetAsync<engine::Material>("Ball" + std::to_string(id)));
        // Kept in the member list too, so OnDestroy releases it even when the routine ends early.
        ballMaterials.push_back(mine.back());
    }
    Materials result;
    for (const MaterialHandle& h : mine) {
        co_await h.operation();
        if (h.Status() != engine::AsyncOperationStatus::Succeeded) {
            if (callback) callback({});
            co_return;
        }
        result.push_back(MaterialOf(h));
    }
    if (callback) callback(std::move(result));
}

// Screen hooks -------------------------------------------------------------------------------------------

void GameView::ShowBotPower() {
    engine::Text* label = TESTBOT.get();
    if (!label || !gameModel) return;
    // The tests are not exclusive and the last match wins, so the super strong label beats the
    // others. With no flag set the text stays as it was.
    if (gameModel->IsBotStrong) label->SetText("STRONG BOT");
    if (gameModel->IsBotWeak) label->SetText("WEAK BOT");
    if (gameModel->IsBotSuperStrong) label->SetText("SUPER STRONG BOT");
}

void GameView::SetWaitForPlayerPopup(bool shown) { Show(WaitForPlayerPopup, shown); }
void GameView::SetSurrenderPopup(bool shown) { Show(SurrenderPopup, shown); }
void GameView::SetOutOfBallsPopup(bool shown) { Show(OutOfBallsPopup, shown); }
void GameView::SetAdPopup(bool shown) { Show(AdPopup, shown); }

void GameView::ShowNormalBalls(int playerId) {
    if (PlayerView* d = Display(playerId)) d->SetBallColor(0, 0);
}

void GameView::EnableMagicButton(int playerId) {
    if (PlayerView* d = Display(playerId)) d->ChangeBtnState(true);
}

// The id is used as an index into Holes(). One out of range, or a hole without a HoleView, shows
// nothing.
void GameView::ShowHoleScore(int holeId, int points) {
    const std::vector<Hole*>& all = Holes();
    if (holeId < 0 || holeId >= static_cast<int>(all.size())) return;
    if (HoleView* v = HoleView::Of(all[static_cast<std::size_t>(holeId)])) v->ShowScoreFlyEffect(points);
}

void GameView::SetGreenTubeScoreView(bool active) { SetHolesScoreView(true, false, active); }

void GameView::LoadMagicAnimations() {
    // Calling an empty std::function throws, so this and the hooks below test first and do nothing
    // when no screen part is plugged in.
    if (onLoadMagicAnimations) onLoadMagicAnimations();
}

void GameView::ReleaseMagicAnimations() {
    if (onReleaseMagicAnimations) onReleaseMagicAnimations();
}

void GameView::BeginResultSequence() {
    if (onBeginResultSequence) onBeginResultSequence();
}

void GameView::OpenRematchPopup() {
    if (onOpenRematchPopup) onOpenRematchPopup();
}

void GameView::ShowRematchWaiting() {
    if (onShowRematchWaiting) onShowRematchWaiting();
}

void GameView::OpenDailyChallengePopup(int state) {
    // Without a bound model the popup opens with a win of 0.
    if (onOpenDailyChallengePopup) onOpenDailyChallengePopup(state, gameModel ? gameModel->DailyChallageWin : 0);
}

void GameView::CloseDailyChallengePopup() {
    if (onCloseDailyChallengePopup) onCloseDailyChallengePopup();
}

void GameView::ShowRematchLeft() {
    if (onShowRematchLeft) onShowRematchLeft();
}

void GameView::CLosePracticePopup() {
    if (PracticePopup && PracticePopup->activeSelf()) PracticePopup->SetActive(false);
}

// Only a scale of exactly 1 freezes the game; any other value, 0.5 as much as 0, goes back to 1.
void GameView::TEST_PAUSE() { engine::Time::SetTimeScale(engine::Time::timeScale() == 1.0f ? 0.0f : 1.0f); }

}  // namespace vq
