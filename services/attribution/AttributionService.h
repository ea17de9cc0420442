#pragma once
// Milestone events for the attribution SDK, each sent at most once per profile: the id is recorded in the
// profile before the event goes out, so a dropped event is never sent twice.

#include <map>
#include <memory>
#include <string>

#include "framework/base/MonoSingleton.h"
#include "platform/attribution/AttributionSdk.h"
#include "services/attribution/AttributionProfile.h"

namespace vq {

class AttributionService : public MonoSingleton<AttributionService> {
public:
    static constexpr bool CanCreateSingleton = false;
    static constexpr bool AddToSingletonsRoot = true;

    AttributionService();

    /// Event id to the name sent.
    const std::map<int, std::string> EventsList = {
        {0, "Registered_Username"}, {1, "Finished_Tutorial"},  {2, "Completed_1_Game"}, {3, "Completed_3_Games"},
        {4, "Reached_20_Trophies"}, {5, "Played_50_Games"},    {6, "Played_100_Games"},
    };

    /// Starts the attribution SDK after `delay` seconds of game time.
    void InitSDK(float delay);
    void StartInit();
    /// Sends milestone event `id` once per profile (with `isUnique`); `needSave` saves the profile at once.
    void SendEvent(int id, bool isUnique, bool needSave);
    /// Gives the profile an empty sent-ids list when it has none.
    void CheckEventsInit();
    /// Sends "TestEvent" straight away, without recording it.
    void SendTestEvent();

    // Wiring ----------------------------------------------------------------------------------------------
    /// The SDK to use; the process-wide one when none is set.
    void SetSdk(std::shared_ptr<platform::AttributionSdk> sdk) { sdk_ = std::move(sdk); }
    void SetProfile(AttributionProfile profile) { profile_ = std::move(profile); }

private:
    platform::AttributionSdk& Sdk();
    /// The profile's sent-ids list, made when missing; none (logged) without a profile.
    List<int>* SentIds();

    std::shared_ptr<platform::AttributionSdk> sdk_;
    AttributionProfile profile_;
};

}  // namespace vq
