/*
 * Decides for each call how long its answer takes and whether it fails, from rules added
 * beforehand. Next first counts the call and then tests the rules against those counts, so it has
 * to run once per call. Counts run from the harness's creation, not from when a rule is added.
 */
#include "platform/backend/BackendHarness.h"

namespace platform {

void BackendHarness::DelayCalls(CallRule rule, std::chrono::milliseconds delay) {
    delays_.emplace_back(std::move(rule), delay);
}

void BackendHarness::FailCalls(CallRule rule, BackendError error) {
    faults_.emplace_back(std::move(rule), std::move(error));
}

void BackendHarness::ClearRules() {
    delays_.clear();
    faults_.clear();
}

bool BackendHarness::Matches(const CallRule& rule, const std::string& operation) const {
    if (!rule.Operation.empty() && rule.Operation != operation) return false;
    if (rule.Nth == 0) return true;
    // Next has already counted this operation, so at() finds its entry.
    return rule.Nth == (rule.Operation.empty() ? allCalls_ : calls_.at(operation));
}

BackendHarness::Decision BackendHarness::Next(const std::string& operation) {
    ++calls_[operation];
    ++allCalls_;
    Decision decision;
    decision.Delay = defaultDelay_;
    // No break here: a later matching rule overwrites an earlier one.
    for (const auto& [rule, delay] : delays_)
        if (Matches(rule, operation)) decision.Delay = delay;
    for (const auto& [rule, error] : faults_) {
        if (!Matches(rule, operation)) continue;
        BackendError e = error;
        if (e.Code == 0) e.Code = BackendErrorCode::ServiceUnavailable;
        if (e.Error.empty()) e.Error = "ServiceUnavailable";
        if (e.ErrorMessage.empty()) e.ErrorMessage = "The backend cannot be reached.";
        if (e.Report.empty()) e.Report = BackendError::Make(operation, e.Code, e.Error, e.ErrorMessage).Report;
        decision.Fault = std::move(e);
        // For faults the first matching rule wins, unlike delays.
        break;
    }
    return decision;
}

int BackendHarness::Calls(const std::string& operation) const {
    if (operation.empty()) return allCalls_;
    auto it = calls_.find(operation);
    return it == calls_.end() ? 0 : it->second;
}

}  // namespace platform
