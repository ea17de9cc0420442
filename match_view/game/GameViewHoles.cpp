// The hole colours of the match view: the round's colours by game type, their restore at every turn change,
// a friend host's colour map, the battle royale's blue pairs, the Blitz multipliers and the marks of the
// tutorial and the daily challenge.

#include "engine/core/Random.h"
#include "framework/random/RandomExtensions.h"
#include "match/models/GameModel.h"
#include "match_view/game/GameView.h"
#include "match_view/holes/HoleView.h"
#include "services/realtime/SetHolesColorMessage.h"

namespace vq {

namespace {

/// Positions of the Blitz multiplier holes.
constexpr int kMultiplierHoles[3] = {1, 3, 4};

// Hands each hole back to its own ResetColor. Null entries are skipped, so a list with gaps is
// fine.
void ResetAll(const std::vector<Hole*>& holes) {
    for (Hole* h : holes)
        if (h) h->ResetColor();
}

void ColourAll(const std::vector<Hole*>& holes, bool isRed) {
    for (Hole* h : holes)
        if (h) h->SetHoleColor(isRed);
}

/// Multipliers 4 to 10 for the three holes; the two positive ones never share a value.
void DealMultipliers(const std::vector<Hole*>& holes, int negative) {
    // Pool for the positive holes: each value drawn is erased, so the second one cannot get it
    // again. With index 2 the first hole gets 6 and the next draws from 4, 5, 7, 8, 9 and 10. The
    // negative hole draws outside the pool and may match a positive one.
    std::vector<int> values = {4, 5, 6, 7, 8, 9, 10};
    for (int position : kMultiplierHoles) {
        if (position >= static_cast<int>(holes.size()) || !holes[static_cast<std::size_t>(position)]) continue;
        Hole& h = *holes[static_cast<std::size_t>(position)];
        // Written for each of the three holes on every deal, so the mark of the previous negative
        // hole goes without a separate reset.
        h.IsNegative = position == negative;
        h.Multiplier = engine::Random::Range(4, 11);
        if (!h.IsNegative) {
            const int index = engine::Random::Range(0, static_cast<int>(values.size()));
            h.Multiplier = values[static_cast<std::size_t>(index)];
            values.erase(values.begin() + index);
        }
    }
}

}  // namespace

// Gathers the holes that take part in the round's colours. It stops at the first id above 6
// instead of skipping it, so the list has to keep the regular holes ahead of any extra ones.
// Negative ids pass through, which is why callers test the id before indexing roundColorMap.
std::vector<Hole*> GameView::RegularHoles() const {
    std::vector<Hole*> out;
    for (Hole* h : holes) {
        if (!h) continue;
        if (h->id > 6) break;
        out.push_back(h);
    }
    return out;
}

// Colours by round: all blue in round 1, reset in 2 and 4, two blue holes in 3; other rounds leave
// the holes alone. Nothing is stored in roundColorMap, and each call in round 3 draws a fresh
// pair.
void GameView::BattleRoyaleRoundColours() {
    switch (gameModel->Round()) {
        case 1: ColourAll(holes, false); break;
        case 2: ResetAll(holes); break;
        case 3: SetTwoRandomBlueHoles(); break;
        case 4: ResetAll(holes); break;
        default: break;
    }
}

// Deals the colours for a round. The game type's look decides the path: a friend game's guest
// leaves at once, battle royale and Blitz have fixed schemes, and the other types draw at random
// below. Only the random deal writes roundColorMap, which RestoreHolesRoundColor paints from
// later.
void GameView::SetHolesRoundColor() {
    if (!gameModel) return;
    GameModel& m = *gameModel;
    const Look& look = ModelLook();
    // A friend's round colours come from the host.
    if (look.hostDealsColours && !m.Player(0).IsHost) return;
    if (look.battleRoyale) {
        BattleRoyaleRoundColours();
        return;
    }
    if (look.holeMultipliers) {
        ColourAll(holes, false);
        return;
    }
    // Running counts that steer the draw. With the seven holes 0 to 6 they end at three red and
    // four blue: red by chance stops at three, and after four blues the rest are forced red.
    int red = 0;
    int blue = 0;
    for (Hole* h : RegularHoles()) {
        const int flip = engine::Random::Range(0, 2);
        if (h->id == 3 && holes.size() > 2 && holes[0] && holes[2] && holes[0]->IsRed && holes[2]->IsRed) {
            // Holes 0 and 2 never stay red together: one of them turns blue.
            Hole* turned = engine::Random::Range(0, 2) == 1 ? holes[2] : holes[0];
            turned->SetHoleColor(false);
            // The map and both counts follow the turned hole, or a restore would bring its red
            // back and the totals would drift. Flips 1, 0, 1 give two red and one blue; after the
            // turn it is one red and two blue, so holes 3 to 6 still take two of each.
            if (turned->id >= 0 && turned->id < 7) roundColorMap[static_cast<std::size_t>(turned->id)] = false;
            --red;
            ++blue;
        }
        const bool isRed = (flip == 1 && red < 3) || blue > 3;
        if (isRed)
            ++red;
        else
            ++blue;
        if (h->id >= 0) roundColorMap[static_cast<std::size_t>(h->id)] = isRed;
        h->SetHoleColor(isRed);
    }
    // Sent after the loop, so the message holds the final colours, including a hole turned blue on
    // the way. The index in the list is the hole id.
    if (look.hostDealsColours)
        Services().SendMessage(SetHolesColorMessage(std::vector<bool>(roundColorMap.begin(), roundColorMap.end())));
}

// Repaints the regular holes from roundColorMap without drawing anew, so the map must be filled
// first by SetHolesRoundColor or SetRoundColorMap.
void GameView::RestoreHolesRoundColor() {
    if (!gameModel) return;
    if (ModelLook().battleRoyale) {
        BattleRoyaleRoundColours();
        return;
    }
    for (Hole* h : RegularHoles())
        if (h->id >= 0) h->SetHoleColor(roundColorMap[static_cast<std::size_t>(h->id)]);
}

// Only stores the colours; the holes change at the next RestoreHolesRoundColor. A short list
// leaves the remaining entries as they were, and surplus entries are ignored.
void GameView::SetRoundColorMap(const std::vector<bool>& colors) {
    for (std::size_t i = 0; i < colors.size() && i < roundColorMap.size(); ++i) roundColorMap[i] = colors[i];
}

void GameView::SetTwoRandomBlueHoles() {
    ResetAll(holes);
    // Shuffling the five positions and taking the first two gives two different holes without a
    // retry: 3, 0, 4, 1, 2 turns holes 3 and 0 blue. A missing hole is not replaced by another.
    std::array<int, 5> order = {0, 1, 2, 3, 4};
    RandomExtensions::Shuffle(order);
    for (int k = 0; k < 2; ++k) {
        const auto position = static_cast<std::size_t>(order[static_cast<std::size_t>(k)]);
        if (position < holes.size() && holes[position]) holes[position]->SetHoleColor(false);
    }
}

void GameView::SetHolesMultiplies() {
    const int negative = kMultiplierHoles[engine::Random::Range(0, 3)];
    DealMultipliers(holes, negative);
}

// Deals new multipliers and moves the negative mark to the given hole, or away from it if it
// already has the mark. With hole 3 negative, id 3 moves the mark to 1 or 4; with hole 3 positive,
// id 3 makes it the negative one.
void GameView::UpdateHolesMultiplies(int id) {
    int negative = id;
    const bool wasNegative = id >= 0 && id < static_cast<int>(holes.size()) && holes[static_cast<std::size_t>(id)] &&
                             holes[static_cast<std::size_t>(id)]->IsNegative;
    if (wasNegative) {
        std::vector<int> others;
        for (int position : kMultiplierHoles)
            if (position != id) others.push_back(position);
        negative = others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
    }
    DealMultipliers(holes, negative);
}

void GameView::SetHolesScoreView(bool isSpecial, bool isTen, bool isActive) {
    for (Hole* h : holes)
        if (HoleView* v = HoleView::Of(h)) v->SetScoreView(isSpecial, isTen, isActive);
}

void GameView::SetTutorialHolesColor() {
    // The restore has to come first, since it would paint over the two fixed colours. The map
    // keeps the round's own colours for those holes.
    RestoreHolesRoundColor();
    if (holes.size() > 0 && holes[0]) holes[0]->SetHoleColor(false);
    if (holes.size() > 2 && holes[2]) holes[2]->SetHoleColor(true);
}

void GameView::RedHoles() { ColourAll(holes, true); }

void GameView::BlueHoles() { ColourAll(holes, false); }

void GameView::SetDailyChallengeHole() {
    if (!gameModel) return;
    // Resets before marking, because the reset covers the target hole too.
    ResetAll(holes);
    for (Hole* h : holes) {
        if (!h || h->id != gameModel->DailyChallangeWinHoleId) continue;
        if (HoleView* v = HoleView::Of(h)) {
            v->DailyChallangeView();
            if (engine::ParticleSystem* effect = DailyChallengeHoleEffect.get()) {
                effect->gameObject()->SetActive(true);
                effect->transform()->SetLocalPosition(v->EffectPosition);
                effect->Play();
            }
        }
    }
}

}  // namespace vq
