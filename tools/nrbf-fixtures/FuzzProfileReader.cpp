// libFuzzer target: the profile reader must turn any bytes into a profile or a ProfileFileError,
// never a crash, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <span>

#include "app/profile/PlayerFile.h"
#include "app/profile/ProfileFileError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        auto player = vq::PlayerFile::Read(std::span<const uint8_t>(data, size));
        // What was read must write again.
        (void)vq::PlayerFile::Write(*player);
    } catch (const vq::ProfileFileError&) {
    }
    return 0;
}
