#pragma once
// Sorting layers of the world renderers, back to front, as data:
//   {"sortingLayers": ["Default", "Sea", "Ships", "Effects"]}
// Without an asset there is one layer, "Default".
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SortingLayer {
public:
    // Reports a broken asset by asset and key and keeps the current list. False when anything was wrong.
    static bool Load(const std::string& assetPath = "Settings/SortingLayers");
    // Refused (false, with an error) when empty, or a name is blank or repeated.
    static bool SetNames(const std::vector<std::string>& names);
    static const std::vector<std::string>& names();
    // Position back to front; -1 when unknown.
    static int ValueOf(std::string_view name);
    static void ResetToDefaults();
};

}  // namespace eng
