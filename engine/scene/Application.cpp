/*
 * Keeps app-wide facts in file globals behind static getters and setters, and works out where
 * saves and assets live. DefaultPersistentDataPath and FindDataPath only compute a path from the
 * environment, the home folder or the executable's place; the caller must pass it to the matching
 * setter before the getters return it. Quit raises a flag that stays up until ClearQuitForTest,
 * and the frame rate is passed on to Time.
 */
#include "engine/scene/Application.h"
#include "engine/time/Time.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

std::string g_persistentDataPath;
std::string g_dataPath;
bool g_quit = false;
NetworkReachability g_reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

// Unset and empty variables both come back as "", so callers need only test for empty.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// An argv0 of "./bin/game" gives "./bin", relative to the working directory. An empty result means
// the link could not be read, and FindDataPath then leaves out the folders based on it.
std::string ExeDir(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe;
    if (argv0 && std::string_view(argv0).find('/') != std::string_view::npos) {
        exe = argv0;
    } else {
        // Started through PATH: argv0 says nothing about the folder.
        exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) return "";
    }
    return exe.parent_path().empty() ? std::string(".") : exe.parent_path().string();
}

bool LooksLikeAssets(const std::string& dir) {
    return Files::IsDirectory(Files::Join(dir, "JsonData")) || Files::IsDirectory(Files::Join(dir, "Prefabs"));
}

}  // namespace

const std::string& Application::persistentDataPath() { return g_persistentDataPath; }

bool Application::SetPersistentDataPath(const std::string& dir) {
    // Stored before the folder is made, so the getter returns the new path even when this returns
    // false.
    g_persistentDataPath = dir;
    std::string error;
    if (Files::MakeDirs(dir, &error)) return true;
    Log::Error("Application: ", error);
    return false;
}

std::string Application::DefaultPersistentDataPath() {
    // Relative XDG paths are invalid by the base-directory rules and are ignored.
    std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return Files::Join(xdg, "tidemark");
    std::string home = Env("HOME");
    // Without HOME the password database is asked; if that gives no folder either, the path starts
    // at the working directory.
    if (home.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    return Files::Join(home.empty() ? "." : home, ".local/share/tidemark");
}

const std::string& Application::dataPath() { return g_dataPath; }
void Application::SetDataPath(const std::string& dir) { g_dataPath = dir; }

std::string Application::FindDataPath(const char* argv0) {
    std::vector<std::string> candidates;
    if (std::string env = Env("TIDEMARK_ASSETS"); !env.empty()) candidates.push_back(env);
    if (std::string exeDir = ExeDir(argv0); !exeDir.empty()) {
        // For /proj/build/bin/game this is /proj/assets, two levels above the executable's folder.
        candidates.push_back(Files::Join(exeDir, "../../assets"));
        candidates.push_back(Files::Join(exeDir, "assets"));
    }
    candidates.push_back("assets");
    for (const std::string& dir : candidates) {
        // A candidate that fails the check, the environment one included, is passed over and the
        // next is tried.
        if (!LooksLikeAssets(dir)) continue;
        std::error_code ec;
        // The physical path, so "../.." means what the check above saw.
        std::filesystem::path full = std::filesystem::canonical(dir, ec);
        return ec ? dir : full.string();
    }
    std::string tried;
    for (const std::string& dir : candidates) tried += (tried.empty() ? "" : ", ") + dir;
    Log::Warning("Application: no assets folder (with JsonData or Prefabs) found in ", tried);
    return "";
}

void Application::Quit() { g_quit = true; }
bool Application::quitRequested() { return g_quit; }
void Application::ClearQuitForTest() { g_quit = false; }

void Application::OpenURL(const std::string& url) { Log::Info("OpenURL: ", url); }

NetworkReachability Application::internetReachability() { return g_reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { g_reachability = reachability; }

// One number for the whole engine: the frame loop reads it from Time.
int Application::targetFrameRate() { return Time::targetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Time::SetTargetFrameRate(fps); }

}  // namespace eng
