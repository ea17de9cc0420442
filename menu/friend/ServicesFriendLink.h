#pragma once
// The friend screen's link onto the service singletons: the backend wrapper's matchmaking, the real-time
// client and the platform's share sheet.

#include <functional>
#include <vector>

#include "menu/friend/FriendLink.h"

namespace vq {

class ServicesFriendLink : public FriendLink {
public:
    ~ServicesFriendLink() override { Listen(false); }

    void Listen(bool on) override;
    void CreateMatch() override;
    void JoinMatch(const std::string& password) override;
    void CloseAllTickets() override;
    std::string MatchId() const override;
    Opponent ReadOpponent(bool isHost) override;
    void ConnectToServer(const std::string& matchId) override;
    void SendMessage(const Message& message) override;
    void DisconnectFromServer() override;
    bool IsReady() const override;
    void SetIsReady(bool ready) override;
    bool IsRematch() const override;
    void SetIsRematch(bool rematch) override;
    void Share(const std::string& text, std::function<void(const std::string&)> closed) override;

private:
    /// Undoes each subscription made by Listen(true).
    std::vector<std::function<void()>> unlisten_;
};

}  // namespace vq
