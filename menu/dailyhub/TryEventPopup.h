#pragma once
// The try-an-event popup of the menu's chain: one of the current daily events, drawn at random, with its
// countdown; it closes itself when the events end. Its card opens the event like a card of the hub.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "menu/daily/DailyEvents.h"
#include "menu/dailyhub/DailyEventItem.h"

namespace vq::Daily {

class HubScreensPort;

class TryEventPopup : public engine::Component {
public:
    TryEventPopup();

    engine::Ref<DailyEventItem> EventItem;
    std::shared_ptr<DailyEvents> Events;
    HubScreensPort* Port = nullptr;

    /// Shows a random stored event; nothing opens without one.
    void Open();
    void Close();

    bool isEventsTimerActive = false;
    int id = -1;

    void Update() override;
};

}  // namespace vq::Daily
