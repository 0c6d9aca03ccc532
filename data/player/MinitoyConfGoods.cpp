// Whether a dog hint's item already counts as got. It reads the player state, so it lives with it
// rather than with the row readers.
#include <algorithm>
#include <array>

#include "data/player/Backpack.h"
#include "data/player/UserData.h"
#include "data/rows/items/MinitoyConf.h"
#include "shell/cache/JsonDataManager.h"
#include "shell/core/Grid.h"

namespace {
bool TableHas(const std::string& table, const std::string& id) {
    auto t = JsonDataManager::getData(table);
    return t && t->is_object() && t->contains(id);
}
}  // namespace

bool MinitoyConf::IsGetGoods() const {
    if (goodsid == "null") return false;
    UserData* user = Grid::userData.get();
    if (!user) return false;
    bool result = false;
    static const std::array<const char*, 6> debris{"6901", "6902", "6903", "6904", "6905", "6906"};
    if (TableHas("material", goodsid) &&
        std::find(debris.begin(), debris.end(), goodsid) != debris.end()) {
        // The hint names the debris item; the backpack keeps the treasure it feeds.
        result = user->backpack.GetSecretTreasure(Backpack::ConvertId(goodsid)) != nullptr;
    }
    if (TableHas("sailor", goodsid)) result = user->GetSailorById(goodsid) != nullptr;
    if (TableHas("gem", goodsid)) {
        const auto& bag = user->backpack.treasureBag;
        result = std::find(bag.begin(), bag.end(), goodsid) == bag.end();
    }
    if (TableHas("discovry", goodsid) && !user->JudgeFoundDiscovry(goodsid)) return true;
    return result;
}
