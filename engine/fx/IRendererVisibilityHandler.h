#pragma once

namespace engine {

/// Implemented by components told when a renderer on their object comes into a camera's view or leaves it.
class IRendererVisibilityHandler {
public:
    virtual ~IRendererVisibilityHandler() = default;
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;
};

}  // namespace engine
