#pragma once
// Small readers shared by the controller and skeleton loaders: every fault is an error that names the
// asset and the key, and the caller decides what to leave out.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/res/Resources.h"

namespace eng::anim_json {

// Contexts are "<asset>: " at the top of a file and "<asset>: list[i]" below it; keys are joined to them.
void Error(const std::string& context, const std::string& message);
// Reports keys of `obj` that are not in `allowed` (a typo would otherwise be a silent default).
void CheckKeys(const nlohmann::json& obj, std::initializer_list<const char*> allowed, const std::string& context);
// Each returns false when the key is absent; a wrong shape is an error and also false.
bool ReadString(const nlohmann::json& obj, const char* key, std::string& out, const std::string& context);
bool ReadNumber(const nlohmann::json& obj, const char* key, float& out, const std::string& context);
bool ReadBool(const nlohmann::json& obj, const char* key, bool& out, const std::string& context);
// An array under `key`, or null (absent, or an error when it is something else).
const nlohmann::json* ReadArray(const nlohmann::json& obj, const char* key, const std::string& context);

// The asset's text as a JSON object; false after an error naming the asset (`what` says what it should be).
bool ParseObject(const std::string& text, const std::string& path, const char* what, nlohmann::json& out);

// Parsed assets by path, kept until the engine shuts down. `kind` names the asset in the error line.
template <class T, class Parse>
std::shared_ptr<T> LoadCached(std::map<std::string, std::shared_ptr<T>>& cache, const std::string& path,
                              const char* kind, Parse parse) {
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto text = Resources::LoadText(path);
    if (!text) {
        Log::Error(kind, " \"", path, "\" not found");
        return nullptr;
    }
    auto asset = parse(text->text, path);
    if (asset) cache[path] = asset;
    return asset;
}

// Components advanced once a frame in creation order; ones made during a pass wait for the next.
template <class T>
void AdvanceAll(std::vector<Ref<T>>& list, float dt) {
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
        if (T* c = list[i].get(); c && c->isActiveAndEnabled()) c->Advance(dt);
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<T>& r) { return !r; }), list.end());
}

}  // namespace eng::anim_json
