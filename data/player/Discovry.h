#pragma once
// One find made exploring a village; reported once.
#include <optional>
#include <string>

#include "data/rows/Enums.h"
#include "data/rows/items/DiscovryConf.h"

class Discovry {
public:
    // ---- saved, in this order ----
    bool isCommit = false;  // reported (set by the report panels)
    std::string id;         // row key of table "discovry"

    // For the save reader.
    Discovry() = default;
    explicit Discovry(const std::string& id);

    // The cached row; none (after one error line) when the table lacks id.
    const DiscovryConf* GetConf() const;
    bool Equals(const Discovry& other) const { return id == other.id; }
    bool operator==(const Discovry& other) const { return Equals(other); }
    // The last character of the row's type; None (one error line) when it is no known kind.
    SailKnowledge GetSailKnowledge() const;
    // The girls' friendliness a find is worth, by rarity.
    int32_t GetFriendly() const;

    template <class Self, class V> static void SaveMembers(Self& self, V& v) {
        v("isCommit", self.isCommit);
        v("id", self.id);
        // discovryConf: not saved
    }

private:
    mutable std::optional<DiscovryConf> discovryConf;  // not saved
    mutable bool confMissing = false;  // the row was looked for and not found: said once
};
