#pragma once
// The server's one SQLite database: accounts, six save slots per account, and verified identities
// kept by the HMAC of their number. One connection, used by one request at a time; every write is
// a whole transaction, so a crash leaves each slot with its old or its new save, never a mix.
// Values go in through bound parameters only.
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

struct sqlite3;

namespace server {

class SaveDb {
public:
    SaveDb() = default;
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

private:
    bool Exec(const char* sql, std::string& error);
    // Runs `body` between BEGIN IMMEDIATE and COMMIT; when either the body or the commit fails it
    // rolls back, so nothing of it is kept. The caller holds the lock.
    bool InTransaction(const std::function<bool(std::string&)>& body, std::string& error);
    std::mutex m_;
    sqlite3* db_ = nullptr;
};

}  // namespace server
