#pragma once
// HTTP POST of URL-encoded forms, for the game's own servers only. Requests run one after another
// on a single worker thread; the result comes back on the main thread in a later frame, both as a
// Future (a routine can co_await it) and through an optional callback.
//
// Safety rules kept here rather than by every caller:
//  - only http:// to hosts listed in the setting "http.allowedHosts"; anything else is refused
//    without a request;
//  - a reply body over "http.maxReplyBytes" is a protocol error, never a success;
//  - the timeout covers the whole exchange from the moment of the call (connect, send, read);
//  - request bodies and headers are never logged: they carry the player's secrets;
//  - after Engine::Shutdown nothing is called back.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Coroutine.h"

namespace eng {

struct HttpResult {
    enum class Kind {
        Ok,             // a reply came; `status` and `body` hold it (any status, 404 included)
        ConnectFailed,  // no connection (refused, unreachable, dropped while sending)
        Timeout,        // the whole exchange did not end in time
        ProtocolError,  // a reply that is not HTTP, cut short, or larger than allowed
        Refused,        // never sent: a bad URL, a host not allowed, a bad header
    };
    Kind kind = Kind::ConnectFailed;
    int status = 0;
    std::string body;
    std::string error;  // what went wrong, for logs; never holds the request

    bool ok() const { return kind == Kind::Ok; }
};

const char* ToString(HttpResult::Kind kind);

using HttpFields = std::vector<std::pair<std::string, std::string>>;

class Http {
public:
    using Callback = std::function<void(const HttpResult&)>;
    static constexpr float kDefaultTimeoutSeconds = 30.0f;

    // Main thread only. `fields` become the form body in their order; `headers` are sent as given
    // (Content-Type, Content-Length and Host are Http's own and refused). The reply may come after
    // the caller is gone: a callback that touches a component holds a Ref to it and checks it.
    // `maxReplyBytes` 0 takes the setting http.maxReplyBytes; a caller that expects bigger replies
    // (a save download) says so.
    static Future<HttpResult> PostForm(const std::string& url, const HttpFields& fields, const HttpFields& headers = {},
                                       float timeoutSeconds = kDefaultTimeoutSeconds, Callback callback = {},
                                       size_t maxReplyBytes = 0);

    // application/x-www-form-urlencoded: "a=1&b=x+y%2B"; letters, digits and *-._ stay as they are.
    static std::string FormEncode(const HttpFields& fields);
    static std::string FormEscape(const std::string& text);

    // Allows `host` for the rest of this run besides http.allowedHosts (the game server the
    // entrance named); forgotten at Engine::Shutdown.
    static void AllowHost(const std::string& host);

    // Requests not yet delivered to their caller.
    static size_t pendingCount();
    // Results the worker has finished that wait for the next frame (tests use it to know the
    // reply is in without running a frame).
    static size_t repliesWaiting();
};

}  // namespace eng
