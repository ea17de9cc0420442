#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

/// Implemented by components that react to the end of a drag they take; the event system calls them.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
