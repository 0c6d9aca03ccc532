#pragma once
// --fail MSG=MODE (MSG one of the five messages or "*"): the server answers that message badly on
// purpose, storing nothing, so the game's failure paths can be driven against the real binary.
//   status:N     {"code":{"code":N},"data":0}
//   status-text  {"code":{"code":"100"},"data":0}
//   delay:MS     waits MS milliseconds, then {"code":{"code":100},"data":0}
//   drop         closes the connection without a reply body
//   garbage      HTTP 200 with a body that is not JSON
//   bad-cipher   status 100 with "data" that no key of ours deciphers
//   http:N       HTTP status N with an HTML body
#include <map>
#include <optional>
#include <string>

namespace server {

struct FailMode {
    enum class Kind { Status, StatusText, Delay, Drop, Garbage, BadCipher, Http };
    Kind kind = Kind::Status;
    int number = 0;  // the status, the HTTP status or the milliseconds
};

class FailSwitches {
public:
    // One or more "MSG=MODE" joined by ","; false with `error` for anything else.
    bool Add(const std::string& spec, std::string& error);
    // The switch of `message`, else the "*" switch, else none.
    std::optional<FailMode> For(const std::string& message) const;
    bool empty() const { return modes_.empty(); }

private:
    std::map<std::string, FailMode> modes_;
};

}  // namespace server
