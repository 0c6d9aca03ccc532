#pragma once
// The summary of the card trial's slot "6".
#include <optional>
#include <string>

class CardMiniSave {
public:
    bool inherit = false;              // a run is in progress and is continued next time
    std::optional<std::string> area;   // the run's current area; none without a run

    CardMiniSave() = default;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("inherit", self.inherit);
        v("area", self.area);
    }
};
