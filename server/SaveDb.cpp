/*
 * Keeps accounts, save slots and identities in SQLite and shares its connections between request
 * threads. Open must succeed first: it checks the schema version, creates the tables in a new file
 * and starts the checkpoint thread. A read takes a Lease on a pooled connection and runs a kept
 * Stmt on it. A write hands a body to InTransaction, which may run it on another request's thread
 * as part of a batch. Close stops the checkpoint thread, then empties the pool.
 */
#include "server/SaveDb.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <unordered_map>
#include <utility>

#include "common/Cipher.h"

namespace server {
namespace {

constexpr int kSchemaVersion = 1;

// accounts.id is SQLite's own rowid, which is how SignIn learns a new id from the last insert. An
// empty slot has no row. The CHECK accepts the same six names as SlotIndex, so the two change
// together.
const char* kSchema = R"sql(
CREATE TABLE accounts(
  id INTEGER PRIMARY KEY,
  login_uid TEXT NOT NULL UNIQUE,
  server_uid TEXT NOT NULL UNIQUE,
  created TEXT NOT NULL
);
CREATE TABLE slots(
  account INTEGER NOT NULL REFERENCES accounts(id),
  slot TEXT NOT NULL CHECK(slot IN ('1','2','3','4','5','6')),
  save TEXT NOT NULL,
  mini TEXT NOT NULL,
  updated TEXT NOT NULL,
  PRIMARY KEY(account, slot)
);
CREATE TABLE identities(
  number_hash TEXT PRIMARY KEY,
  age INTEGER NOT NULL,
  verified TEXT NOT NULL
);
)sql";

std::string Now() {
    std::time_t t = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buf;
}

// Position in the array of summaries: "3" gives 2, while "7", "12" and "" give -1.
int SlotIndex(const std::string& slot) { return slot.size() == 1 && slot[0] >= '1' && slot[0] <= '6' ? slot[0] - '1' : -1; }

const char* kFindLogin = "SELECT id, server_uid FROM accounts WHERE login_uid = ?1";
const char* kAddAccount = "INSERT INTO accounts(login_uid, server_uid, created) VALUES(?1, ?2, ?3)";
const char* kFindServerUid = "SELECT id FROM accounts WHERE server_uid = ?1";
const char* kSummaries = "SELECT slot, mini FROM slots WHERE account = ?1";
const char* kGetSlot = "SELECT save, mini FROM slots WHERE account = ?1 AND slot = ?2";
// excluded is the row the INSERT tried to add, so a second upload to a slot overwrites it instead
// of failing on the primary key.
const char* kPutSlot =
    "INSERT INTO slots(account, slot, save, mini, updated) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(account, slot) DO UPDATE SET save = excluded.save, mini = excluded.mini, updated = excluded.updated";
const char* kPutIdentity =
    "INSERT INTO identities(number_hash, age, verified) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(number_hash) DO UPDATE SET age = excluded.age, verified = excluded.verified";

}  // namespace

struct SaveDb::Conn {
    sqlite3* db = nullptr;
    // The key is the pointer, not the characters, so a query has to be a constant that outlives
    // the connection, never a temporary buffer.
    std::unordered_map<const char*, sqlite3_stmt*> statements;  // by the query's own text
    // db can be set even after a failed open, and is closed here in that case too.
    ~Conn() {
        for (auto& [sql, s] : statements) sqlite3_finalize(s);
        if (db) sqlite3_close_v2(db);
    }
    bool Exec(const char* sql, std::string& error) {
        char* msg = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
        error = msg ? msg : sqlite3_errmsg(db);
        sqlite3_free(msg);
        return false;
    }
};

namespace {

// One kept statement, reset and unbound when it goes out of scope.
class Stmt {
public:
    // Two Stmt objects for the same query must not be alive on one connection at once, as they
    // would share one sqlite3_stmt and its bindings. A failed prepare is not kept: Bind then does
    // nothing, Step returns SQLITE_ERROR and Error gives the reason.
    Stmt(SaveDb::Conn& c, const char* sql) : db_(c.db) {
        auto it = c.statements.find(sql);
        if (it != c.statements.end()) {
            s_ = it->second;
        } else if (sqlite3_prepare_v3(c.db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s_, nullptr) == SQLITE_OK) {
            c.statements.emplace(sql, s_);
        } else {
            s_ = nullptr;
        }
    }
    // Without the reset an unfinished read would keep its snapshot open while the connection sits
    // in the pool. Clearing drops the pointers to the caller's strings.
    ~Stmt() {
        if (s_) {
            sqlite3_reset(s_);
            sqlite3_clear_bindings(s_);
        }
    }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so the string has to
    // outlive this Stmt; a temporary would not do.
    Stmt& Bind(int i, const std::string& v) {
        if (s_) sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
        return *this;
    }
    Stmt& Bind(int i, int64_t v) {
        if (s_) sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return s_ ? sqlite3_step(s_) : SQLITE_ERROR; }
    // Call only after Step returned SQLITE_ROW. The text is fetched before its length, because the
    // fetch may convert the value and change the byte count. NULL becomes an empty string.
    std::string Text(int col) const {
        const unsigned char* p = sqlite3_column_text(s_, col);
        int n = sqlite3_column_bytes(s_, col);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
    }
    int64_t Int(int col) const { return sqlite3_column_int64(s_, col); }
    std::string Error() const { return sqlite3_errmsg(db_); }

private:
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

}  // namespace

// A connection of the pool for the length of one call; a new one when all are in use.
class SaveDb::Lease {
public:
    // On failure the lease stays empty and error is set, so callers test it before use. Connect
    // runs outside poolMutex_ so that a slow open does not hold up other requests.
    Lease(SaveDb& owner, std::string& error) : owner_(owner) {
        {
            std::lock_guard<std::mutex> lk(owner_.poolMutex_);
            if (!owner_.open_) {
                error = "the database is closed";
                return;
            }
            if (!owner_.idle_.empty()) {
                conn_ = std::move(owner_.idle_.back());
                owner_.idle_.pop_back();
            }
        }
        if (!conn_) conn_ = owner_.Connect(error);
    }
    ~Lease() {
        if (!conn_) return;
        std::lock_guard<std::mutex> lk(owner_.poolMutex_);
        // After Close the connection is not put back; it is closed with conn_, once the lock is
        // released.
        if (owner_.open_) owner_.idle_.push_back(std::move(conn_));
    }
    explicit operator bool() const { return conn_ != nullptr; }
    Conn& operator*() { return *conn_; }

private:
    SaveDb& owner_;
    std::unique_ptr<Conn> conn_;
};

SaveDb::SaveDb() = default;
SaveDb::~SaveDb() { Close(); }

std::unique_ptr<SaveDb::Conn> SaveDb::Connect(std::string& error) {
    auto c = std::make_unique<Conn>();
    // Each connection serves one request at a time, so SQLite needs no locks of its own on it.
    if (sqlite3_open_v2(path_.c_str(), &c->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        error = path_ + ": " + (c->db ? sqlite3_errmsg(c->db) : "cannot open");
        return nullptr;
    }
    sqlite3_busy_timeout(c->db, 5000);
    // FULL: a commit is on disk before the upload is answered. Checkpoints run on their own thread.
    if (!c->Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON; "
                 "PRAGMA wal_autocheckpoint=0;",
                 error)) {
        error = path_ + ": " + error;
        return nullptr;
    }
    return c;
}

bool SaveDb::Open(const std::string& path, std::string& error) {
    Close();
    path_ = path;
    std::unique_ptr<Conn> c = Connect(error);
    if (!c) return false;
    auto fail = [&](const std::string& why) {
        error = path + ": " + why;
        return false;
    };
    int version = 0;
    {
        Stmt s(*c, "PRAGMA user_version");
        if (s.Step() != SQLITE_ROW) return fail(sqlite3_errmsg(c->db));
        version = static_cast<int>(s.Int(0));
    }
    if (version > kSchemaVersion) return fail("made by a newer tidemark-server (schema " + std::to_string(version) + ")");
    {
        // The pool opens before the tables exist, because InTransaction below takes its connection
        // from it.
        std::lock_guard<std::mutex> lk(poolMutex_);
        open_ = true;
        idle_.push_back(std::move(c));
    }
    if (version == 0) {
        // user_version changes in the same transaction as the tables, so a crash halfway leaves
        // version 0 and no tables, and the next Open starts over.
        std::string create = std::string(kSchema) + "PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";";
        std::string e;
        if (!InTransaction([&](Conn& conn, std::string& err) { return conn.Exec(create.c_str(), err); }, e)) {
            Close();
            return fail(e);
        }
    }
    stopCheckpoints_ = false;
    checkpointer_ = std::thread([this] { Checkpoints(); });
    return true;
}

void SaveDb::Checkpoints() {
    std::string error;
    std::unique_ptr<Conn> c = Connect(error);
    std::unique_lock<std::mutex> lk(checkpointMutex_);
    while (c && !stopCheckpoints_) {
        // The wait releases checkpointMutex_, so Close can set the flag. An early wake-up only
        // brings a checkpoint forward.
        checkpointCv_.wait_for(lk, std::chrono::milliseconds(500));
        if (stopCheckpoints_) break;
        // Passive: it copies what no reader still needs and never holds up a writer or a reader.
        sqlite3_wal_checkpoint_v2(c->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
}

// Lives on its caller's stack. The writing thread fills ok and error without the lock; the owner
// reads them only after seeing done under writeMutex_.
struct SaveDb::Write {
    const std::function<bool(Conn&, std::string&)>* body;
    bool done = false;
    bool ok = false;
    std::string error;
};

// Suppose B and C arrive while A commits: both join pending_ and wait. When A is done, the first
// to get the lock, say B, writes both entries, and C returns with the result B stored. A body's
// references stay valid on another thread because its caller is blocked here. A body must not call
// InTransaction itself: writing_ stays true until it returns, so it would wait forever.
bool SaveDb::InTransaction(const std::function<bool(Conn&, std::string&)>& body, std::string& error) {
    Write mine{&body, false, false, {}};
    std::unique_lock<std::mutex> lk(writeMutex_);
    pending_.push_back(&mine);
    while (!mine.done) {
        if (writing_) {
            writeCv_.wait(lk);
            continue;
        }
        // Nobody is writing: this request writes the batch, its own and whatever waits with it.
        writing_ = true;
        std::vector<Write*> batch;
        batch.swap(pending_);
        lk.unlock();
        std::string failure;
        Lease conn(*this, failure);
        // IMMEDIATE takes SQLite's write lock at once, so what a body reads cannot be changed by
        // another writer before the commit.
        bool begun = conn && (*conn).Exec("BEGIN IMMEDIATE", failure);
        for (Write* w : batch) {
            if (!begun) {
                w->error = failure;
                continue;
            }
            std::string ignored;
            if (!(*conn).Exec("SAVEPOINT one_write", w->error)) continue;
            w->ok = (*w->body)(*conn, w->error);
            // ROLLBACK TO undoes the changes but leaves the savepoint open, so the release follows
            // in both cases.
            if (!w->ok) (*conn).Exec("ROLLBACK TO one_write", ignored);
            (*conn).Exec("RELEASE one_write", ignored);
        }
        // A failed COMMIT can leave the transaction open, and the connection must not return to
        // the pool that way.
        if (begun && !(*conn).Exec("COMMIT", failure)) {
            std::string ignored;
            (*conn).Exec("ROLLBACK", ignored);
            for (Write* w : batch) {
                w->ok = false;
                w->error = failure;
            }
        }
        // Once done is set and the lock is free, a waiting caller may return and its Write is
        // gone, so the batch is not touched after this.
        lk.lock();
        for (Write* w : batch) w->done = true;
        writing_ = false;
        writeCv_.notify_all();
    }
    if (!mine.ok) error = mine.error;
    return mine.ok;
}

// May be called twice or before Open. Idle connections are moved out under the lock and closed
// after it; leased ones close when their lease ends.
void SaveDb::Close() {
    {
        std::lock_guard<std::mutex> lk(checkpointMutex_);
        stopCheckpoints_ = true;
        checkpointCv_.notify_all();
    }
    if (checkpointer_.joinable()) checkpointer_.join();
    std::vector<std::unique_ptr<Conn>> closing;
    {
        std::lock_guard<std::mutex> lk(poolMutex_);
        open_ = false;
        closing.swap(idle_);
    }
}

std::optional<SaveDb::Account> SaveDb::SignIn(const std::string& loginUid, std::string& error) {
    {
        // A known account is only read: no write lock, no wait on an upload's commit.
        Lease conn(*this, error);
        if (!conn) return std::nullopt;
        Stmt find(*conn, kFindLogin);
        find.Bind(1, loginUid);
        int rc = find.Step();
        if (rc == SQLITE_ROW) return Account{find.Int(0), find.Text(1)};
        if (rc != SQLITE_DONE) {
            error = find.Error();
            return std::nullopt;
        }
    }
    // The lease above has ended, so this request does not hold two connections during the write.
    std::optional<Account> account;
    bool ok = InTransaction(
        [&](Conn& c, std::string& err) {
            // Another request may have made it since the read above.
            Stmt find(c, kFindLogin);
            find.Bind(1, loginUid);
            int rc = find.Step();
            if (rc == SQLITE_ROW) {
                account = Account{find.Int(0), find.Text(1)};
                return true;
            }
            if (rc != SQLITE_DONE) {
                err = find.Error();
                return false;
            }
            // A clash of 64 random bits is not expected, but costs only another draw.
            for (int attempt = 0; attempt < 4; ++attempt) {
                std::string serverUid = tidemark::RandomHex(8);
                if (serverUid.empty()) {
                    err = "the random source failed";
                    return false;
                }
                const std::string now = Now();
                Stmt add(c, kAddAccount);
                add.Bind(1, loginUid).Bind(2, serverUid).Bind(3, now);
                rc = add.Step();
                if (rc == SQLITE_DONE) {
                    account = Account{sqlite3_last_insert_rowid(c.db), serverUid};
                    return true;
                }
                // A constraint error here means a taken server_uid, as login_uid was looked up
                // under the same write lock. The failed INSERT undoes itself and the transaction
                // goes on.
                if (rc != SQLITE_CONSTRAINT) {
                    err = add.Error();
                    return false;
                }
            }
            err = "no free server uid";
            return false;
        },
        error);
    if (!ok) return std::nullopt;
    return account;
}

// error is not cleared here, so a caller that tells an unknown uid from a failure passes it in
// empty.
std::optional<int64_t> SaveDb::FindByServerUid(const std::string& serverUid, std::string& error) {
    Lease conn(*this, error);
    if (!conn) return std::nullopt;
    Stmt s(*conn, kFindServerUid);
    s.Bind(1, serverUid);
    int rc = s.Step();
    if (rc == SQLITE_ROW) return s.Int(0);
    if (rc != SQLITE_DONE) error = s.Error();
    return std::nullopt;
}

bool SaveDb::Summaries(int64_t account, std::array<std::string, 6>& out, std::string& error) {
    // Only filled slots have rows, so this is what makes the others read as "". With rows for "2"
    // and "5", out[1] and out[4] are set.
    out.fill(std::string());
    Lease conn(*this, error);
    if (!conn) return false;
    Stmt s(*conn, kSummaries);
    s.Bind(1, account);
    int rc;
    while ((rc = s.Step()) == SQLITE_ROW) {
        int i = SlotIndex(s.Text(0));
        if (i >= 0) out[static_cast<size_t>(i)] = s.Text(1);
    }
    if (rc == SQLITE_DONE) return true;
    error = s.Error();
    return false;
}

// out changes only with Found::Yes. A name outside "1" to "6" has no row and so gives Found::No.
SaveDb::Found SaveDb::GetSlot(int64_t account, const std::string& slot, Slot& out, std::string& error) {
    Lease conn(*this, error);
    if (!conn) return Found::Error;
    Stmt s(*conn, kGetSlot);
    s.Bind(1, account).Bind(2, slot);
    int rc = s.Step();
    if (rc == SQLITE_ROW) {
        out.save = s.Text(0);
        out.mini = s.Text(1);
        return Found::Yes;
    }
    if (rc == SQLITE_DONE) return Found::No;
    error = s.Error();
    return Found::Error;
}

bool SaveDb::PutSlot(int64_t account, const std::string& slot, const std::string& save, const std::string& mini,
                     std::string& error) {
    // Taken before any wait, so updated is the time of the request, not of the commit. A slot such
    // as "7" breaks the CHECK and an unknown account the foreign key; both return false with
    // SQLite's message.
    const std::string now = Now();
    return InTransaction(
        [&](Conn& c, std::string& err) {
            Stmt s(c, kPutSlot);
            s.Bind(1, account).Bind(2, slot).Bind(3, save).Bind(4, mini).Bind(5, now);
            if (s.Step() == SQLITE_DONE) return true;
            err = s.Error();
            return false;
        },
        error);
}

bool SaveDb::PutIdentity(const std::string& numberHash, int age, const std::string& date, std::string& error) {
    return InTransaction(
        [&](Conn& c, std::string& err) {
            Stmt s(c, kPutIdentity);
            s.Bind(1, numberHash).Bind(2, static_cast<int64_t>(age)).Bind(3, date);
            if (s.Step() == SQLITE_DONE) return true;
            err = s.Error();
            return false;
        },
        error);
}

}  // namespace server
