#pragma once
// Runs the built tidemark-server for a test: a free loopback port, a private data folder, its
// standard error in a log file beside it. Start waits for the "listening" line and reads the port.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

class ServerProcess {
public:
    // A settings file in the tidemark.json format: the network key and a small save limit by default.
    static nlohmann::json Config(const std::string& netKey, nlohmann::json server = nlohmann::json::object()) {
        nlohmann::json s = {{"hashSecret", "test-hash-secret-0123456789"}, {"maxSaveBytes", 64 * 1024}, {"maxMiniBytes", 4096}};
        for (auto it = server.begin(); it != server.end(); ++it) s[it.key()] = it.value();
        return {{"netEncryptKey", netKey}, {"server", s}};
    }

    // `root` holds "data/" (the database folder), "tidemark.json" and "server.log".
    ServerProcess(std::string root, const nlohmann::json& config, std::vector<std::string> extra = {})
        : root_(std::move(root)), extra_(std::move(extra)) {
        eng::Files::MakeDirs(dataDir());
        eng::Files::WriteFileAtomic(configPath(), config.dump(2));
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        if (pid_ > 0) Signal(SIGKILL);
    }

    std::string dataDir() const { return root_ + "/data"; }
    std::string configPath() const { return root_ + "/tidemark.json"; }
    std::string logPath() const { return root_ + "/server.log"; }
    int port() const { return port_; }
    int pid() const { return pid_; }
    std::string host() const { return host_; }
    std::string Log() const {
        std::ifstream in(logPath());
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Starts (again) with --port `port`; false with `error` when no "listening" line came.
    bool Start(std::string* error = nullptr, int port = 0) {
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0) return Fail(error, "pipe failed");
        std::vector<std::string> args = {TIDEMARK_SERVER_PATH, "--port", std::to_string(port), "--data", dataDir(),
                                         "--config", configPath()};
        args.insert(args.end(), extra_.begin(), extra_.end());
        // Everything the child needs is ready before the fork: it only redirects and execs.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int log = open(logPath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            if (log >= 0) dup2(log, 2);
            close(out[0]);
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (log >= 0) close(log);
        close(out[1]);
        std::string line;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p{out[0], POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char buf[256];
            ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            line.append(buf, static_cast<size_t>(n));
        }
        close(out[0]);
        const std::string prefix = "tidemark-server listening on http://";
        size_t at = line.find(prefix);
        size_t colon = at == std::string::npos ? std::string::npos : line.find(':', at + prefix.size());
        if (colon == std::string::npos) {
            Signal(SIGKILL);
            return Fail(error, "no listening line; got \"" + line + "\"; log:\n" + Log());
        }
        host_ = line.substr(at + prefix.size(), colon - at - prefix.size());
        port_ = std::stoi(line.substr(colon + 1));
        return true;
    }

    // Sends `sig` and waits; the exit code, or 128 + the signal that ended it.
    int Signal(int sig) {
        if (pid_ <= 0) return -1;
        kill(pid_, sig);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    static bool Fail(std::string* error, const std::string& why) {
        if (error) *error = why;
        return false;
    }
    std::string root_;
    std::vector<std::string> extra_;
    pid_t pid_ = -1;
    int port_ = 0;
    std::string host_;
};
