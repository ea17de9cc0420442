#pragma once
// Reads one object graph in the binary object-graph format ([MS-NRBF]). The stream is outside
// input: every count and length is bounded by the bytes left, allocation never follows a declared
// length alone, only accepted class names are built, and dangling, duplicate or cyclic
// references are errors (NrbfError). Bytes after the message end are not read.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/nrbf/Value.h"

namespace platform::nrbf {

struct ReadOptions {
    /// Decides which classes may be built; `library` is empty for the system library. Unset accepts all.
    std::function<bool(std::string_view className, std::string_view library)> acceptClass{};
    /// Deepest nesting of inline records.
    int maxDepth = 16;
    /// Array elements in the whole stream.
    size_t maxElements = 1 << 20;
    /// Records with an object id in the whole stream.
    size_t maxObjects = 1 << 20;
    /// Takes the graph's memory in blocks (faster); unset: yes, except in AddressSanitizer builds.
    std::optional<bool> useArena{};
};

struct ReadResult {
    Value root;
    /// Offset just past the message-end record.
    size_t bytesRead = 0;
};

class NrbfReader {
public:
    static ReadResult Read(std::span<const uint8_t> data, const ReadOptions& options = {});
};

}  // namespace platform::nrbf
