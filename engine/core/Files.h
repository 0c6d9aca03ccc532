#pragma once
// Plain file helpers. Everything the game stores goes through WriteFileAtomic, so a crash or a
// full disk in the middle of a save never leaves a half-written file where the old one was.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::Files {

// Reads the whole file; on failure `out` is left empty and `error` names the path.
bool ReadFile(const std::string& path, std::string& out, std::string* error = nullptr);

// Writes a uniquely named temp file next to `path`, fsyncs it, renames it over `path` and fsyncs
// the folder. On failure the temp file is gone, the old file is untouched and `error` names the path.
bool WriteFileAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);

// Tests: the next atomic writes stop after `failAfterBytes` bytes of the temp file as if the
// process had died there (nullopt switches it off). A value >= the data size fails just before
// the rename.
void SetWriteFaultForTest(std::optional<size_t> failAfterBytes);
// Tests: every Rename and atomic write fails as on a read-only disk until switched off (root,
// which runs the tests here, ignores folder modes).
void SetReadOnlyFaultForTest(bool fail);

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
// Creates the folder and its parents; true when it exists as a folder afterwards.
bool MakeDirs(const std::string& path, std::string* error = nullptr);
// Removes a file or an empty folder; true when nothing is left at `path` afterwards.
bool Remove(const std::string& path);
// Replaces `to` if it exists (same file system only).
bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
// Moves a file or folder that cannot be used out of the way, to `as` + ".bad" (`as` is `path`
// unless given). A file replaces the earlier one of that name; a folder takes the first free name
// of ".bad", ".bad.2", ".bad.3", ..., so an earlier one is never lost. The name it got, or none
// with `error` when it could not be moved.
std::optional<std::string> MoveAside(const std::string& path, std::string* error = nullptr, std::string as = {});
// Entry names (no "." or ".."), sorted; empty when `path` is not a readable folder.
std::vector<std::string> ListDir(const std::string& path);
// "a" + "/" + "b" with one separator. A leading "/" in b does not make it absolute.
std::string Join(std::string_view a, std::string_view b);

// A new private folder under /tmp named prefix + random letters; empty on failure.
std::string MakeTempDir(const std::string& prefix);
// Removes a folder and everything in it; true when nothing is left.
bool RemoveTree(const std::string& path);

}  // namespace eng::Files
