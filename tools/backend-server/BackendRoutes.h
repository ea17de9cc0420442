#pragma once
// The backend server's answer to one HTTP request: one POST address per backend operation, JSON in and out.

#include <string>
#include <string_view>

#include "platform/backend/BackendOperations.h"

namespace backend_server {

/// The parts of an HTTP request the routes read.
struct RouteRequest {
    std::string_view Method;
    std::string_view Target;
    /// The session-ticket header's value (empty when absent).
    std::string_view Session;
    /// The entity-token header's value (empty when absent).
    std::string_view EntityToken;
    std::string_view Body;
};

struct RouteAnswer {
    unsigned Status = 200;
    std::string Body;
    /// One line for the server's log when the request failed (no ticket, token or value in it); empty otherwise.
    std::string Failure;
};

/// Reads the request, calls the operation it names with the caller's credential, and writes the answer.
/// Bad requests get 400 and the store is not called; a call without a credential gets 401.
RouteAnswer Route(platform::BackendOperations& operations, const RouteRequest& request);

/// The HTTP status of a backend error's code.
unsigned StatusOf(int code);

}  // namespace backend_server
