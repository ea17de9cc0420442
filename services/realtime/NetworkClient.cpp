/*
 * Keeps one connection to the match's room and turns incoming "message" traffic into typed events.
 * ConnectToServer swaps in a fresh link and socket, whose open handler joins the room. Dispatch
 * checks the envelope and the match id, then Checked reads the same JSON again as the concrete
 * kind before its event is raised. The network thread shares only the atomic flag in Link with the
 * rest. Configure must run before ConnectToServer for its settings to apply.
 */
#include "services/realtime/NetworkClient.h"

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"

namespace vq {

void NetworkClient::Configure(NetworkClientSettings settings) { configured_ = std::move(settings); }

// Falls back to default-constructed settings when Configure has not been called.
NetworkClientSettings NetworkClient::Settings() { return configured_.value_or(NetworkClientSettings{}); }

void NetworkClient::ConnectToServer(const std::string& id) {
    if (isConnected()) return;
    matchId = id;
    IsReady = false;
    // A connection lost earlier may still be retrying on its own; it goes before the new one joins, or this
    // player would sit in the room twice and get every message twice.
    socket_.reset();
    // The old socket's callbacks hold the old Link, so a late close from it cannot clear the new
    // connection's flag. The flag is set before Connect, so a second call made while the first is
    // still connecting returns at the top.
    link_ = std::make_shared<Link>();
    link_->connected = true;

    const NetworkClientSettings settings = Settings();
    platform::SocketIoOptions options = settings.Connection;
    options.query.emplace_back("token", settings.Token);

    auto poster = engine::MainThread::Poster();
    auto client = std::make_unique<platform::SocketIoClient>(options, poster);
    platform::SocketIoClient* raw = client.get();
    const std::string room = matchId;
    std::shared_ptr<Link> link = link_;
    // These three run on the network thread and touch nothing but the socket and the link.
    client->OnOpen([raw, room] { raw->Emit("join", room); });
    client->OnClose([link](const std::string&) { link->connected = false; });
    client->OnConnectError([link, poster](const std::string& reason, bool retrying) {
        // While the socket retries, the flag stays set and ConnectToServer keeps returning early.
        if (retrying) return;
        // Refused for good (a wrong token, say): nothing will connect, so a later ConnectToServer may try again.
        link->connected = false;
        poster([reason] { engine::Debug::LogWarning("The real-time server refused the connection: " + reason); });
    });
    // The main-thread handlers test this reference on each call, so one that runs after the client
    // is gone does nothing.
    engine::Ref<NetworkClient> self(this);
    client->On("join", [self](const nlohmann::json&) {
        if (NetworkClient* s = self.get()) s->Connected();
    });
    client->On("message", [self](const nlohmann::json& args) {
        if (NetworkClient* s = self.get()) s->Dispatch(args);
    });
    socket_ = std::move(client);
    socket_->Connect();
}

// Writes the match id into the caller's object, since the receiving Dispatch drops a message whose
// id differs from its own. Without a socket the message is stamped but not sent.
void NetworkClient::SendMessage(Message& message) {
    message.matchId = matchId;
    if (socket_) socket_->Emit("message", message.ToJson());
}

// Works before the first connection too, because link_ starts with a Link of its own. The closed
// socket object stays until the next ConnectToServer replaces it.
void NetworkClient::DisconnectFromServer() {
    if (socket_) socket_->Disconnect();
    link_->connected = false;
}

void NetworkClient::Drop(const std::string& kind, const std::string& why) {
    engine::Debug::LogWarning("A real-time message" + (kind.empty() ? std::string() : " \"" + kind + "\"") +
                              " was dropped: " + why);
}

// An empty result has already been logged through Drop, so callers just skip the event.
template <class T>
std::optional<T> NetworkClient::Checked(const nlohmann::json& in) {
    std::string error;
    std::optional<T> message = Message::Read<T>(in, error);
    if (!message) Drop(T::kName, error);
    return message;
}

void NetworkClient::Dispatch(const nlohmann::json& args) {
    if (!args.is_array() || args.empty()) return Drop("", "it carries no message");
    const nlohmann::json& in = args[0];
    std::string error;
    const std::optional<Message> base = Message::FromJson(in, error);
    if (!base) return Drop("", error);
    if (base->matchId != matchId) return Drop(base->name, "it belongs to another match");

    const std::string& name = base->name;
    if (name == ShootMessage::kName) {
        if (auto m = Checked<ShootMessage>(in)) Shoot(*m);
    } else if (name == ReadyMessage::kName) {
        if (auto m = Checked<ReadyMessage>(in)) {
            // Set before the event is raised, so subscribers to Ready already see it as true.
            IsReady = true;
            Ready(*m);
        }
    } else if (name == SetHolesColorMessage::kName) {
        if (auto m = Checked<SetHolesColorMessage>(in)) SetHolesColor(*m);
    } else if (name == EmoteMessage::kName) {
        if (auto m = Checked<EmoteMessage>(in)) Emote(*m);
    } else if (name == SpawnDropMessage::kName) {
        if (auto m = Checked<SpawnDropMessage>(in)) SpawnDrop(*m);
    } else if (name == SurrenderMessage::kName) {
        // Nothing is passed on, but the check still keeps a malformed surrender from raising the
        // event.
        if (Checked<SurrenderMessage>(in)) Surrender();
    } else if (name == MagicMessage::kName) {
        if (auto m = Checked<MagicMessage>(in)) Magic(*m);
    } else if (name == RematchMessage::kName) {
        if (auto m = Checked<RematchMessage>(in)) Rematch(*m);
    } else if (name == ChangeTurnMessage::kName) {
        if (auto m = Checked<ChangeTurnMessage>(in)) ChangeTurn(*m);
    } else if (name == ScoreMessage::kName) {
        if (auto m = Checked<ScoreMessage>(in)) Score(*m);
    }
    // Any other kind is left alone.
}

}  // namespace vq
