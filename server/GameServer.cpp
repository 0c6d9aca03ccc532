#include "server/GameServer.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <simdjson.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "common/IdRules.h"
#include "common/JsonText.h"
#include "common/ServerDefaults.h"
#include "server/SaveShape.h"

namespace server {
namespace {

using nlohmann::json;
using ojson = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

std::mutex g_logMutex;

// One line per request: what, how it ended, how big, how long. Never the contents.
void LogRequest(const std::string& message, const std::string& outcome, size_t bytes, Clock::time_point t0) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
    std::lock_guard<std::mutex> lk(g_logMutex);
    std::fprintf(stderr, "tidemark-server: %s %s %zuB %lldms\n", message.c_str(), outcome.c_str(), bytes,
                 static_cast<long long>(ms));
}

// One line per refusal: who, of what, and why in a few words. Never a body, key or token.
void LogRefusal(const std::string& peer, const std::string& what, const std::string& why) {
    std::lock_guard<std::mutex> lk(g_logMutex);
    std::fprintf(stderr, "tidemark-server: refused %s from %s: %s\n", what.c_str(), peer.c_str(), why.c_str());
}

void LogError(const std::string& message, const std::string& what) {
    std::lock_guard<std::mutex> lk(g_logMutex);
    std::fprintf(stderr, "tidemark-server: %s failed inside: %s\n", message.c_str(), what.c_str());
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The one "data" field of the form; none when it is missing, repeated or badly escaped.
std::optional<std::string> DataField(const std::string& body) {
    std::optional<std::string> found;
    size_t start = 0;
    while (start <= body.size()) {
        size_t amp = body.find('&', start);
        std::string_view pair(body.data() + start, (amp == std::string::npos ? body.size() : amp) - start);
        size_t eq = pair.find('=');
        std::string key, value;
        if (!FormDecode(pair.substr(0, eq), key)) return std::nullopt;
        if (key == "data") {
            if (found || eq == std::string_view::npos || !FormDecode(pair.substr(eq + 1), value)) return std::nullopt;
            found = std::move(value);
        }
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return found;
}

bool Text(const json& r, const char* key, std::string& out) {
    auto it = r.find(key);
    if (it == r.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// The member's text where it is, or none.
const std::string* TextRef(const json& r, const char* key) {
    auto it = r.find(key);
    return it != r.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

bool Whole(const json& r, const char* key) {
    auto it = r.find(key);
    return it != r.end() && it->is_number_integer();
}

bool ValidSlot(const std::string& slot) { return slot.size() == 1 && slot[0] >= '1' && slot[0] <= '6'; }

std::string TodayText() {
    auto d = tidemark::IdRules::Today();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

constexpr const char* kMissing = "a member is missing or of the wrong kind";
constexpr const char* kUnsafeName = "the name holds a control or direction character";
constexpr const char* kNoAccount = "no account has that uid";
constexpr const char* kBadSlot = "the slot is not 1 to 6";

// The same bytes as the library's compact dump, strings written in runs.
void AppendJson(std::string& out, const ojson& v) {
    if (v.is_string()) {
        tidemark::AppendJsonString(out, v.get_ref<const std::string&>());
    } else if (v.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first) out += ',';
            first = false;
            tidemark::AppendJsonString(out, it.key());
            out += ':';
            AppendJson(out, it.value());
        }
        out += '}';
    } else if (v.is_array()) {
        out += '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) out += ',';
            AppendJson(out, v[i]);
        }
        out += ']';
    } else {
        out += v.dump(-1, ' ', false, ojson::error_handler_t::replace);
    }
}

// The request object: its members are read only as texts and whole numbers, so a nested value
// keeps only its kind. None for a text that is not a JSON object.
std::optional<json> ReadRequest(const std::string& text) {
    thread_local simdjson::dom::parser parser;
    simdjson::dom::object members;
    if (parser.parse(text.data(), text.size()).get(members) != simdjson::SUCCESS) return std::nullopt;
    json out = json::object();
    for (auto field : members) {
        json& slot = out[std::string(field.key)];
        simdjson::dom::element v = field.value;
        switch (v.type()) {
            case simdjson::dom::element_type::STRING: {
                // Room for simdjson's padding: a save is checked again where it stands, uncopied.
                std::string_view text = v.get_string().value_unsafe();
                std::string kept;
                kept.reserve(text.size() + simdjson::SIMDJSON_PADDING);
                kept.assign(text);
                slot = std::move(kept);
                break;
            }
            case simdjson::dom::element_type::INT64: slot = v.get_int64().value_unsafe(); break;
            case simdjson::dom::element_type::UINT64: slot = v.get_uint64().value_unsafe(); break;
            case simdjson::dom::element_type::DOUBLE: slot = v.get_double().value_unsafe(); break;
            case simdjson::dom::element_type::BOOL: slot = v.get_bool().value_unsafe(); break;
            case simdjson::dom::element_type::NULL_VALUE: slot = nullptr; break;
            case simdjson::dom::element_type::ARRAY: slot = json::array(); break;
            case simdjson::dom::element_type::OBJECT: slot = json::object(); break;
        }
    }
    return out;
}

const std::array<std::string, 5> kMessages{"Enter", "Login", "UploadSaves", "DownloadSaves", "VerifyId"};

// "1.2.3.4" (for the per-address cap) and "1.2.3.4:5678" (for the log).
void PeerText(const sockaddr* sa, std::string& address, std::string& peer) {
    char buf[INET6_ADDRSTRLEN] = "?";
    int port = 0;
    if (sa && sa->sa_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(sa);
        inet_ntop(AF_INET, &in->sin_addr, buf, sizeof buf);
        port = ntohs(in->sin_port);
        address = buf;
        peer = address + ":" + std::to_string(port);
    } else if (sa && sa->sa_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(sa);
        inet_ntop(AF_INET6, &in6->sin6_addr, buf, sizeof buf);
        port = ntohs(in6->sin6_port);
        address = buf;
        peer = "[" + address + "]:" + std::to_string(port);
    } else {
        address = peer = "?";
    }
}

}  // namespace

bool ValidLoginUid(const std::string& uid) {
    std::string_view rest;
    if (uid.rfind("A_", 0) == 0) rest = std::string_view(uid).substr(2);
    else if (uid.rfind("IOS_", 0) == 0) rest = std::string_view(uid).substr(4);
    else return false;
    if (rest.empty() || rest.size() > 128) return false;
    for (unsigned char c : rest)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

size_t CodePoints(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xc0) != 0x80) ++n;
    return n;
}

bool BlankName(const std::string& name) {
    std::string_view s = name;
    while (!s.empty()) {
        if (s[0] == ' ' || s[0] == '\t' || s[0] == '\n' || s[0] == '\r' || s[0] == '\f' || s[0] == '\v') {
            s.remove_prefix(1);
        } else if (s.substr(0, 3) == "\xe3\x80\x80") {  // the ideographic space
            s.remove_prefix(3);
        } else {
            return false;
        }
    }
    return true;
}

bool UnsafeName(const std::string& name) {
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7f) return true;
        // U+202A..U+202E are E2 80 AA..AE; U+2066..U+2069 are E2 81 A6..A9.
        if (c == 0xe2 && i + 2 < name.size()) {
            unsigned char b = static_cast<unsigned char>(name[i + 1]), d = static_cast<unsigned char>(name[i + 2]);
            if ((b == 0x80 && d >= 0xaa && d <= 0xae) || (b == 0x81 && d >= 0xa6 && d <= 0xa9)) return true;
        }
    }
    return false;
}

// Written straight into place: a form field is never longer once decoded. A Base64 field is
// almost all plain characters with a %2B, %2F or %3D every dozen or so.
bool FormDecode(std::string_view in, std::string& out) {
    out.resize(in.size());
    char* const begin = out.data();
    char* o = begin;
    const char* p = in.data();
    const size_t n = in.size();
    size_t i = 0;
    while (i < n) {
#if defined(__SSE2__)
        // Sixteen at a time; the cursor only moves past the plain ones. The store stays inside:
        // the output never runs ahead of the input.
        if (i + 16 <= n) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            unsigned m = static_cast<unsigned>(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('%')), _mm_cmpeq_epi8(v, _mm_set1_epi8('+')))));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), v);
            if (m == 0) {
                o += 16;
                i += 16;
                continue;
            }
            unsigned k = static_cast<unsigned>(__builtin_ctz(m));
            o += k;
            i += k;
        }
#endif
        const char c = p[i];
        if (c == '+') {
            *o++ = ' ';
            ++i;
        } else if (c == '%') {
            if (i + 2 >= n) return false;
            int hi = Hex(p[i + 1]), lo = Hex(p[i + 2]);
            if (hi < 0 || lo < 0) return false;
            *o++ = static_cast<char>(hi * 16 + lo);
            i += 3;
        } else {
            *o++ = c;
            ++i;
        }
    }
    out.resize(static_cast<size_t>(o - begin));
    return true;
}

// One open connection: what the caps and the request deadline need.
struct GameServer::Conn {
    int fd = -1;
    std::string address;  // the per-address cap counts by this
    std::string peer;     // address and port, for the log
    Clock::time_point idleSince;                   // opened, or its last answer done
    std::optional<Clock::time_point> requestSince;  // its request line arrived
    bool answering = false;  // the whole request is in: no deadline while it is answered
    bool counted = false;    // within the caps
    bool cut = false;        // shut down by us; closing
    int requests = 0;
};

// One request being read, and then answered.
struct GameServer::Exchange {
    std::string message;
    std::string body;
    Clock::time_point t0 = Clock::now();
    std::string peer = "?";
    bool close = false;            // the connection's last request
    std::atomic<bool> ready{false};  // `reply` is written (by a handler thread)
    std::string reply;
};

// libmicrohttpd's callbacks, on its request threads.
struct GameServer::Http {
    static GameServer::Conn* ConnOf(MHD_Connection* c) {
        const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        return info ? static_cast<Conn*>(info->socket_context) : nullptr;
    }

    static void Notify(void* cls, MHD_Connection* c, void** socketContext, MHD_ConnectionNotificationCode code) {
        auto* self = static_cast<GameServer*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            auto* conn = new Conn;
            const MHD_ConnectionInfo* fd = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD);
            const MHD_ConnectionInfo* addr = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
            conn->fd = fd ? fd->connect_fd : -1;
            PeerText(addr ? addr->client_addr : nullptr, conn->address, conn->peer);
            conn->idleSince = Clock::now();
            // Replies go out as soon as they are written, never held back for an ACK.
            int one = 1;
            if (conn->fd >= 0) setsockopt(conn->fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            std::string over;
            {
                std::lock_guard<std::mutex> lk(self->connMutex_);
                int& mine = self->perPeer_[conn->address];
                if (self->open_ >= self->config_.maxConnections)
                    over = "too many open connections (" + std::to_string(self->open_) + ")";
                else if (mine >= self->config_.maxConnectionsPerPeer)
                    over = "too many open connections from that address (" + std::to_string(mine) + ")";
                if (!over.empty()) {
                    if (mine == 0) self->perPeer_.erase(conn->address);
                    conn->cut = true;
                    if (conn->fd >= 0) shutdown(conn->fd, SHUT_RDWR);
                } else {
                    ++mine;
                    ++self->open_;
                    conn->counted = true;
                }
                self->conns_.insert(conn);
            }
            if (!over.empty()) LogRefusal(conn->peer, "a connection", over);
            *socketContext = conn;
        } else if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
            auto* conn = static_cast<Conn*>(*socketContext);
            if (!conn) return;
            {
                // Under the lock, before the library closes the socket: the watcher never shuts
                // down a socket number that has been handed to someone else.
                std::lock_guard<std::mutex> lk(self->connMutex_);
                self->conns_.erase(conn);
                if (conn->counted) {
                    --self->open_;
                    auto it = self->perPeer_.find(conn->address);
                    if (it != self->perPeer_.end() && --it->second <= 0) self->perPeer_.erase(it);
                }
            }
            delete conn;
            *socketContext = nullptr;
        }
    }

    // The request line has arrived: the request's own clock starts.
    static void* UriLog(void* cls, const char*, MHD_Connection* c) {
        auto* self = static_cast<GameServer*>(cls);
        if (Conn* conn = ConnOf(c)) {
            std::lock_guard<std::mutex> lk(self->connMutex_);
            conn->requestSince = Clock::now();
        }
        return nullptr;
    }

    static void Completed(void* cls, MHD_Connection* c, void** conCls, MHD_RequestTerminationCode) {
        auto* self = static_cast<GameServer*>(cls);
        delete static_cast<Exchange*>(*conCls);
        *conCls = nullptr;
        if (Conn* conn = ConnOf(c)) {
            std::lock_guard<std::mutex> lk(self->connMutex_);
            conn->answering = false;
            conn->requestSince.reset();
            conn->idleSince = Clock::now();
            ++conn->requests;
        }
    }

    static void Logger(void*, const char* fm, va_list ap) {
        char buf[512];
        std::vsnprintf(buf, sizeof buf, fm, ap);
        size_t n = std::strlen(buf);
        while (n > 0 && (buf[n - 1] == '\n' || buf[n - 1] == '\r')) buf[--n] = '\0';
        std::lock_guard<std::mutex> lk(g_logMutex);
        std::fprintf(stderr, "tidemark-server: http: %s\n", buf);
    }

    static MHD_Result Queue(MHD_Connection* c, unsigned status, const std::string& body, const char* type, bool close) {
        MHD_Response* r =
            MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
        if (!r) return MHD_NO;
        if (type) MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, type);
        if (close) MHD_add_response_header(r, MHD_HTTP_HEADER_CONNECTION, "close");
        MHD_Result ok = MHD_queue_response(c, status, r);
        MHD_destroy_response(r);
        return ok;
    }

    static ssize_t DropBody(void*, uint64_t, char*, size_t) { return MHD_CONTENT_READER_END_WITH_ERROR; }

    static MHD_Result Access(void* cls, MHD_Connection* c, const char* url, const char* method, const char*,
                             const char* upload, size_t* uploadSize, void** conCls) {
        auto* self = static_cast<GameServer*>(cls);
        auto* ex = static_cast<Exchange*>(*conCls);
        const size_t limit = self->BodyLimit();
        if (!ex) {
            // Headers in, body not yet read: refuse what can be refused without reading it.
            // Only POST to one of the five names is served; everything else is a bare 404.
            bool known = std::strcmp(method, MHD_HTTP_METHOD_POST) == 0 && url[0] == '/' &&
                         std::find(kMessages.begin(), kMessages.end(), url + 1) != kMessages.end();
            if (!known) return Queue(c, 404, std::string(), nullptr, false);
            std::unique_ptr<Exchange> fresh = std::make_unique<Exchange>();
            fresh->message = url + 1;
            if (const char* length = MHD_lookup_connection_value(c, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH)) {
                char* end = nullptr;
                errno = 0;
                unsigned long long n = std::strtoull(length, &end, 10);
                if (errno != 0 || end == length || n > limit) {
                    Conn* conn = ConnOf(c);
                    LogRefusal(conn ? conn->peer : "?", fresh->message, "the body is larger than any valid request");
                    LogRequest(fresh->message, "http:413", 0, fresh->t0);
                    return Queue(c, 413, std::string(), nullptr, true);
                }
                fresh->body.reserve(static_cast<size_t>(n));
            }
            *conCls = fresh.release();
            return MHD_YES;
        }
        if (*uploadSize > 0) {
            if (*uploadSize > limit - ex->body.size()) {
                // A chunked body has no length to refuse up front: it is cut here, at the cap.
                Conn* conn = ConnOf(c);
                LogRefusal(conn ? conn->peer : "?", ex->message, "the body is larger than any valid request");
                return MHD_NO;
            }
            ex->body.append(upload, *uploadSize);
            *uploadSize = 0;
            return MHD_YES;
        }
        if (ex->ready) return Queue(c, 200, ex->reply, "application/json", ex->close);  // back from a handler
        // The whole request is in.
        if (Conn* conn = ConnOf(c)) {
            std::lock_guard<std::mutex> lk(self->connMutex_);
            conn->answering = true;
            ex->close = conn->requests + 1 >= self->config_.requestsPerConnection;
            ex->peer = conn->peer;
        }
        if (auto mode = self->fails_.For(ex->message)) {
            int status = 0;
            MHD_Result ok = static_cast<MHD_Result>(self->Fail(*mode, c, status));
            LogRequest(ex->message, "fail:" + std::to_string(status), ex->body.size(), ex->t0);
            return ok;
        }
        // A message that may write waits for its sync on a handler thread, so the connections that
        // share this thread go on meanwhile.
        if (ex->message != "Enter" && ex->message != "DownloadSaves") {
            MHD_suspend_connection(c);
            self->Hand([self, c, ex] {
                self->Respond(*ex);
                ex->ready = true;
                MHD_resume_connection(c);
            });
            return MHD_YES;
        }
        self->Respond(*ex);
        return Queue(c, 200, ex->reply, "application/json", ex->close);
    }
};

void GameServer::Respond(Exchange& ex) {
    const size_t bytes = ex.body.size();
    std::optional<json> request = OpenEnvelope(ex.body);
    // The request is read: its body need not wait for the reply to be sent.
    std::string().swap(ex.body);
    Answer a = request ? Handle(ex.message, *request) : Answer{600, std::nullopt, "the envelope does not open"};
    request.reset();
    ex.reply = Reply(a.data, json(a.status));
    if (a.status != 100 && !a.refusal.empty()) LogRefusal(ex.peer, ex.message, a.refusal);
    LogRequest(ex.message, std::to_string(a.status), bytes, ex.t0);
}

void GameServer::Hand(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lk(jobsMutex_);
        if (!jobsStop_) {
            jobs_.push_back(std::move(job));
            jobsCv_.notify_one();
            return;
        }
    }
    job();  // stopping: no handler thread takes it any more
}

void GameServer::Handlers() {
    std::unique_lock<std::mutex> lk(jobsMutex_);
    while (true) {
        jobsCv_.wait(lk, [this] { return jobsStop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left to answer
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lk.unlock();
        job();
        lk.lock();
    }
}

GameServer::GameServer(const ServerConfig& config, SaveDb& db, FailSwitches fails)
    : config_(config), key_(*tidemark::AesEcb::FromKey(config.netKey)), db_(db), fails_(std::move(fails)) {}

GameServer::~GameServer() {
    Stop();
    if (watcher_.joinable()) watcher_.join();
    if (daemon_) MHD_stop_daemon(daemon_);
    if (listenFd_ >= 0) close(listenFd_);
}

size_t GameServer::BodyLimit() const {
    return static_cast<size_t>(tidemark::ServerDefaults::kBodyFactor * (config_.maxSaveBytes + config_.maxMiniBytes));
}

int GameServer::Bind(const std::string& host, int port) {
    host_ = host;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return port_ = -1;
    int fd = -1;
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) continue;
        int one = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (bind(fd, a->ai_addr, a->ai_addrlen) != 0 || listen(fd, config_.listenBacklog) != 0) {
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) return port_ = -1;
    sockaddr_storage bound{};
    socklen_t len = sizeof bound;
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len);
    port_ = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                              : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    listenFd_ = fd;
    return port_;
}

bool GameServer::Listen() {
    if (listenFd_ < 0) return false;
    {
        std::lock_guard<std::mutex> lk(stopMutex_);
        if (stopping_) return true;
    }
    unsigned workers = static_cast<unsigned>(config_.workers);
    if (workers == 0) workers = std::clamp(2 * std::thread::hardware_concurrency(), 4u, 64u);
    // The library's own cap sits above ours, so that ours sees, logs and closes each one past it.
    const unsigned libraryCap = static_cast<unsigned>(config_.maxConnections) + 64 + 8 * workers;
    // Our own threads accept and hand each connection to one of the library's threads: were the
    // listening socket in every thread's epoll, each new connection would wake them all, and they
    // would all queue on the socket's lock to accept it.
    daemon_ = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_USE_ERROR_LOG | MHD_ALLOW_SUSPEND_RESUME |
            MHD_USE_NO_LISTEN_SOCKET | MHD_USE_ITC,
        0, nullptr, nullptr, &Http::Access, this,
        MHD_OPTION_EXTERNAL_LOGGER, &Http::Logger, this,
        MHD_OPTION_THREAD_POOL_SIZE, workers,
        MHD_OPTION_CONNECTION_LIMIT, libraryCap,
        MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(config_.idleSeconds),
        // At most 32 KB the library takes from the heap; larger pools are mapped and unmapped per connection.
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(32 * 1024),
        MHD_OPTION_NOTIFY_CONNECTION, &Http::Notify, this,
        MHD_OPTION_NOTIFY_COMPLETED, &Http::Completed, this,
        MHD_OPTION_URI_LOG_CALLBACK, &Http::UriLog, this,
        MHD_OPTION_END);
    if (!daemon_) return false;
    // A few accepting threads, so one that the system holds back does not stop new connections;
    // a blocked accept wakes one thread per connection, not all of them.
    for (unsigned i = 0; i < std::min(workers, 4u); ++i) acceptors_.emplace_back([this] { Accept(); });
    watcher_ = std::thread([this] { Watch(); });
    for (unsigned i = 0; i < workers; ++i) handlers_.emplace_back([this] { Handlers(); });
    {
        std::unique_lock<std::mutex> lk(stopMutex_);
        serving_ = true;
        stopCv_.wait(lk, [this] { return stopping_; });
        serving_ = false;
    }
    watcher_.join();
    // A listening socket shut down wakes its accept with an error.
    shutdown(listenFd_, SHUT_RDWR);
    for (auto& t : acceptors_) t.join();
    acceptors_.clear();
    // Every handed-over request is answered and its connection resumed before the daemon goes.
    {
        std::lock_guard<std::mutex> lk(jobsMutex_);
        jobsStop_ = true;
        jobsCv_.notify_all();
    }
    for (auto& t : handlers_) t.join();
    handlers_.clear();
    MHD_stop_daemon(daemon_);
    daemon_ = nullptr;
    close(listenFd_);
    listenFd_ = -1;
    return true;
}

void GameServer::Accept() {
    Clock::time_point lastLine{};
    while (true) {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        int fd = accept4(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            // The library closes the socket itself if it cannot take it.
            MHD_add_connection(daemon_, fd, reinterpret_cast<sockaddr*>(&addr), len);
            continue;
        }
        const int e = errno;
        {
            std::lock_guard<std::mutex> lk(stopMutex_);
            if (stopping_) return;
        }
        if (e == EINTR || e == ECONNABORTED || e == EAGAIN || e == EPROTO) continue;
        // Out of descriptors or memory: wait a little rather than spin, and say so once a second.
        if (Clock::now() - lastLine > std::chrono::seconds(1)) {
            lastLine = Clock::now();
            std::lock_guard<std::mutex> lk(g_logMutex);
            std::fprintf(stderr, "tidemark-server: cannot accept a connection: %s\n", std::strerror(e));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void GameServer::Stop() {
    std::lock_guard<std::mutex> lk(stopMutex_);
    stopping_ = true;
    stopCv_.notify_all();
}

bool GameServer::running() const {
    std::lock_guard<std::mutex> lk(const_cast<std::mutex&>(stopMutex_));
    return serving_;
}

// Cuts every request that has not arrived whole in time. A connection that has sent nothing
// since its last answer is the library's idle timeout's; one that dribbles a request line without
// ever finishing it gets the idle time and then the request time.
void GameServer::Watch() {
    const auto idle = std::chrono::seconds(config_.idleSeconds);
    const auto deadline = std::chrono::seconds(config_.requestSeconds);
    std::unique_lock<std::mutex> stopLock(stopMutex_);
    while (!stopping_) {
        stopCv_.wait_for(stopLock, std::chrono::milliseconds(100));
        if (stopping_) break;
        std::vector<std::string> cut;
        const auto now = Clock::now();
        {
            std::lock_guard<std::mutex> lk(connMutex_);
            for (Conn* conn : conns_) {
                if (conn->cut || conn->answering) continue;
                Clock::time_point since = conn->idleSince + idle;
                if (conn->requestSince && *conn->requestSince < since) since = *conn->requestSince;
                if (now - since <= deadline) continue;
                conn->cut = true;
                if (conn->fd >= 0) shutdown(conn->fd, SHUT_RDWR);
                cut.push_back(conn->peer);
            }
        }
        for (const auto& peer : cut)
            LogRefusal(peer, "a request", "not whole within " + std::to_string(config_.requestSeconds) + " s; cut");
    }
}

std::string GameServer::Reply(const std::optional<ojson>& data, const json& code) {
    std::string out = "{\"code\":{\"code\":" + code.dump() + "},\"data\":";
    if (data) {
        std::string text;
        AppendJson(text, *data);
        std::optional<std::string> enc = key_.Encrypt(text);
        out.reserve(out.size() + (enc ? enc->size() : 0) + 3);
        // Base64 needs no escaping.
        out += '"';
        if (enc) out += *enc;
        out += '"';
    } else {
        out += '0';
    }
    out += '}';
    return out;
}

std::optional<json> GameServer::OpenEnvelope(const std::string& body) {
    std::optional<std::string> field = DataField(body);
    if (!field) return std::nullopt;
    std::optional<std::string> plain = key_.Decrypt(*field);
    if (!plain) return std::nullopt;
    return ReadRequest(*plain);
}

int GameServer::Fail(const FailMode& mode, MHD_Connection* c, int& status) {
    using K = FailMode::Kind;
    status = mode.number;
    switch (mode.kind) {
        case K::Status: return Http::Queue(c, 200, Reply(std::nullopt, json(mode.number)), "application/json", false);
        case K::StatusText: status = 100; return Http::Queue(c, 200, Reply(std::nullopt, json("100")), "application/json", false);
        case K::Delay:
            std::this_thread::sleep_for(std::chrono::milliseconds(mode.number));
            status = 100;
            return Http::Queue(c, 200, Reply(std::nullopt, json(100)), "application/json", false);
        case K::Drop: {
            // Headers may go out, the body never does: the client sees the exchange cut short.
            MHD_Response* r = MHD_create_response_from_callback(MHD_SIZE_UNKNOWN, 1024, &Http::DropBody, nullptr, nullptr);
            if (!r) return MHD_NO;
            MHD_add_response_header(r, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
            MHD_Result ok = MHD_queue_response(c, 200, r);
            MHD_destroy_response(r);
            return ok;
        }
        case K::Garbage: return Http::Queue(c, 200, "\x01<<this is not JSON>>{", "application/json", false);
        case K::BadCipher: {
            status = 100;
            auto other = tidemark::AesEcb::FromKey(tidemark::GenerateKey());
            std::optional<std::string> enc = other ? other->Encrypt("{\"player\":{\"uid\":\"0\"}}") : std::nullopt;
            ojson reply = ojson::object();
            reply["code"] = ojson{{"code", 100}};
            reply["data"] = enc ? *enc : std::string("AAAA");
            return Http::Queue(c, 200, reply.dump(), "application/json", false);
        }
        case K::Http:
            return Http::Queue(c, static_cast<unsigned>(mode.number),
                               "<html><body><h1>" + std::to_string(mode.number) + "</h1></body></html>", "text/html", false);
    }
    return MHD_NO;
}

GameServer::Answer GameServer::Handle(const std::string& message, const json& request) {
    if (message == "Enter") return Enter(request);
    if (message == "Login") return Login(request);
    if (message == "UploadSaves") return Upload(request);
    if (message == "DownloadSaves") return Download(request);
    if (message == "VerifyId") return VerifyId(request);
    return {600, std::nullopt, "no such message"};
}

GameServer::Answer GameServer::Enter(const json& r) {
    std::string chid;
    if (!Whole(r, "uch") || !Text(r, "chid", chid)) return {600, std::nullopt, kMissing};
    std::string ip = config_.advertiseHost;
    if (ip.empty()) ip = host_ == "0.0.0.0" ? "127.0.0.1" : host_;
    ojson data = ojson::object();
    data["ip"] = ip;
    data["port"] = config_.advertisePort ? config_.advertisePort : port_;
    return {100, data, {}};
}

GameServer::Answer GameServer::Login(const json& r) {
    std::string uid, gcid, name, ver;
    if (!Text(r, "uid", uid) || !Whole(r, "uch") || !Text(r, "gcid", gcid) || !Text(r, "name", name) ||
        !Text(r, "ver", ver))
        return {600, std::nullopt, kMissing};
    if (!ValidLoginUid(uid)) return {600, std::nullopt, "the login uid is not valid"};
    if (CodePoints(name) > 64) return {600, std::nullopt, "the name is longer than 64 characters"};
    if (UnsafeName(name)) return {600, std::nullopt, kUnsafeName};
    if (!config_.minVersion.empty() && VersionBelow(ver, config_.minVersion))
        return {608, std::nullopt, "the version is below the minimum"};
    std::string error;
    std::optional<SaveDb::Account> account = db_.SignIn(uid, error);
    std::array<std::string, 6> minis;
    if (!account || !db_.Summaries(account->id, minis, error)) {
        LogError("Login", error);
        return {600, std::nullopt, "the database failed"};
    }
    ojson data = ojson::object();
    data["player"] = ojson{{"uid", account->serverUid}};
    data["uid"] = account->serverUid;
    ojson m = ojson::object();
    for (size_t i = 0; i < minis.size(); ++i) m["mini" + std::to_string(i + 1)] = minis[i];
    data["minis"] = m;
    return {100, data, {}};
}

GameServer::Answer GameServer::Upload(const json& r) {
    std::string uid, slot;
    const std::string* miniText = TextRef(r, "minidata");
    const std::string* saveText = TextRef(r, "savedata");
    if (!Text(r, "uid", uid) || !Whole(r, "uch") || !Text(r, "slot", slot) || !miniText || !saveText)
        return {600, std::nullopt, kMissing};
    const std::string& mini = *miniText;
    const std::string& save = *saveText;
    std::string error;
    std::optional<int64_t> account = db_.FindByServerUid(uid, error);
    if (!account) {
        if (!error.empty()) LogError("UploadSaves", error);
        return {error.empty() ? 301 : 600, std::nullopt, error.empty() ? kNoAccount : "the database failed"};
    }
    if (!ValidSlot(slot)) return {404, std::nullopt, kBadSlot};
    // The whole upload is checked before anything is written: a bad one never replaces a save,
    // and a stored save is one the game's reader takes.
    if (static_cast<int64_t>(save.size()) > config_.maxSaveBytes) return {600, std::nullopt, "the save is over the size limit"};
    if (static_cast<int64_t>(mini.size()) > config_.maxMiniBytes)
        return {600, std::nullopt, "the summary is over the size limit"};
    if (std::string why = SaveShapeProblem(save, Top::Object); !why.empty()) return {600, std::nullopt, "the save is " + why};
    if (std::string why = SaveShapeProblem(mini, Top::ObjectOrNull); !why.empty())
        return {600, std::nullopt, "the summary is " + why};
    if (!db_.PutSlot(*account, slot, save, mini, error)) {
        LogError("UploadSaves", error);
        return {600, std::nullopt, "the database failed"};
    }
    ojson data = ojson::object();
    data["mini"] = mini;
    data["slot"] = slot;
    return {100, data, {}};
}

GameServer::Answer GameServer::Download(const json& r) {
    std::string uid, slot;
    if (!Text(r, "uid", uid) || !Whole(r, "uch") || !Text(r, "slot", slot)) return {600, std::nullopt, kMissing};
    std::string error;
    std::optional<int64_t> account = db_.FindByServerUid(uid, error);
    if (!account) {
        if (!error.empty()) LogError("DownloadSaves", error);
        return {error.empty() ? 301 : 600, std::nullopt, error.empty() ? kNoAccount : "the database failed"};
    }
    if (!ValidSlot(slot)) return {404, std::nullopt, kBadSlot};
    SaveDb::Slot stored;
    switch (db_.GetSlot(*account, slot, stored, error)) {
        case SaveDb::Found::Error: LogError("DownloadSaves", error); return {600, std::nullopt, "the database failed"};
        case SaveDb::Found::No:
            // An empty trial slot starts a fresh trial on the client.
            if (slot != "6") return {302, std::nullopt, "the slot is empty"};
            break;
        case SaveDb::Found::Yes: break;
    }
    ojson data = ojson::object();
    data["saveStr"] = stored.save;
    data["miniStr"] = stored.mini;
    data["slot"] = slot;
    return {100, data, {}};
}

GameServer::Answer GameServer::VerifyId(const json& r) {
    std::string idnum, name;
    if (!Text(r, "idnum", idnum) || !Text(r, "name", name)) return {600, std::nullopt, kMissing};
    if (BlankName(name)) return {600, std::nullopt, "the name is blank"};
    if (UnsafeName(name)) return {600, std::nullopt, kUnsafeName};
    if (tidemark::IdRules::Check(idnum) != tidemark::IdRules::IdCheck::Ok) return {600, std::nullopt, "the ID number does not check"};
    std::optional<int> age = tidemark::IdRules::AgeOn(tidemark::IdRules::BirthDay(idnum), tidemark::IdRules::Today());
    if (!age) return {600, std::nullopt, "the ID number gives no age"};
    // One record per person: a small and a capital x are the same number.
    std::string normal = idnum;
    if (normal.back() == 'x') normal.back() = 'X';
    std::string error;
    if (!db_.PutIdentity(tidemark::HmacSha256Hex(config_.hashSecret, normal), *age, TodayText(), error)) {
        LogError("VerifyId", error);
        return {600, std::nullopt, "the database failed"};
    }
    return {100, std::nullopt, {}};
}

}  // namespace server
