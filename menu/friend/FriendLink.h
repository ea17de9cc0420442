#pragma once
// What the friend screen uses of the backend's friend matchmaking, the real-time client and the share sheet.
// ServicesFriendLink connects it to the service singletons; every call does nothing here, so the screen runs
// without them, and tests hand it a stand-in.

#include <functional>
#include <string>

#include "app/records/Opponent.h"
#include "engine/core/Event.h"
#include "services/realtime/Message.h"

namespace vq {

class FriendLink {
public:
    virtual ~FriendLink() = default;

    /// The backend created this side's ticket; the argument is the code of the last match created.
    engine::Event<const std::string&> TicketCreated;
    /// The backend paired the ticket and read the match.
    engine::Event<> MatchStarted;
    /// The real-time server answered the room join.
    engine::Event<> Connected;

    /// Passes the services' events on (true) or stops (false).
    virtual void Listen(bool on) {}

    // Matchmaking ------------------------------------------------------------------------------------------
    /// Makes a new code and asks for a ticket as the match's creator.
    virtual void CreateMatch() {}
    /// Asks for a ticket with the friend's code as the joiner.
    virtual void JoinMatch(const std::string& password) {}
    /// Cancels every waiting ticket of the player.
    virtual void CloseAllTickets() {}
    /// The id of the match found (the real-time room).
    virtual std::string MatchId() const { return {}; }
    /// Reads the other side's record from the match found and keeps it as the match's opponent.
    virtual Opponent ReadOpponent(bool isHost) { return {}; }

    // Real-time ----------------------------------------------------------------------------------------------
    virtual void ConnectToServer(const std::string& matchId) {}
    virtual void SendMessage(const Message& message) {}
    virtual void DisconnectFromServer() {}
    /// The friend's "ready" has arrived.
    virtual bool IsReady() const { return false; }
    virtual void SetIsReady(bool ready) {}
    /// Both players asked for a rematch at the end of their match.
    virtual bool IsRematch() const { return false; }
    virtual void SetIsRematch(bool rematch) {}

    /// Opens the share sheet with a text; `closed` gets the name of the sheet's result.
    virtual void Share(const std::string& text, std::function<void(const std::string&)> closed) {}
};

}  // namespace vq
