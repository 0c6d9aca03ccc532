#pragma once
// The server's one SQLite database: accounts, six save slots per account, and verified identities
// kept by the HMAC of their number. In WAL mode: reads (a known account's sign-in, summaries,
// downloads) run side by side on connections of their own and take no write lock; writes go one
// at a time, each a whole transaction synced to disk before it is acknowledged, so a crash leaves
// each slot with its old or its new save, never a mix. Every query is prepared once per
// connection and kept; values go in through bound parameters only.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;

namespace server {

class SaveDb {
public:
    SaveDb();
    ~SaveDb();
    SaveDb(const SaveDb&) = delete;
    SaveDb& operator=(const SaveDb&) = delete;

    // Opens or creates the file and brings its schema up to date; false with `error` for a file
    // that is not a database or was made by a newer build.
    bool Open(const std::string& path, std::string& error);
    void Close();

    struct Account {
        int64_t id = 0;
        std::string serverUid;
    };
    // The account signed in as `loginUid`, created with a new server uid when there is none.
    std::optional<Account> SignIn(const std::string& loginUid, std::string& error);
    // None without error when no account has that server uid.
    std::optional<int64_t> FindByServerUid(const std::string& serverUid, std::string& error);

    // The summaries of slots "1" to "6", "" for an empty slot.
    bool Summaries(int64_t account, std::array<std::string, 6>& out, std::string& error);

    struct Slot {
        std::string save;
        std::string mini;
    };
    enum class Found { Yes, No, Error };
    Found GetSlot(int64_t account, const std::string& slot, Slot& out, std::string& error);
    // Replaces the slot in one transaction; on any error it rolls back and the old slot stays.
    bool PutSlot(int64_t account, const std::string& slot, const std::string& save, const std::string& mini,
                 std::string& error);

    bool PutIdentity(const std::string& numberHash, int age, const std::string& date, std::string& error);

    struct Conn;  // one SQLite connection and its prepared statements

private:
    class Lease;
    std::unique_ptr<Conn> Connect(std::string& error);
    // Runs `body` as a write and returns once it is committed and on disk. Writes that arrive
    // while another batch is being synced go into the next batch together, one transaction and
    // one sync for all, each in a savepoint of its own: a body that fails is rolled back alone,
    // and when the commit fails none is kept.
    bool InTransaction(const std::function<bool(Conn&, std::string&)>& body, std::string& error);
    struct Write;
    void Checkpoints();

    std::string path_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<Conn>> idle_;  // connections not in use
    bool open_ = false;
    // One batch of writes at a time: SQLite would make other writers sleep and retry.
    std::mutex writeMutex_;
    std::condition_variable writeCv_;
    std::vector<Write*> pending_;
    bool writing_ = false;

    // WAL pages go back into the database on a thread of their own, not in an upload's commit.
    std::mutex checkpointMutex_;
    std::condition_variable checkpointCv_;
    bool stopCheckpoints_ = false;
    std::thread checkpointer_;
};

}  // namespace server
