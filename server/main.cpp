// tidemark-server: the loopback stand-in of the game's entrance and game servers.
#include <malloc.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "common/ServerDefaults.h"
#include "server/FailSwitch.h"
#include "server/GameServer.h"
#include "server/SaveDb.h"
#include "server/ServerConfig.h"

namespace {

// Printed on standard output for --help, and on standard error after a bad option by Usage.
const char* kUsage =
    "usage: tidemark-server [--host H] [--port N] [--data DIR] [--config FILE] [--fail SPEC]...\n"
    "  --host H       address to listen on (default 127.0.0.1)\n"
    "  --port N       port to listen on; 0 picks a free one (default: server.port of the settings)\n"
    "  --data DIR     folder of the database DIR/tidemark-server.db (default: a \"server\" folder\n"
    "                 below the game's persistent data folder)\n"
    "  --config FILE  settings file in the tidemark.json format (default: the game's tidemark.json);\n"
    "                 a missing netEncryptKey or server.hashSecret is generated and written into it\n"
    "  --fail SPEC    MSG=MODE[,MSG=MODE...]: answer MSG (Enter, Login, UploadSaves, DownloadSaves,\n"
    "                 VerifyId or *) badly and store nothing; MODE is status:N, status-text, delay:MS,\n"
    "                 drop, garbage, bad-cipher or http:N\n"
    "When ready it prints \"tidemark-server listening on http://HOST:PORT/\" on standard output.\n"
    "SIGINT and SIGTERM close the database and exit 0.\n";

// Prints the reason and then the full option text, and returns 2 so that main can end with "return
// Usage(...)". Failures after the options have been read return 1 instead.
int Usage(const std::string& why) {
    std::fprintf(stderr, "tidemark-server: %s\n%s", why.c_str(), kUsage);
    return 2;
}

// Walks the path and makes each missing folder from the top down: "/a/b" is tried as "/a", then as
// "/a/b". The count starts at 1 so that a leading slash never yields an empty prefix. True means
// the whole path exists as folders; an empty path is refused.
bool MakeDirs(const std::string& path) {
    if (path.empty()) return false;
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        std::string part = path.substr(0, i);
        struct stat st {};
        if (stat(part.c_str(), &st) == 0) {
            // stat follows links, so a link to a folder counts as a folder; a plain file in the
            // way ends the attempt.
            if (!S_ISDIR(st.st_mode)) return false;
            continue;
        }
        // EEXIST is no failure: another process may have made the folder since the stat. New
        // folders are open to their owner only.
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// Gives "." for "a.json", "/" for "/a.json" and "/x" for "/x/a.json". The result is never empty,
// which MakeDirs would refuse.
std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

// Options come first, then signals, settings, limits, the database and the socket, so that a
// failure in an early step leaves nothing later to undo. The main thread then stays in Listen
// until the server stops.
int main(int argc, char** argv) {
    std::string host = tidemark::ServerDefaults::kHost;
    bool hostGiven = false;
    // -1 stands for "no --port given", because 0 is a valid request for a free port.
    int port = -1;
    std::string dataDir, configPath;
    server::FailSwitches fails;

    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // Null when the option was the last argument.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "--host") {
            const char* v = value();
            if (!v || !*v) return Usage("--host needs an address");
            host = v;
            hostGiven = true;
        } else if (a == "--port") {
            const char* v = value();
            char* end = nullptr;
            long n = v ? std::strtol(v, &end, 10) : -1;
            // The null test comes first because end is set only when strtol ran. "80x" leaves end
            // at the x and is refused, and a number too big for long is clamped by strtol and
            // fails the upper bound.
            if (!v || !*v || *end || n < 0 || n > 65535) return Usage("--port needs a number from 0 to 65535");
            port = static_cast<int>(n);
        } else if (a == "--data") {
            const char* v = value();
            if (!v || !*v) return Usage("--data needs a folder");
            dataDir = v;
        } else if (a == "--config") {
            const char* v = value();
            if (!v || !*v) return Usage("--config needs a file");
            configPath = v;
        } else if (a == "--fail") {
            const char* v = value();
            std::string error;
            if (!v) return Usage("--fail needs MSG=MODE");
            if (!fails.Add(v, error)) return Usage(error);
        } else {
            return Usage("unknown option " + a);
        }
    }

    // Signals go to one waiting thread, not into whatever a request thread is doing.
    sigset_t stopSignals;
    // Threads inherit the mask of the thread that starts them, so the block must be in place
    // before the first one is created. Otherwise SIGTERM could reach a thread with its default
    // action and end the process before the database is closed.
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a socket whose peer has gone would otherwise kill the process; ignored, the write
    // just fails with EPIPE.
    signal(SIGPIPE, SIG_IGN);

    const std::string home = server::DefaultDataFolder();
    if (configPath.empty()) configPath = home + "/tidemark.json";
    // The folder must exist before LoadConfig, which creates the settings file when it is missing.
    if (!MakeDirs(FolderOf(configPath))) {
        std::fprintf(stderr, "tidemark-server: cannot create the folder of %s\n", configPath.c_str());
        return 1;
    }
    server::ServerConfig config;
    std::string error;
    if (!server::LoadConfig(configPath, config, error)) {
        std::fprintf(stderr, "tidemark-server: %s\n", error.c_str());
        return 1;
    }
    if (port < 0) port = config.port;

    // Each open connection is a descriptor: take what the system allows, and keep the cap within it.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        // Read back because setrlimit can fail; the sums below need the limit in force.
        getrlimit(RLIMIT_NOFILE, &files);
        const rlim_t spare = 64;
        if (files.rlim_cur != RLIM_INFINITY && static_cast<rlim_t>(config.maxConnections) + spare > files.rlim_cur) {
            // With a limit of 1024 and maxConnections 2000, the cap becomes 960, which keeps 64
            // descriptors for everything else. At a limit of 128 or less it falls to 1, so the
            // subtraction cannot wrap.
            config.maxConnections = files.rlim_cur > 2 * spare ? static_cast<int>(files.rlim_cur - spare) : 1;
            std::fprintf(stderr, "tidemark-server: warning: only %d open connections fit the descriptor limit\n",
                         config.maxConnections);
        }
    }
    // Request bodies of saves come in whole blocks of memory that go back to the system when freed,
    // so a burst of large uploads does not leave the process at its high-water mark.
    // Below that, freed memory stays with the request threads up to a MB each instead of being
    // handed back and faulted in again on the next request.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Setting either threshold also turns off glibc's own adjustment of them, which would raise
    // the mmap threshold once a large block is freed.
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);

    std::string dbPath;
    // --data wins over server.database. Only when both are absent does the "server" folder below
    // the game's data folder serve.
    if (!dataDir.empty() || config.database.empty()) {
        if (dataDir.empty()) dataDir = home + "/server";
        if (!MakeDirs(dataDir)) {
            std::fprintf(stderr, "tidemark-server: cannot create the data folder %s\n", dataDir.c_str());
            return 1;
        }
        dbPath = dataDir + "/" + tidemark::ServerDefaults::kDatabaseFile;
    } else {
        dbPath = config.database;
        if (!MakeDirs(FolderOf(dbPath))) {
            std::fprintf(stderr, "tidemark-server: cannot create the folder of %s\n", dbPath.c_str());
            return 1;
        }
    }

    server::SaveDb db;
    if (!db.Open(dbPath, error)) {
        std::fprintf(stderr, "tidemark-server: cannot use the database %s\n", error.c_str());
        return 1;
    }
    if (hostGiven && host != tidemark::ServerDefaults::kHost)
        std::fprintf(stderr,
                     "tidemark-server: warning: listening on %s, not loopback; requests are checked by uid only\n",
                     host.c_str());
    if (!fails.empty()) std::fprintf(stderr, "tidemark-server: failure switches are on; those answers store nothing\n");

    server::GameServer game(config, db, std::move(fails));
    // Returns the port really bound, which differs from the one asked for when that was 0; the
    // ready line prints this one.
    int bound = game.Bind(host, port);
    if (bound <= 0) {
        std::fprintf(stderr, "tidemark-server: cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }

    std::atomic<bool> done{false};
    std::thread waiter([&] {
        int sig = 0;
        // sigwait needs the signals blocked, as they have been since before this thread began.
        sigwait(&stopSignals, &sig);
        // stop() before the loop has started would be lost: repeat until it has ended.
        while (!done) {
            game.Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });

    std::printf("tidemark-server listening on http://%s:%d/\n", host.c_str(), bound);
    // Standard output into a pipe is buffered in full, so without the flush a launcher waiting for
    // the ready line would not see it.
    std::fflush(stdout);
    bool ok = game.Listen();
    // Ends the waiter's loop of Stop calls; the join below depends on it.
    done = true;
    db.Close();
    if (!ok) {
        std::fprintf(stderr, "tidemark-server: the listening socket failed\n");
        // Without a signal the waiter still sits in sigwait and a join would hang, while
        // destroying a joinable std::thread would terminate the process.
        waiter.detach();
        return 1;
    }
    waiter.join();
    std::fprintf(stderr, "tidemark-server: stopped\n");
    return 0;
}
