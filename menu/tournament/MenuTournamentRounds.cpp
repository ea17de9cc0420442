// The stage routines of the tournament panel, the countdown and the opponent-found screen.

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "framework/random/RandomExtensions.h"
#include "menu/lobby/BotOpponent.h"
#include "menu/tournament/MenuTournament.h"

namespace vq {

using TournamentStages::Stage;

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool IsBot(const std::shared_ptr<Player>& p) { return p && p->TournamentData.IsBot; }

}  // namespace

Tournament* MenuTournament::Current(const List<std::shared_ptr<Player>>& entrants) {
    Tournament* t = Port().Tournament();
    if (!t || !t->IsActive || !entrants || t->Players != entrants) return nullptr;
    return t;
}

MenuTournament::Holders& MenuTournament::HoldersOf(Stage stage) {
    switch (stage) {
        case Stage::Group32: return Group32Holders;
        case Stage::Group16: return Group16Holders;
        case Stage::QuarterFinals: return QuarterFinalHolders;
        default: return SemiFinalHolders;
    }
}

void MenuTournament::SetLabels(Labels& labels, const char* text) {
    for (auto& label : labels)
        if (label) label->SetText(text);
}

void MenuTournament::ClearBracket() {
    for (Stage s : {Stage::Group32, Stage::Group16, Stage::QuarterFinals, Stage::SemiFinals})
        for (auto& h : HoldersOf(s))
            if (h) h->Clear();
    for (auto& view : FinalsPlayersView)
        if (view) {
            view->SetPlayer(nullptr);
            view->ChangeState(false, false);
        }
    for (Labels* labels : {&Group32Text, &Group16Text, &QuarterFinalsText, &SemiFinalsText}) SetLabels(*labels, "WAITING");
}

// Resuming ----------------------------------------------------------------------------------------------------

void MenuTournament::ContinueTournament() {
    Tournament* t = Port().Tournament();
    std::shared_ptr<Player> p = Port().Player1();
    if (!t || !p || !t->IsActive) return;
    // A record that is not this profile's tournament (a size the bracket cannot hold, or an entrant list
    // without the user) ends here rather than drawing a bracket from it.
    const bool holdsUser = t->Players && std::find(t->Players->begin(), t->Players->end(), p) != t->Players->end();
    if (!TournamentStages::IsValidSize(t->PlayersCount) || !holdsUser ||
        static_cast<int>(t->Players->size()) != t->PlayersCount) {
        engine::Debug::LogError("The running tournament does not belong to this profile; it is dropped");
        t->IsActive = false;
        // Nothing of it to show: the menu stays as it is underneath.
        gameObject()->SetActive(false);
        return;
    }
    Port().StopAllMusic();
    Port().PlayMusic("TournamentMusic", 1.0f);
    characterPaid_ = true;
    const bool nextStage = p->TournamentData.IsWinTournamentRound && t->Round <= TournamentStages::FinalRound(t->PlayersCount);
    OpenSpecialScreen(nextStage ? 2 : 4);
}

void MenuTournament::ResumeBracket() {
    Tournament* t = Port().Tournament();
    if (!t) return;
    ClearBracket();
    const int r = t->Round;
    switch (t->PlayersCount) {
        case 8:
            if (r == 1) routine_ = StartCoroutine(SemiFinalsRoundPrepare());
            if (r == 2) routine_ = StartCoroutine(FinalsRoundPrepare());
            break;
        case 16:
            if (r == 1) routine_ = StartCoroutine(QuarterFinalsRoundPrepare(true));
            if (r == 2) routine_ = StartCoroutine(SemiFinalsRoundPrepare());
            if (r == 3) routine_ = StartCoroutine(FinalsRoundPrepare());
            break;
        case 32:
            if (r == 1) routine_ = StartCoroutine(Group16Prepare(true));
            if (r == 2) routine_ = StartCoroutine(QuarterFinalsRoundPrepare(true));
            if (r == 3) routine_ = StartCoroutine(SemiFinalsRoundPrepare());
            if (r == 4) routine_ = StartCoroutine(FinalsRoundPrepare());
            break;
        default: break;
    }
}

// Building blocks -----------------------------------------------------------------------------------------------

engine::Routine MenuTournament::FillStage(Stage stage) {
    Tournament* t = Port().Tournament();
    if (!t || !t->Players) co_return;
    const List<std::shared_ptr<Player>> entrants = t->Players;
    Holders& holders = HoldersOf(stage);
    if (static_cast<int>(holders.size()) * 2 != t->PlayersCount) {
        engine::Debug::LogError("The bracket has no room for " + std::to_string(t->PlayersCount) + " entrants");
        co_return;
    }
    for (auto& h : holders) h->StartSearchAnim();
    RandomExtensions::Shuffle(*entrants);
    const bool groups = stage == Stage::Group32 || stage == Stage::Group16;
    for (std::size_t i = 0; i < entrants->size(); ++i) {
        t = Current(entrants);
        if (!t) co_return;
        const std::shared_ptr<Player> entrant = (*entrants)[i];
        MenuTournamentPlayersPairHolder* pair = nullptr;
        do {
            pair = holders[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(holders.size())))].get();
        } while (pair->isFull);
        pair->AddPlayer(*t, entrant, 0);
        Port().PlaySFX("TournamentOpponentsFound");
        const int wait = !IsBot(entrant) ? 1 : groups ? engine::Random::Range(1, 3) : engine::Random::Range(1, 6);
        co_await engine::WaitForSeconds{static_cast<float>(wait)};
    }
    if (Current(entrants)) routine_ = StartCoroutine(FillGridCompleted(0.0f));
}

template <class F>
void MenuTournament::Redraw(Tournament& t, Stage stage, int round, bool marks, F filter) {
    Holders& holders = HoldersOf(stage);
    for (const auto& entrant : *t.Players) {
        if (!filter(*entrant)) continue;
        const int id = TournamentStages::HolderId(entrant->TournamentData, stage);
        if (id < 0 || id >= static_cast<int>(holders.size()) || !holders[static_cast<std::size_t>(id)]) continue;
        holders[static_cast<std::size_t>(id)]->AddPlayerHistory(t, entrant, round, marks);
    }
}

int MenuTournament::RedrawGroups(Tournament& t) {
    if (t.PlayersCount == 32) {
        Redraw(t, Stage::Group32, 0, true, [](const Player&) { return true; });
        Redraw(t, Stage::Group16, 1, true, [](const Player& e) { return e.TournamentData.IsWinGroup32; });
        return 2;
    }
    if (t.PlayersCount == 16) {
        Redraw(t, Stage::Group16, 0, true, [](const Player&) { return true; });
        return 1;
    }
    return 0;
}

float MenuTournament::DecideWait(Stage stage) {
    if (engine::Random::Range(0, 2) != 1) return 1.0f;
    const bool groups = stage == Stage::Group32 || stage == Stage::Group16;
    return static_cast<float>(groups ? engine::Random::Range(1, 3) : engine::Random::Range(1, 6));
}

engine::Routine MenuTournament::DecideStage(Stage stage, int round, float afterUser) {
    Tournament* t = Port().Tournament();
    if (!t) co_return;
    const List<std::shared_ptr<Player>> entrants = t->Players;
    Holders& holders = HoldersOf(stage);
    for (auto& h : holders)
        if (h && h->isPlayerHere) h->ChooseWinner(*t, round);
    if (afterUser >= 0.0f) co_await engine::WaitForSeconds{afterUser};
    auto undecided = [&] {
        for (auto& h : holders)
            if (h && h->isFull && !h->isWinnerSet) return true;
        return false;
    };
    while (undecided()) {
        t = Current(entrants);
        if (!t) co_return;
        MenuTournamentPlayersPairHolder* pair = nullptr;
        do {
            pair = holders[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(holders.size())))].get();
        } while (!pair || !pair->isFull || pair->isWinnerSet);
        pair->ChooseWinner(*t, round);
        co_await engine::WaitForSeconds{DecideWait(stage)};
    }
}

void MenuTournament::AdvanceWinners(Tournament& t, Stage from, int nextRound) {
    auto next = TournamentStages::StageOf(t.PlayersCount, nextRound);
    if (!next) return;
    Holders& holders = HoldersOf(*next);
    std::size_t pair = 0;
    for (const auto& entrant : *t.Players) {
        if (!TournamentStages::WinFlag(entrant->TournamentData, from)) continue;
        while (pair < holders.size() && (!holders[pair] || holders[pair]->isFull)) ++pair;
        if (pair >= holders.size()) {
            engine::Debug::LogError("More winners than places in the next stage");
            return;
        }
        holders[pair]->AddPlayer(t, entrant, nextRound);
    }
}

// The stage routines ------------------------------------------------------------------------------------------

engine::Routine MenuTournament::Group32Prepare() { co_await FillStage(Stage::Group32); }

engine::Routine MenuTournament::Group16Prepare(bool isContinue) {
    if (!isContinue) {
        co_await FillStage(Stage::Group16);
        co_return;
    }
    Tournament* t = Port().Tournament();
    if (!t) co_return;
    const List<std::shared_ptr<Player>> entrants = t->Players;
    for (auto& h : Group16Holders)
        if (h) h->StartSearchAnim();
    Redraw(*t, Stage::Group32, 0, false, [](const Player&) { return true; });
    SetLabels(Group32Text, "WAITING");
    co_await DecideStage(Stage::Group32, 0, -1.0f);
    t = Current(entrants);
    if (!t) co_return;
    AdvanceWinners(*t, Stage::Group32, 1);
    routine_ = StartCoroutine(FillGridCompleted(5.0f));
}

engine::Routine MenuTournament::QuarterFinalsRoundPrepare(bool isContinue) {
    if (!isContinue) {
        co_await FillStage(Stage::QuarterFinals);
        co_return;
    }
    Tournament* t = Port().Tournament();
    if (!t) co_return;
    const List<std::shared_ptr<Player>> entrants = t->Players;
    for (auto& h : QuarterFinalHolders)
        if (h) h->StartSearchAnim();
    SetLabels(Group32Text, "COMPLETED");
    int base = 0;
    if (t->PlayersCount == 32) {
        Redraw(*t, Stage::Group32, 0, true, [](const Player&) { return true; });
        Redraw(*t, Stage::Group16, 1, false, [](const Player& e) { return e.TournamentData.IsWinGroup32; });
        base = 1;
    } else {
        Redraw(*t, Stage::Group16, 0, false, [](const Player&) { return true; });
    }
    co_await DecideStage(Stage::Group16, base, 3.0f);
    t = Current(entrants);
    if (!t) co_return;
    AdvanceWinners(*t, Stage::Group16, base + 1);
    routine_ = StartCoroutine(FillGridCompleted(5.0f));
}

engine::Routine MenuTournament::SemiFinalsRoundPrepare() {
    Tournament* t = Port().Tournament();
    if (!t) co_return;
    const List<std::shared_ptr<Player>> entrants = t->Players;
    SetLabels(Group32Text, "COMPLETED");
    SetLabels(Group16Text, "COMPLETED");
    const int base = RedrawGroups(*t);
    for (auto& h : SemiFinalHolders)
        if (h) h->StartSearchAnim();
    Redraw(*t, Stage::QuarterFinals, base, false,
           [base](const Player& e) { return base == 0 || e.TournamentData.IsWinGroup16; });
    SetLabels(QuarterFinalsText, "WAITING");
    co_await DecideStage(Stage::QuarterFinals, base, -1.0f);
    t = Current(entrants);
    if (!t) co_return;
    for (const auto& entrant : *t->Players) {
        if (!entrant->TournamentData.IsWinQuartetFinal) continue;
        const std::size_t pair = entrant->TournamentData.QuarterFinalsHolderId <= 1 ? 0 : 1;
        if (pair < SemiFinalHolders.size() && SemiFinalHolders[pair] && !SemiFinalHolders[pair]->isFull)
            SemiFinalHolders[pair]->AddPlayer(*t, entrant, base + 1);
    }
    routine_ = StartCoroutine(FillGridCompleted(5.0f));
}

engine::Routine MenuTournament::FinalsRoundPrepare() {
    Tournament* t = Port().Tournament();
    if (!t) co_return;
    const List<std::shared_ptr<Player>> entrants = t->Players;
    for (auto& view : FinalsPlayersView)
        if (view) view->ChangeState(false, true);
    for (Labels* labels : {&Group32Text, &Group16Text, &QuarterFinalsText, &SemiFinalsText}) SetLabels(*labels, "COMPLETED");
    const int base = RedrawGroups(*t);
    Redraw(*t, Stage::QuarterFinals, base, true,
           [base](const Player& e) { return base == 0 || e.TournamentData.IsWinGroup16; });
    // The semi-finals as seated: the winners of quarter-final pairs 0 and 1 in pair 0, the others in pair 1.
    Redraw(*t, Stage::SemiFinals, base + 1, false, [](const Player& e) { return e.TournamentData.IsWinQuartetFinal; });
    co_await engine::WaitForSeconds{3.0f};
    t = Current(entrants);
    if (!t) co_return;
    for (auto& h : SemiFinalHolders)
        if (h) h->ChooseWinner(*t, base + 1);
    for (const auto& entrant : *t->Players) {
        if (!entrant->TournamentData.IsWinSemiFinal) continue;
        const int slot = entrant->TournamentData.SemiFinalsHolderId == 0 ? 0 : 1;
        if (TournamentPlayerView* view = FinalsPlayersView[static_cast<std::size_t>(slot)].get()) {
            view->SetPlayer(entrant);
            view->ChangeState(true, false);
        }
        entrant->TournamentData.IsFirstMove = slot == 0;
        if (IsBot(entrant)) t->Opponent = entrant;
    }
    routine_ = StartCoroutine(FillGridCompleted(5.0f));
}

// Countdown and opponent ----------------------------------------------------------------------------------------

engine::Routine MenuTournament::CountDownStep(const char* text, float lastWait, bool first) {
    if (CounterText) CounterText->SetText(text);
    engine::GameObject* label = CounterText ? CounterText->gameObject() : nullptr;
    if (first) {
        Show(CounterPopup, true);
        if (CounterPopupFrame) engine::Tween::ScaleTo(CounterPopupFrame.get(), {1, 1, 1}, 0.5f);
        co_await engine::WaitForSeconds{0.5f};
    } else {
        if (label) engine::Tween::ScaleTo(label, {1, 1, 1}, 0.0f);
        co_await engine::WaitForSeconds{0.1f};
    }
    if (label) engine::Tween::ScaleTo(label, {0, 0, 0}, 5.0f);
    co_await engine::WaitForSeconds{lastWait};
}

engine::Routine MenuTournament::FillGridCompleted(float delay) {
    Tournament* t = Port().Tournament();
    if (!t) co_return;
    const List<std::shared_ptr<Player>> entrants = t->Players;
    co_await engine::WaitForSeconds{delay};
    if (!Current(entrants)) co_return;
    co_await CountDownStep("3", 1.0f, true);
    co_await CountDownStep("2", 1.0f, false);
    co_await CountDownStep("1", 1.5f, false);
    if (!Current(entrants)) co_return;
    OpenSpecialScreen(3);
}

void MenuTournament::SetLeague(int cups) {
    MenuPlayer* card = SearchPlayerRight.get();
    if (!card) return;
    auto league = BotOpponent::League(Port().Leagues(), cups);
    if (card->LeagueBg) card->LeagueBg->SetActive(league.has_value());
    if (league) card->SetLeague(*league);
}

engine::Routine MenuTournament::OpenOpponentFoundScreen() {
    Tournament* t = Port().Tournament();
    std::shared_ptr<Player> p = Port().Player1();
    if (!t || !p) co_return;
    const List<std::shared_ptr<Player>> entrants = t->Players;
    if (!Current(entrants) || !IsBot(t->Opponent)) {
        engine::Debug::LogError("The tournament has no opponent for the next match");
        co_return;
    }
    if (SearchPlayerLeft) {
        SearchPlayerLeft->SetPlayer(p);
        if (p->Cups >= 20 && p->LeaguesData) SearchPlayerLeft->SetLeague(p->LeaguesData->LeagueDivision);
    }
    if (SearchPlayerRight) SearchPlayerRight->SetPlayer(t->Opponent);
    SetLeague(t->Opponent->Cups);
    // The stage title from the quarter-finals on.
    const int a = t->PlayersCount == 32 ? 2 : t->PlayersCount == 16 ? 1 : 0;
    const int title = t->Round - a;
    if (engine::Image* image = OpponentFoundTitle.get()) {
        const bool shown = title >= 0 && static_cast<std::size_t>(title) < ResultTitles.size();
        image->gameObject()->SetActive(shown);
        if (shown) {
            image->SetSprite(ResultTitles[static_cast<std::size_t>(title)]);
            image->SetNativeSize();
        }
    }
    co_await engine::WaitForSeconds{1.5f};
    if (!Current(entrants)) co_return;
    static constexpr const char* StageSounds[] = {"TournamentQuarterFinal", "TournamentSemiFinal", "TournamentFinal"};
    if (title >= 0 && title < 3) Port().PlaySFX(StageSounds[title]);
    co_await engine::WaitForSeconds{3.5f};
    if (!Current(entrants)) co_return;
    Port().StartMatch();
}

}  // namespace vq
