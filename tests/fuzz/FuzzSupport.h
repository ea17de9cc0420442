#pragma once
// What the fuzz targets share: a failed property ends the run as a crash, so libFuzzer keeps the input.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace fuzz {

/// Stops the run when `holds` is false: what was read and written again did not read back the same.
inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    std::abort();
}

/// A folder of this process's own under the temporary folder, emptied for every input.
inline std::filesystem::path FreshFolder(const char* name) {
    static const auto root = [name] {
        auto folder =
            std::filesystem::temp_directory_path() / ("vq-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }();
    for (const auto& entry : std::filesystem::directory_iterator(root)) std::filesystem::remove_all(entry.path());
    return root;
}

inline std::string_view Text(const unsigned char* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Reads `text` with `read`, which throws `Refused` for what it does not take; what it takes must write, with
/// `write`, text that reads again and writes the same text.
template <class Refused, class Read, class Write>
void RequireRoundTrip(std::string_view text, Read read, Write write) {
    std::string written;
    try {
        written = write(read(text));
    } catch (const Refused&) {
        return;
    }
    try {
        Require(write(read(written)) == written, "what was written reads back the same");
    } catch (const Refused&) {
        Require(false, "what was written reads again");
    }
}

/// A decoded clip holds whole frames of samples within [-1, 1].
template <class Decoded>
void RequireSound(const Decoded& result) {
    if (!result.ok()) return;
    Require(result.pcm.channels > 0 && result.pcm.sampleRate > 0, "a decoded clip has channels and a rate");
    Require(result.pcm.samples.size() % static_cast<size_t>(result.pcm.channels) == 0, "whole frames");
    for (float s : result.pcm.samples) Require(std::isfinite(s) && std::fabs(s) <= 1.0f, "samples in [-1, 1]");
}

}  // namespace fuzz
