/*
 * Listens on a free port and turns each POST whose path is one word into a recorded request and a
 * scripted answer. The path gives the message name, and the form field "data" is deciphered with
 * the key given at construction. Handlers run on the server's own threads while the test runs on
 * its own, so the script and the request list are shared under one mutex. Scripts usually build
 * their bodies with Reply, which enciphers with the same key.
 */
#pragma once
// An in-process stand-in that answers each message with whatever the test scripts, and records
// the deciphered requests: for the replies tidemark-server never sends.
#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/Cipher.h"

class FakeGameServer {
public:
    struct Request {
        std::string message;
        std::string text;    // the deciphered request JSON
        std::string accept;  // the Accept header
    };
    struct Answer {
        int http = 200;
        std::string body;
    };
    using Script = std::function<Answer(const Request&)>;

    // The key must be one FromKey accepts, since its result is dereferenced unchecked.
    FakeGameServer(std::string netKey, const char* host = "127.0.0.1") : key_(*tidemark::AesEcb::FromKey(netKey)) {
        server_.Post(R"(/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            Request r;
            r.message = req.matches[1];
            r.accept = req.get_header_value("Accept");
            auto plain = key_.Decrypt(req.get_param_value("data"));
            r.text = plain ? *plain : "<does not decipher>";
            Script script;
            {
                // The lock covers only the recording and the copying of the script. The script
                // then runs unlocked, so it may itself call SetScript or requests() without
                // deadlock.
                std::lock_guard<std::mutex> lk(m_);
                requests_.push_back(r);
                script = script_;
            }
            Answer a = script ? script(r) : Answer{};
            res.status = a.http;
            res.set_content(a.body, "application/json");
        });
        port = server_.bind_to_any_port(host);
        // The port is already bound here, so `port` is known before listening starts; the wait
        // below keeps a test from going on before the server runs.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FakeGameServer() {
        // Stopping makes the listen call return; without it the join would wait forever.
        server_.stop();
        thread_.join();
    }

    void SetScript(Script s) {
        std::lock_guard<std::mutex> lk(m_);
        script_ = std::move(s);
    }
    std::vector<Request> requests() {
        std::lock_guard<std::mutex> lk(m_);
        return requests_;
    }
    // A reply the way the real server writes it; `data` null means "data":0.
    std::string Reply(const nlohmann::json& code, const nlohmann::json& data = nullptr) const {
        // Reply(600) gives {"code":{"code":600},"data":0}; the ordered type keeps "code" ahead of
        // "data".
        nlohmann::ordered_json r;
        r["code"] = {{"code", code}};
        if (data.is_null()) r["data"] = 0;
        else r["data"] = *key_.Encrypt(data.dump());
        return r.dump();
    }

    int port = -1;

private:
    tidemark::AesEcb key_;
    httplib::Server server_;
    std::thread thread_;
    std::mutex m_;
    Script script_;
    std::vector<Request> requests_;
};
