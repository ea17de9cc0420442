#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The tables of the backend, as both stores make them when missing (SQLite reads BIGINT as its INTEGER).
/// `ticketOrder` declares the tickets' column of insertion order ("rowid BIGSERIAL"), or is empty where the
/// database keeps one of that name itself (SQLite's rowid).
std::string BackendSchema(std::string_view ticketOrder);

}  // namespace platform
