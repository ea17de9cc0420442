#pragma once
// Frame times gathered by a figure, and their percentiles.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace vq::bench {

/// Processor time this process used so far, in seconds: steadier than elapsed time on a loaded machine.
inline double ProcessCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    /// Times one call in microseconds and keeps it.
    template <class F>
    void Time(F&& f) {
        const auto t0 = Clock::now();
        f();
        micros_.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    void Add(double micros) { micros_.push_back(micros); }
    /// The p-th fraction (0..1) of the times kept, in microseconds.
    double Percentile(double p) const {
        if (micros_.empty()) return 0;
        std::vector<double> v = micros_;
        const auto k = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
        return v[k];
    }
    std::size_t count() const { return micros_.size(); }

private:
    std::vector<double> micros_;
};

}  // namespace vq::bench
