#pragma once
// Writes one object graph in the binary object-graph format ([MS-NRBF]) the way the base
// library's formatter lays it out: header, library records before their first use, the root,
// then every referenced object once, in first-seen order; value-type objects inline. Ids are
// given in a fixed order, so equal graphs give equal bytes. Repeated class layouts are written
// as references to the first one.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/nrbf/ClassObject.h"

namespace platform::nrbf {

class NrbfWriter {
public:
    /// Throws std::invalid_argument when a value does not fit its declared member type.
    static std::vector<uint8_t> Write(const std::shared_ptr<ClassObject>& root);
};

}  // namespace platform::nrbf
