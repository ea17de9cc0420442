/*
 * Sends log entries to stderr and to the registered sinks. The public log calls end in Emit, which
 * works on one mutex-guarded state, while Describe flattens exception chains into text first.
 * LogCapture is a sink that lives as long as its object and collects entries for later queries.
 */
#include "engine/core/Debug.h"

#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Debug::Sink>> sinks;
    int nextId = 1;
    bool stderrOn = true;
};

LogState& State() {
    // Built on first use, so logging also works from the initialisers of other static objects.
    static LogState s;
    return s;
}

const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    return "";
}

void Emit(LogType type, const std::string& message) {
    LogEntry entry{type, message};
    std::vector<Debug::Sink> sinks;
    {
        std::lock_guard lock(State().mutex);
        if (State().stderrOn) std::cerr << Prefix(type) << message << '\n';
        // Sinks are copied under the lock and called after it is released, so a sink may itself
        // log or add and remove sinks without deadlock. A sink removed meanwhile can still receive
        // this entry.
        for (auto& [id, s] : State().sinks) sinks.push_back(s);
    }
    for (auto& s : sinks) s(entry);
}

}  // namespace

void Debug::Log(const std::string& message) { Emit(LogType::Log, message); }
void Debug::LogWarning(const std::string& message) { Emit(LogType::Warning, message); }
void Debug::LogError(const std::string& message) { Emit(LogType::Error, message); }
void Debug::LogException(const std::exception& e) {
    // Only the text of e is passed on; an inner chain is shown by the exception_ptr overload.
    Emit(LogType::Exception, Describe(std::make_exception_ptr(Exception(e.what(), nullptr))));
}
void Debug::LogException(std::exception_ptr e) { Emit(LogType::Exception, Describe(e)); }

std::string Debug::Describe(std::exception_ptr e) {
    std::string out;
    // Each pass rethrows one link to learn its type and moves on to its inner exception, giving
    // "load failed ---> file missing". A null pointer yields an empty string.
    while (e) {
        std::exception_ptr next;
        try {
            std::rethrow_exception(e);
        } catch (const Exception& ex) {
            out += ex.what();
            next = ex.inner();
        } catch (const std::exception& ex) {
            out += ex.what();
        } catch (...) {
            out += "unknown exception";
        }
        if (next) out += " ---> ";
        e = next;
    }
    return out;
}

int Debug::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids count upwards and are not reused, so a stale id cannot remove a newer sink.
    int id = State().nextId++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Debug::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    auto& v = State().sinks;
    std::erase_if(v, [id](auto& p) { return p.first == id; });
}

void Debug::SetStderrEnabled(bool on) {
    std::lock_guard lock(State().mutex);
    State().stderrOn = on;
}

LogCapture::LogCapture() : entries_(std::make_shared<std::vector<LogEntry>>()) {
    // The sink shares ownership of the list, because a copy held by Emit may still run after the
    // capture is destroyed.
    auto entries = entries_;
    id_ = Debug::AddSink([entries](const LogEntry& e) { entries->push_back(e); });
}

LogCapture::~LogCapture() { Debug::RemoveSink(id_); }

std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::vector<std::string> out;
    for (auto& e : *entries_)
        if (e.type == type) out.push_back(e.message);
    return out;
}

bool LogCapture::Contains(const std::string& fragment) const {
    for (auto& e : *entries_)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
