#pragma once
// An assets folder put together for tests: folders of the game's own assets linked in beside
// fixture files of the tests, in a fresh temporary folder that goes when the object does. A fixture
// that builds one for the whole run keeps it in a function-local static.
// Every step throws std::filesystem::filesystem_error when it cannot be done, so a broken fixture
// fails its test instead of running on half a folder.
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Files.h"

class TestAssets {
public:
    explicit TestAssets(const std::string& prefix) : path_(eng::Files::MakeTempDir(prefix)) {
        if (path_.empty()) throw std::runtime_error("TestAssets: no temporary folder for " + prefix);
    }
    ~TestAssets() {
        if (!path_.empty()) eng::Files::RemoveTree(path_);
    }
    TestAssets(TestAssets&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    TestAssets(const TestAssets&) = delete;
    TestAssets& operator=(const TestAssets&) = delete;
    TestAssets& operator=(TestAssets&&) = delete;

    const std::string& path() const { return path_; }

    // `sub` links to `from`, a folder below the source tree.
    TestAssets& Link(const std::string& sub, const std::string& from) {
        std::filesystem::create_directory_symlink(Source(from), Here(sub));
        return *this;
    }
    // Each of the game's own asset folders named, linked under its own name.
    TestAssets& LinkGame(std::initializer_list<const char*> subs) {
        for (const char* sub : subs) Link(sub, std::string("assets/") + sub);
        return *this;
    }
    // Every file of `from` (below the source tree) copied into the folder `sub`; a file already
    // there (a link too) is replaced, never written through.
    TestAssets& CopyFiles(const std::string& from, const std::string& sub) {
        return EachFile(from, sub, [](const std::filesystem::path& f, const std::filesystem::path& to) {
            std::filesystem::copy_file(f, to);
        });
    }
    // Every file of `from` linked one by one into the folder `sub`, so a test may replace some.
    TestAssets& LinkFiles(const std::string& from, const std::string& sub) {
        return EachFile(from, sub, [](const std::filesystem::path& f, const std::filesystem::path& to) {
            std::filesystem::create_symlink(f, to);
        });
    }
    // `text` in each of the files `sub`/NAME`ending` that the folder does not hold yet.
    TestAssets& AddMissing(const std::string& sub, const std::vector<std::string>& names, const std::string& ending,
                           const std::string& text) {
        std::filesystem::create_directories(Here(sub));
        for (const std::string& name : names) {
            const std::filesystem::path p = Here(sub) / (name + ending);
            if (std::filesystem::exists(p)) continue;
            if (!eng::Files::WriteFileAtomic(p.string(), text))
                throw std::runtime_error("TestAssets: cannot write " + p.string());
        }
        return *this;
    }

private:
    static std::filesystem::path Source(const std::string& from) {
        return std::filesystem::path(TIDEMARK_SOURCE_DIR) / from;
    }
    std::filesystem::path Here(const std::string& sub) const { return std::filesystem::path(path_) / sub; }

    template <class Put> TestAssets& EachFile(const std::string& from, const std::string& sub, Put put) {
        std::filesystem::create_directories(Here(sub));
        for (const auto& f : std::filesystem::directory_iterator(Source(from))) {
            const std::filesystem::path to = Here(sub) / f.path().filename();
            std::filesystem::remove(to);
            put(f.path(), to);
        }
        return *this;
    }

    std::string path_;
};
