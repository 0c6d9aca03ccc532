/*
 * Builds the server's settings from built-in defaults and a JSON file, and holds the file and
 * version helpers this needs. LoadConfig reads the file, lets a Reader lay each present value over
 * its default, generates a missing network key or hash secret, and checks the result. Only then
 * does it write the file back, through WriteFileAtomic, and only if something was generated.
 * VersionBelow stands apart from loading and compares dotted versions with the same ParseVersion
 * that checks minVersion.
 */
#include "server/ServerConfig.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "common/Cipher.h"
#include "common/ServerDefaults.h"

namespace server {
namespace {

using nlohmann::json;

// Reads errno as it stands, so call it before another system call can replace it.
std::string Errno(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// A missing file counts as success, with missing set and out untouched, so a first start can go on
// with defaults.
bool ReadWhole(const std::string& path, std::string& out, bool& missing, std::string& error) {
    missing = false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == ENOENT) {
            missing = true;
            return true;
        }
        error = Errno("cannot read", path);
        return false;
    }
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// The value at `key` of `block`, checked against its kind; the fallback when absent.
struct Reader {
    const json& root;
    const std::string& path;
    std::string& error;

    // An empty block means the top level. The block has to be an object, which LoadConfig checks
    // before it makes a Reader.
    const json* Find(const std::string& block, const std::string& key) const {
        const json* b = block.empty() ? &root : nullptr;
        if (!b) {
            auto it = root.find(block);
            if (it == root.end()) return nullptr;
            b = &*it;
        }
        auto it = b->find(key);
        return it == b->end() ? nullptr : &*it;
    }
    std::string Name(const std::string& block, const std::string& key) const {
        return block.empty() ? key : block + "." + key;
    }
    // An absent key returns true and leaves out alone, which is how defaults survive. A key that
    // is present as null is an error, not an absence.
    bool Text(const std::string& block, const std::string& key, std::string& out) const {
        const json* v = Find(block, key);
        if (!v) return true;
        if (!v->is_string()) {
            error = path + ": " + Name(block, key) + " should be a text";
            return false;
        }
        out = v->get<std::string>();
        return true;
    }
    // 8080.0 is refused, as it is not stored as an integer. A value too large for int64_t turns
    // negative in get and fails the lower bound, which holds as long as lo is not negative; the
    // callers pass 0 or 1.
    bool Number(const std::string& block, const std::string& key, int64_t lo, int64_t hi, int64_t& out) const {
        const json* v = Find(block, key);
        if (!v) return true;
        if (!v->is_number_integer() || v->get<int64_t>() < lo || v->get<int64_t>() > hi) {
            error = path + ": " + Name(block, key) + " should be a whole number from " + std::to_string(lo) + " to " +
                    std::to_string(hi);
            return false;
        }
        out = v->get<int64_t>();
        return true;
    }
};

}  // namespace

// Readers of path see the whole old file or the whole new one. The temporary file sits in the same
// folder because rename cannot cross file systems. For the later sync, "conf/a.json" gives the
// folder "conf", "/a.json" gives "/" and "a.json" gives ".".
bool WriteFileAtomic(const std::string& path, const std::string& data, std::string& error) {
    std::string folder = ".";
    if (auto slash = path.rfind('/'); slash != std::string::npos) folder = slash == 0 ? "/" : path.substr(0, slash);
    std::string tmp = path + ".tmp-XXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0) {
        error = Errno("cannot write", path);
        return false;
    }
    size_t done = 0;
    // write may take only part of the data or be interrupted by a signal, so the loop goes on from
    // done.
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // Synced before the rename; otherwise a crash could leave the new name on a file whose data
    // never reached the disk.
    bool ok = done == data.size() && fsync(fd) == 0;
    if (!ok) error = Errno("cannot write", path);
    close(fd);
    if (ok && rename(tmp.c_str(), path.c_str()) != 0) {
        error = Errno("cannot replace", path);
        ok = false;
    }
    if (!ok) {
        unlink(tmp.c_str());
        return false;
    }
    // The rename is an entry in the folder, so the folder is synced as well to make it last
    // through a crash.
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return true;
}

std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative XDG paths are invalid by the base-directory rules.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/tidemark";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tidemark";
}

// "0.10.2" gives 0, 10, 2, while "", "1." and "1..2" are refused. Nine digits at most keep stol in
// range even where long has 32 bits. After false, out may hold the parts read so far.
bool ParseVersion(const std::string& text, std::vector<long>& out) {
    out.clear();
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (part.empty() || part.size() > 9) return false;
        for (char c : part)
            if (c < '0' || c > '9') return false;
        out.push_back(std::stol(part));
        if (dot == std::string::npos) return true;
        start = dot + 1;
    }
}

// An empty or unreadable minimum sets no limit and gives false.
bool VersionBelow(const std::string& version, const std::string& minimum) {
    std::vector<long> v, m;
    if (!ParseVersion(minimum, m)) return false;
    // A version we cannot read cannot show that it is new enough.
    if (!ParseVersion(version, v)) return true;
    // Padding with zeros makes "1.2" equal to "1.2.0"; unpadded, the shorter list would count as
    // lower. Parts compare as numbers, so 0.9 is below 0.10.
    v.resize(std::max(v.size(), m.size()), 0);
    m.resize(v.size(), 0);
    return v < m;
}

bool LoadConfig(const std::string& path, ServerConfig& out, std::string& error) {
    out = ServerConfig{};
    out.port = tidemark::ServerDefaults::kPort;
    out.maxSaveBytes = tidemark::ServerDefaults::kMaxSaveBytes;
    out.maxMiniBytes = tidemark::ServerDefaults::kMaxMiniBytes;
    namespace D = tidemark::ServerDefaults;

    std::string text;
    bool missing = false;
    if (!ReadWhole(path, text, missing, error)) return false;
    json root = json::object();
    if (!missing) {
        // The false turns exceptions off, so bad JSON comes back as a discarded value. root keeps
        // settings this code does not know, and they survive when the file is written back.
        root = json::parse(text, nullptr, false);
        if (root.is_discarded() || !root.is_object()) {
            error = path + ": not a JSON object; fix or remove it";
            return false;
        }
    }
    // Checked first because the Reader and the insertion of hashSecret below both need an object
    // here.
    if (root.contains("server") && !root["server"].is_object()) {
        error = path + ": server should be an object";
        return false;
    }

    Reader r{root, path, error};
    // Numbers are read as int64_t and narrowed to int only after their range check; each upper
    // bound fits an int. The chain stops at the first bad setting, which error then names.
    int64_t port = out.port, advPort = 0, maxSave = out.maxSaveBytes, maxMini = out.maxMiniBytes;
    int64_t backlog = D::kListenBacklog, maxConn = D::kMaxConnections, perPeer = D::kMaxConnectionsPerPeer,
            workers = 0, requestSec = D::kRequestSeconds, idleSec = D::kIdleSeconds,
            perConn = D::kRequestsPerConnection;
    std::string dataKey;
    if (!r.Text("", "netEncryptKey", out.netKey) || !r.Text("", "dataEncryptKey", dataKey) ||
        !r.Text("server", "hashSecret", out.hashSecret) ||
        !r.Number("server", "port", 0, 65535, port) || !r.Text("server", "database", out.database) ||
        !r.Number("server", "maxSaveBytes", 1, int64_t(1) << 30, maxSave) ||
        !r.Number("server", "maxMiniBytes", 1, int64_t(1) << 30, maxMini) ||
        !r.Text("server", "minVersion", out.minVersion) || !r.Text("server", "advertiseHost", out.advertiseHost) ||
        !r.Number("server", "advertisePort", 0, 65535, advPort) ||
        !r.Number("server", "listenBacklog", 1, 65535, backlog) ||
        !r.Number("server", "maxConnections", 1, 100000, maxConn) ||
        !r.Number("server", "maxConnectionsPerPeer", 1, 100000, perPeer) ||
        !r.Number("server", "workers", 0, 1024, workers) ||
        !r.Number("server", "requestSeconds", 1, 3600, requestSec) ||
        !r.Number("server", "idleSeconds", 1, 3600, idleSec) ||
        !r.Number("server", "requestsPerConnection", 1, 1000000, perConn))
        return false;
    out.listenBacklog = static_cast<int>(backlog);
    out.maxConnections = static_cast<int>(maxConn);
    out.maxConnectionsPerPeer = static_cast<int>(perPeer);
    out.workers = static_cast<int>(workers);
    out.requestSeconds = static_cast<int>(requestSec);
    out.idleSeconds = static_cast<int>(idleSec);
    out.requestsPerConnection = static_cast<int>(perConn);
    out.port = static_cast<int>(port);
    out.advertisePort = static_cast<int>(advPort);
    out.maxSaveBytes = maxSave;
    out.maxMiniBytes = maxMini;

    std::vector<long> parts;
    if (!out.minVersion.empty() && !ParseVersion(out.minVersion, parts)) {
        error = path + ": server.minVersion should be dotted whole numbers such as 0.1.0";
        return false;
    }

    bool changed = false;
    // Only an absent key is generated. One that is present is left as it is, so a bad key is
    // reported and not overwritten.
    if (!r.Find("", "netEncryptKey")) {
        out.netKey = tidemark::GenerateKey();
        root["netEncryptKey"] = out.netKey;
        changed = true;
    }
    if (!r.Find("server", "hashSecret")) {
        out.hashSecret = tidemark::RandomHex(32);
        root["server"]["hashSecret"] = out.hashSecret;
        changed = true;
    }
    if (out.netKey.empty() || out.hashSecret.empty()) {
        error = "the system's random source failed";
        return false;
    }
    // Name the setting, never show its value.
    if (!tidemark::AesEcb::IsValidKey(out.netKey)) {
        error = path + ": netEncryptKey must be 16 visible ASCII characters";
        return false;
    }
    // The server enciphers nothing with the data key, but a settings file it shares with the game
    // should not start with a key the game cannot use.
    if (r.Find("", "dataEncryptKey") && !tidemark::AesEcb::IsValidKey(dataKey)) {
        error = path + ": dataEncryptKey must be 16 visible ASCII characters";
        return false;
    }
    if (out.hashSecret.size() < 16) {
        error = path + ": server.hashSecret must be at least 16 characters";
        return false;
    }
    // Last, so a refused configuration leaves the file as it was. A failed write fails the load,
    // because keys that are not on disk would be different at the next start.
    if (changed && !WriteFileAtomic(path, root.dump(2) + "\n", error)) return false;
    return true;
}

}  // namespace server
