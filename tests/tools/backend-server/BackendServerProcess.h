#pragma once
// The backend server program run for one test in a process of its own, on a free port of 127.0.0.1, its log
// lines in a file.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace backend_server::testing {

class BackendServerProcess {
public:
    /// Runs `program --db store --port 0` and `more` with its standard error in `logFile`, and waits for its
    /// start line. Throws std::runtime_error, with the log, when it does not start within 30 s.
    BackendServerProcess(const std::string& program, const std::string& store, std::filesystem::path logFile,
                         const std::vector<std::string>& more = {})
        : log_(std::move(logFile)) {
        std::vector<std::string> args{program, "--db", store, "--port", "0"};
        args.insert(args.end(), more.begin(), more.end());
        const std::string logName = log_.string();
        pid_ = fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            const int err = open(logName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (err < 0 || dup2(err, STDERR_FILENO) < 0) _exit(126);
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            if (const int port = StartLinePort(Log())) {
                port_ = static_cast<std::uint16_t>(port);
                return;
            }
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        Stop();
        throw std::runtime_error("the backend server did not start: " + Log());
    }
    ~BackendServerProcess() { Stop(); }
    BackendServerProcess(const BackendServerProcess&) = delete;
    BackendServerProcess& operator=(const BackendServerProcess&) = delete;

    std::uint16_t Port() const { return port_; }
    /// The address the games name with --backend-url.
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    /// Everything the server has logged so far.
    std::string Log() const {
        std::ifstream in(log_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    /// Asks the server to stop and waits for it.
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    /// The port of the start line ("... serving ... on http://127.0.0.1:PORT") once it is whole, else 0.
    static int StartLinePort(const std::string& log) {
        const std::string mark = " on http://127.0.0.1:";
        const auto serving = log.find("serving ");
        if (serving == std::string::npos) return 0;
        const auto at = log.find(mark, serving);
        const auto end = at == std::string::npos ? at : log.find('\n', at);
        if (end == std::string::npos) return 0;
        return std::atoi(log.substr(at + mark.size(), end - at - mark.size()).c_str());
    }

    std::filesystem::path log_;
    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace backend_server::testing
