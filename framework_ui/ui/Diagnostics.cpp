/*
 * Counts frames and reads allocator totals to build the text and colour of the diagnostic lines.
 */
#include "framework_ui/ui/Diagnostics.h"

#include <malloc.h>

#include <charconv>

#include "engine/core/Time.h"

namespace OrvaneGames::UI::Diagnostics {

DiagnosticAttribute::DiagnosticAttribute(DiagnosticColor color) {
    Style.textColor = color == DiagnosticColor::White ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 1, 1);
}

void FPSCounterAttribute::OnStart() { timeA = engine::Time::timeSinceLevelLoad(); }

void FPSCounterAttribute::OnUpdate() {
    int count = fps + 1;
    float now = engine::Time::timeSinceLevelLoad();
    if (now - timeA > 1.0f) {
        lastFPS = count;
        timeA = now;
        count = 0;
    }
    fps = count;
    // 45 counted frames at time scale 0.5 give 22.5, which is not above 30, so the line turns red.
    // This replaces the constructor's colour on each update.
    Style.textColor = engine::Time::timeScale() * lastFPS > 30 ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1);
}

std::string FPSCounterAttribute::ToString() const {
    char buffer[32];
    float rate = engine::Time::timeScale() * static_cast<float>(lastFPS);
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, rate);
    return "FPS:" + std::string(buffer, end);
}

std::string MemoryCounterAttribute::ToString() const {
    struct mallinfo2 info = mallinfo2();
    // Blocks that glibc maps separately are counted only in hblkhd, so both fields are summed. The
    // division below rounds down: 3.9 MiB reads as 3.
    std::size_t bytes = info.uordblks + info.hblkhd;
    return std::to_string(bytes / 1048576);
}

}  // namespace OrvaneGames::UI::Diagnostics
