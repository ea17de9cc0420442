/*
 * Runs a four-panel profile view whose state is rebuilt by Init, which copies the leaderboards so
 * that later lookups read this opening's snapshot. Panel switching goes through OnPanelBtnClick,
 * and panel 3 goes on to SwitchLeaderBoardTab, whose reload has the list draw its rows from
 * GetItemCount and SetCell. A pressed row leads through OnPlyerInfo to an asynchronous load, and
 * its answer returns to panel 0 through ShowOtherPlayer. The shared request counter decides
 * whether that answer still counts, and showCustomPlayer keeps the user's own statistics from
 * replacing it.
 */
#include "menu/profile/ProfilePopup.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "menu/profile/ProfileLooks.h"
#include "menu/profile/PublicStats.h"

namespace vq::profile {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool Holds(const List<int>& list, int id) { return list && std::find(list->begin(), list->end(), id) != list->end(); }

}  // namespace

ProfilePopup::ProfilePopup() {
    BindMethod("Init", &ProfilePopup::Init);
    BindMethod("OnPanelBtnClick", &ProfilePopup::OnPanelBtnClick);
    BindMethod("SwitchLeaderBoardTab", &ProfilePopup::SwitchLeaderBoardTab);
}

// Sorts by the lesser key first: the second sort is stable, so balls with equal events prices keep
// their coins order, and full ties keep catalogue order. With (events, coins) prices of (0, 500),
// (10, 0) and (0, 100), the first pass gives 1, 2, 0 and the second 2, 0, 1.
std::vector<std::size_t> ProfilePopup::BallOrder(const BallConfig& balls) {
    std::vector<std::size_t> order(balls.Balls.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return balls.Balls[a].CoinsPrice() < balls.Balls[b].CoinsPrice();
    });
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return balls.Balls[a].EventsPrice() < balls.Balls[b].EventsPrice();
    });
    return order;
}

// Any id outside 0 to 2 reads board 3, so -1 or 7 gives the same entries as 3 and the index stays
// in range.
const std::vector<platform::LeaderboardEntry>& ProfilePopup::Entries(int board) const {
    return boards[static_cast<std::size_t>(board >= 0 && board < 3 ? board : 3)];
}

void ProfilePopup::Init() {
    for (auto& emote : Emotes)
        if (emote) engine::Object::Destroy(emote.get());
    Emotes.clear();
    showCustomPlayer = false;
    // Makes a statistics answer still on its way from the last opening stale.
    ++profileRequest;
    ShowUser();
    BuildEmotes();
    UpdateBallItems();
    for (int b = 0; b < BoardCount; ++b) {
        auto board = Port ? Port->Leaderboard(static_cast<Board>(b)) : nullptr;
        boards[static_cast<std::size_t>(b)] = board ? board->Leaderboard : std::vector<platform::LeaderboardEntry>{};
    }
}

void ProfilePopup::ShowUser() {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return;
    const PublicProfile me(*p);
    const std::string id = Port->OwnPlayerId();
    if (PlayerStatsPopup) PlayerStatsPopup->Show(me, true, id);
    if (ShowTrophyRoom) ShowTrophyRoom(me, true, id);
}

void ProfilePopup::BuildEmotes() {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p || !EmoteParent || !MakeEmoteButton) return;
    for (const EmoteSO& emote : Port->Emotes().Emotes) {
        if (emote.IsFree()) continue;
        engine::Button* button = MakeEmoteButton(EmoteParent.get(), emote);
        if (!button) continue;
        auto* image = button->GetComponent<engine::Image>();
        engine::Transform* t = button->transform();
        if (Holds(p->OwnedEmotes, emote.Id())) {
            button->SetInteractable(false);
            if (image) image->SetColor(engine::Color::white());
            // Each owned emote goes to the very front, so owned ones end up in reverse catalogue
            // order before the rest. With A and C owned out of A, B, C, D the row reads C, A, B,
            // D.
            t->SetAsFirstSibling();
        } else {
            std::shared_ptr<ProfilePort> port = Port;
            button->onClick().Add([port] { port->OpenStoreEmotes(); }, this);
            if (image) image->SetColor(Looks::NotOwned);
            t->SetAsLastSibling();
        }
        Emotes.emplace_back(button->gameObject());
    }
}

void ProfilePopup::UpdateBallItems() {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return;
    const BallConfig& balls = Port->Balls();
    const std::vector<std::size_t> order = BallOrder(balls);
    for (std::size_t i = 0; i < ProfileBallItems.size(); ++i) {
        ProfileBallItem* cell = ProfileBallItems[i].get();
        if (!cell) continue;
        // More cells than balls: the spare cells stay hidden.
        cell->gameObject()->SetActive(i < order.size());
        if (i >= order.size()) continue;
        const BallSO& ball = balls.Balls[order[i]];
        // Free balls are owned from the start, listed or not.
        const bool bought = i == 0 || ball.IsFree() || Holds(p->OwnedBalls, ball.Id());
        if (bought) cell->transform()->SetAsFirstSibling();
        cell->Setup(ball, bought, ball.Id() == p->SelectedBallId);
    }
    // Bought cells were each moved to the front in turn, so cell 0 is moved once more to lead.
    // From five cells in index order with 1 and 3 bought, the loop leaves 3, 1, 0, 2, 4 and this
    // line gives 0, 3, 1, 2, 4.
    if (!ProfileBallItems.empty() && ProfileBallItems[0]) ProfileBallItems[0]->transform()->SetAsFirstSibling();
}

void ProfilePopup::OnSelectBallClick(ProfileBallItem* ball) {
    if (!Port || !ball) return;
    Port->PlaySFX("Click");
    if (!ball->isBought) {
        Port->OpenStoreBalls();
        return;
    }
    Player* p = Port->Profile();
    if (!p) return;
    p->SelectedBallId = ball->BallId;
    Port->SaveProfile();
    UpdateBallItems();
}

void ProfilePopup::OnPanelBtnClick(int id) {
    if (id < 0 || id >= PanelCount) {
        engine::Debug::LogError("No profile panel " + std::to_string(id));
        return;
    }
    if (Port) Port->PlaySFX("Click");
    for (int t = 0; t < PanelCount; ++t) {
        const auto at = static_cast<std::size_t>(t);
        Show(Tabs[at], t == id);
        Show(ActiveBtns[at], t == id);
        Show(InActiveBtns[at], t != id);
    }
    // ShowOtherPlayer sets the flag before it comes here, otherwise the user's own figures would
    // be shown on this switch.
    if (id == 0 && !showCustomPlayer) ShowUser();
    if (id != 3) return;
    if (!Port || !Port->IsOnline()) {
        Show(NoInterbetConection, true);
        return;
    }
    Show(NoInterbetConection, false);
    if (!isLeadeboardInitialized && LeaderboardList) {
        LeaderboardList->SetDataSource(this);
        isLeadeboardInitialized = true;
    }
    SwitchLeaderBoardTab(activeLeaderboardId);
}

void ProfilePopup::SwitchLeaderBoardTab(int id) {
    for (int b = 0; b < BoardCount; ++b) Show(LeaderboardBtns[static_cast<std::size_t>(b)], b != id);
    // Set before ReloadData, since GetItemCount and SetCell pick the board by it.
    activeLeaderboardId = id;
    // SetCell subscribes any row missing from leaderboardItems, so a row must lose its handler
    // whenever it is dropped from there.
    for (auto& row : leaderboardItems)
        if (row) row->OnPlayerInfo.Remove(this, &ProfilePopup::OnPlyerInfo);
    leaderboardItems.clear();
    if (LeaderboardList && isLeadeboardInitialized) LeaderboardList->ReloadData();
}

int ProfilePopup::GetItemCount() { return static_cast<int>(Entries(activeLeaderboardId).size()); }

void ProfilePopup::SetCell(engine::ICell* cell, int index) {
    auto* row = dynamic_cast<LeaderboardItem*>(cell);
    if (!row) return;
    // The list reuses its cells, so the same row can come here with many indices; it is subscribed
    // only the first time after a switch.
    const bool known = std::any_of(leaderboardItems.begin(), leaderboardItems.end(),
                                   [row](const engine::Ref<LeaderboardItem>& r) { return r.get() == row; });
    if (!known) {
        row->OnPlayerInfo.Add(this, &ProfilePopup::OnPlyerInfo);
        leaderboardItems.emplace_back(row);
    }
    const auto& entries = Entries(activeLeaderboardId);
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) {
        row->SetState(false);
        return;
    }
    const auto& entry = entries[static_cast<std::size_t>(index)];
    std::shared_ptr<ProfilePort> port = Port;
    const int portrait = port ? LeaderboardItem::PortraitId(entry.Profile.AvatarUrl, port->CharacterCount(),
                                                            [port](int n) { return port->RandomIndex(n); })
                              : 0;
    row->Setup(entry, activeLeaderboardId, portrait);
    row->SetState(true);
}

void ProfilePopup::OnPlyerInfo(const platform::LeaderboardEntry& entry) {
    if (!Port || entry.PlayerId.empty()) return;
    // Each press takes a new number. If one row takes 5 and the next 6, the answer carrying 5 no
    // longer matches the counter and is dropped.
    const std::uint64_t asked = ++profileRequest;
    // The answer may come after the popup is gone, so the lambda tests this reference instead of
    // using a raw this.
    engine::Ref<ProfilePopup> self = this;
    const std::string id = entry.PlayerId;
    Port->LoadPublicPlayerData(id, [self, asked, id](const std::string& json) {
        // Only the answer for the last row pressed is shown, and none after the view moved on.
        if (!self || self->profileRequest != asked) return;
        self->ShowOtherPlayer(id, json);
    });
}

void ProfilePopup::ShowOtherPlayer(const std::string& playerId, const std::string& json) {
    // Without text nothing changes on screen, and the panel now open stays.
    if (json.empty()) {
        engine::Debug::Log("Player " + playerId + " has no public statistics");
        return;
    }
    std::string problem;
    std::optional<PublicProfile> player = PublicStats::Read(json, &problem);
    showCustomPlayer = true;
    OnPanelBtnClick(0);
    if (!player) {
        if (PlayerStatsPopup) PlayerStatsPopup->ShowDamaged(false, playerId, problem);
        // Nothing of a damaged record is shown: an empty room, never the trophies shown before it.
        if (ShowTrophyRoom) ShowTrophyRoom(PublicProfile(), false, playerId);
        return;
    }
    if (PlayerStatsPopup) PlayerStatsPopup->Show(*player, false, playerId);
    if (ShowTrophyRoom) ShowTrophyRoom(*player, false, playerId);
}

void ProfilePopup::OnStatsPopupClose() {
    // Drops an answer still awaited, which would otherwise pull the view back to panel 0.
    ++profileRequest;
    if (PlayerStatsPopup) PlayerStatsPopup->OnStatsPopupClose();
    showCustomPlayer = false;
    OnPanelBtnClick(3);
}

void ProfilePopup::OnDestroy() {
    // The rows may outlive this popup, so none may keep a handler pointing at it.
    for (auto& row : leaderboardItems)
        if (row) row->OnPlayerInfo.Remove(this, &ProfilePopup::OnPlyerInfo);
    leaderboardItems.clear();
}

void ProfilePopup::DEBUG_BUY_ALL_BALLS() {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return;
    // Holds copes with a null list, but push_back needs a real one.
    if (!p->OwnedBalls) p->OwnedBalls = NewList<int>();
    for (const BallSO& ball : Port->Balls().Balls)
        if (!Holds(p->OwnedBalls, ball.Id())) p->OwnedBalls->push_back(ball.Id());
    UpdateBallItems();
}

void ProfilePopup::DEBUG_ADD_CUPS() {
    if (Player* p = Port ? Port->Profile() : nullptr) p->Cups += 100;
}

}  // namespace vq::profile
