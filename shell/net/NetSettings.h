#pragma once
// The client's settings in tidemark.json, with the server block it shares with tidemark-server:
//   "net":    {"entranceUrl": "" (= "http://127.0.0.1:" + server.port + "/"), "timeoutSeconds": 30}
//   "server": {"port", "database", "maxSaveBytes", "maxMiniBytes", "minVersion", "hashSecret",
//              "advertiseHost", "advertisePort"}
// The keys themselves ("netEncryptKey", "dataEncryptKey") belong to DataStore.
#include <cstddef>
#include <string>

class NetSettings {
public:
    NetSettings() = delete;

    static std::string EntranceUrl();
    // The whole exchange; a value that is not a positive number logs a warning and gives 30.
    static float TimeoutSeconds();
    // A reply may carry a whole save (escaped, enciphered, in Base64): twice server.maxSaveBytes.
    static size_t MaxReplyBytes();
};
