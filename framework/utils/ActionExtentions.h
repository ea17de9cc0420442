#pragma once
// Calling callbacks that may be missing.

#include <functional>
#include <utility>

namespace vq {

class ActionExtentions {
public:
    /// Calls the callback with the arguments when it is set; a missing one does nothing.
    /// Failures of the callback pass through.
    template <class... Params, class... Args>
    static void SafeInvoke(const std::function<void(Params...)>& invocationTarget, Args&&... args) {
        static_assert(sizeof...(Params) <= 3, "callbacks take up to three arguments");
        if (invocationTarget) invocationTarget(std::forward<Args>(args)...);
    }
};

}  // namespace vq
