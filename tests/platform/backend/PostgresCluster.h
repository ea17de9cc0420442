#pragma once

// A throwaway PostgreSQL cluster for the store's tests and benchmark: made with initdb in a temporary folder and
// run with pg_ctl on a free port of 127.0.0.1, as an unprivileged user when this program runs as root (the
// server refuses to run as root). A guard process stops and removes the cluster when this program ends in any
// way, a crash or a kill included; the normal end does so itself.

#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <libpq-fe.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/RandomToken.h"

namespace platform::testing {

class PostgresCluster {
public:
    /// The cluster every test of this process shares, started on first use.
    static PostgresCluster& Shared() {
        static PostgresCluster cluster;
        return cluster;
    }

    PostgresCluster() {
        problem_ = Start();
        if (!problem_.empty()) problem_ += ": the PostgreSQL store is not tested here";
    }
    ~PostgresCluster() { Stop(); }
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    bool Running() const { return problem_.empty(); }
    /// Why the cluster is not running.
    const std::string& Problem() const { return problem_; }

    /// A new, empty database of the cluster; answers its connection string (the password comes from
    /// PGPASSWORD, which the cluster sets for this process).
    std::string NewDatabase() {
        const std::string name = "vq_" + std::to_string(++databases_);
        PGconn* admin = PQconnectdb(Url("postgres").c_str());
        std::string error;
        if (PQstatus(admin) != CONNECTION_OK) {
            error = PQerrorMessage(admin);
        } else {
            // The name is this object's own counter, never outside input.
            PGresult* made = PQexec(admin, ("CREATE DATABASE " + name).c_str());
            if (PQresultStatus(made) != PGRES_COMMAND_OK) error = PQresultErrorMessage(made);
            PQclear(made);
        }
        PQfinish(admin);
        if (!error.empty()) throw std::runtime_error("cannot make a test database: " + error);
        return Url(name);
    }

    /// Stops the server and starts it again on the same port; false when it did not come back.
    bool Restart() {
        return Run({pgCtl_, "-D", (folder_ / "data").string(), "-m", "fast", "-w", "-t", "60", "restart"},
                   folder_ / "setup.log") == 0;
    }

    int Port() const { return port_; }
    /// The superuser's password (also in PGPASSWORD).
    const std::string& Password() const { return password_; }

    /// The connection string of a database, without the password.
    std::string Url(const std::string& database) const {
        return "postgresql://vq@127.0.0.1:" + std::to_string(port_) + "/" + database;
    }

private:

    /// The folder of the cluster programs, or empty.
    static std::filesystem::path FindPrograms() {
        std::vector<std::filesystem::path> places{"/usr/lib/postgresql/15/bin"};
        if (const char* path = std::getenv("PATH")) {
            std::stringstream parts(path);
            for (std::string part; std::getline(parts, part, ':');)
                if (!part.empty()) places.emplace_back(part);
        }
        for (const auto& place : places)
            if (access((place / "initdb").c_str(), X_OK) == 0 && access((place / "pg_ctl").c_str(), X_OK) == 0)
                return place;
        return {};
    }

    static int FreePort() {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 0;
        if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        close(s);
        return port;
    }

    /// Runs a program as the cluster's user with its output in `log`; answers its exit code (-1 when it could
    /// not run). `input` (or -1) becomes its standard input and the process gets a session of its own.
    int Run(const std::vector<std::string>& args, const std::filesystem::path& log, int input = -1,
            bool wait = true) {
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const std::string logName = log.string();
        const pid_t child = fork();
        if (child < 0) return -1;
        if (child == 0) {
            // Between fork and exec only plain system calls: the other threads' locks are gone here.
            const int out = open(logName.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            const int in = input >= 0 ? input : open("/dev/null", O_RDONLY);
            if (out < 0 || in < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(out, 2) < 0) _exit(126);
            setsid();
            if (switchUser_ && (setgroups(0, nullptr) != 0 || setgid(gid_) != 0 || setuid(uid_) != 0)) _exit(126);
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (!wait) return 0;
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    std::string Tail(const std::filesystem::path& log) const {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        return all.size() > 600 ? all.substr(all.size() - 600) : all;
    }

    std::string Start() {
        const auto programs = FindPrograms();
        if (programs.empty())
            return "PostgreSQL's initdb and pg_ctl were not found (Debian's postgresql package puts them in "
                   "/usr/lib/postgresql/15/bin)";
        pgCtl_ = (programs / "pg_ctl").string();
        if (geteuid() == 0) {
            // The server refuses to run as root: the cluster belongs to an unprivileged user.
            const passwd* user = getpwnam("nobody");
            if (!user) return "this program runs as root and there is no user \"nobody\" to run the server as";
            switchUser_ = true;
            uid_ = user->pw_uid;
            gid_ = user->pw_gid;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "vq-postgres-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return "cannot make a temporary folder for the cluster";
        folder_ = pattern;
        if (switchUser_ && chown(folder_.c_str(), uid_, gid_) != 0) return "cannot give the cluster folder away";
        StartGuard();

        // The superuser's password: random, written where only the cluster's user reads it.
        password_ = RandomToken::Hex(16);
        const auto passwordFile = folder_ / "password";
        std::ofstream(passwordFile) << password_ << "\n";
        if (switchUser_ && chown(passwordFile.c_str(), uid_, gid_) != 0) return "cannot give the password file away";
        setenv("PGPASSWORD", password_.c_str(), 1);

        const auto log = folder_ / "setup.log";
        const std::string data = (folder_ / "data").string();
        if (Run({(programs / "initdb").string(), "-D", data, "-U", "vq", "-A", "scram-sha-256",
                 "--pwfile=" + passwordFile.string(), "-E", "UTF8", "--locale=C", "--no-sync"},
                log) != 0)
            return "initdb failed: " + Tail(log);
        for (int attempt = 0; attempt < 3; ++attempt) {
            port_ = FreePort();
            const std::string options = "-p " + std::to_string(port_) + " -k " + folder_.string() +
                                        " -c listen_addresses=127.0.0.1 -F -c max_connections=40 "
                                        "-c shared_buffers=16MB -c full_page_writes=off";
            if (Run({pgCtl_, "-D", data, "-l", (folder_ / "server.log").string(), "-w", "-t", "60", "-o", options,
                     "start"},
                    log) == 0) {
                started_ = true;
                return {};
            }
        }
        return "the server did not start: " + Tail(folder_ / "server.log");
    }

    /// A shell, as the cluster's user, that waits until this process closes the pipe (or dies), then stops the
    /// server at once and removes the folder.
    void StartGuard() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        Run({"/bin/sh", "-c", "cat >/dev/null; \"$1\" -D \"$2/data\" -m immediate -w stop; rm -rf \"$2\"", "guard",
             pgCtl_, folder_.string()},
            "/dev/null", ends[0], false);
        close(ends[0]);
        guard_ = ends[1];
    }

    void Stop() {
        if (started_) Run({pgCtl_, "-D", (folder_ / "data").string(), "-m", "fast", "-w", "stop"}, "/dev/null");
        if (!folder_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(folder_, ec);
        }
        if (guard_ >= 0) close(guard_);
    }

    std::string problem_;
    std::string password_;
    std::filesystem::path folder_;
    std::string pgCtl_;
    bool switchUser_ = false;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    int port_ = 0;
    bool started_ = false;
    int guard_ = -1;
    int databases_ = 0;
};

}  // namespace platform::testing
