#include "menu/tournament/MenuTournamentPlayersPairHolder.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "menu/tournament/TournamentStages.h"

namespace vq {

using TournamentStages::Stage;

void MenuTournamentPlayersPairHolder::Awake() { SetState("WAITING"); }

void MenuTournamentPlayersPairHolder::SetState(const char* text) {
    if (StateText) StateText->SetText(text);
}

void MenuTournamentPlayersPairHolder::Clear() {
    isFull = isWinnerSet = isPlayerHere = false;
    players.clear();
    SetState("WAITING");
    for (auto& slot : Players)
        if (slot) {
            slot->SetPlayer(nullptr);
            slot->ChangeState(false, false);
            slot->ClearWinState();
        }
}

void MenuTournamentPlayersPairHolder::StartSearchAnim() {
    for (auto& slot : Players)
        if (slot) slot->ChangeState(false, true);
}

void MenuTournamentPlayersPairHolder::AddPlayer(Tournament& tournament, const std::shared_ptr<Player>& player,
                                                int round) {
    auto stage = TournamentStages::StageOf(tournament.PlayersCount, round);
    if (!player || !stage || players.size() >= 2) {
        engine::Debug::LogError("A tournament pair cannot seat another entrant");
        return;
    }
    players.push_back(player);
    const int slot = static_cast<int>(players.size()) - 1;
    if (TournamentPlayerView* view = Players[static_cast<std::size_t>(slot)].get()) {
        view->SetPlayer(player);
        view->ChangeState(true, false);
    }
    TournamentStages::HolderId(player->TournamentData, *stage) = Id;
    TournamentStages::HolderInsideId(player->TournamentData, *stage) = slot;
    if (players.size() < 2) return;
    isFull = true;
    SetState("FOUND");
    players[0]->TournamentData.IsFirstMove = true;
    players[1]->TournamentData.IsFirstMove = false;
    const bool bot0 = players[0]->TournamentData.IsBot, bot1 = players[1]->TournamentData.IsBot;
    if (bot0 && bot1) return;
    isPlayerHere = true;
    tournament.Opponent = bot0 ? players[0] : players[1];
}

void MenuTournamentPlayersPairHolder::AddPlayerHistory(Tournament& tournament, const std::shared_ptr<Player>& player,
                                                       int round, bool setWinState) {
    auto stage = TournamentStages::StageOf(tournament.PlayersCount, round);
    if (!player || !stage || players.size() >= 2) {
        engine::Debug::LogError("A tournament pair cannot seat another entrant");
        return;
    }
    players.push_back(player);
    // The stored slot, so a redrawn stage shows everyone where they sat when it was filled.
    const int slot = TournamentStages::HolderInsideId(player->TournamentData, *stage) == 1 ? 1 : 0;
    if (TournamentPlayerView* view = Players[static_cast<std::size_t>(slot)].get()) {
        view->SetPlayer(player);
        view->ChangeState(true, false);
        if (setWinState) view->SetWinState(round, tournament.PlayersCount);
    }
    if (players.size() < 2) return;
    isFull = true;
    isPlayerHere = !(players[0]->TournamentData.IsBot && players[1]->TournamentData.IsBot);
}

std::shared_ptr<Player> MenuTournamentPlayersPairHolder::User() const {
    for (const auto& p : players)
        if (p && !p->TournamentData.IsBot) return p;
    return nullptr;
}

void MenuTournamentPlayersPairHolder::ChooseWinner(Tournament& tournament, int round) {
    auto stage = TournamentStages::StageOf(tournament.PlayersCount, round);
    if (!stage || !isFull || isWinnerSet || players.size() != 2) return;
    // The slots as seated: a redrawn pair may have been seated in another order than its slots.
    std::array<std::shared_ptr<Player>, 2> slot;
    for (const auto& p : players) {
        const int at = TournamentStages::HolderInsideId(p->TournamentData, *stage) == 1 ? 1 : 0;
        slot[static_cast<std::size_t>(slot[static_cast<std::size_t>(at)] ? 1 - at : at)] = p;
    }
    auto lose = [&](Player& p) {
        p.TournamentData.IsWinTournamentRound = false;
        TournamentStages::WinFlag(p.TournamentData, *stage) = false;
    };
    const bool bot0 = slot[0]->TournamentData.IsBot, bot1 = slot[1]->TournamentData.IsBot;
    if (!bot0) {
        lose(*slot[1]);
    } else if (bot1) {
        const bool firstWins = engine::Random::Range(0, 2) == 1;
        Player& winner = firstWins ? *slot[0] : *slot[1];
        winner.TournamentData.IsWinTournamentRound = true;
        TournamentStages::WinFlag(winner.TournamentData, *stage) = true;
        lose(firstWins ? *slot[1] : *slot[0]);
    } else {
        lose(*slot[0]);
    }
    for (auto& view : Players)
        if (view) view->SetWinState(round, tournament.PlayersCount);
    isWinnerSet = true;
    SetState("COMPLETED");
}

}  // namespace vq
