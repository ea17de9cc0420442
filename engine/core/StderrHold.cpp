/*
 * Points the standard error descriptor at a temporary file, then restores it and reads back what
 * was caught. A non-null file_ marks an active hold.
 */
#include "engine/core/StderrHold.h"

#include <unistd.h>

#include <cstdio>

namespace engine {

StderrHold::StderrHold() {
    std::FILE* f = std::tmpfile();
    if (!f) return;
    // Text buffered earlier must reach the real standard error before the switch.
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ < 0 || ::dup2(::fileno(f), STDERR_FILENO) < 0) {
        if (saved_ >= 0) ::close(saved_);
        saved_ = -1;
        std::fclose(f);
        return;
    }
    file_ = f;
}

StderrHold::~StderrHold() { End(true); }

void StderrHold::End(bool passOn) {
    if (!file_) return;
    auto* f = static_cast<std::FILE*>(file_);
    // Cleared first, so the destructor does nothing after Drop or Release.
    file_ = nullptr;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
    // Writes through the duplicated descriptor moved the shared file position to the end.
    std::rewind(f);
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text_.append(buf, n);
    std::fclose(f);
    if (passOn && !text_.empty()) {
        std::fwrite(text_.data(), 1, text_.size(), stderr);
        std::fflush(stderr);
    }
}

}  // namespace engine
