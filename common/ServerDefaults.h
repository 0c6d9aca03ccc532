#pragma once
// Defaults of the "server" block of tidemark.json, shared by the game (which writes them into a
// new settings file and derives its entrance address from the port) and by tidemark-server.
#include <cstdint>

namespace tidemark::ServerDefaults {

inline constexpr const char* kHost = "127.0.0.1";
inline constexpr int kPort = 17390;
// One full save and one slot summary as JSON text.
inline constexpr int64_t kMaxSaveBytes = 8 * 1024 * 1024;
inline constexpr int64_t kMaxMiniBytes = 64 * 1024;
// A request carries a save JSON-escaped inside the request, enciphered, in Base64 (x4/3) and
// form-escaped ("+", "/" and "=" take three characters), so the body limit is four times the save
// limit. The client's reply limit is twice the save limit for the same reasons.
inline constexpr int64_t kBodyFactor = 4;
inline constexpr int64_t kReplyFactor = 2;
inline constexpr const char* kDatabaseFile = "tidemark-server.db";
// Connections of tidemark-server: the listen queue, the open connections it keeps at once (in
// all and from one address; past either a new one is closed at once), how long one request may
// take from its first byte to its last (a client dripping its headers is cut then), how long a
// kept-alive connection may sit idle, and how many requests one connection may carry.
inline constexpr int kListenBacklog = 1024;
inline constexpr int kMaxConnections = 1024;
inline constexpr int kMaxConnectionsPerPeer = 256;
inline constexpr int kRequestSeconds = 10;
inline constexpr int kIdleSeconds = 5;
inline constexpr int kRequestsPerConnection = 100;
// The client waits this long for a whole exchange.
inline constexpr int kClientTimeoutSeconds = 30;

}  // namespace tidemark::ServerDefaults
