/*
 * Opens one TCP connection when constructed and exchanges raw bytes with an HTTP server over it.
 * Incoming data passes through Fill, which waits up to a deadline and appends what arrives to a
 * shared buffer. Read cuts one response off the front of that buffer and leaves the surplus for
 * the next call, so several responses can follow each other on one connection. A failed setup
 * leaves no descriptor, and the other calls then report failure; check connected() first.
 */
#pragma once
// A bare TCP client for hostile tests: it connects from any loopback source address (so one test
// can be several peers), sends exactly the bytes it is given, and reads one response or notices
// that the server has closed its end.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

class RawHttp {
public:
    RawHttp(const std::string& host, int port, const std::string& source = "127.0.0.1") {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ < 0) return;
        // The source port stays 0, so the system picks a free one and only the address is fixed.
        sockaddr_in from{};
        from.sin_family = AF_INET;
        inet_pton(AF_INET, source.c_str(), &from.sin_addr);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, host.c_str(), &to.sin_addr);
        int one = 1;
        // Small pieces go out at once instead of being held back and merged.
        setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    RawHttp(const RawHttp&) = delete;
    RawHttp& operator=(const RawHttp&) = delete;
    ~RawHttp() {
        if (fd_ >= 0) close(fd_);
    }
    bool connected() const { return fd_ >= 0; }

    // A send may take only part of the bytes, so the rest is tried again. MSG_NOSIGNAL turns a
    // write to a closed connection into an error instead of a signal that ends the test.
    bool Send(std::string_view bytes) {
        while (fd_ >= 0 && !bytes.empty()) {
            ssize_t n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
        return fd_ >= 0;
    }

    struct Response {
        int status = 0;  // 0: closed or no whole response in time
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };
    // One response with a Content-Length body.
    Response Read(int ms) {
        Response r;
        // One deadline covers head and body together, so a slow server can't stretch the wait
        // piece by piece.
        auto until = Clock::now() + std::chrono::milliseconds(ms);
        size_t end;
        while ((end = buf_.find("\r\n\r\n")) == std::string::npos)
            if (!Fill(until)) return r;
        std::string head = buf_.substr(0, end);
        buf_.erase(0, end + 4);
        size_t line = head.find("\r\n");
        std::string first = head.substr(0, line);
        // In "HTTP/1.1 200 OK" the code starts at index 9. A shorter first line leaves the status
        // 0.
        if (first.size() > 12) r.status = std::atoi(first.c_str() + 9);
        while (line != std::string::npos) {
            // `line` is the break before a header, so its text starts two characters later; for
            // the last header `next` is npos, which ends the loop.
            size_t next = head.find("\r\n", line + 2);
            std::string h = head.substr(line + 2, next == std::string::npos ? std::string::npos : next - line - 2);
            size_t colon = h.find(':');
            if (colon != std::string::npos) {
                std::string name = h.substr(0, colon);
                for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                size_t v = h.find_first_not_of(' ', colon + 1);
                r.headers[name] = v == std::string::npos ? "" : h.substr(v);
            }
            line = next;
        }
        // Without this header the body is taken as empty.
        size_t length = r.headers.count("content-length") ? std::stoul(r.headers["content-length"]) : 0;
        while (buf_.size() < length)
            if (!Fill(until)) return Response{};
        r.body = buf_.substr(0, length);
        buf_.erase(0, length);
        return r;
    }

    // True when the server closes its end (or resets it) within `ms`, reading away what comes first.
    bool ClosedWithin(int ms) {
        auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (Fill(until)) {
        }
        // Fill also returns false when the time runs out, so the flag tells a close from mere
        // silence.
        return closed_;
    }

private:
    using Clock = std::chrono::steady_clock;
    bool Fill(Clock::time_point until) {
        if (fd_ < 0 || closed_) return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        // A negative timeout would make poll wait without end, so a passed deadline returns first.
        if (left <= 0) return false;
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) return false;
        char chunk[16384];
        ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
        // 0 is an orderly close and a negative result a reset; both count as closed.
        if (n <= 0) {
            closed_ = true;
            return false;
        }
        buf_.append(chunk, static_cast<size_t>(n));
        return true;
    }
    int fd_ = -1;
    bool closed_ = false;
    std::string buf_;
};
