/*
 * Runs the friend screen as a chain of popups, with matchmaking, room and share calls going
 * through `link`. A character choice leads to create or join; the link's events then carry the
 * flow from ticket to match to room, and the first room join fills the opponent record and calls
 * ShowVersus, which schedules StartGame. In a rematch the choice sends a ready message instead,
 * and RematchReady leads to the same ShowVersus. Handlers of link events do nothing while the
 * screen is hidden, and `starting_` locks the choice once the versus view is up.
 */
#include "menu/friend/FriendMatch.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "menu/common/NotEnoughCoinsNotice.h"
#include "services/realtime/ReadyMessage.h"
#include "services/realtime/RematchMessage.h"

namespace vq {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// The strings must match the names given to Invoke, which finds "StartGame" and "CloseFriendMatch"
// by them later in this file; renaming a method means changing both places.
FriendMatch::FriendMatch() {
    BindMethod("Open", &FriendMatch::Open);
    BindMethod("SetCharacters", &FriendMatch::SetCharacters);
    BindMethod("RematchReady", &FriendMatch::RematchReady);
    BindMethod("RematchCanceled", &FriendMatch::RematchCanceled);
    BindMethod("StartGame", &FriendMatch::StartGame);
    BindMethod("CloseFriendMatch", &FriendMatch::CloseFriendMatch);
    BindMethod("HideNotEnoughCoinsPopup", &FriendMatch::HideNotEnoughCoinsPopup);
}

void FriendMatch::Start() {
    Subscribe(true);
    inputCount = 0;
    connectCount = 0;
    if (ApplicationController* hub = MenuHub::Hub()) hub->GameType = GameType::FriendGame;
}

void FriendMatch::OnDestroy() { Subscribe(false); }

void FriendMatch::Subscribe(bool on) {
    // Start and Open both ask for the subscription, whichever runs first. The flag turns the
    // second request into a no-op, so a handler is not added twice and one event is not handled
    // twice.
    if (on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        link->Listen(true);
        link->TicketCreated.Add(this, &FriendMatch::OnTicketCreated);
        link->MatchStarted.Add(this, &FriendMatch::OnMatchStarted);
        link->Connected.Add(this, &FriendMatch::OnNetworkConnected);
    } else {
        link->TicketCreated.Remove(this, &FriendMatch::OnTicketCreated);
        link->MatchStarted.Remove(this, &FriendMatch::OnMatchStarted);
        link->Connected.Remove(this, &FriendMatch::OnNetworkConnected);
        link->Listen(false);
    }
}

bool FriendMatch::Shown() const { return gameObject()->activeInHierarchy(); }

void FriendMatch::Open() {
    Subscribe(true);
    MenuSounds::Play("Click");
    // Tickets left from an earlier opening are closed before the state is reset, so a late pairing
    // of one does not start a match while the player is still choosing.
    link->CloseAllTickets();
    ticketOpen_ = false;
    starting_ = false;
    Show(OnJoinWaiting, false);
    Show(OnRematchWaiting, false);
    connectCount = 0;
    IsReady = false;
    // The match consumed the friend's "ready" of its start; one that is here now while a rematch is pending
    // is the friend's answer to it.
    if (!link->IsRematch()) link->SetIsReady(false);
    if (Player* p = MenuHub::Player1()) {
        for (auto& t : Cups)
            if (t) t->SetText(std::to_string(p->Cups));
        for (auto& t : Coins)
            if (t) t->SetText(std::to_string(p->Coins));
    }
    SetCharacters();
    OpenSpecialScreen(0);
}

void FriendMatch::SetCharacters() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) return;
    const auto& characters = hub->Characters;
    // Stops at the shorter of the two lists: with 8 cards and 6 characters, cards 6 and 7 are left
    // as they are.
    for (std::size_t i = 0; i < ChooseCharacterItems.size() && i < characters.size(); ++i)
        if (ChooseCharacterItems[i]) ChooseCharacterItems[i]->Setup(characters[i]);
}

void FriendMatch::OpenSpecialScreen(int id) {
    // An id outside 0-4 matches no index and so hides all the popups.
    for (std::size_t i = 0; i < FriendMatchPopups.size(); ++i) Show(FriendMatchPopups[i], static_cast<int>(i) == id);
    if (id == 3) MenuSounds::Play("Click");
}

void FriendMatch::CharacterChoosen(ChooseCharacterItem* card) {
    ApplicationController* hub = MenuHub::Hub();
    Player* p = MenuHub::Player1();
    if (!card || !hub || !p || starting_) return;
    const Character& character = card->Character;
    // Refused only if no plays are left and the coins are also short. With 0 plays, 150 coins and
    // a price of 200 the notice opens; with 1 play left the same coins pass. Nothing is taken yet:
    // StartGame does that.
    if (MenuHub::PlaysLeft(*p, character.Id()) <= 0 && p->Coins < character.Price()) {
        MenuSounds::Play("Click");
        OpenNotEnoughCoinsPopup();
        return;
    }
    chosenCharacter = card;
    MenuSounds::Play("PlayButton");
    hub->SetPlayer1Character(character.Id());
    if (!link->IsRematch()) {
        OpenSpecialScreen(1);
        return;
    }
    Show(OnRematchWaiting, true);
    Show(RematchLeaveBtn, true);
    if (RematchText) RematchText->SetText("WAITING FOR OPPONENT");
    link->SendMessage(ReadyMessage(character.Id()));
    IsReady = true;
    // The friend may have answered first. RematchReady returned early then, because `IsReady` was
    // still false, so the stored answer has to be looked at again here or the rematch would keep
    // waiting.
    if (link->IsReady()) RematchReady();
}

void FriendMatch::CreateMatch() {
    MenuSounds::Play("Click");
    // Set before the request, since OnTicketCreated drops the event unless this side is the host.
    isHost = true;
    ticketOpen_ = true;
    link->CreateMatch();
}

void FriendMatch::OnTicketCreated(const std::string& code) {
    // A joiner's ticket is reported too; without the host check the joiner would be moved to the
    // creator's code screen.
    if (!isHost || !Shown()) return;
    for (std::size_t i = 0; i < HostHearts.size(); ++i)
        if (HostHearts[i]) HostHearts[i]->SetHeart(i < code.size() ? code.substr(i, 1) : std::string());
    OpenSpecialScreen(2);
}

void FriendMatch::HeratInputBtnClick(const std::string& key) {
    MenuSounds::Play("Click");
    if (inputCount >= static_cast<int>(JoinHearts.size())) return;
    // The keys give only the three letters of a code.
    if (key != "R" && key != "G" && key != "B") return;
    if (HeartItem* h = JoinHearts[static_cast<std::size_t>(inputCount)].get()) h->SetHeart(key);
    // `inputCount`, `password` and the filled hearts advance together, after both refusals above.
    // With "RG" typed the count is 2, so the next key fills slot 2, the third heart. ResetHearts
    // clears the three together for the same reason.
    ++inputCount;
    password += key;
}

void FriendMatch::ResetHearts() {
    MenuSounds::Play("Click");
    password.clear();
    inputCount = 0;
    for (auto& h : JoinHearts)
        if (h) h->ResetHeart();
}

void FriendMatch::OnJoinBtnClick() {
    MenuSounds::Play("Click");
    // The entry refuses a seventh heart, so this turns away codes that are too short: five hearts
    // give the click and no ticket.
    if (password.size() != static_cast<std::size_t>(CodeLength)) return;
    isHost = false;
    ticketOpen_ = true;
    link->JoinMatch(password);
    // A wait still running from an earlier press must end first. Joining at 0 s and again at 20 s
    // would otherwise let the first timer close the new ticket at 30 s, after only 10 s.
    StopCoroutine(waiting);
    waiting = StartCoroutine(JoinWaiting());
}

engine::Routine FriendMatch::JoinWaiting() {
    Show(OnJoinWaiting, true);
    co_await engine::WaitForSeconds{JoinWaitSeconds};
    Show(OnJoinWaiting, false);
    link->CloseAllTickets();
}

void FriendMatch::OnMatchStarted() {
    if (!Shown()) return;
    ticketOpen_ = false;
    link->ConnectToServer(link->MatchId());
}

void FriendMatch::OnNetworkConnected() {
    if (!Shown()) return;
    // Only the first join since Open is acted on. A further Connected event raises the count to 2
    // and returns, so StartGame is not scheduled a second time.
    if (++connectCount != 1) return;
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) return;
    const Opponent friendRecord = link->ReadOpponent(isHost);
    std::shared_ptr<Player> other = MenuHub::OpponentRecord(*hub);
    if (!other) return;
    hub->SetPlayer2Character(friendRecord.characterId);
    other->Name = friendRecord.displayName;
    other->Cups = friendRecord.cups;
    other->Country = friendRecord.country;
    // The ball comes from the other device: a ball the table does not hold is the regular one.
    const int balls = static_cast<int>(hub->BallsConfig.Balls.size());
    // Both ends are checked because the id is used as an index: a table of 12 balls accepts 0 to
    // 11, while -1 and 12 fall back to 0.
    if (friendRecord.ballId >= 0 && friendRecord.ballId < balls) {
        other->SelectedBallId = friendRecord.ballId;
    } else {
        engine::Debug::LogWarning("The friend's ball " + std::to_string(friendRecord.ballId) + " is not in the table");
        other->SelectedBallId = 0;
    }
    ShowVersus();
}

void FriendMatch::ShowVersus() {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) return;
    if (Player1) Player1->SetPlayer(hub->Player1);
    if (Player2) Player2->SetPlayer(hub->Player2);
    OpenSpecialScreen(4);
    // From here CharacterChoosen and RematchReady return at once, so the chosen card cannot change
    // and no second start is queued during the delay. Open clears the flag.
    starting_ = true;
    Invoke("StartGame", StartDelaySeconds);
}

void FriendMatch::StartGame() {
    ApplicationController* hub = MenuHub::Hub();
    Player* p = MenuHub::Player1();
    if (!hub || !p) return;
    hub->GameType = GameType::FriendGame;
    // The play is taken at the last step, so a ticket that finds no partner costs nothing. Saving
    // comes after it so that the saved profile includes the change.
    if (ChooseCharacterItem* card = chosenCharacter.get()) MenuHub::TakePlay(*p, card->Character);
    MenuHub::SaveProfile();
    engine::SceneManager::LoadScene("GameScene");
}

// Built from the hearts on show, so it has a code only after OnTicketCreated has filled them; the
// letters R, G, B become a red, a green and a blue heart.
std::string FriendMatch::ShareText() const {
    std::string text = "Let\u2019s Volquarin! Code: ";
    for (const auto& h : HostHearts)
        if (h) text += h->HeartString;
    return text;
}

void FriendMatch::OnShareBtnClick() {
    MenuSounds::Play("Click");
    link->Share(ShareText(), [](const std::string& result) {
        engine::Debug::Log("Share Sheet was closed. Result code: " + result);
    });
}

void FriendMatch::RematchReady() {
    if (!IsReady || starting_) return;
    // Both flags are cleared before the match starts, so the next Open does not take them for a
    // pending rematch.
    link->SetIsReady(false);
    link->SetIsRematch(false);
    ShowVersus();
}

void FriendMatch::RematchCanceled() {
    Show(OnRematchWaiting, true);
    Show(RematchLeaveBtn, false);
    if (RematchText) RematchText->SetText("OPPONENT LEAVE");
    Invoke("CloseFriendMatch", 3.0f);
}

void FriendMatch::CancelRematch() {
    link->SetIsRematch(false);
    // The refusal has to go out while the connection is still up, hence before the disconnect.
    link->SendMessage(RematchMessage(false));
    link->DisconnectFromServer();
    CloseFriendMatch();
}

// Closing only hides the object; the subscriptions stay until OnDestroy, and Shown() keeps later
// events from acting.
void FriendMatch::Close() {
    MenuSounds::Play("Click");
    if (ticketOpen_) link->CloseAllTickets();
    ticketOpen_ = false;
    StopCoroutine(waiting);
    gameObject()->SetActive(false);
}

void FriendMatch::CloseFriendMatch() { Close(); }

void FriendMatch::CancelMatchBtnClick() { Close(); }

void FriendMatch::OpenNotEnoughCoinsPopup() {
    NotEnoughCoinsNotice::Open(NotEnoughCoinsPopup.get(), NotEnoughCoinsFrame.get());
}

void FriendMatch::CloseNotEnoughCoinsPopup() { NotEnoughCoinsNotice::Close(*this, NotEnoughCoinsFrame.get()); }

void FriendMatch::HideNotEnoughCoinsPopup() { NotEnoughCoinsNotice::Hide(NotEnoughCoinsPopup.get()); }

}  // namespace vq
