#pragma once
// A game of a friend match run by friend-peer in a process of its own, for the end-to-end tests: its JSON lines
// are read from its output as they come.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/realtime/support/RealtimeServerProcess.h"

namespace vq::e2e {

using nlohmann::json;

/// The relay server of a friend match, checking this token.
inline testsupport::RealtimeServerProcess::Settings ServerSettings(const std::string& token) {
    testsupport::RealtimeServerProcess::Settings settings;
    settings.token = token;
    return settings;
}

/// One game run by friend-peer, its JSON lines read from its output.
class PeerProcess {
public:
    PeerProcess(const std::vector<std::string>& args, const std::string& token) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            setenv("VQ_REALTIME_TOKEN", token.c_str(), 1);
            std::vector<std::string> all{FRIEND_PEER};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (auto& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(FRIEND_PEER, argv.data());
            _exit(127);
        }
        close(out[1]);
        fd_ = out[0];
    }
    ~PeerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }

    /// The next line of this event (earlier lines kept in `seen`); none after `seconds` or at the end.
    std::optional<json> Next(const std::string& event, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            for (std::size_t i = read_; i < seen.size(); ++i) {
                if (seen[i].value("event", "") == event) {
                    read_ = i + 1;
                    return seen[i];
                }
                if (seen[i].value("event", "") == "error") return seen[i];
            }
            read_ = seen.size();
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buf[4096];
            const ssize_t n = read(fd_, buf, sizeof buf);
            if (n <= 0) return std::nullopt;
            pending_.append(buf, static_cast<std::size_t>(n));
            for (std::size_t nl; (nl = pending_.find('\n')) != std::string::npos;) {
                const auto line = json::parse(pending_.substr(0, nl), nullptr, false);
                pending_.erase(0, nl + 1);
                if (line.is_object()) seen.push_back(line);
            }
        }
    }
    /// The exit status once the game has ended (-1 when it did not within `seconds`).
    int Exit(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            }
            usleep(20000);
        }
        return -1;
    }

    std::vector<json> seen;

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string pending_;
    std::size_t read_ = 0;
};

}  // namespace vq::e2e
