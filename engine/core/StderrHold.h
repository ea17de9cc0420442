#pragma once
// Holds back what libraries write straight to the process's standard error while they start (the video and sound
// systems probe their drivers and print lines of their own): the held text is passed on when the start went well
// and dropped when it failed, since the engine then says what is missing in its own words. One hold at a time,
// on the main thread.

#include <string>

namespace engine {

class StderrHold {
public:
    /// Starts holding; holds nothing when standard error cannot be turned aside.
    StderrHold();
    /// Passes on what is held, unless it was dropped.
    ~StderrHold();
    StderrHold(const StderrHold&) = delete;
    StderrHold& operator=(const StderrHold&) = delete;

    /// Ends the hold and throws the held text away.
    void Drop() { End(false); }
    /// Ends the hold and writes the held text to standard error.
    void Release() { End(true); }
    /// What was held (after the end: what the hold caught).
    const std::string& text() const { return text_; }

private:
    void End(bool passOn);
    int saved_ = -1;
    void* file_ = nullptr;
    std::string text_;
};

}  // namespace engine
