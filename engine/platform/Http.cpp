/*
 * Sends form posts from the main thread through a single worker thread, so requests go out one
 * after another in the order they were posted. `PostForm` checks the request and queues a job; the
 * worker performs it with httplib and leaves the result in a block guarded by a mutex. `Drain`,
 * run in the update phase, matches results to waiting requests by id, gives up on those past their
 * deadline and fulfils promises and callbacks on the main thread. A refused request takes the same
 * delivery path without reaching the worker. A reset stops the worker and forgets the waiting
 * requests; the next accepted post starts a new one.
 */
#include "engine/platform/Http.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = HttpResult::Kind;

constexpr int kDefaultMaxReplyBytes = 8 * 1024 * 1024;
// How long shutdown waits for a request that will not let go before leaving it behind.
constexpr auto kShutdownWait = std::chrono::milliseconds(1000);

// Serves both as the registered defaults and as the host list to fall back on when the configured
// one is malformed.
const nlohmann::json& Defaults() {
    static const nlohmann::json d = {
        {"http", {{"allowedHosts", {"127.0.0.1", "localhost"}}, {"maxReplyBytes", kDefaultMaxReplyBytes}}}};
    return d;
}

// ---- worker side ----------------------------------------------------------------------------

struct Job {
    uint64_t id = 0;
    std::string host;
    int port = 80;
    std::string path;
    std::string body;
    httplib::Headers headers;
    // Counted from the `PostForm` call, so time spent behind other jobs in the queue uses up the
    // limit too.
    Clock::time_point deadline;
    size_t maxBytes = kDefaultMaxReplyBytes;
};

struct Finished {
    uint64_t id;
    HttpResult result;
};

// Shared with the worker, which holds it too: a worker left behind at shutdown never touches
// anything that is gone.
struct Shared {
    // Guards the queue, the results, `exited`, `client` and `current`. `stopping` and `abandoned`
    // are atomic because the transfer callbacks read them without the lock.
    std::mutex m;
    std::condition_variable wake;
    std::condition_variable exitedCv;
    std::deque<Job> jobs;
    std::vector<Finished> done;
    bool exited = false;
    std::atomic<bool> stopping{false};
    std::atomic<uint64_t> abandoned{0};  // the in-flight job the main thread has given up on
    httplib::Client* client = nullptr;   // of the job in flight, so it can be cut off
    // Id of the job the worker holds, 0 when it holds none. Real ids start at 1, so 0 cannot match
    // a request here or in `abandoned`.
    uint64_t current = 0;
};

HttpResult Failure(Kind kind, std::string why) {
    HttpResult r;
    r.kind = kind;
    r.error = std::move(why);
    return r;
}

// The floor of 1000 microseconds keeps a spent time limit from becoming a zero or negative
// timeout. 2.5 s is split into 2 s and 500000 us. These limits apply to single socket operations,
// so the total time needs the separate deadline checks.
void SetTimeouts(httplib::Client& c, Clock::duration left) {
    long long us = std::max<long long>(1000, std::chrono::duration_cast<std::chrono::microseconds>(left).count());
    auto sec = static_cast<time_t>(us / 1000000);
    auto usec = static_cast<time_t>(us % 1000000);
    c.set_connection_timeout(sec, usec);
    c.set_read_timeout(sec, usec);
    c.set_write_timeout(sec, usec);
}

// When `dropped` comes back true the returned result means nothing and must not be passed on: the
// main thread has given up on the job or is shutting down.
HttpResult Perform(const Job& job, Shared& sh, bool& dropped) {
    if (Clock::now() >= job.deadline) return Failure(Kind::Timeout, "the time limit passed while it waited its turn");
    httplib::Client cli(job.host, job.port);
    cli.set_keep_alive(false);
    // A little past the deadline: a socket timeout that fires a hair early must not pass for a
    // broken reply. The deadline itself is checked below and by the main thread.
    SetTimeouts(cli, job.deadline - Clock::now() + std::chrono::milliseconds(100));
    {
        // Testing `stopping` and publishing the client happen under one lock. Shutdown therefore
        // either finds a client to cut off or is noticed here before anything is sent.
        std::lock_guard<std::mutex> lk(sh.m);
        if (sh.stopping) {
            dropped = true;
            return {};
        }
        sh.client = &cli;
    }
    // A callback that returns false merely makes httplib report a failed send; this keeps the
    // reason so the right failure can be given afterwards.
    enum class Abort { None, TooBig, Late, Stopped } abort = Abort::None;
    auto keepGoing = [&] {
        if (sh.stopping || sh.abandoned == job.id) abort = Abort::Stopped;
        else if (Clock::now() >= job.deadline) abort = Abort::Late;
        return abort == Abort::None;
    };
    std::string body;
    httplib::Request req;
    req.method = "POST";
    req.path = job.path;
    req.headers = job.headers;
    req.set_header("Content-Type", "application/x-www-form-urlencoded");
    req.body = job.body;
    req.response_handler = [&](const httplib::Response& res) {
        // An announced size over the limit ends the request before the body is read. A number too
        // large for the type is read as its maximum, so it exceeds the limit as well.
        if (res.has_header("Content-Length")) {
            std::string v = res.get_header_value("Content-Length");
            char* end = nullptr;
            unsigned long long n = std::strtoull(v.c_str(), &end, 10);
            if (end == v.c_str() || n > job.maxBytes) {
                abort = Abort::TooBig;
                return false;
            }
        }
        return keepGoing();
    };
    req.content_receiver = [&](const char* data, size_t n, uint64_t, uint64_t) {
        // Needed even after the header check, since a reply may come without a length. The
        // subtraction cannot wrap because `body` never grows past the limit: with a limit of 100
        // and 90 bytes held, 10 more pass and 11 end the transfer.
        if (n > job.maxBytes - body.size()) {
            abort = Abort::TooBig;
            return false;
        }
        body.append(data, n);
        return keepGoing();
    };
    req.progress = [&](uint64_t, uint64_t) { return keepGoing(); };

    httplib::Response res;
    httplib::Error err = httplib::Error::Success;
    bool ok = cli.send(req, res, err);
    {
        std::lock_guard<std::mutex> lk(sh.m);
        // The client is a local of this function, so the pointer is withdrawn under the lock
        // before the object goes away.
        sh.client = nullptr;
    }
    // The order of these checks decides what is reported. Being stopped outranks everything, then
    // size, then time, so even a complete reply that arrives past the deadline is a timeout.
    if (sh.stopping || sh.abandoned == job.id || abort == Abort::Stopped) {
        dropped = true;
        return {};
    }
    if (abort == Abort::TooBig)
        return Failure(Kind::ProtocolError, "reply larger than " + std::to_string(job.maxBytes) + " bytes");
    if (abort == Abort::Late || Clock::now() >= job.deadline)
        return Failure(Kind::Timeout, "no complete reply within the time limit");
    if (ok) {
        HttpResult r;
        // Ok means that an HTTP reply arrived in full, whatever its status; a 404 or 500 is Ok
        // too, and the caller must look at `status`.
        r.kind = Kind::Ok;
        r.status = res.status;
        r.body = std::move(body);
        return r;
    }
    switch (err) {
        case httplib::Error::Connection: return Failure(Kind::ConnectFailed, "cannot connect");
        case httplib::Error::ConnectionTimeout: return Failure(Kind::Timeout, "connecting took too long");
        case httplib::Error::Write: return Failure(Kind::ConnectFailed, "the connection broke while sending");
        case httplib::Error::Read: return Failure(Kind::ProtocolError, "the reply is not HTTP or was cut short");
        default: return Failure(Kind::ProtocolError, httplib::to_string(err));
    }
}

// Holds its own share of the block by value, so the block lives at least as long as the thread.
void WorkerMain(std::shared_ptr<Shared> sh) {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lk(sh->m);
            sh->wake.wait(lk, [&] { return sh->stopping || !sh->jobs.empty(); });
            // Stopping wins over queued jobs, so nothing new starts during shutdown.
            if (sh->stopping) break;
            job = std::move(sh->jobs.front());
            sh->jobs.pop_front();
            // Set under the same lock that takes the job off the queue, so the main thread finds
            // an unfinished job either in the queue or here, not in between.
            sh->current = job.id;
        }
        bool dropped = false;
        HttpResult r;
        // An exception leaving a thread's function would end the whole process, so it becomes a
        // failed result instead.
        try {
            r = Perform(job, *sh, dropped);
        } catch (const std::exception& e) {
            r = Failure(Kind::ProtocolError, e.what());
        }
        std::lock_guard<std::mutex> lk(sh->m);
        sh->current = 0;
        if (!dropped && !sh->stopping) sh->done.push_back({job.id, std::move(r)});
    }
    std::lock_guard<std::mutex> lk(sh->m);
    // The waiting side joins the thread once it sees this, so it must come after all other work.
    sh->exited = true;
    sh->exitedCv.notify_all();
}

// ---- main thread side -----------------------------------------------------------------------

struct Pending {
    uint64_t id = 0;
    std::string url;  // printable, for logs
    Promise<HttpResult> promise;
    Http::Callback callback;
    Clock::time_point deadline;
    float timeout = 0;
    uint64_t frame = 0;  // frame of the call: delivery waits for a later one
    // False for a refused request, which has no job and no meaningful deadline.
    bool sent = false;
    // Set once: the first result stands, be it a reply, a timeout or a refusal.
    std::optional<HttpResult> result;
};

struct State {
    std::shared_ptr<Shared> shared;
    std::thread worker;
    std::vector<Pending> pending;
    uint64_t nextId = 0;
    bool hooked = false;
};

// Never destroyed: the exit guard below still needs it while statics go away.
State& S() {
    static State* s = new State;
    return *s;
}

void StopWorker(State& st, bool atExit) {
    if (!st.shared) return;
    // Taking the block out of the state lets a later `PostForm` start afresh with a new block and
    // thread, even if the old worker is still finishing with this one.
    std::shared_ptr<Shared> sh = std::move(st.shared);
    bool exited = false;
    {
        std::unique_lock<std::mutex> lk(sh->m);
        sh->stopping = true;
        sh->jobs.clear();
        sh->wake.notify_all();
        // Cut the connection off, again and again: the first try may land before the socket exists.
        auto until = Clock::now() + kShutdownWait;
        while (!(exited = sh->exited) && Clock::now() < until) {
            if (sh->client) sh->client->stop();
            // Waiting releases the lock, which the worker needs to withdraw its client and report
            // its exit. Within the one second limit this makes an attempt about every 20 ms.
            sh->exitedCv.wait_for(lk, std::chrono::milliseconds(20));
        }
    }
    // Joining a worker that has not exited could block without limit, so it is detached. One or
    // the other has to happen: assigning a new thread over a joinable one terminates the program.
    if (st.worker.joinable()) {
        if (exited) st.worker.join();
        else st.worker.detach();
    }
    if (!exited && !atExit) Log::Warning("Http: a request was still running at shutdown; it is left to end on its own");
}

// Stops the worker when the process ends without an engine reset. Nothing is logged on this path.
struct ExitGuard {
    ~ExitGuard() { StopWorker(S(), true); }
} g_exitGuard;

// Cuts the address to 200 bytes and masks control characters, so a strange one cannot break up or
// swamp the log.
std::string Printable(const std::string& url) {
    std::string out = url.substr(0, 200);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

// The promise is fulfilled before the callback runs, so a callback that looks at the future finds
// it set.
void Deliver(Pending& p) {
    const HttpResult& r = *p.result;
    if (r.ok()) Log::Debug("Http: POST ", p.url, " -> ", r.status, " (", r.body.size(), " bytes)");
    else Log::Warning("Http: POST ", p.url, " -> ", ToString(r.kind), ": ", r.error);
    p.promise.Set(r);
    if (p.callback) p.callback(r);
}

void Drain() {
    State& st = S();
    if (st.shared) {
        Shared& sh = *st.shared;
        std::lock_guard<std::mutex> lk(sh.m);
        for (auto& f : sh.done) {
            auto it = std::find_if(st.pending.begin(), st.pending.end(), [&](auto& p) { return p.id == f.id; });
            // A result whose request is no longer waiting, or already has one, is discarded.
            if (it != st.pending.end() && !it->result) it->result = std::move(f.result);
        }
        sh.done.clear();
        // The deadline is kept here too, so a server that drips bytes cannot stretch it.
        auto now = Clock::now();
        for (auto& p : st.pending) {
            if (p.result || !p.sent || now < p.deadline) continue;
            p.result = Failure(Kind::Timeout, "no complete reply within " + std::to_string(p.timeout) + " s");
            // For the job in flight, its id is marked before the socket is closed, so the worker,
            // when the send fails, sees that the job was abandoned and reports nothing. A job
            // still queued is just taken out.
            if (sh.current == p.id) {
                sh.abandoned = p.id;
                if (sh.client) sh.client->stop();
            } else {
                sh.jobs.erase(std::remove_if(sh.jobs.begin(), sh.jobs.end(), [&](auto& j) { return j.id == p.id; }),
                              sh.jobs.end());
            }
        }
    }
    const uint64_t frame = Time::frameCount();
    std::vector<Pending> due;
    for (auto it = st.pending.begin(); it != st.pending.end();) {
        // A post made in frame 10 is delivered in frame 11 at the earliest, even when its result
        // is there at once, so callers can rely on the callback coming later.
        if (it->result && frame > it->frame) {
            due.push_back(std::move(*it));
            it = st.pending.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks may post again; they see a consistent list.
    for (auto& p : due) Deliver(p);
}

// `hooked` and `nextId` outlast a reset, so the steps are registered once and ids are not used
// again for a new worker.
void Hook() {
    State& st = S();
    if (st.hooked) return;
    st.hooked = true;
    Engine::AddSystem(FramePhase::Update, Drain);
    Engine::AddResetHook([] {
        State& s = S();
        StopWorker(s, false);
        s.pending.clear();  // their callbacks are dropped unheard
    });
}

std::vector<std::string>& ExtraHosts() {
    static std::vector<std::string> hosts;
    return hosts;
}

// Defaults go in before each Settings::Init, which the harness runs right after Engine::Shutdown.
const bool kDefaultsHooked = [] {
    Engine::AddResetHook([] {
        Settings::AddDefaults(Defaults());
        ExtraHosts().clear();
    });
    return true;
}();

struct Url {
    std::string host;
    int port = 80;
    std::string path;
};

bool ParseUrl(const std::string& url, Url& out, std::string& why) {
    // A space or line break would split the request line, so such an address is refused and not
    // escaped.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
            why = "the address holds spaces or characters outside ASCII";
            return false;
        }
    const std::string scheme = "http://";
    // The scheme may be written in either case, since the address is lowered for the comparison.
    if (url.size() < scheme.size() ||
        !std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) { return a == std::tolower(b); })) {
        why = "only http:// addresses are allowed";
        return false;
    }
    if (url.find('#') != std::string::npos) {
        why = "the address holds a fragment";
        return false;
    }
    size_t start = scheme.size();
    // The host part ends at the first slash or question mark. For `LocalHost:8080` followed by
    // `?x=1` the result is host `localhost`, port 8080 and path `/?x=1`.
    size_t end = url.find_first_of("/?", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string rest = end == std::string::npos ? std::string() : url.substr(end);
    if (authority.find_first_of("@[]") != std::string::npos) {
        why = "user names and IPv6 literals are not allowed in the address";
        return false;
    }
    size_t colon = authority.find(':');
    out.host = authority.substr(0, colon);
    if (colon != std::string::npos) {
        std::string port = authority.substr(colon + 1);
        // The limit of five digits is tested before the conversion, so `std::stoi` cannot overflow
        // and throw. A second colon lands in the port text and fails the digit test.
        if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), ::isdigit) ||
            std::stoi(port) < 1 || std::stoi(port) > 65535) {
            why = "bad port \"" + port + "\"";
            return false;
        }
        out.port = std::stoi(port);
    }
    if (out.host.empty() ||
        !std::all_of(out.host.begin(), out.host.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; })) {
        why = "bad host name";
        return false;
    }
    std::transform(out.host.begin(), out.host.end(), out.host.begin(), [](char c) { return std::tolower(c); });
    out.path = rest.empty() ? "/" : (rest[0] == '?' ? "/" + rest : rest);
    return true;
}

// Expects a lower-case host and matches whole names: an entry does not cover its subdomains. The
// setting is read on each call, so a change applies to the next post.
bool HostAllowed(const std::string& host) {
    static const char* kKey = "http.allowedHosts";
    const nlohmann::json* list = Settings::Find(kKey);
    bool valid = list && list->is_array() &&
                 std::all_of(list->begin(), list->end(), [](const nlohmann::json& h) { return h.is_string(); });
    if (list && !valid) Log::Warning("Settings: ", kKey, " should be a list of host names; only the defaults apply");
    // An empty list is valid and leaves just the hosts added through `AllowHost`. The defaults
    // apply when the setting is absent or malformed.
    const nlohmann::json& use = valid ? *list : Defaults()["http"]["allowedHosts"];
    for (const auto& h : use) {
        std::string allowed = h.get<std::string>();
        std::transform(allowed.begin(), allowed.end(), allowed.begin(), [](char c) { return std::tolower(c); });
        if (allowed == host) return true;
    }
    return std::find(ExtraHosts().begin(), ExtraHosts().end(), host) != ExtraHosts().end();
}

bool HeaderOk(const std::pair<std::string, std::string>& h, std::string& why) {
    static const char* kOwn[] = {"content-type", "content-length", "host", "transfer-encoding"};
    std::string lower = h.first;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return std::tolower(c); });
    if (lower.empty() || !std::all_of(lower.begin(), lower.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
        })) {
        why = "bad header name \"" + Printable(h.first) + "\"";
        return false;
    }
    for (const char* own : kOwn)
        if (lower == own) {
            why = "header " + h.first + " is set by Http itself";
            return false;
        }
    // The explicit length of 3 makes the zero byte part of the searched set; without it the
    // literal would end before that byte.
    if (h.second.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
        why = "header " + h.first + " has a line break in its value";
        return false;
    }
    return true;
}

// Zero or a negative setting falls back to the default, as the conversion would turn a negative
// number into a huge limit.
size_t MaxReplyBytes() {
    int n = Settings::GetInt("http.maxReplyBytes", kDefaultMaxReplyBytes);
    if (n > 0) return static_cast<size_t>(n);
    Log::Warning("Settings: http.maxReplyBytes must be positive; using ", kDefaultMaxReplyBytes);
    return kDefaultMaxReplyBytes;
}

}  // namespace

const char* ToString(HttpResult::Kind kind) {
    switch (kind) {
        case Kind::Ok: return "ok";
        case Kind::ConnectFailed: return "connection failed";
        case Kind::Timeout: return "timeout";
        case Kind::ProtocolError: return "protocol error";
        case Kind::Refused: return "refused";
    }
    return "?";
}

std::string Http::FormEscape(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so bytes from 0x80 up give valid table indexes. `a b&c` becomes `a+b%26c`, since
    // `&` is 0x26.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Names and values are escaped apart, so a `&` or `=` inside them cannot be taken for a separator.
// The fields a=1 and b="x y" give `a=1&b=x+y`.
std::string Http::FormEncode(const HttpFields& fields) {
    std::string out;
    for (const auto& [k, v] : fields) {
        if (!out.empty()) out += '&';
        out += FormEscape(k) + "=" + FormEscape(v);
    }
    return out;
}

Future<HttpResult> Http::PostForm(const std::string& url, const HttpFields& fields, const HttpFields& headers,
                                  float timeoutSeconds, Callback callback, size_t maxReplyBytes) {
    Hook();
    State& st = S();
    Pending p;
    p.id = ++st.nextId;
    p.url = Printable(url);
    p.callback = std::move(callback);
    p.frame = Time::frameCount();
    p.timeout = timeoutSeconds;
    // Taken before `p` is moved into the waiting list.
    Future<HttpResult> future = p.promise.future();

    Url parsed;
    std::string why;
    // Infinity and NaN are turned away here because the deadline below could not be computed from
    // them.
    bool ok = std::isfinite(timeoutSeconds) && timeoutSeconds > 0;
    if (!ok) why = "the timeout must be a positive number of seconds";
    if (ok) ok = ParseUrl(url, parsed, why);
    if (ok && !HostAllowed(parsed.host)) {
        why = "host " + parsed.host + " is not in http.allowedHosts";
        ok = false;
    }
    for (size_t i = 0; ok && i < headers.size(); ++i) ok = HeaderOk(headers[i], why);
    if (!ok) {
        // A refusal is stored as a ready result, so the caller hears of it through the future and
        // callback like any other failure, and not from inside this call.
        p.result = Failure(Kind::Refused, why);
        st.pending.push_back(std::move(p));
        return future;
    }

    Job job;
    job.id = p.id;
    job.host = parsed.host;
    job.port = parsed.port;
    job.path = parsed.path;
    job.body = FormEncode(fields);
    for (const auto& [k, v] : headers) job.headers.emplace(k, v);
    job.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
    // Zero means the caller sets no limit of its own and the configured one applies.
    job.maxBytes = maxReplyBytes > 0 ? maxReplyBytes : MaxReplyBytes();
    p.deadline = job.deadline;
    p.sent = true;

    if (!st.shared) {
        st.shared = std::make_shared<Shared>();
        st.worker = std::thread(WorkerMain, st.shared);
    }
    {
        std::lock_guard<std::mutex> lk(st.shared->m);
        st.shared->jobs.push_back(std::move(job));
    }
    st.shared->wake.notify_one();
    Log::Debug("Http: POST ", p.url, " sent");
    // The worker may be done before this line runs; its result then waits in `done` until the next
    // `Drain`, which shares this thread.
    st.pending.push_back(std::move(p));
    return future;
}

// The name is lowered to match what `ParseUrl` produces, and a repeated one is stored once. The
// entry lasts until the next engine reset.
void Http::AllowHost(const std::string& host) {
    std::string lower = host;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return std::tolower(c); });
    if (std::find(ExtraHosts().begin(), ExtraHosts().end(), lower) == ExtraHosts().end()) ExtraHosts().push_back(lower);
}

size_t Http::pendingCount() { return S().pending.size(); }

// Counts refusals and timeouts held for delivery as well as worker results that `Drain` has yet to
// collect.
size_t Http::repliesWaiting() {
    State& st = S();
    size_t n = 0;
    for (auto& p : st.pending)
        if (p.result) ++n;
    if (st.shared) {
        std::lock_guard<std::mutex> lk(st.shared->m);
        n += st.shared->done.size();
    }
    return n;
}

}  // namespace eng
