/*
 * Answers the Profile tab's requests by forwarding them to the menu hub, the sounds, the backend
 * service and the menu frame. The hub and the backend are looked up at each call and not kept, so
 * a service that appears or goes away later is noticed. When one is missing the caller still gets
 * a usable result, such as zero characters, a null board, an empty id or a rank of -1. The emote
 * table is the one thing loaded and held here.
 */
#include "menu/profile/HubProfilePort.h"

#include "app/records/DataAssets.h"
#include "engine/core/Random.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "services/backend/BackendService.h"

namespace vq::profile {

HubProfilePort::HubProfilePort(HeaderFooterElements* frame) : frame_(frame) {}

Player* HubProfilePort::Profile() { return MenuHub::Player1(); }

void HubProfilePort::SaveProfile() { MenuHub::SaveProfile(); }

void HubProfilePort::PlaySFX(const std::string& name) { MenuSounds::Play(name); }

const BallConfig& HubProfilePort::Balls() { return MenuHub::Table(&ApplicationController::BallsConfig); }

const EmoteConfig& HubProfilePort::Emotes() {
    // Loaded at the first request and kept for the life of this object, since callers receive a
    // reference to the member. The flag is set whatever the load returned, so an empty table is
    // not loaded again.
    if (!emotesLoaded_) {
        emotes_ = DataAssets::LoadEmotes();
        emotesLoaded_ = true;
    }
    return emotes_;
}

int HubProfilePort::CharacterCount() {
    ApplicationController* hub = MenuHub::Hub();
    return hub ? static_cast<int>(hub->Characters.size()) : 0;
}

const std::vector<std::pair<int, int>>& HubProfilePort::LevelsData() {
    return MenuHub::Table(&ApplicationController::LevelsData);
}

bool HubProfilePort::IsOnline() { return MenuHub::IsOnline(); }

std::string HubProfilePort::OwnPlayerId() {
    BackendService* backend = BackendService::Instance();
    return backend ? backend->BackendPlayerId() : std::string();
}

// A null result means that there is no hub or that the hub's field holds no board, so callers test
// it before reading. The world-tour board is the hub's monthly-event field.
std::shared_ptr<const platform::LeaderboardResult> HubProfilePort::Leaderboard(Board board) {
    ApplicationController* hub = MenuHub::Hub();
    if (!hub) return nullptr;
    switch (board) {
        case Board::Total:
            return hub->LeaderBoardData;
        case Board::Weekly:
            return hub->WeeklyLeaderBoardData;
        case Board::BattleRoyale:
            return hub->BattleRoyaleLeaderBoardData;
        case Board::WorldTour:
            return hub->MonthlyEventLeaderBoardData;
    }
    return nullptr;
}

void HubProfilePort::LoadPublicPlayerData(const std::string& playerId, TextAnswer answer) {
    BackendService* backend = BackendService::Instance();
    if (!backend) {
        engine::Debug::LogError("No backend: another player's statistics cannot be read");
        // Without a backend the answer runs before this method returns, with an empty text as the
        // failure sign. Callers must therefore have their own state ready before they ask.
        if (answer) answer(std::string());
        return;
    }
    backend->LoadPublicPlayerData(playerId, std::move(answer));
}

void HubProfilePort::GetWorldLeaderboardPosition(const std::string& playerId, RankAnswer answer) {
    BackendService* backend = BackendService::Instance();
    if (!backend) {
        // -1 cannot be mistaken for a place and, as above, arrives during the call itself.
        if (answer) answer(-1);
        return;
    }
    backend->GetWorldLeaderboardPosition(playerId, std::move(answer));
}

void HubProfilePort::GetWeeklyLeaderboardPosition(const std::string& playerId, RankAnswer answer) {
    BackendService* backend = BackendService::Instance();
    if (!backend) {
        if (answer) answer(-1);
        return;
    }
    backend->GetWeeklyLeaderboardPosition(playerId, std::move(answer));
}

void HubProfilePort::OpenStoreEmotes() {
    if (frame_) frame_->OnSelectEmoteBtnClick();
}

void HubProfilePort::OpenStoreBalls() {
    if (frame_) frame_->OnSelectBallBtnClick();
}

// A count of zero or less gives 0 without a draw, so the result is no valid index for an empty
// table.
int HubProfilePort::RandomIndex(int count) { return count > 0 ? engine::Random::Range(0, count) : 0; }

}  // namespace vq::profile
