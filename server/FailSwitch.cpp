/*
 * Turns the --fail text into a map from message name to failure mode, and finds the mode for a
 * request. Add splits and checks the entries, with ParseMode and Int reading the part after "=".
 * GameServer calls For on its request threads without a lock, so the map has to be complete before
 * serving starts.
 */
#include "server/FailSwitch.h"

#include <array>
#include <charconv>

namespace server {
namespace {

// The names GameServer serves, plus the wildcard. A new message has to be added here and in the
// error text of Add as well.
const std::array<std::string, 6> kTargets{"Enter", "Login", "UploadSaves", "DownloadSaves", "VerifyId", "*"};

// The whole text must be a number within the bounds: "12x", "+5" and an empty text fail, and out
// then keeps its value.
bool Int(const std::string& text, long lo, long hi, int& out) {
    long v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size() || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

// The colon alone decides whether there is an argument, so "drop:" is refused just as "status" is.
// The kind is set before its number is checked; out counts only when the result is true.
bool ParseMode(const std::string& text, FailMode& out) {
    auto colon = text.find(':');
    std::string name = text.substr(0, colon);
    std::string arg = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    bool hasArg = colon != std::string::npos;
    using K = FailMode::Kind;
    if (name == "status" && hasArg) return out.kind = K::Status, Int(arg, -999999999, 999999999, out.number);
    if (name == "delay" && hasArg) return out.kind = K::Delay, Int(arg, 0, 600000, out.number);
    if (name == "http" && hasArg) return out.kind = K::Http, Int(arg, 200, 599, out.number);
    if (hasArg) return false;
    if (name == "status-text") return out.kind = K::StatusText, true;
    if (name == "drop") return out.kind = K::Drop, true;
    if (name == "garbage") return out.kind = K::Garbage, true;
    if (name == "bad-cipher") return out.kind = K::BadCipher, true;
    return false;
}

}  // namespace

bool FailSwitches::Add(const std::string& spec, std::string& error) {
    size_t start = 0;
    while (true) {
        size_t comma = spec.find(',', start);
        // "Enter=drop,*=delay:500" gives two entries. A trailing comma leaves an empty last entry,
        // which has no "=" and is refused.
        std::string one = spec.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t eq = one.find('=');
        std::string target = one.substr(0, eq);
        FailMode mode;
        bool known = false;
        for (const auto& t : kTargets) known |= t == target;
        if (eq == std::string::npos || !known || !ParseMode(one.substr(eq + 1), mode)) {
            error = "bad --fail \"" + one + "\": want MSG=MODE with MSG one of Enter, Login, UploadSaves, DownloadSaves, "
                    "VerifyId or *, and MODE status:N, status-text, delay:MS, drop, garbage, bad-cipher or http:N";
            return false;
        }
        // A target given twice keeps its later mode.
        modes_[target] = mode;
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

std::optional<FailMode> FailSwitches::For(const std::string& message) const {
    auto it = modes_.find(message);
    // The message's own entry wins over "*" in whatever order they were given.
    if (it == modes_.end()) it = modes_.find("*");
    if (it == modes_.end()) return std::nullopt;
    return it->second;
}

}  // namespace server
