/*
 * Shows the battle royale's table, its countdown popup, the elimination stamp and the light
 * effects. Bind creates a row for each table entry and subscribes to the table; score changes then
 * lead to Layout, which ranks the table, reorders and places the rows, redraws the elimination
 * zone and hides rows out of view. Re-ranking on score events is throttled by isSnapActive, while
 * isScrolling keeps the view from jumping under the user's finger. Both effects and scrolling are
 * timed in Update, so they need the view to be active. The rows hold plain pointers to the table's
 * models and must not be used after the table is gone.
 */
#include "match_view/royale/BattleRoyaleView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "match_view/card/CountryFlag.h"

namespace vq {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// An empty reference is skipped, so scenes may leave optional parts unset.
void Show(const engine::Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->SetActive(shown);
}

void ShowText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

}  // namespace

// A row ---------------------------------------------------------------------------------------------------

void BattleRoyalePlayer::Init(BattleRoyalePlayerModel* player, int pos, const std::vector<Character>& characters) {
    // Binds the row to its model, which must outlive it. Player is stored first because
    // SetPosition writes the rank back into the model. The score starts as "0" until ShowScore
    // reads the real one.
    Player = player;
    const bool me = player->IsPlayer;
    if (engine::Image* frame = Frame.get()) {
        frame->SetSprite(FrameSprites[me ? 1 : 0]);
        frame->SetColor(me ? Color(0, 1, 0, 1) : Color::white());
    }
    if (engine::Image* avatar = Avatar.get()) {
        const int id = player->CharacterId;
        // An id outside the character table leaves the avatar's current picture in place.
        if (id >= 0 && id < static_cast<int>(characters.size()))
            avatar->SetSprite(engine::Resources::Load<engine::Sprite>(characters[static_cast<std::size_t>(id)].PortraitImg()));
    }
    ShowText(Name, player->Name.value_or(""));
    ShowText(Score, "0");
    SetPosition(pos);
    if (engine::Image* flag = Flag.get()) {
        auto sprite = CountryFlag::Load(player->Country);
        // A country without a flag sprite hides the flag, so a row never shows one left from an
        // earlier Init.
        flag->gameObject()->SetActive(sprite != nullptr);
        if (sprite) flag->SetSprite(sprite);
    }
}

// pos counts from 1. It is also stored in the model, where SnapToPlayer reads it to find the local
// player's row. Ranks 1 to 3 get a badge, with rank 1 taking sprite 0; other ranks hide it.
void BattleRoyalePlayer::SetPosition(int pos) {
    if (Player) Player->Position = pos;
    if (engine::Image* badge = Top3Pos.get()) {
        const bool top = pos >= 1 && pos <= 3;
        badge->gameObject()->SetActive(top);
        if (top) badge->SetSprite(Top3PosSprites[static_cast<std::size_t>(pos - 1)]);
    }
    ShowText(Position, std::to_string(pos));
}

void BattleRoyalePlayer::SetRedLine(bool isActive) { Show(RedLine, isActive); }
void BattleRoyalePlayer::SetEliminateBg(bool isActive) { Show(EliminateBg, isActive); }

void BattleRoyalePlayer::ShowScore() {
    if (Player) ShowText(Score, std::to_string(Player->Score));
}

// Fades the overlay to white after the delay when the row is visible, and otherwise jumps to the
// end state.
void BattleRoyalePlayer::Eliminate(float delay) {
    engine::Image* overlay = Eliminated.get();
    if (!overlay) return;
    overlay->gameObject()->SetActive(true);
    // A row out of view shows its stamp when it comes in.
    if (!gameObject()->activeInHierarchy()) {
        ShowEliminated();
        return;
    }
    engine::Tween::ColorTo(overlay->gameObject(), {.color = Color::white(), .time = 0.75f, .delay = delay,
                                                   .ease = engine::EaseType::Linear, .includeChildren = false});
}

// Puts the stamp in its final state at once. The running fade is stopped first, since it would
// otherwise keep overwriting the colour set here.
void BattleRoyalePlayer::ShowEliminated() {
    engine::Image* overlay = Eliminated.get();
    if (!overlay) return;
    engine::Tween::Stop(overlay->gameObject());
    overlay->gameObject()->SetActive(true);
    overlay->SetColor(Color::white());
}

// The popup -----------------------------------------------------------------------------------------------

void BattleRoyalePopup::FirstOpen(bool isActive) {
    ShowText(Text, "WAITING FOR PLAYERS...");
    gameObject()->SetActive(isActive);
    Show(TimerBg, isActive);
    Show(TimerBg2, false);
    Show(GetReadyUnlimited, false);
    if (engine::Text* t = Timer1.get()) t->gameObject()->SetActive(false);
}

void BattleRoyalePopup::Prepare() {
    ShowText(Text, "GET READY...");
    if (engine::Text* t = Timer1.get()) t->gameObject()->SetActive(true);
}

// Second phase, the notice before unlimited throws. Activating GetReadyUnlimited also redirects
// the following SetTimer1 calls to that panel's own label.
void BattleRoyalePopup::SecondOpen(bool isActive) {
    Show(TimerBg, false);
    Show(TimerBg2, false);
    Show(GetReadyUnlimited, true);
    ShowText(Text, "GET READY FOR UNLIMITED THROWS");
    gameObject()->SetActive(isActive);
}

// Routes the countdown to the panel of the current phase. activeSelf looks at the panel's own
// flag, so the choice does not depend on whether the popup itself is visible.
void BattleRoyalePopup::SetTimer1(int value) {
    if (GetReadyUnlimited && GetReadyUnlimited->activeSelf()) {
        ShowText(GetReadyUnlimitedTimer, std::to_string(value));
        return;
    }
    if (engine::Text* t = Timer1.get()) {
        t->gameObject()->SetActive(true);
        t->SetText(std::to_string(value));
    }
}

// Third phase: starts a 10 second countdown that Update runs by itself, without SetTimer1.
void BattleRoyalePopup::ThirdOpen(bool isActive) {
    gameObject()->SetActive(isActive);
    Show(TimerBg, false);
    Show(GetReadyUnlimited, false);
    Show(TimerBg2, true);
    ShowText(Text, "UNLIMITED THROWS!");
    timer = 10;
    isTimerActive = isActive;
}

void BattleRoyalePopup::Update() {
    if (!isTimerActive && timer < 0) return;
    if (!TimerBg2 || !TimerBg2->activeSelf()) return;
    timer -= engine::Time::deltaTime();
    // The bar divides by the same 10 seconds that ThirdOpen sets; the two must change together. At
    // timer 9.4 the bar stands at 0.94 and the label reads "00:09". Below zero both are held at 0.
    if (engine::Slider* bar = Timer2.get()) bar->SetValue(std::max(0.0f, timer) / 10.0f);
    const int w = std::max(0, static_cast<int>(std::floor(timer)));
    const int m = w / 60, s = w - 60 * m;
    char text[32];
    std::snprintf(text, sizeof text, "0%d:%02d", m, s);
    ShowText(Timer2Text, text);
}

// The stamp -----------------------------------------------------------------------------------------------

void EliminatedStamp::Open() {
    gameObject()->SetActive(true);
    engine::Tween::ScaleTo(gameObject(), {.scale = Vector3{1.5f, 1.5f, 1}, .time = 0.35f, .ease = engine::EaseType::EaseOutBack});
    for (engine::Image* image : {Image1.get(), Image2.get()})
        if (image)
            engine::Tween::ColorTo(image->gameObject(), {.color = Color::white(), .time = 0.35f,
                                                         .ease = engine::EaseType::Linear, .includeChildren = false});
}

// Restores the state Open animates from: ten times the size and fully transparent. Without it the
// next Open would have nothing left to shrink or fade in.
void EliminatedStamp::Close() {
    gameObject()->SetActive(false);
    transform()->SetLocalScale({10, 10, 1});
    for (engine::Image* image : {Image1.get(), Image2.get()})
        if (image) image->SetColor(Color(1, 1, 1, 0));
}

// The table and the effects -------------------------------------------------------------------------------

BattleRoyaleView::BattleRoyaleView() { BindMethod("SnapComplete", &BattleRoyaleView::SnapComplete); }

// Builds the rows and connects the events. Without a table, content or row factory it stops early
// and connects nothing.
void BattleRoyaleView::Bind(BattleRoyaleTable* t) {
    table = t;
    tableRef_ = t;
    BattleRoyalePlayers.clear();
    engine::RectTransform* content = BattleRoyalePlayerItemParent.get();
    if (!table || !content || !BattleRoyalePlayerItem) return;
    static const std::vector<Character> none;
    // With no character table the list is empty, so no id is in range and the rows keep their
    // portraits.
    const std::vector<Character>& portraits = characters ? *characters : none;
    int pos = 1;
    for (const auto& row : table->Players()) {
        BattleRoyalePlayer* item = BattleRoyalePlayerItem(content);
        // A row the factory could not make is skipped before pos advances, so the starting
        // positions have no gaps.
        if (!item) continue;
        item->Init(row.get(), pos++, portraits);
        BattleRoyalePlayers.emplace_back(item);
    }
    // The content must be as high as all rows together for the last one to be reachable by
    // scrolling.
    content->SetSizeDelta({content->sizeDelta().x, rowHeight * static_cast<float>(BattleRoyalePlayers.size())});
    scoreUpdated_ = table->ScoreUpdated.Add([this] { OnScoreUpdated(); }, this);
    rowEliminated_ = table->RowEliminated.Add([this](BattleRoyalePlayerModel* row, float delay) { OnRowEliminated(row, delay); }, this);
    if (engine::ScrollRect* scroll = BattleRoyalePlayersScrollView.get())
        scroll->onValueChanged().Add([this](engine::Vector2) { OnScroll(); }, this);
    Layout();
}

// Matches by model address, which stays valid as an identity when ranking changes the order.
// Returns null for a model without a row.
BattleRoyalePlayer* BattleRoyaleView::RowOf(const BattleRoyalePlayerModel* model) const {
    for (const auto& ref : BattleRoyalePlayers)
        if (BattleRoyalePlayer* row = ref.get(); row && row->Player == model) return row;
    return nullptr;
}

// The first change ranks the table at once and opens a 0.5 s window. Changes inside the window
// update only the figures, and SnapComplete ranks them together at its end.
void BattleRoyaleView::OnScoreUpdated() {
    if (isSnapActive) {
        // The scores still show at once; the order follows within 0.5 s.
        for (const auto& ref : BattleRoyalePlayers)
            if (BattleRoyalePlayer* row = ref.get()) row->ShowScore();
        return;
    }
    isSnapActive = true;
    Invoke("SnapComplete", 0.5f);
    Layout();
    SnapToPlayer();
}

void BattleRoyaleView::SnapComplete() {
    isSnapActive = false;
    // Scores that changed inside the window are ranked now.
    Layout();
    SnapToPlayer();
}

// Ranks immediately for a new round. The flag is cleared before the call so an open window cannot
// defer the ranking, and after it so the next score change ranks at once too. The SnapComplete
// already queued still runs and just lays the table out again.
void BattleRoyaleView::Ranked(int modelRound) {
    round = modelRound;
    isSnapActive = false;
    OnScoreUpdated();
    isSnapActive = false;
}

// Keeps the round, so that each later Layout redraws the line at the right place. The line marks a
// single row; the background covers every row from the zone's start downwards.
void BattleRoyaleView::SetBattleRoyaleRedLine(int modelRound) {
    round = modelRound;
    if (!table) return;
    const int line = table->RedLineIndex(round);
    const int zone = table->ZoneStart(round);
    for (std::size_t i = 0; i < BattleRoyalePlayers.size(); ++i) {
        BattleRoyalePlayer* row = BattleRoyalePlayers[i].get();
        if (!row) continue;
        const int at = static_cast<int>(i);
        row->SetRedLine(at == line);
        row->SetEliminateBg(at >= zone);
    }
}

void BattleRoyaleView::Layout() {
    if (!table) return;
    // Ranking has to come before Players is read, because the new row order is copied from it.
    // RowOf still searches the old list here, so that list is replaced only after the loop.
    table->Rank();
    std::vector<engine::Ref<BattleRoyalePlayer>> ordered;
    for (const auto& model : table->Players())
        if (BattleRoyalePlayer* row = RowOf(model.get())) ordered.emplace_back(row);
    BattleRoyalePlayers = std::move(ordered);
    for (std::size_t i = 0; i < BattleRoyalePlayers.size(); ++i) {
        BattleRoyalePlayer* row = BattleRoyalePlayers[i].get();
        row->SetPosition(static_cast<int>(i) + 1);
        row->ShowScore();
        // Sibling order and position follow the rank. With a rowHeight of 100 the rows' y values
        // are -50, -150, -250 and so on, half a row down for the first one.
        row->transform()->SetSiblingIndex(static_cast<int>(i));
        if (auto* rect = engine::RectTransform::Of(row->gameObject()))
            rect->SetAnchoredPosition({0, -rowHeight / 2 - rowHeight * static_cast<float>(i)});
    }
    SetBattleRoyaleRedLine(round);
    CullRows();
}

// Counts whole rows only: a viewport of 650 with rows of 100 gives 6. Without a viewport 8 rows
// are assumed, and the result is at least 1 so that callers never work with an empty window.
int BattleRoyaleView::VisibleRows() const {
    engine::ScrollRect* scroll = BattleRoyalePlayersScrollView.get();
    engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
    const float viewHeight = viewport ? viewport->sizeDelta().y : rowHeight * 8;
    return std::max(1, static_cast<int>(viewHeight / rowHeight));
}

// Activates just the rows inside the window. With rows of 100, a content offset of 260 rounds to
// top 3, and 6 visible rows then cover indices 3 to 8.
void BattleRoyaleView::CullRows() {
    engine::RectTransform* content = BattleRoyalePlayerItemParent.get();
    if (!content) return;
    const int top = static_cast<int>(std::lround(content->anchoredPosition().y / rowHeight));
    const int visible = VisibleRows();
    for (std::size_t i = 0; i < BattleRoyalePlayers.size(); ++i) {
        const int at = static_cast<int>(i);
        BattleRoyalePlayer* row = BattleRoyalePlayers[i].get();
        if (!row) continue;
        // While the user drags, every row may come into view.
        const bool shown = isScrolling || (at >= top && at < top + visible);
        // A row about to be hidden gets its finished stamp first, so it does not come back with a
        // half-done fade.
        if (!shown && row->Player && row->Player->IsEliminated) row->ShowEliminated();
        row->gameObject()->SetActive(shown);
    }
}

// Brings the local player's row into view unless it is there already or the user is scrolling.
// Layout must have run before, since the index comes from the position it stored. Without a local
// player it aims for the top row.
void BattleRoyaleView::SnapToPlayer() {
    engine::ScrollRect* scroll = BattleRoyalePlayersScrollView.get();
    engine::RectTransform* content = BattleRoyalePlayerItemParent.get();
    if (!scroll || !content || isScrolling || !table) return;
    const BattleRoyalePlayerModel* me = table->PlayerRow();
    const int index = me ? me->Position - 1 : 0;
    const int visible = VisibleRows();
    const int rows = static_cast<int>(BattleRoyalePlayers.size());
    const int top = static_cast<int>(std::lround(content->anchoredPosition().y / rowHeight));
    if (index >= top && index < top + visible) return;
    // Whole rows in view: the player's row near the middle.
    const int first = std::clamp(index - visible / 2, 0, std::max(0, rows - visible));
    content->SetAnchoredPosition({content->anchoredPosition().x, rowHeight * static_cast<float>(first)});
    // Moving the content may itself be reported as a scroll. Clearing the flag keeps that from
    // counting as the user's, which would show every row.
    isScrolling = false;
    CullRows();
}

// Each movement restarts a 3 second wait, after which Update hides the outside rows again. Only
// the first movement needs CullRows, as all rows are active from then on.
void BattleRoyaleView::OnScroll() {
    scrollDelay = 3;
    const bool was = isScrolling;
    isScrolling = true;
    if (!was) CullRows();
}

void BattleRoyaleView::OnRowEliminated(BattleRoyalePlayerModel* model, float delay) {
    if (BattleRoyalePlayer* row = RowOf(model)) row->Eliminate(delay);
}

void BattleRoyaleView::ShowProjector() {
    GameObject* projector = Projector.get();
    if (!projector) return;
    projector->SetActive(true);
    // Starts from transparent, so a second showing fades in again.
    if (auto* image = projector->GetComponent<engine::Image>()) image->SetColor(Color(1, 1, 1, 0));
    // The light comes up over half a second, then turns endlessly.
    engine::Tween::FadeTo(projector, {.alpha = 0.8f, .time = 0.5f, .ease = engine::EaseType::Linear});
    engine::Tween::RotateBy(projector, {.amount = Vector3{0, 0, 1}, .speed = 30.0f, .ease = engine::EaseType::Linear,
                                        .loop = engine::LoopType::Loop});
}

void BattleRoyaleView::HideProjector() {
    if (GameObject* projector = Projector.get()) {
        // The rotation loops without end and has to be stopped explicitly.
        engine::Tween::Stop(projector);
        projector->SetActive(false);
    }
}

// Switching off hides the flashes and resets both timers to the start of a cycle, so the next
// activation flashes straight away.
void BattleRoyaleView::FlashActive(bool isActive) {
    isFlashActrive = isActive;
    if (isActive) return;
    for (const auto& f : FlashEffectObjects) Show(f, false);
    flashDelay = -1;
    flashDuration = 0.1f;
}

void BattleRoyaleView::SetInfinitiSignState(bool isActive) { Show(InfinitiSign, isActive); }
void BattleRoyaleView::SetCobraBlock(bool shown) { Show(CobraBlock, shown); }

void BattleRoyaleView::Update() {
    const float dt = engine::Time::deltaTime();
    if (isScrolling) {
        scrollDelay -= dt;
        if (scrollDelay <= 0) {
            isScrolling = false;
            CullRows();
        }
    }
    if (!isFlashActrive || FlashEffectObjects.empty()) return;
    // A duration of exactly 0.1 marks the start of a flash, and -1 marks a timer that is not in
    // use. One cycle picks a random object, shows it for about 0.1 s, hides it, waits between 0.1
    // and 2.5 s and sets the duration back to 0.1.
    if (flashDuration == 0.1f) {
        flashId = flashRandom_.Next(static_cast<int>(FlashEffectObjects.size()));
        Show(FlashEffectObjects[static_cast<std::size_t>(flashId)], true);
    }
    if (flashDuration > 0) {
        flashDuration -= dt;
    } else if (flashDuration != -1) {
        Show(FlashEffectObjects[static_cast<std::size_t>(flashId)], false);
        // A random value of 0.5 gives a pause of 1.3 s.
        flashDelay = 0.1f + 2.4f * static_cast<float>(flashRandom_.NextDouble());
        flashDuration = -1;
    }
    if (flashDelay > 0) {
        flashDelay -= dt;
    } else if (flashDelay != -1) {
        flashDelay = -1;
        flashDuration = 0.1f;
    }
}

void BattleRoyaleView::OnDestroy() {
    // The table lives on the match controller, which the scene may have taken down first.
    if (tableRef_) {
        // tableRef_ is what tells whether the table still exists; the plain pointer keeps its old
        // value after the table is destroyed.
        table->ScoreUpdated.Remove(scoreUpdated_);
        table->RowEliminated.Remove(rowEliminated_);
    }
}

}  // namespace vq
