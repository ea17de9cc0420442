/*
 * Forwards the friend screen's calls to the backend, the real-time client and the share sheet, and
 * raises the services' events again as its own. The service instances are looked up at each call,
 * so a missing one turns a command into a no-op and a query into false or an empty value. Listen
 * keeps its undo steps in `unlisten_`, which the destructor also runs.
 */
#include "menu/friend/ServicesFriendLink.h"

#include "engine/core/Debug.h"
#include "platform/share/ShareSheet.h"
#include "services/backend/BackendService.h"
#include "services/realtime/NetworkClient.h"

namespace vq {

void ServicesFriendLink::Listen(bool on) {
    // Old subscriptions are undone first even when turning on, so calling Listen(true) twice does
    // not pass each event on twice.
    for (auto& undo : unlisten_) undo();
    unlisten_.clear();
    if (!on) return;
    if (BackendService* backend = BackendService::Instance()) {
        engine::Ref<BackendService> ref(backend);
        // The handlers capture `this`, so they must be removed before this link is destroyed.
        const engine::Connection created = backend->TicketCreated.Add([this](const std::string& code) { TicketCreated(code); });
        const engine::Connection started = backend->MatchStarted.Add([this] { MatchStarted(); });
        // The undo step goes through the reference and checks it for null, so it skips a service
        // that no longer exists.
        unlisten_.push_back([ref, created, started] {
            if (BackendService* b = ref.get()) {
                b->TicketCreated.Remove(created);
                b->MatchStarted.Remove(started);
            }
        });
    }
    if (NetworkClient* client = NetworkClient::Instance()) {
        engine::Ref<NetworkClient> ref(client);
        const engine::Connection connected = client->Connected.Add([this] { Connected(); });
        unlisten_.push_back([ref, connected] {
            if (NetworkClient* n = ref.get()) n->Connected.Remove(connected);
        });
    }
}

void ServicesFriendLink::CreateMatch() {
    if (BackendService* backend = BackendService::Instance()) backend->CreateMatch();
}

void ServicesFriendLink::JoinMatch(const std::string& password) {
    if (BackendService* backend = BackendService::Instance()) backend->JoinMatch(password);
}

void ServicesFriendLink::CloseAllTickets() {
    if (BackendService* backend = BackendService::Instance()) backend->CloseAllTickets();
}

std::string ServicesFriendLink::MatchId() const {
    BackendService* backend = BackendService::Instance();
    // Read from the backend's current match details, so ask for it once MatchStarted has been
    // raised.
    return backend ? backend->matchDetails.MatchId : std::string();
}

Opponent ServicesFriendLink::ReadOpponent(bool isHost) {
    BackendService* backend = BackendService::Instance();
    if (!backend) return {};
    if (!backend->ReadOpponent(isHost))
        engine::Debug::LogWarning("The friend match has no player of the other side; the last one read is kept");
    return backend->Opponent;
}

void ServicesFriendLink::ConnectToServer(const std::string& matchId) {
    if (NetworkClient* client = NetworkClient::Instance()) client->ConnectToServer(matchId);
}

// The cast lets the client write to the caller's object. Pass a temporary or a non-const message:
// writing to an object declared const is undefined behaviour.
void ServicesFriendLink::SendMessage(const Message& message) {
    // Every caller builds the message for this call, so stamping it changes nothing it keeps.
    if (NetworkClient* client = NetworkClient::Instance()) client->SendMessage(const_cast<Message&>(message));
}

void ServicesFriendLink::DisconnectFromServer() {
    if (NetworkClient* client = NetworkClient::Instance()) client->DisconnectFromServer();
}

bool ServicesFriendLink::IsReady() const {
    NetworkClient* client = NetworkClient::Instance();
    // Without a client this reads false, as does IsRematch, so the screen follows the ordinary
    // create or join path.
    return client && client->IsReady;
}

void ServicesFriendLink::SetIsReady(bool ready) {
    if (NetworkClient* client = NetworkClient::Instance()) client->IsReady = ready;
}

bool ServicesFriendLink::IsRematch() const {
    NetworkClient* client = NetworkClient::Instance();
    return client && client->IsRematch;
}

void ServicesFriendLink::SetIsRematch(bool rematch) {
    if (NetworkClient* client = NetworkClient::Instance()) client->IsRematch = rematch;
}

void ServicesFriendLink::Share(const std::string& text, std::function<void(const std::string&)> closed) {
    // `closed` is captured by copy, so it stays valid if the sheet answers after this call has
    // returned; an empty callback is skipped.
    platform::ShareSheet::Current()->Share(text, [closed](platform::ShareResult result) {
        if (closed) closed(platform::ShareResultName(result));
    });
}

}  // namespace vq
