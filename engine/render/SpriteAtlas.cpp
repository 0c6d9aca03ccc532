/*
 * Reads a JSON index into sprites that share one image and hands them out by name. Load goes from
 * the text to the JSON, the image and then each entry: a failure up to the "sprites" check marks
 * the whole atlas broken, while a later one costs a single sprite or falls back to a default.
 * Atlases are shared through a cache by path, which a reset hook empties. GetSprite makes
 * placeholders for absent names and keeps them in a map of their own, so Has, names and
 * spriteCount see only sprites from the index.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace eng {

namespace {
std::map<std::string, std::shared_ptr<SpriteAtlas>> g_atlases;

// The flag keeps repeated loads from adding the hook again. Clearing the map drops only the
// cache's reference; an atlas still held elsewhere lives on.
void HookOnce() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::AddResetHook([] { g_atlases.clear(); });
}

// On false, `out` may be partly overwritten: [1, "a"] with n = 2 stores the 1 first. The callers
// therefore drop the sprite when this fails.
bool Floats(const nlohmann::json& v, size_t n, float* out) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}
}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
    HookOnce();
    if (auto it = g_atlases.find(path); it != g_atlases.end()) return it->second;
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->path = path;
    // Cached before anything is read, so a broken atlas is cached too. Loading the same path again
    // returns that object without a second read or report until the cache is cleared.
    g_atlases[path] = atlas;

    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Warning("SpriteAtlas: atlas ", path, " is missing; its sprites are drawn as placeholders");
        atlas->broken_ = true;
        return atlas;
    }
    atlas->file = text->file;
    std::string where = "SpriteAtlas: atlas " + path + " (" + text->file + ")";
    nlohmann::json root;
    std::string err;
    if (!ParseJson(text->text, root, &err)) {
        Log::Error(where, " is not valid JSON: ", err, "; its sprites are drawn as placeholders");
        atlas->broken_ = true;
        return atlas;
    }
    // The order of the tests matters: operator[] on a mutable JSON object would insert a null for
    // an absent key, so contains() is asked first.
    if (!root.is_object() || !root.contains("sprites") || !root["sprites"].is_object()) {
        Log::Error(where, ": key \"sprites\" must be an object of name: {\"rect\": [x, y, w, h]}; "
                          "its sprites are drawn as placeholders");
        atlas->broken_ = true;
        return atlas;
    }

    std::string imagePath = path;
    float atlasPpu = 100;
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string& k = it.key();
        if (k == "sprites") continue;
        // A value of the wrong type or range fails these two tests and reaches the error branch
        // with the default untouched. "pixelsPerUnit": 0, for example, is reported and atlasPpu
        // stays 100.
        if (k == "image" && it->is_string()) imagePath = it->get<std::string>();
        else if (k == "pixelsPerUnit" && it->is_number() && it->get<float>() > 0) atlasPpu = it->get<float>();
        else if (k == "image" || k == "pixelsPerUnit")
            Log::Error(where, ": key \"", k, "\" must be ", k == "image" ? "a path" : "a number above 0",
                       "; the default used");
        else Log::Error(where, ": unknown key \"", k, "\"");
    }
    auto image = Resources::LoadSprite(imagePath);
    // A placeholder does not have the real image's size, so the bounds test below is skipped for
    // it; that also keeps a null image from being read there.
    bool placeholder = !image || image->placeholder;

    for (auto& [name, e] : root["sprites"].items()) {
        std::string key = "key \"sprites\".\"" + name + "\"";
        if (!e.is_object()) {
            Log::Error(where, ": ", key, " must be an object; the sprite is left out");
            continue;
        }
        float rect[4], pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0};
        float ppu = atlasPpu;
        bool ok = true;
        // `rect` has no initial values, so its width and height may be read only after Floats has
        // filled all four numbers.
        if (!e.contains("rect") || !Floats(e["rect"], 4, rect) || rect[2] <= 0 || rect[3] <= 0) {
            Log::Error(where, ": ", key, ".\"rect\" must be [x, y, width, height] with a size above 0; "
                                        "the sprite is left out");
            continue;
        }
        // Touching the edge is allowed. In an image 128 wide, x 96 with width 32 ends at 128 and
        // passes, while x 100 with width 32 ends at 132 and is left out.
        if (!placeholder && (rect[0] < 0 || rect[1] < 0 || rect[0] + rect[2] > static_cast<float>(image->width) ||
                             rect[1] + rect[3] > static_cast<float>(image->height))) {
            Log::Error(where, ": ", key, ".\"rect\" reaches outside the ", image->width, "x", image->height,
                       " image; the sprite is left out");
            continue;
        }
        // Goes on after a malformed key so that each one in the entry is reported in a single
        // load. An unknown key is only logged and does not cost the sprite.
        for (auto f = e.begin(); f != e.end(); ++f) {
            const std::string& k = f.key();
            if (k == "rect") continue;
            bool good = true;
            if (k == "pivot") good = Floats(*f, 2, pivot);
            else if (k == "border")
                good = Floats(*f, 4, border) && border[0] >= 0 && border[1] >= 0 && border[2] >= 0 && border[3] >= 0;
            else if (k == "pixelsPerUnit") good = f->is_number() && (ppu = f->get<float>()) > 0;
            else {
                Log::Error(where, ": ", key, ": unknown key \"", k, "\"");
                continue;
            }
            if (!good) {
                Log::Error(where, ": ", key, ".\"", k, "\" is malformed; the sprite is left out");
                ok = false;
            }
        }
        // After a failure, pivot, border or ppu may already hold the bad value, so no sprite may
        // be built from them.
        if (!ok) continue;
        auto s = std::make_shared<Sprite>();
        s->path = path + "/" + name;
        s->file = image ? image->file : std::string();
        // The casts cut off fractions: a rect 10.5 wide gives width 10, while the sprite's rect
        // keeps 10.5.
        s->width = static_cast<int>(rect[2]);
        s->height = static_cast<int>(rect[3]);
        s->rect = {rect[0], rect[1], rect[2], rect[3]};
        s->pivot = {pivot[0], pivot[1]};
        s->pixelsPerUnit = ppu;
        for (int i = 0; i < 4; ++i) s->border[i] = border[i];
        s->placeholder = placeholder;
        atlas->sprites_[name] = std::move(s);
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    // operator[] inserts a null pointer on the first miss, which is filled in below. Later calls
    // for that name find the same placeholder, so the warning is not repeated and callers share
    // one object.
    auto& p = placeholders_[name];
    if (!p) {
        // A broken atlas was reported when it loaded; a missing name is reported here, once.
        if (!broken_)
            Log::Warning("SpriteAtlas: atlas ", path, " has no sprite \"", name, "\"; drawn as a placeholder");
        p = std::make_shared<Sprite>();
        p->path = path + "/" + name;
        p->placeholder = true;
        p->width = p->height = 64;
        p->rect = {0, 0, 64, 64};
    }
    return p;
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    // The map is ordered by key, so the names come out sorted and not in the order of the index.
    for (auto& [n, s] : sprites_) out.push_back(n);
    return out;
}

}  // namespace eng
