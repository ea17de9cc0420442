/*
 * Forwards the match's reads and writes to the application hub singleton, or to the fallback_
 * records when there is no hub. The hub is looked up again on each call, so the choice can change
 * between calls. A reference handed out earlier stays with the store it came from.
 */
#include "match/apphub/ApplicationMatchHub.h"

#include "engine/core/Debug.h"
#include "services/backend/BackendService.h"

namespace vq {

ApplicationController* ApplicationMatchHub::Hub() const {
    ApplicationController* hub = ApplicationController::Instance();
    // The error is logged once for the life of this object; warned_ is mutable because const
    // getters come through here too.
    if (!hub && !warned_) {
        warned_ = true;
        engine::Debug::LogError("The match runs without the application hub; its records are the match's own");
    }
    return hub;
}

Player& ApplicationMatchHub::Player1() {
    ApplicationController* hub = Hub();
    // A hub whose player slot is still empty also leads to the fallback record, without a log
    // line, so the two players can come from different stores.
    return hub && hub->Player1 ? *hub->Player1 : fallback_.Player1();
}

Player& ApplicationMatchHub::Player2() {
    ApplicationController* hub = Hub();
    return hub && hub->Player2 ? *hub->Player2 : fallback_.Player2();
}

vq::GameType ApplicationMatchHub::GameType() const {
    ApplicationController* hub = Hub();
    return hub ? hub->GameType : fallback_.GameType();
}

int ApplicationMatchHub::GameThemeId() const {
    ApplicationController* hub = Hub();
    return hub ? hub->GameThemeId : fallback_.GameThemeId();
}

bool& ApplicationMatchHub::IsMonthlyEventGame() {
    ApplicationController* hub = Hub();
    // Returned by reference, so an assignment by the match lands directly in the hub's field.
    return hub ? hub->IsMonthlyEventGame : fallback_.IsMonthlyEventGame();
}

bool& ApplicationMatchHub::IsStrongBot() {
    ApplicationController* hub = Hub();
    return hub ? hub->IsStrongBot : fallback_.IsStrongBot();
}

bool& ApplicationMatchHub::IsSuperStrongBot() {
    ApplicationController* hub = Hub();
    return hub ? hub->IsSuperStrongBot : fallback_.IsSuperStrongBot();
}

bool& ApplicationMatchHub::IsCasualMatchActivated() {
    ApplicationController* hub = Hub();
    return hub ? hub->IsCasualMatchActivated : fallback_.IsCasualMatchActivated();
}

bool& ApplicationMatchHub::IsLoadingCharactersChooseScreen() {
    ApplicationController* hub = Hub();
    return hub ? hub->IsLoadingCharactersChooseScreen : fallback_.IsLoadingCharactersChooseScreen();
}

vq::Tournament& ApplicationMatchHub::Tournament() {
    ApplicationController* hub = Hub();
    return hub ? hub->Tournament : fallback_.Tournament();
}

vq::BattleRoyale& ApplicationMatchHub::BattleRoyale() {
    ApplicationController* hub = Hub();
    return hub ? hub->BattleRoyale : fallback_.BattleRoyale();
}

const std::vector<Character>& ApplicationMatchHub::Characters() const {
    ApplicationController* hub = Hub();
    return hub ? hub->Characters : fallback_.Characters();
}

// Reads the backend singleton and not the hub, so a missing hub neither matters nor is logged
// here; 0 stands for no backend.
int ApplicationMatchHub::FriendOpponentId() const {
    BackendService* backend = BackendService::Instance();
    return backend ? backend->Opponent.id : 0;
}

void ApplicationMatchHub::SaveProfileData() {
    // Without a hub nothing is saved, and the fallback records end with this object.
    if (ApplicationController* hub = Hub()) hub->SaveProfileData();
}

engine::Event<bool>& ApplicationMatchHub::FocusChanged() {
    ApplicationController* hub = Hub();
    // A listener belongs to the event it was added to; one added to the fallback's event is not
    // moved over if a hub appears later.
    return hub ? hub->OnFocus : fallback_.FocusChanged();
}

}  // namespace vq
