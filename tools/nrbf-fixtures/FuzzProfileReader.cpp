// libFuzzer target: the profile reader must turn any bytes into a profile or a ProfileFileError,
// never a crash, a leak or undefined behaviour; and it must agree with the general object-graph
// reader (the same profile, or a refusal with the same message).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "PlayerGraph.h"
#include "app/profile/PlayerFile.h"
#include "app/profile/ProfileFileError.h"

namespace {

// The profile in every stored bit, or the refusal.
std::string Outcome(std::shared_ptr<vq::Player> (*read)(std::span<const uint8_t>), std::span<const uint8_t> bytes) {
    try {
        auto player = read(bytes);
        auto stored = vq::graph::Write(*player);
        return "read:" + std::string(stored.begin(), stored.end());
    } catch (const vq::ProfileFileError& e) {
        return std::string("refused:") + e.what();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    std::string direct = Outcome(&vq::PlayerFile::Read, bytes);
    // A file whose shared arrays would multiply past the element limit is refused by this reader
    // alone; the general reader would copy them all.
    if (direct.find("more elements than a profile holds") != std::string::npos) return 0;
    if (direct.rfind("read:", 0) == 0) (void)vq::PlayerFile::Write(*vq::PlayerFile::Read(bytes));  // what was read writes again
    std::string general = Outcome(&vq::graph::Read, bytes);
    if (direct != general) {
        std::fprintf(stderr, "the readers disagree:\n  direct:  %.200s\n  general: %.200s\n", direct.c_str(), general.c_str());
        std::abort();
    }
    return 0;
}
