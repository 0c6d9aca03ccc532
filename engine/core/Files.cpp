/*
 * Wraps POSIX file calls in helpers that report failure by return value, some with an error text
 * as well. WriteFileAtomic writes a temporary file beside the target, syncs it and renames it into
 * place, so a failure before the rename leaves the old file as it was. MoveAside goes through
 * Rename and shares its error reporting. Two process-wide test switches, g_failAfter and
 * g_readOnly, make writes and renames fail on demand.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng::Files {
namespace {

// Empty means normal writing; a value caps the bytes written and then fails the write, even if all
// the data fitted. Only the counter below is atomic, so change the two switches while no other
// thread is writing.
std::optional<size_t> g_failAfter;
bool g_readOnly = false;
std::atomic<unsigned> g_tempCounter{0};

bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

std::string Errno(int e) { return std::strerror(e); }

// Folder part of a path, "." when there is none.
std::string DirOf(const std::string& path) {
    // "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives ".".
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// write may take fewer bytes than asked, so the loop continues from done, and an interrupted call
// is retried. Reaching a limit below the data size still returns true; the caller has to deal with
// the cut.
bool WriteAll(int fd, std::string_view data, size_t limit, int& err) {
    size_t done = 0;
    size_t end = std::min(limit, data.size());
    while (done < end) {
        ssize_t n = ::write(fd, data.data() + done, end - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool ReadFile(const std::string& path, std::string& out, std::string* error) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot read " + path + ": " + Errno(errno));
    // Collected apart from out, so a read that fails halfway leaves out empty rather than partly
    // filled.
    std::string data;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first because close may change errno.
            int e = errno;
            ::close(fd);
            return Fail(error, "cannot read " + path + ": " + Errno(e));
        }
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    out = std::move(data);
    return true;
}

bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error) {
    if (path.empty() || path.back() == '/') return Fail(error, "cannot write '" + path + "': not a file path");
    const std::string dir = DirOf(path);

    // Hidden name in the same folder so the rename stays on one file system.
    std::string temp;
    int fd = -1;
    // Only a name clash is worth another attempt; other errors leave at once with errno intact for
    // the message. For "dir/save.json" in process 412 the first name is
    // "dir/.save.json.tmp-412-0".
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = dir + "/." + BaseOf(path) + ".tmp-" + std::to_string(::getpid()) + "-" +
               std::to_string(g_tempCounter.fetch_add(1));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return Fail(error, "cannot write " + path + ": " + Errno(errno));

    // The reason arrives as finished text, so close and unlink cannot disturb the errno it was
    // made from.
    auto abandon = [&](const std::string& why) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, "cannot write " + path + ": " + why);
    };

    int err = 0;
    size_t limit = g_failAfter ? *g_failAfter : data.size();
    if (!WriteAll(fd, data, limit, err)) return abandon(Errno(err));
    if (g_failAfter) return abandon("simulated write fault after " + std::to_string(limit) + " bytes");
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(fd) != 0) return abandon(Errno(errno));
    int closed = ::close(fd);
    // Marks the descriptor as finished even if close failed, so abandon does not close it a second
    // time.
    fd = -1;
    if (closed != 0) return abandon(Errno(errno));
    // Placed after the temporary file is complete, so the simulated fault also exercises its
    // removal.
    if (g_readOnly) return abandon(Errno(EROFS));
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon(Errno(errno));

    // The new file is in place now; a folder that cannot be synced only weakens durability.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void SetWriteFaultForTest(std::optional<size_t> failAfterBytes) { g_failAfter = failAfterBytes; }

void SetReadOnlyFaultForTest(bool fail) { g_readOnly = fail; }

bool Exists(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a dangling link counts as missing, as does a path that
    // cannot be examined.
    return ::stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeDirs(const std::string& path, std::string* error) {
    if (path.empty()) return Fail(error, "cannot create folder: empty path");
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Judged by the outcome, not by ec: a folder that was already there is a success, while a
    // plain file at that path fails.
    if (IsDirectory(path)) return true;
    return Fail(error, "cannot create folder " + path + ": " + (ec ? ec.message() : "not a folder"));
}

bool Remove(const std::string& path) {
    if (::remove(path.c_str()) == 0) return true;
    // A path that is already gone counts as removed.
    return errno == ENOENT;
}

bool Rename(const std::string& from, const std::string& to, std::string* error) {
    if (g_readOnly) return Fail(error, "cannot rename " + from + " to " + to + ": " + Errno(EROFS));
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    return Fail(error, "cannot rename " + from + " to " + to + ": " + Errno(errno));
}

std::optional<std::string> MoveAside(const std::string& path, std::string* error, std::string as) {
    if (as.empty()) as = path;
    std::string aside = as + ".bad";
    // Renaming a file replaces an earlier ".bad" file, but a folder cannot replace a non-empty
    // one, so folders look for a free name: "save.bad", then "save.bad.2", "save.bad.3".
    if (IsDirectory(path))
        for (int n = 2; Exists(aside); ++n) aside = as + ".bad." + std::to_string(n);
    if (!Rename(path, aside, error)) return std::nullopt;
    return aside;
}

std::vector<std::string> ListDir(const std::string& path) {
    std::vector<std::string> names;
    DIR* d = ::opendir(path.c_str());
    // A folder that cannot be opened gives the same empty list as an empty one.
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    ::closedir(d);
    // readdir promises no order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Join(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out(a);
    // Leaves exactly one slash at the seam: "a" with "b", "a/" with "b" and "a/" with "/b" all
    // give "a/b".
    if (out.back() == '/' && b.front() == '/') b.remove_prefix(1);
    else if (out.back() != '/' && b.front() != '/') out += '/';
    out += b;
    return out;
}

std::string MakeTempDir(const std::string& prefix) {
    std::string tmpl = "/tmp/" + prefix + "XXXXXX";
    // mkdtemp replaces the X characters in place, so tmpl holds the real folder name afterwards.
    if (!::mkdtemp(tmpl.data())) return {};
    return tmpl;
}

bool RemoveTree(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    // A path that never existed also succeeds, since remove_all does not treat it as an error.
    return !ec && !Exists(path);
}

}  // namespace eng::Files
