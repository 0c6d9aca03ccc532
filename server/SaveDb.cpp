#include "server/SaveDb.h"

#include <sqlite3.h>

#include <ctime>
#include <utility>

#include "common/Cipher.h"

namespace server {
namespace {

constexpr int kSchemaVersion = 1;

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

// One prepared statement; finalised when it goes out of scope.
class Stmt {
public:
    Stmt(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK) s_ = nullptr;
    }
    ~Stmt() { sqlite3_finalize(s_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    bool ok() const { return s_ != nullptr; }
    Stmt& Bind(int i, const std::string& v) {
        if (s_) sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& Bind(int i, int64_t v) {
        if (s_) sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step() { return s_ ? sqlite3_step(s_) : SQLITE_ERROR; }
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

int SlotIndex(const std::string& slot) { return slot.size() == 1 && slot[0] >= '1' && slot[0] <= '6' ? slot[0] - '1' : -1; }

}  // namespace

SaveDb::~SaveDb() { Close(); }

bool SaveDb::Exec(const char* sql, std::string& error) {
    char* msg = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    error = msg ? msg : sqlite3_errmsg(db_);
    sqlite3_free(msg);
    return false;
}

bool SaveDb::Open(const std::string& path, std::string& error) {
    std::lock_guard<std::mutex> lk(m_);
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        error = path + ": " + (db_ ? sqlite3_errmsg(db_) : "cannot open");
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 5000);
    auto fail = [&](const std::string& why) {
        error = path + ": " + why;
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    };
    std::string e;
    if (!Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;", e)) return fail(e);
    int version = 0;
    {
        Stmt s(db_, "PRAGMA user_version");
        if (!s.ok() || s.Step() != SQLITE_ROW) return fail(sqlite3_errmsg(db_));
        version = static_cast<int>(s.Int(0));
    }
    if (version > kSchemaVersion) return fail("made by a newer tidemark-server (schema " + std::to_string(version) + ")");
    if (version == 0) {
        std::string create = std::string(kSchema) + "PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";";
        if (!InTransaction([&](std::string& err) { return Exec(create.c_str(), err); }, e)) return fail(e);
    }
    return true;
}

bool SaveDb::InTransaction(const std::function<bool(std::string&)>& body, std::string& error) {
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    if (body(error) && Exec("COMMIT", error)) return true;
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return false;
}

void SaveDb::Close() {
    std::lock_guard<std::mutex> lk(m_);
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

std::optional<SaveDb::Account> SaveDb::SignIn(const std::string& loginUid, std::string& error) {
    std::lock_guard<std::mutex> lk(m_);
    std::optional<Account> account;
    bool ok = InTransaction(
        [&](std::string& err) {
            Stmt find(db_, "SELECT id, server_uid FROM accounts WHERE login_uid = ?1");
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
                Stmt add(db_, "INSERT INTO accounts(login_uid, server_uid, created) VALUES(?1, ?2, ?3)");
                add.Bind(1, loginUid).Bind(2, serverUid).Bind(3, Now());
                rc = add.Step();
                if (rc == SQLITE_DONE) {
                    account = Account{sqlite3_last_insert_rowid(db_), serverUid};
                    return true;
                }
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

std::optional<int64_t> SaveDb::FindByServerUid(const std::string& serverUid, std::string& error) {
    std::lock_guard<std::mutex> lk(m_);
    Stmt s(db_, "SELECT id FROM accounts WHERE server_uid = ?1");
    s.Bind(1, serverUid);
    int rc = s.Step();
    if (rc == SQLITE_ROW) return s.Int(0);
    if (rc != SQLITE_DONE) error = s.Error();
    return std::nullopt;
}

bool SaveDb::Summaries(int64_t account, std::array<std::string, 6>& out, std::string& error) {
    std::lock_guard<std::mutex> lk(m_);
    out.fill(std::string());
    Stmt s(db_, "SELECT slot, mini FROM slots WHERE account = ?1");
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

SaveDb::Found SaveDb::GetSlot(int64_t account, const std::string& slot, Slot& out, std::string& error) {
    std::lock_guard<std::mutex> lk(m_);
    Stmt s(db_, "SELECT save, mini FROM slots WHERE account = ?1 AND slot = ?2");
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
    std::lock_guard<std::mutex> lk(m_);
    return InTransaction(
        [&](std::string& err) {
            Stmt s(db_,
                   "INSERT INTO slots(account, slot, save, mini, updated) VALUES(?1, ?2, ?3, ?4, ?5) "
                   "ON CONFLICT(account, slot) DO UPDATE SET save = excluded.save, mini = excluded.mini, "
                   "updated = excluded.updated");
            s.Bind(1, account).Bind(2, slot).Bind(3, save).Bind(4, mini).Bind(5, Now());
            if (s.Step() == SQLITE_DONE) return true;
            err = s.Error();
            return false;
        },
        error);
}

bool SaveDb::PutIdentity(const std::string& numberHash, int age, const std::string& date, std::string& error) {
    std::lock_guard<std::mutex> lk(m_);
    return InTransaction(
        [&](std::string& err) {
            Stmt s(db_,
                   "INSERT INTO identities(number_hash, age, verified) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(number_hash) DO UPDATE SET age = excluded.age, verified = excluded.verified");
            s.Bind(1, numberHash).Bind(2, static_cast<int64_t>(age)).Bind(3, date);
            if (s.Step() == SQLITE_DONE) return true;
            err = s.Error();
            return false;
        },
        error);
}

}  // namespace server
