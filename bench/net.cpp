// The save cipher beside a bare OpenSSL loop, and whole round trips against a running
// tidemark-server: a sign-in, and a 100 KB save up and down. Round trips report p50 and p99 and
// their share of the 16.7 ms frame (they run off the frame on the HTTP worker; the share says how
// many frames a player waits).
#include <openssl/evp.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "bench/BenchCommon.h"
#include "common/Cipher.h"
#include "engine/core/Files.h"
#include "engine/platform/Http.h"
#include "shell/net/NetProtocol.h"
#include "tests/server/ServerProcess.h"

namespace {

// Must be exactly 16 characters: RawEvpEncrypt hands the pointer straight to OpenSSL, which reads
// 16 bytes for an AES-128 key. The server's config and the client's cipher take the same constant,
// so the two sides agree.
constexpr const char* kKey = "BenchNetKey_0001";

// Returns exactly n bytes by overshooting and then cutting. One record is 43 bytes, so n = 100000
// gives 2325 records and 25 bytes of the next. That cut falls after the two Chinese letters (bytes
// 10 to 15), which matters because the save benchmarks pass the text to nlohmann's dump, and dump
// throws on a split UTF-8 character.
std::string Text(size_t n) {
    std::string s;
    s.reserve(n);
    while (s.size() < n) s += "{\"ship\":\"帆船\",\"hp\":1200,\"crew\":[1,2,3]},";
    s.resize(n);
    return s;
}

void CipherEncrypt(benchmark::State& state) {
    // The key is made once outside the loop, so its set-up is not part of the time per call.
    auto key = *tidemark::AesEcb::FromKey(kKey);
    const std::string text = Text(static_cast<size_t>(state.range(0)));
    {
        FrameShare share(state);
        for (auto _ : state) benchmark::DoNotOptimize(key.Encrypt(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(CipherEncrypt)->Arg(100 * 1000)->Arg(1000 * 1000)->Unit(benchmark::kMicrosecond);

void CipherDecrypt(benchmark::State& state) {
    auto key = *tidemark::AesEcb::FromKey(kKey);
    // Enciphered before timing starts. For 100000 bytes the padding makes 100016 and Base64
    // 133356, yet the throughput below counts the plain size, so it compares directly with
    // CipherEncrypt.
    const std::string b64 = *key.Encrypt(Text(static_cast<size_t>(state.range(0))));
    {
        FrameShare share(state);
        for (auto _ : state) benchmark::DoNotOptimize(key.Decrypt(b64));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(CipherDecrypt)->Arg(100 * 1000)->Arg(1000 * 1000)->Unit(benchmark::kMicrosecond);

// What OpenSSL alone does: one context, no Base64, no allocation per call.
void RawEvpEncrypt(benchmark::State& state) {
    const std::string text = Text(static_cast<size_t>(state.range(0)));
    // PKCS7 adds 1 to 16 bytes. Both sizes used are multiples of 16, so a full extra block is
    // written: 100000 bytes become 100016. Without the spare 16 bytes EVP_EncryptFinal_ex would
    // write past the end.
    std::string out(text.size() + 16, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    for (auto _ : state) {
        int n = 0, tail = 0;
        // A finished context must be initialised again before the next message, so each pass also
        // pays for setting the key.
        EVP_EncryptInit_ex(ctx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(kKey), nullptr);
        EVP_EncryptUpdate(ctx, o, &n, reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
        // Writes the padding block right behind the n bytes that Update produced, here 16 bytes at
        // offset 100000.
        EVP_EncryptFinal_ex(ctx, o + n, &tail);
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(ctx);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(RawEvpEncrypt)->Arg(100 * 1000)->Arg(1000 * 1000)->Unit(benchmark::kMicrosecond);

// One server for all round-trip benchmarks.
class Stand {
public:
    // The server starts on the first call, so a run filtered to the cipher benchmarks starts none.
    // The static lives until the process exits, and its destructor then stops the server.
    static Stand& Get() {
        static Stand s;
        return s;
    }
    bool ok() const { return ok_; }
    // One exchange the way the game makes it: a new connection, the form, the reader.
    NetProtocol::Reply Send(const std::string& message, const nlohmann::ordered_json& req) {
        httplib::Client cli(server_->host(), server_->port());
        cli.set_keep_alive(false);
        // The request is enciphered first and form-encoded second, because Base64 may hold '+',
        // '/' and '=', which have their own meaning in a form body.
        auto res = cli.Post(("/" + message).c_str(), {{"Accept", "application/json"}},
                            eng::Http::FormEncode({{"data", *NetProtocol::WriteRequest(req, key_)}}),
                            "application/x-www-form-urlencoded");
        // With no HTTP response at all there is nothing to decipher, so the caller gets a default
        // Reply.
        if (!res) return {};
        return NetProtocol::ReadReply(res->status, res->body, key_);
    }
    std::string uid;
    int pid() const { return server_->pid(); }
    std::string host() const { return server_->host(); }
    int port() const { return server_->port(); }

private:
    // Members with initialisers, key_ among them, are ready before this body runs, which is why
    // Send can be used here. ok_ becomes true only when the server runs and the first sign-in
    // succeeds; uid then holds the id from the reply, which the save benchmarks send.
    Stand() : dir_(eng::Files::MakeTempDir("tidemark-bench-")) {
        server_ = std::make_unique<ServerProcess>(dir_, ServerProcess::Config(kKey, {{"maxSaveBytes", 8 * 1024 * 1024}}));
        ok_ = server_->Start();
        if (ok_) {
            auto r = Send("Login", {{"uid", "A_bench"}, {"uch", 2}, {"gcid", "g"}, {"name", "n"}, {"ver", "0.1.0"}});
            ok_ = r.success;
            if (ok_) uid = r.reply["data"]["uid"];
        }
    }
    ~Stand() {
        // The process must end before its directory is removed, or it could still be using files
        // there.
        server_.reset();
        eng::Files::RemoveTree(dir_);
    }
    std::string dir_;
    std::unique_ptr<ServerProcess> server_;
    tidemark::AesEcb key_ = *tidemark::AesEcb::FromKey(kKey);
    bool ok_ = false;
};

// Sorts the caller's vector in place and picks by index without interpolation. With 50 samples p50
// is index 25 and p99 is index 49, the slowest, so a short run's p99 is simply its worst trip. An
// empty vector sets no counters.
void Percentiles(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["p50_frames"] = at(0.50) / kFrameBudgetMs;
    state.counters["p99_frames"] = at(0.99) / kFrameBudgetMs;
    state.counters["trips/s"] = benchmark::Counter(static_cast<double>(ms.size()), benchmark::Counter::kIsRate);
}

void RoundTripLogin(benchmark::State& state) {
    Stand& s = Stand::Get();
    if (!s.ok()) return state.SkipWithError("tidemark-server did not start");
    const nlohmann::ordered_json req = {{"uid", "A_bench"}, {"uch", 2}, {"gcid", "g"}, {"name", "船长"}, {"ver", "0.1.0"}};
    std::vector<double> ms;
    {
        FrameShare share(state);
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            if (!s.Send("Login", req).success) return state.SkipWithError("Login failed");
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    Percentiles(state, ms);
}
// Real time is needed because this thread mostly waits for the server, and its own CPU time would
// leave that wait out.
BENCHMARK(RoundTripLogin)->Unit(benchmark::kMillisecond)->UseRealTime();

void RoundTripSave100KB(benchmark::State& state) {
    Stand& s = Stand::Get();
    if (!s.ok()) return state.SkipWithError("tidemark-server did not start");
    // dump puts a backslash before each quote in the text, eight per record, so the save is about
    // 118.6 KB before the request wraps it as a string again.
    const std::string save = nlohmann::json{{"pad", Text(100 * 1000)}}.dump();
    const nlohmann::ordered_json up = {{"uid", s.uid}, {"uch", 2}, {"slot", "1"}, {"minidata", "{}"}, {"savedata", save}};
    const nlohmann::ordered_json down = {{"uid", s.uid}, {"uch", 2}, {"slot", "1"}};
    std::vector<double> ms;
    {
        FrameShare share(state);
        for (auto _ : state) {
            auto t0 = std::chrono::steady_clock::now();
            // The upload comes first so that slot 1 holds a save to fetch. Both exchanges fall
            // under one time, so a trip here means the pair.
            if (!s.Send("UploadSaves", up).success) return state.SkipWithError("upload failed");
            if (!s.Send("DownloadSaves", down).success) return state.SkipWithError("download failed");
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    Percentiles(state, ms);
}
BENCHMARK(RoundTripSave100KB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reads resident memory from Linux's /proc. VmRSS is given in kB, so a value of 20480 returns 20.
// If the process is gone or the line is absent the result is 0.
double ServerRssMb(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// User and system CPU the server has used so far, in ms.
double ServerCpuMs(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The process name stands in parentheses and may itself hold spaces or a ')', so fields are
    // counted from the last one. The + 2 below skips it and the space after it.
    size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    double ticks = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int i = 3; i <= 15 && rest >> field; ++i)
        if (i >= 14) ticks += std::stod(field);
    // Ticks become milliseconds through the system's tick rate: at 100 ticks a second, 250 ticks
    // are 2500 ms.
    return 1000.0 * ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The status of a reply the server wrote, without deciphering its payload: the load client below
// measures the server, not the game's reader.
int StatusOf(const httplib::Result& res) {
    // The match is byte for byte, so a reply with other spacing or key order counts as 0, just
    // like a failed connection. atoi then reads the digits after the prefix and stops at the first
    // other character.
    static const std::string kHead = "{\"code\":{\"code\":";
    if (!res || res->status != 200 || res->body.compare(0, kHead.size(), kHead) != 0) return 0;
    return std::atoi(res->body.c_str() + kHead.size());
}

// N players at once, each with an account of their own; one cycle is a sign-in, a 100 KB save up
// and the same save down, every exchange on a new connection. The client sends bodies made once
// and reads only the status, so that the figures are the server's. "trips/s" counts exchanges,
// "cycles/s" whole cycles; p50/p99 are of one exchange, cycle_p99 of a whole cycle.
void LoadSignInUploadDownload(benchmark::State& state) {
    Stand& s = Stand::Get();
    if (!s.ok()) return state.SkipWithError("tidemark-server did not start");
    // Keeps accounts apart between runs in one process: each call of this function gets new names,
    // so the 8-player run does not sign in to the 1-player run's account.
    static int round = 0;
    ++round;
    const int players = static_cast<int>(state.range(0));
    const std::string save = nlohmann::json{{"pad", Text(100 * 1000)}}.dump();
    const tidemark::AesEcb key = *tidemark::AesEcb::FromKey(kKey);
    auto body = [&](const nlohmann::ordered_json& req) {
        return eng::Http::FormEncode({{"data", *NetProtocol::WriteRequest(req, key)}});
    };
    std::vector<double> trips, cycles;
    std::mutex m;
    std::atomic<int> failed{0};
    const double cpu0 = ServerCpuMs(s.pid());
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const auto until = t0 + std::chrono::seconds(3);
        std::vector<std::thread> threads;
        for (int p = 0; p < players; ++p) {
            // p is captured by value because it changes while the threads start. The rest may be
            // by reference, since all threads are joined before those variables go out of scope.
            threads.emplace_back([&, p] {
                const std::string login = "A_load-" + std::to_string(round) + "-" + std::to_string(p);
                const nlohmann::ordered_json in = {{"uid", login}, {"uch", 2}, {"gcid", "g"}, {"name", "船长"}, {"ver", "0.1.0"}};
                // This sign-in goes through the full reader, since the uid in the reply is needed
                // for the two save bodies. It is not added to trips.
                NetProtocol::Reply first = s.Send("Login", in);
                if (!first.success) {
                    ++failed;
                    return;
                }
                const std::string uid = first.reply["data"]["uid"];
                const std::pair<const char*, std::string> exchanges[] = {
                    {"/Login", body(in)},
                    {"/UploadSaves", body({{"uid", uid}, {"uch", 2}, {"slot", "1"}, {"minidata", "{}"}, {"savedata", save}})},
                    {"/DownloadSaves", body({{"uid", uid}, {"uch", 2}, {"slot", "1"}})},
                };
                std::vector<double> mine, mineCycles;
                // The deadline is checked between cycles only, so a cycle once begun is finished
                // and each entry in mineCycles covers all three exchanges.
                while (std::chrono::steady_clock::now() < until) {
                    auto c0 = std::chrono::steady_clock::now();
                    bool ok = true;
                    for (const auto& [path, form] : exchanges) {
                        auto e0 = std::chrono::steady_clock::now();
                        httplib::Client cli(s.host(), s.port());
                        cli.set_keep_alive(false);
                        // The call stands left of && so that the post is made even after an
                        // earlier exchange failed; the other order would skip it and shorten the
                        // cycle.
                        ok = StatusOf(cli.Post(path, form, "application/x-www-form-urlencoded")) == 100 && ok;
                        mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - e0).count());
                    }
                    // Counts a failed cycle once, however many of its exchanges went wrong. A
                    // player who could not sign in at all also adds one.
                    if (!ok) ++failed;
                    mineCycles.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - c0).count());
                }
                // Each thread gathers its own times and merges them once at the end, so the lock
                // does not slow the load itself.
                std::lock_guard<std::mutex> lk(m);
                trips.insert(trips.end(), mine.begin(), mine.end());
                cycles.insert(cycles.end(), mineCycles.begin(), mineCycles.end());
            });
        }
        for (auto& t : threads) t.join();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    const double seconds = 3.0 * static_cast<double>(state.iterations());
    std::sort(cycles.begin(), cycles.end());
    Percentiles(state, trips);
    // Must follow Percentiles, which sets the same counter as a rate over the benchmark's time;
    // this value, over three seconds per iteration, replaces it.
    state.counters["trips/s"] = static_cast<double>(trips.size()) / seconds;
    state.counters["cycles/s"] = static_cast<double>(cycles.size()) / seconds;
    // Relies on the sort above. The index is whole-number arithmetic: 200 cycles give 198.
    if (!cycles.empty()) state.counters["cycle_p99_ms"] = cycles[std::min(cycles.size() - 1, cycles.size() * 99 / 100)];
    state.counters["failed"] = failed.load();
    // What one cycle costs the server, whatever else the machine is doing.
    if (!cycles.empty()) state.counters["server_cpu_ms/cycle"] = (ServerCpuMs(s.pid()) - cpu0) / static_cast<double>(cycles.size());
}
BENCHMARK(LoadSignInUploadDownload)->Arg(1)->Arg(8)->Arg(64)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Eight senders, each body just under the largest one the server takes: the server's memory
// before, at its highest and a second after.
void BurstOfLargeBodies(benchmark::State& state) {
    Stand& s = Stand::Get();
    if (!s.ok()) return state.SkipWithError("tidemark-server did not start");
    // Writing to a connection the server has closed raises SIGPIPE, which by default would end the
    // whole benchmark process.
    signal(SIGPIPE, SIG_IGN);
    const size_t limit = 4 * (8 * 1024 * 1024 + 4096);  // the stand's save and summary caps
    // The limit comes to 33570816 bytes and the body, with its "data=", to 33566725, so it stays
    // 4091 below. If maxSaveBytes in the stand's config changes, the limit has to change with it.
    const std::string body = "data=" + std::string(limit - 4096, 'A');
    const double before = ServerRssMb(s.pid());
    double peak = before;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        // Samples memory about every 5 ms, so a shorter spike can be missed. peak needs no lock:
        // only this thread writes it while running, and it is read for the counters after the
        // join.
        std::thread watch([&] {
            while (!done) {
                peak = std::max(peak, ServerRssMb(s.pid()));
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        std::vector<std::thread> senders;
        for (int i = 0; i < 8; ++i) {
            senders.emplace_back([&] {
                for (int k = 0; k < 4; ++k) {
                    httplib::Client cli(s.host(), s.port());
                    cli.set_keep_alive(false);
                    cli.Post("/UploadSaves", body, "application/x-www-form-urlencoded");
                }
            });
        }
        for (auto& t : senders) t.join();
        // Set only after the senders have finished, so sampling covers the whole burst. Without it
        // watch.join() would wait forever.
        done = true;
        watch.join();
    }
    // Gives the server a second to release memory, so rss_after_MB shows what it keeps once the
    // burst is over.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    state.counters["rss_before_MB"] = before;
    state.counters["rss_peak_MB"] = peak;
    state.counters["rss_after_MB"] = ServerRssMb(s.pid());
}
BENCHMARK(BurstOfLargeBodies)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
