#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by components that react to the mouse wheel over them; the event system calls them.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
