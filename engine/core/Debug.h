#pragma once
// The engine log: information, warning, error and exception entries, to stderr and to any added sink.

#include <exception>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
};

/// An exception that carries an inner one, as the engine's exception log shows it.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::exception_ptr& inner() const { return inner_; }

private:
    std::exception_ptr inner_;
};

class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void LogException(const std::exception& e);
    static void LogException(std::exception_ptr e);

    /// Adds a sink; returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Turns the stderr output on or off (tests keep it quiet).
    static void SetStderrEnabled(bool on);

    /// Text of an exception with its inner chain ("outer ---> inner").
    static std::string Describe(std::exception_ptr e);
};

/// Records every log entry while alive; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return *entries_; }
    /// Messages of the entries of one type, in order.
    std::vector<std::string> Messages(LogType type) const;
    bool Contains(const std::string& fragment) const;
    void Clear() { entries_->clear(); }

private:
    std::shared_ptr<std::vector<LogEntry>> entries_;
    int id_;
};

}  // namespace engine
