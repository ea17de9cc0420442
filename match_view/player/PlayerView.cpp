/*
 * Shows one player's side of the match: score, magic charges, balls, turn light and emotes.
 * ApplyModel observes a PlayerModel and Init copies its values; each later notification reaches
 * UpdateView, which compares the model with those copies and starts count-ups or ball tweens for
 * what differs. The copies and the widgets must therefore change together. Emotes run beside this:
 * the picker's buttons lead to a coroutine that announces the emote, shows a bubble and then holds
 * a cooldown. Absent widgets are skipped.
 */
#include "match_view/player/PlayerView.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioController.h"

namespace vq {

using engine::Color;
using engine::Vector3;
using engine::WaitForSeconds;

namespace {

/// delta / 100 rounded to the nearest whole number, halves to the even one.
int HundredthRounded(int delta) {
    // Division truncates towards zero, so the remainder carries delta's sign. 250 stays at 2
    // because 2 is even, 350 goes from 3 to 4, and -260 goes from -2 to -3.
    int q = delta / 100;
    const int rem = delta % 100;
    if (std::abs(rem) > 50 || (std::abs(rem) == 50 && q % 2 != 0)) q += delta > 0 ? 1 : -1;
    return q;
}

/// The bar's value as a whole number, kept inside int (a float near the top of an int rounds past it).
int WholeValue(const engine::Slider& slider) {
    // The comparison is made in double, which holds both int limits exactly. As a float the
    // largest int becomes 2147483648, and casting that to int would be undefined.
    const double v = slider.value();
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// The test follows the direction of the count, so a step past the target also ends it. A delta of
// zero counts as upward and is reached at once.
bool Reached(int value, int target, int delta) { return delta >= 0 ? value >= target : value <= target; }

const Color kMirage(1, 0, 1, 1);
const Color kViper(0, 1, 0, 1);

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

template <class C>
void ShowObjectOf(const engine::Ref<C>& c, bool shown) {
    if (C* p = c.get()) p->gameObject()->SetActive(shown);
}

}  // namespace

// Invoke finds the delayed sound by this name, so the string must match the one used in
// UpdateView.
PlayerView::PlayerView() { BindMethod("MagicReadySound", &PlayerView::MagicReadySound); }

void PlayerView::PlaySFX(const std::string& name) {
    if (AudioController* audio = AudioController::Instance()) audio->PlaySFX(name, 0, false, nullptr);
}

vq::GameType PlayerView::HubGameType() const { return hub ? hub->GameType() : vq::GameType::OneVsOne; }

// In a friend game side 1 gets neither the emote popup nor the lit special button.
bool PlayerView::IsFriendSide() const {
    return HubGameType() == vq::GameType::FriendGame && playerModel && playerModel->Id() == 1;
}

// Binding ------------------------------------------------------------------------------------------------

void PlayerView::ApplyModel(PlayerModel* model) {
    // The old model is left first, so it no longer notifies this view. Passing null only detaches,
    // and the last values stay on screen.
    if (playerModel) playerModel->RemoveObserver(this);
    playerModel = model;
    if (!playerModel) return;
    playerModel->AddObserver(this);
    Init();
}

void PlayerView::Init() {
    PlayerModel& m = *playerModel;
    const vq::Player& record = *m.Player;
    const vq::GameType type = HubGameType();
    SetName(record.Name.value_or(""));
    // These copies are the baseline for UpdateView: a first notification with unchanged values
    // starts no animation.
    score = m.Score();
    specialPoints = m.SpecialPoints();
    attackPoints = m.AttackPoints();
    ballsLeft = m.BallsLeft();

    if (engine::Image* avatar = Avatar.get(); avatar && !record.AvatarImg.empty()) {
        avatar->SetSprite(engine::Resources::Load<engine::Sprite>(record.AvatarImg));
        // The native size comes from the sprite, so it must be set after it.
        avatar->SetNativeSize();
    }
    // With the limit as maximum, the slider's value is the charge in points and not a fraction.
    if (engine::Slider* s = AttackSlider.get()) s->SetMaxValue(static_cast<float>(record.AttackMagicLimit));
    if (engine::Slider* s = SpecialSlider.get()) s->SetMaxValue(static_cast<float>(record.SpecialMagicLimit));
    SetChargeText(true, "0/" + std::to_string(record.AttackMagicLimit));
    SetChargeText(false, "0/" + std::to_string(record.SpecialMagicLimit));
    Show(Light, m.IsMoveTurn());

    // The icon and mark helpers and all ball arithmetic work on the set chosen here, five places
    // for the casual mode and seven otherwise, so it must be chosen before any ball update.
    if (type == vq::GameType::OneVsOneCasual) {
        ballsHolder = BallsHolderCasual;
        balls = CasualBalls;
        ballsAdditionalCount = CasualBallsAdditionalCount;
        ballsInHolder = 5;
    } else {
        ballsHolder = BallsHolder;
        balls = Balls;
        ballsAdditionalCount = BallsAdditionalCount;
        ballsInHolder = 7;
    }
    Show(ballsHolder, m.IsMoveTurn());

    // A negative id becomes a huge index through the cast, so the one upper bound check below
    // rejects it too.
    const auto character = static_cast<std::size_t>(record.CharacterId);
    auto card = [&](std::size_t index, const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
        if (index >= CharactersCardsImg.size() || character >= sprites.size()) return;
        if (engine::Image* image = CharactersCardsImg[index].get()) image->SetSprite(sprites[character]);
    };
    card(0, CharactersCardsAttackSprites);
    card(1, CharactersCardsSpecialSprites);

    StartCoroutine(BuildEmotes());

    ShowObjectOf(AttackSlider, type != vq::GameType::Blitz);
    // The battle royale has its own score label and no turn light; UpdateView leaves the light
    // alone in that mode for the same reason.
    if (type == vq::GameType::BattleRoyale) {
        CurrentDisplayScore = DisplayScoreBattleRoyale;
        Show(Light, false);
    } else {
        CurrentDisplayScore = DisplayScore;
    }
    // Must follow the choice of CurrentDisplayScore, the label it writes to.
    ShowScore(score);
}

// Runs before the buttons are destroyed or this view goes, so that no button keeps a handler into
// it.
void PlayerView::UnsubscribePicker() {
    for (auto& ref : EmoteGameSceneItems)
        if (EmoteGameSceneItem* item = ref.get()) item->EmoteClick.Remove(this, &PlayerView::OnEmoteClick);
}

engine::Routine PlayerView::BuildEmotes() {
    // Init runs for each new model, so the previous buttons are detached and destroyed first;
    // otherwise the picker would fill up with duplicates.
    UnsubscribePicker();
    for (auto& ref : EmoteGameSceneItems)
        if (EmoteGameSceneItem* item = ref.get()) engine::Object::Destroy(item->gameObject());
    EmoteGameSceneItems.clear();
    // The picker offers player 1's emotes, whichever side this display shows.
    const vq::Player* player1 = hub ? &hub->Player1() : nullptr;
    if (player1 && player1->OwnedEmotes && EmoteConfig && engine::Templates::Has(EmoteTemplate)) {
        const std::vector<int>& owned = *player1->OwnedEmotes;
        engine::Transform* parent = EmoteParentPopup ? EmoteParentPopup->transform() : transform();
        // Walks backwards, so the last emote in the list comes first: owned 0, 3, 5 gives the
        // buttons 5, 3, 0. The values are used as indices into the catalogue.
        for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
            // An id past the catalogue (a damaged or foreign profile) has nothing to show.
            if (*it < 0 || static_cast<std::size_t>(*it) >= EmoteConfig->Emotes.size()) continue;
            engine::GameObject* go = engine::Templates::Instantiate(EmoteTemplate, parent);
            EmoteGameSceneItem* item = go ? go->GetComponent<EmoteGameSceneItem>() : nullptr;
            if (!item) continue;
            item->isBought = true;
            item->Setup(EmoteConfig->Emotes[static_cast<std::size_t>(*it)]);
            EmoteGameSceneItems.emplace_back(item);
            item->EmoteClick.Add(this, &PlayerView::OnEmoteClick);
        }
    }
    // All the work is done by now; a co_await is what makes this function a coroutine that
    // StartCoroutine can take.
    co_await engine::NextFrame{};
}

void PlayerView::SetName(const std::string& name) {
    if (engine::Text* label = DisplayName.get()) {
        // Names come from other players' records: never read as markup.
        label->SetSupportRichText(false);
        label->SetText(name);
    }
}

int PlayerView::GetEmotesCount() const { return EmoteConfig ? static_cast<int>(EmoteConfig->Emotes.size()) : 0; }

// Notifications ------------------------------------------------------------------------------------------

void PlayerView::OnObjectChanged(Observable* model) {
    if (auto* m = dynamic_cast<PlayerModel*>(model)) UpdateView(*m);
}

// Works by difference, so repeated notifications without a change start no new count or tween. The
// special magic's part comes last because it can return early.
void PlayerView::UpdateView(PlayerModel& model) {
    const vq::Player& record = *model.Player;
    const bool moves = model.IsMoveTurn();
    if (HubGameType() != vq::GameType::BattleRoyale) Show(Light, moves);
    Show(ballsHolder, moves);

    if (model.Score() != score) {
        // A count still running is stopped and its target shown, so the next one continues from a
        // true score. If 100 to 300 is under way when 350 arrives, the label jumps to 300 and
        // counts on from there.
        if (isScoreCountActive) {
            StopRoutine(scoreRoutine);
            isScoreCountActive = false;
            ShowScore(score);
        }
        const int from = score;
        score = model.Score();
        scoreRoutine = StartCoroutine(ScoreCount(from, score));
    }

    // Serves both charges. `shown` is the target of the last fill, not the bar's momentary value.
    // An interrupted fill is first snapped to that target, because FillSlider starts from what the
    // bar holds.
    auto charge = [&](bool isAttack, int value, int& shown, engine::Coroutine& routine) {
        if (value == shown) return;
        if (routine) {
            StopRoutine(routine);
            if (engine::Slider* s = (isAttack ? AttackSlider : SpecialSlider).get()) {
                s->SetValue(static_cast<float>(shown));
                const int limit = isAttack ? record.AttackMagicLimit : record.SpecialMagicLimit;
                SetChargeText(isAttack, std::to_string(WholeValue(*s)) + "/" + std::to_string(limit));
            }
        }
        shown = value;
        routine = StartCoroutine(FillSlider(isAttack, value));
    };
    charge(false, model.SpecialPoints(), specialPoints, specialRoutine);
    charge(true, model.AttackPoints(), attackPoints, attackRoutine);

    // Both handlers set ballsLeft to the model's count, so after a throw the second test fails.
    // Outside the move turn the copy is left as it is, and the difference is handled at a later
    // update in turn.
    if (moves && model.BallsLeft() < ballsLeft) BallsThrown(ballsLeft, model.BallsLeft());
    if (moves && model.BallsLeft() > ballsLeft) BallsAdded(ballsLeft, model.BallsLeft());

    // The lit button and the charge text take each other's place, and only when the flag changes.
    if (model.IsAttackMagicActive != isAttackMagicActive) {
        isAttackMagicActive = model.IsAttackMagicActive;
        if (isAttackMagicActive) {
            ShowObjectOf(AttackBtnActive, true);
            if (MagicBtnActive* b = AttackBtnActive.get()) b->ShowBtn();
            ShowObjectOf(DisplayAttackPoints, false);
        } else {
            if (MagicBtnActive* b = AttackBtnActive.get()) b->HideBtn();
            ShowObjectOf(DisplayAttackPoints, true);
            ShowObjectOf(AttackBtnActive, false);
        }
    }

    if (model.IsSpecialMagicActive) {
        // The flag remembers the previous state, so the ready sound plays once per activation
        // however many notifications follow.
        if (!isSpecialMagicActive) {
            isSpecialMagicActive = true;
            if (model.IsMagicReadySoundDelay)
                Invoke("MagicReadySound", 1.2f);
            else
                MagicReadySound();
        }
        // Only a side that is on the move, is no bot and is not the friend's side gets a usable
        // button.
        if (moves && !model.IsBot() && !IsFriendSide()) {
            ShowObjectOf(SpecialBtnActive, true);
            if (MagicBtnActive* b = SpecialBtnActive.get()) b->ShowBtn();
            if (CharactersCardsImg.size() > 1 && CharactersCardsImg[1])
                if (auto* button = CharactersCardsImg[1]->GetComponent<engine::Button>()) button->SetInteractable(true);
            // The hint shows while the stored counter is 1 or 2; OnSpecialMagicClick raises it
            // past that.
            const int hint = engine::PlayerPrefs::GetInt(UseMagicKey, 0);
            if (UseMagicItem && (hint == 1 || hint == 2) && HubGameType() != vq::GameType::Tutorial)
                UseMagicItem->SetActive(true);
            // Returning here skips SpecialTail, which would lock the card and hide the hint again.
            return;
        }
        if (MagicBtnActive* b = SpecialBtnActive.get()) b->HideBtn();
        ShowObjectOf(SpecialBtnActive, false);
        // The fill has to stop first, or its next tick would overwrite the word with a number.
        StopRoutine(specialRoutine);
        SetChargeText(false, "FULL");
    } else {
        isSpecialMagicActive = false;
        if (MagicBtnActive* b = SpecialBtnActive.get()) b->HideBtn();
        ShowObjectOf(SpecialBtnActive, false);
    }
    SpecialTail();
}

// Every path of UpdateView except the usable button ends here: the card is locked and the hint put
// away.
void PlayerView::SpecialTail() {
    if (CharactersCardsImg.size() > 1 && CharactersCardsImg[1])
        if (auto* button = CharactersCardsImg[1]->GetComponent<engine::Button>()) button->SetInteractable(false);
    if (UseMagicItem && UseMagicItem->activeSelf()) UseMagicItem->SetActive(false);
}

// Count-ups ----------------------------------------------------------------------------------------------

void PlayerView::StopRoutine(engine::Coroutine& routine) {
    if (routine) StopCoroutine(routine);
    // An emptied handle tells later checks that nothing is running.
    routine = {};
}

void PlayerView::ShowScore(int value) {
    if (engine::Text* label = CurrentDisplayScore.get()) label->SetText(std::to_string(value));
}

engine::Routine PlayerView::ScoreCount(int from, int to) {
    isScoreCountActive = true;
    const int delta = to - from;
    // The step is a hundredth of the difference, but at least 1, or at least 10 from a difference
    // of 100 on. A gain of 250 moves by 10 in 25 steps; a gain of 5000 moves by 50 in 100 steps.
    const int base = std::abs(delta) >= 100 ? 10 : 1;
    const int r = HundredthRounded(delta);
    const int step = delta >= 0 ? std::max(base, r) : std::min(r, -base);
    int count = from;
    while (true) {
        co_await WaitForSeconds{0.01f};
        if (Reached(count, to, delta)) {
            // Writes the exact target, whatever value the last step reached.
            ShowScore(to);
            break;
        }
        count += step;
        ShowScore(count);
    }
    isScoreCountActive = false;
}

void PlayerView::SetChargeText(bool isAttack, const std::string& text) {
    if (engine::Text* label = (isAttack ? DisplayAttackPoints : DisplaySpecialPoints).get()) label->SetText(text);
}

engine::Routine PlayerView::FillSlider(bool isAttack, int target) {
    engine::Slider* slider = (isAttack ? AttackSlider : SpecialSlider).get();
    if (!slider || !playerModel) co_return;
    auto limit = [this, isAttack] {
        const vq::Player& record = *playerModel->Player;
        return isAttack ? record.AttackMagicLimit : record.SpecialMagicLimit;
    };
    // Starts from the bar's own value. The step is a hundredth of the way but at least 1, so 0 to
    // 300 rises by 3 in about 100 ticks of 0.01 seconds.
    int value = WholeValue(*slider);
    const int delta = target - value;
    const int r = HundredthRounded(delta);
    const int step = delta >= 0 ? (r >= 2 ? r : 1) : std::min(r, -1);
    while (true) {
        co_await WaitForSeconds{0.01f};
        // The slider pointer is held across the wait, so its reference is tested again before each
        // use.
        if (!AttackSlider && isAttack) co_return;
        if (!SpecialSlider && !isAttack) co_return;
        if (Reached(value, target, delta)) {
            slider->SetValue(static_cast<float>(target));
            SetChargeText(isAttack, std::to_string(target) + "/" + std::to_string(limit()));
            co_return;
        }
        // The last step lands on the target: a bar near the top of an int never steps past it.
        const long long next = static_cast<long long>(value) + step;
        value = static_cast<int>(delta >= 0 ? std::min<long long>(next, target) : std::max<long long>(next, target));
        slider->SetValue(static_cast<float>(value));
        SetChargeText(isAttack, std::to_string(value) + "/" + std::to_string(limit()));
    }
}

// Ball icons ---------------------------------------------------------------------------------------------

engine::GameObject* PlayerView::Icon(int index) const {
    // Positions outside the row give null, so callers may compute a place without checking it
    // first.
    if (index < 0 || index >= IconCount()) return nullptr;
    return balls[static_cast<std::size_t>(index)].get();
}

engine::Text* PlayerView::Mark(int index) const {
    if (index < 0 || index >= static_cast<int>(ballsAdditionalCount.size())) return nullptr;
    return ballsAdditionalCount[static_cast<std::size_t>(index)].get();
}

void PlayerView::TintIcon(int index, Color color) {
    if (engine::GameObject* icon = Icon(index))
        if (auto* image = icon->GetComponent<engine::Image>()) image->SetColor(color);
}

void PlayerView::SetMark(int index, const std::string& text) {
    if (engine::Text* label = Mark(index)) label->SetText(text);
}

void PlayerView::BallsThrown(int from, int to) {
    const int L = IconCount();
    // The balls left fill the right end of the row: with seven icons, n balls take positions 7 - n
    // to 6. Going from 5 to 4 shrinks position 2. Balls beyond the holder have no icon and are
    // counted in mark 0, so 9 left shows "+2".
    if (from <= ballsInHolder) {
        for (int pos = L - from; pos <= L - to - 1; ++pos)
            if (engine::GameObject* icon = Icon(pos)) engine::Tween::ScaleTo(icon, Vector3(0, 0, 0), 1.0f);
    }
    ballsLeft = to;
    // Each call uses up one marked ball, never going below zero.
    if (x5balls > 0) --x5balls;
    if (to > ballsInHolder)
        SetMark(0, std::string("+").append(std::to_string(to - ballsInHolder)));
    else
        SetMark(0, x5balls > 0 ? "x5" : "");
}

void PlayerView::BallsAdded(int from, int to) {
    const int L = IconCount();
    if (from < ballsInHolder) {
        // Growth is capped at the holder and runs leftwards from the filled part. From 6 to 9 with
        // seven places only position 0 grows, and mark 0 shows "+2" for the rest.
        const int grow = std::min(to, ballsInHolder) - from;
        for (int k = 0; k < grow; ++k)
            if (engine::GameObject* icon = Icon(L - 1 - from - k)) engine::Tween::ScaleTo(icon, Vector3(1, 1, 1), 1.0f);
    }
    ballsLeft = to;
    if (to > ballsInHolder) {
        SetMark(0, std::string("+").append(std::to_string(to - ballsInHolder)));
    } else if (x5balls <= 0) {
        SetMark(0, "");
    } else {
        // The marked balls are the next to be thrown, so they sit at the left end of the filled
        // part. With seven icons, 5 balls and 3 of them marked, positions 2, 3 and 4 are tinted
        // and 5 and 6 cleared.
        const int first = L - to;
        for (int pos = std::max(first, 0), i = 0; pos < L; ++pos, ++i) {
            const bool marked = i < x5balls;
            TintIcon(pos, marked ? kMirage : Color::white());
            SetMark(pos, marked ? "x5" : "");
        }
    }
}

void PlayerView::ResetBalls() {
    if (playerModel) ballsLeft = playerModel->BallsLeft();
    // Sets the scales at once, without tweens. With 5 of 7 left, c is 2 and positions 0 and 1
    // vanish; with none left, c equals the holder and every icon is shown at full size.
    const int c = std::abs(ballsInHolder - ballsLeft);
    for (int i = 0; i < IconCount(); ++i) {
        engine::GameObject* icon = Icon(i);
        if (!icon) continue;
        icon->transform()->SetLocalScale(i < c && c < ballsInHolder ? Vector3(0, 0, 0) : Vector3(1, 1, 1));
    }
}

void PlayerView::SetBallColor(int colorId, int ballsCount) {
    const int L = IconCount();
    const int b = ballsLeft;
    x5balls = ballsCount;
    for (int i = 0; i < L; ++i) TintIcon(i, Color::white());
    // Mark 0 is left out because it may hold the "+n" count. For the same reason the marks below
    // are written only into empty labels.
    for (int i = 1; i < L; ++i) SetMark(i, "");
    auto markMirage = [this](int pos) {
        TintIcon(pos, kMirage);
        if (engine::Text* label = Mark(pos); label && label->text().empty()) label->SetText("x5");
    };
    if (colorId == 2) {
        // With seven icons, 5 balls left and a count of 3, positions 2 to 4 are marked.
        if (b <= L) {
            for (int pos = std::max(L - b, 0), n = 0; pos < L && n < ballsCount; ++pos, ++n) markMirage(pos);
        } else {
            // Balls beyond the row are thrown first and use up part of the count: 9 left with a
            // count of 5 gives e = 2, so 3 icons are marked. At least one always is.
            const int e = b - L;
            const int k = ballsCount - e > 1 ? ballsCount - e : 1;
            for (int pos = 0; pos < k && pos < L; ++pos) markMirage(pos);
        }
    } else if (colorId == 1) {
        // Only the next ball is marked. With no balls left the position falls past the row and the
        // helpers ignore it.
        const int pos = b > L ? 0 : L - b;
        TintIcon(pos, kViper);
        if (engine::Text* label = Mark(pos); label && label->text().empty()) label->SetText("x4");
    }
}

void PlayerView::HideCardsAndSliders() {
    ShowObjectOf(AttackSlider, false);
    ShowObjectOf(SpecialSlider, false);
    for (auto& card : CharactersCardsImg) ShowObjectOf(card, false);
}

void PlayerView::ChangeBtnState(bool state) {
    // This is the button on the glow's object, not the one on the card that UpdateView enables.
    if (MagicBtnActive* glow = SpecialBtnActive.get())
        if (auto* button = glow->GetComponent<engine::Button>()) button->SetInteractable(state);
}

// Emotes and the magic button ----------------------------------------------------------------------------

void PlayerView::OpenCloseEmotesPopup() {
    if (!playerModel || playerModel->IsBot() || IsFriendSide()) return;
    engine::GameObject* popup = EmotesPopup.get();
    const bool open = popup && popup->activeSelf();
    // During the cooldown an open popup can still be closed, but not opened again.
    if (isEmoteUsed && !open) return;
    if (popup) popup->SetActive(!open);
    PlaySFX("Click");
}

void PlayerView::OnEmoteClick(int id) {
    if (isEmoteUsed) return;
    Show(EmotesPopup, false);
    StartCoroutine(EmoteRoutine(id));
}

engine::Routine PlayerView::EmoteRoutine(int id) {
    const EmoteSO* emote = nullptr;
    if (EmoteConfig)
        for (const EmoteSO& e : EmoteConfig->Emotes)
            if (e.Id() == id) {
                emote = &e;
                break;
            }
    // An unknown emote or a missing model ends here, before anything is sent or the cooldown
    // begins.
    if (!emote || !playerModel) {
        co_await WaitForSeconds{0.1f};
        co_return;
    }
    const int side = playerModel->Id();
    EmoteSend.Invoke(id, side);
    // Blocks further emotes from now until the end of the cooldown, not just while the bubble is
    // visible.
    isEmoteUsed = true;
    // Held as a reference and tested after each wait, since the bubble may be gone by then.
    engine::Ref<engine::GameObject> bubble;
    if (engine::Templates::Has(EmoteTemplate)) {
        if (engine::GameObject* go = engine::Templates::Instantiate(EmoteTemplate, transform())) {
            bubble = go;
            if (auto* item = go->GetComponent<EmoteGameSceneItem>()) {
                item->isBought = true;
                item->Setup(*emote);
            }
            go->transform()->SetLocalPosition(Vector3(0, 75, 0));
            go->transform()->SetLocalScale(Vector3(0, 0, 0));
        }
    }
    co_await WaitForSeconds{0.1f};
    PlaySFX("EmotePopup");
    // Side 0 gets a negative x scale, which mirrors the bubble.
    if (bubble) engine::Tween::ScaleTo(bubble.get(), side == 0 ? Vector3(-1.2f, 1.2f, 1.2f) : Vector3(1.2f, 1.2f, 1.2f), 0.3f);
    co_await WaitForSeconds{2.3f};
    if (bubble) engine::Tween::ScaleTo(bubble.get(), Vector3(0, 0, 0), 0.3f);
    co_await WaitForSeconds{0.5f};
    if (bubble) engine::Object::Destroy(bubble.get());
    if (playerModel && playerModel->IsBot()) {
        // A bot waits the same ten seconds without the shade that shows a person the remaining
        // time.
        co_await WaitForSeconds{10.0f};
        isEmoteUsed = false;
        co_return;
    }
    if (engine::Image* shade = EmoteShadow.get()) shade->SetFillAmount(1);
    for (int second = 1; second <= 10; ++second) {
        co_await WaitForSeconds{1.0f};
        // The shade drops by a tenth each second, from 0.9 after the first to 0 after the tenth.
        if (engine::Image* shade = EmoteShadow.get()) shade->SetFillAmount(static_cast<float>(10 - second) / 10.0f);
    }
    isEmoteUsed = false;
    co_await WaitForSeconds{0.1f};
}

void PlayerView::OnSpecialMagicClick() {
    if (UseMagicItem && UseMagicItem->activeSelf()) {
        // Only a press made while the hint is visible counts. From a stored 1 the second such
        // press reaches 3, and UpdateView no longer shows the hint.
        engine::PlayerPrefs::SetInt(UseMagicKey, engine::PlayerPrefs::GetInt(UseMagicKey, 1) + 1);
        engine::PlayerPrefs::Save();
        UseMagicItem->SetActive(false);
    }
    if (playerModel) SpecialMagicActivate.Invoke(playerModel->Id());
}

void PlayerView::MagicReadySound() { PlaySFX("MagicReady"); }

void PlayerView::OnDestroy() {
    // Detaches in both directions, so neither the model nor a picker button calls a view that is
    // gone.
    if (playerModel) playerModel->RemoveObserver(this);
    playerModel = nullptr;
    UnsubscribePicker();
}

}  // namespace vq
