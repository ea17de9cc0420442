#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/BackendError.h"

namespace platform {

/// Which calls a rule applies to.
struct CallRule {
    /// The operation's name (BackendOperation); empty for every operation.
    std::string Operation;
    /// 0 for every call; N for the Nth call (from 1) of that operation, or of all operations when none is named.
    int Nth = 0;
};

/// Latency and fault injection of a backend client: how long answers take, and which calls fail.
class BackendHarness {
public:
    /// What happens to one call.
    struct Decision {
        std::optional<BackendError> Fault;
        std::chrono::milliseconds Delay{0};
    };

    void SetDefaultDelay(std::chrono::milliseconds delay) { defaultDelay_ = delay; }
    /// Answers of the matching calls take `delay` (the last matching rule wins).
    void DelayCalls(CallRule rule, std::chrono::milliseconds delay);
    /// The matching calls fail with `error` and change nothing. Empty fields are filled in: code
    /// ServiceUnavailable, a short message, and the report made from the operation.
    void FailCalls(CallRule rule, BackendError error = {});
    /// Removes every fault and delay rule (the call counts stay).
    void ClearRules();

    /// Counts one call of `operation` and decides its fate.
    Decision Next(const std::string& operation);
    /// How many calls of `operation` were made (all operations when empty).
    int Calls(const std::string& operation = {}) const;

private:
    bool Matches(const CallRule& rule, const std::string& operation) const;

    std::chrono::milliseconds defaultDelay_{0};
    std::vector<std::pair<CallRule, std::chrono::milliseconds>> delays_;
    std::vector<std::pair<CallRule, BackendError>> faults_;
    std::map<std::string, int> calls_;
    int allCalls_ = 0;
};

}  // namespace platform
