/*
 * Forks a child that becomes node through exec, and reads the first line of its stdout over a pipe
 * to learn that it listens and on which port. The constructor starts the server and the destructor
 * kills it; in between, a test may stop and start it, or freeze and thaw it with signals. pid_
 * tells whether there is a child, while port_ outlives a stop, so clients find a restarted server
 * where it was.
 */
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

/// The friend-match relay server (tools/realtime-server) run by node for one test, on 127.0.0.1.
class RealtimeServerProcess {
public:
    struct Settings {
        std::string token = "test-token";
        std::uint16_t port = 0;  ///< 0: a free port, read back from the server
        int pingIntervalMs = 25000;
        int pingTimeoutMs = 20000;
        /// The server program run by node; empty: the relay.
        std::string script;
    };

    explicit RealtimeServerProcess(Settings settings) : settings_(std::move(settings)) { Start(); }
    ~RealtimeServerProcess() { Stop(); }
    RealtimeServerProcess(const RealtimeServerProcess&) = delete;
    RealtimeServerProcess& operator=(const RealtimeServerProcess&) = delete;

    std::uint16_t Port() const { return port_; }

    /// Starts the server again on the port it had.
    void Start() {
        if (pid_ > 0) return;
        const std::string script = settings_.script.empty()
                                           ? std::string(VQ_SOURCE_DIR) + "/tools/realtime-server/server.js"
                                           : settings_.script;
        const std::string modules = std::string(VQ_SOURCE_DIR) + "/tools/realtime-server/node_modules";
        if (access(modules.c_str(), F_OK) != 0) {
            throw std::runtime_error("the realtime server's node packages are missing: run scripts/setup");
        }
        // port_ is 0 until the first successful start, so that run takes the port from the
        // settings and later ones repeat the port that was read back. The strings must stay alive
        // until exec, since argv only points into them.
        std::vector<std::string> args = {"node",
                                         script,
                                         "--host",
                                         "127.0.0.1",
                                         "--port",
                                         std::to_string(port_ ? port_ : settings_.port),
                                         "--token",
                                         settings_.token,
                                         "--ping-interval",
                                         std::to_string(settings_.pingIntervalMs),
                                         "--ping-timeout",
                                         std::to_string(settings_.pingTimeoutMs)};
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execvp("node", argv.data());
            // Reached only when exec fails. _exit leaves without running the exit handlers or
            // flushing the buffers inherited from the test process.
            _exit(127);
        }
        // With the parent's write end closed, a child that dies early gives end of file at once
        // instead of a wait of 15 seconds.
        close(out[1]);
        const std::string line = ReadLine(out[0], std::chrono::seconds(15));
        close(out[0]);
        const auto colon = line.rfind(':');
        if (line.rfind("listening on ", 0) != 0 || colon == std::string::npos) {
            // When Start throws out of the constructor the destructor does not run, so the child
            // must be ended here.
            Stop();
            throw std::runtime_error("realtime server did not start: \"" + line + "\"");
        }
        port_ = static_cast<std::uint16_t>(std::stoi(line.substr(colon + 1)));
    }

    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGCONT);
        kill(pid_, SIGKILL);
        // Reaps the child, so it leaves no zombie and is gone before a restart asks for its port.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

    /// Freezes the server: its sockets stay open but it sends nothing, pings included.
    void Pause() { kill(pid_, SIGSTOP); }
    void Resume() { kill(pid_, SIGCONT); }

private:
    // Reads byte by byte up to a newline, which is dropped. At end of file or at the deadline it
    // returns what has come so far, and the caller checks it.
    static std::string ReadLine(int fd, std::chrono::milliseconds limit) {
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            // A negative timeout would make poll wait without end, so the remainder is raised to
            // at least 1 ms. A timeout or an interrupted call goes back to the deadline check.
            if (poll(&p, 1, static_cast<int>(std::max<long long>(left.count(), 1))) <= 0) continue;
            char c;
            if (read(fd, &c, 1) != 1) break;
            if (c == '\n') return line;
            line += c;
        }
        return line;
    }

    Settings settings_;
    std::uint16_t port_ = 0;
    pid_t pid_ = -1;
};

}  // namespace testsupport
