/*
 * Turns a request into enciphered text and an HTTP reply into checked JSON. ReadReply tests in a
 * fixed order, HTTP status, JSON object, nested code, then "data", and the first failed test ends
 * the reading with a reason. StatusOf brings the number and text forms of a status to one int,
 * which is written back into the reply as text. Nothing is kept between calls; the key comes in
 * with each one.
 */
#include "shell/net/NetProtocol.h"

#include <limits>

namespace {

using nlohmann::json;

// Reads 100, "100" and "0100" all as 100. `value` is set only on true and `why` only on false; a
// minus sign is accepted in a number but not in text.
bool StatusOf(const json& code, int& value, std::string& why) {
    if (code.is_number_integer()) {
        auto v = code.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            why = "status out of range";
            return false;
        }
        value = static_cast<int>(v);
        return true;
    }
    if (code.is_string()) {
        const std::string& text = code.get_ref<const std::string&>();
        if (text.empty()) {
            why = "empty status text";
            return false;
        }
        for (char c : text)
            if (c < '0' || c > '9') {
                why = "status text is not digits";
                return false;
            }
        size_t first = text.find_first_not_of('0');
        std::string digits = first == std::string::npos ? "0" : text.substr(first);
        // Nine digits at most keep std::stoi within int, since 999999999 is below 2147483647.
        // Leading zeros are already gone, so "000000000100" still gives 100.
        if (digits.size() > 9) {
            why = "status out of range";
            return false;
        }
        value = std::stoi(digits);
        return true;
    }
    why = "status is neither a whole number nor digit text";
    return false;
}

}  // namespace

std::string NetProtocol::RequestText(const nlohmann::ordered_json& request) {
    // The replace handler writes U+FFFD for invalid UTF-8, where the default handler would throw.
    return request.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::string> NetProtocol::WriteRequest(const nlohmann::ordered_json& request, const tidemark::AesEcb& key) {
    return key.Encrypt(RequestText(request));
}

NetProtocol::Reply NetProtocol::ReadReply(int httpStatus, std::string_view body, const tidemark::AesEcb& key) {
    Reply out;
    // A failure at "data" comes after the status was stored, so `status` can be 100 in an
    // unreadable reply. Callers must go by `readable` or `success`, which are still false here.
    auto fail = [&](std::string why) {
        out.reason = std::move(why);
        out.reply = json();
        return out;
    };
    if (httpStatus != 200) return fail("HTTP status " + std::to_string(httpStatus));
    json reply = json::parse(body.begin(), body.end(), nullptr, false);
    if (reply.is_discarded()) return fail("the body is not JSON");
    if (!reply.is_object()) return fail("the body is not a JSON object");

    auto code = reply.find("code");
    if (code == reply.end() || !code->is_object()) return fail("no \"code\" object");
    auto inner = code->find("code");
    if (inner == code->end()) return fail("no \"code\".\"code\"");
    std::string why;
    if (!StatusOf(*inner, out.status, why)) return fail(why);
    out.statusText = std::to_string(out.status);
    *inner = out.statusText;

    auto data = reply.find("data");
    if (data == reply.end()) return fail("no \"data\"");
    // Only the whole number 0 means no payload; null, 0.0 or another number ends in the last
    // branch as a failure.
    if (data->is_number_integer() && data->get<int64_t>() == 0) {
        // No payload: "data" stays the number 0.
    } else if (data->is_string()) {
        std::optional<std::string> plain = key.Decrypt(data->get_ref<const std::string&>());
        if (!plain) return fail("\"data\" does not decipher with the network key");
        json parsed = json::parse(*plain, nullptr, false);
        if (parsed.is_discarded()) return fail("deciphered \"data\" is not JSON");
        *data = std::move(parsed);
    } else {
        return fail("\"data\" is neither 0 nor a text");
    }
    out.readable = true;
    out.success = out.status == 100;
    out.reply = std::move(reply);
    return out;
}

std::string NetProtocol::StatusText(const nlohmann::json& reply) {
    if (!reply.is_object()) return {};
    auto code = reply.find("code");
    if (code == reply.end() || !code->is_object()) return {};
    auto inner = code->find("code");
    if (inner == code->end()) return {};
    if (inner->is_string()) return inner->get<std::string>();
    if (inner->is_number_integer()) return std::to_string(inner->get<int64_t>());
    return {};
}

std::string NetProtocol::Printable(std::string_view body, size_t limit) {
    std::string out(body.substr(0, limit));
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
    // taken for control characters.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    if (body.size() > limit) out += "...";
    return out;
}
