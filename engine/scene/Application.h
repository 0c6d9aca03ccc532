#pragma once
// Facts about the running app: where data lives, version, platform, quit requests and the few
// phone-only queries the game asks (reachability, language), answered the desktop way.
#include <string>

namespace eng {

enum class RuntimePlatform { LinuxPlayer, Android };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    // Where saves, settings and preferences go. Setting it creates the folder; false if that fails.
    static const std::string& persistentDataPath();
    static bool SetPersistentDataPath(const std::string& dir);
    // $XDG_DATA_HOME/tidemark, else $HOME/.local/share/tidemark.
    static std::string DefaultPersistentDataPath();

    // The assets folder.
    static const std::string& dataPath();
    static void SetDataPath(const std::string& dir);
    // First of $TIDEMARK_ASSETS, <exe dir>/../../assets, <exe dir>/assets, ./assets that has a
    // JsonData or Prefabs folder; empty when none has.
    static std::string FindDataPath(const char* argv0);

    static std::string version() { return "0.1.0"; }
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }

    static void Quit();
    static bool quitRequested();
    static void ClearQuitForTest();

    // There is no browser to hand it to; the request is logged.
    static void OpenURL(const std::string& url);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static std::string systemLanguage() { return "Chinese"; }
    static std::string systemLanguageCode() { return "zh"; }

    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace eng
