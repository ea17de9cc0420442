/*
 * Sends named milestone events to the attribution SDK and keeps the ids already sent in the
 * player's profile. SendEvent goes through SentIds, which asks the wired Profile callback for the
 * player and makes the list when it is missing; without a player it logs an error and the event is
 * dropped. The SDK is looked up on first use and then kept.
 */
#include "services/attribution/AttributionService.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace vq {

// InitSDK schedules StartInit by this name, so the string here and the one given to Invoke have to
// match.
AttributionService::AttributionService() { BindMethod("StartInit", &AttributionService::StartInit); }

platform::AttributionSdk& AttributionService::Sdk() {
    if (!sdk_) sdk_ = platform::AttributionSdk::Current();
    return *sdk_;
}

void AttributionService::InitSDK(float delay) { Invoke("StartInit", delay); }

void AttributionService::StartInit() { Sdk().Start(); }

List<int>* AttributionService::SentIds() {
    Player* player = profile_.Profile ? profile_.Profile() : nullptr;
    if (!player) {
        engine::Debug::LogError("Attribution: no profile to keep the sent events in");
        return nullptr;
    }
    List<int>& ids = player->TrakingEventsData.UniqueEventsSendIDs;
    if (!ids) ids = NewList<int>();
    return &ids;
}

void AttributionService::CheckEventsInit() { SentIds(); }

void AttributionService::SendEvent(int id, bool isUnique, bool needSave) {
    List<int>* ids = SentIds();
    if (!ids || !isUnique) return;
    auto& sent = **ids;
    if (std::find(sent.begin(), sent.end(), id) != sent.end()) return;
    auto name = EventsList.find(id);
    if (name == EventsList.end()) {
        engine::Debug::LogError("Attribution: no event with id " + std::to_string(id));
        return;
    }
    sent.push_back(id);
    if (needSave && profile_.Save) profile_.Save();
    Sdk().TrackEvent(name->second);
}

void AttributionService::SendTestEvent() { Sdk().TrackEvent("TestEvent"); }

}  // namespace vq
