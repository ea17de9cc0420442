/*
 * Filters messages by channel and passes the accepted ones to the engine's debug output. The
 * templates in the class turn messages into strings first; the functions here then test the
 * enabled list, add the prefix and forward the line. That list is one process-wide vector, which
 * SetChannels replaces whole.
 */
#include "framework/log/MonoLog.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Debug.h"
#include "platform/time/DateTime.h"

namespace vq {
namespace {
std::vector<MonoLogChannel>& EnabledChannels() {
    // Built on first use, so a log call made during another file's static initialisation still
    // finds the two defaults.
    static std::vector<MonoLogChannel> channels{MonoLogChannel::Error, MonoLogChannel::Info};
    return channels;
}

bool Has(MonoLogChannel c) {
    auto& v = EnabledChannels();
    return std::find(v.begin(), v.end(), c) != v.end();
}
}  // namespace

std::string_view ToString(MonoLogChannel channel) {
    switch (channel) {
        case MonoLogChannel::Core: return "Core";
        case MonoLogChannel::Debug: return "Debug";
        case MonoLogChannel::Info: return "Info";
        case MonoLogChannel::Error: return "Error";
        case MonoLogChannel::All: return "All";
        case MonoLogChannel::Sound: return "Sound";
    }
    return "Unknown";
}

// Returns a reference to the live list, so a later SetChannels changes what the caller sees.
const std::vector<MonoLogChannel>& MonoLog::Channels() { return EnabledChannels(); }
void MonoLog::SetChannels(std::vector<MonoLogChannel> channels) { EnabledChannels() = std::move(channels); }

bool MonoLog::IsEnabled(MonoLogChannel channel) { return Has(channel) || Has(MonoLogChannel::All); }

std::string MonoLog::FormatInfo(MonoLogChannel channel, const std::string& message) {
    platform::DateTime now = platform::DateTime::UtcNow();
    // A stamp such as "08:05:09.007" takes 12 characters plus the terminator.
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d.%03d", now.Hour(), now.Minute(), now.Second(),
                  now.Millisecond());
    return std::string("[")
        .append(stamp)
        .append("] Marnoquest [")
        .append(ToString(channel))
        .append("]: ")
        .append(message);
}

void MonoLog::LogText(MonoLogChannel channel, const std::string& message) {
    if (!IsEnabled(channel)) return;
    engine::Debug::Log(FormatInfo(channel, message));
}

void MonoLog::LogWarningText(MonoLogChannel channel, const std::string& message) {
    if (!IsEnabled(channel)) return;
    engine::Debug::LogWarning("QUARVENT [" + std::string(ToString(channel)) + "]: " + message);
}

void MonoLog::LogExceptionText(MonoLogChannel channel, const std::string& message, std::exception_ptr e) {
    // With only Error enabled, an exception on Sound still prints, while a plain Sound line does
    // not.
    if (!IsEnabled(channel) && !Has(MonoLogChannel::Error)) return;
    engine::Exception wrapped("QUARVENT [" + std::string(ToString(channel)) + "]: " + message, std::move(e));
    engine::Debug::LogException(std::make_exception_ptr(wrapped));
}

}  // namespace vq
