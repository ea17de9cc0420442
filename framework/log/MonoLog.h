#pragma once
// The framework's channel log. A line prints when its channel, or All, is enabled; only Error and Info are
// enabled at start.

#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vq {

enum class MonoLogChannel { Core = 0, Debug = 1, Info = 2, Error = 3, All = 4, Sound = 5 };

/// "Core", "Debug", "Info", "Error", "All" or "Sound".
std::string_view ToString(MonoLogChannel channel);

class MonoLog {
public:
    static const std::vector<MonoLogChannel>& Channels();
    static void SetChannels(std::vector<MonoLogChannel> channels);

    /// "[HH:mm:ss.fff] Marnoquest [channel]: message", the time in UTC.
    template <class M>
    static void Log(MonoLogChannel channel, const M& message) {
        LogText(channel, Text(message));
    }
    /// "QUARVENT [channel]: message".
    template <class M>
    static void LogWarning(MonoLogChannel channel, const M& message) {
        LogWarningText(channel, Text(message));
    }
    /// An exception "QUARVENT [channel]: message" wrapping the given one; prints when the channel, Error or All
    /// is enabled.
    template <class M>
    static void Log(MonoLogChannel channel, const M& message, std::exception_ptr exception) {
        LogExceptionText(channel, Text(message), std::move(exception));
    }

    static bool IsEnabled(MonoLogChannel channel);
    /// The information line as it prints, for the current UTC time.
    static std::string FormatInfo(MonoLogChannel channel, const std::string& message);

private:
    template <class M>
    static std::string Text(const M& m) {
        if constexpr (std::is_convertible_v<const M&, std::string_view>) {
            return std::string(std::string_view(m));
        } else {
            std::ostringstream ss;
            ss << m;
            return ss.str();
        }
    }
    static void LogText(MonoLogChannel channel, const std::string& message);
    static void LogWarningText(MonoLogChannel channel, const std::string& message);
    static void LogExceptionText(MonoLogChannel channel, const std::string& message, std::exception_ptr e);
};

}  // namespace vq
