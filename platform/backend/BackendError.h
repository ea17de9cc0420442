#pragma once

#include <string>

namespace platform {

/// Error codes of the embedded backend.
namespace BackendErrorCode {
inline constexpr int InvalidRequest = 1000;
inline constexpr int NotLoggedIn = 1001;
inline constexpr int AccountNotFound = 1002;
inline constexpr int InvalidDisplayName = 1003;
inline constexpr int NameNotAvailable = 1004;
inline constexpr int StatisticNotFound = 1005;
inline constexpr int QueueNotFound = 1006;
inline constexpr int TicketNotFound = 1007;
inline constexpr int MatchNotFound = 1008;
inline constexpr int AccessDenied = 1009;
inline constexpr int ServiceUnavailable = 1010;
inline constexpr int WrongTitle = 1011;
/// The asked statistic version is not kept (any more, or not yet).
inline constexpr int StatisticVersionNotAvailable = 1277;
}  // namespace BackendErrorCode

/// A failed backend call as the client sees it.
struct BackendError {
    int Code = 0;
    /// Short name of the error ("NameNotAvailable").
    std::string Error;
    /// Text meant for the player ("This name is already taken.").
    std::string ErrorMessage;
    /// The whole report a caller logs: operation, error, code and message.
    std::string Report;

    /// An error with its report made from the operation and the other fields.
    static BackendError Make(const std::string& operation, int code, std::string error, std::string message);
};

}  // namespace platform
