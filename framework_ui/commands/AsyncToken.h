#pragma once
// Completion tokens: a command's callers add responders; when the command finishes each responder gets one
// call, its result callback on success and its fault callback (when set) on failure.

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "framework_ui/commands/CommandFwd.h"

namespace OrvaneGames::Core {

template <class T>
struct Responder {
    Responder(std::function<void(T*)> result, std::function<void(T*)> fault = {})
        : result(std::move(result)), fault(std::move(fault)) {}
    std::function<void(T*)> result;
    /// May be empty: the responder then ignores a failure.
    std::function<void(T*)> fault;
};

template <class T>
class AsyncToken {
public:
    explicit AsyncToken(T* command = nullptr) : _command(command) {}
    virtual ~AsyncToken() = default;

    void AddResponder(Responder<T> responder) { _responders.push_back(std::move(responder)); }
    /// The subject handed to every callback.
    T* Subject() const { return _command; }
    std::size_t ResponderCount() const { return _responders.size(); }

    /// For the framework: every result callback in the order added, then the list is emptied.
    void FireResponse() { Fire(true); }
    /// For the framework: every fault callback that is set, in order, then the list is emptied.
    void FireFault() { Fire(false); }

protected:
    template <class>
    friend class MonoCommand;
    void SetSubject(T* command) { _command = command; }

private:
    /// Every responder is called even when one throws; the list is emptied first, so each is called once, and
    /// the first error is raised again after the last callback.
    void Fire(bool success) {
        std::vector<Responder<T>> responders = std::exchange(_responders, {});
        std::exception_ptr first;
        for (Responder<T>& r : responders) {
            const std::function<void(T*)>& callback = success ? r.result : r.fault;
            if (!callback) continue;
            try {
                callback(_command);
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
        if (first) std::rethrow_exception(first);
    }

    std::vector<Responder<T>> _responders;
    T* _command;
};

}  // namespace OrvaneGames::Core
