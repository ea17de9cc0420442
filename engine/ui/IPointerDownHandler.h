#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by components that react to a pointer going down over them; the event system calls them.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace engine
