/*
 * Translates between layer names and layer numbers through one shared table of 32 names, which
 * starts with defaults and can be replaced as a whole. An empty entry is a layer without a name.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace eng {
namespace {
std::array<std::string, 32> Defaults() {
    std::array<std::string, 32> d{};
    d[0] = "Default";
    d[1] = "TransparentFX";
    d[2] = "Ignore Raycast";
    d[4] = "Water";
    d[5] = "UI";
    return d;
}
std::array<std::string, 32> g_names = Defaults();
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first unnamed layer, which is 3 in the default
    // table.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (g_names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return g_names[static_cast<size_t>(layer)];
}

// Sets one bit per known name: with the defaults, "Water" and "UI" give 16 | 32 = 48.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l < 0) Log::Error("LayerMask: unknown layer \"", n, "\"");
        else mask |= 1 << l;
    }
    return mask;
}

int LayerMask::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (auto& n : names) mask |= GetMask({std::string_view(n)});
    return mask;
}

bool LayerMask::SetLayerNames(const std::vector<std::string>& names) {
    if (names.size() > 32) {
        Log::Error("LayerMask: ", names.size(), " layers given, at most 32 exist");
        return false;
    }
    // Cleared first, so a shorter list leaves no old names behind it.
    g_names = {};
    for (size_t i = 0; i < names.size(); ++i) g_names[i] = names[i];
    return true;
}

void LayerMask::ResetToDefaults() { g_names = Defaults(); }

}  // namespace eng
