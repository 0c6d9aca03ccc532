/*
 * Fills the parts that both ancestor yards draw alike. ShowRequirement clears the rows, then
 * writes one row for each needed material, comparing the amount with the player's stock. The small
 * setters accept a null object, so lookups can be passed straight in.
 */
#include "port/ancestor/YardList.h"

#include "data/player/UserData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "port/street/StreetTexts.h"
#include "shell/cache/SpritesDataManager.h"
#include "shell/core/Grid.h"
#include "shell/dialogs/EffectAutoDestoryWhenOver.h"
#include "shell/log/tLog.h"
#include "shell/ui/UIManager.h"

namespace yard {

// A null object, or one without a Text component, is ignored.
void SetText(eng::GameObject* g, const std::string& text) {
    if (auto* t = g ? g->GetComponent<eng::Text>() : nullptr) t->SetText(text);
}

void SetSprite(eng::GameObject* g, const std::string& path) {
    if (auto* img = g ? g->GetComponent<eng::Image>() : nullptr) img->SetSprite(SpritesDataManager::getSprite(path));
}

void HideRequirement(eng::GameObject* root) {
    for (int i = 0; i < kRequirementRows; ++i)
        if (eng::GameObject* row = BaseShipUI::Below(root, "content", "item" + std::to_string(i))) row->SetActive(false);
}

void ShowRequirement(eng::GameObject* root, const SaveMap<int32_t>& need) {
    // Clears rows left from an entry that needed more materials than this one.
    HideRequirement(root);
    int i = 0;
    for (const auto& [id, amount] : need) {
        if (i >= kRequirementRows) break;
        // The index advances even when the row is not found, so each material keeps its own
        // position.
        eng::GameObject* row = BaseShipUI::Below(root, "content", "item" + std::to_string(i++));
        if (!row) continue;
        row->SetActive(true);
        const int32_t held = Grid::userData ? Grid::userData->GetMaterialNum(id) : 0;
        SetSprite(row->FindDeep("icon"), "icon/materialIcon/" + id);
        if (eng::GameObject* n = row->FindDeep("needNumTxt"))
            if (auto* t = n->GetComponent<eng::Text>()) {
                t->SetText(std::to_string(amount));
                // Holding exactly the amount is enough: 50 needed and 50 held shows a green "50"
                // and "/50", while 49 held turns the "50" red. Without user data the stock counts
                // as 0.
                t->color = held < amount ? Global::InsufficentRed : eng::Color(0, 1, 0, 1);
            }
        SetText(row->FindDeep("numTxt"), "/" + std::to_string(held));
    }
}

}  // namespace yard
