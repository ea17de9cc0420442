#pragma once
// Routines: C++20 coroutines owned by a component. Starting one runs its body at once up to its first wait.
// A routine body is a member function returning Routine that co_awaits one of the waits below.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

class Component;
struct RoutineState;

/// Handle of a started routine; empty when starting failed.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    /// True while the routine has neither finished nor been stopped.
    bool running() const;
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    bool operator==(const Coroutine& o) const { return state_ == o.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

/// Something that completes later (a load, a request); routines can wait for it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
    virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
};

/// Waits until the next frame.
struct NextFrame {};
/// Waits for seconds of scaled game time (0 resumes next frame).
struct WaitForSeconds {
    float seconds;
};
/// Waits for seconds of real (unscaled) time.
struct WaitForSecondsRealtime {
    float seconds;
};
/// Waits until the condition holds (checked once a frame, from the next frame on).
struct WaitUntil {
    std::function<bool()> condition;
};
/// Waits while the condition holds.
struct WaitWhile {
    std::function<bool()> condition;
};
/// Waits until an asynchronous operation is done.
struct WaitForAsync {
    std::shared_ptr<AsyncOperation> operation;
};

namespace detail {
struct WaitSpec {
    enum class Kind { None, NextFrame, Scaled, Real, Until, While, Routine, Async } kind = Kind::None;
    double until = 0;
    std::function<bool()> condition{};
    std::shared_ptr<RoutineState> routine{};
    std::shared_ptr<AsyncOperation> async{};
    long frame = 0;  ///< frame in which the wait began; a wait never ends in that frame
};
}  // namespace detail

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::WaitSpec wait;
        std::exception_ptr exception;
        Component* owner = nullptr;  ///< set when started, for nested routines

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        std::suspend_always await_transform(WaitForAsync w);
        std::suspend_always await_transform(std::shared_ptr<AsyncOperation> op) {
            return await_transform(WaitForAsync{std::move(op)});
        }
        /// Waits for a started routine to end.
        std::suspend_always await_transform(Coroutine c);
        /// Starts a nested routine on the same owner and waits for it to end.
        std::suspend_always await_transform(Routine r);
    };

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    /// Gives up ownership of the coroutine frame.
    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

/// The scheduler's record of one started routine.
struct RoutineState {
    Routine::Handle handle;
    Ref<Component> owner;
    bool running = false;  ///< inside resume right now
    bool stopped = false;
    bool done = false;
    ~RoutineState();
};

}  // namespace engine
