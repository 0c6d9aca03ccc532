/*
 * Holds the one list of sorting layer names, in which a name's index is its sort value, and
 * replaces that list from code or from a JSON asset. SetNames and Load both pass the new names
 * through Check before they assign anything, so a refused list leaves the old one whole. ValueOf
 * searches the current list on each call, so an index kept across a change of the list may point
 * at another layer.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace eng {

namespace {
// A static inside the function is built on the first call, so static initialisers in other files
// can use the list as well.
std::vector<std::string>& Names() {
    static std::vector<std::string> names{"Default"};
    return names;
}

// Empty when the list is sound, else what is wrong with it.
std::string Check(const std::vector<std::string>& names) {
    if (names.empty()) return "the list is empty";
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) return "entry " + std::to_string(i) + " is blank";
        // Compares with the earlier entries only: {"A", "B", "A"} fails at i = 2, j = 0. A
        // repeated name would have an index that ValueOf could not return, as it stops at the
        // first match.
        for (size_t j = 0; j < i; ++j)
            if (names[j] == names[i]) return "\"" + names[i] + "\" is listed twice";
    }
    return {};
}
}  // namespace

bool SortingLayer::SetNames(const std::vector<std::string>& names) {
    std::string why = Check(names);
    if (!why.empty()) {
        Log::Error("SortingLayer: ", why, "; the sorting layers stay as they are");
        return false;
    }
    Names() = names;
    return true;
}

const std::vector<std::string>& SortingLayer::names() { return Names(); }

// With {"Default", "Sea"}, "Sea" gives 1 and "sea" gives -1, since the match is exact.
int SortingLayer::ValueOf(std::string_view name) {
    auto& n = Names();
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? -1 : static_cast<int>(it - n.begin());
}

void SortingLayer::ResetToDefaults() { Names() = {"Default"}; }

bool SortingLayer::Load(const std::string& assetPath) {
    auto asset = Resources::LoadText(assetPath);
    if (!asset) {
        Log::Error("SortingLayer: asset \"", assetPath, "\" is missing; the sorting layers stay as they are");
        return false;
    }
    std::string where = "SortingLayer: asset \"" + assetPath + "\" (" + asset->file + ")";
    nlohmann::json root;
    std::string err;
    if (!ParseJson(asset->text, root, &err)) {
        Log::Error(where, " is not valid JSON: ", err, "; the sorting layers stay as they are");
        return false;
    }
    if (!root.is_object() || !root.contains("sortingLayers") || !root["sortingLayers"].is_array()) {
        Log::Error(where, ": key \"sortingLayers\" must be a list of names; the sorting layers stay as they are");
        return false;
    }
    // An unknown key does not stop the load: valid names are still taken over, and only the result
    // turns false. So false does not prove that the list stayed the same.
    bool ok = true;
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != "sortingLayers") {
            Log::Error(where, ": unknown key \"", it.key(), "\"");
            ok = false;
        }
    std::vector<std::string> names;
    const auto& list = root["sortingLayers"];
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string()) {
            Log::Error(where, ": key \"sortingLayers\"[", i, "] must be a string; the sorting layers stay as they are");
            return false;
        }
        names.push_back(list[i].get<std::string>());
    }
    std::string why = Check(names);
    if (!why.empty()) {
        Log::Error(where, ": key \"sortingLayers\": ", why, "; the sorting layers stay as they are");
        return false;
    }
    Names() = std::move(names);
    return ok;
}

}  // namespace eng
