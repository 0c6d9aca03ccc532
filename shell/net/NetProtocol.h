#pragma once
// Writer and reader of the game-server envelope, as plain functions: the client and the server's
// conformance suite use the same ones.
//
// A request is a JSON object written compactly in member order, enciphered with the network key
// and sent as the form field "data". A reply is {"code":{"code":N},"data":0 or the enciphered reply};
// the reader hands back the whole object with "data" deciphered and parsed, or the reason it could
// not read it.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "common/Cipher.h"

class NetProtocol {
public:
    NetProtocol() = delete;

    // Compact, no white space; none only if the cipher fails.
    static std::string RequestText(const nlohmann::ordered_json& request);
    static std::optional<std::string> WriteRequest(const nlohmann::ordered_json& request, const tidemark::AesEcb& key);

    struct Reply {
        bool readable = false;
        std::string reason;      // why not, for logs
        nlohmann::json reply;    // "data" replaced; "code"."code" as its decimal text
        std::string statusText;  // "100", "600", ... (leading zeros dropped, so "0100" reads "100")
        int status = 0;
        bool success = false;    // status 100
    };
    // `httpStatus` is the HTTP status line's number: anything but 200 is an unreadable reply.
    static Reply ReadReply(int httpStatus, std::string_view body, const tidemark::AesEcb& key);

    // The status text of a reply the reader accepted ("" when it holds none).
    static std::string StatusText(const nlohmann::json& reply);

    // At most `limit` bytes of `body` for a log line, control characters shown as "?".
    static std::string Printable(std::string_view body, size_t limit = 200);
};
