/*
 * Checks what becomes of lines written to standard error while a hold is in place: dropped lines
 * go only into the hold's text, while a released or ended hold passes them on. Each test first
 * points the standard error descriptor at a temporary file, which then stands for the terminal,
 * and creates the hold on top of it. Reading the file puts the real standard error back, so it
 * comes after the last line of the test is written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/core/StderrHold.h"

namespace {

/// Turns the process's standard error into a file for the test's own reading.
class StderrFile {
public:
    StderrFile() : file_(std::tmpfile()) {
        // Flushed first so that text still waiting in the C stream goes to the old target, not
        // into the file.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        ::dup2(::fileno(file_), STDERR_FILENO);
    }
    ~StderrFile() { Restore(); }
    std::string Read() {
        Restore();
        std::string out;
        std::rewind(file_);
        char buf[512];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, file_)) > 0;) out.append(buf, n);
        return out;
    }

private:
    void Restore() {
        // Once restored, saved_ is -1, so the destructor does nothing after Read.
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_ = -1;
};

void Say(const std::string& line) {
    // Both ways a library writes: the C stream and the descriptor itself.
    std::fprintf(stderr, "%s", line.c_str());
    [[maybe_unused]] auto n = ::write(STDERR_FILENO, "\n", 1);
}

}  // namespace

TEST(StderrHold, ADroppedHoldKeepsTheLibrarysLinesOutOfTheTerminal) {
    StderrFile terminal;
    Say("before");
    engine::StderrHold hold;
    Say("ALSA lib pcm.c: Unknown PCM default");
    hold.Drop();
    Say("after");
    EXPECT_EQ(terminal.Read(), "before\nafter\n");
    EXPECT_EQ(hold.text(), "ALSA lib pcm.c: Unknown PCM default\n");
}

TEST(StderrHold, AReleasedOrEndedHoldPassesTheLinesOnInOrder) {
    StderrFile terminal;
    {
        engine::StderrHold hold;
        Say("one");
        hold.Release();
        Say("two");
    }
    {
        engine::StderrHold hold;  // ends with its scope
        Say("three");
    }
    EXPECT_EQ(terminal.Read(), "one\ntwo\nthree\n");
}
