#pragma once
// tidemark-server's settings: the network key and the "server" block of a tidemark.json file,
// the same file the game reads. Keys the file lacks take their defaults; a missing network key or
// hash secret is generated and written back into the file, so the game and later runs agree.
#include <cstdint>
#include <string>
#include <vector>

namespace server {

struct ServerConfig {
    std::string netKey;       // "netEncryptKey": 16 visible ASCII characters
    std::string hashSecret;   // "server.hashSecret": keys the HMAC of ID numbers
    int port = 0;             // "server.port"
    std::string database;     // "server.database": the database file; empty = <data>/tidemark-server.db
    int64_t maxSaveBytes = 0;  // "server.maxSaveBytes"
    int64_t maxMiniBytes = 0;  // "server.maxMiniBytes"
    std::string minVersion;   // "server.minVersion": "" = every version may sign in
    std::string advertiseHost;  // "server.advertiseHost": "" = the listening host
    int advertisePort = 0;    // "server.advertisePort": 0 = the listening port
    int listenBacklog = 0;    // "server.listenBacklog"
    int maxConnections = 0;   // "server.maxConnections": open at once, in all
    int maxConnectionsPerPeer = 0;  // "server.maxConnectionsPerPeer": open at once from one address
    int workers = 0;          // "server.workers": request threads; 0 = two per core
    int requestSeconds = 0;   // "server.requestSeconds": first byte to last of one request
    int idleSeconds = 0;      // "server.idleSeconds": a kept-alive connection with nothing to do
    int requestsPerConnection = 0;  // "server.requestsPerConnection"
};

// Reads `path` (creating it when missing). False with `error` naming the file and the key when the
// file is not a JSON object, a value has the wrong kind or range (a cipher key that is not 16
// visible ASCII characters among them), or the file cannot be written.
bool LoadConfig(const std::string& path, ServerConfig& out, std::string& error);

// "1.2.10" against "1.2.9": each part as a number. False when either is not dotted whole numbers.
bool ParseVersion(const std::string& text, std::vector<long>& out);
bool VersionBelow(const std::string& version, const std::string& minimum);

// $XDG_DATA_HOME/tidemark, else $HOME/.local/share/tidemark: the game's persistent data folder.
std::string DefaultDataFolder();

// Temp file beside `path`, fsync, rename over it, fsync the folder.
bool WriteFileAtomic(const std::string& path, const std::string& data, std::string& error);

}  // namespace server
