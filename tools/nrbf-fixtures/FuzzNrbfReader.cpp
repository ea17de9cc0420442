// libFuzzer target: the general object-graph reader and the stream index must refuse the same
// streams with the same NrbfError, and neither may crash, leak or hit undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/nrbf/NrbfError.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/StreamIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform::nrbf;
    std::span<const uint8_t> bytes(data, size);
    ReadOptions options;
    options.maxDepth = 8;
    options.maxElements = 1 << 16;
    options.maxObjects = 1 << 16;
    std::string graph = "ok", index = "ok";
    try {
        ReadResult r = NrbfReader::Read(bytes, options);
        graph += std::to_string(r.bytesRead);
    } catch (const NrbfError& e) {
        graph = e.what();
    }
    try {
        StreamIndex ix(bytes, options);
        index += std::to_string(ix.BytesRead());
    } catch (const NrbfError& e) {
        index = e.what();
    }
    if (graph != index) {
        std::fprintf(stderr, "the readers disagree:\n  graph: %s\n  index: %s\n", graph.c_str(), index.c_str());
        std::abort();
    }
    return 0;
}
