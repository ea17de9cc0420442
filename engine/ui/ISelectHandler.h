#pragma once

namespace engine {

/// Implemented by components that can be the event system's selected object (text fields, controls).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
