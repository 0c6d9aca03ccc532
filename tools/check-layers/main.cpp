// check-layers ROOT: the model (data/, world/, story/) includes no panel header, and the shell
// includes none of a higher folder's. Prints one line per such include, naming the file and the
// header, and exits 1; exits 0 when there is none, 2 when ROOT cannot be read.
//
// A panel header is a header of the game that
//   1. includes a header of engine/ui/ (the widgets), or
//   2. declares a class that derives from SingletonBase<...> (the one-per-class panels), or
//   3. declares an engine component (ENG_COMPONENT, ENG_COMPONENT_NOCOPY) or a scene's manager
//      (PLACEHOLDER_SCENE_MANAGER, or a class on SceneManagerWithLoading, PlaceholderScene or StoryScene):
//      something that rides on a scene object, such as a panel's controller, a scene or the sea
//      map's ship, or
//   4. is named like a panel, NAME "UI.h" (a panel still to be built already carries its name), or
//   5. lives in a folder of features above the model (port/, explore/, battle/, governance/, fleet/,
//      cards/, cardrun/) and has a .cpp of its own that includes a panel header: code that opens
//      panels, such as a building's greeter, or
//   6. includes a panel header.
// Rules 5 and 6 are taken to their fixed point, so the answer does not hang on the order of files.
//
// The files checked are those under data/, world/, story/ and shell/ that are not panels
// themselves: a header that is a panel header by rules 1 to 4, and a .cpp whose own header is one
// or that itself includes engine/ui/ or declares a component, is a panel and not checked. In the
// model folders a component is still the model's (a market's trade rides on its panel's button)
// and is checked; a scene there is not. A model file may include no panel header at all. The shell holds the dialogs and chat boxes themselves,
// and its plain files drive them at their own level; what it must not include is a panel header
// from outside shell/.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Headers that a rule would call panel headers and that are not. Keep it short, each with its reason.
struct NotAPanel {
    const char* header;
    const char* why;
};
// None today.
const std::vector<NotAPanel> kNotPanels = {};

const char* const kReadFolders[] = {"app",  "battle", "cardrun", "cards", "common", "data",  "engine",
                                    "explore", "fleet", "governance", "port", "shell", "story", "world"};
const char* const kModelFolders[] = {"data/", "world/", "story/"};
const char* const kFeatureFolders[] = {"port/", "explore/", "battle/", "governance/", "fleet/", "cards/", "cardrun/"};

const std::string kComponentReason = "declares an engine component";
const std::string kSceneReason = "declares a scene's manager";

struct Source {
    std::string text;
    std::vector<std::string> includes;  // the quoted includes that name a file of the tree
};

bool StartsWithAny(const std::string& path, const auto& prefixes) {
    return std::any_of(std::begin(prefixes), std::end(prefixes),
                       [&](const char* p) { return path.rfind(p, 0) == 0; });
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string Stem(const std::string& path) { return path.substr(0, path.rfind('.')); }

class Tree {
public:
    explicit Tree(const fs::path& root) : root_(root) {}

    bool Read(std::string& error) {
        static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
        for (const char* folder : kReadFolders) {
            const fs::path dir = root_ / folder;
            std::error_code ec;
            if (!fs::is_directory(dir, ec)) continue;
            for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
                 it.increment(ec)) {
                const std::string ext = it->path().extension().string();
                if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
                std::ifstream in(it->path(), std::ios::binary);
                if (!in) return error = "cannot read " + it->path().string(), false;
                std::ostringstream text;
                text << in.rdbuf();
                files_[fs::relative(it->path(), root_).generic_string()].text = text.str();
            }
            if (ec) return error = "cannot list " + dir.string() + ": " + ec.message(), false;
        }
        if (files_.empty()) return error = "no game sources under " + root_.string(), false;
        for (auto& [path, src] : files_) {
            std::istringstream lines(src.text);
            std::string line;
            std::smatch m;
            while (std::getline(lines, line))
                if (std::regex_search(line, m, kInclude) && files_.count(m[1].str())) src.includes.push_back(m[1].str());
        }
        return true;
    }

    // Why `header` is a panel header ("" when it is not), rules 1 to 6.
    const std::string& PanelReason(const std::string& header) {
        if (!solved_) Solve();
        static const std::string kNone;
        auto it = reasons_.find(header);
        return it == reasons_.end() ? kNone : it->second;
    }

    // A file that is a panel itself and so is not checked. In the model a component is no panel:
    // a component of the model's own folders is checked like any of its files.
    bool IsPanelFile(const std::string& path) const {
        const bool model = StartsWithAny(path, kModelFolders);
        auto panel = [&](const std::string& reason) {
            return !reason.empty() && !(model && reason == kComponentReason);
        };
        if (EndsWith(path, ".h")) return panel(OwnReason(path));
        const std::string header = Stem(path) + ".h";
        if (files_.count(header) && panel(OwnReason(header))) return true;
        const std::string own = OwnReason(path);
        return own.rfind("includes engine/ui/", 0) == 0 || own == kSceneReason || (!model && own == kComponentReason);
    }

    const std::map<std::string, Source>& files() const { return files_; }

private:
    // Rules 1 to 4: what the file says of itself.
    std::string OwnReason(const std::string& path) const {
        static const std::regex kSingleton(R"(:\s*(public\s+)?SingletonBase\s*<)");
        static const std::regex kComponent(R"(\b(ENG_COMPONENT|ENG_COMPONENT_NOCOPY)\s*\()");
        // StoryScene: the prologue's and the ending's managers stand on SceneManagerWithLoading through it.
        static const std::regex kScene(
            R"(\bPLACEHOLDER_SCENE_MANAGER\s*\(|:\s*public\s+(SceneManagerWithLoading|PlaceholderScene|StoryScene)\b)");
        if (path.rfind("engine/", 0) == 0) return "";
        for (const NotAPanel& n : kNotPanels)
            if (path == n.header) return "";
        const Source& src = files_.at(path);
        for (const std::string& inc : src.includes)
            if (inc.rfind("engine/ui/", 0) == 0) return "includes engine/ui/ (" + inc + ")";
        if (std::regex_search(src.text, kSingleton)) return "declares a UI singleton";
        // The macros' own definitions are not components.
        if (std::regex_search(src.text, kScene)) return kSceneReason;
        if (path != "engine/res/ComponentRegistry.h" && std::regex_search(src.text, kComponent))
            return kComponentReason;
        if (EndsWith(path, "UI.h")) return "is named as a panel";
        return "";
    }

    bool Exempt(const std::string& header) const {
        return std::any_of(kNotPanels.begin(), kNotPanels.end(), [&](const NotAPanel& n) { return header == n.header; });
    }

    void Solve() {
        solved_ = true;
        for (const auto& [path, src] : files_)
            if (EndsWith(path, ".h")) {
                std::string own = OwnReason(path);
                if (!own.empty()) reasons_[path] = own;
            }
        // Rules 5 and 6, to the fixed point; each pass only adds.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& [path, src] : files_) {
                if (!EndsWith(path, ".h") || reasons_.count(path) || Exempt(path)) continue;
                std::string why = FirstPanelInclude(src);
                if (!why.empty()) {
                    why = "includes " + why;
                } else if (StartsWithAny(path, kFeatureFolders)) {
                    auto cpp = files_.find(Stem(path) + ".cpp");
                    if (cpp != files_.end()) {
                        why = FirstPanelInclude(cpp->second, path);
                        if (!why.empty()) why = "is a feature's and its .cpp includes " + why;
                    }
                }
                if (!why.empty()) {
                    reasons_[path] = why;
                    grew = true;
                }
            }
        }
    }

    std::string FirstPanelInclude(const Source& src, const std::string& self = "") const {
        for (const std::string& inc : src.includes)
            if (inc != self && reasons_.count(inc)) return inc;
        return "";
    }

    fs::path root_;
    std::map<std::string, Source> files_;
    std::map<std::string, std::string> reasons_;
    bool solved_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: check-layers ROOT\n");
        return 2;
    }
    Tree tree(argv[1]);
    std::string error;
    if (!tree.Read(error)) {
        std::fprintf(stderr, "check-layers: %s\n", error.c_str());
        return 2;
    }
    int faults = 0, checked = 0;
    for (const auto& [path, src] : tree.files()) {
        const bool model = StartsWithAny(path, kModelFolders);
        const bool shell = path.rfind("shell/", 0) == 0;
        if ((!model && !shell) || tree.IsPanelFile(path)) continue;
        ++checked;
        for (const std::string& inc : src.includes) {
            if (inc == Stem(path) + ".h") continue;
            if (shell && inc.rfind("shell/", 0) == 0) continue;
            const std::string& why = tree.PanelReason(inc);
            if (why.empty()) continue;
            std::printf("check-layers: %s includes %s, a panel header (it %s)\n", path.c_str(), inc.c_str(), why.c_str());
            ++faults;
        }
    }
    if (faults) {
        std::printf("check-layers: %d includes of panel headers; the model reaches the screen through shell/say/ScreenSay.h or "
                    "a hooks header\n",
                    faults);
        return 1;
    }
    std::printf("check-layers: %d model and shell files include no panel header\n", checked);
    return 0;
}
