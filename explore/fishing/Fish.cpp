/*
 * Turns a sea-map fishing spot into an open fishing panel, handing it the spot's grade as an
 * integer and its comma-separated fish list as checked ids.
 */
#include "explore/fishing/Fish.h"

#include "data/TimePause.h"
#include "data/rows/items/FishConf.h"
#include "explore/fishing/FishingUI.h"
#include "explore/hud/ExploreUnfoldUI.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

REGISTER_COMPONENT(Fish);

void Fish::InitFishingPlay() {
    if (eng::GameObject* top = UIManager::PopUI()) eng::Object::Destroy(top);
    FishingUI::GetInstance()->Init(static_cast<int>(fishingRank), GetFishsId());
    TimePause::Reduce();
    if (ExploreUnfoldUI::HasInstance()) ExploreUnfoldUI::GetInstance()->Disable();
}

std::vector<std::string> Fish::GetFishsId() const {
    std::vector<std::string> out;
    size_t start = 0;
    // With no comma left, the piece runs to the end and `start` becomes size + 1, ending the loop.
    // "a,,b" gives "a", an empty piece and "b"; blanks are not trimmed, and a repeated id stays
    // repeated.
    while (start <= type.size()) {
        size_t comma = type.find(',', start);
        if (comma == std::string::npos) comma = type.size();
        std::string id = type.substr(start, comma - start);
        start = comma + 1;
        if (id.empty() || id == FishingUI::CommonFish) continue;
        if (!FishConf::ById(id)) {
            tLog::LogError("Fish::GetFishsId: table \"fish\" has no row \"" + id + "\"; left out of the spot's list", "");
            continue;
        }
        out.push_back(std::move(id));
    }
    if (out.empty()) out.push_back(FishingUI::CommonFish);
    return out;
}
