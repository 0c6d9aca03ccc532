/*
 * Loads text, prefabs, sprites and audio clips by path below the data root, shares them through
 * one cache, and builds GameObject trees from prefab JSON. A load looks in the cache, resolves the
 * path to a file by trying extensions, fills the asset and stores it. Missing sprites and clips
 * become cached placeholders, while missing text and prefabs give null. Builder walks a prefab's
 * nodes for both Prefab::Instantiate and PrefabReader, making objects for the first and only
 * collecting errors for the second.
 */
#include "engine/res/Resources.h"

#include <cstring>
#include <map>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/PropertyReader.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"

namespace eng {

namespace {
// The kind in the key keeps assets of different types at one path apart, such as a text and a
// prefab both read from the same .json file.
std::map<std::string, std::shared_ptr<Asset>> g_cache;  // key: kind + ":" + path
std::set<std::string> g_warnedMissing;
bool g_hooked = false;

// Runs from Store, so the reset hook is registered once, when the first asset is cached. An engine
// reset then drops the assets and lets missing ones warn again.
void Hook() {
    if (g_hooked) return;
    g_hooked = true;
    Engine::AddResetHook([] {
        g_cache.clear();
        g_warnedMissing.clear();
    });
}

// Null both when nothing is stored and when the stored asset is of another type.
template <class T> std::shared_ptr<T> Cached(const std::string& key) {
    auto it = g_cache.find(key);
    return it == g_cache.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
}

void Store(const std::string& key, std::shared_ptr<Asset> a) {
    Hook();
    g_cache[key] = std::move(a);
}

void WarnOnce(const std::string& what) {
    if (g_warnedMissing.insert(what).second) Log::Warning(what);
}

// Width and height from a PNG's header; false when it is not a PNG.
bool PngSize(const std::string& bytes, int& w, int& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of "IHDR",
    // then 4 each for width and height. Only this header is checked, not whether the image
    // decodes.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), sig, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return false;
    // PNG numbers are big-endian: bytes 00 00 02 80 give 2 * 256 + 128 = 640. The unsigned casts
    // keep bytes above 0x7f from being sign-extended.
    auto be = [&](size_t o) {
        return static_cast<int>((static_cast<unsigned char>(bytes[o]) << 24) |
                                (static_cast<unsigned char>(bytes[o + 1]) << 16) |
                                (static_cast<unsigned char>(bytes[o + 2]) << 8) |
                                static_cast<unsigned char>(bytes[o + 3]));
    };
    w = be(16);
    h = be(20);
    return w > 0 && h > 0;
}

// ---- prefab building and checking ----------------------------------------

struct Builder {
    std::string prefabPath;
    std::vector<std::string>* errors;
    // When false, no GameObject is made and the object pointers passed down are null, so each use
    // of one needs a null test. Components are still created and read, so their properties get
    // checked too.
    bool build;  // false: only check

    // Always logs; the list is optional and null when instantiating.
    void Error(const std::string& nodePath, const std::string& msg) {
        std::string line = prefabPath + ": node " + nodePath + ": " + msg;
        Log::Error(line);
        if (errors) errors->push_back(line);
    }

    // Elements the array lacks keep the caller's preset, so two numbers leave the third as it was.
    static bool Floats(const nlohmann::json& v, size_t lo, size_t hi, float* out) {
        if (!v.is_array() || v.size() < lo || v.size() > hi) return false;
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    }

    // `tr` is null when only checking. A bad key is reported and the rest still apply.
    void ReadTransform(const nlohmann::json& t, Transform* tr, const std::string& np, bool rect) {
        if (!t.is_object()) {
            Error(np, std::string("\"") + (rect ? "rect" : "transform") + "\" must be an object");
            return;
        }
        auto* rt = dynamic_cast<RectTransform*>(tr);
        // Held back until the loop ends. nlohmann::json walks its keys in sorted order, so "size"
        // comes after "pos"; setting the position last means the anchors, pivot and size are
        // already in place.
        Vec3 pos = {0, 0, 0};
        bool hasPos = false;
        for (auto it = t.begin(); it != t.end(); ++it) {
            const std::string& k = it.key();
            float f[3] = {0, 0, 0};
            if (k == "pos") {
                if (!Floats(*it, 2, 3, f)) Error(np, "\"pos\" must be [x, y] or [x, y, z]");
                else {
                    pos = {f[0], f[1], f[2]};
                    hasPos = true;
                }
            } else if (k == "rot") {
                if (!it->is_number()) Error(np, "\"rot\" must be a number (degrees)");
                else if (tr) tr->SetLocalRotation(it->get<float>());
            } else if (k == "scale") {
                // A scale of [2, 3] means (2, 3, 1); the preset 0 would flatten z.
                f[2] = 1;
                if (!Floats(*it, 2, 3, f)) Error(np, "\"scale\" must be [x, y] or [x, y, z]");
                else if (tr) tr->SetLocalScale({f[0], f[1], f[2]});
            } else if (rect && (k == "anchorMin" || k == "anchorMax" || k == "pivot" || k == "size")) {
                if (!Floats(*it, 2, 2, f)) Error(np, "\"" + k + "\" must be [x, y]");
                else if (rt) {
                    Vec2 v{f[0], f[1]};
                    if (k == "anchorMin") rt->anchorMin = v;
                    else if (k == "anchorMax") rt->anchorMax = v;
                    else if (k == "pivot") rt->pivot = v;
                    else rt->sizeDelta = v;
                }
            } else if (rect && k == "anchor") {
                // Shorthand: one anchor point or "stretch".
                if (it->is_string() && it->get<std::string>() == "stretch") {
                    // "anchor" sorts before "anchorMax" and "anchorMin", so those override the
                    // shorthand when a node gives both.
                    if (rt) rt->anchorMin = {0, 0}, rt->anchorMax = {1, 1};
                } else if (Floats(*it, 2, 2, f)) {
                    if (rt) rt->anchorMin = rt->anchorMax = {f[0], f[1]};
                } else {
                    Error(np, "\"anchor\" must be [x, y] or \"stretch\"");
                }
            } else {
                Error(np, "unknown " + std::string(rect ? "rect" : "transform") + " key \"" + k + "\"");
            }
        }
        if (hasPos && tr) {
            if (rt) {
                // x and y are set as the anchored position; the local position is then read back
                // so that only its z changes. A pos of [10, 20, 5] gives anchored (10, 20) and
                // local z 5.
                rt->anchoredPosition = {pos.x, pos.y};
                Vec3 lp = rt->localPosition();
                rt->SetLocalPosition({lp.x, lp.y, pos.z});
            } else {
                tr->SetLocalPosition(pos);
            }
        }
    }

    // Returns the made object (null when checking only, or on a fatal node error).
    GameObject* Node(const nlohmann::json& n, Transform* parent, const std::string& parentPath, int index) {
        // Only this node and its subtree are lost; the caller goes on with the siblings.
        if (!n.is_object()) {
            Error(parentPath + "[" + std::to_string(index) + "]", "a node must be an object");
            return nullptr;
        }
        std::string name = "GameObject";
        if (n.contains("name")) {
            if (n["name"].is_string()) name = n["name"].get<std::string>();
            else Error(parentPath + "[" + std::to_string(index) + "]", "\"name\" must be a string");
        }
        // The slash-joined path, such as "Panel/Button", is used only in messages.
        std::string np = parentPath.empty() ? name : parentPath + "/" + name;
        bool rect = n.contains("rect");
        // Reported but not fatal: when building, the node is still made as UI and both blocks are
        // read into it.
        if (rect && n.contains("transform")) Error(np, "a node has either \"rect\" or \"transform\", not both");

        // A node under a UI parent is UI too, even without its own "rect".
        bool ui = rect || (parent && dynamic_cast<RectTransform*>(parent));
        GameObject* go = nullptr;
        if (build) go = ui ? GameObject::CreateUI(name, parent) : GameObject::Create(name, parent);

        for (auto it = n.begin(); it != n.end(); ++it) {
            const std::string& k = it.key();
            // Components and children wait until after the loop. In sorted key order they would
            // come before "layer", "rect" and "transform", and so be built on a node that is not
            // set up yet.
            if (k == "name" || k == "components" || k == "children") continue;
            if (k == "active") {
                if (!it->is_boolean()) Error(np, "\"active\" must be true or false");
                else if (go) go->SetActive(it->get<bool>());
            } else if (k == "tag") {
                if (!it->is_string()) Error(np, "\"tag\" must be a string");
                else if (go) go->tag = it->get<std::string>();
            } else if (k == "layer") {
                // Starting at -1 makes any other JSON type fail the range check below, which
                // accepts 0 to 31.
                int layer = -1;
                if (it->is_number_integer()) layer = it->get<int>();
                else if (it->is_string()) layer = LayerMask::NameToLayer(it->get<std::string>());
                if (layer < 0 || layer >= 32) Error(np, "\"layer\" " + it->dump() + " is not a known layer");
                else if (go) go->layer = layer;
            } else if (k == "rect" || k == "transform") {
                ReadTransform(*it, go ? go->transform() : nullptr, np, k == "rect");
            } else {
                Error(np, "unknown node key \"" + k + "\"");
            }
        }

        if (n.contains("components")) {
            const auto& comps = n["components"];
            if (!comps.is_array()) Error(np, "\"components\" must be a list");
            else
                for (size_t i = 0; i < comps.size(); ++i) Component_(comps[i], go, np, i);
        }
        if (n.contains("children")) {
            const auto& kids = n["children"];
            if (!kids.is_array()) Error(np, "\"children\" must be a list");
            else
                for (size_t i = 0; i < kids.size(); ++i)
                    Node(kids[i], go ? go->transform() : nullptr, np, static_cast<int>(i));
        }
        return go;
    }

    // The properties are read before the component joins its object. When only checking, the
    // reader's node() is null, which ReadProperties must allow for, and the component is destroyed
    // on return.
    void Component_(const nlohmann::json& c, GameObject* go, const std::string& np, size_t i) {
        std::string where = np + " component " + std::to_string(i);
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Error(np, "component " + std::to_string(i) + " needs a \"type\" string");
            return;
        }
        std::string type = c["type"].get<std::string>();
        auto comp = ComponentRegistry::Create(type);
        if (!comp) {
            Error(np, "unknown component type \"" + type + "\"");
            return;
        }
        PropertyReader reader(c, prefabPath + ": node " + np + " [" + type + "]", errors, go);
        comp->ReadProperties(reader);
        // Must follow ReadProperties, since keys not read by now are reported as unknown.
        reader.Finish();
        if (go) go->AddComponentByType(std::move(comp));
    }
};

}  // namespace

// On a syntax error `out` keeps its old value, because parse throws before the assignment.
bool ParseJson(const std::string& text, nlohmann::json& out, std::string* error) {
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message carries the line and column.
        if (error) *error = e.what();
        return false;
    }
}

// The part after the last slash: "ui/icons/coin" gives "coin", and a path without a slash is
// returned whole.
std::string Asset::name() const {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Resources::root() { return Application::dataPath(); }

// Judges the text of the path alone, without touching the disk. `why` may be null.
bool Resources::ValidPath(const std::string& path, std::string* why) {
    auto fail = [&](const char* m) {
        if (why) *why = m;
        return false;
    };
    if (path.empty()) return fail("empty path");
    if (path.front() == '/') return fail("absolute paths are not allowed");
    if (path.find('\\') != std::string::npos) return fail("backslashes are not allowed");
    if (path.find('\0') != std::string::npos) return fail("NUL bytes are not allowed");
    size_t start = 0;
    // Walks the segments between slashes. "a//b" fails on its empty middle segment, while the
    // empty last segment of "a/" is let through.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string_view part(path.data() + start, slash - start);
        if (part == ".." || part == ".") return fail("\".\" and \"..\" are not allowed");
        if (part.empty() && slash != path.size()) return fail("empty path segment");
        start = slash + 1;
    }
    return true;
}

// Extensions are tried in order and the first existing file wins, so "ui/menu" with ".json" finds
// ui/menu.json below the root. Empty means refused or not found; only a refusal is logged.
std::string Resources::Resolve(const std::string& path, const std::vector<std::string>& extensions) {
    std::string why;
    if (!ValidPath(path, &why)) {
        Log::Error("Resources: refused path \"", path, "\": ", why);
        return {};
    }
    std::string base = Files::Join(root(), path);
    for (auto& ext : extensions) {
        std::string f = base + ext;
        if (Files::Exists(f) && !Files::IsDirectory(f)) return f;
    }
    return {};
}

std::shared_ptr<TextAsset> Resources::LoadText(const std::string& path) {
    std::string key = "text:" + path;
    if (auto c = Cached<TextAsset>(key)) return c;
    // The empty extension comes last, so a path that already names its full file works too. A
    // missing file gives null without a log line and is not cached, so the next call looks again.
    std::string file = Resolve(path, {".json", ".txt", ".bytes", ""});
    if (file.empty()) return nullptr;
    auto t = std::make_shared<TextAsset>();
    std::string err;
    if (!Files::ReadFile(file, t->text, &err)) {
        Log::Error("Resources: cannot read ", file, ": ", err);
        return nullptr;
    }
    t->path = path;
    t->file = file;
    Store(key, t);
    return t;
}

std::shared_ptr<Prefab> Resources::LoadPrefab(const std::string& path) {
    std::string key = "prefab:" + path;
    if (auto c = Cached<Prefab>(key)) return c;
    std::string file = Resolve(path, {".json"});
    if (file.empty()) return nullptr;
    std::string text, err;
    if (!Files::ReadFile(file, text, &err)) {
        Log::Error("Resources: cannot read ", file, ": ", err);
        return nullptr;
    }
    auto p = std::make_shared<Prefab>();
    if (!ParseJson(text, p->root, &err)) {
        Log::Error("Resources: prefab ", path, " (", file, ") is not valid JSON: ", err);
        return nullptr;
    }
    // Only the root's type is checked here; errors in the nodes show up when the prefab is
    // instantiated or validated.
    if (!p->root.is_object()) {
        Log::Error("Resources: prefab ", path, " must hold one root node object");
        return nullptr;
    }
    p->path = path;
    p->file = file;
    Store(key, p);
    return p;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
    std::string key = "sprite:" + path;
    if (auto c = Cached<Sprite>(key)) return c;
    auto s = std::make_shared<Sprite>();
    s->path = path;
    std::string why;
    // Checked apart from Resolve, which returns empty for refused and missing paths alike: a
    // refused path gives null, a missing file a placeholder.
    if (!ValidPath(path, &why)) {
        Log::Error("Resources: refused path \"", path, "\": ", why);
        return nullptr;
    }
    std::string file = Resolve(path, {".png"});
    std::string bytes;
    // PngSize may write sizes before it fails; the branch below overwrites them with 64x64.
    if (!file.empty() && Files::ReadFile(file, bytes) && PngSize(bytes, s->width, s->height)) {
        s->file = file;
    } else {
        if (file.empty()) WarnOnce("Resources: sprite " + path + " is missing; drawn as a placeholder");
        else WarnOnce("Resources: sprite " + file + " is not a readable PNG; drawn as a placeholder");
        s->placeholder = true;
        s->width = s->height = 64;
    }
    s->rect = {0, 0, static_cast<float>(s->width), static_cast<float>(s->height)};
    // Placeholders are cached as well, so a file added later is not seen until the entry is
    // dropped.
    Store(key, s);
    return s;
}

std::shared_ptr<AudioClip> Resources::LoadAudio(const std::string& path) {
    std::string key = "audio:" + path;
    if (auto c = Cached<AudioClip>(key)) return c;
    std::string why;
    if (!ValidPath(path, &why)) {
        Log::Error("Resources: refused path \"", path, "\": ", why);
        return nullptr;
    }
    auto a = std::make_shared<AudioClip>();
    a->path = path;
    // Only the file's existence is checked; its contents are not read here.
    a->file = Resolve(path, {".ogg", ".wav", ".mp3"});
    if (a->file.empty()) {
        WarnOnce("Resources: audio clip " + path + " is missing; it plays as silence");
        a->placeholder = true;
    }
    Store(key, a);
    return a;
}

GameObject* Resources::Instantiate(const std::string& prefabPath, Transform* parent) {
    auto p = LoadPrefab(prefabPath);
    if (!p) {
        // Needed because LoadPrefab says nothing when the file is simply missing.
        Log::Error("Resources: no prefab at \"", prefabPath, "\"");
        return nullptr;
    }
    return p->Instantiate(parent);
}

void Resources::UnloadUnusedAssets() {
    for (auto it = g_cache.begin(); it != g_cache.end();) {
        // A count of 1 means the cache holds the only reference. Placeholders go too, but the
        // record of warnings stays, so loading them again does not repeat the warning.
        if (it->second.use_count() == 1) it = g_cache.erase(it);
        else ++it;
    }
}

size_t Resources::cachedCount() { return g_cache.size(); }
// Assets still held elsewhere live on, and a later load of the same path makes a separate object.
void Resources::ClearCache() { g_cache.clear(); }

// Builds a new tree on each call. Errors in the JSON are only logged, so a faulty prefab still
// yields an object with the parts that could be read.
GameObject* Prefab::Instantiate(Transform* parent) const {
    GameObject* made = nullptr;
    {
        LifecycleBatch batch;
        Builder b{path, nullptr, true};
        made = b.Node(root, parent, "", 0);
        // Like a copy of a live object: the made root is "<name>(Clone)", its children keep their names.
        if (made) made->name += "(Clone)";
    }
    // Outside the block on purpose: the batch has ended and the whole tree stands before
    // activation runs.
    if (made) made->RunActivation();
    return made;
}

// An empty result means no errors were found. Component types have to be registered, or they are
// reported as unknown.
std::vector<std::string> PrefabReader::ValidateJson(const nlohmann::json& root, const std::string& path) {
    std::vector<std::string> errors;
    Builder b{path, &errors, false};
    if (!root.is_object()) {
        errors.push_back(path + ": the prefab must hold one root node object");
        return errors;
    }
    b.Node(root, nullptr, "", 0);
    return errors;
}

// Reads the file anew instead of using the cache, so the result reflects what is on disk now. A
// file that cannot be found, read or parsed gives a single message.
std::vector<std::string> PrefabReader::Validate(const std::string& path) {
    std::string file = Resources::Resolve(path, {".json"});
    if (file.empty()) return {path + ": no such prefab"};
    std::string text;
    if (!Files::ReadFile(file, text)) return {path + ": cannot read " + file};
    nlohmann::json root;
    std::string err;
    if (!ParseJson(text, root, &err)) return {path + ": not valid JSON: " + err};
    return ValidateJson(root, path);
}

}  // namespace eng
