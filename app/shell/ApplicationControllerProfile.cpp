// The hub's profile operations, over the profile store: the local file, saving with the cloud copy, and
// completing profiles of older versions.

#include "app/profile/ProfileStore.h"
#include "app/shell/ApplicationController.h"
#include "services/backend/BackendService.h"

namespace vq {

void ApplicationController::LoadProfileData() {
    LoadingData = true;
    ProfileStore store;
    player1DataPath = store.player1DataPath().string();
    ProfileStore::Loaded loaded = store.LoadProfileData(Characters, gameVersion);
    Player1 = loaded.Player1;
    Player2 = loaded.Player2;
}

bool ApplicationController::SaveProfileData() {
    if (!Player1) return false;
    return ProfileStore().SaveProfileData(*Player1, [](const std::string& json) {
        if (BackendService* backend = BackendService::Instance()) backend->SaveProfile(json);
    });
}

bool ApplicationController::CheckConnectionState() const { return ProfileStore::CheckConnectionState(); }

void ApplicationController::InitTrophyRoomData() {
    if (Player1) ProfileStore::InitTrophyRoomData(*Player1);
}

void ApplicationController::CompleteOlderProfile() {
    if (Player1) ProfileStore::CompleteOlderProfile(*Player1, Characters);
}

}  // namespace vq
