#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace platform::nrbf {

/// Throws NrbfError("reference cycle") when the references among the top-level records (from,
/// to; both below `records`) go round in a cycle. Records only reach other records through
/// references, so this is the check for a cycle of objects.
void CheckAcyclic(size_t records, std::vector<std::pair<int, int>>& references);

}  // namespace platform::nrbf
