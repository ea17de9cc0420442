#pragma once
// The real-time match client: joins the friend match's room on the event server and turns every message of
// the other device into a typed event on the main thread.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "framework/base/MonoSingleton.h"
#include "platform/realtime/SocketIoClient.h"
#include "services/realtime/ChangeTurnMessage.h"
#include "services/realtime/EmoteMessage.h"
#include "services/realtime/MagicMessage.h"
#include "services/realtime/Message.h"
#include "services/realtime/NetworkClientSettings.h"
#include "services/realtime/ReadyMessage.h"
#include "services/realtime/RematchMessage.h"
#include "services/realtime/ScoreMessage.h"
#include "services/realtime/SetHolesColorMessage.h"
#include "services/realtime/ShootMessage.h"
#include "services/realtime/SpawnDropMessage.h"
#include "services/realtime/SurrenderMessage.h"

namespace vq {

class NetworkClient : public MonoSingleton<NetworkClient> {
public:
    static constexpr bool CanCreateSingleton = false;
    static constexpr bool AddToSingletonsRoot = true;
    /// `matchId` before the first connection.
    static constexpr const char* NoMatchId = "CHANGE-ON-MATCH-ID";

    /// The settings every connection of this run uses (set by the executable before the first scene).
    static void Configure(NetworkClientSettings settings);
    static NetworkClientSettings Settings();

    /// The server answered the room join (again after each reconnection).
    engine::Event<> Connected;
    /// The opponent surrendered.
    engine::Event<> Surrender;
    engine::Event<const ReadyMessage&> Ready;
    engine::Event<const SetHolesColorMessage&> SetHolesColor;
    engine::Event<const ShootMessage&> Shoot;
    engine::Event<const EmoteMessage&> Emote;
    engine::Event<const SpawnDropMessage&> SpawnDrop;
    engine::Event<const MagicMessage&> Magic;
    engine::Event<const RematchMessage&> Rematch;
    engine::Event<const ChangeTurnMessage&> ChangeTurn;
    engine::Event<const ScoreMessage&> Score;

    /// The room (backend match id) of the current connection.
    std::string matchId = NoMatchId;
    /// Set when a "ready" message arrives; cleared when a connection starts.
    bool IsReady = false;
    /// The local player's answer to the rematch question, carried from the match to the menu.
    bool IsRematch = false;
    /// A connection has been started and has not ended since.
    bool isConnected() const { return link_->connected; }

    /// Opens a connection for the match's room; does nothing while connected.
    void ConnectToServer(const std::string& matchId);
    /// Stamps the current `matchId` on the message and sends it as "message"; nothing is queued or repeated.
    void SendMessage(Message& message);
    void SendMessage(Message&& message) { SendMessage(message); }
    /// Closes the connection; the subscriptions and `matchId` stay.
    void DisconnectFromServer();

    /// The current connection; none before the first ConnectToServer.
    platform::SocketIoClient* socket() const { return socket_.get(); }

private:
    /// What the network thread may write: the connected flag of one connection.
    struct Link {
        std::atomic<bool> connected{false};
    };

    /// Raises the event of a received message once it has been checked; anything else is dropped.
    void Dispatch(const nlohmann::json& args);
    template <class T>
    std::optional<T> Checked(const nlohmann::json& in);
    void Drop(const std::string& kind, const std::string& why);

    std::shared_ptr<Link> link_ = std::make_shared<Link>();
    static inline std::optional<NetworkClientSettings> configured_;
    // Last: its network thread stops before anything it reports to goes.
    std::unique_ptr<platform::SocketIoClient> socket_;
};

}  // namespace vq
