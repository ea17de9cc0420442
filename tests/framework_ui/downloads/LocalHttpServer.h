/*
 * Forks a python3 child with its standard output on a pipe, and blocks the constructor until the
 * first line, the port number, arrives.
 */
#pragma once
// Starts test_server.py on a free local port for the life of the object.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>

class LocalHttpServer {
public:
    LocalHttpServer() {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = fork();
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // a test that dies takes its server along
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, STDERR_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::string script = std::string(VQ_SOURCE_DIR) + "/tests/framework_ui/downloads/test_server.py";
            execlp("python3", "python3", script.c_str(), static_cast<char*>(nullptr));
            // Reached only when execlp fails. The exit closes the pipe, so the parent reads end of
            // file and throws.
            _exit(127);
        }
        // While the parent held this end open, a child that died early would leave fgets waiting
        // forever.
        close(out[1]);
        FILE* in = fdopen(out[0], "r");
        char line[32] = {};
        if (!in || !fgets(line, sizeof line, in)) throw std::runtime_error("the test server did not start");
        fclose(in);
        port_ = std::stoi(line);
    }
    ~LocalHttpServer() {
        kill(pid_, SIGTERM);
        // Reaps the child, so no zombie process is left behind.
        waitpid(pid_, nullptr, 0);
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};
