/*
 * Builds an error together with its one-line report, such as "GetMatch failed: MatchNotFound
 * (1008): No such match."
 */
#include "platform/backend/BackendError.h"

namespace platform {

BackendError BackendError::Make(const std::string& operation, int code, std::string error, std::string message) {
    BackendError e;
    e.Code = code;
    e.Error = std::move(error);
    e.ErrorMessage = std::move(message);
    // Reads the fields because the parameters were moved from above.
    e.Report = operation + " failed: " + e.Error + " (" + std::to_string(code) + "): " + e.ErrorMessage;
    return e;
}

}  // namespace platform
