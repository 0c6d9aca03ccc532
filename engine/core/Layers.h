#pragma once
// Named layers (32 of them), as objects and colliders use them.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class LayerMask {
public:
    // -1 when the name is unknown.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // Unknown names are logged and left out of the mask.
    static int GetMask(std::initializer_list<std::string_view> names);
    static int GetMask(const std::vector<std::string>& names);
    // Replaces the table (index = layer); names beyond 32 are refused with an error.
    static bool SetLayerNames(const std::vector<std::string>& names);
    static void ResetToDefaults();
};

}  // namespace eng
